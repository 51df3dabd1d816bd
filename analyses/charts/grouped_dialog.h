#pragma once
// What the dialogs of the grouped plots share (individual value, interval and dot plots):
// their layout, with room for the interval plot's option, and the group range box: filled
// from the selection's last column, enabled while "Group Range" is ticked, checked at OK.

#include <array>
#include <functional>

#include "analyses/charts/Dorn_Chart.h"
#include "analyses/charts/chart_dialog_layout.h"
#include "core/dialog_layout.h"
#include "core/dialog_wiring.h"

namespace Dorn_Chart {

namespace grouped_layout {

using namespace Dorn_Func::layout;

// "Group Range" with its box and picker at `top`, and the label line's check a row below.
constexpr std::array<ControlSpec, 4> GroupRangeRows(int top) {
  return {{Check("chkGrpRange", "Group Range", "分组数据范围", 360, top, 1200, 345),
           Box("txtGrpRange", "IsRange,", 1560, top, 2640, 340),
           Picker("cmdGrpRange", 3880, top + 40), LabelCheck({360, top + 360, 3015, 345})}};
}

constexpr auto kDataPart = Dorn_Func::Join(
    std::array{Label("Label99", "Data", "数据", 120, 120, 480, 195), Line("Line1", 120, 240, 4320)},
    RangeRow("lblDataRange", "Data Range", "数据范围", "txtDataRange", "cmdDataRange",
             {{360, 360, 960, 195}, {1320, 360, 2880, 340}, {3880, 400}}),
    GroupRangeRows(720));

using chart_layout::OutputTail;

constexpr auto kPlain = Dorn_Func::Join(kDataPart, OutputTail<1560>());
constexpr int kPlainHeight = 1560 + 2000;

constexpr auto kWithLevel = Dorn_Func::Join(
    kDataPart,
    Heading("Label103", "Line4", "Option", "选项", {{120, 1500, 495, 195}, 120, 120, 4320}),
    LevelRow({"Label92", "Confidence degree", "置信度", "txtCILevel"},
             {{360, 1780, 1400, 195}, {1800, 1740, 1000, 340}, {2880, 1780, 240, 195}}),
    OutputTail<2280>());
constexpr int kWithLevelHeight = 2280 + 2000;

}  // namespace grouped_layout

// The range boxes from the selection: the data box its columns but the last, the group box
// its last column, the target the cell of its first row that leaves one empty column right
// of it (a step that fails leaves its box as it was).
void FillGroupedRanges(platform::forms::Form& form);

// A grouped plot's dialog.
class GroupedDialogForm : public Dorn_Func::RangeDialogForm {
 protected:
  using RangeDialogForm::RangeDialogForm;
  using GroupedRun = std::function<bool(const Range& data, const GroupedOptions& o)>;
  // Wires the dialog with the group box: "Group Range" ticked at activation, the box and its
  // picker enabled while it is ticked, the box's text checked when the focus leaves it and at
  // OK, the range boxes filled from the selection; `dialog` adds the dialog's own defaults,
  // checks and activation steps.
  void WireGroupedDialog(Dorn_Func::RangeDialog dialog, GroupedRun run);
};
// The box and its picker enabled as "Group Range" says (an activation step).
void EnableGroupBox(platform::forms::Form& form);

// The group part of the options at OK: with "Group Range" ticked a box that names no range
// is refused ("Group data range is error!"); without it a box that names no range gives no
// group range (one group "A"). False when refused.
bool ReadGroupRange(platform::forms::Form& form, GroupedOptions& o);

}  // namespace Dorn_Chart
