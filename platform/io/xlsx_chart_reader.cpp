// Charts of an .xlsx package, read back into chart objects: the drawing's anchors give each
// chart's rectangle and name, its chart part the types, series, axes, titles, legend and
// formats. Only what the chart model can hold is read. A chart part that cannot be understood
// is left out and the workbook still opens: a chart never fails a file.

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/formula/address.h"
#include "platform/formula/number_text.h"
#include "platform/formula/reference.h"
#include "platform/io/chart_file_text.h"
#include "platform/io/package.h"
#include "platform/io/readers.h"
#include "platform/io/xlsx_detail.h"
#include "platform/io/xml_scanner.h"
#include "platform/sheet/format.h"
#include "platform/sheet/geometry.h"
#include "platform/sheet/range.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

namespace {

namespace ch = platform::chart;
using pugi::xml_node;

constexpr double kEmuPerPoint = 12700;
// Points and legend entries past this index are not the host's.
constexpr int kMaxPoints = 1 << 20;

// Runs one reading step; a value the model refuses leaves that setting as it was.
template <class F>
void tolerant(F&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// --- XML helpers: elements and attributes are matched by local name, whatever the prefix.

xml_node child(xml_node n, std::string_view name) {
  for (xml_node c = n.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && localName(c.name()) == name) return c;
  return {};
}

std::vector<xml_node> children(xml_node n, std::string_view name) {
  std::vector<xml_node> out;
  for (xml_node c = n.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && localName(c.name()) == name) out.push_back(c);
  return out;
}

// The first element named `name` anywhere below `n`, in document order. Walked without
// recursion: a file may nest elements deeply.
xml_node descendant(xml_node n, std::string_view name) {
  xml_node at = n.first_child();
  while (at && at != n) {
    if (at.type() == pugi::node_element && localName(at.name()) == name) return at;
    if (at.first_child()) {
      at = at.first_child();
      continue;
    }
    while (at != n && !at.next_sibling()) at = at.parent();
    if (at != n) at = at.next_sibling();
  }
  return {};
}

std::optional<std::string> attr(xml_node n, std::string_view name) {
  if (!n) return std::nullopt;
  for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
    if (localName(a.name()) == name) return std::string(a.value());
  return std::nullopt;
}

// The "val" of child `name`: <c:name val="..."/>.
std::optional<std::string> valOf(xml_node n, std::string_view name) { return attr(child(n, name), "val"); }

std::optional<double> number(std::string_view text) { return formula::parseDecimal(text); }

std::optional<double> numberOf(xml_node n, std::string_view name) {
  auto v = valOf(n, name);
  return v ? number(*v) : std::nullopt;
}

// A whole number from lo to hi; nullopt for anything else.
std::optional<int> intOf(xml_node n, std::string_view name, int lo, int hi) {
  auto v = numberOf(n, name);
  if (!v || *v < lo || *v > hi) return std::nullopt;
  return static_cast<int>(*v);
}

// A boolean element: present without "val" means true.
std::optional<bool> flagOf(xml_node n, std::string_view name) {
  xml_node c = child(n, name);
  if (!c) return std::nullopt;
  auto v = attr(c, "val");
  return !v || *v == "1" || *v == "true";
}

std::string textOf(xml_node n) { return n ? std::string(n.text().get()) : std::string(); }

// --- colours, lines and fills

// An sRGB or system colour as the host's colour value (red in the low byte). Scheme
// colours need the theme and are left to the host.
std::optional<long> colorIn(xml_node holder) {
  std::optional<std::string> hex;
  if (xml_node c = child(holder, "srgbClr")) hex = attr(c, "val");
  else if (xml_node s = child(holder, "sysClr")) hex = attr(s, "lastClr");
  if (!hex || hex->size() != 6) return std::nullopt;
  char* end = nullptr;
  unsigned long v = std::strtoul(hex->c_str(), &end, 16);
  if (end != hex->c_str() + 6) return std::nullopt;
  long r = static_cast<long>((v >> 16) & 0xFF), g = static_cast<long>((v >> 8) & 0xFF),
       b = static_cast<long>(v & 0xFF);
  return r | g << 8 | b << 16;
}

// The line of an element from its shape properties. `noLineShown` false: a missing line is
// said by the chart type (markers-only scatter), not by the line. A colour equal to
// `automatic`, the host's automatic colour of the element, is that automatic colour.
void readLine(xml_node spPr, ch::Border& b, bool noLineShown = true, std::optional<long> automatic = {}) {
  xml_node ln = child(spPr, "ln");
  if (!ln) return;
  if (child(ln, "noFill")) {
    if (noLineShown) b.LineStyle(ch::xlLineStyleNone);
    return;
  }
  if (xml_node fill = child(ln, "solidFill"))
    if (auto c = colorIn(fill); c && c != automatic) b.Color(*c);
  if (auto w = attr(ln, "w"))
    if (auto emu = number(*w); emu && *emu > 0) b.weightPoints(*emu / kEmuPerPoint);
  if (auto dash = valOf(ln, "prstDash"))
    if (auto style = fileValue(kDashTexts, *dash)) b.LineStyle(*style);
}

// The gradient style of a linear gradient from its angle: colour changing top to bottom is
// the host's horizontal gradient, left to right its vertical one, towards the bottom right
// its diagonal-down one and towards the top right its diagonal-up one. A gradient running
// the opposite way is the same style from the other colour.
void readGradient(xml_node grad, ch::FillFormat& f) {
  std::vector<std::pair<double, long>> stops;
  for (xml_node gs : children(child(grad, "gsLst"), "gs")) {
    auto pos = attr(gs, "pos");
    auto c = colorIn(gs);
    if (c) stops.emplace_back(pos ? number(*pos).value_or(0) : 0, *c);
  }
  if (stops.empty()) return;
  std::stable_sort(stops.begin(), stops.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  long fore = stops.front().second, back = stops.back().second;
  int style = ch::msoGradientHorizontal;
  if (xml_node path = child(grad, "path")) {
    style = attr(path, "path").value_or("") == "rect" ? ch::msoGradientFromCorner : ch::msoGradientFromCenter;
  } else if (xml_node lin = child(grad, "lin")) {
    double angle = std::fmod(number(attr(lin, "ang").value_or("0")).value_or(0) / 60000.0, 360.0);
    if (angle < 0) angle += 360;
    int eighth = static_cast<int>(std::lround(angle / 45.0)) % 8;
    static const int styles[8] = {ch::msoGradientVertical,   ch::msoGradientDiagonalDown,
                                  ch::msoGradientHorizontal, ch::msoGradientDiagonalUp,
                                  ch::msoGradientVertical,   ch::msoGradientDiagonalDown,
                                  ch::msoGradientHorizontal, ch::msoGradientDiagonalUp};
    style = styles[eighth];
    if (eighth >= 3 && eighth <= 6) std::swap(fore, back);
  }
  f.TwoColorGradient(style, 1);
  f.setColor(0, ch::ColorValue::rgb(fore));
  f.setColor(1, ch::ColorValue::rgb(back));
}

// The fill of an element from its shape properties; a solid colour equal to `automatic`, the
// host's automatic fill of the element, is that automatic fill.
void readFill(xml_node spPr, ch::FillFormat& f, std::optional<long> automatic = {}) {
  if (!spPr) return;
  if (child(spPr, "noFill")) {
    f.Visible(ch::msoFalse);
  } else if (xml_node solid = child(spPr, "solidFill")) {
    if (auto c = colorIn(solid); c && c != automatic) ch::Interior(f).Color(*c);
  } else if (xml_node grad = child(spPr, "gradFill")) {
    readGradient(grad, f);
  }
}

// Character properties (a:rPr, a:defRPr) onto a font.
void readRunProperties(xml_node rPr, ch::Font& font) {
  if (!rPr) return;
  if (auto sz = attr(rPr, "sz"))
    if (auto v = number(*sz); v && *v >= 100 && *v <= 40900) font.Size(*v / 100);
  if (auto b = attr(rPr, "b")) font.Bold(*b == "1" || *b == "true");
  if (auto i = attr(rPr, "i")) font.Italic(*i == "1" || *i == "true");
  if (xml_node fill = child(rPr, "solidFill"))
    if (auto c = colorIn(fill)) font.Color(*c);
  if (auto face = attr(child(rPr, "latin"), "typeface"); face && !face->empty()) font.Name(*face);
}

// The font a text body (c:rich or c:txPr) gives its first paragraph.
// The host's orientation of a text from the rotation of its body (60000 to a degree, turning
// clockwise): upward and downward for a quarter turn, else the angle; none for no rotation.
std::optional<int> orientationOf(xml_node txPr) {
  const std::optional<std::string> rot = attr(child(txPr, "bodyPr"), "rot");
  if (!rot) return std::nullopt;
  const long v = std::strtol(rot->c_str(), nullptr, 10);
  if (v == -5400000) return ch::xlTickLabelOrientationUpward;
  if (v == 5400000) return ch::xlTickLabelOrientationDownward;
  const long degrees = -v / 60000;
  if (v == 0 || degrees < -90 || degrees > 90) return std::nullopt;
  return static_cast<int>(degrees);
}

void readTextFont(xml_node body, ch::Font& font) {
  xml_node p = child(body, "p");
  readRunProperties(child(child(p, "pPr"), "defRPr"), font);
  readRunProperties(child(child(p, "r"), "rPr"), font);
}

std::string richText(xml_node rich) {
  std::string out;
  bool first = true;
  for (xml_node p : children(rich, "p")) {
    if (!first) out += '\n';
    first = false;
    for (xml_node run = p.first_child(); run; run = run.next_sibling()) {
      std::string_view kind = localName(run.name());
      if (kind == "r" || kind == "fld") out += textOf(child(run, "t"));
      else if (kind == "br") out += '\n';
    }
  }
  return out;
}

// --- series data

// "Sheet1!$A$1:$A$5" as formula text.
std::string formulaText(std::string f) {
  while (!f.empty() && std::isspace(static_cast<unsigned char>(f.front()))) f.erase(f.begin());
  if (f.empty() || f.starts_with("=")) return f;
  return "=" + f;
}

// The points of a literal or cache, in index order.
std::vector<std::string> points(xml_node holder) {
  std::map<long, std::string> byIndex;
  long next = 0;
  for (xml_node pt : children(holder, "pt")) {
    long idx = next;
    if (auto i = attr(pt, "idx")) idx = std::strtol(i->c_str(), nullptr, 10);
    byIndex[idx] = textOf(child(pt, "v"));
    next = idx + 1;
  }
  std::vector<std::string> out;
  for (auto& [i, v] : byIndex) out.push_back(std::move(v));
  return out;
}

// An array constant "={1,2}" or "={"a","b"}" from literal points.
std::string arrayConstant(const std::vector<std::string>& values, bool numeric) {
  std::string out = "={";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) out += ',';
    if (numeric) {
      auto v = number(values[i]);
      out += v ? formula::shortestNumberText(*v) : "0";
    } else {
      out += '"';
      for (char c : values[i]) out += c == '"' ? std::string("\"\"") : std::string(1, c);
      out += '"';
    }
  }
  return out + "}";
}

// Cached categories of several levels as an array constant of one column per level,
// outermost first, each row a category: an outer level's text stands where its group begins
// and holds until the next.
std::string levelsConstant(xml_node cache) {
  std::size_t count = 0;
  if (auto n = valOf(cache, "ptCount")) count = std::strtoul(n->c_str(), nullptr, 10);
  std::vector<std::vector<std::string>> levels;  // the level next to the axis first, as written
  for (xml_node lvl : children(cache, "lvl")) {
    std::vector<std::string>& level = levels.emplace_back(count);
    std::string held;
    std::map<long, std::string> byIndex;
    for (xml_node pt : children(lvl, "pt"))
      if (auto i = attr(pt, "idx")) byIndex[std::strtol(i->c_str(), nullptr, 10)] = textOf(child(pt, "v"));
    for (std::size_t i = 0; i < count; ++i) {
      if (auto it = byIndex.find(static_cast<long>(i)); it != byIndex.end()) held = it->second;
      level[i] = held;
    }
  }
  std::string out = "={";
  for (std::size_t i = 0; i < count; ++i) {
    if (i) out += ';';
    for (std::size_t l = levels.size(); l-- > 0;) {
      out += '"';
      for (char c : levels[l][i]) out += c == '"' ? std::string("\"\"") : std::string(1, c);
      out += l ? "\"," : "\"";
    }
  }
  return out + "}";
}

// The formula text of a data reference (c:numRef, c:strRef): the series text our writer kept
// in its extension when that text is bound to a name, else the reference itself.
std::string referenceText(xml_node ref) {
  for (xml_node ext : children(child(ref, "extLst"), "ext"))
    if (attr(ext, "uri") == std::string(kSeriesTextUri))
      if (xml_node t = child(ext, "seriesText"); t && !textOf(t).empty()) return textOf(t);
  return formulaText(textOf(child(ref, "f")));
}

// What a c:cat, c:val, c:xVal, c:yVal, c:plus or c:minus element says: the reference as
// formula text, else its literal values (or, without a reference, the values cached).
std::optional<ch::SeriesData> seriesData(xml_node n) {
  if (!n) return std::nullopt;
  for (std::string_view kind : {"numRef", "strRef", "multiLvlStrRef"}) {
    xml_node ref = child(n, kind);
    if (!ref) continue;
    std::string f = referenceText(ref);
    if (!f.empty()) return ch::SeriesData(f);
    if (kind == "multiLvlStrRef") {
      if (xml_node cache = child(ref, "multiLvlStrCache")) return ch::SeriesData(levelsConstant(cache));
      continue;
    }
    if (xml_node cache = child(ref, kind == "numRef" ? "numCache" : "strCache"))
      return ch::SeriesData(arrayConstant(points(cache), kind == "numRef"));
  }
  if (xml_node lit = child(n, "numLit")) return ch::SeriesData(arrayConstant(points(lit), true));
  if (xml_node lit = child(n, "strLit")) return ch::SeriesData(arrayConstant(points(lit), false));
  return std::nullopt;
}

// --- chart types

int markerStyle(std::string_view symbol) {
  return fileValue(kMarkerTexts, symbol).value_or(ch::xlMarkerStyleAutomatic);
}

bool markerHidden(xml_node ser) { return valOf(child(ser, "marker"), "symbol").value_or("") == "none"; }

std::string grouping(xml_node plot) { return valOf(plot, "grouping").value_or("standard"); }

// One of three types by the plot's grouping: side by side, stacked, stacked to 100%.
int byGrouping(xml_node plot, int standard, int stacked, int percent) {
  std::string g = grouping(plot);
  return g == "stacked" ? stacked : g == "percentStacked" ? percent : standard;
}

// The type of a scatter series: lines and markers as the series shows them, else as the
// plot's style says.
int scatterType(xml_node plot, xml_node ser) {
  std::string style = valOf(plot, "scatterStyle").value_or("marker");
  bool lines = style != "marker";
  bool markers = style != "line" && style != "smooth";
  bool smooth = style == "smooth" || style == "smoothMarker";
  if (xml_node ln = child(child(ser, "spPr"), "ln")) lines = !child(ln, "noFill");
  if (xml_node m = child(ser, "marker"))
    if (auto symbol = valOf(m, "symbol")) markers = *symbol != "none";
  if (auto s = flagOf(ser, "smooth")) smooth = *s;
  if (!lines) return ch::xlXYScatter;
  if (smooth) return markers ? ch::xlXYScatterSmooth : ch::xlXYScatterSmoothNoMarkers;
  return markers ? ch::xlXYScatterLines : ch::xlXYScatterLinesNoMarkers;
}

// The type of series `ser` of a plot element (c:barChart, c:lineChart, ...); 0 when the
// model has no such chart.
int seriesType(xml_node plot, xml_node ser, const std::vector<xml_node>& all) {
  std::string_view kind = localName(plot.name());
  bool exploded = std::any_of(all.begin(), all.end(),
                              [](xml_node s) { return numberOf(s, "explosion").value_or(0) > 0; });
  if (kind == "barChart" || kind == "bar3DChart") {
    bool bars = valOf(plot, "barDir").value_or("col") == "bar";
    if (kind == "bar3DChart")
      return bars ? byGrouping(plot, ch::xl3DBarClustered, ch::xl3DBarStacked, ch::xl3DBarStacked100)
                  : byGrouping(plot, ch::xl3DColumnClustered, ch::xl3DColumnStacked,
                               ch::xl3DColumnStacked100);
    return bars ? byGrouping(plot, ch::xlBarClustered, ch::xlBarStacked, ch::xlBarStacked100)
                : byGrouping(plot, ch::xlColumnClustered, ch::xlColumnStacked, ch::xlColumnStacked100);
  }
  if (kind == "lineChart") {
    // Markers show unless the plot turns them off or every series hides its own.
    bool markers = flagOf(plot, "marker").value_or(true) &&
                   !std::all_of(all.begin(), all.end(), markerHidden);
    return markers ? byGrouping(plot, ch::xlLineMarkers, ch::xlLineMarkersStacked, ch::xlLineMarkersStacked100)
                   : byGrouping(plot, ch::xlLine, ch::xlLineStacked, ch::xlLineStacked100);
  }
  if (kind == "line3DChart") return ch::xl3DLine;
  if (kind == "scatterChart") return scatterType(plot, ser);
  if (kind == "pieChart") return exploded ? ch::xlPieExploded : ch::xlPie;
  if (kind == "pie3DChart") return exploded ? ch::xl3DPieExploded : ch::xl3DPie;
  if (kind == "ofPieChart") return valOf(plot, "ofPieType").value_or("pie") == "bar" ? ch::xlBarOfPie : ch::xlPieOfPie;
  if (kind == "doughnutChart") return exploded ? ch::xlDoughnutExploded : ch::xlDoughnut;
  if (kind == "areaChart") return byGrouping(plot, ch::xlArea, ch::xlAreaStacked, ch::xlAreaStacked100);
  if (kind == "area3DChart") return byGrouping(plot, ch::xl3DArea, ch::xl3DAreaStacked, ch::xl3DAreaStacked100);
  if (kind == "radarChart") {
    std::string style = valOf(plot, "radarStyle").value_or("standard");
    if (style == "filled") return ch::xlRadarFilled;
    bool markers = style == "marker" && !std::all_of(all.begin(), all.end(), markerHidden);
    return markers ? ch::xlRadarMarkers : ch::xlRadar;
  }
  if (kind == "bubbleChart") return ch::xlBubble;
  if (kind == "stockChart") return ch::xlStockHLC;
  if (kind == "surfaceChart") return flagOf(plot, "wireframe").value_or(false) ? ch::xlSurfaceWireframe : ch::xlSurface;
  return 0;
}

// Types whose markers show: a series of one that hides its markers says so by marker style.
bool typeShowsMarkers(int type) { return ch::chartTypeShowsMarkers(type); }

// Types whose series draw no line of their own: a line-less scatter says it by its type.
bool typeHidesLine(int type) { return type == ch::xlXYScatter; }

// --- series parts

// The size of the chart area, in points, that manual layouts are fractions of.
struct ChartSize {
  double width = 0, height = 0;
};

// A manual layout's box in points, when it places by the chart area's edges.
std::optional<ch::Box> manualBox(xml_node layout, const ChartSize& size, std::string& target) {
  xml_node manual = child(layout, "manualLayout");
  if (!manual || size.width <= 0 || size.height <= 0) return std::nullopt;
  if (valOf(manual, "xMode").value_or("factor") != "edge" || valOf(manual, "yMode").value_or("factor") != "edge")
    return std::nullopt;
  target = valOf(manual, "layoutTarget").value_or("outer");
  ch::Box box;
  if (auto x = numberOf(manual, "x")) box.left = *x * size.width;
  if (auto y = numberOf(manual, "y")) box.top = *y * size.height;
  if (auto w = numberOf(manual, "w")) box.width = *w * size.width;
  if (auto h = numberOf(manual, "h")) box.height = *h * size.height;
  return box;
}

// The horizontal alignment a text body's first paragraph gives, if any.
std::optional<int> alignmentOf(xml_node body) {
  auto align = attr(child(child(body, "p"), "pPr"), "algn");
  if (!align) return std::nullopt;
  return *align == "l" ? sheet::xlLeft : *align == "r" ? sheet::xlRight : sheet::xlCenter;
}

std::optional<int> labelPosition(std::string_view pos) { return fileValue(kLabelPositionTexts, pos); }

// The flags and formats of c:dLbls or c:dLbl; true when the labels show anything.
bool readLabel(xml_node n, ch::DataLabel& label) {
  if (flagOf(n, "delete").value_or(false)) return false;
  bool any = false;
  auto show = [&](std::string_view name, void (ch::DataLabel::*set)(bool)) {
    if (auto v = flagOf(n, name)) {
      (label.*set)(*v);
      any = any || *v;
    }
  };
  show("showVal", &ch::DataLabel::ShowValue);
  show("showCatName", &ch::DataLabel::ShowCategoryName);
  show("showSerName", &ch::DataLabel::ShowSeriesName);
  show("showPercent", &ch::DataLabel::ShowPercent);
  if (auto v = flagOf(n, "showLegendKey")) label.ShowLegendKey(*v);
  if (auto pos = valOf(n, "dLblPos"))
    if (auto p = labelPosition(*pos)) label.Position(*p);
  if (xml_node fmt = child(n, "numFmt"); fmt && attr(fmt, "sourceLinked").value_or("0") != "1")
    if (auto code = attr(fmt, "formatCode")) label.NumberFormat(*code);
  if (xml_node rich = child(child(n, "tx"), "rich")) {
    label.Caption(richText(rich));
    any = true;
  }
  readTextFont(child(n, "txPr"), label.Font());
  if (auto o = orientationOf(child(n, "txPr"))) label.Orientation(*o);
  return any;
}

// Marker of a series or a point. A series of a type that shows markers says it hides them by
// its marker style; of a type without markers the type says it already. Colours equal to
// `automatic` are the automatic ones.
template <class Target>
void readMarker(xml_node marker, Target& m, int type, std::optional<long> automatic = {}) {
  if (!marker) return;
  if (auto symbol = valOf(marker, "symbol")) {
    int style = markerStyle(*symbol);
    if (style != ch::xlMarkerStyleNone || typeShowsMarkers(type)) m.MarkerStyle(style);
  }
  if (auto size = intOf(marker, "size", 2, 72)) m.MarkerSize(*size);
  xml_node spPr = child(marker, "spPr");
  if (xml_node fill = child(spPr, "solidFill"))
    if (auto c = colorIn(fill); c && c != automatic) m.MarkerBackgroundColor(*c);
  if (child(spPr, "noFill")) m.MarkerBackgroundColorIndex(ch::xlColorIndexNone);
  if (xml_node fill = child(child(spPr, "ln"), "solidFill"))
    if (auto c = colorIn(fill); c && c != automatic) m.MarkerForegroundColor(*c);
  if (child(child(spPr, "ln"), "noFill")) m.MarkerForegroundColorIndex(ch::xlColorIndexNone);
}

// The automatic look the writer spells out for other programs, as host colours: series n's
// fill and line (n from 0, in plot order), and the edge of filled shapes and error bars.
long automaticFill(long n) { return sheet::paletteColor(ch::automaticFillColorIndex(n)); }
long automaticLine(long n) { return sheet::paletteColor(ch::automaticLineColorIndex(n)); }
long automaticEdge() { return sheet::paletteColor(ch::kAutomaticEdgeColorIndex); }

// Whether a data point says no more than its automatic fill `fill` and edge `edge`, as the
// writer spells them out for every point of a chart that varies its colours by point.
bool onlyAutomatic(xml_node dPt, long fill, long edge) {
  for (xml_node n : dPt.children()) {
    if (n.type() != pugi::node_element) continue;
    const std::string_view name = localName(n.name());
    if (name == "idx" || name == "invertIfNegative" || name == "bubble3D") continue;
    if (name != "spPr") return false;
    for (xml_node p : n.children()) {
      if (p.type() != pugi::node_element) continue;
      const std::string_view part = localName(p.name());
      if (part == "solidFill" && colorIn(p) == fill) continue;
      if (part != "ln" || p.first_attribute()) return false;
      for (xml_node l : p.children())
        if (l.type() == pugi::node_element && (localName(l.name()) != "solidFill" || colorIn(l) != edge)) return false;
    }
  }
  return true;
}

void readTrendline(xml_node t, ch::Series& s, const ChartSize& size) {
  std::optional<int> type = fileValue(kTrendlineTexts, valOf(t, "trendlineType").value_or("linear"));
  if (!type) return;
  ch::TrendlineOptions o;
  o.type = *type;
  if (*type == ch::xlPolynomial)
    o.order = intOf(t, "order", 2, 6);
  if (*type == ch::xlMovingAvg)
    o.period = intOf(t, "period", 2, 255);
  o.forward = numberOf(t, "forward").value_or(0);
  o.backward = numberOf(t, "backward").value_or(0);
  o.intercept = numberOf(t, "intercept");
  o.displayEquation = flagOf(t, "dispEq").value_or(false);
  o.displayRSquared = flagOf(t, "dispRSqr").value_or(false);
  o.name = textOf(child(t, "name"));
  ch::Trendline& line = s.Trendlines().Add(o);
  readLine(child(t, "spPr"), line.Border(), true, automaticLine(s.PlotOrder() - 1));
  // The label placed by hand keeps its place; the host refuses the label when it shows nothing.
  xml_node label = child(t, "trendlineLbl");
  if (!label || !(o.displayEquation || o.displayRSquared)) return;
  ch::DataLabel& l = line.DataLabel();
  std::string target;
  if (auto box = manualBox(child(label, "layout"), size, target)) {
    if (box->left) l.Left(*box->left);
    if (box->top) l.Top(*box->top);
  }
  readTextFont(child(label, "txPr"), l.Font());
  if (auto align = alignmentOf(child(label, "txPr"))) l.HorizontalAlignment(*align);
}

void readErrorBars(xml_node e, ch::Series& s) {
  std::string dir = valOf(e, "errDir").value_or("y");
  int include = fileValue(kErrorIncludeTexts, valOf(e, "errBarType").value_or("both"))
                    .value_or(ch::xlErrorBarIncludeBoth);
  int type = fileValue(kErrorTypeTexts, valOf(e, "errValType").value_or("fixedVal"))
                 .value_or(ch::xlErrorBarTypeFixedValue);
  ch::SeriesData amount, minus;
  if (type == ch::xlErrorBarTypeCustom) {
    amount = seriesData(child(e, "plus")).value_or(ch::SeriesData());
    minus = seriesData(child(e, "minus")).value_or(ch::SeriesData());
  } else {
    if (auto v = numberOf(e, "val"); v && type != ch::xlErrorBarTypeStError) amount = ch::SeriesData(*v);
  }
  ch::ErrorBars& bars = s.ErrorBar(dir == "x" ? ch::xlX : ch::xlY, include, type, amount, minus);
  if (flagOf(e, "noEndCap").value_or(false)) bars.EndStyle(ch::xlNoCap);
  readLine(child(e, "spPr"), bars.Border(), true, automaticEdge());
}

// `varies`: the series' chart varies its colours by point.
void readSeries(xml_node ser, ch::Series& s, int type, bool varies, const ChartSize& size) {
  const bool scatter = ch::chartFamily(type) == ch::ChartFamily::XY;
  const bool lines = ch::chartFamily(type) == ch::ChartFamily::Line || scatter ||
                     ch::chartFamily(type) == ch::ChartFamily::Radar;
  if (xml_node tx = child(ser, "tx")) {
    if (xml_node ref = child(tx, "strRef")) {
      std::string f = referenceText(ref);
      if (!f.empty()) s.Name(f);
    } else if (xml_node v = child(tx, "v")) {
      s.Name(textOf(v));
    }
  }
  if (auto x = seriesData(child(ser, scatter ? "xVal" : "cat"))) s.XValues(*x);
  else if (auto c = seriesData(child(ser, scatter ? "cat" : "xVal"))) s.XValues(*c);
  if (auto v = seriesData(child(ser, scatter ? "yVal" : "val"))) s.Values(*v);
  else if (auto y = seriesData(child(ser, scatter ? "val" : "yVal"))) s.Values(*y);

  xml_node spPr = child(ser, "spPr");
  // The look of the host's automatic colours of the series was written out for other
  // programs (see the writer): a line and its markers in the series' line colour, a fill in
  // its fill colour (point by point where the colours vary by point) with a black edge. They
  // are automatic again.
  const long order = s.PlotOrder() - 1;
  const std::optional<long> automatic = lines ? automaticLine(order) : automaticEdge();
  readLine(spPr, s.Border(), !typeHidesLine(type), automatic);
  if (!lines) readFill(spPr, s.Fill(), automaticFill(order));
  s.Shadow(static_cast<bool>(child(child(spPr, "effectLst"), "outerShdw")));
  tolerant([&] { readMarker(child(ser, "marker"), s, type, lines ? automatic : std::nullopt); });
  if (auto smooth = flagOf(ser, "smooth"); smooth && !scatter) s.Smooth(*smooth);
  if (scatter) s.Smooth(type == ch::xlXYScatterSmooth || type == ch::xlXYScatterSmoothNoMarkers);

  for (xml_node dPt : children(ser, "dPt")) {
    auto idx = intOf(dPt, "idx", 0, kMaxPoints);
    if (!idx) continue;
    const long fill = automaticFill(varies ? *idx : order);
    if (!lines && onlyAutomatic(dPt, fill, automaticEdge())) continue;
    ch::Point& p = s.Points(*idx + 1);
    readLine(child(dPt, "spPr"), p.Border(), true, lines ? std::nullopt : automatic);
    if (!lines) readFill(child(dPt, "spPr"), p.Fill(), fill);
    readMarker(child(dPt, "marker"), p, type);
  }
  if (xml_node labels = child(ser, "dLbls")) {
    if (readLabel(labels, s.DataLabels())) s.HasDataLabels(true);
    // A scatter series whose labels name the points' text categories carries each label's
    // text as it stood when saved, for programs that take no label text from cells: labels
    // that only repeat the cached category (or hide an empty one) stay the series' own, live.
    std::map<long, std::string> categories;
    if (scatter && s.HasDataLabels() && s.DataLabels().ShowCategoryName())
      for (xml_node pt : children(child(child(child(ser, "xVal"), "strRef"), "strCache"), "pt"))
        if (auto i = attr(pt, "idx")) categories[std::atol(i->c_str())] = textOf(child(pt, "v"));
    for (xml_node one : children(labels, "dLbl")) {
      auto idx = intOf(one, "idx", 0, kMaxPoints);
      if (!idx) continue;
      if (!categories.empty()) {
        auto cached = categories.find(*idx);
        std::string shown = cached == categories.end() ? std::string() : cached->second;
        xml_node rich = child(child(one, "tx"), "rich");
        if ((flagOf(one, "delete").value_or(false) && shown.empty()) || (rich && richText(rich) == shown)) continue;
      }
      ch::Point& p = s.Points(*idx + 1);
      p.HasDataLabel(true);
      if (!readLabel(one, p.DataLabel())) p.HasDataLabel(false);
    }
  }
  for (xml_node t : children(ser, "trendline")) tolerant([&] { readTrendline(t, s, size); });
  for (xml_node e : children(ser, "errBars")) tolerant([&] { readErrorBars(e, s); });
}

// --- axes

// A text's turn when its body says it: 0 horizontal, ±5400000 up or down, else degrees.
void readRotation(xml_node rich, ch::ChartText& t) {
  auto rot = attr(child(rich, "bodyPr"), "rot");
  if (!rot) return;
  const long r = std::lround(number(*rot).value_or(0));
  t.Orientation(r == 0           ? static_cast<int>(sheet::xlHorizontal)
                : r == -5400000 ? static_cast<int>(ch::xlTickLabelOrientationUpward)
                : r == 5400000  ? static_cast<int>(ch::xlTickLabelOrientationDownward)
                                : static_cast<int>(std::clamp(-r / 60000, -90L, 90L)));
}

void readTitle(xml_node title, ch::ChartText& t, const ChartSize& size) {
  xml_node tx = child(title, "tx");
  if (xml_node rich = child(tx, "rich")) {
    t.Text(richText(rich));
    readTextFont(rich, t.Font());
    tolerant([&] { readRotation(rich, t); });
    if (auto align = alignmentOf(rich)) t.HorizontalAlignment(*align);
  } else if (xml_node ref = child(tx, "strRef")) {
    t.Text(formulaText(textOf(child(ref, "f"))));
  }
  readTextFont(child(title, "txPr"), t.Font());
  std::string target;
  if (auto box = manualBox(child(title, "layout"), size, target)) {
    t.Left(box->left.value_or(0));
    t.Top(box->top.value_or(0));
  }
}

int tickMark(std::string_view v) {
  return v == "none" ? ch::xlTickMarkNone
         : v == "in" ? ch::xlTickMarkInside
         : v == "cross" ? ch::xlTickMarkCross
                        : ch::xlTickMarkOutside;
}

void readAxis(xml_node n, ch::Axis& a, const ChartSize& size) {
  xml_node scaling = child(n, "scaling");
  if (valOf(scaling, "orientation").value_or("minMax") == "maxMin") a.ReversePlotOrder(true);
  if (auto base = numberOf(scaling, "logBase"); base && *base >= 2 && *base <= 1000) {
    a.ScaleType(ch::xlScaleLogarithmic);
    a.LogBase(*base);
  }
  // Bounds the model refuses (a minimum over the maximum) stay automatic.
  if (auto v = numberOf(scaling, "min")) tolerant([&] { a.MinimumScale(*v); });
  if (auto v = numberOf(scaling, "max")) tolerant([&] { a.MaximumScale(*v); });
  if (auto v = numberOf(n, "majorUnit"); v && *v > 0) a.MajorUnit(*v);
  if (auto v = numberOf(n, "minorUnit"); v && *v > 0) a.MinorUnit(*v);
  xml_node major = child(n, "majorGridlines"), minor = child(n, "minorGridlines");
  a.HasMajorGridlines(bool(major));
  a.HasMinorGridlines(bool(minor));
  if (major) readLine(child(major, "spPr"), a.MajorGridlines().Border());
  if (minor) readLine(child(minor, "spPr"), a.MinorGridlines().Border());
  if (xml_node title = child(n, "title")) {
    a.HasTitle(true);
    readTitle(title, a.AxisTitle(), size);
  }
  if (xml_node fmt = child(n, "numFmt")) {
    if (attr(fmt, "sourceLinked").value_or("0") == "1") {
      a.TickLabels().NumberFormatLinked(true);
    } else if (auto code = attr(fmt, "formatCode")) {
      a.TickLabels().NumberFormat(*code);
    }
  }
  if (auto v = valOf(n, "majorTickMark")) a.MajorTickMark(tickMark(*v));
  if (auto v = valOf(n, "minorTickMark")) a.MinorTickMark(tickMark(*v));
  if (auto v = valOf(n, "tickLblPos")) {
    a.TickLabelPosition(*v == "high"  ? ch::xlTickLabelPositionHigh
                        : *v == "low" ? ch::xlTickLabelPositionLow
                        : *v == "none" ? ch::xlTickLabelPositionNone
                                       : ch::xlTickLabelPositionNextToAxis);
  }
  if (auto v = intOf(n, "tickLblSkip", 1, 31999)) a.TickLabelSpacing(*v);
  if (auto v = intOf(n, "tickMarkSkip", 1, 31999)) a.TickMarkSpacing(*v);
  if (localName(n.name()) == "dateAx") a.CategoryType(ch::xlTimeScale);
  readTextFont(child(n, "txPr"), a.TickLabels().Font());
  if (auto o = orientationOf(child(n, "txPr"))) a.TickLabels().Orientation(*o);
  readLine(child(n, "spPr"), a.Border());
}

// Where axis element `n` crosses the other axis of its pair, set on that other axis as the
// model keeps it (Crosses is where the other axis crosses this one).
void readCrossing(xml_node n, ch::Axis& other) {
  if (auto at = numberOf(n, "crossesAt")) {
    other.CrossesAt(*at);
  } else if (auto c = valOf(n, "crosses")) {
    if (*c == "min") other.Crosses(ch::xlAxisCrossesMinimum);
    else if (*c == "max") other.Crosses(ch::xlAxisCrossesMaximum);
  }
}

// --- the chart part

int legendPosition(std::string_view pos) {
  return fileValue(kLegendTexts, pos).value_or(ch::xlLegendPositionRight);
}

struct Plot {
  xml_node node;
  std::vector<std::string> axisIds;
  int group = ch::xlPrimary;
};

// The plots of a plot area and its axes by id. The first plot with axes is on the primary
// pair; a plot on another pair is secondary.
struct PlotParts {
  std::map<std::string, xml_node> axes;
  std::vector<Plot> plots;
  std::vector<std::string> primaryIds, secondaryIds;
};

PlotParts readPlots(xml_node plotArea) {
  PlotParts parts;
  for (xml_node n = plotArea.first_child(); n; n = n.next_sibling()) {
    std::string_view name = localName(n.name());
    if (name == "catAx" || name == "valAx" || name == "dateAx" || name == "serAx") {
      if (auto id = valOf(n, "axId")) parts.axes[*id] = n;
    } else if (name.ends_with("Chart")) {
      Plot p{n, {}, ch::xlPrimary};
      for (xml_node id : children(n, "axId"))
        if (auto v = attr(id, "val")) p.axisIds.push_back(*v);
      parts.plots.push_back(std::move(p));
    }
  }
  for (Plot& p : parts.plots) {
    if (p.axisIds.size() < 2) continue;
    if (parts.primaryIds.empty()) parts.primaryIds = p.axisIds;
    if (p.axisIds != parts.primaryIds) {
      p.group = ch::xlSecondary;
      if (parts.secondaryIds.empty()) parts.secondaryIds = p.axisIds;
    }
  }
  return parts;
}

// A series of a plot with its type.
struct SeriesEntry {
  long idx;
  xml_node ser;
  const Plot* plot;
  int type;
};

// Series of every plot with their types, in the file's series order; `plotlessType` the type
// of the first plot without series.
std::vector<SeriesEntry> seriesEntries(const std::vector<Plot>& plots, int& plotlessType) {
  std::vector<SeriesEntry> entries;
  plotlessType = 0;
  for (const Plot& p : plots) {
    std::vector<xml_node> sers = children(p.node, "ser");
    if (sers.empty() && !plotlessType) plotlessType = seriesType(p.node, {}, sers);
    for (xml_node ser : sers) {
      int type = seriesType(p.node, ser, sers);
      if (!type) continue;
      long idx = intOf(ser, "idx", 0, std::numeric_limits<int>::max()).value_or(static_cast<int>(entries.size()));
      entries.push_back({idx, ser, &p, type});
    }
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const SeriesEntry& a, const SeriesEntry& b) { return a.idx < b.idx; });
  return entries;
}

