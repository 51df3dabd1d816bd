#pragma once
// The pieces the data-process dialogs are stacked from, in core's dialog vocabulary: the data
// group at the top, the label and group-by rows, a list row, the output group (with or without
// "Include formula") and the button row, each placed by its top edge.

#include <array>
#include <string_view>

#include "core/dialog_layout.h"

namespace Dorn_DataProcess::dialogs {

using namespace Dorn_Func::layout;

constexpr int kWidth = 4440;

// "Data" with its line and the data range row; 720 twips high.
constexpr auto DataGroup() {
  return Dorn_Func::Join(std::array{Label("Label86", "Data", "数据", 120, 120, 480, 195), Line("Line3", 120, 240, 4200)},
                         RangeRow("lblDataRange", "Data range", "数据范围", "txtDataRange", "cmdDataRange",
                                  {{360, 360, 825, 195}, {1320, 360, 2760, 340}, {3760, 400, 280, 280}}));
}

// A text box of several lines.
constexpr ControlSpec MultiLine(ControlSpec box) {
  box.multiLine = true;
  return box;
}

// "First cell in data range contains label"; 360 twips high.
constexpr std::array<ControlSpec, 1> LabelRow(int top) {
  return {LabelCheck({360, top, 3015, 345})};
}

// "Group By" with its two options; 360 twips high.
constexpr std::array<ControlSpec, 3> GroupByRow(int top) {
  return GroupBy({{360, top, 840, 195}, {1200, top, 945, 330}, {2160, top, 780, 330}});
}

// A labelled combo box that takes only its list's items; 360 twips high.
constexpr std::array<ControlSpec, 2> ListRow(std::string_view label, std::string_view en, std::string_view zh,
                                             std::string_view combo, int top) {
  return {Label(label, en, zh, 360, top + 40, 1200, 195), Combo(combo, "LimitInList,", 1560, top, 2520, 315)};
}

// "Output options" with its line at `top`, and its boxes: a new sheet, the target row and
// "Include formula" 1080 twips below the heading; 1560 twips high.
constexpr std::array<ControlSpec, 7> OutputGroup(int top) {
  return Dorn_Func::Join(OutputHeading("Line2", {{120, top, 1095, 195}, 120, 120, 4200}),
                         NarrowOutputBoxes(top + 240));
}

// The same without "Include formula"; 1200 twips high.
constexpr std::array<ControlSpec, 6> TargetGroup(int top) { return Pick<0, 1, 2, 3, 4, 5>(OutputGroup(top)); }

// The closing line and Help, Example, OK and Cancel; 600 twips high.
constexpr auto ButtonGroup(int top) {
  return Dorn_Func::Join(std::array{Line("Line1", 120, top, 4200)},
                         Buttons({.help = 600, .example = 1480, .ok = 2360, .cancel = 3240}, top + 120));
}

// The height of a dialog whose button row starts at `top`.
constexpr int HeightBelow(int top) { return DialogHeight(top + 120, 360, 45); }

}  // namespace Dorn_DataProcess::dialogs
