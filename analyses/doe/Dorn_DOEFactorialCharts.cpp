// The charts of the factorial analysis: effect Pareto and normal probability charts, then
// the residual charts, stacked in one column under the report, each bound to report cells.

#include <cmath>
#include <string>
#include <vector>

#include "analyses/doe/doe2k_analysis.h"
#include "core/report_run.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_DOE {

namespace Dorn_DOEFactorialCharts_cpp {

namespace ch = platform::chart;
using Dorn_Func::ChartSpec;
using Dorn_Func::SeriesSpec;

// The fields are name, value cells and category cells. The order of the two counts, as
// DrawFactorialCharts labels series 1 and turns series 2 into the red line.
constexpr SeriesSpec kParetoSeries[] = {
    {"={ParetoHead}", "={ParetoValues}", "={ParetoTerms}"},
    {"={RedLabel}", "={RedLines}", "={ParetoTerms}"},
};
// Columns, with the red line a line series over the white cells beside the table: it stands at
// its value on the bars' axis across all bars, in every renderer.
constexpr ChartSpec kPareto{.name = "TavoxStat_EffectPareto",
                            .type = ch::xlColumnClustered,
                            .series = kParetoSeries,
                            .title = "={ParetoTitle}",
                            .legend = ch::xlLegendPositionTop};

// Percents are the heights and Effects the x positions of the points. The second series joins its
// cells with a line and shows no markers, so it reads as the reference line. The points must stay
// first, because the flagged ones are restyled through series 1.
constexpr SeriesSpec kEffectNormSeries[] = {
    {"={EffectHead}", "={Percents}", "={Effects}"},
    {"={ZHead}", "={Scaled}", "={ZValues}", {.lineStyle = platform::xl::xlContinuous, .markerStyle = ch::xlMarkerStyleNone}},
};
constexpr ChartSpec kEffectNorm{.name = "TavoxStat_EffectNormProb",
                                .type = ch::xlXYScatter,
                                .series = kEffectNormSeries,
                                .title = "={NormTitle}",
                                .legend = ch::xlLegendPositionTop};

constexpr SeriesSpec kHistSeries[] = {{{"直方图", "Histogram"}, "={Frequency}", "={GrpCenter}"}};
constexpr ChartSpec kHist{.name = "TavoxStat_ResiHist",
                          .type = ch::xlColumnClustered,
                          .series = kHistSeries,
                          .title = {"直方图", "Histogram"},
                          .axes = Dorn_Func::kUpwardCategoryLabels,
                          .categoryTitle = {"组中值", "Group Center"},
                          .valueTitle = {"频数", "Frequency"}};

constexpr SeriesSpec kResiNormSeries[] = {{"={ResidualHead}", "={ZScores}", "={Sorted}"}};
constexpr ChartSpec kResiNorm{.name = "TavoxStat_ResiNorm",
                              .type = ch::xlXYScatter,
                              .series = kResiNormSeries,
                              .title = "={ResiNormTitle}",
                              .legend = ch::xlLegendPositionTop};

// Scatter points pair by position, so the nth cell of PlotResiduals must belong to the same run as
// the nth cell of Fitted.
constexpr SeriesSpec kFitSeries[] = {{"={ResidualHead}", "={PlotResiduals}", "={Fitted}"}};
constexpr ChartSpec kFit{.name = "TavoxStat_ResiFitVal",
                         .type = ch::xlXYScatter,
                         .series = kFitSeries,
                         .title = {"与拟合值", "Vs Fitted Value"},
                         .legend = ch::xlLegendPositionTop};

constexpr SeriesSpec kRankSeries[] = {{"={ByRunHead}", "={ByRunValues}", ""}};
constexpr ChartSpec kRank{.name = "TavoxStat_ResiRank",
                          .type = ch::xlXYScatterLines,
                          .series = kRankSeries,
                          .title = {"按运行序", "Vs Runs"},
                          .legend = ch::xlLegendPositionTop,
                          .categoryTitle = {"运行序", "Runs"}};

// Axis titles as the report's label cells show them when the chart is drawn.
void AxisTitles(ch::Chart& c, const std::string& category, const std::string& value) {
  for (auto [type, text] : {std::pair{ch::xlCategory, &category}, std::pair{ch::xlValue, &value}}) {
    // An empty text leaves the axis as the spec made it, so a categoryTitle set there survives.
    if (text->empty()) continue;
    ch::Axis& axis = c.Axes(type, ch::xlPrimary);
    // The title object exists only once HasTitle is on, so this has to come before the caption.
    axis.HasTitle(true);
    axis.AxisTitle().Caption(*text);
  }
}

}  // namespace Dorn_DOEFactorialCharts_cpp

// Must agree with what DrawFactorialCharts draws: a chart added there needs its term here. The
// per-factor charts are counted by m.mains but drawn per one-letter term, so the two must match.
// With all six flags set and 3 main effects the count is 9.
std::int32_t FactorialChartCount(const FactorialModel& m, const AnalysisOptions& o) {
  using namespace Dorn_DOEFactorialCharts_cpp;
  return int(o.effectPareto) + int(o.effectNormal) + int(o.residualHistogram) + int(o.residualNormal) +
         int(o.residualFitted) + int(o.residualRank) + (o.residualVariables ? m.mains : 0);
}