// Chart groups: gaps, overlap, colours by point, slices.
void readChartGroups(const std::vector<Plot>& plots, ch::Chart& c) {
  for (const Plot& p : plots) {
    std::vector<xml_node> sers = children(p.node, "ser");
    int type = seriesType(p.node, sers.empty() ? xml_node() : sers.front(), sers);
    if (!type) continue;
    tolerant([&] {
      ch::ChartGroup& g = c.chartGroup(ch::chartFamily(type), p.group);
      if (auto v = intOf(p.node, "gapWidth", 0, 500)) g.GapWidth(*v);
      if (auto v = intOf(p.node, "overlap", -100, 100)) g.Overlap(*v);
      if (auto v = flagOf(p.node, "varyColors")) g.VaryByCategories(*v);
      if (auto v = intOf(p.node, "firstSliceAng", 0, 360)) g.FirstSliceAngle(*v);
      if (auto v = intOf(p.node, "holeSize", 10, 90)) g.DoughnutHoleSize(*v);
      g.HasDropLines(bool(child(p.node, "dropLines")));
      g.HasHiLoLines(bool(child(p.node, "hiLowLines")));
      g.HasSeriesLines(bool(child(p.node, "serLines")));
      g.HasUpDownBars(bool(child(p.node, "upDownBars")));
    });
  }
}

