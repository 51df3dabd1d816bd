#pragma once
// What every regression report of the family writes alike: the rule of its level cells, the
// looks of header rows and verdicts, and the analysis of variance of the regression.

#include <span>

#include "core/report_cells.h"
#include "platform/sheet/format.h"

namespace Dorn_Regression {

using Dorn_Func::ReportCell;

// A level cell holds a significance level, a decimal from 0 to 1 (0.05 for 95 %).
inline constexpr Dorn_Func::Rule kLevelRule{platform::sheet::xlValidateDecimal, platform::sheet::xlBetween, "0",
                                            "1"};
inline constexpr std::uint32_t kHeaderRow = Dorn_Func::kCentre | Dorn_Func::kTopLine | Dorn_Func::kBottomLine;
inline constexpr std::uint32_t kVerdict = Dorn_Func::kCentre | Dorn_Func::kRedFont | Dorn_Func::kBold;

// The analysis of variance from its title: the regression's, the residual's and the total's
// degrees of freedom, sums of squares and mean squares, and the F test of the regression over
// {SSR} and {SSE} at {alpha}, "Significant" only for a p value strictly below it. The report
// gives the cells that differ: {RegDf} (row 2), {ResDf} (row 3, column 1) and {AnovaSST}
// (row 4, column 2).
//
// An exact fit, a residual sum of squares within round-off of 0 ({AnovaSSE} at most 1E-12
// times {AnovaSST}), leaves every t and F statistic of the report undefined: those cells, and
// every p value, verdict and interval that reads them, and the Durbin-Watson statistic with
// its verdict, are the empty text. So is F where the regression's sum of squares is below 0
// (a curve that fits Y worse than Y's mean).
std::span<const ReportCell> AnovaTable();

}  // namespace Dorn_Regression
