#pragma once
// Small statistics and text helpers shared by many engines.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sheet/range.h"

namespace Dorn_Func {

using platform::sheet::Range;

// The Anderson-Darling statistic A² of the sample named {Sample}, n = Count({Sample}), with
// the normal distribution of the sample's mean and standard deviation; the index column
// 1..n comes from the row numbers of a range of n rows starting at A1. The upper tail 1 - F(y)
// is taken as Φ((mean - y)/s), which keeps its digits where 1 - F rounds to 0 (a reading
// 8.3 deviations out) and Ln(0) would leave no statistic.
inline constexpr std::string_view kADStatistic =
    "=-Count({Sample})-(1/Count({Sample}))*Sum((2*Row(Offset($A$1,,,Count({Sample})))-1)*"
    "(Ln(NormDist(Small({Sample},Row(Offset($A$1,,,Count({Sample})))),Average({Sample}),StDev({Sample}),1))"
    "+Ln(NormSDist((Average({Sample})-Large({Sample},Row(Offset($A$1,,,Count({Sample})))))/StDev({Sample})))))";

// The p value from the adjusted statistic A*² = A²(1 + 0.75/n + 2.25/n²) ({Z}), by the four
// ranges of the D'Agostino-Stephens approximation. From A* = 10 on it is held at 3.7E-24, its
// value there: the last range's parabola turns up past A* = 153 and passes 1 at A* = 307.
// Every report with an Anderson-Darling p value writes this one formula.
inline constexpr std::string_view kADAdjusted = "({A2}*(1+0.75/Count({Sample})+2.25/Count({Sample})^2))";
inline constexpr std::string_view kADPValue =
    "=If({Z}<0.2,1-Exp(-13.436+101.14*{Z}-223.73*{Z}^2),"
    "If({Z}<0.34,1-Exp(-8.318+42.796*{Z}-59.938*{Z}^2),"
    "If({Z}<0.6,Exp(0.9177-4.279*{Z}-1.38*{Z}^2),"
    "If({Z}<10,Exp(1.2937-5.709*{Z}+0.0186*{Z}^2),3.7E-24))))";

// The box plot's whiskers over cells named {Q1}, {Q3}, {Min} and {Max}: 1.5 interquartile
// ranges beyond the quartiles, no farther than the extreme reading.
inline constexpr std::string_view kLowerWhisker =
    "=If({Q1}-1.5*({Q3}-{Q1})<{Min},{Min},{Q1}-1.5*({Q3}-{Q1}))";
inline constexpr std::string_view kUpperWhisker =
    "=If({Q3}+1.5*({Q3}-{Q1})>{Max},{Max},{Q3}+1.5*({Q3}-{Q1}))";

// The formulas of A² and its p value where they are defined, "" otherwise (fewer than two
// numbers, or all of them equal): `names` hold {Sample}, and for the p value {A2}, the
// statistic's cell, and {Z}, kADAdjusted.
class ReportNames;
std::string ADStatisticFormula(const ReportNames& names);
std::string ADPValueFormula(const ReportNames& names);

// Writes the live Anderson-Darling block at Target in the language `lang` (the report's):
// statistic, p value and, when Alpha is not empty, the verdict against it; defines DataName
// on Target's sheet for the sample. Returns the block's absolute address without sheet. Host
// failures reach the caller.
std::string WriteADTest(const Range& Data, const Range& Target, std::string_view Alpha,
                        std::string_view DataName, std::int32_t lang);

// The Epps-Pulley statistic of the first N values of Data's first column, with the
// sample mean and the second central moment. At most 100 values; throws beyond that,
// for a zero variance and for a text cell.
double CalcEppsPulleyStat(const Range& Data, std::int32_t N, double Mean, double Variance);

// Linear interpolation (and extrapolation) between two tabled coefficients.
double InterpolateCoef(std::int32_t N1, std::int32_t N2, double V1, double V2, std::int32_t N);

// The default number of histogram classes for N values: 1 + 3.322 ln N, rounded, 4 to 50.
std::int32_t GetHistClassCount(std::int32_t N);

// Digits before the decimal point of a number's text ("-12.5" gives 2, "0.004" 0).
std::int16_t CountIntDigits(std::string_view NumText);
// Position of the first decimal that is not 0 ("0.004" gives 3; 21 after twenty zeros).
std::int16_t GetFirstNonZeroDecimal(std::string_view NumText);

// "First,First+1,...,Last" for in-cell choice lists.
std::string MakeNumberList(std::int32_t First, std::int32_t Last);
std::string RepeatText(std::string_view Text, std::int32_t Count);
// Item Index (from 0) of Text split at every Sep; throws std::out_of_range past the end.
std::string GetSplitItem(std::string_view Sep, std::string_view Text, std::int32_t Index);

}  // namespace Dorn_Func
