#pragma once
// Series of a chart, their points, trendlines and error bars.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/chart/constants.h"
#include "platform/chart/format.h"
#include "platform/chart/series_data.h"
#include "platform/chart/text.h"

namespace platform::chart {

class Chart;
class Series;
class SeriesCollection;

// Marker settings of a series or of one point.
class MarkerSettings {
 public:
  explicit MarkerSettings(const MarkerSettings* inheritFrom) : parent_(inheritFrom) {}
  int style() const;
  void style(int v);
  int size() const;
  void size(int v);
  ColorValue background() const;
  void background(ColorValue c) { background_.set(c); }
  ColorValue foreground() const;
  void foreground(ColorValue c) { foreground_.set(c); }
  const MarkerSettings* inheritFrom() const { return parent_; }

 private:
  const MarkerSettings* parent_;
  Setting<int> style_, size_;
  Setting<ColorValue> background_, foreground_;
};

// One point of a series. Its formats and label read the series' where they are not its own.
class Point {
 public:
  explicit Point(Series& series);
  Point(const Point&) = delete;
  Point& operator=(const Point&) = delete;

  int MarkerStyle() const { return marker_.style(); }
  void MarkerStyle(int v) { marker_.style(v); }
  int MarkerSize() const { return marker_.size(); }
  void MarkerSize(int v) { marker_.size(v); }
  long MarkerBackgroundColor() const;
  void MarkerBackgroundColor(long rgb) { marker_.background(ColorValue::rgb(rgb)); }
  int MarkerBackgroundColorIndex() const { return marker_.background().colorIndex(); }
  void MarkerBackgroundColorIndex(int i) { marker_.background(ColorValue::index(i)); }
  long MarkerForegroundColor() const;
  void MarkerForegroundColor(long rgb) { marker_.foreground(ColorValue::rgb(rgb)); }
  int MarkerForegroundColorIndex() const { return marker_.foreground().colorIndex(); }
  void MarkerForegroundColorIndex(int i) { marker_.foreground(ColorValue::index(i)); }
  const MarkerSettings& marker() const { return marker_; }

  // The line into this point (line and scatter charts) or the outline of its column.
  ::platform::chart::Border& Border() { return border_; }
  const ::platform::chart::Border& Border() const { return border_; }
  ::platform::chart::Interior Interior() { return ::platform::chart::Interior(fill_); }
  FillFormat& Fill() { return fill_; }
  const FillFormat& Fill() const { return fill_; }
  ChartFormat Format() { return ChartFormat(border_, fill_); }

  bool HasDataLabel() const;
  void HasDataLabel(bool v) { hasDataLabel_.set(v); }
  // The point's label; the host refuses it while the point shows none.
  ::platform::chart::DataLabel& DataLabel();
  const ::platform::chart::DataLabel& label() const { return label_; }
  void ApplyDataLabels(int type = xlDataLabelsShowValue);

 private:
  Series* series_;
  MarkerSettings marker_;
  ::platform::chart::Border border_;
  FillFormat fill_;
  Setting<bool> hasDataLabel_;
  ::platform::chart::DataLabel label_;
};

// Trendlines.Add's named arguments, given by name:
//   Trendlines().Add(TrendlineOptions().Type(xlPolynomial).Order(3))
struct TrendlineOptions {
  int type = xlLinear;        // XlTrendlineType
  std::optional<int> order;   // polynomial: 2 to 6 (2 when left out)
  std::optional<int> period;  // moving average: 2 or more (2 when left out)
  double forward = 0;
  double backward = 0;
  std::optional<double> intercept;
  bool displayEquation = false;
  bool displayRSquared = false;
  std::string name;  // "" for the host's automatic name

  TrendlineOptions& Type(int v) {
    type = v;
    return *this;
  }
  TrendlineOptions& Order(int v) {
    order = v;
    return *this;
  }
  TrendlineOptions& Period(int v) {
    period = v;
    return *this;
  }
  TrendlineOptions& Forward(double v) {
    forward = v;
    return *this;
  }
  TrendlineOptions& Backward(double v) {
    backward = v;
    return *this;
  }
  TrendlineOptions& Intercept(double v) {
    intercept = v;
    return *this;
  }
  TrendlineOptions& DisplayEquation(bool v) {
    displayEquation = v;
    return *this;
  }
  TrendlineOptions& DisplayRSquared(bool v) {
    displayRSquared = v;
    return *this;
  }
  TrendlineOptions& Name(std::string v) {
    name = std::move(v);
    return *this;
  }
};

class Trendline {
 public:
  Trendline(Series& series, const TrendlineOptions& o);
  Trendline(const Trendline&) = delete;
  Trendline& operator=(const Trendline&) = delete;

