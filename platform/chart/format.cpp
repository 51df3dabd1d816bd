/*
 * Stores the formatting of chart elements and works out what each one shows. Getters go through
 * effectiveValue, which weighs an element's own setting against its parent's and ends in the
 * default given here; the later stamp decides. Most setters check their argument first and throw
 * ChartError in the host's wording, so a refused value leaves the old one in place. LineFormat,
 * ColorFormat and Interior keep no settings, just a pointer to the Border or FillFormat behind
 * them: a change through one view shows in the others, and the target must outlive the view.
 */
#include "platform/chart/format.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "platform/chart/chart_error.h"

namespace platform::chart {

// Stamps start at 1 and rise across the whole process, so two settings of different objects can be
// compared for age. The atomic keeps stamps unique between threads; it does not guard the settings
// themselves.
std::uint64_t nextSettingStamp() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

// Like failSet and failMethod, always throws, so callers go on as if the bad case were gone.
// failGet("DataLabel", "Point") gives "Unable to get the DataLabel property of the Point class".
void failGet(const char* property, const char* cls) {
  throw ChartError(std::string("Unable to get the ") + property + " property of the " + cls +
                   " class");
}
void failSet(const char* property, const char* cls) {
  throw ChartError(std::string("Unable to set the ") + property + " property of the " + cls +
                   " class");
}
void failMethod(const char* method, const char* cls) {
  throw ChartError(std::string(method) + " method of " + cls + " class failed");
}

// Automatic and none become kinds of their own with value 0, so index(xlColorIndexAutomatic)
// equals a default ColorValue. Palette numbers outside 1 to 56, such as 0 or 57, throw.
ColorValue ColorValue::index(int v) {
  if (v == xlColorIndexAutomatic) return {Kind::Automatic, 0};
  if (v == xlColorIndexNone) return {Kind::None, 0};
  if (v < 1 || v > 56) failSet("ColorIndex", "Border");
  return {Kind::Index, v};
}

int ColorValue::colorIndex() const {
  switch (kind) {
    case Kind::Index:
      return static_cast<int>(value);
    case Kind::None:
      return xlColorIndexNone;
    // RGB and scheme colours land here too: without the palette they have no index to report.
    default:
      return xlColorIndexAutomatic;
  }
}

// --- Font -------------------------------------------------------------------------------

// A new chart's texts are Arial 10, regular, automatic colour.
std::string Font::Name() const { return effectiveValue(this, &Font::name_, std::string("Arial")); }
double Font::Size() const { return effectiveValue(this, &Font::size_, 10.0); }
void Font::Size(double points) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
  if (!(points >= 1 && points <= 409)) failSet("Size", "Font");
  size_.set(points);
}
bool Font::Bold() const { return effectiveValue(this, &Font::bold_, false); }
bool Font::Italic() const { return effectiveValue(this, &Font::italic_, false); }
ColorValue Font::colorValue() const { return effectiveValue(this, &Font::color_, ColorValue{}); }
long Font::Color() const {
  ColorValue c = colorValue();
  // A 0 can mean black or a colour not given as RGB; colorValue() tells them apart.
  return c.kind == ColorValue::Kind::Rgb ? c.value : 0;
}
int Font::ColorIndex() const { return colorValue().colorIndex(); }

// Bold and italic are resolved separately, so one may come from this font and the other from its
// parent.
std::string Font::FontStyle() const {
  bool b = Bold(), i = Italic();
  if (b && i) return "Bold Italic";
  if (b) return "Bold";
  if (i) return "Italic";
  return "Regular";
}

void Font::FontStyle(std::string_view style) {
  std::string s(style);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char may hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  // Both flags are written each time, so "Italic" also clears bold, and a text with neither word
  // clears both, even where the parent is bold.
  Bold(s.find("bold") != std::string::npos);
  Italic(s.find("italic") != std::string::npos);
}

// --- Border and its Format.Line view --------------------------------------------------

