/*
 * Defines unscoped enums over int, so a constant passes to an int parameter without a cast, but so
 * does a wrong number. The setters that take these ints, such as Border::LineStyle and
 * Series::ChartType, therefore check them at run time. Several enums share numbers, for example
 * -4105 for automatic and -4142 for none, so a value has a meaning only together with the property
 * it is given to. Enumerator names land directly in platform::chart and must stay unique there.
 */
#pragma once
// The host's enumerated constants for charts, with the host's own names and values, checked
// against the host's published object-model enumeration reference. Add-in code passes them
// exactly as the host takes them; they convert to int where the host takes a plain number.

#include "platform/common/xl_constants.h"

namespace platform::chart {

// The numbers are scattered, from -4169 to 112 with large gaps, so a range check cannot validate a
// type; Series::ChartType asks isChartType instead. Near names are distinct types: xl3DColumn is
// -4100, xl3DColumnClustered is 54.
enum XlChartType : int {
  xl3DArea = -4098,
  xl3DAreaStacked = 78,
  xl3DAreaStacked100 = 79,
  xl3DBarClustered = 60,
  xl3DBarStacked = 61,
  xl3DBarStacked100 = 62,
  xl3DColumn = -4100,
  xl3DColumnClustered = 54,
  xl3DColumnStacked = 55,
  xl3DColumnStacked100 = 56,
  xl3DLine = -4101,
  xl3DPie = -4102,
  xl3DPieExploded = 70,
  xlArea = 1,
  xlAreaStacked = 76,
  xlAreaStacked100 = 77,
  xlBarClustered = 57,
  xlBarOfPie = 71,
  xlBarStacked = 58,
  xlBarStacked100 = 59,
  xlBubble = 15,
  xlBubble3DEffect = 87,
  xlColumnClustered = 51,
  xlColumnStacked = 52,
  xlColumnStacked100 = 53,
  xlConeBarClustered = 102,
  xlConeBarStacked = 103,
  xlConeBarStacked100 = 104,
  xlConeCol = 105,
  xlConeColClustered = 99,
  xlConeColStacked = 100,
  xlConeColStacked100 = 101,
  xlCylinderBarClustered = 95,
  xlCylinderBarStacked = 96,
  xlCylinderBarStacked100 = 97,
  xlCylinderCol = 98,
  xlCylinderColClustered = 92,
  xlCylinderColStacked = 93,
  xlCylinderColStacked100 = 94,
  xlDoughnut = -4120,
  xlDoughnutExploded = 80,
  xlLine = 4,
  xlLineMarkers = 65,
  xlLineMarkersStacked = 66,
  xlLineMarkersStacked100 = 67,
  xlLineStacked = 63,
  xlLineStacked100 = 64,
  xlPie = 5,
  xlPieExploded = 69,
  xlPieOfPie = 68,
  xlPyramidBarClustered = 109,
  xlPyramidBarStacked = 110,
  xlPyramidBarStacked100 = 111,
  xlPyramidCol = 112,
  xlPyramidColClustered = 106,
  xlPyramidColStacked = 107,
  xlPyramidColStacked100 = 108,
  xlRadar = -4151,
  xlRadarFilled = 82,
  xlRadarMarkers = 81,
  xlStockHLC = 88,
  xlStockOHLC = 89,
  xlStockVHLC = 90,
  xlStockVOHLC = 91,
  xlSurface = 83,
  xlSurfaceTopView = 85,
  xlSurfaceTopViewWireframe = 86,
  xlSurfaceWireframe = 84,
  xlXYScatter = -4169,
  xlXYScatterLines = 74,
  xlXYScatterLinesNoMarkers = 75,
  xlXYScatterSmooth = 72,
  xlXYScatterSmoothNoMarkers = 73,
};

enum XlAxisType : int { xlCategory = 1, xlValue = 2, xlSeriesAxis = 3 };

// Series::AxisGroup accepts just these two and tells the chart when a series moves between them.
enum XlAxisGroup : int { xlPrimary = 1, xlSecondary = 2 };

// The numbers carry no order: Maximum is 2 and Minimum is 4.
enum XlAxisCrosses : int {
  xlAxisCrossesAutomatic = -4105,
  xlAxisCrossesCustom = -4114,
  xlAxisCrossesMaximum = 2,
  xlAxisCrossesMinimum = 4,
};

// Both numbers recur in XlTrendlineType as xlLinear and xlLogarithmic, so a constant taken from
// the wrong enum passes a value check.
enum XlScaleType : int { xlScaleLinear = -4132, xlScaleLogarithmic = -4133 };

enum XlCategoryType : int { xlAutomaticScale = -4105, xlCategoryScale = 2, xlTimeScale = 3 };

enum XlTickMark : int {
  xlTickMarkCross = 4,
  xlTickMarkInside = 2,
  xlTickMarkNone = -4142,
  xlTickMarkOutside = 3,
};

enum XlTickLabelPosition : int {
  xlTickLabelPositionHigh = -4127,
  xlTickLabelPositionLow = -4134,
  xlTickLabelPositionNextToAxis = 4,
  xlTickLabelPositionNone = -4142,
};

// Text orientation. Orientation properties take these or an angle from -90 to 90 degrees.
enum XlTickLabelOrientation : int {
  // Each constant lies far outside -90 to 90, so one int can hold either a constant or an angle
  // without confusion: -4128 is horizontal, 45 is an angle.
  xlTickLabelOrientationAutomatic = -4105,
  xlTickLabelOrientationDownward = -4170,
  xlTickLabelOrientationHorizontal = -4128,
  xlTickLabelOrientationUpward = -4171,
  xlTickLabelOrientationVertical = -4166,
};
enum XlLegendPosition : int {
  xlLegendPositionBottom = -4107,
  xlLegendPositionCorner = 2,
  xlLegendPositionCustom = -4161,
  xlLegendPositionLeft = -4131,
  xlLegendPositionRight = -4152,
  xlLegendPositionTop = -4160,
};

// How a chart plots the empty cells of its series: a break in the line, a zero, or the line
// drawn on over them.
enum XlDisplayBlanksAs : int {
  xlNotPlotted = 1,
  xlZero = 2,
  xlInterpolated = 3,
};

// MarkerSettings::style lists these values one by one, so a new style needs a case there or it is
// refused.
enum XlMarkerStyle : int {
  xlMarkerStyleAutomatic = -4105,
  xlMarkerStyleCircle = 8,
  xlMarkerStyleDash = -4115,
  xlMarkerStyleDiamond = 2,
  xlMarkerStyleDot = -4118,
  xlMarkerStyleNone = -4142,
  xlMarkerStylePicture = -4147,
  xlMarkerStylePlus = 9,
  xlMarkerStyleSquare = 1,
  xlMarkerStyleStar = 5,
  xlMarkerStyleTriangle = 3,
  xlMarkerStyleX = -4168,
};

// Above is 0, so zero is a real position and cannot stand for "not set".
enum XlDataLabelPosition : int {
  xlLabelPositionAbove = 0,
  xlLabelPositionBelow = 1,
  xlLabelPositionBestFit = 5,
  xlLabelPositionCenter = -4108,
  xlLabelPositionCustom = 7,
  xlLabelPositionInsideBase = 4,
  xlLabelPositionInsideEnd = 3,
  xlLabelPositionLeft = -4131,
  xlLabelPositionMixed = 6,
  xlLabelPositionOutsideEnd = 2,
  xlLabelPositionRight = -4152,
};

enum XlDataLabelsType : int {
  xlDataLabelsShowBubbleSizes = 6,
  xlDataLabelsShowLabel = 4,
  xlDataLabelsShowLabelAndPercent = 5,
  xlDataLabelsShowNone = -4142,
  xlDataLabelsShowPercent = 3,
  xlDataLabelsShowValue = 2,
};

// Not usable as an index, xlX being negative; Series::ErrorBar compares with xlX to choose between
// its two slots.
enum XlErrorBarDirection : int { xlX = -4168, xlY = 1 };

// Not bit flags: Both (1) combined with PlusValues (2) gives 3, which is MinusValues.
enum XlErrorBarInclude : int {
  xlErrorBarIncludeBoth = 1,
  xlErrorBarIncludeMinusValues = 3,
  xlErrorBarIncludeNone = -4142,
  xlErrorBarIncludePlusValues = 2,
};

enum XlErrorBarType : int {
  xlErrorBarTypeCustom = -4114,
  xlErrorBarTypeFixedValue = 1,
  xlErrorBarTypePercent = 2,
  xlErrorBarTypeStDev = -4155,
  xlErrorBarTypeStError = 4,
};

enum XlEndStyleCap : int { xlCap = 1, xlNoCap = 2 };

// Polynomial reads the trendline's Order and moving average its Period; Trendline stores both
// whatever the type is.
enum XlTrendlineType : int {
  xlExponential = 5,
  xlLinear = -4132,
  xlLogarithmic = -4133,
  xlMovingAvg = 6,
  xlPolynomial = 3,
  xlPower = 4,
};

enum XlChartLocation : int {
  xlLocationAsNewSheet = 1,
  xlLocationAsObject = 2,
  xlLocationAutomatic = 3,
};

enum XlPlacement : int { xlFreeFloating = 3, xlMove = 2, xlMoveAndSize = 1 };

// Tells whether the series of a source range lie in its rows or its columns; SeriesCollection::Add
// hands it to the splitter.
enum XlRowCol : int { xlColumns = 2, xlRows = 1 };

// Lines, colours, alignment and the general constants come from platform/common.
using namespace platform::xl;

// Shape formats: the constants of the host's drawing layer.
enum MsoTriState : int {
  // msoTrue is -1, not 1, so compare with the constant and not with a C++ true.
  // FillFormat::Visible stores msoCTrue as msoTrue, which leaves readers two values to handle.
  msoCTrue = 1,
  msoFalse = 0,
  msoTriStateMixed = -2,
  msoTriStateToggle = -3,
  msoTrue = -1,
};

enum MsoFillType : int {
  msoFillBackground = 5,
  msoFillGradient = 3,
  msoFillMixed = -2,
  msoFillPatterned = 2,
  msoFillPicture = 6,
  msoFillSolid = 1,
  msoFillTextured = 4,
};

// The real styles run from 1 to 7 without a gap, which lets the gradient methods of FillFormat
// check a range; Mixed, at -2, falls outside it.
enum MsoGradientStyle : int {
  msoGradientDiagonalDown = 4,
  msoGradientDiagonalUp = 3,
  msoGradientFromCenter = 7,
  msoGradientFromCorner = 5,
  msoGradientFromTitle = 6,
  msoGradientHorizontal = 1,
  msoGradientMixed = -2,
  msoGradientVertical = 2,
};

enum MsoGradientColorType : int {
  msoGradientColorMixed = -2,
  msoGradientMultiColor = 4,
  msoGradientOneColor = 1,
  msoGradientPresetColors = 3,
  msoGradientTwoColors = 2,
};

// Finer than the line styles a Border keeps: LineFormat::DashStyle stores msoLineLongDash (7) as
// xlDash, which reads back as msoLineDash (4).
enum MsoLineDashStyle : int {
  msoLineDash = 4,
  msoLineDashDot = 5,
  msoLineDashDotDot = 6,
  msoLineDashStyleMixed = -2,
  msoLineLongDash = 7,
  msoLineLongDashDot = 8,
  msoLineRoundDot = 3,
  msoLineSolid = 1,
  msoLineSquareDot = 2,
};

}  // namespace platform::chart
