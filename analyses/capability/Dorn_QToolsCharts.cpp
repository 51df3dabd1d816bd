// The capability report's charts, drawn from the sheet-level names the engine defined.

#include "analyses/capability/Dorn_QToolsCharts.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analyses/capability/Dorn_QTools.h"
#include "core/chart_style.h"
#include "core/language.h"
#include "core/report_run.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/common/xl_constants.h"

namespace Dorn_QTools {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace fm = platform::formula;
namespace xl = platform::xl;

constexpr double kWidth = 450;
constexpr double kHeight = 280;

constexpr SeriesLook kNoMarker{.markerStyle = ch::xlMarkerStyleNone};
constexpr SeriesSpec kHistogramSeries[] = {
    {{"频数", "Frequency"}, "={Frequency}", "={XAxesSource}"},
    {{"组内", "Within"}, "={Within}", {}, {.lineColorIndex = 10, .markerStyle = ch::xlMarkerStyleNone}},
    {{"整体", "Overall"}, "={Overall}", {}, DottedLine(5)},
    {{"下规格", "LSL"}, "={ErrorHeight}", "={LSL}", kNoMarker},
    {{"目标", "Target"}, "={ErrorHeight}", "={Target}", kNoMarker},
    {{"上规格", "USL"}, "={ErrorHeight}", "={USL}", kNoMarker},
};
constexpr ChartSpec kHistogramChart{.name = "TavoxStat_Histogram",
                                    .type = ch::xlXYScatterLines,
                                    .series = kHistogramSeries,
                                    .legend = ch::xlLegendPositionTop,
                                    .axes = kUpwardCategoryLabels,
                                    .houseStyle = false};

constexpr ChartSpec kRunChart{.name = "TavoxStat_RunChart",
                              .type = ch::xlXYScatter,
                              .title = {"运行图", "Run Chart"},
                              .houseStyle = false};

constexpr SeriesSpec kCapabilitySeries[] = {
    {{"组内", "Within"}, "={3,3,3}", "={WithinCapability}",
     {.lineColorIndex = 5, .markerStyle = ch::xlMarkerStyleCircle, .markerColorIndex = 5, .markerSize = 3}},
    {{"整体", "Overall"}, "={2,2,2}", "={OverallCapability}",
     {.lineColorIndex = 10, .markerStyle = ch::xlMarkerStyleCircle, .markerColorIndex = 10, .markerSize = 3}},
    {{"规格", "Spec"}, "={1,1,1}", "={SpecCapability}",
     {.lineColorIndex = 3, .markerStyle = ch::xlMarkerStyleCircle, .markerColorIndex = 3, .markerSize = 3}},
};
constexpr ChartSpec kCapabilityChart{.name = "TavoxStat_CapabilityChart",
                                     .type = ch::xlXYScatterLines,
                                     .series = kCapabilitySeries,
                                     .title = {"能力图", "Capability Chart"},
                                     .legend = ch::xlLegendPositionTop,
                                     .houseStyle = false};

// The number as the host's general conversion writes it: up to 15 significant digits,
// without trailing zeros, in the form "1.2E-05" below 1E-04 and from 1E+15 up.
std::string GeneralText(double x) {
  if (x == 0) return "0";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14E", x);
  std::string s(buf);
  const std::size_t e = s.find('E');
  const int exponent = std::stoi(s.substr(e + 1));
  std::string sign = s[0] == '-' ? "-" : "";
  std::string digits;
  for (char c : s.substr(0, e))
    if (c >= '0' && c <= '9') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (exponent < -4 || exponent >= 15) {
    std::string mantissa = digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "");
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return sign + mantissa + exp;
  }
  std::string whole, fraction;
  if (exponent < 0) {
    whole = "0";
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    const auto point = static_cast<std::size_t>(exponent + 1);
    if (digits.size() < point) digits.append(point - digits.size(), '0');
    whole = digits.substr(0, point);
    fraction = digits.substr(point);
  }
  return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

// Cut two digits after the decimal point, without carry; an exponent stays.
std::string CutTwoDecimals(const std::string& text) {
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  const std::size_t e = text.find_first_of("Ee", point);
  std::string mantissa = text.substr(0, e == std::string::npos ? text.size() : e);
  mantissa = mantissa.substr(0, std::min(mantissa.size(), point + 3));
  return mantissa + (e == std::string::npos ? "" : text.substr(e));
}

// The block of lines under `head`: each label followed by its text.
std::string Block(const std::string& head, const std::vector<std::pair<std::string, std::string>>& lines) {
  std::string s = head + std::string(20, ' ');
  for (const auto& [label, value] : lines) s += "\n" + label + value;
  return s;
}

}  // namespace

std::string ValueText(const fm::Value& v) {
  if (v.isEmpty()) return "";
  if (v.isError()) return "—";
  if (v.isNumber()) return CutTwoDecimals(GeneralText(v.asNumber()));
  if (v.isBoolean()) return v.asBoolean() ? "True" : "False";
  return CutTwoDecimals(v.asText());
}

std::string IndexText(const fm::Value& v) {
  if (v.isEmpty() || (v.isText() && v.asText().empty())) return "—";
  return ValueText(v);
}

