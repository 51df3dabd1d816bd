#pragma once
// Gauge R&R by the ANOVA method and the gauge performance curve.
//
// The ANOVA study's data sheet (a plan, msa_anova_sheet.h) holds one row per part (rows 6 to
// p + 5, the part numbers in column A) and one column per appraiser and trial (appraiser i's
// trial j in column 1 + (i - 1)r + j, headed "A1", "A2", ... "B1" in row 5). Its report
// stands on the same sheet: the parameters from row p + 7, the ANOVA tables, the variance
// components and ndc down to row p + 38 in columns A to J; the average-and-range table with
// its limits, the range-method comparison and the chart sources in white from row 4 at the
// column c0 right of A (c0 = a r + 3, at least 12); six charts from the top of row p + 40.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/data_rule.h"
#include "core/levels.h"
#include "platform/sheet/range.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_MSA {

using platform::sheet::Range;

// p parts, a appraisers, r trials; rows and columns 1-based as the sheet counts them.
struct AnovaLayout {
  std::int32_t p = 10, a = 3, r = 3;
  std::int32_t LastDataRow() const { return p + 5; }
  // The rows of the average-and-range table's body and chart sources: the longest of its columns.
  std::int32_t TableRows() const { return std::max({a * p, p * r, p + 9}); }
};

// Lays out the study's data sheet on a new worksheet after the last one (the manual's
// example readings when InputManualData, which the dialog sends with 3, 3 and 10) and selects
// its block, in the active workbook of `app`, its texts in `lang`. Returns the block's absolute
// address, or "" after an error (shown).
std::string MSAAnovaDesign(bool InputManualData, std::int32_t Trials, std::int32_t Appraisers, std::int32_t Parts,
                           std::int32_t Decimals, platform::sheet::Application* app, std::int32_t lang);

// Lays the data sheet out on `ws`, its window's gridlines hidden, and selects the block.
// Host errors reach the caller.
Range LayOutAnovaDataSheet(platform::sheet::Worksheet& ws, const AnovaLayout& L, std::int32_t Decimals,
                           bool InputManualData, std::int32_t lang);

// The readings of B6 down to the block's last cell: a crossed study of a balanced design
// takes every reading into its sums and degrees of freedom, so each cell must hold a number
// and a missing one is refused naming its cell.
inline constexpr Dorn_Func::DataRule kAnovaRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Refused};

struct MSAAnovaOptions {
  bool IncludeFormula = true;
  std::int32_t Trials = 3, Appraisers = 3, Parts = 10;
  Dorn_Func::Significance PoolAlpha{0.25};  // the interaction is pooled into the error when its p-value is above it
  Dorn_Func::Significance Alpha{0.05};  // the significance level of the tests
  double VarTimes = 6;     // the standard deviations a spread spans
  std::string Tolerance;   // as typed, like HisStdDev: written into their cells as typing them would
  std::string HisStdDev;   // the historical standard deviation
};

// Writes the report on DataRange's sheet below and beside its data block (read from B6
// whatever the range) and draws its charts. True when the report was written; false after
// No to covering or to taking another report's names, or a trapped error (shown).
bool MSAAnova(const Range& DataRange, const MSAAnovaOptions& Options, std::int32_t Language);

// The gauge performance curve's input sheet on a new worksheet: bias, GRR and the two
// specification limits in the cyan cells of A1:C9 (the example's 0.05, 0.24, 1 and 0.6 when
// UseExample), in the active workbook of `app`, its texts in `lang`. Returns "$A$1:$C$9", or ""
// after an error (shown).
std::string MSAGPCDesign(bool UseExample, const std::string& Bias, const std::string& GRR, const std::string& LSL,
                         const std::string& USL, platform::sheet::Application* app, std::int32_t lang);

// Lays the input block out on `ws`. Host errors reach the caller.
void LayOutGPCSheet(platform::sheet::Worksheet& ws, bool UseExample, const std::string& Bias, const std::string& GRR,
                    const std::string& LSL, const std::string& USL, std::int32_t lang);

// The probability of acceptance at twelve reference values in A11:C24 of DataRange's sheet,
// read from its fixed input cells, and the curve's chart, its texts in `lang`. True when written.
bool MSAGPC(const Range& DataRange, bool IncludeFormula, std::int32_t lang);

}  // namespace Dorn_MSA
