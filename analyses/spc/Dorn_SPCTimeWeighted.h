#pragma once
// What the three time-weighted charts (EWMA, one-sided CuSum, V-mask CuSum) share: the
// "Control chart information" rows, the σ0 estimate with its method list and coefficient
// cell, the coefficient table of d2 and c4, the datasheet with its subgroup statistics, the
// signal and log columns, the column widths and the chart's place and look.
//
// Positions are (row, column) from the report's anchor: the left block in columns 0 and 1,
// column 2 a narrow spacer, the datasheet from column 3 (ID No.), column 4 the dates, the
// measurements in columns 5 to n + 4 and the statistics from column n + 6, subgroup i on row
// 3 + i.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "analyses/spc/Dorn_SPC.h"

namespace platform::chart {
class Chart;
}

namespace Dorn_SPC {

// Where one report's columns stand: the EWMA's datasheet has a median column, which the
// CuSum reports lack.
struct TimeWeightedLayout {
  std::int32_t n = 1;  // subgroup size
  std::int32_t m = 0;  // number of subgroups
  bool median = false;
  std::int32_t coefRow = 22;  // the title row of the coefficient table

  std::int32_t average() const { return n + 6; }
  std::int32_t medianColumn() const { return n + 7; }
  std::int32_t range() const { return n + (median ? 8 : 7); }
  std::int32_t stDev() const { return range() + 1; }
  std::int32_t movingRange() const { return range() + 2; }
  // The first column right of the statistics' spacer.
  std::int32_t afterStatistics() const { return range() + 4; }
};

// n and m of the stripped data: with `byColumn` each row is a subgroup.
TimeWeightedLayout LayoutOfData(const Range& data, bool byColumn, bool median, std::int32_t coefRow);

// Refuses, before anything is written, a σ0 by ranges or standard deviations (methods 3 and 4)
// of subgroups of one reading, which have neither; true when the engine may go on.
bool SigmaMethodFits(Dorn_Func::Report& r, const TimeWeightedOptions& o, const TimeWeightedLayout& L);

// Names the cells the templates read, before Report::Begin: the open columns of the datasheet
// ({IdColumn}, {DateColumn}, {ValueBlock}, {AvgColumn}, {MedianColumn}, {RangeColumn},
// {StDevColumn}, {MRColumn}), the cells of the information and σ0 rows ({USL}, {CSL},
// {LSL}, {SubgroupSize}, {Count}, {SigmaMethod}, {Sigma0}, {SigmaInput}, {Periods}, {Coef}),
// the coefficient tables {D2Table} and {C4Table}, and {SigmaX}, the σ of one plotted
// subgroup average as a formula piece: σ0/√`sizeCell` when σ0 measures single values
// (typed, R̄/d2, S̄/c4), σ0 itself when it comes from moving ranges of the averages.
void PlaceTimeWeighted(Dorn_Func::Report& r, const TimeWeightedLayout& L, std::string_view sizeCell);

// The information rows 0 to 9, the σ0 rows 16 to 20 (method list, formula, typed σ0,
// moving-range span, coefficient) with the frame of rows 9 to 20, filled from the options.
// The rows 10 to 16 of column 0 are each engine's own.
void WriteTimeWeightedInfo(Dorn_Func::Report& r, const TimeWeightedOptions& o, const TimeWeightedLayout& L);

// The coefficient table at its row: d2 and c4 of N = 2 to 25, each row of the database read
// by its N; a table that lacks one of them is refused by name.
void WriteCoefficientTable(Dorn_Func::Report& r, const TimeWeightedLayout& L);

// The datasheet: ID numbers, date cells, the measurements (transposed unless each row is a
// subgroup) as cyan input cells, and the statistics as one live formula per row. `xHeader`
// heads each measurement column ("X{i}" or "X {i}").
void WriteTimeWeightedDatasheet(Dorn_Func::Report& r, const Range& data, bool byColumn, const TimeWeightedLayout& L,
                                std::string_view xHeader);

// What a recursion's row below `first` (the column's first subgroup row) goes on from, as a
// formula piece for that row, relative so that it fills down: the row above when it holds a
// number, else the last number of the column above it (a subgroup without an average has
// none), else the start `start` (a template: "{Avg0}", "-{FIR}", "0").
std::string LastAbove(const Dorn_Func::ReportNames& names, const Range& first, std::string_view start);

// The "OCS" column at `column` with its count and one mark per subgroup (`mark`, filled with
// `row`'s names for the first subgroup's row: relative names follow each row), the spacer and
// the empty framed "Log" column two to its right.
void WriteSignalsAndLog(Dorn_Func::Report& r, const TimeWeightedLayout& L, std::int32_t column,
                        const Dorn_Func::ReportNames& row, std::string_view mark);

// The closing steps before the chart: one recalculation, the first n + 20 columns fitted, the
// anchor's column and the ID column at their widths.
void FitTimeWeightedColumns(Dorn_Func::Report& r, const TimeWeightedLayout& L);

// The chart below the datasheet (its corner at row m + 5, column 3), 500 points wide and 26
// anchor rows high, with the marks of its last series in red above the points.
platform::chart::Chart& DrawTimeWeightedChart(Dorn_Func::Report& r, const TimeWeightedLayout& L,
                                              std::string_view name, std::span<const Dorn_Func::SeriesSpec> series,
                                              Dorn_Func::Bilingual valueTitle);

}  // namespace Dorn_SPC
