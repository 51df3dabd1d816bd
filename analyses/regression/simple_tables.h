#pragma once
// The report tables of the simple regressions (straight line and curve families), each
// placed at its section's first cell: the statistics head, the statistics of the fit, the
// tests (correlation, analysis of variance, slope) and the interval calculator. The curve
// report puts every section 2 columns further right and, from the tests on, 7 rows further
// down, so a section shared by both reports is one table written at either origin.

#include <span>

#include "core/report_table.h"

namespace Dorn_Regression {

using Dorn_Func::ReportCell;

// Rows of the data block, from row 1 (the first observation), over {y}, {x} and {yhat} of the
// row. The straight line's predicted value, residual and prediction limits.
std::span<const ReportCell> LinearRowTable();
// The curve's residual and prediction limits; its transformed columns and predicted value
// come from its family.
std::span<const ReportCell> CurveRowTable();

// From the title cell ({Title}): the significance level, counts and means of X and Y.
std::span<const ReportCell> HeadTable();
// From the title cell: the statistics of the straight line, down to its equation.
std::span<const ReportCell> LinearStatisticsTable();
// From the title cell: the LinEst block of the transformed fit and the statistics of the
// curve in the units of Y, down to the labels of its coefficients a and b and its equation,
// whose formulas are the family's (rows 25 to 27 of column 1).
std::span<const ReportCell> CurveStatisticsTable();

// From the title of the correlation test: the correlation t test and the t test and
// confidence interval of the slope, what both reports write alike.
std::span<const ReportCell> TestsTable();
// Where the two reports differ in those tests.
std::span<const ReportCell> LinearTestsTable();
std::span<const ReportCell> CurveTestsTable();
// Row of the analysis of variance below the title of the correlation test, and the cells of
// its table that differ by report (regression and residual degrees of freedom, total sum of
// squares).
inline constexpr std::int32_t kAnovaRow = 4;
std::span<const ReportCell> LinearAnovaTable();
std::span<const ReportCell> CurveAnovaTable();
// Row of the Durbin-Watson section below the title of the correlation test.
inline constexpr std::int32_t kDurbinWatsonRow = 18;

// From the calculator's title: the X typed ({XValue}), the level of the intervals, the
// estimate ({YHat}: the curve's is its family's, in row 5 of column 1) and its intervals.
std::span<const ReportCell> LinearCalculatorTable();
std::span<const ReportCell> CurveCalculatorTable();

}  // namespace Dorn_Regression