void DrawCapabilityCharts(Report& r, const platform::sheet::Range& Corner, std::int32_t SubgroupSize,
                          std::int32_t Intervals) {
  const std::int32_t lang = r.Language();
  ReportNames& names = r.Names();
  const double left = Corner.left();
  const double gap = r.Anchor().height();

  // The histogram: counts as touching columns, the two curves and the spec lines on the
  // secondary axes, whose x axis spans the class numbers 1 to Intervals unseen.
  const ChartPlace histPlace{left, Corner.top(), kWidth, kHeight};
  ch::Chart& hist = r.Draw(kHistogramChart, histPlace);
  ch::Series& counts = hist.SeriesCollection(1);
  counts.ChartType(ch::xlColumnClustered);
  hist.ChartGroups(1).GapWidth(0);
  hist.Axes(ch::xlCategory, ch::xlPrimary).TickLabels().Orientation(ch::xlTickLabelOrientationUpward);
  counts.HasDataLabels(true);
  counts.DataLabels().ShowValue(true);
  for (long k = 2; k <= 6; ++k) hist.SeriesCollection(k).AxisGroup(ch::xlSecondary);
  hist.SeriesCollection(2).Smooth(true);
  hist.SeriesCollection(3).Smooth(true);
  const char* specCells[] = {"L", "T", "U"};
  const int specColours[] = {3, 10, 3};
  for (int i = 0; i < 3; ++i) {
    const fm::Value v = names.Cells(specCells[i]).value();
    if (v.isText() && v.asText().empty()) continue;
    ch::Series& line = hist.SeriesCollection(4 + i);
    line.Border().ColorIndex(specColours[i]);
    line.Border().Weight(xl::xlThin);
    line.Border().LineStyle(xl::xlDot);
    line.HasDataLabels(true);
    line.DataLabels().ShowSeriesName(true);
    line.DataLabels().ShowValue(false);
    line.DataLabels().Position(ch::xlLabelPositionAbove);
  }
  hist.HasAxis(ch::xlCategory, ch::xlSecondary, true);
  ch::Axis& classes = hist.Axes(ch::xlCategory, ch::xlSecondary);
  classes.MinimumScale(1);
  classes.MaximumScale(Intervals);
  classes.MajorTickMark(ch::xlTickMarkNone);
  classes.MinorTickMark(ch::xlTickMarkNone);
  classes.TickLabelPosition(ch::xlTickLabelPositionNone);
  classes.Border().LineStyle(xl::xlLineStyleNone);
  ApplyChartStyle(hist, lang);

  // The run chart: every observation against its subgroup number, red dots without lines.
  std::vector<std::string> sources;
  for (std::int32_t i = 1; i <= SubgroupSize; ++i) sources.push_back("={X_" + std::to_string(i) + "}");
  std::vector<SeriesSpec> points;
  for (const std::string& s : sources)
    points.push_back({{}, std::string_view(s), "={GrpNo}",
                      {.lineStyle = xl::xlLineStyleNone, .markerStyle = ch::xlMarkerStyleCircle, .markerColorIndex = 3,
                       .markerSize = 3}});
  const ChartPlace runPlace{left, histPlace.top + kHeight + gap, kWidth, kHeight};
  ch::Chart& run = r.Draw(kRunChart, runPlace, points);
  ApplyChartStyle(run, lang);

  // The capability chart: the within, overall and specification intervals one above the
  // other (no within interval for individual values), with the indices as axis titles
  // above a smaller plot area.
  std::span<const SeriesSpec> intervals(kCapabilitySeries);
  if (SubgroupSize < 2) intervals = intervals.subspan(1);
  const ChartPlace capPlace{left, runPlace.top + kHeight + gap, kWidth, kHeight};
  ch::Chart& cap = r.Draw(kCapabilityChart, capPlace, intervals);
  ch::Axis& heights = cap.Axes(ch::xlValue, ch::xlPrimary);
  if (heights.HasMajorGridlines()) heights.MajorGridlines().Delete();
  heights.MinimumScale(0);
  heights.MaximumScale(4);
  heights.MajorUnit(1);
  heights.TickLabelPosition(ch::xlTickLabelPositionNone);

  auto value = [&](const char* name) { return names.Cells(name).value(); };
  const std::string sd(ByLang<std::string>(lang, "标准偏差  ", "St. Dev.  "));
  const std::string within = Block(ByLang<std::string>(lang, "组内      ", "Within    "),
                                   {{sd, ValueText(value("SW"))},
                                    {"Cp        ", IndexText(value("CP"))},
                                    {"Cpk       ", IndexText(value("CPK"))}});
  const std::string overall = Block(ByLang<std::string>(lang, "整体      ", "Overall   "),
                                    {{sd, ValueText(value("SO"))},
                                     {"Pp        ", IndexText(value("PP"))},
                                     {"Ppk       ", IndexText(value("PPK"))},
                                     {"Cpm       ", IndexText(value("CPM"))}});
  ch::Axis& xAxis = cap.Axes(ch::xlCategory, ch::xlPrimary);
  xAxis.HasTitle(true);
  xAxis.AxisTitle().Text(within);
  xAxis.AxisTitle().HorizontalAlignment(xl::xlLeft);
  heights.HasTitle(true);
  heights.AxisTitle().Orientation(xl::xlHorizontal);
  heights.AxisTitle().Text(overall);
  heights.AxisTitle().HorizontalAlignment(xl::xlLeft);
  cap.PlotArea().Left(5);
  cap.PlotArea().Top(65);
  cap.PlotArea().Width(430);
  cap.PlotArea().Height(205);
  ApplyChartStyle(cap, lang);
  xAxis.AxisTitle().Left(325);
  xAxis.AxisTitle().Top(3);
  heights.AxisTitle().Left(20);
  heights.AxisTitle().Top(3);
  cap.Deselect();
}

}  // namespace Dorn_QTools
