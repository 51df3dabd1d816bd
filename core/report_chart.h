#pragma once
// Chart spec tables: a report's chart is a table of series, each {name, values, x values}
// given as templates over the report's names ("={Q1},{Q3}", "{Observed}") or constants
// ("={0.5,1,1.5}"), with the look of its lines and markers; the chart has a type, an object
// name and the few settings of its own (title, legend, axes). One helper draws every chart
// from such a spec and gives it the house look of core/chart_style, so a family file holds
// only what is its own:
//
//   constexpr SeriesSpec kBoxSeries[] = {
//       {"={Whiskers}", "={LowerWhisker},{UpperWhisker}", "={2,2}", kThickBlack},
//   };
//   constexpr ChartSpec kBoxChart{.name = "TavoxStat_BoxWhisker", .type =
//   xlXYScatterLinesNoMarkers,
//                                 .series = kBoxSeries};
//   report.Draw(kBoxChart, {left, top, 320, height});

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/report_names.h"
#include "platform/chart/chart_fwd.h"
#include "platform/chart/constants.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_Func {

// The look of a series' line and markers; 0 leaves a setting to the host.
struct SeriesLook {
  std::int32_t lineColorIndex = 0;
  std::int32_t lineWeight = 0;        // an XlBorderWeight
  std::int32_t lineStyle = 0;         // an XlLineStyle
  std::int32_t markerStyle = 0;       // an XlMarkerStyle
  std::int32_t markerColorIndex = 0;  // foreground and background
  std::int32_t markerSize = 0;
};

// A dotted line of the palette's colour `colorIndex` without markers: the limit and
// reference lines of the charts.
constexpr SeriesLook DottedLine(std::int32_t colorIndex) {
  return {.lineColorIndex = colorIndex,
          .lineStyle = platform::xl::xlDot,
          .markerStyle = platform::chart::xlMarkerStyleNone};
}

struct SeriesSpec {
  Bilingual name;     // series name text ("={Median}" names a label cell, "=\"Data\"" a text)
  Bilingual values;   // series text of the values
  Bilingual xValues;  // series text of the x values or categories; empty: the host's 1, 2, 3...
  SeriesLook look = {};
};

// Series that follow from a count (one per appraiser, per reading): the specs with the texts
// they point at, kept together.
class SeriesList {
 public:
  SeriesList& Add(Bilingual name, std::string values, std::string xValues, SeriesLook look = {});
  std::span<const SeriesSpec> Specs() const { return specs_; }
  std::size_t Count() const { return specs_.size(); }

 private:
  std::string_view Keep(std::string_view text);
  std::deque<std::string> texts_;
  std::vector<SeriesSpec> specs_;
};

// Axis settings of a spec, any combination.
enum ChartAxes : std::uint32_t {
  kAxesAsHost = 0,
  kHideCategoryAxis = 1u << 0,      // no category axis shown
  kDeleteValueAxis = 1u << 1,       // the value axis removed
  kUpwardCategoryLabels = 1u << 2,  // category tick labels turned upward
};

struct ChartSpec {
  std::string_view name;  // the chart object's name, "TavoxStat_" + kind
  std::int32_t type = 0;  // an XlChartType
  std::span<const SeriesSpec> series = {};
  Bilingual title = {};     // a template ("={Title}" links to a cell); empty: no title
  std::int32_t legend = 0;  // an XlLegendPosition; 0: no legend
  std::uint32_t axes = kAxesAsHost;
  double categoryMajorUnit = 0;  // 0: the host's
  bool houseStyle = true;        // the house look (fonts, legend on top, gradient) of chart_style
  Bilingual categoryTitle = {};  // the category (x) axis title; empty: none
  Bilingual valueTitle = {};     // the value (y) axis title; empty: none
};

// A chart's place, in points, on the report's sheet or on `sheet`.
struct ChartPlace {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  platform::sheet::Worksheet* sheet = nullptr;
};

// The house proportion of a chart, height to width as 0.618 to 1, and the width it gives a
// chart `height` points high.
inline constexpr double kChartAspect = 0.618;
constexpr double ChartWidth(double height) { return height / kChartAspect; }

// A chart `height` points high and of the house width with its top left at `corner`'s;
// `wholePoints` takes both to whole points (halves to the even neighbour).
ChartPlace ChartAt(const Range& corner, double height, bool wholePoints = false);

// Chart `slot` (from 0) of a column of charts the size of `first`, each right under the one
// before.
constexpr ChartPlace ColumnSlot(const ChartPlace& first, std::int32_t slot) {
  ChartPlace place = first;
  place.top = first.top + slot * first.height;
  return place;
}

// Draws the chart of `spec` (with `series` in place of the spec's own when not empty) on
// `sheet`, free floating, its templates filled from `names`. The chart is returned for what
// is the family's own (data labels, a secondary axis, single points).
platform::chart::Chart& DrawChart(platform::sheet::Worksheet& sheet, const ChartSpec& spec,
                                  const ChartPlace& place, const ReportNames& names,
                                  std::int32_t lang, std::span<const SeriesSpec> series = {});

// The notice of a chart left out because it would need more series than a chart can hold
// (`chart` names it in a sentence: "run chart by part").
std::string TooManySeriesNotice(Bilingual chart, std::int32_t series, std::int32_t lang);

// A control chart's flags as the labels of a series: each point's category name (its text x
// value, the letters of the tests or limits it fails), bold and red above the point, in the
// language's label font.
void ShowFlagLabels(platform::chart::Series& series, std::int32_t lang);

// A histogram with its fitted curve: the columns of the first chart group touching, and the
// second series (the curve over the class centres) a smooth line without markers on the
// secondary axis. `barsPerUnit` ties the two scales: a bar of that height stands as high as
// the curve's 1 (100 for bars in percent, the count for bars of counts against probabilities),
// both axes fixed at one scale over the bars and the curve as they stand when drawn.
void LookAsHistogramWithCurve(platform::chart::Chart& chart, double barsPerUnit);

}  // namespace Dorn_Func
