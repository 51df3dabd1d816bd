#pragma once
// Texts of a chart: titles and data labels. Their fonts inherit the chart-area font, so a
// font set on the chart area reaches every text set before it.

#include <optional>
#include <string>

#include "platform/chart/constants.h"
#include "platform/chart/format.h"

namespace platform::chart {

class ChartText;

// Characters() of a text: the whole text and its font.
class Characters {
 public:
  explicit Characters(ChartText& t) : t_(&t) {}
  std::string Text() const;
  void Text(std::string v);
  platform::chart::Font& Font();

 private:
  ChartText* t_;
};

// A title (chart or axis). Left and Top are the host's own until set.
class ChartText {
 public:
  explicit ChartText(const platform::chart::Font* chartAreaFont) : font_(chartAreaFont) {}
  ChartText(const ChartText&) = delete;
  ChartText& operator=(const ChartText&) = delete;

  const std::string& Text() const { return text_; }
  void Text(std::string v) { text_ = std::move(v); }
  const std::string& Caption() const { return text_; }
  void Caption(std::string v) { text_ = std::move(v); }
  platform::chart::Characters Characters() { return platform::chart::Characters(*this); }
  platform::chart::Font& Font() { return font_; }
  const platform::chart::Font& Font() const { return font_; }
  bool AutoScaleFont() const { return autoScaleFont_; }
  void AutoScaleFont(bool v) { autoScaleFont_ = v; }
  int HorizontalAlignment() const { return hAlign_; }
  void HorizontalAlignment(int v) { hAlign_ = v; }
  int VerticalAlignment() const { return vAlign_; }
  void VerticalAlignment(int v) { vAlign_ = v; }
  int Orientation() const { return orientation_; }
  void Orientation(int v);  // XlOrientation / XlTickLabelOrientation, or -90 to 90 degrees
  // Whether the orientation was given: otherwise each program turns the text its own way
  // (a vertical axis's title upward).
  bool orientationSet() const { return orientationSet_; }
  double Left() const { return left_.value_or(0); }
  void Left(double v) { left_ = v; }
  double Top() const { return top_.value_or(0); }
  void Top(double v) { top_ = v; }
  bool positionSet() const { return left_.has_value() || top_.has_value(); }

 private:
  std::string text_;
  platform::chart::Font font_;
  bool autoScaleFont_ = true;
  int hAlign_ = xlCenter;
  int vAlign_ = xlCenter;
  int orientation_ = xlHorizontal;
  bool orientationSet_ = false;
  std::optional<double> left_, top_;
};

using ChartTitle = ChartText;
using AxisTitle = ChartText;

// Checks an Orientation value: a text-orientation constant or an angle from -90 to 90.
bool validOrientation(int v);

// Data labels: the series-wide DataLabels and the DataLabel of one point or of a trendline.
// A point's label reads the series-wide setting where its own is older or missing.
class DataLabel {
 public:
  DataLabel(const DataLabel* inheritFrom, const platform::chart::Font* fontParent)
      : parent_(inheritFrom), font_(fontParent) {}
  DataLabel(const DataLabel&) = delete;
  DataLabel& operator=(const DataLabel&) = delete;

  bool ShowValue() const;
  void ShowValue(bool v) { showValue_.set(v); }
  bool ShowCategoryName() const;
  void ShowCategoryName(bool v) { showCategoryName_.set(v); }
  bool ShowSeriesName() const;
  void ShowSeriesName(bool v) { showSeriesName_.set(v); }
  bool ShowPercent() const;
  void ShowPercent(bool v) { showPercent_.set(v); }
  bool ShowLegendKey() const;
  void ShowLegendKey(bool v) { showLegendKey_.set(v); }
  // Whether the label was told what to show (any Show flag of its own).
  bool showSet() const;
  // XlDataLabelsType: sets the Show flags the way the host's Type does.
  void Type(int type);
  int Position() const;  // XlDataLabelPosition
  bool positionSet() const { return effectiveSetting(this, &DataLabel::position_) != nullptr; }
  void Position(int v);
  std::string NumberFormat() const;
  void NumberFormat(std::string v) { numberFormat_.set(std::move(v)); }
  // Whether the label was given a number format; one that was not shows its cell's format.
  bool numberFormatSet() const { return effectiveSetting(this, &DataLabel::numberFormat_) != nullptr; }
  int Orientation() const;
  void Orientation(int v);
  int HorizontalAlignment() const;
  void HorizontalAlignment(int v) { hAlign_.set(v); }
  bool AutoScaleFont() const;
  void AutoScaleFont(bool v) { autoScaleFont_.set(v); }
  platform::chart::Font& Font() { return font_; }
  const platform::chart::Font& Font() const { return font_; }
  // A text of the label's own replaces the host's text; nullopt when the host makes the text.
  std::optional<std::string> captionSet() const;
  std::string Caption() const { return captionSet().value_or(std::string()); }
  void Caption(std::string v) { caption_.set(std::move(v)); }
  std::string Text() const { return Caption(); }
  void Text(std::string v) { Caption(std::move(v)); }
  std::optional<double> leftSet() const;
  std::optional<double> topSet() const;
  double Left() const { return leftSet().value_or(0); }
  void Left(double v) { left_.set(v); }
  double Top() const { return topSet().value_or(0); }
  void Top(double v) { top_.set(v); }

  const DataLabel* inheritFrom() const { return parent_; }

 private:
  const DataLabel* parent_;
  platform::chart::Font font_;
  Setting<bool> showValue_, showCategoryName_, showSeriesName_, showPercent_, showLegendKey_;
  Setting<int> position_, orientation_, hAlign_;
  Setting<std::string> numberFormat_;
  Setting<bool> autoScaleFont_;
  Setting<std::string> caption_;
  Setting<double> left_, top_;
};

using DataLabels = DataLabel;

}  // namespace platform::chart
