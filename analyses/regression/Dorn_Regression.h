#pragma once
// The regression engines. Each copies its Y and X data into a data block on the report's
// sheet and writes beside it a report of live formulas over that block, with charts below it:
//
//   RegLinear   the straight line Y = a + bX;
//   RegCurve    one of seven two-parameter curves, fitted as a straight line through
//               transformed columns and turned back into the units of Y;
//   RegMulti    Y on k X variables side by side (k >= 2), with the reduced models, the
//               partial F tests and a calculator of intervals for typed X values;
//   RegPolynomial  Y on the powers X^1..X^p of one X through the multiple regression's
//               tables, with a calculator of the interval at a typed X;
//   RegAuto     a series on its own p lagged values through the same tables;
//   RegBestSubset  Y on every non-empty subset of 2 to 10 X variables: each subset's R²,
//               adjusted R², standard error, residual sum of squares and Mallows' Cp;
//   RegStepwise Y on the candidates chosen one step at a time by partial F tests on a chain
//               of swept correlation matrices, X variables and expressions over them.
//
// The engines refuse, before anything is written: Y and X of different numbers of values,
// a single observation, and output overlapping the data (Y first, then X).

#include <cstdint>
#include <string>

#include "core/report_run.h"
#include "platform/sheet/range.h"

namespace Dorn_Regression {

using platform::sheet::Range;

// The dialog's entries besides the ranges and the curve family.
struct RegOptions {
  Dorn_Func::OutputOptions output;  // target, new sheet, include formula, label line, grouping, language
  double CILevel = 95;              // confidence level of the tests, in percent
  double CILevel1 = 95;             // confidence level of the interval estimates, in percent
};

// True when the report and its charts were written; False after a refusal, a No to a question
// or a trapped error, so the dialog stays open.
bool RegLinear(const Range& YRange, const Range& XRange, const RegOptions& o);

// CurveType: 1 logarithm, 2 power function, 3 to 5 exponentials 1 to 3, 6 double curve,
// 7 S-curve (curve_families.h).
bool RegCurve(std::int32_t CurveType, const Range& YRange, const Range& XRange, const RegOptions& o);

// XRange holds one X variable a column (a row when the data are grouped by row), one
// observation a row (a column).
bool RegMulti(const Range& YRange, const Range& XRange, const RegOptions& o);

// XRange holds the values of the one X, in any shape, read row by row; Order is p >= 2.
// Refused besides: a blank or a text among Y or X, fewer than p + 2 observations.
bool RegPolynomial(const Range& YRange, const Range& XRange, const RegOptions& o, std::int32_t Order);

// YRange holds the series in its first column (its first row when grouped by row); Order is
// p >= 1. Refused besides: a blank or a text in the series, fewer than 2p + 2 values.
bool RegAuto(const Range& YRange, const RegOptions& o, std::int32_t Order);

// XRange holds 2 to 10 X variables, one a column (a row when grouped by row); more than 7
// ask first whether to go on. Y and X hold numbers only, at least k + 2 observations.
bool RegBestSubset(const Range& YRange, const Range& XRange, const Dorn_Func::OutputOptions& output);

// The stepwise dialog's entries besides the ranges.
struct StepwiseOptions {
  Dorn_Func::OutputOptions output;
  double AddLevel = 0.1;           // significance level of every import and removal
  double RegLevel = 0.05;          // significance level of the final equation
  std::int32_t EstiRegVariables = 2;  // E: the critical F has 1 and N - E degrees of freedom
  std::string Expressions;         // additional variables over X1..XK, joined by ","
};

// XRange holds K X variables, one a column (a row when grouped by row); the candidates are
// X1..XK and the additional variables of the expressions.
bool RegStepwise(const Range& YRange, const Range& XRange, const StepwiseOptions& o);

}  // namespace Dorn_Regression
