#pragma once
// The gauge stability study: repeated measurements of one reference part in k subgroups of m
// trials, judged by the X-bar and R control limits of the data; the report with its factor
// cells, limits, out-of-limit flags and judgement, and the X-bar and R charts.

#include <cstdint>

#include "core/data_rule.h"
#include "core/output_options.h"
#include "platform/sheet/range.h"

namespace Dorn_MSA {

using platform::sheet::Range;

// The measurements: numbers, an empty cell a missing reading. Every subgroup needs two
// readings for a range (kLeastSubgroup) and all as many, for the limits come from the factors
// of one subgroup size: the engine holds both subgroup by subgroup.
inline constexpr Dorn_Func::DataRule kStabilityRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Missing};
inline constexpr std::int32_t kLeastSubgroup = 2;

// The output options carry the label flag and the grouping: by column, each row of the data
// is one subgroup; by row, each column.
struct StabilityOptions {
  Dorn_Func::OutputOptions output;
};

// True when the report and its two charts were written; False after a refusal (the data
// rule, a subgroup of fewer than two readings, overlap, No to covering, a subgroup size
// without control-chart factors) or a trapped error.
bool MSAStability(const Range& DataRange, const StabilityOptions& Options);

}  // namespace Dorn_MSA
