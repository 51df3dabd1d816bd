#pragma once
// The chart model's classes by name, for a header that passes them by reference or pointer
// and so need not take in their definitions.

namespace platform::chart {

class Axis;
class Chart;
class ChartObject;
class ChartObjects;
class FillFormat;
class Series;
class SeriesDataSource;
class TickLabels;

}  // namespace platform::chart
