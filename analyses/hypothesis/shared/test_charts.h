#pragma once
// The charts of the family's tests, each marking the hypothesised value with a hollow red
// circle labelled H0 and the confidence interval with a red line through three diamonds at
// height 0.5: the individual value plot and the box-whisker plot lying along the data scale,
// and the histogram with the two marks on hidden secondary axes. The one-sample tests and
// the paired t test draw all three; later tests of one sample (variances, nonparametric
// tests) draw those that fit their data. Every series reads report cells through the names
// of graph_tables.h and those the test gives: HypoValue (the hypothesised value),
// IntervalCaption (the interval's caption) and ChartInterval, so the charts follow the
// report while it keeps its formulas.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/output_options.h"
#include "core/report_cells.h"
#include "core/report_chart.h"
#include "platform/chart/chart_fwd.h"
#include "platform/chart/constants.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_HypoEsti {

// The charts of a report one below the other, without gaps, from the top-left corner of a
// cell of the report: each 22 anchor rows high and of the house width, on the sheet
// that takes the charts (which may be another than the report's).
class ChartStack {
 public:
  ChartStack(const Dorn_Func::Range& topCell, const Dorn_Func::Range& anchor, platform::sheet::Worksheet& sheet);
  // The place of the next chart drawn.
  Dorn_Func::ChartPlace Next();
  double Height() const { return height_; }
  double Width() const { return width_; }

 private:
  double left_, top_, height_, width_;
  platform::sheet::Worksheet* sheet_;
  std::int32_t drawn_ = 0;
};

// The sheet a test's charts go to: the data's sheet, or the new sheet with the report.
platform::sheet::Worksheet& ChartSheet(Dorn_Func::Report& r, const Dorn_Func::Range& data, bool newSheet);
// The stack of a test's charts on `sheet` from the top of the cell `under` on, the add-in's
// charts a run before left on that sheet removed first.
ChartStack TestChartStack(Dorn_Func::Report& r, const Dorn_Func::Range& under, platform::sheet::Worksheet& sheet);

// A confidence interval's line in `colour`: continuous through diamonds of 3 points at its
// limits and its estimate.
constexpr Dorn_Func::SeriesLook IntervalLook(std::int32_t colour) {
  return {.lineColorIndex = colour,
          .lineStyle = platform::xl::xlContinuous,
          .markerStyle = platform::chart::xlMarkerStyleDiamond,
          .markerColorIndex = colour,
          .markerSize = 3};
}
// A confidence interval chart: its series as scattered points, titled by a cell, the legend on
// top.
constexpr Dorn_Func::ChartSpec IntervalChart(std::string_view name, std::span<const Dorn_Func::SeriesSpec> series,
                                             Dorn_Func::Bilingual title) {
  return {.name = name,
          .type = platform::chart::xlXYScatter,
          .series = series,
          .title = title,
          .legend = platform::chart::xlLegendPositionTop};
}

// The look of a series that marks the hypothesised value: a hollow red circle with its
// series name, H0, below it.
void MarkHypothesis(platform::chart::Series& s);
// An axis that only places the marks: no line, no minor ticks, no labels.
void HideAxis(platform::chart::Axis& a);

// "TavoxStat_IndivadualPlot": the values {Values} at their stack heights {Positions}, named
// by {IndivHeader}, titled by the cell {IndivTitle}; the vertical axis fixed from 0 to 1.2,
// without line, ticks or labels.
void DrawIndividualPlot(Dorn_Func::Report& r, const Dorn_Func::ChartPlace& place);

// "TavoxStat_Histogram": touching columns of {Frequencies} over the class centres {Centres},
// with their counts; the marks on secondary axes whose value scale is the columns' as the host
// scaled it and whose x scale runs from the first to the last class centre.
void DrawHistogram(Dorn_Func::Report& r, const Dorn_Func::ChartPlace& place);

// "TavoxStat_BoxWhiskerPlot": the box from Q1 to Q3 between heights 1 and 2 with its median,
// one whisker line at 1.5 through it, red stars at 1.5 for the values beyond the whiskers
// when `outside` > 0 (8 series, or 9), the marks below; titled by {BoxTitle}, no legend.
void DrawBoxWhisker(Dorn_Func::Report& r, const Dorn_Func::ChartPlace& place, std::int32_t outside);

// The charts of one sample's values a test draws, one below the other in this order.
struct SampleCharts {
  bool individual = true;
  bool histogram = true;
  bool boxWhisker = true;
};
// Draws them below the report from its cell `under` on `sheet` (TestChartStack), the box-whisker
// plot with `outside` values beyond its whiskers.
void DrawSampleCharts(Dorn_Func::Report& r, const Dorn_Func::Range& under,
                      platform::sheet::Worksheet& sheet, const SampleCharts& charts,
                      std::int32_t outside);

// The two-sample charts, upright, the data scale vertical and without labels:
// "TavoxStat_IndivadualPlot" with the values of {Data1} and {Data2} as small red diamonds at
// their positions {Positions1} around 1 and {Positions2} around 2, named by {IndivHeader1} and
// {IndivHeader2}, and a blue line joining the two means {Means}; titled by {IndivTitle}.
void DrawSamplesIndividualPlot(Dorn_Func::Report& r, const Dorn_Func::ChartPlace& place);

// How the two-sample box-whisker plot lies: upright with the blue line of the means, or
// across, the data scale horizontal, the boxes alone.
enum class BoxLayout : std::uint8_t { UprightWithMeans, Across };

// "TavoxStat_BoxWhiskerPlot" of two samples: the box of each (Q1_1 ... of graph_tables.h's
// NameBoxWhiskerColumn with the suffixes _1 and _2) between 1 and 2 and between 3 and 4, its
// whisker line at 1.5 and 3.5 labelled Y1 and Y2 below, upright the blue line of the means,
// and red stars for the values beyond the whiskers of a sample that has any: 13 to 15 series
// upright, 12 to 14 across.
void DrawSamplesBoxWhisker(Dorn_Func::Report& r, const Dorn_Func::ChartPlace& place, std::int32_t outside1,
                           std::int32_t outside2, BoxLayout layout = BoxLayout::UprightWithMeans);

}  // namespace Dorn_HypoEsti
