/*
 * Draws the charts of the hypothesis tests from constant series tables whose formulas name report
 * cells in braces. A ChartStack hands out places one below the other, and each drawing function
 * passes a place and a chart table to the report, then formats the resulting series and axes by
 * number. Those numbers are positions in the tables, so a table and its drawing function have to
 * change together. One-sample scatter charts put the data on x and fixed heights on y, while the
 * two-sample tables start upright, with the data on y.
 */
#include "analyses/hypothesis/shared/test_charts.h"

#include <iterator>
#include <utility>
#include <span>
#include <vector>

#include "core/calculated_number.h"
#include "core/report_run.h"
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
constexpr std::int32_t kBlue = 5;

// The two marks every chart of a test carries below its data, at height 0.5.
constexpr SeriesSpec kHypothesisMark = {"=\"H0\"", "={0.5}", "={HypoValue}"};
constexpr SeriesSpec kIntervalLine = {"={IntervalCaption}", "={0.5,0.5,0.5}", "={ChartInterval}",
                                      IntervalLook(kRed)};

// In each entry the second text gives the y values and the third the x values. The hypothesis mark
// has to stay second, because DrawIndividualPlot formats series 2.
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

// The columns come first and the two marks after them: DrawHistogram turns series 2 and 3 into
// scatter series and leaves series 1 as columns.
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

// Red stars without a line for the values beyond the whiskers; hollow once drawn.
constexpr SeriesLook kStars{.lineStyle = xlLineStyleNone, .markerStyle = ch::xlMarkerStyleStar, .markerColorIndex = kRed};
constexpr SeriesLook kBoxLine{.lineColorIndex = kBlack, .lineStyle = xlContinuous, .markerStyle = ch::xlMarkerStyleNone};
// The box is built of separate two-point lines. With Q1 = 4 and Q3 = 9, "Lower" runs from (4, 1)
// to (9, 1) and "Upper" from (4, 2) to (9, 2), while the Q1, median and Q3 lines join the heights
// 1 and 2. DrawBoxWhisker relies on the mark being series 7 and on the stars being last, as series
// 9.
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
    {"={OutListLabel}", "={{OutPositions}}", "={OutList}", kStars},
};
constexpr ChartSpec kBoxChart{.name = "TavoxStat_BoxWhiskerPlot",
                              .type = ch::xlXYScatter,
                              .series = kBoxSeries,
                              .title = "={BoxTitle}"};

// The two samples upright.
constexpr SeriesLook kSampleDiamonds{.lineStyle = xlLineStyleNone,
                                     .markerStyle = ch::xlMarkerStyleDiamond,
                                     .markerColorIndex = kRed,
                                     .markerSize = 3};
constexpr SeriesLook kMeanLine{.lineColorIndex = kBlue,
                               .lineStyle = xlContinuous,
                               .markerStyle = ch::xlMarkerStyleCircle,
                               .markerColorIndex = kBlue,
                               .markerSize = 7};
constexpr Bilingual kAverage = {"=\"平均值\"", "=\"Average\""};
constexpr SeriesSpec kSamplesSeries[] = {
    {"={IndivHeader1}", "={Data1}", "={Positions1}", kSampleDiamonds},
    {"={IndivHeader2}", "={Data2}", "={Positions2}", kSampleDiamonds},
    {kAverage, "={Means}", "={1,2}", kMeanLine},
};
constexpr ChartSpec kSamplesChart{.name = "TavoxStat_IndivadualPlot",
                                  .type = ch::xlXYScatter,
                                  .series = kSamplesSeries,
                                  .title = "={IndivTitle}",
                                  .legend = ch::xlLegendPositionTop};