// Axes: the first of a plot's pair is the category (x) axis, the second the value axis.
void readAxes(PlotParts& parts, int chartType, ch::Chart& c, const ChartSize& size) {
  for (int group : {int(ch::xlPrimary), int(ch::xlSecondary)}) {
    const std::vector<std::string>& ids = group == ch::xlPrimary ? parts.primaryIds : parts.secondaryIds;
    if (ids.size() < 2) {
      if (group == ch::xlSecondary) continue;
      c.HasAxis(ch::xlCategory, group, false);
      c.HasAxis(ch::xlValue, group, false);
      continue;
    }
    auto& axes = parts.axes;
    xml_node nodes[2] = {axes.count(ids[0]) ? axes[ids[0]] : xml_node(), axes.count(ids[1]) ? axes[ids[1]] : xml_node()};
    for (int k = 0; k < 2; ++k) {
      int type = k == 0 ? ch::xlCategory : ch::xlValue;
      bool shown = nodes[k] && !flagOf(nodes[k], "delete").value_or(false);
      c.HasAxis(type, group, shown);
      if (shown) tolerant([&] { readAxis(nodes[k], c.Axes(type, group), size); });
    }
    for (int k = 0; k < 2; ++k) {
      int otherType = k == 0 ? ch::xlValue : ch::xlCategory;
      if (nodes[k] && c.HasAxis(otherType, group)) tolerant([&] { readCrossing(nodes[k], c.Axes(otherType, group)); });
    }
    // Plotting between categories is a category axis's; scatter x axes hold values.
    if (nodes[1] && c.HasAxis(ch::xlCategory, group) && ch::chartFamily(chartType) != ch::ChartFamily::XY)
      if (auto between = valOf(nodes[1], "crossBetween"))
        c.Axes(ch::xlCategory, group).AxisBetweenCategories(*between != "midCat");
  }
}

