#pragma once
// The time-series forecasts: the simple and the double moving average. Each engine takes the
// range of period labels and the range of observations and writes a forecast report of live
// formulas (parameter rows, statistics blocks, the per-period table with the forecast of the
// period after the data) and its forecast chart.

#include <cstdint>

#include "core/report_run.h"

namespace Dorn_TimeSeries {

using platform::sheet::Range;

// What every forecasting engine takes besides its two ranges.
struct ForecastOptions {
  Dorn_Func::OutputOptions output;
  bool ChartOutput = true;  // draw the forecast chart
};

// The moving averages' options: the interval m, the number of observations each average takes.
struct MovingAverageOptions {
  ForecastOptions forecast;
  std::int32_t Interval = 3;
};

bool TsMA1(const Range& TimeSeriesRange, const Range& DataRange, const MovingAverageOptions& o);
bool TsMA2(const Range& TimeSeriesRange, const Range& DataRange, const MovingAverageOptions& o);

}  // namespace Dorn_TimeSeries
