// The line plot of several Y: a copy of the group and Y columns, the key of every row with the
// distinct groups, the eight statistics of every Y per group, and two line charts of the
// statistic a selector cell names: Y along the axis (a line per group) and groups along the
// axis (a line per Y).

#include <string>

#include "analyses/charts/bar_shared.h"
#include "analyses/charts/chart_shared.h"
#include "analyses/charts/line_charts.h"
#include "analyses/charts/line_shared.h"
#include "core/Dorn_Func.h"
#include "platform/chart/constants.h"
#include "platform/sheet/worksheet.h"
#include "platform/sheet/format.h"
#include "platform/common/xl_constants.h"

namespace Dorn_Chart {

namespace Dorn_ChartLineMultiY_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace fm = platform::formula;

// The offset of the chosen statistic's K columns: the selector {Selector} among {Statistics}.
constexpr std::string_view kChoice = "(Match({Selector},{Statistics},0)-1)*{K}";
// A group's line across the Y columns, and a Y column's line down the groups.
constexpr std::string_view kGroupLine = "=Offset({First},{Row},{Choice},,{K})";
constexpr std::string_view kYLine = "=Offset({First},,{Choice}+{Column},{U},)";
// A row of the group of key {Key} with a value in {Y}.
constexpr std::string_view kInGroup = "({Keys}={Key})*({Y}<>\"\")";

constexpr ReportCell kGroupsHead[] = {
    LabelCell(0, 0, {"分组", "Groups"}, kBold),
    LabelCell(1, 0, {"分组全部", "All Groups"}, kCentre),
    LabelCell(1, 1, {"分组唯一", "Unique Group"}, kCentre),
    LabelCell(1, 2, "Y", kCentre),
};
constexpr ReportCell kStatsHead[] = {LabelCell(0, 0, {"统计量", "Statistics"}, kBold)};

// The headers of the statistics: the English ones begin with a blank ("Y1 Average").
constexpr std::string_view kHeadsEn[] = {" Average", " Count", " Sum", " Median",
                                         " St. Dev.", " Min", " Max", " Sum of Square"};

constexpr ChartSpec kYAxisChart{.name = "TavoxStat_LineChartY",
                                .type = ch::xlXYScatter,
                                .title = {"Y变量为X轴", "Y Variables is X Axes"},
                                .legend = ch::xlLegendPositionTop,
                                .categoryMajorUnit = 1};
constexpr ChartSpec kYLegendChart{.name = "TavoxStat_LineChartYLegend",
                                  .type = ch::xlXYScatter,
                                  .title = {"Y变量为图例", "Y Variables is Legend"},
                                  .legend = ch::xlLegendPositionTop,
                                  .categoryMajorUnit = 1};

}  // namespace Dorn_ChartLineMultiY_cpp