// The chart's font, title and legend.
void readTexts(xml_node chartNode, ch::Chart& c, const ChartSize& size) {
  if (xml_node title = child(chartNode, "title")) {
    c.HasTitle(true);
    tolerant([&] { readTitle(title, c.ChartTitle(), size); });
  } else {
    c.HasTitle(false);
  }
  if (xml_node legend = child(chartNode, "legend")) {
    c.HasLegend(true);
    tolerant([&] { c.Legend().Position(legendPosition(valOf(legend, "legendPos").value_or("r"))); });
    for (xml_node entry : children(legend, "legendEntry")) {
      auto idx = intOf(entry, "idx", 0, kMaxPoints);
      if (idx && flagOf(entry, "delete").value_or(false)) c.Legend().deleteEntry(*idx + 1);
    }
    tolerant([&] { readTextFont(child(legend, "txPr"), c.Legend().Font()); });
  } else {
    c.HasLegend(false);
  }
}

// The chart area's and the plot area's fills and borders, and the plot area's place.
void readAreas(xml_node space, xml_node plotArea, ch::Chart& c, const ChartSize& size) {
  tolerant([&] {
    readFill(child(space, "spPr"), c.ChartArea().Fill());
    readLine(child(space, "spPr"), c.ChartArea().Border());
  });
  tolerant([&] {
    readFill(child(plotArea, "spPr"), c.PlotArea().Fill());
    readLine(child(plotArea, "spPr"), c.PlotArea().Border());
  });
  tolerant([&] {
    std::string target;
    auto box = manualBox(child(plotArea, "layout"), size, target);
    if (!box) return;
    ch::PlotArea& p = c.PlotArea();
    const bool inner = target == "inner";
    if (box->left) inner ? p.InsideLeft(*box->left) : p.Left(*box->left);
    if (box->top) inner ? p.InsideTop(*box->top) : p.Top(*box->top);
    if (box->width) inner ? p.InsideWidth(*box->width) : p.Width(*box->width);
    if (box->height) inner ? p.InsideHeight(*box->height) : p.Height(*box->height);
  });
}

