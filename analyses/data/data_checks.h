#pragma once
// What the engines that read numbers only (the linear transformations and the sort rank)
// check before anything is written: data holding a text, a logical or an error value are
// refused naming the first such cell, and data without a number are refused; and the column
// of those numbers they both write. Besides, the one block the commands that rearrange cells
// (stack, unstack, deletion of empty rows) read.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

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

// The column of those numbers in a plan's band `band`: the heads `heads` (a cell a column) in
// its first row, the n numbers ("n") from row 1 in the area "Data" (NumbersDown writes them),
// the cells of `row` filled down beside each, all framed.
constexpr std::array<Dorn_Func::PlanEntry, 4> NumberColumn(
    std::string_view band, std::span<const Dorn_Func::ReportCell> heads,
    std::span<const Dorn_Func::ReportCell> row) {
  using namespace Dorn_Func;
  return {
      BandTable(band, heads),
      BandArea(band, "Data", 1, 0, "n", 1),
      BandCopies(band, row, {.count = "n", .filled = true}, 1),
      BandFrame(band, 0, 0, {"n", 1}, static_cast<std::int32_t>(heads.size())),
  };
}

// The writer of the plan's area `area`: the numbers of `data` in reading order (row by row,
// left to right, blanks left out), down from the area's first cell.
Dorn_Func::PlanHook NumbersDown(std::string_view area, const Dorn_Func::Range& data);

}  // namespace Dorn_DataProcess
