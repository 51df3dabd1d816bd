// The charts of the average-and-range study, in bands below the report: averages and ranges
// stacked and per appraiser, the run chart by part, the scatter plot, the whiskers, the error
// chart, averages by size and the comparisons of appraisers. Every series reads the report's
// limit cells or the sheet-level names of the chart sources, so the charts follow the sheet.

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "analyses/msa/Dorn_MSAGRR.h"
#include "analyses/msa/msa_study.h"
#include "core/report_chart.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_MSA {

namespace Dorn_MSAGRRCharts_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace sh = platform::sheet;

constexpr SeriesLook kDottedLimit = DottedLine(7);
constexpr SeriesLook kCentreLine{.lineColorIndex = 7, .markerStyle = ch::xlMarkerStyleNone};

std::string Number(std::int32_t i) { return std::to_string(i); }

// The study's chart procedure: a chart of XY lines with its series given as texts over the
// report's names and cells, placed in a band of the report, in the house style.
class StudyChart {
 public:
  StudyChart(const GRRChartContext& c, const ReportNames& names) : c_(c), names_(&names) {}

  // A series: its name in both languages, its values and x values as templates ("={Avg_1}").
  StudyChart& Series(const std::string& zh, const std::string& en, std::string values, std::string xValues,
                     SeriesLook look = {}) {
    series_.Add({zh, en}, std::move(values), std::move(xValues), look);
    return *this;
  }

  struct Band {
    std::int32_t rowsBelowS;  // its top is the top of A(S + rowsBelowS)
    double widthShare;        // of the width of columns A to M
    double heightRows;        // in heights of row 3
    double slot = 0;          // its place from the left, in chart widths
  };

  ch::Chart& Draw(std::string_view name, Bilingual title, bool legend, Band band, Bilingual categoryTitle = {},
                  Bilingual valueTitle = {}) {
    sh::Worksheet& ws = *c_.ReportSheet;
    const double width = c_.ChartWidth * band.widthShare;
    const ChartSpec spec{.name = Keep(std::string(name)),
                         .type = ch::xlXYScatterLines,
                         .series = series_.Specs(),
                         .title = title,
                         .legend = legend ? ch::xlLegendPositionTop : 0,
                         .categoryTitle = categoryTitle,
                         .valueTitle = valueTitle};
    const ChartPlace place{.left = ws.range("A1").left() + band.slot * width,
                           .top = ws.cells(c_.layout.S() + band.rowsBelowS, 1).top(),
                           .width = width,
                           .height = band.heightRows * c_.RowHeight};
    return DrawChart(ws, spec, place, *names_, c_.language);
  }

 private:
  std::string_view Keep(std::string text) { return texts_.emplace_back(std::move(text)); }

  const GRRChartContext& c_;
  const ReportNames* names_;
  std::deque<std::string> texts_;
  SeriesList series_;
};

constexpr StudyChart::Band kStackedAverages{45, 1, 15};
constexpr StudyChart::Band kAveragesByAppraiser{61, 1.0 / 3, 11};
constexpr StudyChart::Band kStackedRanges{73, 1, 15};
constexpr StudyChart::Band kRangesByAppraiser{89, 1.0 / 3, 11};
constexpr StudyChart::Band kRunChart{101, 1, 15};
constexpr StudyChart::Band kScatter{117, 1, 15};
constexpr StudyChart::Band kWhiskers{133, 1.0 / 3, 11};
constexpr StudyChart::Band kErrors{145, 1, 15};
constexpr StudyChart::Band kAveragesBySize{161, 1.0 / 3, 15};
constexpr StudyChart::Band kComparisons{177, 1.0 / 3, 15};

StudyChart::Band At(StudyChart::Band band, std::int32_t slot) {
  band.slot = slot;
  return band;
}