// A chart part without the points cached for numeric references that name their cells, taken
// a piece at a time: a series takes its values from the cells it names, never from that cache
// (seriesData), and the parsed tree of a chart of 10^6 points would hold every one of them
// several times over. Tags are told by their names alone; all but those points is kept as
// written.
class NamedCachePruner {
 public:
  void take(std::string_view piece) {
    carry_.append(piece);
    std::size_t p = 0;
    for (;;) {
      const std::size_t lt = carry_.find('<', p);
      if (lt == std::string::npos) {
        text(std::string_view(carry_).substr(p));
        p = carry_.size();
        break;
      }
      text(std::string_view(carry_).substr(p, lt - p));
      const std::size_t gt = carry_.find('>', lt);
      if (gt == std::string::npos) {  // the tag goes on in the next piece
        p = lt;
        break;
      }
      tag(std::string_view(carry_).substr(lt, gt + 1 - lt));
      p = gt + 1;
    }
    carry_.erase(0, p);
    if (carry_.size() > (std::size_t(1) << 20)) {  // no tag runs that long: text as it stands
      text(carry_);
      carry_.clear();
    }
  }
  std::string finish() {
    text(carry_);
    std::string().swap(carry_);
    return std::move(out_);
  }

 private:
  void text(std::string_view t) {
    if (skipping_ || t.empty()) return;
    if (inF_) named_ = true;
    out_.append(t);
  }
  void tag(std::string_view t) {
    const bool closing = t.size() > 1 && t[1] == '/';
    const bool empty = t.size() > 2 && t[t.size() - 2] == '/';
    std::string_view name = t.substr(closing ? 2 : 1);
    std::size_t nameEnd = 0;
    auto ends = [](char c) {
      return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>';
    };
    while (nameEnd < name.size() && !ends(name[nameEnd])) ++nameEnd;
    name = name.substr(0, nameEnd);
    const std::string_view local = localName(name);
    if (skipping_) {
      if (closing && local == "pt") skipping_ = false;
      return;
    }
    if (local == "numRef") {
      inRef_ = !closing && !empty;
      named_ = inCache_ = false;
    } else if (local == "f" && inRef_ && !inCache_) {
      inF_ = !closing && !empty;
    } else if (local == "numCache") {
      inCache_ = !closing && !empty && inRef_ && named_;
    } else if (local == "pt" && inCache_ && !closing) {
      skipping_ = !empty;
      return;
    }
    out_.append(t);
  }

