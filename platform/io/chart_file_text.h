#pragma once
// The chart part's words for the host's chart constants, one table each, read by the chart
// writer and the chart reader alike: a constant is written as its first entry's text, and
// every entry's text is read back as its constant (the file format has several words for
// some, such as the dash styles).

#include <optional>
#include <span>
#include <string_view>

#include "platform/chart/constants.h"

namespace platform::io::detail {

struct FileText {
  int value;
  std::string_view text;
};

// The first text of `value`, or none when the table has no word for it.
std::optional<std::string_view> fileText(std::span<const FileText> table, int value);
// The constant of `text`, or none for a text the table does not know.
std::optional<int> fileValue(std::span<const FileText> table, std::string_view text);

namespace ch = platform::chart;

// a:prstDash of a line.
inline constexpr FileText kDashTexts[] = {
    {ch::xlDash, "dash"},
    {ch::xlDash, "sysDash"},
    {ch::xlDash, "lgDash"},
    {ch::xlDot, "sysDot"},
    {ch::xlDot, "dot"},
    {ch::xlDashDot, "dashDot"},
    {ch::xlDashDot, "lgDashDot"},
    {ch::xlDashDot, "sysDashDot"},
    {ch::xlDashDotDot, "lgDashDotDot"},
    {ch::xlDashDotDot, "sysDashDotDot"},
};

// c:marker/c:symbol; the automatic marker and a picture are read, never written.
inline constexpr FileText kMarkerTexts[] = {
    {ch::xlMarkerStyleNone, "none"},
    {ch::xlMarkerStyleSquare, "square"},
    {ch::xlMarkerStyleDiamond, "diamond"},
    {ch::xlMarkerStyleTriangle, "triangle"},
    {ch::xlMarkerStyleX, "x"},
    {ch::xlMarkerStyleStar, "star"},
    {ch::xlMarkerStyleDash, "dash"},
    {ch::xlMarkerStyleDot, "dot"},
    {ch::xlMarkerStyleCircle, "circle"},
    {ch::xlMarkerStylePlus, "plus"},
    {ch::xlMarkerStylePicture, "picture"},
    {ch::xlMarkerStyleAutomatic, "auto"},
};

// c:dLblPos of data labels (which of them a chart type takes is the writer's to say).
inline constexpr FileText kLabelPositionTexts[] = {
    {ch::xlLabelPositionCenter, "ctr"},
    {ch::xlLabelPositionInsideEnd, "inEnd"},
    {ch::xlLabelPositionInsideBase, "inBase"},
    {ch::xlLabelPositionOutsideEnd, "outEnd"},
    {ch::xlLabelPositionLeft, "l"},
    {ch::xlLabelPositionRight, "r"},
    {ch::xlLabelPositionAbove, "t"},
    {ch::xlLabelPositionBelow, "b"},
    {ch::xlLabelPositionBestFit, "bestFit"},
};

// c:trendlineType.
inline constexpr FileText kTrendlineTexts[] = {
    {ch::xlLinear, "linear"}, {ch::xlLogarithmic, "log"}, {ch::xlPolynomial, "poly"},
    {ch::xlPower, "power"},   {ch::xlExponential, "exp"}, {ch::xlMovingAvg, "movingAvg"},
};

// c:legendPos.
inline constexpr FileText kLegendTexts[] = {
    {ch::xlLegendPositionRight, "r"},   {ch::xlLegendPositionTop, "t"},
    {ch::xlLegendPositionBottom, "b"},  {ch::xlLegendPositionLeft, "l"},
    {ch::xlLegendPositionCorner, "tr"},
};

// c:dispBlanksAs of a chart.
inline constexpr FileText kBlanksTexts[] = {
    {ch::xlNotPlotted, "gap"},
    {ch::xlZero, "zero"},
    {ch::xlInterpolated, "span"},
};

// c:errBarType and c:errValType of error bars.
inline constexpr FileText kErrorIncludeTexts[] = {
    {ch::xlErrorBarIncludeBoth, "both"},
    {ch::xlErrorBarIncludePlusValues, "plus"},
    {ch::xlErrorBarIncludeMinusValues, "minus"},
};
inline constexpr FileText kErrorTypeTexts[] = {
    {ch::xlErrorBarTypeFixedValue, "fixedVal"}, {ch::xlErrorBarTypeCustom, "cust"},
    {ch::xlErrorBarTypePercent, "percentage"},  {ch::xlErrorBarTypeStDev, "stdDev"},
    {ch::xlErrorBarTypeStError, "stdErr"},
};

}  // namespace platform::io::detail
