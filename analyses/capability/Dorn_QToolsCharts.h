#pragma once
// The three charts of a capability report: the histogram with the within and overall normal
// curves and the spec lines, the run chart of every observation, and the capability chart
// with its two blocks of indices.

#include <cstdint>

#include "core/output_options.h"
#include "platform/sheet/range.h"

namespace Dorn_QTools {

// Draws the charts of the report one below the other from `Corner` on the report's sheet, after
// its earlier add-in charts are removed. Host errors reach the engine's error exit.
void DrawCapabilityCharts(Dorn_Func::Report& r, const platform::sheet::Range& Corner, std::int32_t SubgroupSize,
                          std::int32_t Intervals);

}  // namespace Dorn_QTools
