// The DrawingML chart part of every saved chart: types and chart groups on both axis groups,
// series, axes, titles (linked to cells too), legend, formats, gradient fills, trendlines
// with their labels, error bars and data labels. Every data reference carries the values our
// engine computed, for viewers that do not recalculate; constant values stand in cells of a
// hidden sheet (see ChartConstants).

#include <algorithm>
#include <charconv>
#include <functional>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/chart/chart.h"
#include "platform/formula/number_text.h"
#include "platform/io/chart_file_text.h"
#include "platform/io/xlsx_detail.h"
#include "platform/io/zip_writer.h"
#include "platform/sheet/format.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

namespace {

namespace ch = platform::chart;

std::string hex(std::uint32_t c) {
  static const char* digits = "0123456789ABCDEF";
  std::string s(6, '0');
  for (int i = 5; i >= 0; --i, c >>= 4) s[i] = digits[c & 0xF];
  return s;
}

// Shortest text that reads back as the same double.
std::string num(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}

std::string val(const char* tag, const std::string& v) {
  return std::string("<c:") + tag + " val=\"" + xmlEscape(v) + "\"/>";
}
std::string val(const char* tag, long v) { return val(tag, std::to_string(v)); }
std::string flag(const char* tag, bool v) { return val(tag, v ? "1" : "0"); }

bool isFormulaText(const std::string& s) { return s.starts_with("="); }

// A series or title text that is an array constant.
bool isArrayText(const std::string& s) {
  std::size_t at = s.find_first_not_of("= ");
  return at != std::string::npos && s[at] == '{';
}

std::string valueText(const formula::Value& v) {
  if (v.isNumber()) return formula::formatGeneral(v.asNumber());
  if (v.isText()) return v.asText();
  if (v.isBoolean()) return v.asBoolean() ? "TRUE" : "FALSE";
  if (v.isError()) return std::string(formula::errorText(v.asError()));
  return {};
}

// --- Shape properties -------------------------------------------------------------------

std::string solid(std::uint32_t rgb) {
  return "<a:solidFill><a:srgbClr val=\"" + hex(rgb) + "\"/></a:solidFill>";
}

// The colours of the host's automatic look as the workbench draws it (platform/chart/format.h):
// series n's fill and line (n from 0, in plot order; a chart varying its colours by point
// takes the fills point by point), and the edge of filled shapes and error bars.
std::uint32_t automaticSeriesFill(long n) { return fileColor(sheet::paletteColor(ch::automaticFillColorIndex(n))); }
std::uint32_t automaticSeriesLine(long n) { return fileColor(sheet::paletteColor(ch::automaticLineColorIndex(n))); }
std::uint32_t automaticEdge() { return fileColor(sheet::paletteColor(ch::kAutomaticEdgeColorIndex)); }

// The line of an element; empty when the model leaves it to the host. `automatic` is the
// colour a line of an automatic colour is written in, if it is to be written.
std::string lineXml(const ch::Border& b, bool forceNone = false, std::optional<std::uint32_t> automatic = {}) {
  int style = b.LineStyle();
  if (forceNone || style == sheet::xlLineStyleNone) return "<a:ln><a:noFill/></a:ln>";
  std::string attrs, inner;
  if (b.weightPoints() || b.Weight() != sheet::xlThin)
    attrs = " w=\"" + std::to_string(std::lround(chartLineWeight(b) * 12700)) + "\"";
  if (auto c = chartColor(b.colorValue())) inner += solid(*c);
  else if (automatic && b.colorValue().kind == ch::ColorValue::Kind::Automatic) inner += solid(*automatic);
  if (auto dash = fileText(kDashTexts, style)) inner += "<a:prstDash val=\"" + std::string(*dash) + "\"/>";
  if (attrs.empty() && inner.empty()) return {};
  return "<a:ln" + attrs + ">" + inner + "</a:ln>";
}

// The fill of an area; empty when the model leaves it to the host. `automatic` is the colour
// a fill of the host's automatic colour is written in, if it is to be written.
std::string fillXml(const ch::FillFormat& f, std::optional<std::uint32_t> automatic = {}) {
  if (f.Visible() == ch::msoFalse) return "<a:noFill/>";
  if (f.Type() == ch::msoFillGradient) {
    std::uint32_t fore = chartColor(f.colorOf(0)).value_or(0xFFFFFF);
    std::uint32_t back = chartColor(f.colorOf(1)).value_or(0xC0C0C0);
    // Variants 1 and 3 run from the fore colour, 2 and 4 from the back colour.
    if (f.GradientVariant() == 2 || f.GradientVariant() == 4) std::swap(fore, back);
    long angle = 5400000;  // horizontal bands: top to bottom
    switch (f.GradientStyle()) {
      case ch::msoGradientVertical:
        angle = 0;
        break;
      case ch::msoGradientDiagonalUp:
        angle = 18900000;
        break;
      case ch::msoGradientDiagonalDown:
        angle = 2700000;
        break;
      default:
        break;
    }
    return "<a:gradFill rotWithShape=\"1\"><a:gsLst><a:gs pos=\"0\"><a:srgbClr val=\"" + hex(fore) +
           "\"/></a:gs><a:gs pos=\"100000\"><a:srgbClr val=\"" + hex(back) +
           "\"/></a:gs></a:gsLst><a:lin ang=\"" + std::to_string(angle) +
           "\" scaled=\"1\"/></a:gradFill>";
  }
  if (auto c = chartColor(f.colorOf(0))) return solid(*c);
  if (automatic && f.colorOf(0).kind == ch::ColorValue::Kind::Automatic) return solid(*automatic);
  return {};
}

std::string spPr(const std::string& fill, const std::string& line, const std::string& effects = {}) {
  if (fill.empty() && line.empty() && effects.empty()) return {};
  return "<c:spPr>" + fill + line + effects + "</c:spPr>";
}

// The shadow of a series: a soft one below and right of its shapes.
constexpr const char* kSeriesShadow =
    "<a:effectLst><a:outerShdw blurRad=\"38100\" dist=\"38100\" dir=\"2700000\" algn=\"tl\" rotWithShape=\"0\">"
    "<a:srgbClr val=\"000000\"><a:alpha val=\"43000\"/></a:srgbClr></a:outerShdw></a:effectLst>";

// --- Text -------------------------------------------------------------------------------

// Rotation of a text in DrawingML units, from the host's orientation.
long rotation(int orientation) {
  switch (orientation) {
    case ch::xlTickLabelOrientationUpward:
      return -5400000;
    case ch::xlTickLabelOrientationDownward:
      return 5400000;
    case ch::xlTickLabelOrientationHorizontal:
    case ch::xlTickLabelOrientationAutomatic:
    case ch::xlTickLabelOrientationVertical:
      return 0;
    default:
      if (orientation >= -90 && orientation <= 90) return -static_cast<long>(orientation) * 60000;
      return 0;
  }
}

// Character properties: size, weight, slant, colour and typeface (latin and East Asian, so a
// Chinese font name reaches Chinese text).
std::string runProps(const char* tag, const ch::Font& f, bool withLang) {
  std::string s = std::string("<a:") + tag + (withLang ? " lang=\"en-US\"" : "") + " sz=\"" +
                  std::to_string(std::lround(f.Size() * 100)) + "\" b=\"" + (f.Bold() ? "1" : "0") +
                  "\" i=\"" + (f.Italic() ? "1" : "0") + "\" baseline=\"0\">";
  if (auto c = chartColor(f.colorValue())) s += solid(*c);
  std::string face = xmlEscape(f.Name());
  s += "<a:latin typeface=\"" + face + "\"/><a:ea typeface=\"" + face + "\"/><a:cs typeface=\"" +
       face + "\"/>";
  return s + "</a:" + tag + ">";
}

// A rotation of 0 is said only when the text was turned so: a vertical axis's title otherwise
// stands upward.
std::string bodyPr(long rot, bool sayRotation = false) {
  return rot == 0 && !sayRotation ? "<a:bodyPr/>"
                                  : "<a:bodyPr rot=\"" + std::to_string(rot) + "\" vert=\"horz\"/>";
}

std::string txPr(const ch::Font& f, long rot = 0, const char* align = nullptr, bool sayRotation = false) {
  std::string pPr = align ? std::string("<a:pPr algn=\"") + align + "\">" : "<a:pPr>";
  return "<c:txPr>" + bodyPr(rot, sayRotation) + "<a:lstStyle/><a:p>" + pPr + runProps("defRPr", f, false) +
         "</a:pPr><a:endParaRPr lang=\"en-US\"/></a:p></c:txPr>";
}

std::string richText(const std::string& text, const ch::Font& f, long rot, bool sayRotation = false,
                     const char* align = nullptr) {
  std::string out = "<c:tx><c:rich>" + bodyPr(rot, sayRotation) + "<a:lstStyle/>";
  const std::string pPr = align ? std::string("<a:pPr algn=\"") + align + "\">" : "<a:pPr>";
  std::size_t start = 0;
  for (;;) {
    std::size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out += "<a:p>" + pPr + runProps("defRPr", f, false) + "</a:pPr><a:r>" +
           runProps("rPr", f, true) + "<a:t>" + xmlEscape(line) + "</a:t></a:r></a:p>";
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out + "</c:rich></c:tx>";
}

std::string strCache(const std::vector<std::string>& texts) {
  std::string s = "<c:strCache>" + val("ptCount", static_cast<long>(texts.size()));
  for (std::size_t i = 0; i < texts.size(); ++i)
    s += "<c:pt idx=\"" + std::to_string(i) + "\"><c:v>" + xmlEscape(texts[i]) + "</c:v></c:pt>";
  return s + "</c:strCache>";
}

// --- The writer -------------------------------------------------------------------------

// The XML element family of a chart type, and its grouping.
struct GroupKind {
  enum Kind { Bar, Line, Area, Scatter, Pie, Pie3D, Doughnut, Radar } kind = Bar;
  std::string grouping;  // clustered/standard, stacked, percentStacked
  bool horizontal = false;
  bool operator<(const GroupKind& o) const {
    return std::tie(kind, grouping, horizontal) < std::tie(o.kind, o.grouping, o.horizontal);
  }
};

GroupKind groupKind(int type, bool& known) {
  known = true;
  switch (type) {
    case ch::xlColumnClustered:
      return {GroupKind::Bar, "clustered"};
    case ch::xlColumnStacked:
      return {GroupKind::Bar, "stacked"};
    case ch::xlColumnStacked100:
      return {GroupKind::Bar, "percentStacked"};
    case ch::xlBarClustered:
      return {GroupKind::Bar, "clustered", true};
    case ch::xlBarStacked:
      return {GroupKind::Bar, "stacked", true};
    case ch::xlBarStacked100:
      return {GroupKind::Bar, "percentStacked", true};
    case ch::xlLine:
    case ch::xlLineMarkers:
      return {GroupKind::Line, "standard"};
    case ch::xlLineStacked:
    case ch::xlLineMarkersStacked:
      return {GroupKind::Line, "stacked"};
    case ch::xlLineStacked100:
    case ch::xlLineMarkersStacked100:
      return {GroupKind::Line, "percentStacked"};
    case ch::xlArea:
      return {GroupKind::Area, "standard"};
    case ch::xlAreaStacked:
      return {GroupKind::Area, "stacked"};
    case ch::xlAreaStacked100:
      return {GroupKind::Area, "percentStacked"};
    case ch::xlXYScatter:
    case ch::xlXYScatterLines:
    case ch::xlXYScatterLinesNoMarkers:
    case ch::xlXYScatterSmooth:
    case ch::xlXYScatterSmoothNoMarkers:
      return {GroupKind::Scatter, ""};
    case ch::xlPie:
    case ch::xlPieExploded:
      return {GroupKind::Pie, ""};
    case ch::xl3DPie:
    case ch::xl3DPieExploded:
      return {GroupKind::Pie3D, ""};
    case ch::xlDoughnut:
    case ch::xlDoughnutExploded:
      return {GroupKind::Doughnut, ""};
    case ch::xlRadar:
    case ch::xlRadarMarkers:
      return {GroupKind::Radar, "marker"};
    case ch::xlRadarFilled:
      return {GroupKind::Radar, "filled"};
    default:
      known = false;
      return {GroupKind::Bar, "clustered"};
  }
}

bool typeHasNoMarkers(int type) {
  return type == ch::xlLine || type == ch::xlLineStacked || type == ch::xlLineStacked100 ||
         type == ch::xlXYScatterLinesNoMarkers || type == ch::xlXYScatterSmoothNoMarkers ||
         type == ch::xlRadar;
}

// The symbol written for a marker style; none for the automatic marker (and a picture).
const char* markerSymbol(int style) {
  if (style == ch::xlMarkerStyleAutomatic || style == ch::xlMarkerStylePicture) return nullptr;
  auto text = fileText(kMarkerTexts, style);
  return text ? text->data() : nullptr;
}

// A marker; `automatic` is the colour its automatic fill and edge are written in, if they
// are to be written.
std::string markerXml(const ch::MarkerSettings& m, int chartType, std::optional<std::uint32_t> automatic = {}) {
  int style = m.style();
  const char* symbol = markerSymbol(style);
  if (!symbol && typeHasNoMarkers(chartType)) symbol = "none";
  if (symbol && std::string_view(symbol) == "none") automatic.reset();
  auto colour = [&](const ch::ColorValue& c) {
    return c.kind == ch::ColorValue::Kind::Automatic ? automatic : chartColor(c);
  };
  // A hollow marker (background none) or one without an edge says so: another program would
  // fill or edge it with its automatic colour.
  std::string props;
  if (m.background().kind == ch::ColorValue::Kind::None)
    props += "<a:noFill/>";
  else if (auto c = colour(m.background()))
    props += solid(*c);
  if (m.foreground().kind == ch::ColorValue::Kind::None)
    props += "<a:ln><a:noFill/></a:ln>";
  else if (auto c = colour(m.foreground()))
    props += "<a:ln>" + solid(*c) + "</a:ln>";
  if (!symbol && props.empty()) return {};
  std::string s = "<c:marker>";
  if (symbol) s += val("symbol", symbol);
  if (symbol && std::string(symbol) != "none") s += val("size", static_cast<long>(m.size()));
  if (!props.empty()) s += "<c:spPr>" + props + "</c:spPr>";
  return s + "</c:marker>";
}

// The position written for data labels of a chart kind; none where the kind has no such place.
const char* labelPosition(int position, GroupKind::Kind kind) {
  using P = int;
  auto allowed = [&](std::initializer_list<P> places) {
    return std::find(places.begin(), places.end(), position) != places.end();
  };
  bool ok = false;
  switch (kind) {
    case GroupKind::Bar:
      ok = allowed({ch::xlLabelPositionCenter, ch::xlLabelPositionInsideBase, ch::xlLabelPositionInsideEnd,
                    ch::xlLabelPositionOutsideEnd});
      break;
    case GroupKind::Line:
    case GroupKind::Scatter:
      ok = allowed({ch::xlLabelPositionAbove, ch::xlLabelPositionBelow, ch::xlLabelPositionLeft,
                    ch::xlLabelPositionRight, ch::xlLabelPositionCenter});
      break;
    case GroupKind::Pie:
    case GroupKind::Pie3D:
      ok = allowed({ch::xlLabelPositionBestFit, ch::xlLabelPositionCenter, ch::xlLabelPositionInsideEnd,
                    ch::xlLabelPositionOutsideEnd});
      break;
    default:
      break;
  }
  auto text = ok ? fileText(kLabelPositionTexts, position) : std::nullopt;
  return text ? text->data() : nullptr;
}

class PartWriter {
 public:
  PartWriter(const ch::ChartObject& obj, const sheet::Worksheet& ws, ChartConstants& constants,
             std::vector<LocalText>& notes, const std::function<void(std::string)>& piece)
      : obj_(obj), c_(obj.Chart()), ws_(ws), constants_(constants), notes_(notes), piece_(piece) {}

  std::string write() {
    collectGroups();
    std::string s;
    out_ = &s;
    s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    // A chart of a workbook counting from 1904 says so, as its date axis reads the serials.
    if (ws_.parent().dateSystem() == formula::DateSystem::D1904) s += "<c:date1904 val=\"1\"/>";
    s += "<c:lang val=\"en-US\"/><c:roundedCorners val=\"0\"/><c:chart>";
    if (c_.HasTitle()) s += title(c_.title(), 0);
    s += flag("autoTitleDeleted", !c_.HasTitle());
    // A 3-D pie is seen from 30 degrees above.
    if (std::any_of(groups_.begin(), groups_.end(), [](const Group& g) { return g.kind.kind == GroupKind::Pie3D; }))
      s += "<c:view3D>" + val("rotX", 30L) + val("rotY", 0L) + flag("rAngAx", false) + "</c:view3D>";
    s += "<c:plotArea>" + plotAreaLayout();
    for (const Group& g : groups_) group(g, s);
    s += axes();
    s += spPr(fillXml(c_.PlotArea().Fill()), lineXml(c_.PlotArea().Border()));
    s += "</c:plotArea>";
    if (c_.HasLegend()) s += legend();
    s += flag("plotVisOnly", true) + val("dispBlanksAs", std::string(fileText(kBlanksTexts, c_.DisplayBlanksAs()).value_or("gap"))) + "</c:chart>";
    s += spPr(fillXml(c_.ChartArea().Fill()), lineXml(c_.ChartArea().Border()));
    s += txPr(c_.ChartArea().Font());
    s += "</c:chartSpace>";
    return s;
  }

 private:
  struct Group {
    GroupKind kind;
    int axisGroup;
    ch::ChartFamily family;
    std::vector<const ch::Series*> series;
  };

  void collectGroups() {
    // Primary before secondary; within each, in the order the first series of a group comes.
    for (int axisGroup : {1, 2}) {
      for (const auto& sp : c_.SeriesCollection()) {
        const ch::Series& s = *sp;
        int group = ch::chartTypeHasAxes(s.ChartType()) ? s.AxisGroup() : 1;
        if (group != axisGroup) continue;
        bool known;
        GroupKind kind = groupKind(s.ChartType(), known);
        if (!known) notes_.push_back({obj_.Name() + "：图表类型写作簇状柱形图", obj_.Name() + ": chart type written as clustered columns"});
        auto it = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) {
          return g.axisGroup == axisGroup && !(g.kind < kind) && !(kind < g.kind);
        });
        if (it == groups_.end()) {
          groups_.push_back({kind, axisGroup, ch::chartFamily(s.ChartType()), {}});
          it = groups_.end() - 1;
        }
        it->series.push_back(&s);
      }
    }
    for (const Group& g : groups_) {
      if (g.kind.kind == GroupKind::Pie || g.kind.kind == GroupKind::Pie3D || g.kind.kind == GroupKind::Doughnut)
        continue;
      usesAxes_[g.axisGroup - 1] = true;
      if (g.kind.kind != GroupKind::Scatter) categoryX_[g.axisGroup - 1] = true;
      if (g.kind.kind == GroupKind::Bar && g.kind.horizontal) horizontal_[g.axisGroup - 1] = true;
    }
    if (groups_.empty()) {
      // A chart without series still needs a chart group to be a chart.
      bool known;
      groups_.push_back({groupKind(c_.ChartType(), known), 1, ch::chartFamily(c_.ChartType()), {}});
      usesAxes_[0] = ch::chartTypeHasAxes(c_.ChartType());
      categoryX_[0] = groups_[0].kind.kind != GroupKind::Scatter;
      horizontal_[0] = groups_[0].kind.horizontal;
    }
  }

