#pragma once
// What the line, pie and area dialogs share: their layout pieces (range rows, the statistic
// and symbol boxes, the output options and buttons), the range boxes filled from the
// selection, and the statistic box's list with its check at OK.

#include <array>

#include "analyses/charts/bar_dialog.h"
#include "analyses/charts/chart_dialog_layout.h"
#include "analyses/charts/line_shared.h"
#include "core/dialog_layout.h"
#include "core/dialog_wiring.h"

namespace Dorn_Chart {

namespace line_layout {

using namespace Dorn_Func::layout;

// A range row at `top`.
constexpr std::array<platform::forms::ControlSpec, 3> Row(std::string_view label, std::string_view en,
                                                          std::string_view zh, std::string_view box,
                                                          std::string_view picker, int top) {
  return RangeRow(label, en, zh, box, picker, {{360, top, 960, 195}, {1320, top, 2880, 340}, {3880, top + 40}});
}

// The label box at `top`, then the statistic box and "With Symbols".
template <int top>
constexpr auto StatisticPart() {
  return std::array{LabelCheck({360, top, 3015, 345}),
                    Label("Label106", "Statistic", "统计量", 360, top + 420, 960, 195),
                    Combo("cmbStat", "LimitInList,", 1320, top + 380, 2880, 360),
                    Check("chkSymbol", "With Symbols", "包含符号", 360, top + 800, 1935, 345)};
}

using chart_layout::OutputTail;

}  // namespace line_layout

// The statistic list (the UI language's names), checked when the box is left and at OK.
extern const Dorn_Func::ComboList kStatisticCombo;
extern const Dorn_Func::OkCheck kStatisticOk;

inline constexpr Dorn_Func::DataBox kLabelBox{"txtLblRange", {"标签数据范围选择错误！", "Label data range is error!"}};
inline constexpr Dorn_Func::DataBox kXAxesBox{"txtXAxesRange", {"X轴范围选择错误！", "X axes range is error!"}};

// The range boxes from the selection S: group, label and data its first three columns.
void FillOneYRanges(platform::forms::Form& form);
// The first column of S in `first` (the group or X box), the others in the data box.
void FillGroupAndYRanges(platform::forms::Form& form);
void FillXAndYRanges(platform::forms::Form& form);

}  // namespace Dorn_Chart
