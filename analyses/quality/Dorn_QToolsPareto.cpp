// The Pareto analysis: the copied categories with a unique rank by falling count, the sorted
// list, the two percentages the user may change afterwards, and the statistics table that
// lists the categories by falling count until the cumulative share reaches the threshold and
// gathers the rest into one "Other" row; then the Pareto, pie and bar charts over the names
// of that table.

#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/quality/Dorn_QToolsPareto.h"
#include "analyses/quality/quality_report.h"
#include "core/Dorn_Func.h"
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

// Titles, headers and the information block; the rows of the first three blocks follow.
constexpr ReportCell kHead[] = {
    LabelCell(0, 0, {"原始数据", "Original Data"}, kBold),
    LabelCell(1, 0, {"频数序数", "Rank of Freq."}, kCentre),
    LabelCell(1, 1, {"缺陷", "Defects"}, kCentre),
    LabelCell(1, 2, {"频数", "Frequency"}, kCentre),
    LabelCell(0, 4, {"排序", "Sort"}, kBold),
    LabelCell(1, 4, {"缺陷", "Defects"}, kCentre),
    LabelCell(1, 5, {"频数", "Frequency"}, kCentre),
    LabelCell(0, 7, {"柏拉图信息", "Pareto Info."}, kBold),
    LabelCell(1, 7, {"超过此百分比合并为“其它”项", "Combine as \"Others\" after this percent"}),
    InputCell(1, 8, "Threshold", kPercent, kFraction),
    LabelCell(2, 7, {"总缺陷类别数", "Total Defect Categories"}),
    FormulaCell(2, 8, "CategoryCount", "=CountA({SortDefects})"),
    LabelCell(3, 7, {"总缺陷数", "Total Defects"}),
    FormulaCell(3, 8, "Total", "=Sum({SortCounts})"),
    LabelCell(4, 7, {"柏拉图缺陷类别数", "Pareto Defect Categories"}),
    FormulaCell(4, 8, "ParetoCount", "=Count({CumColumn})"),
    LabelCell(5, 7, {"主要问题线", "Main Problem line"}),
    InputCell(5, 8, "MainProblem", kPercent, kFraction),
    GridFrame(1, 7, 5, 2),
    LabelCell(0, 10, {"统计表", "Statistical Table"}, kBold),
    LabelCell(1, 10, {"缺陷类别", "Defect Category"}, kCentre),
    LabelCell(1, 11, {"频数", "Frequency"}, kCentre, "FreqHead"),
    LabelCell(1, 12, {"频率（%）", "Frequency %"}, kCentre),
    LabelCell(1, 13, {"累积频率", "Cumulative Frequency"}, kCentre, "CumHead"),
    LabelCell(1, 14, {"主要问题线", "Main Problem line"}, kCentre, "MainHead"),
};

// One line of the first blocks and of the statistics table, from row 2, filled down. {~x} are
// the cells of the line: its rank, count, sorted category and count, share, the shares of the
// two lines above and of the line below, and its frequency.
constexpr ReportCell kLine[] = {
    // The rank by falling count, ties in input order: the counts above this one and the equal
    // ones down to it, both by the same comparison of numbers (RANK and a COUNTIF criterion may
    // part on two counts a rounding apart, and leave a rank out).
    FormulaCell(0, 0, "", "=SumProduct(({Counts}>{~Count})*1)+SumProduct(({FirstCount}:{~Count}={~Count})*1)"),
    FormulaCell(0, 4, "", "=VLookUp(Row({~Rank})-Row({RankHead}),{Original},2,False)"),
    // The count of the category of that rank, so that a name and its count stay together.
    FormulaCell(0, 5, "", "=VLookUp(Row({~Rank})-Row({RankHead}),{Original},3,False)"),
    FormulaCell(0, 10, "",
                {"=If({~Share}=\"\",\"\",If(And({~ShareBelow}=\"\",Row({~Sorted})-Row({SortHead})<>{CategoryCount}),"
                 "\"其它\",{~Sorted}))",
                 "=If({~Share}=\"\",\"\",If(And({~ShareBelow}=\"\",Row({~Sorted})-Row({SortHead})<>{CategoryCount}),"
                 "\"Other\",{~Sorted}))"}),
    FormulaCell(0, 11, "", "=If({~Share}=\"\",\"\",If({~ShareBelow}=\"\",Sum({~SortedCount}:{LastCount}),{~SortedCount}))"),
    FormulaCell(0, 12, "",
                "=If(Sum({ShareTop}:{~ShareAbove})>={Threshold},If(Sum({ShareTop}:{~ShareTwoAbove})>={Threshold},\"\","
                "Round(Sum({~SortedCount}:{LastCount})/{Total},4)),Round({~SortedCount}/{Total},4))",
                kPercent),
    FormulaCell(0, 13, "", "=If({~Share}=\"\",\"\",Round(Sum({FirstFreq}:{~Freq})/{Total},4))", kPercent),
    FormulaCell(0, 14, "", "=If({~Share}=\"\",\"\",{MainProblem})", kPercent),
};

