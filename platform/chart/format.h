#pragma once
// Fonts, lines and fills of chart elements. Each keeps what the add-in set; an element that
// inherits (a point from its series, a label font from the chart area) reads its parent's
// setting where its own is older or missing. Colours keep the form they were given in (RGB,
// palette index or scheme colour): mapping indexes to RGB needs the workbook's palette, which
// renderers hold.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/chart/constants.h"
#include "platform/chart/setting.h"

namespace platform::chart {

struct ColorValue {
  enum class Kind : std::uint8_t { Automatic, None, Rgb, Index, Scheme };
  Kind kind = Kind::Automatic;
  long value = 0;

  static ColorValue rgb(long v) { return {Kind::Rgb, v}; }
  // A palette index 1-56, or xlColorIndexAutomatic / xlColorIndexNone.
  static ColorValue index(int v);
  static ColorValue scheme(int v) { return {Kind::Scheme, v}; }
  bool operator==(const ColorValue&) const = default;

  // The host's ColorIndex reading: the index, xlColorIndexAutomatic or xlColorIndexNone.
  int colorIndex() const;
};

// The host's automatic colours of series `n` (from 0, in plot order), as palette indexes:
// fills from entries 17 to 24, lines and markers from 25 to 32, series after series.
constexpr int automaticFillColorIndex(long n) { return 17 + static_cast<int>(n % 8); }
constexpr int automaticLineColorIndex(long n) { return 25 + static_cast<int>(n % 8); }
// The automatic edge of filled shapes (bars, areas, slices) and the automatic line of error
// bars: palette entry 1, black.
constexpr int kAutomaticEdgeColorIndex = 1;
// The host's automatic marker of series `n` on a type that shows markers: diamond, square,
// triangle, x, star, circle and plus, series after series.
constexpr int automaticMarkerStyle(long n) {
  constexpr int cycle[] = {xlMarkerStyleDiamond, xlMarkerStyleSquare, xlMarkerStyleTriangle, xlMarkerStyleX,
                           xlMarkerStyleStar,    xlMarkerStyleCircle, xlMarkerStylePlus};
  return cycle[n % 7];
}

class Font {
 public:
  Font() = default;
  explicit Font(const Font* inheritFrom) : parent_(inheritFrom) {}
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  std::string Name() const;
  void Name(std::string v) { name_.set(std::move(v)); }
  double Size() const;
  void Size(double points);  // 1 to 409
  bool Bold() const;
  void Bold(bool v) { bold_.set(v); }
  bool Italic() const;
  void Italic(bool v) { italic_.set(v); }
  long Color() const;  // RGB; 0 (black) unless set as RGB
  void Color(long rgb) { color_.set(ColorValue::rgb(rgb)); }
  int ColorIndex() const;
  void ColorIndex(int index) { color_.set(ColorValue::index(index)); }
  ColorValue colorValue() const;
  // "Regular", "Bold", "Italic" or "Bold Italic" (any order and case when set).
  std::string FontStyle() const;
  void FontStyle(std::string_view style);

  const Font* inheritFrom() const { return parent_; }

 private:
  const Font* parent_ = nullptr;
  Setting<std::string> name_;
  Setting<double> size_;
  Setting<bool> bold_;
  Setting<bool> italic_;
  Setting<ColorValue> color_;
};

// A colour slot reached through ForeColor / BackColor.
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual ColorValue colorOf(int slot) const = 0;
  virtual void setColor(int slot, ColorValue c) = 0;
};

class ColorFormat {
 public:
  ColorFormat(ColorTarget& target, int slot) : target_(&target), slot_(slot) {}
  long RGB() const;
  void RGB(long rgb) { target_->setColor(slot_, ColorValue::rgb(rgb)); }
  int SchemeColor() const;
  void SchemeColor(int scheme) { target_->setColor(slot_, ColorValue::scheme(scheme)); }
  ColorValue value() const { return target_->colorOf(slot_); }

 private:
  ColorTarget* target_;
  int slot_;
};

// The line of a chart element (its Border). LineStyle xlAutomatic and an automatic colour
// mean the host's own line for that element and chart type.
class Border : public ColorTarget {
 public:
  Border() = default;
  explicit Border(const Border* inheritFrom) : parent_(inheritFrom) {}
  Border(const Border&) = delete;
  Border& operator=(const Border&) = delete;