  static long axisId(int axisGroup, int type) { return 50000000 + axisGroup * 10 + type; }

  // A place set by hand, its top-left corner (and size) as fractions of the chart area; the
  // plot area's inner box is the one without its axes' labels.
  std::string layout(const ch::Box& box, const char* target = nullptr) const {
    if (!box.left && !box.top && !box.width && !box.height) return "<c:layout/>";
    if (obj_.Width() <= 0 || obj_.Height() <= 0) return "<c:layout/>";
    std::string s = "<c:layout><c:manualLayout>";
    if (target) s += val("layoutTarget", target);
    s += val("xMode", "edge") + val("yMode", "edge");
    s += val("x", num(box.left.value_or(0) / obj_.Width())) + val("y", num(box.top.value_or(0) / obj_.Height()));
    if (box.width) s += val("w", num(*box.width / obj_.Width()));
    if (box.height) s += val("h", num(*box.height / obj_.Height()));
    return s + "</c:manualLayout></c:layout>";
  }

  std::string plotAreaLayout() const {
    const ch::PlotArea& p = c_.PlotArea();
    const ch::Box& inner = p.inner();
    if (inner.left || inner.top || inner.width || inner.height) return layout(inner, "inner");
    return layout(p.outer());
  }

  // A title with its text, or the text of the cell its formula refers to; a title moved by
  // hand keeps its place, one turned by hand its turn.
  std::string title(const ch::ChartText& t, long rot) {
    std::string s = "<c:title>";
    const std::string& text = t.Text();
    const ch::Box place{t.positionSet() ? std::optional<double>(t.Left()) : std::nullopt,
                        t.positionSet() ? std::optional<double>(t.Top()) : std::nullopt, std::nullopt, std::nullopt};
    const bool turned = t.orientationSet();
    const char* align = t.HorizontalAlignment() == sheet::xlLeft    ? "l"
                        : t.HorizontalAlignment() == sheet::xlRight ? "r"
                                                                    : nullptr;
    SeriesSource src;
    if (isFormulaText(text) && !isArrayText(text)) src = resolveSeriesSource(ws_, text);
    if (src.ok && !src.literal) {
      std::string cached;
      for (const auto& v : src.values) cached += (cached.empty() ? "" : " ") + valueText(v);
      s += "<c:tx><c:strRef><c:f>" + xmlEscape(src.ref) + "</c:f>" + strCache({cached}) + "</c:strRef></c:tx>" +
           layout(place) + flag("overlay", false) + txPr(t.Font(), rot, align, turned);
    } else {
      s += richText(text, t.Font(), rot, turned, align) + layout(place) + flag("overlay", false);
    }
    return s + "</c:title>";
  }

