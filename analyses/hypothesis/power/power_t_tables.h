#pragma once
// The sample size of a t test has no closed form: it depends on its own degrees of freedom.
// The t calculators find it with worksheet formulas alone, in two tables below the result:
//
// - "Intermediate Calculations 1", six steps: step 1 the normal-approximation size, steps 2
//   to 6 the size again with Student t quantiles whose degrees of freedom come from the step
//   before;
// - "Intermediate Calculations 2", the candidates 2 to 20: the size each requires with its own
//   degrees of freedom, and a mark on the smallest candidate that exceeds its requirement
//   while the one before fell short.
//
// The "Sample Size" formula takes step 6 when step 1 is above 5.5 (two unequal standard
// deviations: when step 2 is above 8.5), else the marked candidate, else step 6 again.
// Nothing iterates at calculation time, so the chain follows every later edit of an input.
//
// The tables stand one under the other a row under the result: the one-sample ones in columns
// 0 to 2, the two-sample ones in columns 0 to 6, with an equal-deviation pair and one
// unequal-deviation pair per population.

#include <span>
#include <string_view>
#include <vector>

#include "core/output_options.h"
#include "core/report_plan.h"

namespace Dorn_HypoEsti {

enum class TCalculator { OneSample, TwoSample };

// The "Sample Size" formulas over the tables' names: {Norm}, {T6}, {Hits} (one sample);
// {Norm1}, {Norm2}, {Eq6}, {Un1_2}, {Un1_6}, {Un2_2}, {Un2_6}, {EqHits}, {Un1Hits}, {Un2Hits} and
// the two standard deviations (two samples).
inline constexpr std::string_view kOneTSampleSize = "=If({Norm}>5.5,{T6},If(Max({Hits})=0,{T6},Max({Hits})))";
inline constexpr std::string_view kTwoTSampleSize1 =
    "=If({StDev1}={StDev2},If({Norm1}>5.5,{Eq6},If(Max({EqHits})=0,{Eq6},Max({EqHits}))),"
    "If({Un1_2}>8.5,{Un1_6},If(Max({Un1Hits})=0,{Un1_6},Max({Un1Hits}))))";
inline constexpr std::string_view kTwoTSampleSize2 =
    "=If({StDev1}={StDev2},If({Norm2}>5.5,{Eq6},If(Max({EqHits})=0,{Eq6},Max({EqHits}))),"
    "If({Un2_2}>8.5,{Un2_6},If(Max({Un2Hits})=0,{Un2_6},Max({Un2Hits}))))";

// Both tables as entries of the calculator's band "Options" (from the band's first cell), with
// the names the "Sample Size" formulas read; their inputs are {TestType}, {Difference},
// {Confidence}, {Power} and {StDev}, or {StDev1} and {StDev2}.
std::span<const Dorn_Func::PlanEntry> TIterationTables(TCalculator calc);
// Their writers: the candidates, and each population's deviation in the two-sample tables.
std::vector<Dorn_Func::PlanHook> TIterationHooks(Dorn_Func::Report& r, TCalculator calc);

}  // namespace Dorn_HypoEsti
