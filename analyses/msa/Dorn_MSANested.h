#pragma once
// Gauge R&R for a nested design: each appraiser measures parts of his own, each part several
// times. The data-collection block from A1 holds one row per part (appraiser A's P parts
// first, then B's ...) with the part number, the appraiser's letter and T trials. The report
// stands beside the data on its sheet, two columns right of it: a copy of the data with each
// part's average and range, the readings regrouped by appraiser, the parameters, the nested
// ANOVA, the variance components, the study variation and ndc, the control-chart limits, and
// five charts below.

#include <cstdint>
#include <string>

#include "core/data_rule.h"
#include "core/levels.h"
#include "platform/sheet/range.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_MSA {

using platform::sheet::Range;

// T trials, A appraisers, P parts per appraiser.
struct NestedLayout {
  std::int32_t T = 2, A = 3, P = 5;
  std::int32_t Parts() const { return A * P; }
};

// The readings, one row per part: the nested sums weigh every part by its T trials and every
// appraiser by his P parts, so each cell must hold a number and a missing one is refused
// naming its cell.
inline constexpr Dorn_Func::DataRule kNestedRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Refused};

// Lays out the empty data-collection block on a new worksheet after the last one, then tells
// the user to fill its cyan cells. Returns the block's absolute address, or "" after an
// error (shown).
std::string BuildNestedGRRSheet(std::int32_t Trials, std::int32_t Appraisers, std::int32_t Parts,
                                std::int32_t Decimals, platform::sheet::Application* app,
                                std::int32_t Language);

// Lays the block out on `ws` (its window's gridlines hidden) and selects it. Host errors reach
// the caller.
Range LayOutNestedGRRSheet(platform::sheet::Worksheet& ws, const NestedLayout& L, std::int32_t Decimals,
                           std::int32_t lang);

// Writes the report beside DataRange (a block laid out as above) and draws its charts.
// Tolerance and ProcessStdDev go into their cells as typed. True when the report was written;
// false after No to covering what lies where it goes, or a trapped error (shown).
bool WriteNestedGRRReport(const Range& DataRange, bool IncludeFormula, std::int32_t Trials,
                          std::int32_t Appraisers, std::int32_t Parts, const std::string& Tolerance,
                          const std::string& ProcessStdDev, Dorn_Func::Significance Alpha, std::int32_t Language);

}  // namespace Dorn_MSA
