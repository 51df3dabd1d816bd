#pragma once
// The measurement-system family: the coefficient lookups that every gauge study reads (the
// control-chart factors, d2, d2* and its degrees of freedom) and the engines of the gauge
// studies. The lookups are the one source of these constants for the family: each opens the
// coefficient database, runs one query with its keys bound, closes it and returns a number.

#include <cstdint>
#include <string>
#include <string_view>

namespace Dorn_MSA {

// A control-chart factor ("A2", "D3", "D4", ...: a column of tblCtrChartCoef) for subgroup
// size N, unclamped. 0 when the table has no row for N or the field is Null. A Column that
// is not one of the table's columns is refused (an error to the caller), never put into the
// query.
double GetCtrChartCoef(std::int32_t N, std::string_view Column);

// d2 for M observations a subgroup, M clamped to 2..20.
double GetMSAd2(std::int32_t M);

// d2* for G subgroups of M observations: 0, without opening the database, when M lies
// outside 2..20 or G outside 1..20. Note the order: G first.
double GetMSAd2Star(std::int32_t G, std::int32_t M);

// The degrees of freedom that go with d2*: M clamped to 2..20 and G to 1..20, each from
// above first.
double GetMSAdf(std::int32_t G, std::int32_t M);

// The d2 constant for G subgroups of M observations as the gauge R&R studies take it: d2*
// where the table has it, else the limiting d2 of M.
double GetMSAd2ForGroups(std::int32_t G, std::int32_t M);

}  // namespace Dorn_MSA