// Six lines for each sample, with the whisker sixth, so the whiskers are series 6 and 12; they
// carry the names used as labels. The line of the means must stay last, since the layout across
// removes it with pop_back.
constexpr SeriesSpec kSamplesBoxSeries[] = {
    {"", "=({Q1_1},{Q1_1})", "={1,2}", kBoxLine},
    {"", "=({Median_1},{Median_1})", "={1,2}", kBoxLine},
    {"", "=({Q3_1},{Q3_1})", "={1,2}", kBoxLine},
    {"", "=({Q1_1},{Q3_1})", "={1,1}", kBoxLine},
    {"", "=({Q1_1},{Q3_1})", "={2,2}", kBoxLine},
    {"=\"Y1\"", "=({LowerWhisker_1},{UpperWhisker_1})", "={1.5,1.5}", kBoxLine},
    {"", "=({Q1_2},{Q1_2})", "={3,4}", kBoxLine},
    {"", "=({Median_2},{Median_2})", "={3,4}", kBoxLine},
    {"", "=({Q3_2},{Q3_2})", "={3,4}", kBoxLine},
    {"", "=({Q1_2},{Q3_2})", "={3,3}", kBoxLine},
    {"", "=({Q1_2},{Q3_2})", "={4,4}", kBoxLine},
    {"=\"Y2\"", "=({LowerWhisker_2},{UpperWhisker_2})", "={3.5,3.5}", kBoxLine},
    {kAverage, "={Means}", "={1.5,3.5}", kMeanLine},
};
constexpr SeriesSpec kOutside1 = {"={OutListLabel}", "={OutList_1}", "={{OutPositions_1}}", kStars};
constexpr SeriesSpec kOutside2 = {"={OutListLabel}", "={OutList_2}", "={{OutPositions_2}}", kStars};
// Has no series of its own; DrawSamplesBoxWhisker passes the list it puts together for the layout
// and the stars needed.
constexpr ChartSpec kSamplesBoxChart{.name = "TavoxStat_BoxWhiskerPlot", .type = ch::xlXYScatter, .title = "={BoxTitle}"};

// Hollow markers, in their outline colour.
void HollowMarkers(ch::Series& s) { s.MarkerBackgroundColorIndex(xlColorIndexNone); }

}  // namespace

