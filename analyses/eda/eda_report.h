#pragma once
// What the letter values and the stem-and-leaf display share in writing their reports.

#include "core/report_plan.h"
#include "core/report_run.h"

namespace Dorn_EDA {

// The end of a report whose copy of the data and its display stand apart by the one-column
// band "Gap": calculated, every column of the block fitted to its contents, the gap narrowed
// to one character's width, and the report finished with those widths kept.
void FinishBesideGap(Dorn_Func::Report& r, const Dorn_Func::ReportLayout& lay);

}  // namespace Dorn_EDA
