#pragma once
// The time-series forecasts: the simple and the double moving average, and the simple, Brown
// double, Holt and Brown triple exponential smoothing. Each engine takes the
// range of period labels and the range of observations and writes a forecast report of live
// formulas (parameter rows, statistics blocks, the per-period table with the forecast of the
// period after the data) and its forecast chart.

#include <cstdint>
#include <optional>

#include "core/output_options.h"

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

// The exponential smoothings' options, written to the report's live parameter cells: α, Holt's
// γ, whether ES0 is the average of the first n observations (else the first observation),
// and n (none leaves its cell empty; a fraction stands, the average takes its whole part).
struct SmoothingOptions {
  ForecastOptions forecast;
  double SmoothCoef = 0.5;
  double ModifyCoef = 0.5;
  bool AvgTopN = false;
  std::optional<double> TopN;
};

bool TsEs1(const Range& TimeSeriesRange, const Range& DataRange, const SmoothingOptions& o);
bool TsBrownEs2(const Range& TimeSeriesRange, const Range& DataRange, const SmoothingOptions& o);
bool TsHoltEs2(const Range& TimeSeriesRange, const Range& DataRange, const SmoothingOptions& o);
bool WriteBrownTripleESReport(const Range& TimeSeriesRange, const Range& DataRange, const SmoothingOptions& o);

}  // namespace Dorn_TimeSeries
