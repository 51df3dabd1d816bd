// The line plot of one Y: a copy of the group, label and Y columns, the key of every row
// with the distinct groups and labels, the eight statistics of every label and group, and
// one line per label across the groups of the statistic a selector cell names.

#include <string>
#include <vector>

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

namespace Dorn_ChartLineOneY_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace fm = platform::formula;

// The chosen statistic's column in a label's block of {J} rows from {First}.
constexpr std::string_view kStatRange = "=Offset({First},,Match({Selector},{Heads},0)-1,{J},1)";
constexpr std::string_view kCopyOf = "={Cell}";
// A row of group {Group} and label {Label} with a value in {Y}.
constexpr std::string_view kInGroupAndLabel = "({Groups}={Group})*({Labels}={Label})*({Y}<>\"\")";

constexpr ReportCell kLabelHead[] = {LabelCell(1, 0, {"标签{i}", "Label {i}"}, kCentre)};
constexpr ReportCell kYHead[] = {LabelCell(1, 0, "Y", kCentre)};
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
    NameArea(0, 1, 1, 1, "Selector"),
    StyleArea(1, 0, 1, 10, kCentre),
};

// The copy of the group, label and Y columns; the key of every row with the distinct groups
// and labels; the eight statistics of every label (outer) and group (inner), each after a
// spacer.
constexpr ReportBand kBands[] = {
    {"Groups"},
    {"Labels"},
    {"Y"},
    {.name = "Keys", .spaced = true},
    {.name = "Statistics", .spaced = true},
};
constexpr PlanEntry kEntries[] = {
    BandTable("Groups", kCopyHead),
    BandCopies("Groups", kGroupColumnHead, {.count = "G", .stepRows = 0, .stepCols = 1}),
    BandArea("Groups", "GroupCopy", 2, 0, "n", "G"),
    BandFrame("Groups", 1, 0, {"n", 1}, {"C", 1}),
    BandCopies("Labels", kLabelHead, {.count = "L", .stepRows = 0, .stepCols = 1}),
    BandArea("Labels", "LabelCopy", 2, 0, "n", "L"),
    BandTable("Y", kYHead),
    BandArea("Y", "YCopy", 2, 0, "n", 1),
    BandTable("Keys", kKeysHead),
    BandArea("Keys", "AllGroups", 2, 0, "n", 1),
    BandArea("Keys", "AllLabels", 2, 1, "n", 1),
    BandArea("Keys", "UniqueGroups", 2, 2, "n", 1),
    BandArea("Keys", "UniqueLabels", 2, 3, "n", 1),
    BandFrame("Keys", 1, 0, {"n", 1}, 4),
    BandTable("Statistics", kStatsHead),
    BandArea("Statistics", "SelectorCell", 0, 1, 1, 1),
    BandArea("Statistics", "StatHeads", 1, 2, 1, 8),
    BandArea("Statistics", "StatRows", 2, 0, "P", 2),
    BandArea("Statistics", "StatValues", 2, 2, "P", 8),
    BandFrame("Statistics", 1, 0, {"P", 1}, 10),
};
constexpr ReportPlan kPlan{kBands, kEntries};

constexpr ChartSpec kLineChart{.name = "TavoxStat_LineChart",
                               .type = ch::xlXYScatter,
                               .legend = ch::xlLegendPositionTop,
                               .categoryMajorUnit = 1};

// The names of the eight statistics over their columns.
void WriteStatisticHeads(const Range& at, std::int32_t lang) {
  const auto& names = lang == kLangChinese ? kLineStatsZh : kLineStatsEn;
  for (std::int32_t m = 0; m < 8; ++m) at.cells(1, m + 1).setValue(fm::Value(std::string(names[m])));
}

// Label t's block of J rows, a row per group: the group's key and the label's.
void WriteGroupAndLabelRows(Report& r, const Range& at, std::int32_t I, std::int32_t J) {
  const Range uniqueGroups = r.Names().Cells("UniqueGroups"), uniqueLabels = r.Names().Cells("UniqueLabels");
  for (std::int32_t t = 1; t <= I; ++t)
    for (std::int32_t s = 1; s <= J; ++s) {
      const std::int32_t row = (t - 1) * J + s;
      at.cells(row, 1).setFormula(FillWith(r.Names(), kCopyOf, {{"Cell", LocalRef(uniqueGroups.cells(s, 1), RefForm::A1Relative)}}));
      at.cells(row, 2).setFormula(FillWith(r.Names(), kCopyOf, {{"Cell", LocalRef(uniqueLabels.cells(t, 1), RefForm::A1Relative)}}));
    }
}