// The names every chart may read: the limit cells of the data table and the chart sources.
ReportNames ChartNames(const GRRChartContext& c) {
  ReportNames names;
  sh::Worksheet& ws = *c.ReportSheet;
  for (const char* limit : {"UCLx", "LCLx", "CLx", "UCLR", "LCLR", "CLR"})
    names.Cell(limit, c.report->Cells(std::string(limit) + "Pair"));
  names.Cell("XEnds", c.report->Cells("XEnds"));
  auto sheetName = [&](const std::string& n) { names.SheetName(n, ws, n); };
  for (const char* n : {"XHAxes", "AvgT", "XVAxes", "ScatterPlot", "ErrorCharts"}) sheetName(n);
  for (std::int32_t i = 1; i <= c.layout.a; ++i) {
    sheetName("Avg_" + Number(i));
    sheetName("Range_" + Number(i));
    for (std::int32_t j = 1; j <= c.layout.r; ++j) sheetName("Appr" + AppraiserLetter(i) + Number(j));
  }
  return names;
}

// The three limit lines of averages ("x") or ranges ("R"), from part 1 to part n.
void LimitLines(StudyChart& chart, const std::string& of) {
  chart.Series("控制上限", "UCL", "={UCL" + of + "}", "={XEnds}", kDottedLimit);
  chart.Series("中心线", "CL", "={CL" + of + "}", "={XEnds}", kCentreLine);
  chart.Series("控制下限", "LCL", "={LCL" + of + "}", "={XEnds}", kDottedLimit);
}

// Appraiser i's line of diamonds in the appraiser's colour, the same in every chart.
void AppraiserLine(StudyChart& chart, std::int32_t i, const std::string& source) {
  const std::int32_t colour = 2 * i + 3;
  chart.Series("评价人" + Number(i), "Appraiser " + Number(i), "={" + source + "}", "={XHAxes}",
               {.lineColorIndex = colour, .markerStyle = ch::xlMarkerStyleDiamond, .markerColorIndex = colour});
}

void EndAtLastPart(ch::Chart& chart, std::int32_t n) { chart.Axes(ch::xlCategory, ch::xlPrimary).MaximumScale(n); }

// Each appraiser's trials on a part are one run of r points joined by a line; the runs stand
// apart, and each appraiser's points have a marker of their own (1 diamonds, 2 squares, the
// others triangles), read from the chart-source block's appraiser column.
void MarkObservationGroups(ch::Chart& chart, const GRRChartContext& c) {
  ch::Series& s = chart.SeriesCollection(1);
  const long points = c.layout.Observations();  // the extent of the series' names
  const std::int32_t r = c.layout.r;
  for (long p = r + 1; p <= points - r + 1; p += r) s.Points(p).Border().LineStyle(sh::xlLineStyleNone);
  const platform::formula::Array appraisers =
      c.report->Cells("AppraiserNumbers").resize(static_cast<std::int32_t>(std::max(points, 1L)), 1).values();
  for (long p = 1; p <= points; ++p) {
    const platform::formula::Value& v = appraisers.at(static_cast<std::int32_t>(p - 1), 0);
    const double who = v.isNumber() ? v.asNumber() : 0;
    s.Points(p).MarkerStyle(who == 1 ? ch::xlMarkerStyleDiamond : who == 2 ? ch::xlMarkerStyleSquare : ch::xlMarkerStyleTriangle);
  }
}

// The limit lines of averages ("x") or ranges ("R") with every appraiser's line of `source`
// ("Avg_" or "Range_"), the legend on the right.
void DrawStacked(const GRRChartContext& c, const ReportNames& names, const std::string& of, const std::string& source,
                 std::string_view name, Bilingual title, StudyChart::Band band) {
  StudyChart chart(c, names);
  LimitLines(chart, of);
  for (std::int32_t i = 1; i <= c.layout.a; ++i) AppraiserLine(chart, i, source + Number(i));
  ch::Chart& drawn = chart.Draw(name, title, true, band);
  EndAtLastPart(drawn, c.layout.n);
  drawn.Legend().Position(ch::xlLegendPositionRight);
}

