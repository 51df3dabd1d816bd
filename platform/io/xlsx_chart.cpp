// Native charts from the chart model through libxlsxwriter. Series text is resolved at save
// time: a range is written as itself, and a name (an OFFSET over a count cell, say) is
// written as the range it resolves to now, since the library writes only ranges into a
// series. The chart object's own name is recorded as a fix and written into the package
// afterwards; a chart that needs more than the library can say is written through our own
// chart part (xlsx_chart_part.cpp), the library's chart only holding its place.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <xlsxwriter.h>

#include "platform/chart/chart.h"
#include "platform/chart/series_text.h"
#include "platform/formula/address.h"
#include "platform/formula/formula.h"
#include "platform/formula/number_text.h"
#include "platform/io/xlsx_detail.h"
#include "platform/sheet/application.h"
#include "platform/sheet/geometry.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

namespace {

namespace ch = platform::chart;

uint8_t chartType(int type, bool& known) {
  known = true;
  switch (type) {
    case ch::xlLine: case ch::xlLineMarkers: return LXW_CHART_LINE;
    case ch::xlLineStacked: case ch::xlLineMarkersStacked: return LXW_CHART_LINE_STACKED;
    case ch::xlLineStacked100: case ch::xlLineMarkersStacked100: return LXW_CHART_LINE_STACKED_PERCENT;
    case ch::xlXYScatter: return LXW_CHART_SCATTER;
    case ch::xlXYScatterLines: return LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS;
    case ch::xlXYScatterLinesNoMarkers: return LXW_CHART_SCATTER_STRAIGHT;
    case ch::xlXYScatterSmooth: return LXW_CHART_SCATTER_SMOOTH_WITH_MARKERS;
    case ch::xlXYScatterSmoothNoMarkers: return LXW_CHART_SCATTER_SMOOTH;
    case ch::xlColumnClustered: return LXW_CHART_COLUMN;
    case ch::xlColumnStacked: return LXW_CHART_COLUMN_STACKED;
    case ch::xlColumnStacked100: return LXW_CHART_COLUMN_STACKED_PERCENT;
    case ch::xlBarClustered: return LXW_CHART_BAR;
    case ch::xlBarStacked: return LXW_CHART_BAR_STACKED;
    case ch::xlBarStacked100: return LXW_CHART_BAR_STACKED_PERCENT;
    case ch::xlPie: case ch::xlPieExploded: return LXW_CHART_PIE;
    case ch::xlDoughnut: return LXW_CHART_DOUGHNUT;
    case ch::xlArea: return LXW_CHART_AREA;
    case ch::xlAreaStacked: return LXW_CHART_AREA_STACKED;
    case ch::xlAreaStacked100: return LXW_CHART_AREA_STACKED_PERCENT;
    case ch::xlRadar: return LXW_CHART_RADAR;
    case ch::xlRadarMarkers: return LXW_CHART_RADAR_WITH_MARKERS;
    case ch::xlRadarFilled: return LXW_CHART_RADAR_FILLED;
    default: known = false; return LXW_CHART_COLUMN;
  }
}

uint8_t markerType(int style) {
  switch (style) {
    case ch::xlMarkerStyleNone: return LXW_CHART_MARKER_NONE;
    case ch::xlMarkerStyleSquare: return LXW_CHART_MARKER_SQUARE;
    case ch::xlMarkerStyleDiamond: return LXW_CHART_MARKER_DIAMOND;
    case ch::xlMarkerStyleTriangle: return LXW_CHART_MARKER_TRIANGLE;
    case ch::xlMarkerStyleX: return LXW_CHART_MARKER_X;
    case ch::xlMarkerStyleStar: return LXW_CHART_MARKER_STAR;
    case ch::xlMarkerStyleDash: return LXW_CHART_MARKER_SHORT_DASH;
    case ch::xlMarkerStyleCircle: case ch::xlMarkerStyleDot: return LXW_CHART_MARKER_CIRCLE;
    case ch::xlMarkerStylePlus: return LXW_CHART_MARKER_PLUS;
    default: return LXW_CHART_MARKER_AUTOMATIC;
  }
}

// Line, scatter and radar types the host draws without markers.
bool withoutMarkers(int type) {
  switch (type) {
    case ch::xlLine: case ch::xlLineStacked: case ch::xlLineStacked100:
    case ch::xlXYScatterLinesNoMarkers: case ch::xlXYScatterSmoothNoMarkers: case ch::xlRadar:
      return true;
    default: return false;
  }
}

uint8_t legendPosition(int p) {
  switch (p) {
    case ch::xlLegendPositionTop: return LXW_CHART_LEGEND_TOP;
    case ch::xlLegendPositionBottom: return LXW_CHART_LEGEND_BOTTOM;
    case ch::xlLegendPositionLeft: return LXW_CHART_LEGEND_LEFT;
    case ch::xlLegendPositionCorner: return LXW_CHART_LEGEND_TOP_RIGHT;
    default: return LXW_CHART_LEGEND_RIGHT;
  }
}

// A colour of the model as the library takes it (black has a value of its own there, since
// 0 means "not set"), or nullopt when automatic or none.
std::optional<lxw_color_t> colorOf(const ch::ColorValue& c) {
  auto rgb = chartColor(c);
  if (!rgb) return std::nullopt;
  return *rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : *rgb;
}


// The line of an element, or false when the model leaves it to the host.
bool lineOf(const ch::Border& b, lxw_chart_line& line) {
  line = {};
  int style = b.LineStyle();
  bool any = false;
  if (style == sheet::xlLineStyleNone) {
    line.none = LXW_TRUE;
    return true;
  }
  if (auto c = colorOf(b.colorValue())) {
    line.color = *c;
    any = true;
  }
  if (b.weightPoints() || b.Weight() != sheet::xlThin) {
    line.width = static_cast<float>(chartLineWeight(b));
    any = true;
  }
  switch (style) {
    case sheet::xlDash: line.dash_type = LXW_CHART_LINE_DASH_DASH; any = true; break;
    case sheet::xlDot: line.dash_type = LXW_CHART_LINE_DASH_ROUND_DOT; any = true; break;
    case sheet::xlDashDot: line.dash_type = LXW_CHART_LINE_DASH_DASH_DOT; any = true; break;
    case sheet::xlDashDotDot: line.dash_type = LXW_CHART_LINE_DASH_LONG_DASH_DOT_DOT; any = true; break;
    default: break;
  }
  return any;
}

bool fillOf(const ch::FillFormat& f, lxw_chart_fill& fill) {
  fill = {};
  if (f.Visible() == 0) {
    fill.none = LXW_TRUE;
    return true;
  }
  if (auto c = colorOf(f.colorOf(0))) {
    fill.color = *c;
    return true;
  }
  return false;
}

lxw_chart_font fontOf(const ch::Font& f, std::string& nameStore) {
  lxw_chart_font font{};
  nameStore = f.Name();
  font.name = nameStore.data();
  font.size = f.Size();
  font.bold = f.Bold() ? LXW_TRUE : LXW_EXPLICIT_FALSE;
  font.italic = f.Italic() ? LXW_TRUE : LXW_FALSE;
  if (auto c = colorOf(f.colorValue())) font.color = *c;
  return font;
}

class SeriesText {
 public:
  explicit SeriesText(const sheet::Worksheet& ws) : ws_(ws) {}

