#pragma once
// The plans of the simple regressions (straight line and curve families): the data block of
// the copied observations with their predicted values, residuals and prediction limits, and
// right of a narrow gap the sections one below the other: the statistics head, the statistics
// of the fit, the tests (correlation, analysis of variance, slope), the Durbin-Watson test and
// the interval calculator. Both reports share the sections' tables where they write alike.
//
// The bands are "Data" and "Sections"; the count "n" is the number of observations. The data
// block's columns are named {Y}, {X}, {Predicted}, {Residuals}, {PILower} and {PIUpper} (the
// curve's transformed columns {YPrime} and {XPrime} between X and the predicted values); the
// area "PIHeads" is the header cells of the prediction limits; "Y" and "X" are the areas the
// engine copies the observations into.

#include <span>
#include <vector>

#include "core/report_plan.h"

namespace Dorn_Regression {

using Dorn_Func::PlanEntry;
using Dorn_Func::ReportCell;
using Dorn_Func::ReportPlan;

// The straight line's plan. From the title cell ({Title}) the significance level, counts and
// means, the statistics down to the equation; the X typed into the calculator is {XValue}.
ReportPlan LinearPlan();

// The cells of one curve family: its transformed columns and predicted value on every row
// (over the row's {y} and {x}, which the row names), its coefficients a and b and its equation
// (in the statistics' value column from the adjusted intercept's row down), and its estimate
// {YHat} at the calculator's X (row 5 of the calculator's value column, over {x}; the hook
// "Estimate" binds it).
struct FamilyCells {
  std::span<const ReportCell> row;
  std::span<const ReportCell> fit;
  std::span<const ReportCell> estimate;
};
// The curve's plan around its family's cells, its entries held in `entries`.
ReportPlan CurvePlan(const FamilyCells& family, std::vector<PlanEntry>& entries);

}  // namespace Dorn_Regression