bool DrawLinePlotMultiY(const Range& DataRange, const Range& GroupRange, const LinePlotOptions& o) {
  using namespace Dorn_ChartLineMultiY_cpp;
  return RunReport(o.output, [&](Report& r) {
    if (GroupRange.rows().count() != DataRange.rows().count()) return r.Refuse(kUnequalRows);
    std::optional<Range> data = r.Data(DataRange, Holds::OnlyNumbers);
    std::optional<Range> group = data ? r.Data(GroupRange, Holds::Anything, kGroupOverlap) : std::nullopt;
    if (!group) return false;
    const std::int32_t N = data->rows().count(), G = group->columns().count(), K = data->columns().count();
    const std::int32_t U = static_cast<std::int32_t>(DistinctKeyRows(group->values()).size());
    if (U == 0) return r.Refuse(kNoGroup);
    if (U > kMaxSeries) return r.Refuse(TooManyBarSeries(U));
    if (K > kMaxSeries) return r.Refuse(TooManyBarSeries(K));
    // The Y labels run down to row K + 1, below the data when K > N.
    const std::int32_t height = std::max(N, K) + 2, width = 2 * G + 9 * K + 5;
    if (!ReportFits(r, height, width)) return false;

    const Range& A = r.Anchor();
    const std::int32_t lang = r.Language();
    Range groupCopy = A.offset(2, 0).resize(N, G), dataCopy = A.offset(2, G).resize(N, K);
    Range keys = A.offset(2, G + K + 1).resize(N, 1), unique = A.offset(2, G + K + 2).resize(N, 1);
    Range labels = A.offset(2, G + K + 3).resize(K, 1);
    Range first = A.offset(2, G + K + 5), selector = A.offset(0, G + K + 6);
    const std::string choice = FillWith(r.Names(), kChoice,
                                        {{"Selector", LocalRef(selector)},
                                         {"Statistics", "{" + QuotedStatisticList(lang) + "}"},
                                         {"K", std::to_string(K)}});
    r.DefineName("DS", keys);
    for (std::int32_t g = 1; g <= U; ++g)
      r.DefineName("Grp_" + std::to_string(g),
                   FillWith(r.Names(), kGroupLine,
                            {{"First", LocalRef(first)}, {"Row", std::to_string(g - 1)}, {"Choice", choice}, {"K", std::to_string(K)}}));
    for (std::int32_t j = 1; j <= K; ++j)
      r.DefineName("Y_" + std::to_string(j),
                   FillWith(r.Names(), kYLine,
                            {{"First", LocalRef(first)}, {"Choice", choice}, {"Column", std::to_string(j - 1)}, {"U", std::to_string(U)}}));
    if (!r.Begin(height, width)) return false;

    // The copy.
    r.Write(kCopyHead, A);
    r.Write(kGroupHead, A.offset(1, 0), {.count = G, .stepRows = 0, .stepCols = 1});
    r.Write(kYHead, A.offset(1, G), {.count = K, .stepRows = 0, .stepCols = 1});
    A.offset(1, 0).resize(1, G + K).setHorizontalAlignment(platform::xl::xlHAlignCenter);
    PasteValues(*group, groupCopy);
    PasteValues(*data, dataCopy);
    DrawTableGrid(A.offset(1, 0).resize(N + 1, G + K), true, true);
    A.offset(0, G + K).entireColumn().setColumnWidth(1);

    // The groups: the key of every row, the distinct keys, and the names of the Y.
    r.Write(kGroupsHead, A.offset(0, G + K + 1));
    keys.setFormula(KeyFormula(groupCopy.rows(1)));
    WriteDistinctKeys(keys, unique);
    r.Write(kYHead, labels.cells(1, 1), {.count = K});
    DrawTableGrid(A.offset(1, G + K + 1).resize(std::max(N, K) + 1, 3), true, true);
    A.offset(0, G + K + 4).entireColumn().setColumnWidth(1);

    // Eight bands of K columns, one per statistic, a row per group.
    r.Write(kStatsHead, A.offset(0, G + K + 5));
    ListCell(selector, o.Statistic, StatisticList(lang));
    selector.font().setColor(platform::sheet::rgb(0, 0, 255));
    for (std::int32_t m = 1; m <= 8; ++m)
      for (std::int32_t j = 1; j <= K; ++j) {
        Range column = first.offset(0, (m - 1) * K + j - 1);
        const std::string head = lang == kLangChinese ? std::string(kLineStatsZh[m - 1]) : std::string(kHeadsEn[m - 1]);
        column.offset(-1, 0).setValue(fm::Value("Y" + std::to_string(j) + head));
        const std::string y = LocalRef(dataCopy.columns(j));
        const std::string cond = FillWith(
            r.Names(), kInGroup,
            {{"Keys", LocalRef(keys)}, {"Key", LocalRef(unique.cells(1, 1), RefForm::A1Relative)}, {"Y", y}});
        column.resize(U, 1).setFormulaArrayEach(StatisticFormula(m, cond, y));
      }
    A.offset(1, G + K + 5).resize(1, 8 * K).setHorizontalAlignment(platform::xl::xlHAlignCenter);
    DrawTableGrid(A.offset(1, G + K + 5).resize(U + 1, 8 * K), true, true);
    r.Finish();

    // Y along the axis, a line per group; then groups along the axis, a line per Y.
    Range corner = A.offset(U + 3, G + 7);
    const double H = ChartHeight(A, 16);
    NamedSeries byGroup("LineGroup"), byY("LineY");
    for (std::int32_t g = 1; g <= U; ++g)
      byGroup.Add(r.Names(), unique.cells(g, 1), "={Grp_" + std::to_string(g) + "}", labels, LineLook(o.WithSymbols));
    for (std::int32_t j = 1; j <= K; ++j)
      byY.Add(r.Names(), labels.cells(j, 1), "={Y_" + std::to_string(j) + "}", unique.resize(U, 1),
              LineLook(o.WithSymbols));
    r.Draw(kYAxisChart, {corner.left(), corner.top(), 350, H}, byGroup.Specs());
    r.Draw(kYLegendChart, {corner.left(), corner.top() + H, 350, H}, byY.Specs());
    return true;
  });
}

}  // namespace Dorn_Chart
