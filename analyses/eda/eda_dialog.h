#pragma once
// The pieces the family's three dialogs share, in core's layout vocabulary (core's "Data"
// section and "Group By" beside them): the "Output options" section (with or without
// "Include formula") and the button row, each placed from the top it is given.

#include <array>

#include "core/dialog_layout.h"

namespace Dorn_EDA::eda_layout {

using namespace Dorn_Func::layout;

inline constexpr int kWidth = 6600;

// The heading, "Output to New Sheet" and the target range; 1050 twips high.
constexpr std::array<ControlSpec, 6> OutputSection(int top) {
  return Pick<0, 1, 2, 3, 4, 5>(WideOutputSection(top));
}

// A line above Help, Example, OK and Cancel; 600 twips high.
constexpr std::array<ControlSpec, 5> ButtonRow(int top, const char* line = "Line3") {
  return Dorn_Func::Join(
      std::array{Line(line, 120, top, 6360)},
      Buttons({.help = 240, .example = 1680, .ok = 3720, .cancel = 5040, .width = 1200, .height = 375}, top + 150));
}

}  // namespace Dorn_EDA::eda_layout
