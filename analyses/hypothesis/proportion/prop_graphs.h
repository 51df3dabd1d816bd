#pragma once
// The "Graphs" block beside a proportion report and its confidence-interval chart
// "TavoxStat_StDevCIChart": the limits of the report gathered where a chart can plot them (an
// open side shown at the axis' end), each interval a horizontal line through its lower limit,
// the estimate and its upper limit, and the hypothesised value marked H0 on it.

#include "core/report_run.h"

namespace Dorn_HypoEsti {

// One proportion: the normal and the exact interval one above the other, on 0 to 1; two
// proportions: the interval of the difference, on -1 to 1.
enum class PropKind { One, Two };

// Names the block's cells (right of the report's spacer column, from the title row).
void PlacePropGraphsBlock(Dorn_Func::Report& r, const Dorn_Func::Range& anchor, PropKind kind);
// Writes the block and narrows the spacer column between it and the report.
void WritePropGraphsBlock(Dorn_Func::Report& r, const Dorn_Func::Range& anchor, PropKind kind);
// Removes the sheet's earlier add-in charts and, when `chart`, draws the interval chart one
// row below the 29-row report, 22 anchor rows high and of the house width.
void DrawPropCIChart(Dorn_Func::Report& r, const Dorn_Func::Range& anchor, bool chart, PropKind kind);

}  // namespace Dorn_HypoEsti