// A hollow red circle with its series name, H0, below it.
void MarkHypothesis(ch::Series& s) {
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

// The anchor's height is read once, here, so all charts of a stack have the same size even if rows
// change later. With an anchor 15 points high each chart is 330 points high. The sheet is kept as
// a pointer and has to outlive the stack.
ChartStack::ChartStack(const Range& topCell, const Range& anchor, platform::sheet::Worksheet& sheet)
    : left_(topCell.left()),
      top_(topCell.top()),
      height_(22 * anchor.height()),
      width_(ChartWidth(22 * anchor.height())),
      sheet_(&sheet) {}

platform::sheet::Worksheet& ChartSheet(Report& r, const Range& data, bool newSheet) {
  return newSheet ? r.Sheet() : data.worksheet();
}

// Clearing comes with making the stack, so make one stack per sheet and run: a second call would
// also remove the charts already drawn from the first.
ChartStack TestChartStack(Report& r, const Range& under, platform::sheet::Worksheet& sheet) {
  r.ClearCharts(&sheet);
  return ChartStack(under, r.Anchor(), sheet);
}

// The counter rises with each call, so the places start at top, top + height, top + 2 * height.
// Call it only for a chart that is really drawn, or a gap stays.
ChartPlace ChartStack::Next() {
  return {.left = left_, .top = top_ + height_ * drawn_++, .width = width_, .height = height_, .sheet = sheet_};
}

void DrawIndividualPlot(Report& r, const ChartPlace& place) {
  ch::Chart& c = r.Draw(kIndividualChart, place);
  MarkHypothesis(c.SeriesCollection(2));
  ch::Axis& heights = c.Axes(ch::xlValue, ch::xlPrimary);
  heights.MinimumScale(0);
  heights.MaximumScale(1.2);
  HideAxis(heights);
}

void DrawHistogram(Report& r, const ChartPlace& place) {
  ch::Chart& c = r.Draw(kHistogramChart, place);
  // Without a gap the columns touch, as the classes of a histogram do.
  c.ChartGroups(1).GapWidth(0);
  ch::Series& counts = c.SeriesCollection(1);
  counts.HasDataLabels(true);
  counts.DataLabels().ShowValue(true);
  // The chart is created with columns throughout, and a column's category axis places by class
  // number, not by value. The marks need a true x scale, so they become scatter series on the
  // secondary axes.
  for (long k : {2L, 3L}) {
    c.SeriesCollection(k).ChartType(ch::xlXYScatter);
    c.SeriesCollection(k).AxisGroup(ch::xlSecondary);
  }
  // The marks' height 0.5 on the scale of the counts as the host drew them; their x scale
  // from the first to the last class centre, fixed when the chart is drawn.
  c.HasAxis(ch::xlCategory, ch::xlSecondary, true);
  // Both secondary axes are switched on explicitly before they are fetched below, as moving a
  // series to the secondary group does not by itself show a secondary x axis.
  c.HasAxis(ch::xlValue, ch::xlSecondary, true);
  ch::Axis& marksHeight = c.Axes(ch::xlValue, ch::xlSecondary);
  // With the columns scaled up to 12, for instance, the marks' axis ends at 12 too, so 0.5 means
  // half a count on both.
  marksHeight.MaximumScale(c.Axes(ch::xlValue, ch::xlPrimary).MaximumScale());
  Range centres = r.Names().Cells("Centres");
  // The centres are formulas' results that become fixed axis limits just below, so they are
  // calculated before they are read.
  centres.calculate();
  ch::Axis& marksX = c.Axes(ch::xlCategory, ch::xlSecondary);
  marksX.MinimumScale(Dorn_Func::CalculatedNumber(centres.cells(1, 1), r.Language()));
  marksX.MaximumScale(Dorn_Func::CalculatedNumber(centres.cells(centres.rows().count(), 1), r.Language()));
  // The axes are made invisible rather than removed, because without them the marks would fall
  // back on the primary scales.
  HideAxis(marksX);
  HideAxis(marksHeight);
  MarkHypothesis(c.SeriesCollection(2));
}

// With no values beyond the whiskers the last entry, the stars, is cut off, which leaves series 1
// to 8 and the mark still at 7.
void DrawBoxWhisker(Report& r, const ChartPlace& place, std::int32_t outside) {
  std::span<const SeriesSpec> series(kBoxSeries);
  ch::Chart& c = r.Draw(kBoxChart, place, outside > 0 ? series : series.first(series.size() - 1));
  MarkHypothesis(c.SeriesCollection(7));
  if (outside > 0) HollowMarkers(c.SeriesCollection(9));
  HideAxis(c.Axes(ch::xlValue, ch::xlPrimary));
}

// Next() is called only for the charts chosen, so they close up: without the individual plot, the
// histogram takes the top place.
void DrawSampleCharts(Report& r, const Range& under, platform::sheet::Worksheet& sheet,
                      const SampleCharts& charts, std::int32_t outside) {
  ChartStack stack = TestChartStack(r, under, sheet);
  if (charts.individual) DrawIndividualPlot(r, stack.Next());
  if (charts.histogram) DrawHistogram(r, stack.Next());
  if (charts.boxWhisker) DrawBoxWhisker(r, stack.Next(), outside);
}

void DrawSamplesIndividualPlot(Report& r, const ChartPlace& place) {
  ch::Chart& c = r.Draw(kSamplesChart, place);
  HollowMarkers(c.SeriesCollection(3));
  HideAxis(c.Axes(ch::xlValue, ch::xlPrimary));
}

void DrawSamplesBoxWhisker(Report& r, const ChartPlace& place, std::int32_t outside1, std::int32_t outside2,
                           BoxLayout layout) {
  const bool across = layout == BoxLayout::Across;
  // Works on a copy, since the constant table serves both layouts and the steps below remove,
  // append and swap entries.
  std::vector<SeriesSpec> series(std::begin(kSamplesBoxSeries), std::end(kSamplesBoxSeries));
  if (across) series.pop_back();  // the line of the means
  // The stars are appended before the swap so that they turn with the boxes. If only the second
  // sample has such values, its stars take the first free number, 14 upright or 13 across.
  if (outside1 > 0) series.push_back(kOutside1);
  if (outside2 > 0) series.push_back(kOutside2);
  // Across, the data values run along x and the heights up the value axis.
  if (across)
    for (SeriesSpec& s : series) std::swap(s.values, s.xValues);
  ch::Chart& c = r.Draw(kSamplesBoxChart, place, series);
  // Each sample's name once, below the lower end of its whisker.
  for (long k : {6L, 12L}) {
    ch::Series& whisker = c.SeriesCollection(k);
    whisker.HasDataLabels(true);
    whisker.DataLabels().ShowValue(false);
    whisker.DataLabels().ShowSeriesName(true);
    whisker.DataLabels().Position(ch::xlLabelPositionBelow);
    // Point 2 is the upper whisker end. The labels were switched on for the whole series, so its
    // caption is blanked to leave the name at point 1.
    whisker.Points(2).DataLabel().Caption("");
  }
  // The means' circles (upright) and the stars beyond the whiskers.
  for (long k = 13; k <= c.SeriesCollection().Count(); ++k) HollowMarkers(c.SeriesCollection(k));
  // The axis hidden is the one that carries the box positions 1 to 4: y across, x upright.
  HideAxis(c.Axes(across ? ch::xlValue : ch::xlCategory, ch::xlPrimary));
}

}  // namespace Dorn_HypoEsti