int Border::LineStyle() const {
  return effectiveValue(this, &Border::lineStyle_, int(xlAutomatic));
}
void Border::LineStyle(int v) {
  switch (v) {
    case xlContinuous:
    case xlDash:
    case xlDashDot:
    case xlDashDotDot:
    case xlDot:
    case xlDouble:
    case xlLineStyleNone:
    case xlSlantDashDot:
    case xlAutomatic:
      lineStyle_.set(v);
      return;
    default:
      failSet("LineStyle", "Border");
  }
}
int Border::Weight() const { return effectiveValue(this, &Border::weight_, int(xlThin)); }
void Border::Weight(int v) {
  if (v != xlHairline && v != xlThin && v != xlMedium && v != xlThick) failSet("Weight", "Border");
  weight_.set(v);
  // Drops this border's own width in points so the new weight counts; a width inherited from the
  // parent is ruled out by the stamps in weightPoints().
  weightPoints_.reset();
}
ColorValue Border::colorValue() const {
  return effectiveValue(this, &Border::color_, ColorValue{});
}
long Border::Color() const {
  ColorValue c = colorValue();
  return c.kind == ColorValue::Kind::Rgb ? c.value : 0;
}
int Border::ColorIndex() const { return colorValue().colorIndex(); }
std::optional<double> Border::weightPoints() const {
  // Both settings are looked up through the parent, then compared by age: a parent's width stamped
  // 5 loses to an own Weight stamped 8, and the result is empty.
  const Setting<double>* s = effectiveSetting(this, &Border::weightPoints_);
  const Setting<int>* w = effectiveSetting(this, &Border::weight_);
  // A later Weight in the host's steps replaces a width in points.
  if (s == nullptr || (w != nullptr && w->stamp() > s->stamp())) return std::nullopt;
  return s->value();
}

bool Border::lineGiven() const {
  if (LineStyle() == xlLineStyleNone) return false;
  // Asks whether a setting exists, not what it holds, because LineStyle() reads xlAutomatic both
  // when that was set and when nothing was. The colour goes by its kind, so one set back to
  // automatic does not count.
  return effectiveSetting(this, &Border::lineStyle_) || effectiveSetting(this, &Border::weight_) ||
         effectiveSetting(this, &Border::weightPoints_) || colorValue().kind != ColorValue::Kind::Automatic;
}

int LineFormat::Visible() const { return b_->LineStyle() == xlLineStyleNone ? msoFalse : msoTrue; }
// Any value but msoFalse shows the line. A line that is already visible keeps its dash style; a
// hidden one comes back continuous, as hiding overwrote its style.
void LineFormat::Visible(int triState) {
  if (triState == msoFalse) {
    b_->LineStyle(xlLineStyleNone);
  } else if (b_->LineStyle() == xlLineStyleNone) {
    b_->LineStyle(xlContinuous);
  }
}
double LineFormat::Weight() const {
  if (auto p = b_->weightPoints()) return *p;
  // Only Border.Weight was given: the width the workbench draws that weight with.
  switch (b_->Weight()) {
    case xlHairline:
      return 0.25;
    case xlMedium:
      return 2.0;
    case xlThick:
      return 3.0;
    default:
      return 1.0;
  }
}
int LineFormat::DashStyle() const {
  switch (b_->LineStyle()) {
    case xlDash:
      return msoLineDash;
    case xlDot:
      return msoLineRoundDot;
    case xlDashDot:
      return msoLineDashDot;
    case xlDashDotDot:
      return msoLineDashDotDot;
    // Double, slanted, automatic and absent lines have no dash style of their own here and read as
    // solid.
    default:
      return msoLineSolid;
  }
}
// Dash style and visibility share the border's LineStyle, so setting a dash on a hidden line also
// shows it.
void LineFormat::DashStyle(int dash) {
  switch (dash) {
    case msoLineSolid:
      b_->LineStyle(xlContinuous);
      break;
    case msoLineDash:
    case msoLineLongDash:
      b_->LineStyle(xlDash);
      break;
    case msoLineRoundDot:
    case msoLineSquareDot:
      b_->LineStyle(xlDot);
      break;
    case msoLineDashDot:
    case msoLineLongDashDot:
      b_->LineStyle(xlDashDot);
      break;
    case msoLineDashDotDot:
      b_->LineStyle(xlDashDotDot);
      break;
    default:
      failSet("DashStyle", "LineFormat");
  }
}

long ColorFormat::RGB() const {
  ColorValue c = value();
  return c.kind == ColorValue::Kind::Rgb ? c.value : 0;
}
int ColorFormat::SchemeColor() const {
  ColorValue c = value();
  return c.kind == ColorValue::Kind::Scheme ? static_cast<int>(c.value) : 0;
}