  // "=Sheet1!$A$1:$A$5" for series text that is or yields one range; the text itself
  // otherwise, `literal` set when it is an array constant the library cannot take.
  std::string range(const std::string& text, bool& viaName, bool& literal) {
    SeriesSource s = resolveSeriesSource(ws_, text);
    viaName = s.viaName;
    literal = s.literal;
    if (!s.ok || s.literal) return text;
    return "=" + s.ref;
  }

 private:
  const sheet::Worksheet& ws_;
};

void applyAxis(lxw_chart_axis* axis, const ch::Axis& a, std::vector<std::string>& keep) {
  if (!a.MinimumScaleIsAuto()) chart_axis_set_min(axis, a.MinimumScale());
  if (!a.MaximumScaleIsAuto()) chart_axis_set_max(axis, a.MaximumScale());
  if (!a.MajorUnitIsAuto()) chart_axis_set_major_unit(axis, a.MajorUnit());
  if (!a.MinorUnitIsAuto()) chart_axis_set_minor_unit(axis, a.MinorUnit());
  if (a.ScaleType() == ch::xlScaleLogarithmic)
    chart_axis_set_log_base(axis, static_cast<uint16_t>(a.LogBase()));
  if (a.ReversePlotOrder()) chart_axis_set_reverse(axis);
  chart_axis_major_gridlines_set_visible(axis, a.HasMajorGridlines());
  chart_axis_minor_gridlines_set_visible(axis, a.HasMinorGridlines());
  if (a.HasTitle() && !a.title().Text().empty()) {
    keep.push_back(a.title().Text());
    chart_axis_set_name(axis, keep.back().c_str());
  }
  if (!a.TickLabels().NumberFormatLinked()) {
    keep.push_back(a.TickLabels().NumberFormat());
    chart_axis_set_num_format(axis, keep.back().c_str());
  }
  lxw_chart_line line;
  if (lineOf(a.Border(), line)) chart_axis_set_line(axis, &line);
}

// Where the other axis crosses `a`, set on the other axis as the library wants it.
void applyCrossing(lxw_chart_axis* other, const ch::Axis& a) {
  switch (a.Crosses()) {
    case ch::xlAxisCrossesCustom: chart_axis_set_crossing(other, a.CrossesAt()); break;
    case ch::xlAxisCrossesMaximum: chart_axis_set_crossing_max(other); break;
    case ch::xlAxisCrossesMinimum: chart_axis_set_crossing_min(other); break;
    default: break;
  }
}

}  // namespace

