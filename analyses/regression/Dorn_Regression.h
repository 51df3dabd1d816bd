#pragma once
// The regression engines. Each copies its Y and X data into a data block on the report's
// sheet and writes beside it a report of live formulas over that block, with charts below it:
//
//   RegLinear   the straight line Y = a + bX;
//   RegCurve    one of seven two-parameter curves, fitted as a straight line through
//               transformed columns and turned back into the units of Y;
//   RegMulti    Y on k X variables side by side (k >= 2), with the reduced models, the
//               partial F tests and a calculator of intervals for typed X values.
//
// The engines refuse, before anything is written: Y and X of different numbers of values,
// a single observation, and output overlapping the data (Y first, then X).

#include <cstdint>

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

}  // namespace Dorn_Regression
