#pragma once
// The dot scale diagram engine: the sorted sample with the stacked height of each dot,
// a table of statistics with the heights of their marks, and the chart drawn from them.

#include "core/data_rule.h"
#include "core/output_options.h"
#include "platform/sheet/range.h"

namespace Dorn_DescStat {

using platform::sheet::Range;

// What the diagram takes: one pooled sample of at least two numbers (its deviation marks and
// interval need two), empty cells left out; a text or an error value is refused by its cell.
inline constexpr Dorn_Func::DataRule kDotScaleRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Missing, 2};

// True when the report and the chart were written; False after a refusal, the answer No
// or a trapped error.
bool DescStatDotScale(const Range& DataRange, const Dorn_Func::OutputOptions& Output);

}  // namespace Dorn_DescStat