std::optional<std::uint32_t> chartColor(const ch::ColorValue& c) {
  switch (c.kind) {
    case ch::ColorValue::Kind::Rgb: return fileColor(static_cast<sheet::Rgb>(c.value));
    case ch::ColorValue::Kind::Index:
    // Scheme colours of the chart fill: the host's scheme numbers index its palette.
    case ch::ColorValue::Kind::Scheme:
      if (c.value >= 1 && c.value <= sheet::kPaletteSize)
        return fileColor(sheet::paletteColor(static_cast<std::int32_t>(c.value)));
      return std::nullopt;
    default: return std::nullopt;
  }
}

double chartLineWeight(const ch::Border& b) {
  if (auto p = b.weightPoints()) return *p;
  switch (b.Weight()) {
    case sheet::xlHairline: return 0.25;
    case sheet::xlMedium: return 1.5;
    case sheet::xlThick: return 2.25;
    default: return 0.75;
  }
}

SeriesSource resolveSeriesSource(const sheet::Worksheet& ws, const std::string& text) {
  SeriesSource out;
  sheet::Calculator& calc = ws.application().calculator();
  ch::SeriesReading r = ch::readSeriesText(text, calc, ws.id());
  if (!r.ok()) return out;
  out.values = std::move(r.values);
  out.viaName = r.viaName;
  out.literal = r.literal;
  if (!r.reference.areas.empty()) {
    formula::AddressOptions o;
    o.withSheet = true;
    std::string address = formula::formatAddress(r.reference, calc, o);
    out.ref = r.reference.isSingleArea() ? address : "(" + address + ")";
  }
  out.ok = out.literal || !out.ref.empty();
  return out;
}

std::string ChartConstants::add(const std::vector<formula::Value>& values) {
  // The same constant in several series shares its row.
  auto it = std::find(rows_.begin(), rows_.end(), values);
  if (it == rows_.end()) it = rows_.insert(rows_.end(), values);
  std::string row = std::to_string(it - rows_.begin() + 1);
  std::string last =
      formula::columnLetters(static_cast<std::int32_t>(values.empty() ? 0 : values.size() - 1));
  return formula::sheetPrefix("", sheet_) + "$A$" + row + ":$" + last + "$" + row;
}