void DrawFactorialCharts(Dorn_Func::Report& r, const FactorialModel& m, const Range& design, const AnalysisOptions& o) {
  using namespace Dorn_DOEFactorialCharts_cpp;
  const Dorn_Func::ReportNames& n = r.Names();
  const auto text = [&](std::string_view name) { return n.Cells(name).text(); };
  const Range chartAnchor = n.Cells("Charts").resize(1, 1);
  const double rowHeight = chartAnchor.height();
  // A chart is 25 rows high, rounded to a whole number. A row height of 14.25 gives 356.25, hence
  // 356.
  const double H = std::nearbyint(25 * rowHeight);
  double top = std::nearbyint(chartAnchor.top());
  // Each call hands out the current slot and moves top down by the chart and one row of space, so
  // it must be called once per chart drawn, and only inside that chart's option, or a gap is left.
  // With H 356, row height 14.25 and top 100, the next top is 470.
  auto place = [&]() {
    const Dorn_Func::ChartPlace p{chartAnchor.left(), top, 450, H};
    top = std::nearbyint(rowHeight + H + top);
    return p;
  };
  if (o.effectPareto) {
    ch::Chart& c = r.Draw(kPareto, place());
    AxisTitles(c, text("ParetoTermsHead"), text("ParetoHead"));
    ch::Series& bars = c.SeriesCollection(1);
    bars.ApplyDataLabels();
    c.ChartGroups(1).GapWidth(0);
    ch::Series& line = c.SeriesCollection(2);
    // The spec gives one type for the whole chart, so the second series becomes a line only after
    // drawing.
    line.ChartType(ch::xlLine);
    line.MarkerStyle(ch::xlMarkerStyleNone);
    // The colour value holds red in its low byte, so 0x0000FF is red, not blue.
    line.Format().Line().ForeColor().RGB(0x0000FF);
  }
  if (o.effectNormal) {
    ch::Chart& c = r.Draw(kEffectNorm, place());
    AxisTitles(c, text("EffectHead"), text("PercentHead"));
    c.Axes(ch::xlCategory).CrossesAt(-4);
    ch::Axis& value = c.Axes(ch::xlValue);
    // Percents are fractions, so the axis is pinned to 0 to 1 in steps of 0.1 instead of scaling
    // itself to the data.
    value.MinimumScale(0);
    value.MaximumScale(1);
    value.MajorUnit(0.1);
    ch::Series& points = c.SeriesCollection(1);
    const Range flags = n.Cells("Flags");
    // Row i of Flags marks point i, so the flags must stand in the order of the Effects cells. The
    // test is on the displayed text, exactly "Y".
    for (std::int32_t i = 1; i <= m.T(); ++i)
      if (flags.cells(i, 1).text() == "Y") {
        ch::Point& p = points.Points(i);
        p.MarkerBackgroundColorIndex(ch::xlColorIndexNone);
        p.MarkerForegroundColorIndex(3);
        p.MarkerStyle(ch::xlMarkerStyleCircle);
        p.MarkerSize(7);
      }
  }
  if (o.residualHistogram) {
    ch::Chart& c = r.Draw(kHist, place());
    c.ChartGroups(1).GapWidth(0);
    c.SeriesCollection(1).ApplyDataLabels();
  }
  // Shared by the residual charts below, so it is read whichever of them are chosen.
  const std::string heading = text("ResidualHead");
  if (o.residualNormal) {
    ch::Chart& c = r.Draw(kResiNorm, place());
    AxisTitles(c, heading, text("ResidualZHead"));
    c.Axes(ch::xlCategory).CrossesAt(-4);
    // A straight fit through the points, not extended beyond them, to judge the residuals against.
    c.SeriesCollection(1).Trendlines().Add(
        ch::TrendlineOptions().Type(ch::xlLinear).Forward(0).Backward(0).DisplayEquation(false).DisplayRSquared(false));
  }
  if (o.residualFitted) AxisTitles(r.Draw(kFit, place()), text("FittedHead"), heading);
  if (o.residualRank) AxisTitles(r.Draw(kRank, place()), "", heading);
  if (o.residualVariables) {
    // One chart per main effect of the model, against its own factor's column.
    for (const std::string& term : m.terms) {
      // A main effect is a single letter; interactions such as "AB" are skipped.
      if (term.size() != 1) continue;
      // Factor number from 1: 'A' gives 1 and 'C' gives 3. Terms must be upper case.
      const std::int32_t j = term[0] - 'A' + 1;
      const std::string name = "TavoxStat_ResiVari" + term;
      const std::string title = heading + " Vs " + term;
      // A fresh child of the report's names for each term, so "Factor" can mean another column
      // each time while n stays unchanged.
      Dorn_Func::ReportNames factor(&n);
      // Cells count from 1 at the corner of the design sheet: 13 rows stand above the runs and 8
      // columns before the first factor, so factor C is read from column 11, row 14 down. The
      // residuals pair with these cells by position and must follow the table's row order.
      factor.Data("Factor", design.cells(14, 8 + j).resize(m.runs, 1));
      Dorn_Func::SeriesList series;
      series.Add({"={ResidualHead}", "={ResidualHead}"}, "={PlotResiduals}", factor.Fill("={Factor}"));
      // Carries no series, since their x cells differ by factor; they go to Draw separately.
      const ChartSpec spec{.name = name,
                           .type = ch::xlXYScatter,
                           .title = {title, title},
                           .legend = ch::xlLegendPositionTop,
                           .categoryTitle = {term, term}};
      AxisTitles(r.Draw(spec, place(), series.Specs()), "", heading);
    }
  }
}

}  // namespace Dorn_DOE
