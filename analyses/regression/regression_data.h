#pragma once
// What every regression engine of the family does before it writes: the Y and X ranges
// without their label lines, held to the analysis's rules (Dorn_Regression.h) and refused when
// they overlap the report (Y first, then X), or when they do not hold one X observation per Y
// value; the refusals come before the first cell is written. The data block's shared pieces
// follow.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/regression/Dorn_Regression.h"
#include "core/output_options.h"
#include "platform/formula/functions/stat_kernels.h"

namespace Dorn_Regression {

using platform::sheet::Range;

struct Observations {
  Range y;            // the Y values, label line stripped
  Range x;            // the X values (k columns, or k rows when grouped by row)
  std::int32_t n;     // the number of observations: the cells of y
};

// How the X range holds its observations: one variable, its cells in the order the engine
// copies them; or variables side by side, one observation per row (per column when the
// data are grouped by row).
enum class XLayout : std::uint8_t { OneVariable, ByColumn, ByRow };

// The stripped ranges, or none after the refusal was told.
std::optional<Observations> ReadObservations(Dorn_Func::Report& r, const Range& YRange, const Range& XRange,
                                             XLayout layout, const RegRules& rules);

// True when LinEst keeps every regressor in its fit of `y`: a column of `x` (n rows, one a
// regressor) that adds nothing to the intercept and the columns before it (a constant, a
// linear combination of them) would be left out, its coefficient 0 and standard error 0, and
// every table that reads the whole design (the reduced models, the partial tests, the
// leverages) would have no one right value. Otherwise the refusal names it: `label` and its
// number ("X3", "X^3", "AR2").
bool RegressorsUsable(Dorn_Func::Report& r, const std::vector<double>& y, const platform::formula::stat::Matrix& x,
                      std::string_view label);

// Columns `pick` of `block` (from 0, in the order given) side by side as LinEst takes them:
// the block's own columns where they stand adjacent and in order, else the block times the 0/1
// matrix whose column j holds 1 in row pick[j] (MMult(X,{1,0;0,0;0,1}) puts X1 and X3 of three
// side by side), which every spreadsheet program reads alike, as it does not Choose with an
// array of indexes.
std::string SelectedColumns(const Range& block, const std::vector<std::int32_t>& pick);

// The numbers of a range of numbers, row by row; an array of numbers as a matrix.
std::vector<double> NumbersOf(const Range& range);
platform::formula::stat::Matrix MatrixOf(const platform::formula::Array& numbers);

// The X values as the data block holds them: one variable a column, one observation a row,
// whether the range holds them by column or by row.
platform::formula::Array XByColumn(const Observations& obs, bool byColumn);

// The header comment of the prediction-limit columns, each cell of `heads` (English reports
// only).
void CommentPredictionHeaders(const Dorn_Func::Report& r, const Range& heads);

// The end of a regression report whose tables stand in the columns of `sections`: calculation
// automatic, columns fitted, values unless formulas are kept, then the label column 31 wide
// and the first value column 13.
void FinishReport(Dorn_Func::Report& r, const Range& sections);

// The chart size of the regression reports: 18 times the height of the anchor's row, and
// the house width for that height.
struct ChartSize {
  double height;
  double width;
};
ChartSize ReportChartSize(const Range& anchor);

}  // namespace Dorn_Regression