void writeCharts(lxw_workbook* wb, lxw_worksheet* ws, const sheet::Worksheet& sheet,
                 const chart::ChartObjects& charts, std::vector<ChartFix>& fixes,
                 ChartConstants& constants, std::vector<std::string>& notes) {
  static thread_local std::size_t counter = 0;
  if (charts.Count() == 0) return;
  SeriesText text(sheet);
  std::size_t number = 0;
  for (const auto& f : fixes) number = std::max(number, f.chartNumber);
  // Places chart `x` as object `obj`; false when the library refuses it.
  auto insert = [&](lxw_chart* x, const ch::ChartObject& obj, ChartFix& fix) {
    // Placement: the cell under the top-left corner and the offset into it, in pixels.
    std::string marker = "tavo-chart-object-" + std::to_string(++counter);
    lxw_chart_options o{};
    o.description = marker.data();
    o.object_position = obj.Placement() == ch::xlFreeFloating ? LXW_OBJECT_DONT_MOVE_DONT_SIZE
                        : obj.Placement() == ch::xlMove         ? LXW_OBJECT_MOVE_DONT_SIZE
                                                                : LXW_OBJECT_MOVE_AND_SIZE;
    o.x_scale = obj.Width() * 4.0 / 3.0 / 480.0;
    o.y_scale = obj.Height() * 4.0 / 3.0 / 288.0;
    // The cell under the corner in the sheet's own rows and columns, so the chart sits on
    // the same cells in every program, whatever height it gives rows of no set height.
    const sheet::SheetGeometry& g = sheet.geometry();
    auto lastAtOrBefore = [](double at, std::int32_t count, auto start) {
      std::int32_t lo = 0, hi = count - 1;
      while (lo < hi) {
        std::int32_t mid = lo + (hi - lo + 1) / 2;
        if (start(mid) <= at) lo = mid;
        else hi = mid - 1;
      }
      return lo;
    };
    const std::int32_t row = lastAtOrBefore(obj.Top(), formula::kMaxRows, [&](std::int32_t r) { return g.top(r); });
    const std::int32_t col = lastAtOrBefore(obj.Left(), formula::kMaxCols, [&](std::int32_t c) { return g.left(c); });
    o.x_offset = static_cast<int32_t>(std::lround((obj.Left() - g.left(col)) * 4.0 / 3.0));
    o.y_offset = static_cast<int32_t>(std::lround((obj.Top() - g.top(row)) * 4.0 / 3.0));
    lxw_error e = worksheet_insert_chart_opt(ws, row, col, x, &o);
    if (e != LXW_NO_ERROR) {
      notes.push_back(obj.Name() + ": not saved (" + lxw_strerror(e) + ")");
      return false;
    }
    fix.chartNumber = ++number;
    fix.objectName = obj.Name();
    fix.marker = marker;
    if (const ch::ShapeGroup* g = charts.groupOf(obj)) {
      fix.group = g->name;
      const double emuPerPoint = 12700;
      fix.emu[0] = obj.Left() * emuPerPoint;
      fix.emu[1] = obj.Top() * emuPerPoint;
      fix.emu[2] = obj.Width() * emuPerPoint;
      fix.emu[3] = obj.Height() * emuPerPoint;
    }
    return true;
  };
  // The library refuses a series without values and a range it cannot read, and with them
  // the whole chart: such charts go through our own part, which keeps them.
  // The library writes a chart's numbers (cached values too) with 16 significant digits: a
  // chart holding one that needs more is written through our own part, which is exact.
  auto exact = [](double x) { return libraryWritesExactly(x); };
  auto exactValues = [&](const SeriesSource& src) {
    return std::all_of(src.values.begin(), src.values.end(),
                       [&](const formula::Value& v) { return !v.isNumber() || exact(v.asNumber()); });
  };
  auto libraryTakes = [&](const ch::Chart& c) {
    for (const auto& sp : c.SeriesCollection()) {
      if (!sp->Values().isFormula()) return false;
      SeriesSource values = resolveSeriesSource(sheet, sp->Values().formula());
      if (!values.ok || !exactValues(values)) return false;
      if (sp->XValues().isFormula()) {
        SeriesSource x = resolveSeriesSource(sheet, sp->XValues().formula());
        if (!x.ok || !exactValues(x)) return false;
      }
      for (long t = 1; t <= sp->Trendlines().Count(); ++t) {
        const ch::Trendline& tl = sp->Trendlines(t);
        if (!exact(tl.Forward()) || !exact(tl.Backward()) || (!tl.InterceptIsAuto() && !exact(tl.Intercept())))
          return false;
      }
    }
    for (int type : {ch::xlCategory, ch::xlValue}) {
      const ch::Axis* a = c.HasAxis(type, 1) ? c.axis(type, 1) : nullptr;
      if (!a) continue;
      if ((!a->MinimumScaleIsAuto() && !exact(a->MinimumScale())) ||
          (!a->MaximumScaleIsAuto() && !exact(a->MaximumScale())) ||
          (!a->MajorUnitIsAuto() && !exact(a->MajorUnit())) ||
          (!a->MinorUnitIsAuto() && !exact(a->MinorUnit())) || !exact(a->CrossesAt()))
        return false;
    }
    return c.SeriesCollection().Count() > 0;
  };
  for (ch::ChartObject& obj : charts) {
    ch::Chart& c = obj.Chart();
    if (needsOwnChartPart(c) || !libraryTakes(c)) {
      ChartFix fix;
      fix.part = chartPartXml(obj, sheet, constants, notes);
      // The library's chart only holds the place: its drawing, anchor and relationships stay,
      // its part is replaced by ours.
      lxw_chart* x = workbook_add_chart(wb, LXW_CHART_LINE);
      lxw_chart_series* placeholder = chart_add_series(x, nullptr, nullptr);
      chart_series_set_values(placeholder, sheet.name().c_str(), 0, 0, 0, 0);
      if (insert(x, obj, fix)) fixes.push_back(std::move(fix));
      continue;
    }
    bool known;
    lxw_chart* x = workbook_add_chart(wb, chartType(c.ChartType(), known));
    if (!known) notes.push_back(obj.Name() + ": chart type written as clustered columns");
    std::vector<std::string> keep;  // texts the library reads before the chart is written
    keep.reserve(64);
    const bool scatter = ch::chartFamily(c.ChartType()) == ch::ChartFamily::XY;
    for (const auto& sp : c.SeriesCollection()) {
      ch::Series& s = *sp;
      bool viaName = false, literal = false, xName = false, xLiteral = false;
      std::string values = s.Values().isFormula() ? text.range(s.Values().formula(), viaName, literal) : "";
      std::string cats = s.XValues().isFormula() ? text.range(s.XValues().formula(), xName, xLiteral) : "";
      if (viaName || xName)
        notes.push_back(obj.Name() + ": a series bound to a name is written as the range it "
                                     "resolves to");
      lxw_chart_series* xs = chart_add_series(x, cats.empty() ? nullptr : cats.c_str(),
                                              values.empty() ? nullptr : values.c_str());
      if (!xs) {
        notes.push_back(obj.Name() + ": a series the library refuses is left out");
        continue;
      }
      if (s.nameSet()) {
        std::string name = s.Name();
        bool n1 = false, n2 = false;
        if (name.starts_with("=\"") && name.ends_with("\"") && name.size() >= 3) {
          name = name.substr(2, name.size() - 3);
        } else if (name.starts_with("=")) {
          name = text.range(name, n1, n2);
        }
        keep.push_back(name);
        chart_series_set_name(xs, keep.back().c_str());
      }
      lxw_chart_line line;
      if (lineOf(s.Border(), line)) chart_series_set_line(xs, &line);
      lxw_chart_fill fill;
      if (!scatter && fillOf(s.Fill(), fill)) chart_series_set_fill(xs, &fill);
      int ms = s.MarkerStyle();
      if (ms != ch::xlMarkerStyleAutomatic) chart_series_set_marker_type(xs, markerType(ms));
      // The library leaves markers to the reader's default; types without them must say so.
      else if (withoutMarkers(s.ChartType())) chart_series_set_marker_type(xs, LXW_CHART_MARKER_NONE);
      if (ms != ch::xlMarkerStyleNone) {
        chart_series_set_marker_size(xs, static_cast<uint8_t>(s.MarkerSize()));
        lxw_chart_fill mf{};
        if (auto col = colorOf(s.marker().background())) {
          mf.color = *col;
          chart_series_set_marker_fill(xs, &mf);
        }
        lxw_chart_line ml{};
        if (auto col = colorOf(s.marker().foreground())) {
          ml.color = *col;
          chart_series_set_marker_line(xs, &ml);
        }
      }
      if (s.Smooth()) chart_series_set_smooth(xs, LXW_TRUE);
      // Points formatted on their own.
      if (!s.formattedPoints().empty()) {
        long last = s.formattedPoints().rbegin()->first;
        std::vector<lxw_chart_line> lines(last);
        std::vector<lxw_chart_fill> fills(last);
        std::vector<lxw_chart_point> points(last);
        std::vector<lxw_chart_point*> list(last + 1, nullptr);
        for (long i = 1; i <= last; ++i) {
          auto it = s.formattedPoints().find(i);
          lxw_chart_point& p = points[i - 1];
          p = {};
          if (it != s.formattedPoints().end()) {
            if (lineOf(it->second->Border(), lines[i - 1])) p.line = &lines[i - 1];
            if (fillOf(it->second->Fill(), fills[i - 1])) p.fill = &fills[i - 1];
          }
          list[i - 1] = &p;
        }
        chart_series_set_points(xs, list.data());
      }
      if (s.HasDataLabels()) {
        chart_series_set_labels(xs);
        const ch::DataLabels& dl = s.DataLabels();
        chart_series_set_labels_options(xs, dl.ShowSeriesName(), dl.ShowCategoryName(),
                                        dl.ShowValue());
        if (dl.ShowPercent()) chart_series_set_labels_percentage(xs);
      }
      if (s.Trendlines().Count() > 0) {
        ch::Trendline& t = const_cast<ch::Series&>(s).Trendlines(1);
        uint8_t type = LXW_CHART_TRENDLINE_TYPE_LINEAR;
        uint8_t value = 0;
        switch (t.Type()) {
          case ch::xlLogarithmic: type = LXW_CHART_TRENDLINE_TYPE_LOG; break;
          case ch::xlPolynomial: type = LXW_CHART_TRENDLINE_TYPE_POLY; value = static_cast<uint8_t>(t.Order()); break;
          case ch::xlPower: type = LXW_CHART_TRENDLINE_TYPE_POWER; break;
          case ch::xlExponential: type = LXW_CHART_TRENDLINE_TYPE_EXP; break;
          case ch::xlMovingAvg: type = LXW_CHART_TRENDLINE_TYPE_AVERAGE; value = static_cast<uint8_t>(t.Period()); break;
          default: break;
        }
        chart_series_set_trendline(xs, type, value);
        if (t.Forward() != 0 || t.Backward() != 0)
          chart_series_set_trendline_forecast(xs, t.Forward(), t.Backward());
        if (t.DisplayEquation()) chart_series_set_trendline_equation(xs);
        if (t.DisplayRSquared()) chart_series_set_trendline_r_squared(xs);
        if (!t.InterceptIsAuto()) chart_series_set_trendline_intercept(xs, t.Intercept());
        if (!t.NameIsAuto()) {
          keep.push_back(t.Name());
          chart_series_set_trendline_name(xs, keep.back().c_str());
        }
        lxw_chart_line tl;
        if (lineOf(t.Border(), tl)) chart_series_set_trendline_line(xs, &tl);
      }
      for (int dir : {static_cast<int>(ch::xlY), static_cast<int>(ch::xlX)}) {
        const ch::ErrorBars* eb = s.errorBars(dir);
        if (!eb || eb->Include() == ch::xlErrorBarIncludeNone) continue;
        lxw_series_error_bars* bars = chart_series_get_error_bars(
            xs, dir == ch::xlY ? LXW_CHART_ERROR_BAR_AXIS_Y : LXW_CHART_ERROR_BAR_AXIS_X);
        if (!bars) continue;
        double amount = 1;
        if (!eb->Amount().isFormula() && !eb->Amount().values().empty() &&
            eb->Amount().values().front().isNumber())
          amount = eb->Amount().values().front().asNumber();
        uint8_t type = LXW_CHART_ERROR_BAR_TYPE_FIXED;
        switch (eb->Type()) {
          case ch::xlErrorBarTypePercent: type = LXW_CHART_ERROR_BAR_TYPE_PERCENTAGE; break;
          case ch::xlErrorBarTypeStDev: type = LXW_CHART_ERROR_BAR_TYPE_STD_DEV; break;
          case ch::xlErrorBarTypeStError: type = LXW_CHART_ERROR_BAR_TYPE_STD_ERROR; break;
          case ch::xlErrorBarTypeCustom:
            notes.push_back(obj.Name() + ": custom error bars are written as fixed bars");
            break;
          default: break;
        }
        chart_series_set_error_bars(bars, type, amount);
        chart_series_set_error_bars_direction(
            bars, eb->Include() == ch::xlErrorBarIncludePlusValues    ? LXW_CHART_ERROR_BAR_DIR_PLUS
                  : eb->Include() == ch::xlErrorBarIncludeMinusValues ? LXW_CHART_ERROR_BAR_DIR_MINUS
                                                                      : LXW_CHART_ERROR_BAR_DIR_BOTH);
        chart_series_set_error_bars_endcap(
            bars, eb->EndStyle() == ch::xlNoCap ? LXW_CHART_ERROR_BAR_NO_CAP : LXW_CHART_ERROR_BAR_END_CAP);
        lxw_chart_line bl;
        if (lineOf(eb->Border(), bl)) chart_series_set_error_bars_line(bars, &bl);
      }
    }

    // Fonts: the chart-area font reaches every text, as the host applies it.
    std::string fontName;
    lxw_chart_font font = fontOf(c.ChartArea().Font(), fontName);
    if (ch::chartTypeHasAxes(c.ChartType())) {
      for (int type : {ch::xlCategory, ch::xlValue}) {
        lxw_chart_axis* axis = type == ch::xlCategory ? x->x_axis : x->y_axis;
        if (!c.HasAxis(type, ch::xlPrimary)) {
          chart_axis_off(axis);
          continue;
        }
        const ch::Axis* ap = c.axis(type, ch::xlPrimary);
        if (!ap) continue;
        const ch::Axis& a = *ap;
        applyAxis(axis, a, keep);
        applyCrossing(type == ch::xlCategory ? x->y_axis : x->x_axis, a);
        chart_axis_set_num_font(axis, &font);
        lxw_chart_font nf = font;
        chart_axis_set_name_font(axis, &nf);
      }
    }
    if (c.HasTitle()) {
      std::string titleFont;
      lxw_chart_font tf = fontOf(c.title().Font(), titleFont);
      keep.push_back(c.title().Text());
      if (!keep.back().empty()) chart_title_set_name(x, keep.back().c_str());
      chart_title_set_name_font(x, &tf);
    } else {
      chart_title_off(x);
    }
    if (c.HasLegend()) {
      chart_legend_set_position(x, legendPosition(c.legend().Position()));
      chart_legend_set_font(x, &font);
    } else {
      chart_legend_set_position(x, LXW_CHART_LEGEND_NONE);
    }
    lxw_chart_line line;
    lxw_chart_fill fill;
    if (lineOf(c.ChartArea().Border(), line)) chart_chartarea_set_line(x, &line);
    if (fillOf(c.ChartArea().Fill(), fill)) chart_chartarea_set_fill(x, &fill);
    if (lineOf(c.PlotArea().Border(), line)) chart_plotarea_set_line(x, &line);
    if (fillOf(c.PlotArea().Fill(), fill)) chart_plotarea_set_fill(x, &fill);

    ChartFix fix;
    if (insert(x, obj, fix)) fixes.push_back(std::move(fix));
  }
}

}  // namespace platform::io::detail
