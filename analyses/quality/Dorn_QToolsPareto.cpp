// The Pareto analysis: the copied categories with a unique rank by falling count, the sorted
// list, the two percentages the user may change afterwards, and the statistics table that
// lists the categories by falling count until the cumulative share reaches the threshold and
// gathers the rest into one "Other" row; then the Pareto, pie and bar charts over the names
// of that table.

#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/quality/Dorn_QToolsPareto.h"
#include "core/report_plan.h"
#include "core/report_table.h"
#include "platform/sheet/worksheet.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"

namespace Dorn_QTools {

namespace Dorn_QToolsPareto_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace sh = platform::sheet;

constexpr Rule kFraction{sh::xlValidateDecimal, sh::xlBetween, "0", "1"};

// The copied categories with their ranks, the sorted list, the information block with the two
// percentages the user may change, and the statistics table; each line of the first, second and
// fourth filled down from row 2 over the n categories.
constexpr ReportCell kCopyHead[] = {
    LabelCell(0, 0, {"原始数据", "Original Data"}, kBold),
    LabelCell(1, 0, {"频数序数", "Rank of Freq."}, kCentre, "RankHead"),
    LabelCell(1, 1, {"缺陷", "Defects"}, kCentre),
    LabelCell(1, 2, {"频数", "Frequency"}, kCentre),
    NameArea(2, 0, 1, 1, "FirstRank"),
    NameArea(2, 2, 1, 1, "FirstCount"),
};
constexpr ReportCell kSortHead[] = {
    LabelCell(0, 0, {"排序", "Sort"}, kBold),
    LabelCell(1, 0, {"缺陷", "Defects"}, kCentre, "SortHead"),
    LabelCell(1, 1, {"频数", "Frequency"}, kCentre),
    NameArea(2, 0, 1, 1, "FirstSorted"),
    NameArea(2, 1, 1, 1, "FirstSortedCount"),
};
constexpr ReportCell kInfo[] = {
    LabelCell(0, 0, {"柏拉图信息", "Pareto Info."}, kBold),
    LabelCell(1, 0, {"超过此百分比合并为“其它”项", "Combine as \"Others\" after this percent"}),
    InputCell(1, 1, "Threshold", kPercent, kFraction),
    LabelCell(2, 0, {"总缺陷类别数", "Total Defect Categories"}),
    FormulaCell(2, 1, "CategoryCount", "=CountA({SortDefects})"),
    LabelCell(3, 0, {"总缺陷数", "Total Defects"}),
    FormulaCell(3, 1, "Total", "=Sum({SortCounts})"),
    LabelCell(4, 0, {"柏拉图缺陷类别数", "Pareto Defect Categories"}),
    FormulaCell(4, 1, "ParetoCount", "=Count({CumColumn})"),
    LabelCell(5, 0, {"主要问题线", "Main Problem line"}),
    InputCell(5, 1, "MainProblem", kPercent, kFraction),
    GridFrame(1, 0, 5, 2),
};
constexpr ReportCell kTableHead[] = {
    LabelCell(0, 0, {"统计表", "Statistical Table"}, kBold),
    LabelCell(1, 0, {"缺陷类别", "Defect Category"}, kCentre),
    LabelCell(1, 1, {"频数", "Frequency"}, kCentre, "FreqHead"),
    LabelCell(1, 2, {"频率（%）", "Frequency %"}, kCentre, "ShareHead"),
    LabelCell(1, 3, {"累积频率", "Cumulative Frequency"}, kCentre, "CumHead"),
    LabelCell(1, 4, {"主要问题线", "Main Problem line"}, kCentre, "MainHead"),
    NameArea(0, 2, 1, 1, "ShareTop"),
    NameArea(2, 0, 1, 1, "FirstCategory"),
    NameArea(2, 1, 1, 1, "FirstFreq"),
    NameArea(2, 2, 1, 1, "FirstShare"),
    NameArea(3, 2, 1, 1, "SecondShare"),
    NameArea(2, 3, 1, 1, "FirstCum"),
    NameArea(2, 4, 1, 1, "FirstMain"),
};

// The rank by falling count, ties in input order, is worked out when the report is written (the
// counts compared as numbers, so two counts a rounding apart stay apart): a category's rank is
// the line of the sorted list it stands in ({~Sorted}), and a line of the list reads the
// category and count of its rank ({~Defect}, {~Count}), one cell each, where ranking and looking
// up every line over the whole list would cost any program the square of the lines.
constexpr ReportCell kRankLine[] = {
    FormulaCell(0, 0, "", "=Row({~Sorted})-Row({SortHead})"),
};
constexpr ReportCell kSortLine[] = {
    FormulaCell(0, 0, "", "={~Defect}"),
    FormulaCell(0, 1, "", "={~Count}"),
};

// The lines (from 0) of the categories by falling count, equal counts in input order.
std::vector<std::int32_t> ByFallingCount(const Range& counts) {
  const platform::formula::Array values = counts.values();
  std::vector<std::int32_t> order(static_cast<std::size_t>(values.rows()));
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i);
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    return values.at(a, 0).asNumber() > values.at(b, 0).asNumber();
  });
  return order;
}
constexpr ReportCell kTableLine[] = {
    FormulaCell(0, 0, "",
                {"=If({~Share}=\"\",\"\",If(And({~ShareBelow}=\"\",Row({~Sorted})-Row({SortHead})<>{CategoryCount}),"
                 "\"其它\",{~Sorted}))",
                 "=If({~Share}=\"\",\"\",If(And({~ShareBelow}=\"\",Row({~Sorted})-Row({SortHead})<>{CategoryCount}),"
                 "\"Other\",{~Sorted}))"}),
    FormulaCell(0, 1, "", "=If({~Share}=\"\",\"\",If({~ShareBelow}=\"\",Sum({~SortedCount}:{LastCount}),{~SortedCount}))"),
    FormulaCell(0, 2, "",
                "=If(Sum({ShareTop}:{~ShareAbove})>={Threshold},If(Sum({ShareTop}:{~ShareTwoAbove})>={Threshold},\"\","
                "Round(Sum({~SortedCount}:{LastCount})/{Total},4)),Round({~SortedCount}/{Total},4))",
                kPercent),
    FormulaCell(0, 3, "", "=If({~Share}=\"\",\"\",Round(Sum({FirstFreq}:{~Freq})/{Total},4))", kPercent),
    FormulaCell(0, 4, "", "=If({~Share}=\"\",\"\",{MainProblem})", kPercent),
};

