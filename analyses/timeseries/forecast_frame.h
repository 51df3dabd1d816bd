#pragma once
// The frame every forecast report shares: the checked inputs (label lines stripped, one
// line each, as many labels as observations, every observation a number), the block, the
// first three columns of the per-period table ("No.", "Time Series", "Data"), the periods
// that continue the series below the data, the two statistics blocks in columns A and B and
// the forecast chart. Each method adds its parameter rows, its own table columns and the
// sheet-level names its chart reads.
//
// Positions are (row, column) from the anchor A. The table's header is row 0 and period p
// (1 to n) is row p; columns 3, 4 and 5 hold the period number and copies of the label and
// the observation, which every formula of the report reads.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "analyses/timeseries/Dorn_TimeSeries.h"
#include "core/report_chart.h"
#include "core/report_run.h"

namespace Dorn_TimeSeries {

using Dorn_Func::Bilingual;
using Dorn_Func::Report;

inline constexpr std::int32_t kNoColumn = 3;
inline constexpr std::int32_t kTimeColumn = 4;
inline constexpr std::int32_t kDataColumn = 5;

// The two ranges of a run without their label lines, and the number of periods n.
struct ForecastInputs {
  Range time;
  Range data;
  std::int32_t n = 0;
};

// Strips the label lines and refuses, before anything is written: a range that is not one
// column (grouped by column) or one row (by row), a time series of another length than the
// data, fewer than two observations, an observation that is empty or not a number (naming
// its cell). The data range is the input the report may not overlap.
std::optional<ForecastInputs> ReadForecastInputs(Report& r, const Dorn_Func::OutputOptions& output,
                                                 const Range& TimeSeriesRange, const Range& DataRange);

// The block of an engine: max(n + `below`, `minRows`) rows by `cols` columns, `below` being
// one more than the rows of the table past period n.
struct ForecastBlock {
  std::int32_t minRows;
  std::int32_t below;
  std::int32_t cols;
  std::int32_t rows(std::int32_t n) const { return n + below > minRows ? n + below : minRows; }
};

// The statistics blocks: "Basic Statistics" from row h (its Count cell at (h + 1, 1), named
// {Count}) and the error statistics from row h + 8, over the table's "Data" column, its
// "Forecast" column and its five error columns from `errors` on ("Standard Error", "Error",
// "Absolute Error", "Percentage Error", "Absolute Percentage Error"). `firstError` is k, the
// leading periods without an error: a template over the parameter cells ("{Interval}") or a
// whole number ("3").
struct StatisticsShape {
  std::int32_t h;
  std::int32_t forecast;
  std::int32_t errors;
  std::string_view firstError;
  Bilingual title;
};

// Names the frame's cells: {No1}, {Data1} (period 1 of the first and third columns), {XAxes1}
// (period 1 of the chart's X values: the time labels where every one is a number, a date
// included, else the period numbers, since a chart takes X values that are texts as 1, 2, 3
// ... for each series and would draw the forecasts left of the periods they forecast),
// {Count} and the statistics' cells. Call after the engine's parameter cells are placed and
// before Begin.
void PlaceForecastFrame(Report& r, const StatisticsShape& s, const ForecastInputs& in);
// The statistics blocks and the narrow column C.
void WriteForecastStatistics(Report& r, const StatisticsShape& s);
// The headers of the first three columns and, for every period, its number, label (a date
// or time in the format it is shown in) and observation.
void WritePeriodInputs(Report& r, const ForecastInputs& in);
// The error columns of periods 1 to n from `errors` on: their headers ("Standard Error" and
// the four below), the errors from the period after k on ("Standard Error" is the method's
// own), and the narrow column before them.
void WriteErrorColumns(Report& r, const StatisticsShape& s, std::int32_t n);
// The frames of the table's n periods: the columns from "No." to the forecast, and the five
// error columns.
void FrameForecastTable(Report& r, const StatisticsShape& s, std::int32_t n);

// The rows past period n: number and label by the host's series fill of the last two
// periods (dates a whole number of months apart go on by months), the forecast column's
// formula of period n filled down.
void ContinueSeries(Report& r, std::int32_t n, std::int32_t rows, std::int32_t forecast);

// A cell of the table that the method's formulas and names read (a header, or period 1 of a
// column), {name} from then on.
struct TableCell {
  std::string_view name;
  std::int32_t row;
  std::int32_t col;
};
void NameTableCells(Report& r, std::span<const TableCell> cells);

// A sheet-level name of the report: an OFFSET from a first-period cell, its start and height
// over the Count cell and the parameter cells.
struct SheetName {
  std::string_view name;
  std::string_view refersTo;
};
void DefineSheetNames(Report& r, std::span<const SheetName> names);

// The forecast chart, "TavoxStat_DataForecast": the series of `series` as lines with markers
// over the time labels (the second and later smoothed), legend on top, no title, the
// category labels turned upward, 450 x 280 points with its top left at (top, 3). Left out
// when the options say so; the sheet's earlier charts then stay.
void DrawForecastChart(Report& r, const ForecastOptions& o, std::span<const Dorn_Func::SeriesSpec> series,
                       std::int32_t top);

}  // namespace Dorn_TimeSeries
