#include "platform/chart/text.h"

#include "platform/chart/chart_error.h"

namespace platform::chart {

std::string Characters::Text() const { return t_->Text(); }
void Characters::Text(std::string v) { t_->Text(std::move(v)); }
Font& Characters::Font() { return t_->Font(); }

bool validOrientation(int v) {
  switch (v) {
    case xlTickLabelOrientationAutomatic:
    case xlDownward:
    case xlHorizontal:
    case xlUpward:
    case xlVertical:
      return true;
    default:
      return v >= -90 && v <= 90;
  }
}

void ChartText::Orientation(int v) {
  if (!validOrientation(v)) failSet("Orientation", "ChartTitle");
  orientation_ = v;
  orientationSet_ = true;
}

// A new label shows nothing until told what to show; the host places it to the right of a
// point on line and scatter charts and above or outside on others, which renderers decide.
bool DataLabel::ShowValue() const { return effectiveValue(this, &DataLabel::showValue_, false); }
bool DataLabel::ShowCategoryName() const {
  return effectiveValue(this, &DataLabel::showCategoryName_, false);
}
bool DataLabel::ShowSeriesName() const {
  return effectiveValue(this, &DataLabel::showSeriesName_, false);
}
bool DataLabel::ShowPercent() const {
  return effectiveValue(this, &DataLabel::showPercent_, false);
}
bool DataLabel::ShowLegendKey() const {
  return effectiveValue(this, &DataLabel::showLegendKey_, false);
}
bool DataLabel::showSet() const {
  return showValue_.isSet() || showCategoryName_.isSet() || showSeriesName_.isSet() || showPercent_.isSet() ||
         showLegendKey_.isSet();
}

void DataLabel::Type(int type) {
  bool value = false, label = false, percent = false;
  switch (type) {
    case xlDataLabelsShowNone:
      break;
    case xlDataLabelsShowValue:
      value = true;
      break;
    case xlDataLabelsShowLabel:
      label = true;
      break;
    case xlDataLabelsShowPercent:
      percent = true;
      break;
    case xlDataLabelsShowLabelAndPercent:
      label = percent = true;
      break;
    case xlDataLabelsShowBubbleSizes:
      value = true;
      break;
    default:
      failSet("Type", "DataLabels");
  }
  ShowValue(value);
  ShowCategoryName(label);
  ShowPercent(percent);
}

int DataLabel::Position() const {
  return effectiveValue(this, &DataLabel::position_, int(xlLabelPositionRight));
}
void DataLabel::Position(int v) {
  switch (v) {
    case xlLabelPositionAbove:
    case xlLabelPositionBelow:
    case xlLabelPositionBestFit:
    case xlLabelPositionCenter:
    case xlLabelPositionCustom:
    case xlLabelPositionInsideBase:
    case xlLabelPositionInsideEnd:
    case xlLabelPositionLeft:
    case xlLabelPositionOutsideEnd:
    case xlLabelPositionRight:
      position_.set(v);
      return;
    default:
      failSet("Position", "DataLabels");
  }
}
std::string DataLabel::NumberFormat() const {
  return effectiveValue(this, &DataLabel::numberFormat_, std::string("General"));
}
int DataLabel::Orientation() const {
  return effectiveValue(this, &DataLabel::orientation_, int(xlHorizontal));
}
void DataLabel::Orientation(int v) {
  if (!validOrientation(v)) failSet("Orientation", "DataLabels");
  orientation_.set(v);
}
int DataLabel::HorizontalAlignment() const {
  return effectiveValue(this, &DataLabel::hAlign_, int(xlCenter));
}
bool DataLabel::AutoScaleFont() const {
  return effectiveValue(this, &DataLabel::autoScaleFont_, true);
}
std::optional<std::string> DataLabel::captionSet() const {
  // Only a point's own text counts: a series-wide text is not the host's.
  if (caption_.isSet()) return caption_.value();
  return std::nullopt;
}
std::optional<double> DataLabel::leftSet() const {
  if (left_.isSet()) return left_.value();
  return std::nullopt;
}
std::optional<double> DataLabel::topSet() const {
  if (top_.isSet()) return top_.value();
  return std::nullopt;
}

}  // namespace platform::chart