// The same, one chart per appraiser side by side, each titled on its x axis by its appraiser.
void DrawPerAppraiser(const GRRChartContext& c, const ReportNames& names, const std::string& of,
                      const std::string& source, const std::string& name, Bilingual title, StudyChart::Band band) {
  for (std::int32_t i = 1; i <= c.layout.a; ++i) {
    StudyChart chart(c, names);
    LimitLines(chart, of);
    AppraiserLine(chart, i, source + Number(i));
    const std::string zh = "评价人" + Number(i), en = "Appraiser " + Number(i);
    ch::Chart& drawn = chart.Draw(name + Number(i), title, false, At(band, i - 1), {zh, en});
    EndAtLastPart(drawn, c.layout.n);
  }
}

void DrawAverageAndRangeCharts(const GRRChartContext& c, const ReportNames& names) {
  DrawPerAppraiser(c, names, "x", "Avg_", "TavoxStat_AvgUnstackedApp", {"均值图-“非层叠的”", "Average - “Unstacked”"},
                   kAveragesByAppraiser);
  DrawStacked(c, names, "R", "Range_", "TavoxStat_RStacked", {"极差图-“层叠的”", "Range - “Stacked”"}, kStackedRanges);
  DrawPerAppraiser(c, names, "R", "Range_", "TavoxStat_RUnstackedApp", {"极差图-“非层叠的”", "Range - “Unstacked”"},
                   kRangesByAppraiser);
}

// The run chart by part, unless it needs more series than a chart can hold: then the notice.
std::string DrawRunChart(const GRRChartContext& c, const ReportNames& names) {
  const GRRLayout& L = c.layout;
  const std::int32_t series = L.a * L.r + 1;
  if (series > ch::SeriesCollection::kMaxSeries)
    return TooManySeriesNotice({"零件链图", "run chart by part"}, series, c.language);
  StudyChart chart(c, names);
  for (std::int32_t i = 1; i <= L.a; ++i)
    for (std::int32_t j = 1; j <= L.r; ++j) {
      const std::string name = AppraiserLetter(i) + Number(j);
      chart.Series(name, name, "={Appr" + name + "}", "={XHAxes}", {.lineStyle = sh::xlLineStyleNone, .markerStyle = ch::xlMarkerStyleCircle});
    }
  chart.Series("平均值", "Average", "={AvgT}", "={XHAxes}",
               {.lineColorIndex = 5, .markerStyle = ch::xlMarkerStyleSquare, .markerColorIndex = 10});
  ch::Chart& drawn = chart.Draw("TavoxStat_RunChartByPart", {"零件链图", "Run Chart by Part"}, false, kRunChart);
  EndAtLastPart(drawn, L.n);
  // A measurement's marker is filled with its border's colour.
  for (long s = 1; s < series; ++s) {
    ch::Series& measured = drawn.SeriesCollection(s);
    measured.MarkerBackgroundColorIndex(measured.MarkerForegroundColorIndex());
  }
  return {};
}

// Every observation of the chart source `source` as one series of dots in `colour` over the
// observations' x values, in the groups of MarkObservationGroups.
void DrawObservations(const GRRChartContext& c, const ReportNames& names, const std::string& source,
                      std::int32_t colour, std::string_view name, Bilingual title, StudyChart::Band band) {
  StudyChart chart(c, names);
  chart.Series("点", "Dot", "={" + source + "}", "={XVAxes}", {.lineColorIndex = colour, .markerColorIndex = colour});
  MarkObservationGroups(chart.Draw(name, title, false, band), c);
}

