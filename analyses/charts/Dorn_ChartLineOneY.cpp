// The line plot of one Y: a copy of the group, label and Y columns, the key of every row
// with the distinct groups and labels, the eight statistics of every label and group, and
// one line per label across the groups of the statistic a selector cell names.

#include <string>
#include <vector>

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

namespace Dorn_ChartLineOneY_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace fm = platform::formula;

// The chosen statistic's column in a label's block of {J} rows from {First}.
constexpr std::string_view kStatRange = "=Offset({First},,Match({Selector},{Heads},0)-1,{J},1)";
constexpr std::string_view kCopyOf = "={Cell}";
// A row of group {Group} and label {Label} with a value in {Y}.
constexpr std::string_view kInGroupAndLabel = "({Groups}={Group})*({Labels}={Label})*({Y}<>\"\")";

constexpr ReportCell kLabelHead[] = {LabelCell(0, 0, {"标签{i}", "Label {i}"})};
constexpr ReportCell kKeysHead[] = {
    LabelCell(0, 0, {"分组和标签", "Groups and Labels"}, kBold),
    LabelCell(1, 0, {"分组全部", "All Groups"}, kCentre),
    LabelCell(1, 1, {"标签全部", "All Labels"}, kCentre),
    LabelCell(1, 2, {"分组唯一", "Unique Group"}, kCentre),
    LabelCell(1, 3, {"标签唯一", "Unique Label"}, kCentre),
};
constexpr ReportCell kStatsHead[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"分组", "Group"}, kCentre),
    LabelCell(1, 1, {"标签", "Label"}, kCentre),
};

constexpr ChartSpec kLineChart{.name = "TavoxStat_LineChart",
                               .type = ch::xlXYScatter,
                               .legend = ch::xlLegendPositionTop,
                               .categoryMajorUnit = 1};

}  // namespace Dorn_ChartLineOneY_cpp

