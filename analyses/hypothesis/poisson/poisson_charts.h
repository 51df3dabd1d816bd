#pragma once
// The "Graphs" blocks of the Poisson rate reports and their two interval charts,
// "TavoxStat_CIChartRate" and "TavoxStat_CIChartMean", one below the other under the report:
// each interval a horizontal line through its lower limit, the estimate and its upper limit
// (an open side drawn to a fallback end the block computes), the hypothesised value marked H0.

#include <span>

#include "core/output_options.h"
#include "core/report_plan.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_HypoEsti {

// The blocks are entries of the band "Graphs" of a report's plan, right of the report's
// narrow gap; the charts stand one below the other from the cell `under` the report.

// One sample: the normal interval at height 0.5 and the exact one at 1, of the rate and of
// the mean, each with its H0 mark; the block two columns wide.
std::span<const Dorn_Func::PlanEntry> OnePoissonGraphEntries();
// Removes the earlier add-in charts of `sheet` and, when `chart`, draws the two charts there.
void DrawOnePoissonCharts(Dorn_Func::Report& r, const Dorn_Func::Range& under, platform::sheet::Worksheet& sheet,
                          bool chart);

// Two samples: the interval of the rate difference with H0, and that of the difference of the
// means; the block one column wide.
std::span<const Dorn_Func::PlanEntry> TwoPoissonGraphEntries();
void DrawTwoPoissonCharts(Dorn_Func::Report& r, const Dorn_Func::Range& under, platform::sheet::Worksheet& sheet,
                          bool chart);

}  // namespace Dorn_HypoEsti