  int Type() const { return type_; }
  void Type(int v);
  int Order() const { return order_; }
  void Order(int v);
  int Period() const { return period_; }
  void Period(int v);
  double Forward() const { return forward_; }
  void Forward(double v) { forward_ = v; }
  double Backward() const { return backward_; }
  void Backward(double v) { backward_ = v; }
  double Intercept() const { return intercept_.value_or(0); }
  void Intercept(double v) { intercept_ = v; }
  bool InterceptIsAuto() const { return !intercept_.has_value(); }
  void InterceptIsAuto(bool v) {
    if (v) intercept_.reset();
  }
  bool DisplayEquation() const { return displayEquation_; }
  void DisplayEquation(bool v) { displayEquation_ = v; }
  bool DisplayRSquared() const { return displayRSquared_; }
  void DisplayRSquared(bool v) { displayRSquared_ = v; }
  // The set name, or the host's: "Linear (Series1)", "2 per. Mov. Avg. (Series1)" ...
  std::string Name() const;
  void Name(std::string v) { name_ = std::move(v); }
  bool NameIsAuto() const { return name_.empty(); }
  void NameIsAuto(bool v) {
    if (v) name_.clear();
  }
  ::platform::chart::Border& Border() { return border_; }
  const ::platform::chart::Border& Border() const { return border_; }
  ChartFormat Format() { return ChartFormat(border_, unusedFill_); }
  // The label with the equation and R²; the host refuses it when the trendline shows neither.
  ::platform::chart::DataLabel& DataLabel();
  const ::platform::chart::DataLabel& label() const { return label_; }
  void Delete();

 private:
  Series* series_;
  int type_;
  int order_ = 2;
  int period_ = 2;
  double forward_, backward_;
  std::optional<double> intercept_;
  bool displayEquation_, displayRSquared_;
  std::string name_;
  ::platform::chart::Border border_;
  FillFormat unusedFill_;
  ::platform::chart::DataLabel label_;
};

class Trendlines {
 public:
  explicit Trendlines(Series& series) : series_(&series) {}
  Trendline& Add(const TrendlineOptions& o = {});
  Trendline& Item(long index);  // 1-based
  Trendline& operator()(long index) { return Item(index); }
  long Count() const { return static_cast<long>(items_.size()); }
  void remove(const Trendline& t);

 private:
  Series* series_;
  std::vector<std::unique_ptr<Trendline>> items_;
};

// The error bars of a series in one direction. Amounts are numbers for the fixed, percent
// and standard-deviation types and formula text or values for the custom type.
class ErrorBars {
 public:
  ErrorBars(Series& series, int direction) : series_(&series), direction_(direction) {}
  ErrorBars(const ErrorBars&) = delete;
  ErrorBars& operator=(const ErrorBars&) = delete;

  int Direction() const { return direction_; }
  int Include() const { return include_; }
  int Type() const { return type_; }
  // The plus amount (all amounts for the non-custom types); empty for the host's default.
  const SeriesData& Amount() const { return amount_; }
  const SeriesData& MinusValues() const { return minus_; }
  int EndStyle() const { return endStyle_; }
  void EndStyle(int v);
  ::platform::chart::Border& Border() { return border_; }
  const ::platform::chart::Border& Border() const { return border_; }
  ChartFormat Format() { return ChartFormat(border_, unusedFill_); }
  void Delete();

  void define(int include, int type, SeriesData amount, SeriesData minus);

 private:
  Series* series_;
  int direction_;
  int include_ = xlErrorBarIncludeBoth;
  int type_ = xlErrorBarTypeFixedValue;
  SeriesData amount_, minus_;
  int endStyle_ = xlCap;
  ::platform::chart::Border border_;
  FillFormat unusedFill_;
};

// Points of a series as the host counts them.
class PointsCollection {
 public:
  explicit PointsCollection(Series& s) : s_(&s) {}
  long Count() const;
  Point& Item(long index);
  Point& operator()(long index) { return Item(index); }

 private:
  Series* s_;
};

class Series {
 public:
  Series(Chart& chart, SeriesCollection& owner);
  Series(const Series&) = delete;
  Series& operator=(const Series&) = delete;

  // The set name (text, or "=" reference text), else the host's "Series" + plot order.
  std::string Name() const;
  void Name(std::string v) { name_ = std::move(v); }
  bool nameSet() const { return name_.has_value(); }
  // The name as the legend shows it: a "=" reference resolved through the chart's data source.
  std::string displayName() const;
  const SeriesData& Values() const { return values_; }
  void Values(SeriesData v) {
    values_ = std::move(v);
    knownCount_ = -1;
  }
  const SeriesData& XValues() const { return xValues_; }
  void XValues(SeriesData v) { xValues_ = std::move(v); }
  long PlotOrder() const;

  // The series' own chart type, else the chart's.
  int ChartType() const;
  void ChartType(int type);
  int AxisGroup() const { return axisGroup_; }
  void AxisGroup(int group);

