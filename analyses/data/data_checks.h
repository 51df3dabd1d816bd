#pragma once
// What the engines that read numbers only (the linear transformations and the sort rank)
// check before anything is written: data holding a text, a logical or an error value are
// refused naming the first such cell, and data without a number are refused; and the column
// of those numbers they both write. Besides, the one block the commands that rearrange cells
// (stack, unstack, deletion of empty rows) read.

#include <optional>

#include "core/report_plan.h"
#include "core/report_run.h"

namespace Dorn_DataProcess {

// True when every cell of `data` is a number, empty or the empty text and at least one is
// a number; otherwise the refusal is told (titled "^_^") and False.
bool NumbersOnly(Dorn_Func::Report& r, const Dorn_Func::Range& data);

// `range` read as the report's data (an input the report may not overlap) and checked by
// NumbersOnly; nullopt when refused.
std::optional<Dorn_Func::Range> NumberData(Dorn_Func::Report& r, const Dorn_Func::Range& range);

// `range` read as the report's data, whatever it holds, and its first area: the one block the
// commands that rearrange cells take; nullopt when refused.
std::optional<Dorn_Func::Range> FirstAreaData(Dorn_Func::Report& r, const Dorn_Func::Range& range);

// The writer of the plan's area `area`: the numbers of `data` in reading order (row by row,
// left to right, blanks left out), down from the area's first cell.
Dorn_Func::PlanHook NumbersDown(std::string_view area, const Dorn_Func::Range& data);

}  // namespace Dorn_DataProcess