// --- FillFormat and its Interior view ---------------------------------------------------

int FillFormat::Visible() const {
  return effectiveValue(this, &FillFormat::visible_, int(msoTrue));
}
void FillFormat::Visible(int triState) {
  if (triState != msoTrue && triState != msoFalse && triState != msoCTrue) {
    failSet("Visible", "FillFormat");
  }
  visible_.set(triState == msoFalse ? msoFalse : msoTrue);
}
int FillFormat::Type() const { return effectiveValue(this, &FillFormat::type_, int(msoFillSolid)); }
// Just the type and visibility change; stored gradient settings stay but no longer describe the
// fill.
void FillFormat::Solid() {
  type_.set(msoFillSolid);
  visible_.set(msoTrue);
}
// Arguments are checked before the first set, so a refused call leaves the fill unchanged.
void FillFormat::TwoColorGradient(int style, int variant) {
  if (style < msoGradientHorizontal || style > msoGradientFromCenter || variant < 1 ||
      variant > 4) {
    failMethod("TwoColorGradient", "FillFormat");
  }
  type_.set(msoFillGradient);
  gradientColorType_.set(msoGradientTwoColors);
  gradientStyle_.set(style);
  gradientVariant_.set(variant);
  visible_.set(msoTrue);
}
void FillFormat::OneColorGradient(int style, int variant, double degree) {
  if (style < msoGradientHorizontal || style > msoGradientFromCenter || variant < 1 ||
      variant > 4 || degree < 0 || degree > 1) {
    failMethod("OneColorGradient", "FillFormat");
  }
  type_.set(msoFillGradient);
  gradientColorType_.set(msoGradientOneColor);
  gradientStyle_.set(style);
  gradientVariant_.set(variant);
  gradientDegree_.set(degree);
  visible_.set(msoTrue);
}
int FillFormat::GradientStyle() const {
  return effectiveValue(this, &FillFormat::gradientStyle_, int(msoGradientHorizontal));
}
int FillFormat::GradientVariant() const {
  return effectiveValue(this, &FillFormat::gradientVariant_, 1);
}
int FillFormat::GradientColorType() const {
  return effectiveValue(this, &FillFormat::gradientColorType_, int(msoGradientTwoColors));
}
double FillFormat::GradientDegree() const {
  return effectiveValue(this, &FillFormat::gradientDegree_, 0.0);
}
double FillFormat::Transparency() const {
  return effectiveValue(this, &FillFormat::transparency_, 0.0);
}
// Slot 0 is the fore colour and any other slot the back colour; setColor splits them the same way.
ColorValue FillFormat::colorOf(int slot) const {
  return effectiveValue(this, slot == 0 ? &FillFormat::fore_ : &FillFormat::back_, ColorValue{});
}
void FillFormat::setColor(int slot, ColorValue c) { (slot == 0 ? fore_ : back_).set(c); }

long Interior::Color() const {
  ColorValue c = f_->colorOf(0);
  return c.kind == ColorValue::Kind::Rgb ? c.value : 0;
}
void Interior::Color(long rgb) {
  // Makes the fill solid and visible first, otherwise the colour would go into a gradient or a
  // hidden fill.
  f_->Solid();
  f_->setColor(0, ColorValue::rgb(rgb));
}
int Interior::ColorIndex() const {
  // A hidden fill may still hold a colour, so visibility is asked first.
  if (f_->Visible() == msoFalse) return xlColorIndexNone;
  return f_->colorOf(0).colorIndex();
}
void Interior::ColorIndex(int index) {
  // Converted before the fill is touched, so a bad index throws with nothing changed. None hides
  // the fill but keeps its colour, which Pattern can bring back.
  ColorValue c = ColorValue::index(index);
  if (c.kind == ColorValue::Kind::None) {
    f_->Visible(msoFalse);
    return;
  }
  f_->Solid();
  f_->setColor(0, c);
}
int Interior::Pattern() const { return f_->Visible() == msoFalse ? int(xlNone) : 1; }
void Interior::Pattern(int pattern) {
  if (pattern == xlNone) {
    f_->Visible(msoFalse);
  } else {
    f_->Visible(msoTrue);
  }
}

}  // namespace platform::chart