  int MarkerStyle() const { return marker_.style(); }
  void MarkerStyle(int v) { marker_.style(v); }
  int MarkerSize() const { return marker_.size(); }
  void MarkerSize(int v) { marker_.size(v); }
  long MarkerBackgroundColor() const;
  void MarkerBackgroundColor(long rgb) { marker_.background(ColorValue::rgb(rgb)); }
  int MarkerBackgroundColorIndex() const { return marker_.background().colorIndex(); }
  void MarkerBackgroundColorIndex(int i) { marker_.background(ColorValue::index(i)); }
  long MarkerForegroundColor() const;
  void MarkerForegroundColor(long rgb) { marker_.foreground(ColorValue::rgb(rgb)); }
  int MarkerForegroundColorIndex() const { return marker_.foreground().colorIndex(); }
  void MarkerForegroundColorIndex(int i) { marker_.foreground(ColorValue::index(i)); }
  const MarkerSettings& marker() const { return marker_; }
  bool Smooth() const { return smooth_; }
  void Smooth(bool v) { smooth_ = v; }
  // A shadow under the series' bars, areas or slices (the host's Series.Shadow).
  bool Shadow() const { return shadow_; }
  void Shadow(bool v) { shadow_ = v; }

  ::platform::chart::Border& Border() { return border_; }
  const ::platform::chart::Border& Border() const { return border_; }
  ::platform::chart::Interior Interior() { return ::platform::chart::Interior(fill_); }
  FillFormat& Fill() { return fill_; }
  const FillFormat& Fill() const { return fill_; }
  ChartFormat Format() { return ChartFormat(border_, fill_); }
  // Whether a line joins the series' points, as the workbench, the pictures and the saved file
  // all draw it: never when its line style is none; on the markers-only XY scatter and on
  // bubbles only once the line was given a style (xlAutomatic included), a colour or a weight;
  // on every other type (line, XY with lines, radar) as the type draws it by default.
  bool drawsLine() const;

  // Points(i) is 1-based; the host refuses an index past the plotted points. Points that
  // were given formats of their own, by index, for renderers.
  PointsCollection Points() { return PointsCollection(*this); }
  Point& Points(long index);
  const std::map<long, std::unique_ptr<Point>>& formattedPoints() const { return points_; }
  // The number of values plotted, or nullopt when it cannot be known without a data source.
  std::optional<long> pointCount() const;

  bool HasDataLabels() const { return hasDataLabels_.isSet() && hasDataLabels_.value(); }
  void HasDataLabels(bool v);
  const Setting<bool>& hasDataLabelsSetting() const { return hasDataLabels_; }
  ::platform::chart::DataLabels& DataLabels() { return labels_; }
  const ::platform::chart::DataLabels& DataLabels() const { return labels_; }
  void ApplyDataLabels(int type = xlDataLabelsShowValue);

  // ErrorBar(Direction, Include, Type, Amount, MinusValues): sets the bars of one direction.
  ::platform::chart::ErrorBars& ErrorBar(int direction, int include, int type,
                                         SeriesData amount = {}, SeriesData minusValues = {});
  bool HasErrorBars() const { return xBars_ != nullptr || yBars_ != nullptr; }
  void HasErrorBars(bool v);
  // The bars set last; the host refuses it while the series has none.
  ::platform::chart::ErrorBars& ErrorBars();
  const ::platform::chart::ErrorBars* errorBars(int direction) const;
  void removeErrorBars(const ::platform::chart::ErrorBars& bars);

  ::platform::chart::Trendlines& Trendlines() { return trendlines_; }
  const ::platform::chart::Trendlines& Trendlines() const { return trendlines_; }
  Trendline& Trendlines(long index) { return trendlines_.Item(index); }

  void Delete();

  Chart& chart() const { return *chart_; }

 private:
  Chart* chart_;
  SeriesCollection* owner_;
  std::optional<std::string> name_;
  SeriesData values_, xValues_;
  long knownCount_ = -1;  // points counted at the last resolution of values_
  std::optional<int> chartType_;
  int axisGroup_ = xlPrimary;
  MarkerSettings marker_{nullptr};
  bool smooth_ = false;
  bool shadow_ = false;
  ::platform::chart::Border border_;
  FillFormat fill_;
  std::map<long, std::unique_ptr<Point>> points_;
  Setting<bool> hasDataLabels_;
  ::platform::chart::DataLabels labels_;
  std::unique_ptr<::platform::chart::ErrorBars> xBars_, yBars_;
  int lastBars_ = xlY;
  ::platform::chart::Trendlines trendlines_{*this};

  friend class Chart;  // setting the chart's type resets every series' own type
};

class SeriesCollection {
 public:
  explicit SeriesCollection(Chart& chart) : chart_(&chart) {}
  SeriesCollection(const SeriesCollection&) = delete;
  SeriesCollection& operator=(const SeriesCollection&) = delete;

  // A chart holds at most kMaxSeries series, as the host's file format and its readers do:
  // one more is refused with the host's message.
  static constexpr long kMaxSeries = 255;
  Series& NewSeries();
  // The series the host derives from `source`, split by `splitter` (the workbook side).
  Series& Add(std::string_view source, XlRowCol rowcol, const SeriesSourceSplitter& splitter);
  Series& Item(long index);  // 1-based
  Series& operator()(long index) { return Item(index); }
  long Count() const { return static_cast<long>(items_.size()); }
  long indexOf(const Series& s) const;
  void remove(const Series& s);

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  Chart* chart_;
  std::vector<std::unique_ptr<Series>> items_;
};

}  // namespace platform::chart
