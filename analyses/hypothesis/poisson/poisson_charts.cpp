#include "analyses/hypothesis/poisson/poisson_charts.h"

#include "analyses/hypothesis/shared/graph_tables.h"
#include "analyses/hypothesis/shared/test_charts.h"
#include "core/renamed_table.h"
#include "core/report_run.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/series.h"

namespace Dorn_HypoEsti {

namespace poisson_charts_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;

constexpr std::int32_t kRed = 3;
constexpr std::int32_t kBlue = 5;

// One sample: the table of the rate's chart and, under it, the mean's.
constexpr ReportCell kOneGraphs[] = {
    LabelCell(0, 0, {"图形", "Graphs"}, kBold),
    LabelCell(2, 0, {"置信区间图", "Confidence Interval Chart"}, kBold),
};
// The chart table of the rate or of the mean ({$} the estimate): the title and the two
// intervals' names and ends. An open lower side is drawn from 0 (a rate and a mean are not
// negative), an open upper side to twice the estimate.
constexpr ReportCell kOneChartTable[] = {
    FormulaCell(0, 0, "$ChartTitle", "={$Caption}"),
    FormulaCell(1, 0, "$NormalName", "={$NormalHead}", kCentre),
    FormulaCell(1, 1, "$ExactName", "={$ExactHead}", kCentre),
    FormulaCell(2, 0, "$NormalLower", R"(=If({$NormalLCI}="",0,{$NormalLCI}))"),
    FormulaCell(2, 1, "$ExactLower", R"(=If({$ExactLCI}="",0,{$ExactLCI}))"),
    FormulaCell(3, 0, "$NormalUpper", R"(=If({$NormalUCI}="",2*{$},{$NormalUCI}))"),
    FormulaCell(3, 1, "$ExactUpper", R"(=If({$ExactUCI}="",2*{$},{$ExactUCI}))"),
};
constexpr ReportCell kOneRateFrame[] = {GridFrame(1, 0, 3, 2)};
// The mean's table ends with the hypothesised mean of the units observed.
constexpr ReportCell kOneMeanEnd[] = {
    FormulaCell(4, 0, "", "={NullLabel}"),
    FormulaCell(4, 1, "HypoMean", "={HypoValue}*{Length}"),
    GridFrame(1, 0, 4, 2),
};

constexpr SeriesSpec kRateSeries[] = {
    {"={RateNormalName}", "={0.5,0.5,0.5}", "={RateNormalLower},{Rate},{RateNormalUpper}", IntervalLook(kBlue)},
    {"=\"H0\"", "={0.5}", "={HypoValue}"},
    {"={RateExactName}", "={1,1,1}", "={RateExactLower},{Rate},{RateExactUpper}", IntervalLook(kRed)},
    {"=\"H0\"", "={1}", "={HypoValue}"},
};
constexpr SeriesSpec kMeanSeries[] = {
    {"={MeanNormalName}", "={0.5,0.5,0.5}", "={MeanNormalLower},{Mean},{MeanNormalUpper}", IntervalLook(kBlue)},
    {"=\"H0\"", "={0.5}", "={HypoMean}"},
    {"={MeanExactName}", "={1,1,1}", "={MeanExactLower},{Mean},{MeanExactUpper}", IntervalLook(kRed)},
    {"=\"H0\"", "={1}", "={HypoMean}"},
};
constexpr ChartSpec kOneRateChart = IntervalChart("TavoxStat_CIChartRate", kRateSeries, "={RateChartTitle}");
constexpr ChartSpec kOneMeanChart = IntervalChart("TavoxStat_CIChartMean", kMeanSeries, "={MeanChartTitle}");

// Two samples: an open side of the rate difference reaches the larger of the hypothesised
// and the estimated difference, mirrored or doubled; that of the means the estimate's.
constexpr ReportCell kTwoGraphs[] = {
    LabelCell(0, 0, {"图形", "Graphs"}, kBold),
    LabelCell(2, 0, {"置信区间图", "Confidence Interval Chart"}, kBold),
    FormulaCell(3, 0, "RateChartTitle", "={RateCaption}"),
    FormulaCell(4, 0, "RateLower", R"(=If({RateLCI}="",-Max(Abs({HypoValue}),Abs({RateDiff})),{RateLCI}))"),
    FormulaCell(5, 0, "RateUpper", R"(=If({RateUCI}="",2*Max(Abs({HypoValue}),Abs({RateDiff})),{RateUCI}))"),
    GridFrame(4, 0, 2, 1),
    FormulaCell(7, 0, "MeanChartTitle", "={MeanCaption}"),
    FormulaCell(8, 0, "MeanLower", R"(=If({MeanLCI}="",-Abs({MeanDiff}),{MeanLCI}))"),
    FormulaCell(9, 0, "MeanUpper", R"(=If({MeanUCI}="",2*Abs({MeanDiff}),{MeanUCI}))"),
    GridFrame(8, 0, 2, 1),
};
constexpr SeriesSpec kRateDiffSeries[] = {
    {"={RateChartTitle}", "={0.5,0.5,0.5}", "={RateLower},{RateDiff},{RateUpper}", IntervalLook(kBlue)},
    {"=\"H0\"", "={0.5}", "={HypoValue}"},
};
constexpr SeriesSpec kMeanDiffSeries[] = {
    {"={MeanChartTitle}", "={0.5,0.5,0.5}", "={MeanLower},{MeanDiff},{MeanUpper}", IntervalLook(kBlue)},
};
constexpr ChartSpec kTwoRateChart = IntervalChart("TavoxStat_CIChartRate", kRateDiffSeries, "={RateChartTitle}");
constexpr ChartSpec kTwoMeanChart = IntervalChart("TavoxStat_CIChartMean", kMeanDiffSeries, "={MeanChartTitle}");

// The heights axis from 0 to `maximum`, hidden; the values axis keeps the host's scale.
void HeightsAxis(ch::Chart& c, double maximum) {
  ch::Axis& heights = c.Axes(ch::xlValue, ch::xlPrimary);
  heights.MinimumScale(0);
  heights.MaximumScale(maximum);
  HideAxis(heights);
}

// The H0 marks of the one-sample charts, a hollow circle in the colour of its line.
void MarkOnLines(ch::Chart& c) {
  MarkHypothesis(c.SeriesCollection(2));
  c.SeriesCollection(2).MarkerForegroundColorIndex(kBlue);
  MarkHypothesis(c.SeriesCollection(4));
}

}  // namespace poisson_charts_cpp

