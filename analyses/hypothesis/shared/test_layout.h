#pragma once
// The places the test dialogs share, in core's dialog vocabulary: a section heading with its
// line across the dialog, a sample grouped by column or row, the output options under theirs,
// and the button row under its line.

#include <array>
#include <string_view>

#include "core/dialog_layout.h"
#include "core/dialog_wiring.h"

namespace Dorn_HypoEsti::test_layout {

using namespace Dorn_Func::layout;

// The window of the dialogs that test a mean, proportion, rate or variance: 4815 twips wide
// inside its frame.
inline constexpr DialogFrame kFrame{4815};

// Help, Example, OK and Cancel, 840 twips wide, from these left edges.
inline constexpr ButtonPlaces kButtons{.help = 1080, .example = 1960, .ok = 2840, .cancel = 3720};

// A section's caption at `top` and its line across the dialog.
constexpr std::array<ControlSpec, 2> TestHeading(std::string_view label, std::string_view line, std::string_view en,
                                                 std::string_view zh, int top) {
  return Heading(label, line, en, zh, {.label = {120, top, 1095, 195}, .lineLeft = 120, .lineDrop = 120, .lineRight = 4680});
}

// A sample grouped by column or row, from its range box at `top`: the box with its picker, the
// label line's check box 360 twips lower and the "Group By" options 360 below that; at
// activation the label line is ticked and the grouping is by column.
constexpr std::array<ControlSpec, 7> GroupedSample(int top) {
  return Dorn_Func::Join(
      std::array{Label("lblDataRange", "Sample", "样本", 360, top, 525, 195),
                 Box("txtDataRange", "IsRange,", 960, top, 3240, 340),
                 Picker("cmdDataRange", 3880, top + 40, 280, 280),
                 Check("chkLabel", "First cell in both ranges contain label", "标志位于第一行", 360,
                       top + 360, 3015, 345)},
      GroupBy(
          {{360, top + 720, 675, 195}, {1080, top + 720, 945, 330}, {2040, top + 720, 780, 330}}));
}
inline constexpr Dorn_Func::DialogDefault kGroupedSampleDefaults[] = {{"chkLabel", "1"}, {"opbGrpByColumn", "1"}};

// The output boxes below the heading at `top`, "Include formula" 960 twips lower; the target's
// picker from `pickerLeft`.
constexpr std::array<ControlSpec, 5> TestOutputBoxes(int top, int pickerLeft = 4240) {
  return OutputBoxes({.newSheet = {360, top + 240, 1935, 345},
                      .target = {{360, top + 600, 960, 195},
                                 {1320, top + 600, 3240, 340},
                                 {pickerLeft, top + 640}},
                      .includeFormula = {360, top + 960, 1515, 345}});
}

// "Output options" at `top` with its line, and its boxes.
constexpr auto TestOutput(int top, int pickerLeft = 4240) {
  return Dorn_Func::Join(TestHeading("Label87", "Line2", "Output options", "输出选项", top),
                         TestOutputBoxes(top, pickerLeft));
}

// The closing line at `top` and the buttons 120 twips below it.
constexpr auto TestButtonRow(int top) {
  return Dorn_Func::Join(std::array{Line("Line1", 120, top, 4680)}, Buttons(kButtons, top + 120));
}

}  // namespace Dorn_HypoEsti::test_layout