  std::string carry_, out_;
  bool inRef_ = false, inF_ = false, named_ = false, inCache_ = false, skipping_ = false;
};

// The chart part `part` of `package`, pruned; a large one is pruned as it unpacks, never held
// whole.
std::string prunedChartPart(const Package& package, const std::string& part) {
  NamedCachePruner pruner;
  if (package.unpackedSize(part).value_or(0) > partLimits().streamAbove) {
    package.stream(part, [&](std::string_view piece) { pruner.take(piece); });
  } else if (std::optional<std::string> xml = package.read(part)) {
    pruner.take(*xml);
  }
  return pruner.finish();
}

// The chart a chart part describes, or nullptr when it holds no plot the model knows.
std::unique_ptr<ch::Chart> readChartPart(std::string xml, const ChartSize& size) {
  // Parsed in place: the tree points into the text, which is not copied.
  pugi::xml_document doc;
  if (!doc.load_buffer_inplace(xml.data(), xml.size())) return nullptr;
  xml_node space = doc.document_element();
  if (localName(space.name()) != "chartSpace") return nullptr;
  xml_node chartNode = child(space, "chart");
  xml_node plotArea = child(chartNode, "plotArea");
  if (!plotArea) return nullptr;

  PlotParts parts = readPlots(plotArea);
  int plotlessType = 0;
  const std::vector<SeriesEntry> entries = seriesEntries(parts.plots, plotlessType);
  int chartType = entries.empty() ? plotlessType : entries.front().type;
  if (!chartType) return nullptr;

  auto c = std::make_unique<ch::Chart>();
  c->ChartType(chartType);
  // The chart's font first: a font set on the whole chart is in force over what its parts set
  // before, so the parts' own fonts (labels, axes) are read after it.
  tolerant([&] { readTextFont(child(space, "txPr"), c->ChartArea().Font()); });
  for (const SeriesEntry& e : entries) {
    ch::Series& s = c->SeriesCollection().NewSeries();
    if (e.type != chartType) s.ChartType(e.type);
    if (e.plot->group == ch::xlSecondary) s.AxisGroup(ch::xlSecondary);
    const bool varies = flagOf(e.plot->node, "varyColors").value_or(false);
    tolerant([&] { readSeries(e.ser, s, e.type, varies, size); });
  }
  readChartGroups(parts.plots, *c);
  if (ch::chartTypeHasAxes(chartType)) readAxes(parts, chartType, *c, size);
  readTexts(chartNode, *c, size);
  // A chart without the element leaves gaps; the element without a value plots zeros.
  if (xml_node blanks = child(chartNode, "dispBlanksAs"))
    c->DisplayBlanksAs(fileValue(kBlanksTexts, attr(blanks, "val").value_or("zero")).value_or(ch::xlNotPlotted));
  readAreas(space, plotArea, *c, size);
  return c;
}

