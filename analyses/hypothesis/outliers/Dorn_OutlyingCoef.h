#pragma once
// The critical values of the outlier tests, read from the coefficient database: the row of
// the sample size (clamped to the table's range) as its values joined by ",", in the order
// of the levels the engines' critical-value formulas pick from. A missing row and a missing
// database throw (platform::db errors), which the engines show.

#include <cstdint>
#include <string>

namespace Dorn_Outlying {

// tblNair, N clamped to 3..100: the points of max |x(i) − x̄|/σ at 0.1, 0.05, 0.025, 0.01, 0.005.
std::string GetNairCoef(std::int32_t N);
// tblGrubbs, N clamped to 3..100: the one-sided points of Grubbs' statistic at the same levels.
std::string GetGrubbsCoef(std::int32_t N);
// N clamped to 3..30; Kind 1: tblDixon1, one-sided points at 0.1, 0.05, 0.01, 0.005; any other
// Kind: tblDixon2, two-sided points at 0.05 and 0.01.
std::string GetDixonCoef(std::int32_t N, std::int32_t Kind);
// tblOutlyingKurt and tblOutlyingSkew, N clamped to 8..100: the points at 0.05 and 0.01.
std::string GetOutlyingKurtCoef(std::int32_t N);
std::string GetOutlyingSkewCoef(std::int32_t N);

}  // namespace Dorn_Outlying