  int LineStyle() const;  // XlLineStyle or xlAutomatic
  void LineStyle(int v);
  int Weight() const;  // XlBorderWeight
  void Weight(int v);
  long Color() const;
  void Color(long rgb) { color_.set(ColorValue::rgb(rgb)); }
  int ColorIndex() const;
  void ColorIndex(int index) { color_.set(ColorValue::index(index)); }
  ColorValue colorValue() const;
  // Width in points when set through Format.Line.Weight.
  std::optional<double> weightPoints() const;
  void weightPoints(double points) { weightPoints_.set(points); }
  // Whether the line was given a style other than none (xlAutomatic included), a colour or a
  // weight: what makes a chart type without lines of its own draw this one.
  bool lineGiven() const;

  ColorValue colorOf(int) const override { return colorValue(); }
  void setColor(int, ColorValue c) override { color_.set(c); }

  const Border* inheritFrom() const { return parent_; }

 private:
  const Border* parent_ = nullptr;
  Setting<int> lineStyle_;
  Setting<int> weight_;
  Setting<ColorValue> color_;
  Setting<double> weightPoints_;
};

// The Format.Line view of a Border.
class LineFormat {
 public:
  explicit LineFormat(Border& b) : b_(&b) {}
  int Visible() const;  // MsoTriState
  void Visible(int triState);
  double Weight() const;  // points
  void Weight(double points) { b_->weightPoints(points); }
  int DashStyle() const;  // MsoLineDashStyle
  void DashStyle(int dash);
  ColorFormat ForeColor() { return ColorFormat(*b_, 0); }

 private:
  Border* b_;
};

// The fill of an area (Fill, Format.Fill, and Interior as a view of it). An automatic fore
// colour means the host's own fill for that element.
class FillFormat : public ColorTarget {
 public:
  FillFormat() = default;
  explicit FillFormat(const FillFormat* inheritFrom) : parent_(inheritFrom) {}
  FillFormat(const FillFormat&) = delete;
  FillFormat& operator=(const FillFormat&) = delete;

  int Visible() const;  // MsoTriState
  void Visible(int triState);
  int Type() const;  // MsoFillType
  ColorFormat ForeColor() { return ColorFormat(*this, 0); }
  ColorFormat BackColor() { return ColorFormat(*this, 1); }
  void Solid();
  void TwoColorGradient(int style, int variant);  // MsoGradientStyle, variant 1-4
  void OneColorGradient(int style, int variant, double degree);
  int GradientStyle() const;
  int GradientVariant() const;
  int GradientColorType() const;  // MsoGradientColorType
  double GradientDegree() const;
  double Transparency() const;
  void Transparency(double v) { transparency_.set(v); }

  ColorValue colorOf(int slot) const override;
  void setColor(int slot, ColorValue c) override;

  const FillFormat* inheritFrom() const { return parent_; }

 private:
  const FillFormat* parent_ = nullptr;
  Setting<int> visible_;
  Setting<int> type_;
  Setting<ColorValue> fore_;
  Setting<ColorValue> back_;
  Setting<int> gradientStyle_;
  Setting<int> gradientVariant_;
  Setting<int> gradientColorType_;
  Setting<double> gradientDegree_;
  Setting<double> transparency_;
};

// The Interior view of a fill.
class Interior {
 public:
  explicit Interior(FillFormat& f) : f_(&f) {}
  long Color() const;
  void Color(long rgb);
  int ColorIndex() const;
  void ColorIndex(int index);  // a palette index, xlColorIndexNone or xlColorIndexAutomatic
  int Pattern() const;         // xlSolid (1), or xlNone when the area is not filled
  void Pattern(int pattern);

 private:
  FillFormat* f_;
};

// The Format view of an element: its line and its fill.
class ChartFormat {
 public:
  ChartFormat(Border& line, FillFormat& fill) : line_(&line), fill_(&fill) {}
  LineFormat Line() { return LineFormat(*line_); }
  FillFormat& Fill() { return *fill_; }

 private:
  Border* line_;
  FillFormat* fill_;
};

}  // namespace platform::chart