// --- the drawing

struct Rect {
  double left = 0, top = 0, width = 0, height = 0;
};

// The sheet's cells as the file lays them out: its own column widths and row heights, and
// its default height for the rows it says nothing of.
class CellGrid {
 public:
  CellGrid(const sheet::SheetGeometry& geometry, double defaultRowHeight)
      : geometry_(geometry), defaultRow_(defaultRowHeight), rowSpans_(geometry.rowSpans()) {}

  double left(std::int32_t col) const { return geometry_.left(col); }
  double top(std::int32_t row) const {
    double t = row * defaultRow_;
    for (const auto& s : rowSpans_) {
      std::int32_t n = std::min(s.last, row - 1) - s.first + 1;
      if (n > 0) t += n * ((s.hidden ? 0 : s.size) - defaultRow_);
    }
    return t;
  }

 private:
  const sheet::SheetGeometry& geometry_;
  double defaultRow_;
  std::vector<sheet::SheetGeometry::Span> rowSpans_;
};

// A cell marker (xdr:from, xdr:to) as points from the sheet's top-left corner.
std::pair<double, double> markerPoint(xml_node m, const CellGrid& grid) {
  auto index = [&](std::string_view name, std::int32_t limit) {
    double v = number(textOf(child(m, name))).value_or(0);
    return static_cast<std::int32_t>(std::clamp(v, 0.0, static_cast<double>(limit - 1)));
  };
  double colOff = number(textOf(child(m, "colOff"))).value_or(0) / kEmuPerPoint;
  double rowOff = number(textOf(child(m, "rowOff"))).value_or(0) / kEmuPerPoint;
  return {grid.left(index("col", formula::kMaxCols)) + colOff,
          grid.top(index("row", formula::kMaxRows)) + rowOff};
}

std::pair<double, double> extent(xml_node ext) {
  return {number(attr(ext, "cx").value_or("0")).value_or(0) / kEmuPerPoint,
          number(attr(ext, "cy").value_or("0")).value_or(0) / kEmuPerPoint};
}

// `grid` places the corner on the sheet's own rows; `fileGrid` measures the size as the file's
// writer did, on rows of the file's default height.
std::optional<Rect> anchorRect(xml_node anchor, const CellGrid& grid, const CellGrid& fileGrid) {
  std::string_view kind = localName(anchor.name());
  Rect r;
  if (kind == "twoCellAnchor") {
    auto [l, t] = markerPoint(child(anchor, "from"), grid);
    auto [fl, ft] = markerPoint(child(anchor, "from"), fileGrid);
    auto [rr, b] = markerPoint(child(anchor, "to"), fileGrid);
    r = {l, t, std::max(0.0, rr - fl), std::max(0.0, b - ft)};
  } else if (kind == "oneCellAnchor") {
    auto [l, t] = markerPoint(child(anchor, "from"), grid);
    auto [w, h] = extent(child(anchor, "ext"));
    r = {l, t, w, h};
  } else if (kind == "absoluteAnchor") {
    xml_node pos = child(anchor, "pos");
    auto [w, h] = extent(child(anchor, "ext"));
    r = {number(attr(pos, "x").value_or("0")).value_or(0) / kEmuPerPoint,
         number(attr(pos, "y").value_or("0")).value_or(0) / kEmuPerPoint, w, h};
  } else {
    return std::nullopt;
  }
  return r;
}

int placementOf(xml_node anchor) {
  std::string_view kind = localName(anchor.name());
  if (kind == "absoluteAnchor") return ch::xlFreeFloating;
  if (kind == "oneCellAnchor") return ch::xlMove;
  std::string editAs = attr(anchor, "editAs").value_or("twoCell");
  return editAs == "absolute" ? ch::xlFreeFloating : editAs == "oneCell" ? ch::xlMove : ch::xlMoveAndSize;
}


// --- constants of our own writer

// The cells `text` ("='Sheet'!$A$1:$C$1") refers to when they are on sheet `name`.
std::optional<formula::Area> constantCells(const std::string& text, const std::string& name) {
  if (!text.starts_with("=")) return std::nullopt;
  std::string_view body = std::string_view(text).substr(1);
  std::string workbook, sheetName;
  std::size_t n = formula::scanSheetPrefix(body, 0, workbook, sheetName);
  if (n == 0 || !workbook.empty() || !ch::sameName(sheetName, name)) return std::nullopt;
  formula::RefSpec spec;
  if (formula::scanRefBody(body, n, formula::Dialect::A1, {0, 0, 0}, spec) != body.size() - n)
    return std::nullopt;
  return spec.resolve({0, 0, 0});
}

// The cells of `area` as an array constant: "={1,2,3}", rows apart by ";".
std::string arrayOfCells(const sheet::Worksheet& ws, const formula::Area& area) {
  std::string out = "={";
  for (std::int32_t r = area.row1; r <= area.row2; ++r) {
    if (r > area.row1) out += ';';
    for (std::int32_t c = area.col1; c <= area.col2; ++c) {
      if (c > area.col1) out += ',';
      formula::Value v = ws.cellStore().get(r, c).value();
      if (v.isNumber()) {
        out += formula::shortestNumberText(v.asNumber());
      } else if (v.isBoolean()) {
        out += v.asBoolean() ? "TRUE" : "FALSE";
      } else {
        std::string t = v.isText() ? v.asText() : std::string();
        out += '"';
        for (char k : t) out += k == '"' ? std::string("\"\"") : std::string(1, k);
        out += '"';
      }
    }
  }
  return out + "}";
}

}  // namespace

bool restoreChartConstants(sheet::Workbook& book, const sheet::Worksheet& constants) {
  const std::string& name = constants.name();
  // First pass: the cells the charts refer to; second pass: the constants put back.
  bool apply = false;
  std::vector<formula::Area> referred;
  auto restored = [&](const ch::SeriesData& d) -> std::optional<ch::SeriesData> {
    if (!d.isFormula()) return std::nullopt;
    auto area = constantCells(d.formula(), name);
    if (!area) return std::nullopt;
    if (!apply) {
      referred.push_back(*area);
      return std::nullopt;
    }
    return ch::SeriesData(arrayOfCells(constants, *area));
  };
  auto visitSeries = [&] {
    for (const auto& ws : book.sheetList()) {
      for (ch::ChartObject& obj : ws->chartObjects()) {
        for (const auto& sp : obj.Chart().SeriesCollection()) {
          ch::Series& s = *sp;
          if (auto v = restored(s.Values())) s.Values(*v);
          if (auto x = restored(s.XValues())) s.XValues(*x);
          // A name given as a constant stands as one text.
          if (auto area = s.nameSet() ? constantCells(s.Name(), name) : std::nullopt) {
            if (!apply) {
              referred.push_back(*area);
            } else {
              formula::Value v = constants.cellStore().get(area->row1, area->col1).value();
              s.Name(v.isText() ? v.asText() : v.isNumber() ? formula::formatGeneral(v.asNumber()) : "");
            }
          }
          for (int dir : {int(ch::xlX), int(ch::xlY)}) {
            const ch::ErrorBars* bars = s.errorBars(dir);
            if (!bars) continue;
            auto plus = restored(bars->Amount()), minus = restored(bars->MinusValues());
            if (plus || minus)
              s.ErrorBar(dir, bars->Include(), bars->Type(), plus.value_or(bars->Amount()),
                         minus.value_or(bars->MinusValues()));
          }
        }
      }
    }
  };
  visitSeries();
  // A sheet of that name holding anything the charts do not refer to is someone's own.
  if (referred.empty()) return false;
  const sheet::Range used = constants.usedRange();
  const formula::Area all = used.firstArea();
  for (std::int32_t r = all.row1; r <= all.row2; ++r)
    for (std::int32_t c = all.col1; c <= all.col2; ++c) {
      if (constants.cellStore().get(r, c).empty()) continue;
      bool covered = std::any_of(referred.begin(), referred.end(), [&](const formula::Area& a) {
        return r >= a.row1 && r <= a.row2 && c >= a.col1 && c <= a.col2;
      });
      if (!covered) return false;
    }
  apply = true;
  visitSeries();
  return true;
}

