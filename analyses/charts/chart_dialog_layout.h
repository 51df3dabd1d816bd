#pragma once
// The end every bar, line and grouped-plot dialog shares: the output options under their
// heading and the button row below them.

#include <array>

#include "core/dialog_layout.h"

namespace Dorn_Chart {

namespace chart_layout {

using namespace Dorn_Func::layout;

// Every chart dialog's window: 4440 twips wide inside its frame.
inline constexpr DialogFrame kFrame{4440};

// The output boxes under their heading at `top`.
constexpr std::array<ControlSpec, 5> ChartOutputBoxes(int top) {
  return OutputBoxes(
      {.newSheet = {360, top + 240, 1935, 345},
       .target = {{360, top + 600, 960, 195}, {1320, top + 600, 2880, 340}, {3880, top + 640}},
       .includeFormula = {360, top + 960, 1515, 345}});
}

// The output options from `top` (their head), the buttons below; a dialog ending with them is
// `top` + 2000 high.
template <int top>
constexpr auto OutputTail() {
  return Dorn_Func::Join(
      OutputHeading("Line2", {{120, top, 1095, 195}, 120, 120, 4320}), ChartOutputBoxes(top),
      std::array{Line("Line3", 120, top + 1380, 4320)},
      Buttons({.help = 600, .example = 1480, .ok = 2480, .cancel = 3360}, top + 1500));
}

}  // namespace chart_layout

}  // namespace Dorn_Chart