constexpr ReportBand kBands[] = {
    {"Copy"}, {.name = "Sort", .spaced = true}, {.name = "Info", .spaced = true}, {.name = "Table", .spaced = true}};
constexpr PlanEntry kEntries[] = {
    BandTable("Copy", kCopyHead),
    BandTable("Sort", kSortHead),
    BandTable("Info", kInfo),
    BandTable("Table", kTableHead),
    BandArea("Copy", "Original", 1, 0, {"n", 1}, 3),
    BandArea("Copy", "Defects", 2, 1, "n", 1),
    BandArea("Copy", "Counts", 2, 2, "n", 1),
    BandArea("Sort", "SortDefects", 2, 0, "n", 1),
    BandArea("Sort", "SortCounts", 2, 1, "n", 1),
    BandArea("Sort", "LastCount", {"n", 1}, 1, 1, 1),
    BandArea("Table", "CumColumn", 2, 3, "n", 1),
    BandCopies("Copy", kRankLine, {.count = "n", .bind = "RankLine"}, 2),
    BandCopies("Sort", kSortLine, {.count = "n", .bind = "SortLine"}, 2),
    BandCopies("Table", kTableLine, {.count = "n", .filled = true, .bind = "Line"}, 2),
    BandFrame("Copy", 1, 0, {"n", 1}, 3),
    BandFrame("Sort", 1, 0, {"n", 1}, 2),
    BandFrame("Table", 1, 0, {"n", 1}, 5),
};
constexpr ReportPlan kPlan{kBands, kEntries};