  // Series text bound to a name (the OFFSET names that let a report's charts grow with their
  // data) is written as the range the name resolves to now, with its values, for every
  // program to draw; the name itself stands in an extension of our own beside it, which other
  // programs pass over and our reader takes back.
  static std::string boundTo(const SeriesSource& src, const std::string& text) {
    if (!src.viaName) return {};
    return std::string("<c:extLst><c:ext uri=\"") + kSeriesTextUri + "\" xmlns:tavo=\"" + kSeriesTextNamespace +
           "\"><tavo:seriesText>" + xmlEscape(text) + "</tavo:seriesText></c:ext></c:extLst>";
  }

  // The series' name: a text, or a reference with the text it shows.
  std::string seriesName(const ch::Series& s) {
    if (!s.nameSet()) return {};
    std::string name = s.Name();
    if (name.size() >= 3 && name.starts_with("=\"") && name.ends_with("\"")) {
      std::string inner;
      for (std::size_t i = 2; i + 1 < name.size(); ++i) {
        inner += name[i];
        if (name[i] == '"' && name[i + 1] == '"') ++i;
      }
      return "<c:tx><c:v>" + xmlEscape(inner) + "</c:v></c:tx>";
    }
    if (!isFormulaText(name)) return "<c:tx><c:v>" + xmlEscape(name) + "</c:v></c:tx>";
    SeriesSource src = resolveSeriesSource(ws_, name);
    if (!src.ok) {
      notes_.push_back({obj_.Name() + "：不引用任何内容的系列名称被略去", obj_.Name() + ": a series name that refers to nothing is left out"});
      return {};
    }
    std::string cached;
    for (const auto& v : src.values) cached += (cached.empty() ? "" : " ") + valueText(v);
    std::string ref = src.literal ? constants_.add({formula::Value(cached)}) : src.ref;
    return "<c:tx><c:strRef><c:f>" + xmlEscape(ref) + "</c:f>" + strCache({cached}) +
           boundTo(src, name) + "</c:strRef></c:tx>";
  }

