// The line plot of several Y: a copy of the group and Y columns, the key of every row with the
// distinct groups, the eight statistics of every Y per group, and two line charts of the
// statistic a selector cell names: Y along the axis (a line per group) and groups along the
// axis (a line per Y).

#include <string>

#include "analyses/charts/bar_shared.h"
#include "analyses/charts/chart_shared.h"
#include "analyses/charts/line_charts.h"
#include "analyses/charts/line_shared.h"
#include "core/language.h"
#include "core/references.h"
#include "core/report_plan.h"
#include "core/report_table.h"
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
constexpr ReportCell kYLabel[] = {LabelCell(2, 2, "Y{i}")};
constexpr ReportCell kStatsHead[] = {LabelCell(0, 0, {"统计量", "Statistics"}, kBold), NameArea(0, 1, 1, 1, "Selector")};

// The copy of the group and Y columns; the key of every row with the distinct groups and the
// names of the Y; eight bands of K columns, one per statistic, a row per group; each after a
// spacer. The block keeps 2G + 9K + 5 columns.
constexpr ReportBand kBands[] = {
    {"Groups"},
    {"Data"},
    {.name = "Keys", .spaced = true},
    {.name = "Statistics", .spaced = true},
};
constexpr PlanEntry kEntries[] = {
    BandTable("Groups", kCopyHead),
    BandCopies("Groups", kGroupColumnHead, {.count = "G", .stepRows = 0, .stepCols = 1}),
    BandArea("Groups", "GroupCopy", 2, 0, "N", "G"),
    BandFrame("Groups", 1, 0, {"N", 1}, SizedSum(0, "G", 1, "K")),
    BandCopies("Data", kYColumnHead, {.count = "K", .stepRows = 0, .stepCols = 1}),
    BandArea("Data", "DataCopy", 2, 0, "N", "K"),
    BandTable("Keys", kGroupsHead),
    BandArea("Keys", "Keys", 2, 0, "N", 1),
    BandArea("Keys", "Unique", 2, 1, "N", 1),
    BandCopies("Keys", kYLabel, {.count = "K"}),
    BandArea("Keys", "Labels", 2, 2, "K", 1),
    BandFrame("Keys", 1, 0, {"NK", 1}, 3),  // as long as the longer of the keys and the labels
    BandTable("Statistics", kStatsHead),
    BandArea("Statistics", "SelectorCell", 0, 1, 1, 1),
    BandArea("Statistics", "Columns", 1, 0, {"U", 1}, SizedSum(0, "K", 8)),
    BandFrame("Statistics", 1, 0, {"U", 1}, SizedSum(0, "K", 8)),
};
constexpr ReportPlan kPlan{kBands, kEntries, {}, SizedSum(5, "G", 2, "K", 9)};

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

// Eight bands of K columns, one per statistic: each Y column's head and its statistic of each
// group, a row per group.
void WriteStatisticColumns(Report& r, const Range& at, std::int32_t K) {
  const ReportNames& names = r.Names();
  const std::int32_t lang = r.Language(), U = at.rows().count() - 1;
  const Range data = names.Cells("DataCopy"), keys = names.Cells("Keys"), unique = names.Cells("Unique");
  for (std::int32_t m = 1; m <= 8; ++m)
    for (std::int32_t j = 1; j <= K; ++j) {
      const Range column = at.columns((m - 1) * K + j);
      const std::string head = lang == kLangChinese ? std::string(kLineStatsZh[m - 1]) : std::string(kHeadsEn[m - 1]);
      column.cells(1, 1).setValue(fm::Value("Y" + std::to_string(j) + head));
      const std::string y = LocalRef(data.columns(j));
      const std::string cond = FillWith(
          names, kInGroup, {{"Keys", LocalRef(keys)}, {"Key", LocalRef(unique.cells(1, 1), RefForm::A1Relative)}, {"Y", y}});
      column.cells(2, 1).resize(U, 1).setFormulaArrayEach(StatisticFormula(m, cond, y));
    }
  at.rows(1).setHorizontalAlignment(platform::xl::xlHAlignCenter);
}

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
    const PlanCount counts[] = {{"N", N}, {"G", G}, {"K", K}, {"U", U}, {"NK", std::max(N, K)}};
    const PlanExtent held = ReportLayout::Measure(kPlan, counts);
    if (!ReportFits(r, held.blockRows, held.blockCols)) return false;
    ReportLayout lay(r, kPlan, counts);
    ReportNames& names = r.Names();
    const Range first = names.Cells("Columns").cells(2, 1);
    const std::string choice = FillWith(names, kChoice,
                                        {{"Selector", LocalRef(names.Cells("Selector"))},
                                         {"Statistics", "{" + QuotedStatisticList(r.Language()) + "}"},
                                         {"K", std::to_string(K)}});
    r.DefineName("DS", names.Cells("Keys"));
    for (std::int32_t g = 1; g <= U; ++g)
      r.DefineName("Grp_" + std::to_string(g),
                   FillWith(names, kGroupLine,
                            {{"First", LocalRef(first)}, {"Row", std::to_string(g - 1)}, {"Choice", choice}, {"K", std::to_string(K)}}));
    for (std::int32_t j = 1; j <= K; ++j)
      r.DefineName("Y_" + std::to_string(j),
                   FillWith(names, kYLine,
                            {{"First", LocalRef(first)}, {"Choice", choice}, {"Column", std::to_string(j - 1)}, {"U", std::to_string(U)}}));
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;
    lay.Write({
        {"GroupCopy", [&](const Range& at) { PasteValues(*group, at); }},
        {"DataCopy", [&](const Range& at) { PasteValues(*data, at); }},
        {"Keys", [&](const Range& at) { Range(at).setFormula(KeyFormula(names.Cells("GroupCopy").rows(1))); }},
        {"Unique", [&](const Range& at) { WriteDistinctKeys(names.Cells("Keys"), at); }},
        {"SelectorCell", [&](const Range& at) {
           ListCell(at, o.Statistic, StatisticList(r.Language()));
           at.font().setColor(platform::sheet::rgb(0, 0, 255));
         }},
        {"Columns", [&](const Range& at) { WriteStatisticColumns(r, at, K); }},
    });
    r.Finish();

    // Y along the axis, a line per group; then groups along the axis, a line per Y. The charts
    // stand below the statistics from the data copy's eighth column.
    const Range below = lay.Under("Statistics", 1);
    const double left = names.Cells("DataCopy").cells(1, 8).left(), H = ChartHeight(r.Anchor(), 16);
    const Range unique = names.Cells("Unique"), labels = names.Cells("Labels");
    NamedSeries byGroup("LineGroup"), byY("LineY");
    for (std::int32_t g = 1; g <= U; ++g)
      byGroup.Add(names, unique.cells(g, 1), "={Grp_" + std::to_string(g) + "}", labels, LineLook(o.WithSymbols));
    for (std::int32_t j = 1; j <= K; ++j)
      byY.Add(names, labels.cells(j, 1), "={Y_" + std::to_string(j) + "}", unique.resize(U, 1), LineLook(o.WithSymbols));
    r.Draw(AlongX(kYAxisChart, labels), {left, below.top(), 350, H}, byGroup.Specs());
    r.Draw(AlongX(kYLegendChart, unique.resize(U, 1)), {left, below.top() + H, 350, H}, byY.Specs());
    return true;
  });
}

}  // namespace Dorn_Chart