// The eight statistics of the Y values of each row's group and label, a column each.
void WriteStatistics(Report& r, const Range& at) {
  const ReportNames& names = r.Names();
  const Range rows = names.Cells("StatRows"), y = names.Cells("YCopy");
  const std::string cond = FillWith(names, kInGroupAndLabel,
                                    {{"Groups", LocalRef(names.Cells("AllGroups"))},
                                     {"Group", LocalRef(rows.cells(1, 1), RefForm::A1Relative)},
                                     {"Labels", LocalRef(names.Cells("AllLabels"))},
                                     {"Label", LocalRef(rows.cells(1, 2), RefForm::A1Relative)},
                                     {"Y", LocalRef(y)}});
  for (std::int32_t m = 1; m <= 8; ++m) at.columns(m).setFormulaArrayEach(StatisticFormula(m, cond, LocalRef(y)));
}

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
    const PlanCount counts[] = {{"n", n}, {"G", G}, {"L", L}, {"C", C}, {"P", static_cast<std::int64_t>(I) * J}};
    const PlanExtent held = ReportLayout::Measure(kPlan, counts);
    if (!ReportFits(r, held.rows, held.cols)) return false;
    ReportLayout lay(r, kPlan, counts);
    ReportNames& names = r.Names();
    r.DefineName("Gp", names.Cells("AllGroups"));
    r.DefineName("Lb", names.Cells("AllLabels"));
    // StatRng_t: the chosen statistic's column in label t's block of J rows.
    const Range values = names.Cells("StatValues");
    for (std::int32_t t = 1; t <= I; ++t)
      r.DefineName("StatRng_" + std::to_string(t),
                   FillWith(names, kStatRange,
                            {{"First", LocalRef(values.cells((t - 1) * J + 1, 1))},
                             {"Selector", LocalRef(names.Cells("Selector"))},
                             {"Heads", LocalRef(names.Cells("StatHeads"))},
                             {"J", std::to_string(J)}}));
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;
    lay.Write({
        {"GroupCopy", [&](const Range& at) { PasteValues(*group, at); }},
        {"LabelCopy", [&](const Range& at) { PasteValues(*label, at); }},
        {"YCopy", [&](const Range& at) { PasteValues(*y, at); }},
        {"AllGroups", [&](const Range& at) { Range(at).setFormula(KeyFormula(names.Cells("GroupCopy").rows(1))); }},
        {"AllLabels", [&](const Range& at) { Range(at).setFormula(KeyFormula(names.Cells("LabelCopy").rows(1))); }},
        {"UniqueGroups", [&](const Range& at) { WriteDistinctKeys(names.Cells("AllGroups"), at); }},
        {"UniqueLabels", [&](const Range& at) { WriteDistinctKeys(names.Cells("AllLabels"), at); }},
        {"SelectorCell", [&](const Range& at) {
           ListCell(at, o.Statistic, StatisticList(r.Language()));
           at.font().setColor(platform::sheet::rgb(0, 0, 255));
         }},
        {"StatHeads", [&](const Range& at) { WriteStatisticHeads(at, r.Language()); }},
        {"StatRows", [&](const Range& at) { WriteGroupAndLabelRows(r, at, I, J); }},
        {"StatValues", [&](const Range& at) { WriteStatistics(r, at); }},
    });
    r.Finish();

    // One line per label across the groups.
    const Range uniqueGroups = names.Cells("UniqueGroups"), uniqueLabels = names.Cells("UniqueLabels");
    NamedSeries series("Line");
    for (std::int32_t t = 1; t <= I; ++t)
      series.Add(names, uniqueLabels.cells(t, 1), "={StatRng_" + std::to_string(t) + "}", uniqueGroups.resize(J, 1),
                 LineLook(o.WithSymbols));
    const Range corner = lay.Under("Statistics", 1);
    r.Draw(AlongX(kLineChart, uniqueGroups.resize(J, 1)), {corner.left(), corner.top(), 350, ChartHeight(r.Anchor(), 16)},
           series.Specs());
    return true;
  });
}

}  // namespace Dorn_Chart