  // Categories of several levels: the reference with each level's texts cached, the level
  // next to the axis first; an outer level names a category where its group begins.
  static std::string multiLevel(const SeriesSource& src, const std::string& bound) {
    const std::size_t count = src.levels.front().size();
    std::string s = "<c:multiLvlStrRef><c:f>" + xmlEscape(src.ref) + "</c:f><c:multiLvlStrCache>" +
                    val("ptCount", static_cast<long>(count));
    for (std::size_t l = src.levels.size(); l-- > 0;) {
      const std::vector<formula::Value>& level = src.levels[l];
      const bool inner = l + 1 == src.levels.size();
      s += "<c:lvl>";
      for (std::size_t i = 0; i < level.size(); ++i) {
        // A group begins where this level or any outer one changes.
        bool begins = inner || i == 0;
        for (std::size_t o = 0; o <= l && !begins; ++o) begins = !(src.levels[o][i] == src.levels[o][i - 1]);
        if (begins) s += "<c:pt idx=\"" + std::to_string(i) + "\"><c:v>" + xmlEscape(valueText(level[i])) + "</c:v></c:pt>";
      }
      s += "</c:lvl>";
    }
    return s + "</c:multiLvlStrCache>" + bound + "</c:multiLvlStrRef>";
  }

  // A data source element (<c:val>, <c:cat>, <c:xVal>, <c:yVal>, <c:plus>, <c:minus>):
  // a reference with its cached values; constants are written into the constants sheet and
  // referred to there. `numbersOnly` for values (texts are blanks there).
  std::string data(const char* tag, const ch::SeriesData& d, bool numbersOnly) {
    std::string s;
    data(tag, d, numbersOnly, s);
    return s;
  }
  // The same appended to `s`: the cache of a long series is written once, in place.
  void data(const char* tag, const ch::SeriesData& d, bool numbersOnly, std::string& s) {
    std::string ref, bound;
    std::vector<formula::Value> values;
    if (d.isFormula()) {
      SeriesSource src = resolveSeriesSource(ws_, d.formula());
      if (!src.ok) {
        notes_.push_back({obj_.Name() + "：不引用任何内容的系列文本写作空值（" + d.formula() + "）",
                          obj_.Name() + ": series text that refers to nothing is written empty (" + d.formula() + ")"});
      } else if (std::string_view(tag) == "cat" && !src.literal && src.levels.size() > 1) {
        s += "<c:cat>" + multiLevel(src, boundTo(src, d.formula())) + "</c:cat>";
        return;
      } else {
        bound = boundTo(src, d.formula());
        values = std::move(src.values);
        ref = src.literal ? constants_.add(values) : src.ref;
      }
    } else if (!d.isEmpty()) {
      values = d.values();
      ref = constants_.add(values);
    }
    bool texts = false;
    if (!numbersOnly)
      for (const auto& v : values) texts = texts || v.isText();
    s += std::string("<c:") + tag + ">";
    if (ref.empty()) {
      s += "<c:numLit>" + val("ptCount", 0L) + "</c:numLit>";
    } else if (texts) {
      std::vector<std::string> cached;
      for (const auto& v : values) cached.push_back(valueText(v));
      s += "<c:strRef><c:f>" + xmlEscape(ref) + "</c:f>" + strCache(cached) + bound + "</c:strRef>";
    } else {
      s += "<c:numRef><c:f>" + xmlEscape(ref) +
           "</c:f><c:numCache><c:formatCode>General</c:formatCode>" +
           val("ptCount", static_cast<long>(values.size()));
      for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].isNumber()) {
          s += "<c:pt idx=\"";
          s += std::to_string(i);
          s += "\"><c:v>";
          s += num(values[i].asNumber());
          s += "</c:v></c:pt>";
          if (&s == out_) handOver();
        }
      s += "</c:numCache>" + bound + "</c:numRef>";
    }
    s += std::string("</c:") + tag + ">";
  }

  // The texts a scatter series' labels show when they name the points' categories and its x
  // values are text: one per point, as they stand now; nullopt for any other series. Other
  // programs label such points with their position numbers and take no label text from
  // cells, so each label's text is written into the part.
  std::optional<std::vector<std::string>> pointLabelTexts(const ch::Series& s, const GroupKind& group) {
    const ch::DataLabels& dl = s.DataLabels();
    if (group.kind != GroupKind::Scatter || !dl.ShowCategoryName() || !s.XValues().isFormula())
      return std::nullopt;
    SeriesSource x = resolveSeriesSource(ws_, s.XValues().formula());
    if (!x.ok || std::none_of(x.values.begin(), x.values.end(), [](const formula::Value& v) { return v.isText(); }))
      return std::nullopt;
    std::vector<formula::Value> y;
    if (s.Values().isFormula()) y = resolveSeriesSource(ws_, s.Values().formula()).values;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < x.values.size(); ++i) {
      std::vector<std::string> parts;
      if (dl.ShowSeriesName()) parts.push_back(s.displayName());
      parts.push_back(valueText(x.values[i]));
      if (dl.ShowValue() && i < y.size() && y[i].isNumber()) parts.push_back(valueText(y[i]));
      std::string text;
      for (const std::string& part : parts)
        if (!part.empty()) text += (text.empty() ? "" : ", ") + part;
      texts.push_back(std::move(text));
    }
    return texts;
  }

  // One label of its own per point: the point's text, or no label where it has none.
  std::string pointLabels(const std::vector<std::string>& texts, const ch::DataLabels& dl, const char* pos) {
    std::string s;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      s += "<c:dLbl>" + val("idx", static_cast<long>(i));
      if (texts[i].empty()) {
        s += flag("delete", true) + "</c:dLbl>";
        continue;
      }
      s += richText(texts[i], dl.Font(), rotation(dl.Orientation()));
      if (pos) s += val("dLblPos", pos);
      s += flag("showLegendKey", false) + flag("showVal", false) + flag("showCatName", true) +
           flag("showSerName", false) + flag("showPercent", false) + flag("showBubbleSize", false) + "</c:dLbl>";
    }
    return s;
  }

  // What a label shows and how, after its text: what c:dLbls and c:dLbl share. A label with a
  // text of its own carries its font in that text.
  std::string labelBody(const ch::DataLabel& dl, const GroupKind& group, bool shown, bool withTxPr) {
    const GroupKind::Kind kind = group.kind;
    std::string s;
    std::string format = dl.NumberFormat();
    if (!format.empty() && format != "General")
      s += "<c:numFmt formatCode=\"" + xmlEscape(format) + "\" sourceLinked=\"0\"/>";
    if (withTxPr) s += txPr(dl.Font(), rotation(dl.Orientation()));
    if (dl.positionSet()) {
      const char* pos = labelPosition(dl.Position(), kind);
      // Stacked bars have no room outside their ends.
      if (pos && !(kind == GroupKind::Bar && group.grouping != "clustered" &&
                   std::string(pos) == "outEnd"))
        s += val("dLblPos", pos);
    }
    s += flag("showLegendKey", shown && dl.ShowLegendKey()) + flag("showVal", shown && dl.ShowValue()) +
         flag("showCatName", shown && dl.ShowCategoryName()) + flag("showSerName", shown && dl.ShowSeriesName()) +
         flag("showPercent", shown && dl.ShowPercent()) + flag("showBubbleSize", false);
    return s;
  }

  // The labels of single points that differ from their series': hidden where the series shows
  // labels, shown where it does not, or with a text of their own.
  std::string ownPointLabels(const ch::Series& series, const GroupKind& group) {
    std::string s;
    for (const auto& [index, point] : series.formattedPoints()) {
      const bool shows = point->HasDataLabel();
      const ch::DataLabel& dl = point->label();
      const std::optional<std::string> text = shows ? dl.captionSet() : std::nullopt;
      if (shows == series.HasDataLabels() && !text) continue;
      s += "<c:dLbl>" + val("idx", index - 1);
      if (!shows) {
        s += flag("delete", true) + "</c:dLbl>";
        continue;
      }
      if (text) s += richText(*text, dl.Font(), rotation(dl.Orientation()));
      s += labelBody(dl, group, true, !text) + "</c:dLbl>";
    }
    return s;
  }

  // The series' labels with those of its points that differ; empty when no label shows.
  std::string dataLabels(const ch::Series& series, const GroupKind& group) {
    const ch::DataLabels& dl = series.DataLabels();
    const std::optional<std::vector<std::string>> texts =
        series.HasDataLabels() ? pointLabelTexts(series, group) : std::nullopt;
    std::string points;
    if (texts) points = pointLabels(*texts, dl, dl.positionSet() ? labelPosition(dl.Position(), group.kind) : nullptr);
    else points = ownPointLabels(series, group);
    if (!series.HasDataLabels() && points.empty()) return {};
    return "<c:dLbls>" + points + labelBody(dl, group, series.HasDataLabels(), true) + "</c:dLbls>";
  }

  // A trendline; `automatic` is its series' automatic line colour, which an automatic line of
  // its own is written in.
  std::string trendline(const ch::Trendline& t, std::uint32_t automatic) {
    std::string s = "<c:trendline>";
    if (!t.NameIsAuto()) s += "<c:name>" + xmlEscape(t.Name()) + "</c:name>";
    s += spPr({}, lineXml(t.Border(), false, automatic));
    s += val("trendlineType", std::string(fileText(kTrendlineTexts, t.Type()).value_or("linear")));
    if (t.Type() == ch::xlPolynomial) s += val("order", static_cast<long>(t.Order()));
    if (t.Type() == ch::xlMovingAvg) s += val("period", static_cast<long>(t.Period()));
    if (t.Forward() != 0) s += val("forward", num(t.Forward()));
    if (t.Backward() != 0) s += val("backward", num(t.Backward()));
    if (!t.InterceptIsAuto()) s += val("intercept", num(t.Intercept()));
    s += flag("dispRSqr", t.DisplayRSquared()) + flag("dispEq", t.DisplayEquation());
    if (t.DisplayRSquared() || t.DisplayEquation()) {
      const ch::DataLabel& l = t.label();
      s += "<c:trendlineLbl>";
      auto left = l.leftSet();
      auto top = l.topSet();
      if ((left || top) && obj_.Width() > 0 && obj_.Height() > 0) {
        // Placed by hand: the label's top-left corner as a fraction of the chart area.
        s += "<c:layout><c:manualLayout>" + val("xMode", "edge") + val("yMode", "edge") +
             val("x", num(left.value_or(0) / obj_.Width())) +
             val("y", num(top.value_or(0) / obj_.Height())) + "</c:manualLayout></c:layout>";
      }
      s += "<c:numFmt formatCode=\"General\" sourceLinked=\"0\"/>";
      const char* align = l.HorizontalAlignment() == sheet::xlLeft    ? "l"
                          : l.HorizontalAlignment() == sheet::xlRight ? "r"
                                                                      : nullptr;
      s += txPr(l.Font(), 0, align);
      s += "</c:trendlineLbl>";
    }
    return s + "</c:trendline>";
  }

  std::string errorBars(const ch::ErrorBars& eb, bool scatter) {
    std::string s = "<c:errBars>";
    if (scatter) s += val("errDir", eb.Direction() == ch::xlX ? "x" : "y");
    int include = eb.Include();
    s += val("errBarType", std::string(fileText(kErrorIncludeTexts, include).value_or("both")));
    const std::string type(fileText(kErrorTypeTexts, eb.Type()).value_or("fixedVal"));
    s += val("errValType", type) + flag("noEndCap", eb.EndStyle() == ch::xlNoCap);
    if (eb.Type() == ch::xlErrorBarTypeCustom) {
      // The minus amounts are the plus amounts where none were given.
      const ch::SeriesData& minus = eb.MinusValues().isEmpty() ? eb.Amount() : eb.MinusValues();
      if (include != ch::xlErrorBarIncludeMinusValues) s += data("plus", eb.Amount(), true);
      if (include != ch::xlErrorBarIncludePlusValues) s += data("minus", minus, true);
    } else if (eb.Type() != ch::xlErrorBarTypeStError) {
      double amount = eb.Type() == ch::xlErrorBarTypePercent ? 5 : 1;
      if (!eb.Amount().isFormula() && !eb.Amount().values().empty() &&
          eb.Amount().values().front().isNumber())
        amount = eb.Amount().values().front().asNumber();
      s += val("val", num(amount));
    }
    s += spPr({}, lineXml(eb.Border(), false, automaticEdge()));
    return s + "</c:errBars>";
  }

  // The points of a series that carry a look of their own: those the model formats, and
  // where the chart varies its colours by point (`varies`) every point, each in its own
  // automatic fill. `automaticFill` and `edge` are the series' automatic fill and edge of a
  // filled kind (none for lines and markers).
  std::string dataPoints(const ch::Series& s, GroupKind::Kind kind, bool varies,
                         std::optional<std::uint32_t> automaticFill, std::optional<std::uint32_t> edge) {
    const bool marked = kind == GroupKind::Line || kind == GroupKind::Scatter || kind == GroupKind::Radar;
    const auto& own = s.formattedPoints();
    std::vector<long> indexes;
    for (const auto& entry : own) indexes.push_back(entry.first);
    if (varies)
      for (long i = 1; i <= pointCount(s); ++i) indexes.push_back(i);
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    std::string x;
    for (long i : indexes) {
      auto p = own.find(i);
      const ch::Point* point = p == own.end() ? nullptr : p->second.get();
      std::string px = "<c:dPt>" + val("idx", i - 1);
      if (kind == GroupKind::Bar) px += flag("invertIfNegative", false);
      if (marked && point) px += markerXml(point->marker(), s.ChartType());
      const std::optional<std::uint32_t> fill = varies ? automaticSeriesFill(i - 1) : automaticFill;
      if (point)
        px += spPr(marked ? std::string() : fillXml(point->Fill(), fill), lineXml(point->Border(), false, edge));
      else
        px += spPr(solid(*fill), {});
      x += px + "</c:dPt>";
    }
    return x;
  }

  // How many points a series has: its values as they stand now.
  long pointCount(const ch::Series& s) const {
    const ch::SeriesData& d = s.Values();
    if (!d.isFormula()) return static_cast<long>(d.values().size());
    SeriesSource src = resolveSeriesSource(ws_, d.formula());
    return src.ok ? static_cast<long>(src.values.size()) : 0;
  }

  ch::ChartGroup& cg(const Group& g) const { return const_cast<ch::Chart&>(c_).chartGroup(g.family, g.axisGroup); }

  // A series appended to `x`.
  void series(const ch::Series& s, const Group& g, std::string& x) {
    const GroupKind::Kind kind = g.kind.kind;
    const bool scatter = kind == GroupKind::Scatter;
    const bool marked = kind == GroupKind::Line || scatter || kind == GroupKind::Radar;
    const long index = c_.SeriesCollection().indexOf(s) - 1;
    x += "<c:ser>" + val("idx", index) + val("order", index) + seriesName(s);
    // A scatter group draws lines unless told not to: a series that joins no points says so.
    bool noLine = scatter && !s.drawsLine();
    // What the model leaves to the host's automatic look is written in the colours the
    // workbench draws it in: other programs would draw their own colours, or (LibreOffice,
    // without a theme) no line and no fill at all. Joining lines and markers take the series'
    // automatic line colour; bars, areas and slices its automatic fill (a chart that varies
    // its colours by point, each point's) with a black edge.
    std::optional<std::uint32_t> automatic, line;
    if (marked) automatic = automaticSeriesLine(index);
    if (marked && s.drawsLine()) line = automatic;
    const bool varies = !marked && cg(g).VaryByCategories();
    std::optional<std::uint32_t> automaticFill, edge;
    if (!marked) {
      edge = automaticEdge();
      if (!varies) automaticFill = automaticSeriesFill(index);
    }
    std::string fill = marked ? std::string() : fillXml(s.Fill(), automaticFill);
    x += spPr(fill, lineXml(s.Border(), noLine, marked ? line : edge),
              s.Shadow() && !marked ? kSeriesShadow : "");
    if (kind == GroupKind::Bar) x += flag("invertIfNegative", false);
    if (marked) x += markerXml(s.marker(), s.ChartType(), automatic);
    x += dataPoints(s, kind, varies, automaticFill, edge);
    x += dataLabels(s, g.kind);
    if (kind != GroupKind::Pie && kind != GroupKind::Pie3D && kind != GroupKind::Doughnut && kind != GroupKind::Radar) {
      for (long t = 1; t <= s.Trendlines().Count(); ++t)
        x += trendline(const_cast<ch::Series&>(s).Trendlines(t), automaticSeriesLine(index));
      for (int dir : {static_cast<int>(ch::xlY), static_cast<int>(ch::xlX)}) {
        const ch::ErrorBars* eb = s.errorBars(dir);
        if (!eb || eb->Include() == ch::xlErrorBarIncludeNone) continue;
        if (dir == ch::xlX && !scatter) continue;  // x bars belong to scatter charts only
        x += errorBars(*eb, scatter);
      }
    }
    bool hasX = !s.XValues().isEmpty();
    if (scatter) {
      if (hasX) data("xVal", s.XValues(), false, x);
      data("yVal", s.Values(), true, x);
    } else {
      if (hasX) data("cat", s.XValues(), false, x);
      data("val", s.Values(), true, x);
    }
    if (kind == GroupKind::Line || scatter) {
      int t = s.ChartType();
      bool smooth = s.Smooth() || t == ch::xlXYScatterSmooth || t == ch::xlXYScatterSmoothNoMarkers;
      x += flag("smooth", smooth);
    }
    x += "</c:ser>";
  }

  // A chart group appended to `out`, its series written in place.
  void group(const Group& g, std::string& out) {
    ch::ChartGroup& cg = this->cg(g);
    bool vary = cg.VaryByCategories();
    std::string ids = val("axId", axisId(g.axisGroup, 1)) + val("axId", axisId(g.axisGroup, 2));
    // What the group writes before its series and after them.
    std::string head, tail;
    switch (g.kind.kind) {
      case GroupKind::Bar: {
        head = "<c:barChart>" + val("barDir", g.kind.horizontal ? "bar" : "col") + val("grouping", g.kind.grouping) +
               flag("varyColors", vary);
        tail = val("gapWidth", static_cast<long>(cg.GapWidth()));
        int overlap = g.kind.grouping == "clustered" ? cg.Overlap() : 100;
        if (overlap != 0) tail += val("overlap", static_cast<long>(overlap));
        tail += ids + "</c:barChart>";
        break;
      }
      case GroupKind::Line:
        head = "<c:lineChart>" + val("grouping", g.kind.grouping) + flag("varyColors", vary);
        if (cg.HasDropLines()) tail += "<c:dropLines/>";
        if (cg.HasHiLoLines()) tail += "<c:hiLowLines/>";
        tail += flag("marker", true) + ids + "</c:lineChart>";
        break;
      case GroupKind::Area:
        head = "<c:areaChart>" + val("grouping", g.kind.grouping) + flag("varyColors", vary);
        tail = (cg.HasDropLines() ? "<c:dropLines/>" : "") + ids + "</c:areaChart>";
        break;
      case GroupKind::Scatter:
        head = "<c:scatterChart>" + val("scatterStyle", "lineMarker") + flag("varyColors", vary);
        tail = ids + "</c:scatterChart>";
        break;
      case GroupKind::Pie:
        head = "<c:pieChart>" + flag("varyColors", vary);
        tail = val("firstSliceAng", static_cast<long>(cg.FirstSliceAngle())) + "</c:pieChart>";
        break;
      case GroupKind::Pie3D:
        head = "<c:pie3DChart>" + flag("varyColors", vary);
        tail = "</c:pie3DChart>";
        break;
      case GroupKind::Doughnut:
        head = "<c:doughnutChart>" + flag("varyColors", vary);
        tail = val("firstSliceAng", static_cast<long>(cg.FirstSliceAngle())) +
               val("holeSize", static_cast<long>(cg.DoughnutHoleSize())) + "</c:doughnutChart>";
        break;
      case GroupKind::Radar:
        head = "<c:radarChart>" + val("radarStyle", g.kind.grouping) + flag("varyColors", vary);
        tail = ids + "</c:radarChart>";
        break;
      default:
        return;
    }
    out += head;
    for (const ch::Series* s : g.series) series(*s, g, out);
    out += tail;
  }

  static std::string crossing(const ch::Axis* other, const char* fallback) {
    if (!other) return val("crosses", fallback);
    switch (other->Crosses()) {
      case ch::xlAxisCrossesCustom:
        return val("crossesAt", num(other->CrossesAt()));
      case ch::xlAxisCrossesMaximum:
        return val("crosses", "max");
      case ch::xlAxisCrossesMinimum:
        return val("crosses", "min");
      default:
        return val("crosses", fallback);
    }
  }

  // One axis of axis group `group`: `type` 1 (x: categories or scatter x values) or 2 (values).
  std::string axis(int group, int type) {
    const int g = group - 1;
    const ch::Axis* a = c_.HasAxis(type, group) ? c_.axis(type, group) : nullptr;
    const ch::Axis* other = c_.HasAxis(3 - type, group) ? c_.axis(3 - type, group) : nullptr;
    const bool category = type == ch::xlCategory && categoryX_[g];
    const char* element = category ? "c:catAx" : "c:valAx";
    std::string s = std::string("<") + element + ">" + val("axId", axisId(group, type));
    s += "<c:scaling>";
    if (a && a->ScaleType() == ch::xlScaleLogarithmic && !category)
      s += val("logBase", num(a->LogBase()));
    s += val("orientation", a && a->ReversePlotOrder() ? "maxMin" : "minMax");
    if (a && !category && !a->MaximumScaleIsAuto()) s += val("max", num(a->MaximumScale()));
    if (a && !category && !a->MinimumScaleIsAuto()) s += val("min", num(a->MinimumScale()));
    s += "</c:scaling>" + flag("delete", a == nullptr);
    // Positions: x below and values left; bars turn that round; the secondary group faces it.
    bool vertical = (type == ch::xlCategory) == horizontal_[g];
    const char* pos = vertical ? (group == 1 ? "l" : "r") : (group == 1 ? "b" : "t");
    if (group == 2 && type == ch::xlCategory) pos = vertical ? "l" : "b";
    s += val("axPos", pos);
    if (a && a->HasMajorGridlines())
      s += "<c:majorGridlines>" + spPr({}, lineXml(a->majorGridlines().Border())) +
           "</c:majorGridlines>";
    if (a && a->HasMinorGridlines())
      s += "<c:minorGridlines>" + spPr({}, lineXml(a->minorGridlines().Border())) +
           "</c:minorGridlines>";
    if (a && a->HasTitle() && !a->title().Text().empty())
      s += title(a->title(), rotation(a->title().Orientation()));
    if (a && !a->TickLabels().NumberFormatLinked())
      s += "<c:numFmt formatCode=\"" + xmlEscape(a->TickLabels().NumberFormat()) +
           "\" sourceLinked=\"0\"/>";
    else
      s += "<c:numFmt formatCode=\"General\" sourceLinked=\"1\"/>";
    auto tick = [](int mark) {
      switch (mark) {
        case ch::xlTickMarkCross:
          return "cross";
        case ch::xlTickMarkInside:
          return "in";
        case ch::xlTickMarkNone:
          return "none";
        default:
          return "out";
      }
    };
    s += val("majorTickMark", a ? tick(a->MajorTickMark()) : "out");
    s += val("minorTickMark", a ? tick(a->MinorTickMark()) : "none");
    const char* labels = "nextTo";
    if (a) {
      switch (a->TickLabelPosition()) {
        case ch::xlTickLabelPositionHigh:
          labels = "high";
          break;
        case ch::xlTickLabelPositionLow:
          labels = "low";
          break;
        case ch::xlTickLabelPositionNone:
          labels = "none";
          break;
        default:
          break;
      }
    }
    s += val("tickLblPos", labels);
    if (a) {
      s += spPr({}, lineXml(a->Border()));
      s += txPr(a->TickLabels().Font(), rotation(a->TickLabels().Orientation()));
    }
    s += val("crossAx", axisId(group, 3 - type));
    // Where this axis crosses the other is set on the other axis in the model. The secondary
    // value axis stands at the far end of its category axis unless told otherwise.
    s += crossing(other, group == 2 && type == ch::xlValue ? "max" : "autoZero");
    if (category) {
      s += flag("auto", true) + val("lblAlgn", "ctr") +
           val("lblOffset", static_cast<long>(a ? a->TickLabels().Offset() : 100));
      if (a && a->TickLabelSpacing() > 1)
        s += val("tickLblSkip", static_cast<long>(a->TickLabelSpacing()));
      if (a && a->TickMarkSpacing() > 1)
        s += val("tickMarkSkip", static_cast<long>(a->TickMarkSpacing()));
      s += flag("noMultiLvlLbl", false);
    } else {
      bool between = categoryX_[g] && (!other || other->AxisBetweenCategories());
      s += val("crossBetween", between ? "between" : "midCat");
      if (a && !a->MajorUnitIsAuto()) s += val("majorUnit", num(a->MajorUnit()));
      if (a && !a->MinorUnitIsAuto()) s += val("minorUnit", num(a->MinorUnit()));
    }
    return s + "</" + element + ">";
  }

  std::string axes() {
    std::string s;
    for (int group : {1, 2}) {
      if (!usesAxes_[group - 1]) continue;
      s += axis(group, ch::xlCategory) + axis(group, ch::xlValue);
    }
    return s;
  }

  std::string legend() {
    const ch::Legend& l = c_.legend();
    const std::string pos(fileText(kLegendTexts, l.Position()).value_or("r"));
    std::string s = "<c:legend>" + val("legendPos", pos);
    for (long i : l.deletedEntries())
      s += "<c:legendEntry>" + val("idx", i - 1) + flag("delete", true) + "</c:legendEntry>";
    s += flag("overlay", false);
    s += txPr(l.Font());
    return s + "</c:legend>";
  }

  const ch::ChartObject& obj_;
  const ch::Chart& c_;
  const sheet::Worksheet& ws_;
  // The part's text so far goes to `piece_` once it fills a piece: a cache of a million points
  // is never held whole.
  void handOver() {
    if (!piece_ || out_->size() < ZipWriter::kPiece) return;
    piece_(std::move(*out_));
    out_->clear();
  }

  ChartConstants& constants_;
  std::vector<LocalText>& notes_;
  const std::function<void(std::string)>& piece_;
  std::string* out_ = nullptr;  // the part's own text, which handOver() empties
  std::vector<Group> groups_;
  bool usesAxes_[2] = {false, false};
  bool categoryX_[2] = {false, false};
  bool horizontal_[2] = {false, false};
};

}  // namespace

std::string chartPartXml(const ch::ChartObject& obj, const sheet::Worksheet& ws,
                         ChartConstants& constants, std::vector<LocalText>& notes,
                         const std::function<void(std::string)>& piece) {
  return PartWriter(obj, ws, constants, notes, piece).write();
}

}  // namespace platform::io::detail