constexpr SeriesSpec kParetoSeries[] = {
    {"={FreqHead}", "={Freq}", "={XAxes}"},
    {"={CumHead}", "={CumFreq}", "={XAxes}"},
    {"={MainHead}", "={MainProb}", "={XAxes}", DottedLine(3)},
};
constexpr ChartSpec kParetoChart{.name = "TavoxStat_Pareto",
                                 .type = ch::xlColumnClustered,
                                 .series = kParetoSeries,
                                 .title = {"柏拉图", "Pareto"},
                                 .legend = ch::xlLegendPositionTop,
                                 .axes = kUpwardCategoryLabels};

constexpr SeriesSpec kFreqSeries[] = {{"={FreqHead}", "={Freq}", "={XAxes}"}};
constexpr ChartSpec kPieChart{.name = "TavoxStat_PieChart",
                              .type = ch::xl3DPie,
                              .series = kFreqSeries,
                              .title = {"饼图", "Pie Chart"},
                              .legend = ch::xlLegendPositionTop};
constexpr ChartSpec kBarChart{.name = "TavoxStat_BarChart",
                              .type = ch::xlBarClustered,
                              .series = kFreqSeries,
                              .title = {"条形图", "Bar Chart"},
                              .legend = ch::xlLegendPositionTop};

// The total of the frequencies, which must be above 0 (the rule has refused every cell that
// is not a number of at least 0).
std::optional<double> Total(Report& r, const Range& freq) {
  const platform::formula::Array values = freq.values();
  double total = 0;
  for (std::int32_t i = 0; i < values.rows(); ++i)
    for (std::int32_t j = 0; j < values.cols(); ++j) total += values.at(i, j).asNumber();
  if (total <= 0) {
    r.Refuse({"频数合计必须大于0！", "The total of the frequencies must be above 0!"});
    return std::nullopt;
  }
  return total;
}

// The Pareto diagram's own settings: labelled touching columns on a left axis from 0 to the
// total, the cumulative line with markers and labels and the main-problem line on the
// secondary axis up to 100 %.
void FinishParetoChart(ch::Chart& chart, double total) {
  ch::Series& freq = chart.SeriesCollection(1);
  freq.HasDataLabels(true);
  freq.DataLabels().ShowValue(true);
  freq.DataLabels().Position(ch::xlLabelPositionInsideEnd);
  chart.ChartGroups(1).GapWidth(0);
  ch::Series& cum = chart.SeriesCollection(2);
  cum.ChartType(ch::xlLineMarkers);
  cum.AxisGroup(ch::xlSecondary);
  cum.HasDataLabels(true);
  cum.DataLabels().ShowValue(true);
  cum.DataLabels().Position(ch::xlLabelPositionAbove);
  ch::Series& main = chart.SeriesCollection(3);
  main.ChartType(ch::xlLine);
  main.AxisGroup(ch::xlSecondary);
  main.Border().ColorIndex(3);
  main.Border().LineStyle(platform::xl::xlDot);
  main.MarkerStyle(ch::xlMarkerStyleNone);
  main.HasDataLabels(false);
  ch::Axis& left = chart.Axes(ch::xlValue, ch::xlPrimary);
  left.MinimumScale(0);
  left.MaximumScale(total);
  ch::Axis& right = chart.Axes(ch::xlValue, ch::xlSecondary);
  right.MaximumScale(1);
  right.TickLabels().NumberFormat("0.00%");
}

void ShowValues(ch::Chart& chart) {
  ch::Series& s = chart.SeriesCollection(1);
  s.HasDataLabels(true);
  s.DataLabels().ShowValue(true);
}

}  // namespace Dorn_QToolsPareto_cpp

