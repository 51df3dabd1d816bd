#include "analyses/tests/shared/test_charts.h"

#include <span>

#include "core/Dorn_Func.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_HypoEsti {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;
using platform::xl::xlColorIndexNone;
using platform::xl::xlContinuous;
using platform::xl::xlLineStyleNone;

constexpr std::int32_t kRed = 3;
constexpr std::int32_t kBlack = 1;

// The two marks every chart of a test carries below its data, at height 0.5.
constexpr SeriesSpec kHypothesisMark = {"=\"H0\"", "={0.5}", "={HypoValue}"};
constexpr SeriesSpec kIntervalLine = {"={IntervalCaption}", "={0.5,0.5,0.5}", "={ChartInterval}",
                                      {.lineColorIndex = kRed,
                                       .lineStyle = xlContinuous,
                                       .markerStyle = ch::xlMarkerStyleDiamond,
                                       .markerColorIndex = kRed,
                                       .markerSize = 3}};

// A hollow red circle with its series name, H0, below it.
void LookOfHypothesisMark(ch::Series& s) {
  s.MarkerBackgroundColorIndex(xlColorIndexNone);
  s.MarkerForegroundColorIndex(kRed);
  s.MarkerStyle(ch::xlMarkerStyleCircle);
  s.MarkerSize(7);
  s.HasDataLabels(true);
  s.DataLabels().ShowValue(false);
  s.DataLabels().ShowSeriesName(true);
  s.DataLabels().Position(ch::xlLabelPositionBelow);
}

// An axis that only places the marks: no line, no minor ticks, no labels.
void HideAxis(ch::Axis& a) {
  a.Border().LineStyle(xlLineStyleNone);
  a.MinorTickMark(ch::xlTickMarkNone);
  a.TickLabelPosition(ch::xlTickLabelPositionNone);
}

constexpr SeriesSpec kIndividualSeries[] = {
    {"={IndivHeader}", "={Positions}", "={Values}"},
    kHypothesisMark,
    kIntervalLine,
};
constexpr ChartSpec kIndividualChart{.name = "TavoxStat_IndivadualPlot",
                                     .type = ch::xlXYScatter,
                                     .series = kIndividualSeries,
                                     .title = "={IndivTitle}",
                                     .legend = ch::xlLegendPositionTop};

constexpr SeriesSpec kHistogramSeries[] = {
    {"={FrequencyHead}", "={Frequencies}", "={Centres}"},
    kHypothesisMark,
    kIntervalLine,
};
constexpr ChartSpec kHistogramChart{.name = "TavoxStat_Histogram",
                                    .type = ch::xlColumnClustered,
                                    .series = kHistogramSeries,
                                    .title = "={HistTitle}",
                                    .legend = ch::xlLegendPositionTop,
                                    .axes = kUpwardCategoryLabels};

constexpr SeriesLook kBoxLine{.lineColorIndex = kBlack, .lineStyle = xlContinuous, .markerStyle = ch::xlMarkerStyleNone};
constexpr SeriesSpec kBoxSeries[] = {
    {"={Q1Label}", "={1,2}", "=({Q1},{Q1})", kBoxLine},
    {"={MedianLabel}", "={1,2}", "=({Median},{Median})", kBoxLine},
    {"={Q3Label}", "={1,2}", "=({Q3},{Q3})", kBoxLine},
    {"=\"Lower\"", "={1,1}", "=({Q1},{Q3})", kBoxLine},
    {"=\"Upper\"", "={2,2}", "=({Q1},{Q3})", kBoxLine},
    {"={LowerWhiskerLabel}", "={1.5,1.5}", "=({LowerWhisker},{UpperWhisker})", kBoxLine},
    kHypothesisMark,
    kIntervalLine,
    // The values beyond the whiskers, drawn only when there are any.
    {"={OutListLabel}", "={{OutPositions}}", "={OutList}", {.lineStyle = xlLineStyleNone}},
};
constexpr ChartSpec kBoxChart{.name = "TavoxStat_BoxWhiskerPlot",
                              .type = ch::xlXYScatter,
                              .series = kBoxSeries,
                              .title = "={BoxTitle}"};

}  // namespace

ChartStack::ChartStack(const Range& topCell, const Range& anchor, platform::sheet::Worksheet& sheet)
    : left_(topCell.left()),
      top_(topCell.top()),
      height_(22 * anchor.height()),
      width_(22 * anchor.height() / 0.618),
      sheet_(&sheet) {}

ChartPlace ChartStack::Next() {
  return {.left = left_, .top = top_ + height_ * drawn_++, .width = width_, .height = height_, .sheet = sheet_};
}

void DrawIndividualPlot(Report& r, const ChartPlace& place) {
  ch::Chart& c = r.Draw(kIndividualChart, place);
  LookOfHypothesisMark(c.SeriesCollection(2));
  ch::Axis& heights = c.Axes(ch::xlValue, ch::xlPrimary);
  heights.MinimumScale(0);
  heights.MaximumScale(1.2);
  HideAxis(heights);
}

void DrawHistogram(Report& r, const ChartPlace& place) {
  ch::Chart& c = r.Draw(kHistogramChart, place);
  c.ChartGroups(1).GapWidth(0);
  ch::Series& counts = c.SeriesCollection(1);
  counts.HasDataLabels(true);
  counts.DataLabels().ShowValue(true);
  for (long k : {2L, 3L}) {
    c.SeriesCollection(k).ChartType(ch::xlXYScatter);
    c.SeriesCollection(k).AxisGroup(ch::xlSecondary);
  }
  // The marks' height 0.5 on the scale of the counts as the host drew them; their x scale
  // from the first to the last class centre, fixed when the chart is drawn.
  c.HasAxis(ch::xlCategory, ch::xlSecondary, true);
  c.HasAxis(ch::xlValue, ch::xlSecondary, true);
  ch::Axis& marksHeight = c.Axes(ch::xlValue, ch::xlSecondary);
  marksHeight.MaximumScale(c.Axes(ch::xlValue, ch::xlPrimary).MaximumScale());
  Range centres = r.Names().Cells("Centres");
  centres.calculate();
  ch::Axis& marksX = c.Axes(ch::xlCategory, ch::xlSecondary);
  const platform::formula::Value first = centres.cells(1, 1).value();
  const platform::formula::Value last = centres.cells(centres.rows().count(), 1).value();
  if (!first.isNumber() || !last.isNumber()) throw std::runtime_error("Type mismatch");
  marksX.MinimumScale(first.asNumber());
  marksX.MaximumScale(last.asNumber());
  HideAxis(marksX);
  HideAxis(marksHeight);
  LookOfHypothesisMark(c.SeriesCollection(2));
}

void DrawBoxWhisker(Report& r, const ChartPlace& place, std::int32_t outside) {
  std::span<const SeriesSpec> series(kBoxSeries);
  ch::Chart& c = r.Draw(kBoxChart, place, outside > 0 ? series : series.first(series.size() - 1));
  LookOfHypothesisMark(c.SeriesCollection(7));
  if (outside > 0) {
    ch::Series& beyond = c.SeriesCollection(9);
    beyond.MarkerBackgroundColorIndex(xlColorIndexNone);
    beyond.MarkerForegroundColorIndex(kRed);
    beyond.MarkerStyle(ch::xlMarkerStyleStar);
  }
  HideAxis(c.Axes(ch::xlValue, ch::xlPrimary));
}

}  // namespace Dorn_HypoEsti
