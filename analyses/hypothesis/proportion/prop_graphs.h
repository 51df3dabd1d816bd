#pragma once
// The "Graphs" block beside a proportion report and its confidence-interval chart
// "TavoxStat_StDevCIChart": the limits of the report gathered where a chart can plot them (an
// open side shown at the axis' end), each interval a horizontal line through its lower limit,
// the estimate and its upper limit, and the hypothesised value marked H0 on it.

#include <span>

#include "core/output_options.h"
#include "core/report_plan.h"

namespace Dorn_HypoEsti {

// One proportion: the normal and the exact interval one above the other, on 0 to 1; two
// proportions: the interval of the difference, on -1 to 1.
enum class PropKind { One, Two };

// The block's entries in the band "Graphs" of a report's plan (right of the report's narrow
// gap): its title rows and the limits as the chart draws them.
std::span<const Dorn_Func::PlanEntry> PropGraphsEntries(PropKind kind);
// Removes the sheet's earlier add-in charts and, when `chart`, draws the interval chart from
// the cell `under` the report, 22 anchor rows high and of the house width.
void DrawPropCIChart(Dorn_Func::Report& r, const Dorn_Func::Range& under, bool chart, PropKind kind);

}  // namespace Dorn_HypoEsti