bool WriteParetoReport(const Range& DefectRange, const Range& FreqRange, const ParetoOptions& o) {
  using namespace Dorn_QToolsPareto_cpp;
  return RunReport(o.output, [&](Report& r) {
    const std::optional<Range> defects =
        r.Data(DefectRange, Holds::Anything, {"缺陷数据范围和输出范围重叠！", "Overlap for defects data range and output range!"});
    const std::optional<Range> freq =
        r.Data(FreqRange, kParetoFrequencyRule, {"频数数据范围和输出范围重叠！", "Overlap for frequency data range and output range!"});
    if (!defects || !freq) return false;
    if (defects->columns().count() != 1)
      return r.Refuse({"缺陷数据必须包含且只能为1列！", "Defects data range must be 1 columns!"});
    if (freq->columns().count() != 1)
      return r.Refuse({"频数数据必须包含且只能为1列！", "Frequency data range must be 1 columns!"});
    if (freq->rows().count() != defects->rows().count())
      return r.Refuse({"缺陷数据与频数数据的行数必须相同！", "Defects and frequency data must have the same number of rows!"});
    // The sorted list looks the names up: an empty name would show as 0.
    if (!r.NoEmptyCell(*defects)) return false;
    std::optional<double> sum = Total(r, *freq);
    if (!sum) return false;
    // The left axis of the Pareto diagram ends at the total of this run, a whole number.
    const double total = std::nearbyint(*sum);

    ReportLayout lay(r, kPlan, {{"n", defects->rows().count()}});
    const ReportNames& names = r.Names();
    r.DefineName("XAxes", "=Offset({FirstCategory},,,{ParetoCount})");
    r.DefineName("Freq", "=Offset({FirstFreq},,,{ParetoCount})");
    r.DefineName("CumFreq", "=Offset({FirstCum},,,{ParetoCount})");
    r.DefineName("MainProb", "=Offset({FirstMain},,,{ParetoCount})");
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;

    // The percentages before the lines that read them: their first values are shown as the
    // columns are fitted.
    r.Fill("Threshold", o.OthersPercent / 100);
    r.Fill("MainProblem", o.MainProblemPercent / 100);
    const std::vector<std::int32_t> order = ByFallingCount(*freq);
    std::vector<std::int32_t> rank(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) rank[static_cast<std::size_t>(order[k])] = static_cast<std::int32_t>(k);
    lay.Write({{"Defects", [&](const Range& at) { PasteValues(*defects, at); }},
               {"Counts", [&](const Range& at) { PasteValues(*freq, at); }},
               {.name = "RankLine", .bind = [&](std::int32_t i, ReportNames& line) {
                  line.Cell("Sorted", names.Cells("SortDefects").cells(rank[static_cast<std::size_t>(i)] + 1, 1));
                }},
               {.name = "SortLine", .bind = [&](std::int32_t k, ReportNames& line) {
                  const std::int32_t i = order[static_cast<std::size_t>(k)];
                  line.Cell("Defect", names.Cells("Defects").cells(i + 1, 1));
                  line.Cell("Count", names.Cells("Counts").cells(i + 1, 1));
                }},
               {.name = "Line", .bind = [&](std::int32_t, ReportNames& line) {
                  line.Cell("Count", names.Cells("FirstCount"));
                  line.Cell("Rank", names.Cells("FirstRank"));
                  line.Cell("Sorted", names.Cells("FirstSorted"));
                  line.Cell("SortedCount", names.Cells("FirstSortedCount"));
                  line.Cell("Freq", names.Cells("FirstFreq"));
                  line.Cell("Share", names.Cells("FirstShare"));
                  line.Cell("ShareAbove", names.Cells("ShareHead"));
                  line.Cell("ShareTwoAbove", names.Cells("ShareTop"));
                  line.Cell("ShareBelow", names.Cells("SecondShare"));
                }}});
    r.FitColumns(r.Block());
    r.Finish(false);

    r.ClearCharts();
    // One column of charts one empty row under the block, each 20 rows of the anchor high.
    const double h = 20 * r.Anchor().height();
    const Range corner = lay.UnderBlock(1);
    const ChartPlace place{std::nearbyint(corner.left()), std::nearbyint(corner.top()), ChartWidth(h), h};
    std::int32_t slot = 0;
    if (o.ShowPareto) FinishParetoChart(r.Draw(kParetoChart, ColumnSlot(place, slot++)), total);
    if (o.ShowPie) ShowValues(r.Draw(kPieChart, ColumnSlot(place, slot++)));
    if (o.ShowBar) {
      ch::Chart& bar = r.Draw(kBarChart, ColumnSlot(place, slot++));
      bar.Axes(ch::xlValue, ch::xlPrimary).HasMajorGridlines(false);
      ShowValues(bar);
    }
    return true;
  });
}

}  // namespace Dorn_QTools