void DrawScatterAndWhiskers(const GRRChartContext& c, const ReportNames& names) {
  const GRRLayout& L = c.layout;
  DrawObservations(c, names, "ScatterPlot", 9, "TavoxStat_ScatterPlot", {"散点图", "Scatter Plot"}, kScatter);
  for (std::int32_t i = 1; i <= L.a; ++i) {
    StudyChart chart(c, names);
    for (std::int32_t j = 1; j <= L.r; ++j)
      chart.Series("试验" + Number(j), "Trial " + Number(j), "={Appr" + AppraiserLetter(i) + Number(j) + "}", "={XHAxes}",
                   {.lineStyle = sh::xlLineStyleNone, .markerStyle = ch::xlMarkerStyleNone});
    const std::string zh = "评价人" + Number(i), en = "Appraiser " + Number(i);
    ch::Chart& drawn = chart.Draw("TavoxStat_WhiskersChartApp" + Number(i), {"震荡图", "Whiskers Chart"}, false,
                                  At(kWhiskers, i - 1), {zh, en});
    EndAtLastPart(drawn, L.n);
    for (std::int32_t j = 1; j <= L.r; ++j)
      drawn.SeriesCollection(j).ErrorBar(ch::xlX, ch::xlErrorBarIncludeMinusValues, ch::xlErrorBarTypePercent, 0.0);
  }
}

void DrawErrorAndXYPlots(const GRRChartContext& c, const ReportNames& names) {
  const GRRLayout& L = c.layout;
  DrawObservations(c, names, "ErrorCharts", 10, "TavoxStat_ErrorChart", {"误差图", "Error Charts"}, kErrors);

  // Appraiser i's trials and averages against x (the study's part averages, or another
  // appraiser's), the average series with a line colour of its own.
  auto plot = [&](std::int32_t i, const std::string& x, std::int32_t averageLine) {
    auto chart = std::make_unique<StudyChart>(c, names);
    for (std::int32_t t = 1; t <= L.r; ++t)
      chart->Series("试验" + Number(t), "Trial " + Number(t), "={Appr" + AppraiserLetter(i) + Number(t) + "}", "={" + x + "}",
                    {.lineStyle = sh::xlLineStyleNone, .markerStyle = ch::xlMarkerStyleDiamond, .markerColorIndex = 9});
    chart->Series("平均值", "Average", "={Avg_" + Number(i) + "}", "={" + x + "}",
                  {.lineColorIndex = averageLine, .lineStyle = sh::xlLineStyleNone, .markerStyle = ch::xlMarkerStyleDiamond,
                   .markerColorIndex = 10});
    return chart;
  };
  for (std::int32_t i = 1; i <= L.a; ++i) {
    auto chart = plot(i, "AvgT", 10);
    const std::string zh = "评价人" + Number(i), en = "Appraiser " + Number(i);
    chart->Draw("TavoxStat_AvgBySizeApp" + Number(i), {"均值-基准值图”", "X-Y Plot of Averages by Size"}, true,
                At(kAveragesBySize, i - 1), {"基准值", "Reference"}, {zh, en});
  }
  std::int32_t k = 0;
  for (std::int32_t i = 1; i < L.a; ++i)
    for (std::int32_t j = i + 1; j <= L.a; ++j, ++k) {
      auto chart = plot(i, "Avg_" + Number(j), 5);
      chart->Draw("TavoxStat_CompApp" + Number(i) + "VsApp" + Number(j), {"比较图", "Comparision X-Y Plots"}, true,
                  At(kComparisons, k), {"评价人" + Number(j), "Appraiser " + Number(j)},
                  {"评价人" + Number(i), "Appraiser " + Number(i)});
    }
}

}  // namespace Dorn_MSAGRRCharts_cpp

void DrawGRRStackedAverage(const GRRChartContext& Context) {
  using namespace Dorn_MSAGRRCharts_cpp;
  DrawStacked(Context, ChartNames(Context), "x", "Avg_", "TavoxStat_AvgStackedApp", {"均值图-“层叠的”", "Average - “Stacked”"},
              kStackedAverages);
}

std::string DrawGRRCharts(const GRRChartContext& Context) {
  using namespace Dorn_MSAGRRCharts_cpp;
  const ReportNames names = ChartNames(Context);
  DrawAverageAndRangeCharts(Context, names);
  std::string notice = DrawRunChart(Context, names);
  DrawScatterAndWhiskers(Context, names);
  DrawErrorAndXYPlots(Context, names);
  return notice;
}

}  // namespace Dorn_MSA
