#pragma once
// The critical values of the nonparametric tests, read from the coefficient database: one row
// of a table by its keys (clamped to the table's range where the test says so), its wanted
// fields joined by "," in the order the engines' formulas pick them. A missing row, a Null
// field and a missing database throw (platform::db errors), which the engines show.

#include <cstdint>
#include <string>

namespace Dorn_HypoEsti {

// tblSign, N clamped to 3..90: the largest count of the rarer sign that rejects at 0.01, 0.05,
// 0.10 and 0.25 (-1 where none does).
std::string GetSignCoef(std::int32_t N);
// tblMannWhitney, each size above 20 read as 20: the values that the smaller U must stay below
// to reject at 0.05 and at 0.10.
std::string GetMannWhitneyCoef(std::int32_t N1, std::int32_t N2);
// tblRuns, both counts clamped to 2..20; LU 0 the lower limits, 1 the upper limits, at 0.05
// and 0.10 (0: that side has no limit).
std::string GetRunsCoef(std::int32_t N1, std::int32_t N2, std::int32_t LU);
// tblMedianK, N up to 30 (the empty text above, without opening the database): the order
// statistic k of the median's interval at 95% and 99%, one-sided when OneTailed.
std::string GetMedianKCoef(std::int32_t N, bool OneTailed);

}  // namespace Dorn_HypoEsti