constexpr SeriesSpec kParetoSeries[] = {
    {"={FreqHead}", "={Freq}", "={XAxes}"},
    {"={CumHead}", "={CumFreq}", "={XAxes}"},
    {"={MainHead}", "={MainProb}", "={XAxes}",
     {.lineColorIndex = 3, .lineStyle = platform::xl::xlDot, .markerStyle = ch::xlMarkerStyleNone}},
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

    const std::int32_t n = static_cast<std::int32_t>(defects->rows().count());
    const Range& A = r.Anchor();
    ReportNames& names = r.Names();
    auto column = [&](std::int32_t c) { return A.offset(2, c).resize(n, 1); };
    names.Cell("Counts", column(2));
    names.Cell("FirstCount", A.offset(2, 2));
    names.Cell("RankHead", A.offset(1, 0));
    names.Cell("Original", A.offset(1, 0).resize(n + 1, 3));
    names.Cell("SortDefects", column(4));
    names.Cell("SortCounts", column(5));
    names.Cell("SortHead", A.offset(1, 4));
    names.Cell("LastCount", A.offset(n + 1, 5));
    names.Cell("CumColumn", column(13));
    names.Cell("ShareTop", A.offset(0, 12));
    names.Cell("FirstFreq", A.offset(2, 11));
    r.Place(kHead, A);
    r.DefineName("XAxes", "=Offset(" + LocalRef(A.offset(2, 10)) + ",,,{ParetoCount})");
    r.DefineName("Freq", "=Offset(" + LocalRef(A.offset(2, 11)) + ",,,{ParetoCount})");
    r.DefineName("CumFreq", "=Offset(" + LocalRef(A.offset(2, 13)) + ",,,{ParetoCount})");
    r.DefineName("MainProb", "=Offset(" + LocalRef(A.offset(2, 14)) + ",,,{ParetoCount})");
    const std::int32_t blockRows = std::max(n + 2, 6);
    if (!r.Begin(blockRows, 15)) return false;

    r.Write(kHead, A);
    r.Fill("Threshold", o.OthersPercent / 100);
    r.Fill("MainProblem", o.MainProblemPercent / 100);
    PasteOnly(*defects, column(1), sh::xlPasteValues);
    PasteOnly(*freq, column(2), sh::xlPasteValues);
    r.Write(kLine, A.offset(2, 0), {.count = n, .bind = [&](std::int32_t, ReportNames& line) {
                                      line.Cell("Count", A.offset(2, 2));
                                      line.Cell("Rank", A.offset(2, 0));
                                      line.Cell("Sorted", A.offset(2, 4));
                                      line.Cell("SortedCount", A.offset(2, 5));
                                      line.Cell("Freq", A.offset(2, 11));
                                      line.Cell("Share", A.offset(2, 12));
                                      line.Cell("ShareAbove", A.offset(1, 12));
                                      line.Cell("ShareTwoAbove", A.offset(0, 12));
                                      line.Cell("ShareBelow", A.offset(3, 12));
                                    },
                                    .filled = true});
    const ReportCell frames[] = {GridFrame(1, 0, n + 1, 3), GridFrame(1, 4, n + 1, 2), GridFrame(1, 10, n + 1, 5)};
    r.Write(frames, A);

    r.Block().columns().autoFit();
    for (std::int32_t spacer : {3, 6, 9}) A.offset(0, spacer).entireColumn().setColumnWidth(1);
    r.Finish(false);

    r.ClearCharts();
    // One column of charts one empty row under the block, each 20 rows of the anchor high.
    const double h = 20 * A.height();
    const Range corner = A.offset(blockRows + 1, 0);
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