std::span<const Dorn_Func::PlanEntry> OnePoissonGraphEntries() {
  using namespace poisson_charts_cpp;
  static const RenamedTable rate(kOneChartTable, "Rate"), mean(kOneChartTable, "Mean");
  static const PlanEntry kEntries[] = {
      BandTable("Graphs", kOneGraphs), BandTable("Graphs", rate.cells(), 3),
      Within(BandTable("Graphs", kOneRateFrame)), Below(BandTable("Graphs", mean.cells())),
      Within(BandTable("Graphs", kOneMeanEnd))};
  return kEntries;
}

std::span<const Dorn_Func::PlanEntry> TwoPoissonGraphEntries() {
  static constexpr Dorn_Func::PlanEntry kEntries[] = {Dorn_Func::BandTable("Graphs", poisson_charts_cpp::kTwoGraphs)};
  return kEntries;
}

void DrawOnePoissonCharts(Report& r, const Range& under, platform::sheet::Worksheet& sheet, bool chart) {
  using namespace poisson_charts_cpp;
  ChartStack stack = TestChartStack(r, under, sheet);
  if (!chart) return;
  for (const ChartSpec* spec : {&kOneRateChart, &kOneMeanChart}) {
    ch::Chart& c = r.Draw(*spec, stack.Next());
    MarkOnLines(c);
    HeightsAxis(c, 1.2);
  }
}

void DrawTwoPoissonCharts(Report& r, const Range& under, platform::sheet::Worksheet& sheet, bool chart) {
  using namespace poisson_charts_cpp;
  ChartStack stack = TestChartStack(r, under, sheet);
  if (!chart) return;
  ch::Chart& rate = r.Draw(kTwoRateChart, stack.Next());
  MarkHypothesis(rate.SeriesCollection(2));
  HeightsAxis(rate, 1);
  ch::Chart& mean = r.Draw(kTwoMeanChart, stack.Next());
  HeightsAxis(mean, 1);
}

}  // namespace Dorn_HypoEsti
