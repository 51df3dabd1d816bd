#pragma once
// The critical values and coefficients of the normality tests, read from the coefficient
// database (Lilliefors' critical values computed). Each lookup reads one row by its sample size (clamped to the table's range
// where the table says so) and returns one number or the row's values as one text joined
// by ",", in the order of the levels the engine's critical-value formula picks from. A
// missing row and a missing database throw (platform::db errors), which the engines show.

#include <cstdint>
#include <string>

namespace Dorn_Normality {

// tblKS, N unclamped: the critical values at 0.2, 0.15, 0.1, 0.05 and 0.01. A size the
// table lacks gets c/√N rounded to 3 decimals, c = 1.07, 1.14, 1.22, 1.36, 1.63.
std::string GetKSCoef(std::int32_t N);
// The critical values at 0.2, 0.15, 0.1, 0.05 and 0.01 of the Kolmogorov-Smirnov statistic of
// N values against the normal distribution of their own mean and deviation (Lilliefors' test),
// computed, not read: the statistic at which Dallal and Wilkinson's approximation of its p
// value (Stephens' modified statistic above 0.1) reaches the level, to 10 decimals. For five
// values and more, as the approximation is made for; throws below.
std::string GetLillieforsCoef(std::int32_t N);
// tblEppsPulley, N clamped to 8..200: the upper points at 0.05, 0.025 and 0.01.
std::string GetEppsPulleyCoef(std::int32_t N);
// tblWilk, N clamped to 3..50: the Shapiro-Wilk coefficient a(k).
double GetWilkCoef(std::int32_t N, std::int32_t k);
// tblWilkQ, N clamped to 3..50: the lower points of W at 0.1, 0.05 and 0.01.
std::string GetWilkQCoef(std::int32_t N);
// tblSkew, N clamped to 8..5000: the points of |√b1| at 0.05 and 0.01 (two-sided); a size
// between two rows of the table is interpolated linearly between them.
std::string GetSkewCoef(std::int32_t N);
// tblKurt, N clamped to 8..5000: the upper points of b2 at 0.05 and 0.01; interpolated as
// GetSkewCoef.
std::string GetKurtCoef(std::int32_t N);

}  // namespace Dorn_Normality