namespace {

// The objects of one drawing part read into a sheet's charts and pictures, each at the place
// its anchor gives on the sheet's cells, and what the drawing holds that they do not keep.
class DrawingReader {
 public:
  DrawingReader(const Package& package, std::vector<Relationship> rels, const sheet::SheetGeometry& geometry,
                double defaultRowHeight, chart::ChartObjects& charts, DrawingContent& content)
      : package_(package),
        rels_(std::move(rels)),
        grid_(geometry, sheet::SheetGeometry::kStandardHeight),
        fileGrid_(geometry, defaultRowHeight),
        cells_(geometry),
        charts_(charts),
        content_(content) {}

  void readAnchor(xml_node anchor) {
    auto rect = anchorRect(anchor, grid_, fileGrid_);
    if (!rect) {
      // Objects another program keeps for newer versions of itself (slicers, say).
      if (localName(anchor.name()) == "AlternateContent") ++content_.shapes;
      return;
    }
    if (xml_node pic = child(anchor, "pic")) return readPicture(pic, anchor, *rect);
    if (xml_node frame = child(anchor, "graphicFrame")) {
      readFrame(frame, anchor, *rect);
      return;
    }
    if (xml_node group = child(anchor, "grpSp")) return readGroup(group, anchor, *rect);
    for (const char* shape : {"sp", "cxnSp", "contentPart", "AlternateContent"})
      if (child(anchor, shape)) {
        ++content_.shapes;
        break;
      }
  }

 private:
  const Relationship* target(const std::optional<std::string>& id, std::string_view kind) const {
    auto rel = std::find_if(rels_.begin(), rels_.end(), [&](const Relationship& r) { return id && r.id == *id; });
    return rel == rels_.end() || rel->external || !rel->is(kind) ? nullptr : &*rel;
  }

  static double coordinate(xml_node n, const char* name) { return number(attr(n, name).value_or("0")).value_or(0); }

  // One chart frame at `rect` (points), placed as `anchor` says; null (counted as not kept)
  // when it holds no chart the model can hold.
  ch::ChartObject* readFrame(xml_node frame, xml_node anchor, const Rect& rect) {
    try {
      const Relationship* rel = target(attr(descendant(child(frame, "graphic"), "chart"), "id"), "chart");
      std::unique_ptr<ch::Chart> c =
          rel ? readChartPart(prunedChartPart(package_, rel->target), {rect.width, rect.height}) : nullptr;
      if (!c) {
        ++content_.unreadCharts;  // a chart the model cannot hold, or a diagram of another kind
        return nullptr;
      }
      ch::ChartObject& obj = charts_.adopt(std::move(c), rect.left, rect.top, rect.width, rect.height);
      xml_node props = child(child(frame, "nvGraphicFramePr"), "cNvPr");
      try {
        if (auto name = attr(props, "name"); name && !name->empty()) obj.Name(*name);
      } catch (const std::exception&) {
        // A name another chart of the sheet has already: the chart keeps the one it was given.
      }
      obj.Placement(placementOf(anchor));
      obj.anchor(cells_.anchorAt(rect.left, rect.top), cells_.anchorAt(rect.left + rect.width, rect.top + rect.height));
      if (auto hidden = attr(props, "hidden")) obj.Visible(!(*hidden == "1" || *hidden == "true"));
      return &obj;
    } catch (const std::exception&) {
      ++content_.unreadCharts;  // a chart the model cannot hold as written is left out
      return nullptr;
    }
  }

  // A group of charts, which the model keeps: each frame's place is given in the group's own
  // coordinates (chOff, chExt), which the anchor's rectangle maps onto the sheet. A group that
  // holds anything but chart frames is a shape the model does not keep.
  void readGroup(xml_node group, xml_node anchor, const Rect& rect) {
    for (xml_node member = group.first_child(); member; member = member.next_sibling()) {
      if (member.type() != pugi::node_element) continue;
      std::string_view name = localName(member.name());
      if (name != "nvGrpSpPr" && name != "grpSpPr" && name != "graphicFrame") {
        ++content_.shapes;
        return;
      }
    }
    xml_node xfrm = child(child(group, "grpSpPr"), "xfrm");
    const double chX = coordinate(child(xfrm, "chOff"), "x"), chY = coordinate(child(xfrm, "chOff"), "y");
    const double chW = coordinate(child(xfrm, "chExt"), "cx"), chH = coordinate(child(xfrm, "chExt"), "cy");
    const double sx = chW > 0 ? rect.width / chW : 0, sy = chH > 0 ? rect.height / chH : 0;
    std::vector<ch::ChartObject*> items;
    for (xml_node frame : children(group, "graphicFrame")) {
      xml_node own = child(frame, "xfrm");
      Rect r{rect.left + (coordinate(child(own, "off"), "x") - chX) * sx,
             rect.top + (coordinate(child(own, "off"), "y") - chY) * sy, coordinate(child(own, "ext"), "cx") * sx,
             coordinate(child(own, "ext"), "cy") * sy};
      if (ch::ChartObject* obj = readFrame(frame, anchor, r)) items.push_back(obj);
    }
    if (items.size() < 2) return;
    std::string name = attr(child(child(group, "nvGrpSpPr"), "cNvPr"), "name").value_or("");
    if (charts_.nameTaken(name)) name.clear();
    try {
      charts_.group(items, name);
    } catch (const std::exception&) {
      // The charts stay on the sheet, standing alone.
    }
  }

  // A picture with its image's bytes; one whose image the file does not hold is counted.
  void readPicture(xml_node pic, xml_node anchor, const Rect& rect) {
    xml_node props = child(child(pic, "nvPicPr"), "cNvPr");
    const Relationship* image = target(attr(descendant(child(pic, "blipFill"), "blip"), "embed"), "image");
    std::optional<std::string> bytes;
    try {
      if (image) bytes = package_.read(image->target);
    } catch (const std::exception&) {
    }
    if (!bytes) {
      ++content_.unreadPictures;
      return;
    }
    sheet::Picture p;
    p.name = attr(props, "name").value_or("");
    p.description = attr(props, "descr").value_or("");
    std::string_view file = image->target;
    std::size_t dot = file.rfind('.');
    p.format = dot == std::string_view::npos ? "png" : std::string(file.substr(dot + 1));
    for (char& c : p.format) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    p.bytes = std::move(*bytes);
    p.left = rect.left;
    p.top = rect.top;
    p.width = rect.width;
    p.height = rect.height;
    p.placement = placementOf(anchor);
    content_.pictures.push_back(std::move(p));
  }

  const Package& package_;
  std::vector<Relationship> rels_;
  CellGrid grid_;
  CellGrid fileGrid_;
  // The sheet's charts are tied to its cells as the file lays them out, which the sheet takes
  // once it is read.
  const sheet::GeometryPositions cells_;
  chart::ChartObjects& charts_;
  DrawingContent& content_;
};

}  // namespace

DrawingContent readDrawing(const Package& package, const std::string& drawingPart,
                           const sheet::SheetGeometry& geometry, double defaultRowHeight,
                           chart::ChartObjects& charts) {
  DrawingContent content;
  std::string xml;
  std::vector<Relationship> rels;
  try {
    xml = package.read(drawingPart).value_or("");
    rels = readRelationships(package, drawingPart);
  } catch (const std::exception&) {
    content.unreadable = true;  // a drawing that cannot be read leaves the sheet without it
    return content;
  }
  // A drawing the file lacks leaves its charts out as one that cannot be read does.
  pugi::xml_document doc;
  if (xml.empty() || !doc.load_buffer(xml.data(), xml.size())) {
    content.unreadable = true;
    return content;
  }
  DrawingReader reader(package, std::move(rels), geometry, defaultRowHeight, charts, content);
  for (xml_node anchor = doc.document_element().first_child(); anchor; anchor = anchor.next_sibling())
    if (anchor.type() == pugi::node_element) reader.readAnchor(anchor);
  return content;
}

}  // namespace platform::io::detail