bool WriteLinePlotOneY(const Range& YRange, const Range& GroupRange, const Range& LabelRange,
                       const LinePlotOptions& o) {
  using namespace Dorn_ChartLineOneY_cpp;
  return RunReport(o.output, [&](Report& r) {
    const std::int32_t rows = YRange.rows().count();
    if (GroupRange.rows().count() != rows || LabelRange.rows().count() != rows) return r.Refuse(kUnequalRows);
    std::optional<Range> y = r.Data(YRange, Holds::OnlyNumbers);
    std::optional<Range> group = y ? r.Data(GroupRange, Holds::Anything, kGroupOverlap) : std::nullopt;
    std::optional<Range> label =
        group ? r.Data(LabelRange, Holds::Anything, {"标签数据范围和输出范围重叠！", "Overlap for label data range and output range!"})
              : std::nullopt;
    if (!label) return false;
    const std::int32_t n = y->rows().count(), G = group->columns().count(), L = label->columns().count(), C = G + L;
    // The distinct groups and labels, counted as the lists' formulas will list them.
    const std::int32_t J = static_cast<std::int32_t>(DistinctKeyRows(group->values()).size());
    const std::int32_t I = static_cast<std::int32_t>(DistinctKeyRows(label->values()).size());
    if (J == 0) return r.Refuse(kNoGroup);
    if (I == 0) return r.Refuse({"标签数据范围中没有任何标签！", "The label range holds no label!"});
    if (I > kMaxSeries) return r.Refuse(TooManyBarSeries(I));
    const std::int64_t height = std::max<std::int64_t>(n + 2, static_cast<std::int64_t>(I) * J + 2);
    if (!ReportFits(r, height, C + 17)) return false;

    const Range& A = r.Anchor();
    const std::int32_t lang = r.Language();
    Range groupCopy = A.offset(2, 0).resize(n, G), labelCopy = A.offset(2, G).resize(n, L);
    Range yCopy = A.offset(2, C).resize(n, 1);
    Range allGroups = A.offset(2, C + 2).resize(n, 1), allLabels = A.offset(2, C + 3).resize(n, 1);
    Range uniqueGroups = A.offset(2, C + 4).resize(n, 1), uniqueLabels = A.offset(2, C + 5).resize(n, 1);
    Range table = A.offset(0, C + 7), selector = A.offset(0, C + 8);
    Range heads = A.offset(1, C + 9).resize(1, 8);
    r.DefineName("Gp", allGroups);
    r.DefineName("Lb", allLabels);
    // StatRng_t: the chosen statistic's column in label t's block of J rows.
    for (std::int32_t t = 1; t <= I; ++t)
      r.DefineName("StatRng_" + std::to_string(t),
                   FillWith(r.Names(), kStatRange,
                            {{"First", LocalRef(A.offset((t - 1) * J + 2, C + 9))},
                             {"Selector", LocalRef(selector)},
                             {"Heads", LocalRef(heads)},
                             {"J", std::to_string(J)}}));
    if (!r.Begin(static_cast<std::int32_t>(height), C + 17)) return false;

    // The copy.
    r.Write(kCopyHead, A);
    r.Write(kGroupHead, A.offset(1, 0), {.count = G, .stepRows = 0, .stepCols = 1});
    r.Write(kLabelHead, A.offset(1, G), {.count = L, .stepRows = 0, .stepCols = 1});
    A.offset(1, C).setValue(fm::Value(std::string("Y")));
    A.offset(1, 0).resize(1, C + 1).setHorizontalAlignment(platform::xl::xlHAlignCenter);
    PasteValues(*group, groupCopy);
    PasteValues(*label, labelCopy);
    PasteValues(*y, yCopy);
    DrawTableGrid(A.offset(1, 0).resize(n + 1, C + 1), true, true);
    A.offset(0, C + 1).entireColumn().setColumnWidth(1);

    // The keys of every row and the distinct groups and labels.
    r.Write(kKeysHead, A.offset(0, C + 2));
    allGroups.setFormula(KeyFormula(groupCopy.rows(1)));
    allLabels.setFormula(KeyFormula(labelCopy.rows(1)));
    WriteDistinctKeys(allGroups, uniqueGroups);
    WriteDistinctKeys(allLabels, uniqueLabels);
    DrawTableGrid(A.offset(1, C + 2).resize(n + 1, 4), true, true);
    A.offset(0, C + 6).entireColumn().setColumnWidth(1);

    // The statistics of every label (outer) and group (inner).
    r.Write(kStatsHead, table);
    ListCell(selector, o.Statistic, StatisticList(lang));
    selector.font().setColor(platform::sheet::rgb(0, 0, 255));
    const auto& names = lang == kLangChinese ? kLineStatsZh : kLineStatsEn;
    for (std::int32_t m = 0; m < 8; ++m) heads.cells(1, m + 1).setValue(fm::Value(std::string(names[m])));
    A.offset(1, C + 7).resize(1, 10).setHorizontalAlignment(platform::xl::xlHAlignCenter);
    const std::int32_t P = I * J;
    for (std::int32_t t = 1; t <= I; ++t)
      for (std::int32_t s = 1; s <= J; ++s) {
        Range row = table.offset((t - 1) * J + s + 1, 0);
        row.setFormula(FillWith(r.Names(), kCopyOf, {{"Cell", LocalRef(uniqueGroups.cells(s, 1), RefForm::A1Relative)}}));
        row.offset(0, 1).setFormula(
            FillWith(r.Names(), kCopyOf, {{"Cell", LocalRef(uniqueLabels.cells(t, 1), RefForm::A1Relative)}}));
      }
    Range first = table.offset(2, 0);
    const std::string cond = FillWith(r.Names(), kInGroupAndLabel,
                                      {{"Groups", LocalRef(allGroups)},
                                       {"Group", LocalRef(first, RefForm::A1Relative)},
                                       {"Labels", LocalRef(allLabels)},
                                       {"Label", LocalRef(first.offset(0, 1), RefForm::A1Relative)},
                                       {"Y", LocalRef(yCopy)}});
    for (std::int32_t m = 1; m <= 8; ++m)
      first.offset(0, m + 1).resize(P, 1).setFormulaArrayEach(StatisticFormula(m, cond, LocalRef(yCopy)));
    DrawTableGrid(table.offset(1, 0).resize(P + 1, 10), true, true);
    r.Finish();

    // One line per label across the groups.
    NamedSeries series("Line");
    for (std::int32_t t = 1; t <= I; ++t)
      series.Add(r.Names(), uniqueLabels.cells(t, 1), "={StatRng_" + std::to_string(t) + "}", uniqueGroups.resize(J, 1),
                 LineLook(o.WithSymbols));
    Range corner = table.offset(P + 3, 0);
    r.Draw(kLineChart, {corner.left(), corner.top(), 350, ChartHeight(A, 16)}, series.Specs());
    return true;
  });
}

}  // namespace Dorn_Chart
