/*
 * Implements a chart's series with their points, markers, trendlines and error bars. The
 * collection owns its series and a series owns its parts, while the parts keep plain pointers
 * back; Delete goes through the owner and destroys the object, so references to it end there. A
 * point starts from its series' formatting, and where both were set the later setting wins. Point
 * counts come from literal values or, for formulas, from the chart's data source. The chart is
 * told when a series changes axis group or is removed.
 */
#include "platform/chart/series.h"

#include <algorithm>

#include "platform/chart/chart.h"
#include "platform/chart/chart_error.h"
#include "platform/formula/number_text.h"

namespace platform::chart {

// --- markers ----------------------------------------------------------------------------

int MarkerSettings::style() const {
  return effectiveValue(this, &MarkerSettings::style_, int(xlMarkerStyleAutomatic));
}
void MarkerSettings::style(int v) {
  switch (v) {
    case xlMarkerStyleAutomatic:
    case xlMarkerStyleCircle:
    case xlMarkerStyleDash:
    case xlMarkerStyleDiamond:
    case xlMarkerStyleDot:
    case xlMarkerStyleNone:
    case xlMarkerStylePicture:
    case xlMarkerStylePlus:
    case xlMarkerStyleSquare:
    case xlMarkerStyleStar:
    case xlMarkerStyleTriangle:
    case xlMarkerStyleX:
      style_.set(v);
      return;
    default:
      failSet("MarkerStyle", "Series");
  }
}
// The host draws markers 5 points wide until told otherwise and takes 2 to 72.
int MarkerSettings::size() const { return effectiveValue(this, &MarkerSettings::size_, 5); }
void MarkerSettings::size(int v) {
  if (v < 2 || v > 72) failSet("MarkerSize", "Series");
  size_.set(v);
}
ColorValue MarkerSettings::background() const {
  return effectiveValue(this, &MarkerSettings::background_, ColorValue{});
}
ColorValue MarkerSettings::foreground() const {
  return effectiveValue(this, &MarkerSettings::foreground_, ColorValue{});
}

// Gives 0 for automatic, indexed and scheme colours, the same number as RGB black.
static long rgbOf(ColorValue c) { return c.kind == ColorValue::Kind::Rgb ? c.value : 0; }

// --- Point ------------------------------------------------------------------------------

Point::Point(Series& series)
    : series_(&series),
      marker_(&series.marker()),
      border_(&series.Border()),
      fill_(&series.Fill()),
      label_(&series.DataLabels(), &series.DataLabels().Font()) {}

long Point::MarkerBackgroundColor() const { return rgbOf(marker_.background()); }
long Point::MarkerForegroundColor() const { return rgbOf(marker_.foreground()); }

bool Point::HasDataLabel() const {
  const Setting<bool>& whole = series_->hasDataLabelsSetting();
  const Setting<bool>* s = &hasDataLabel_;
  // The series' switch overrides the point's only when it was set later. With the point at stamp 5
  // and the series at 9 the series decides; set the point again at 12 and the point decides. With
  // neither set there is no label.
  if (!s->isSet() || (whole.isSet() && whole.stamp() > s->stamp())) s = &whole;
  return s->isSet() && s->value();
}

DataLabel& Point::DataLabel() {
  // The label object exists all along, but it can be reached only while the label is on.
  if (!HasDataLabel()) failGet("DataLabel", "Point");
  return label_;
}

void Point::ApplyDataLabels(int type) {
  HasDataLabel(true);
  label_.Type(type);
}

// --- Trendline --------------------------------------------------------------------------

Trendline::Trendline(Series& series, const TrendlineOptions& o)
    : series_(&series),
      type_(o.type),
      forward_(o.forward),
      backward_(o.backward),
      intercept_(o.intercept),
      displayEquation_(o.displayEquation),
      displayRSquared_(o.displayRSquared),
      name_(o.name),
      label_(nullptr, &series.chart().ChartArea().Font()) {
  // type_ already holds this value; the setter is called to check it. A throw here, or from Order
  // or Period, leaves the constructor before Trendlines::Add has stored anything, so the list
  // stays as it was.
  Type(o.type);
  if (o.order) Order(*o.order);
  if (o.period) Period(*o.period);
}

void Trendline::Type(int v) {
  switch (v) {
    case xlExponential:
    case xlLinear:
    case xlLogarithmic:
    case xlMovingAvg:
    case xlPolynomial:
    case xlPower:
      type_ = v;
      return;
    default:
      failSet("Type", "Trendline");
  }
}
void Trendline::Order(int v) {
  if (v < 2 || v > 6) failSet("Order", "Trendline");
  order_ = v;
}
void Trendline::Period(int v) {
  if (v < 2) failSet("Period", "Trendline");
  period_ = v;
}

// Built anew on each call when no name was given, so it follows changes of type, period and series
// name. A moving average of period 3 on a series shown as Sales reads "3 per. Mov. Avg. (Sales)".
std::string Trendline::Name() const {
  if (!name_.empty()) return name_;
  std::string kind;
  switch (type_) {
    case xlExponential:
      kind = "Expon.";
      break;
    case xlLogarithmic:
      kind = "Log.";
      break;
    case xlPolynomial:
      kind = "Poly.";
      break;
    case xlPower:
      kind = "Power";
      break;
    case xlMovingAvg:
      kind = std::to_string(period_) + " per. Mov. Avg.";
      break;
    // The type setter admits six types and five have a case above, so only xlLinear arrives here.
    default:
      kind = "Linear";
      break;
  }
  return kind + " (" + series_->displayName() + ")";
}

DataLabel& Trendline::DataLabel() {
  // The label carries the equation or R-squared; with both off there is nothing to reach.
  if (!displayEquation_ && !displayRSquared_) failGet("DataLabel", "Trendline");
  return label_;
}

// Destroys this object, so neither it nor a reference to it may be used after the call.
void Trendline::Delete() { series_->Trendlines().remove(*this); }

Trendline& Trendlines::Add(const TrendlineOptions& o) {
  // Held by pointer, so references returned earlier stay valid when the list grows.
  items_.push_back(std::make_unique<Trendline>(*series_, o));
  return *items_.back();
}

Trendline& Trendlines::Item(long index) {
  if (index < 1 || index > Count()) failMethod("Trendlines", "Series");
  return *items_[index - 1];
}

// Matches by address, not by content, so an equal trendline stays; one that is not in the list
// changes nothing.
void Trendlines::remove(const Trendline& t) {
  std::erase_if(items_, [&](const auto& p) { return p.get() == &t; });
}

// --- ErrorBars --------------------------------------------------------------------------

void ErrorBars::EndStyle(int v) {
  if (v != xlCap && v != xlNoCap) failSet("EndStyle", "ErrorBars");
  endStyle_ = v;
}

// Replaces the whole definition but not the end style, so bars defined again keep their caps.
void ErrorBars::define(int include, int type, SeriesData amount, SeriesData minus) {
  include_ = include;
  type_ = type;
  amount_ = std::move(amount);
  minus_ = std::move(minus);
}

void ErrorBars::Delete() { series_->removeErrorBars(*this); }

// --- Points -----------------------------------------------------------------------------

long PointsCollection::Count() const { return s_->pointCount().value_or(0); }
Point& PointsCollection::Item(long index) { return s_->Points(index); }

// --- Series -----------------------------------------------------------------------------

Series::Series(Chart& chart, SeriesCollection& owner)
    : chart_(&chart), owner_(&owner), labels_(nullptr, &chart.ChartArea().Font()) {}

std::string Series::Name() const {
  if (name_) return *name_;
  // The default name follows the position: delete the first series and an unnamed "Series2"
  // becomes "Series1".
  return "Series" + std::to_string(PlotOrder());
}

std::string Series::displayName() const { return displayText(Name(), chart_->dataSource()); }

long Series::PlotOrder() const { return owner_->indexOf(*this); }

int Series::ChartType() const { return chartType_.value_or(chart_->ChartType()); }

bool Series::drawsLine() const {
  if (border_.LineStyle() == xlLineStyleNone) return false;
  const int type = ChartType();
  // These types draw no line of their own, so one appears only if the border was given a style,
  // colour or weight.
  if (type == xlXYScatter || type == xlBubble || type == xlBubble3DEffect) return border_.lineGiven();
  return true;
}
void Series::ChartType(int type) {
  if (!isChartType(type)) failSet("ChartType", "Series");
  chartType_ = type;
}

void Series::AxisGroup(int group) {
  if (group != xlPrimary && group != xlSecondary) failSet("AxisGroup", "Series");
  // Returns early so the chart is not notified when nothing changed.
  if (group == axisGroup_) return;
  axisGroup_ = group;
  chart_->seriesAxisGroupChanged();
}

long Series::MarkerBackgroundColor() const { return rgbOf(marker_.background()); }
long Series::MarkerForegroundColor() const { return rgbOf(marker_.foreground()); }

// Empty means the count cannot be known, as no data source is attached; 0 means the source was
// asked and the formula failed or gave no values. Points() treats the two differently.
std::optional<long> Series::pointCount() const {
  if (!values_.isFormula()) return static_cast<long>(values_.values().size());
  if (chart_->dataSource() == nullptr) return std::nullopt;
  ResolvedData r = chart_->dataSource()->resolve(values_.formula());
  return r.ok() ? static_cast<long>(r.values.size()) : 0L;
}

Point& Series::Points(long index) {
  if (index < 1) failMethod("Points", "Series");
  // Engines format thousands of points one by one: count once, and again only when an
  // index goes past the count, as the data may have grown since.
  if (index > knownCount_) {
    std::optional<long> n = pointCount();
    // With an unknown count the index is taken on trust and becomes the count: Points(5) is
    // accepted, and Points(3) then passes without asking. With a known one, asking for 12 when the
    // source has 11 stores 11 and fails.
    knownCount_ = n ? *n : index;
    if (index > knownCount_) failMethod("Points", "Series");
  }
  auto& p = points_[index];
  // Made on first access and kept, so asking for the same index again returns the same object with
  // its formatting.
  if (!p) p = std::make_unique<Point>(*this);
  return *p;
}

// Labels turned on without being told what to show show the values, as the host's do.
void Series::HasDataLabels(bool v) {
  hasDataLabels_.set(v);
  if (v && !labels_.showSet()) labels_.ShowValue(true);
}

void Series::ApplyDataLabels(int type) {
  // Comes first because it may turn on values as the default; the type applied after it has the
  // last word.
  HasDataLabels(true);
  labels_.Type(type);
}

ErrorBars& Series::ErrorBar(int direction, int include, int type, SeriesData amount,
                            SeriesData minusValues) {
  // All three arguments are checked before a slot is touched, so a refused call leaves existing
  // bars as they were.
  if (direction != xlX && direction != xlY) failMethod("ErrorBar", "Series");
  if (include != xlErrorBarIncludeBoth && include != xlErrorBarIncludeMinusValues &&
      include != xlErrorBarIncludeNone && include != xlErrorBarIncludePlusValues) {
    failMethod("ErrorBar", "Series");
  }
  if (type != xlErrorBarTypeCustom && type != xlErrorBarTypeFixedValue &&
      type != xlErrorBarTypePercent && type != xlErrorBarTypeStDev &&
      type != xlErrorBarTypeStError) {
    failMethod("ErrorBar", "Series");
  }
  auto& bars = direction == xlX ? xBars_ : yBars_;
  // Spelled from the global namespace because ErrorBars alone names the member function inside
  // Series. Existing bars are redefined in place, which keeps references to them valid.
  if (!bars) bars = std::make_unique<::platform::chart::ErrorBars>(*this, direction);
  bars->define(include, type, std::move(amount), std::move(minusValues));
  lastBars_ = direction;
  return *bars;
}

void Series::HasErrorBars(bool v) {
  if (v) {
    // Bars that already exist keep their definition; only a series without any gets these
    // defaults.
    if (!HasErrorBars()) ErrorBar(xlY, xlErrorBarIncludeBoth, xlErrorBarTypeFixedValue);
  } else {
    xBars_.reset();
    yBars_.reset();
  }
}

// Prefers the direction defined last and falls back to the other: after X, then Y, then deleting
// Y, it returns the X bars.
ErrorBars& Series::ErrorBars() {
  auto* last = (lastBars_ == xlX ? xBars_ : yBars_).get();
  auto* other = (lastBars_ == xlX ? yBars_ : xBars_).get();
  if (last != nullptr) return *last;
  if (other != nullptr) return *other;
  failGet("ErrorBars", "Series");
}

const ErrorBars* Series::errorBars(int direction) const {
  return (direction == xlX ? xBars_ : yBars_).get();
}

void Series::removeErrorBars(const ::platform::chart::ErrorBars& bars) {
  if (xBars_.get() == &bars) xBars_.reset();
  if (yBars_.get() == &bars) yBars_.reset();
}

void Series::Delete() { owner_->remove(*this); }

// --- SeriesCollection -------------------------------------------------------------------

Series& SeriesCollection::NewSeries() {
  if (static_cast<long>(items_.size()) >= kMaxSeries)
    throw ChartError("The maximum number of data series per chart is 255.");
  items_.push_back(std::make_unique<Series>(*chart_, *this));
  return *items_.back();
}

// One source may yield several series; all are added in the splitter's order and the first is
// returned.
Series& SeriesCollection::Add(std::string_view source, XlRowCol rowcol,
                              const SeriesSourceSplitter& splitter) {
  std::vector<SeriesSourceParts> parts = splitter.split(source, rowcol);
  if (parts.empty()) failMethod("Add", "SeriesCollection");
  Series* first = nullptr;
  for (const SeriesSourceParts& p : parts) {
    Series& s = NewSeries();
    // An empty name is left unset, so that Name() supplies the numbered default.
    if (!p.Name.empty()) s.Name(p.Name);
    s.Values(p.Values);
    if (!p.XValues.empty()) s.XValues(p.XValues);
    if (first == nullptr) first = &s;
  }
  return *first;
}

Series& SeriesCollection::Item(long index) {
  if (index < 1 || index > Count()) failMethod("SeriesCollection", "Chart");
  return *items_[index - 1];
}

// Counts from 1 to match Item; 0 means the series is not in this collection.
long SeriesCollection::indexOf(const Series& s) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].get() == &s) return static_cast<long>(i) + 1;
  }
  return 0;
}

void SeriesCollection::remove(const Series& s) {
  std::erase_if(items_, [&](const auto& p) { return p.get() == &s; });
  // The removed series may have been the last in its axis group, so the chart is told. By now s
  // refers to a destroyed object and must not be read.
  chart_->seriesAxisGroupChanged();
}

}  // namespace platform::chart
