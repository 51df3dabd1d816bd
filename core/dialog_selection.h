#pragma once
// The range boxes a dialog fills from the selection at activation, each with the part of the
// selection it takes.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/forms/form.h"

namespace Dorn_Func {

// The whole selection, its first column, the column right of the first, every column but the
// first, its first two columns, every column after the second, every column but the last, its
// last column, or the cell of the selection's first row that leaves one empty column to its
// right (the target).
enum class SelectionPart : std::uint8_t {
  Whole,
  FirstColumn,
  SecondColumn,
  ColumnsAfterFirst,
  FirstTwoColumns,
  ColumnsAfterSecond,
  ColumnsBeforeLast,
  LastColumn,
  TargetCell,
};
struct SelectionBox {
  std::string_view box;
  SelectionPart part;
};

// Each box takes its part of the selection; each stands alone, skipped where its part does not
// exist (a selection at the sheet's right edge still fills the first box, one of a single
// column leaves the box of the other columns as it is).
void FillBoxesFromSelection(platform::forms::Form& form, std::span<const SelectionBox> boxes);

// Box k (from 0) of `boxes` takes column k + 1 of the selection with the selection's rows; the
// target box takes the cell of the selection's first row that leaves one empty column right of
// the whole selection. Each box stands alone: a box whose part cannot be computed keeps its text.
void FillColumnBoxes(platform::forms::Form& form, std::span<const std::string_view> boxes);
// Box `box` takes column `column` (from 1) of the selection; nothing when there is none.
void FillColumnBox(platform::forms::Form& form, std::string_view box, std::int32_t column);

}  // namespace Dorn_Func
