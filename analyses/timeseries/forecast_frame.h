#pragma once
// The frame every forecast report shares, as the bands of its plan: "Statistics" (the method's
// parameter rows, then "Basic Statistics" and the error statistics, one empty row apart),
// "Periods" (after a spacer: "No.", "Time Series" and "Data" of every period), "Method" (the
// method's own columns, the forecast last) and "Errors" (after a spacer: the five error
// columns). Period p (1 to n) is row p of the table, its header row 0; the periods past the
// data continue the labels and the forecast column below them. The frame checks the inputs,
// names the cells every formula reads ({No1}, {Data1}, {XAxes1}, {Fc1} of the method's,
// {Error1}, {Count}, the live columns of the statistics), writes, and draws the chart.
//
// A method adds its parameter rows, its columns (their heads, first rows and formulas, and the
// names of the period cells they read) and its chart's sheet-level names and series after the
// original data's, which the frame gives: the series "Original Data" over {ChartSource1} and
// {XAxesSource1}.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "analyses/timeseries/Dorn_TimeSeries.h"
#include "core/output_options.h"
#include "core/report_cells.h"
#include "core/report_chart.h"

namespace Dorn_TimeSeries {

using Dorn_Func::Bilingual;
using Dorn_Func::Report;

// The error statistics: k, the leading periods without an error, as a template over the
// parameter cells ("{Interval}") or a whole number ("3"), and the block's title.
struct StatisticsShape {
  std::string_view firstError;
  Bilingual title;
};

// A sheet-level name of the report: an OFFSET from a first-period cell, its start and height
// over the Count cell and the parameter cells.
struct SheetName {
  std::string_view name;
  std::string_view refersTo;
};

// What sets one forecast report apart from the others: its parameter rows, its statistics,
// and its columns between "Data" and the errors, the forecast the `forecastColumn`-th from 0.
// Where k is a whole number its tables name {DataK} and {FcK}, the observation and the
// forecast of period k + 1.
struct ForecastMethod {
  std::span<const Dorn_Func::ReportCell> parameters{};
  StatisticsShape statistics{};
  std::span<const Dorn_Func::ReportCell> periodNames{};  // the cells of the first three columns it reads
  std::span<const Dorn_Func::ReportCell> heads{};        // its columns' heads and the names of their cells
  std::span<const Dorn_Func::ReportCell> start{};        // written once
  std::span<const Dorn_Func::ReportCell> periods{};      // each filled down from its row through period n
  std::span<const Dorn_Func::ReportCell> standardError{};  // the "Standard Error" column's, filled alike
  std::int32_t forecastColumn = 0;
  std::int32_t continued = 0;  // the periods past the data, their forecasts filled down from period n's
  std::span<const SheetName> names{};
  std::span<const Dorn_Func::SeriesSpec> series{};
  std::int32_t chartGap = 1;  // empty rows between the table and the chart
  std::int32_t minCols = 0;   // the block's columns where it keeps room right of the table
};

// A forecast report of `method`: refuses, before anything is written, a range that is not one
// column (grouped by column) or one row (by row), a time series of another length than the
// data, fewer than two observations, an observation that is empty or not a number (naming its
// cell); the data range is the input the report may not overlap. `name` binds the method's
// own names before the block is taken, `fill` fills its parameter cells once it is written.
bool RunForecast(const ForecastMethod& method, const Range& TimeSeriesRange, const Range& DataRange,
                 const ForecastOptions& o, const std::function<void(Report&)>& name,
                 const std::function<void(Report&)>& fill);

}  // namespace Dorn_TimeSeries
