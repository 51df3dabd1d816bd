#pragma once
// What the bar chart dialogs share: their layout (with or without a group range box), the
// range boxes filled from the selection and the group box checked when left and at OK.

#include <array>

#include "analyses/charts/chart_dialog_layout.h"
#include "core/dialog_layout.h"
#include "core/dialog_wiring.h"

namespace Dorn_Chart {

namespace bar_layout {

using namespace Dorn_Func::layout;

constexpr auto kInputHead = std::array{Label("Label103", "Input Option", "输入选项", 120, 120, 1200, 195),
                                       Line("Line1", 120, 240, 4320)};
constexpr auto kDataRow = RangeRow("lblDataRange", "Data Range", "数据范围", "txtDataRange", "cmdDataRange",
                                   {{360, 360, 960, 195}, {1320, 360, 2880, 340}, {3880, 400}});
constexpr auto kGroupRow = RangeRow("lblGrpRange", "Group Range", "分组数据范围", "txtGrpRange", "cmdGrpRange",
                                    {{360, 720, 960, 195}, {1320, 720, 2880, 340}, {3880, 760}});

// The label box at `top`, the output options below it, then the buttons.
template <int top>
constexpr auto OutputPart() {
  return Dorn_Func::Join(std::array{LabelCheck({360, top, 3015, 345})},
                         chart_layout::OutputTail<top + 420>());
}

constexpr auto kPlain = Dorn_Func::Join(kInputHead, kDataRow, OutputPart<720>());
constexpr int kPlainHeight = 720 + 2420;
constexpr auto kGrouped = Dorn_Func::Join(kInputHead, kDataRow, kGroupRow, OutputPart<1080>());
constexpr int kGroupedHeight = 1080 + 2420;
// With the statistic below the group box.
constexpr auto kStatRow = std::array{Label("Label106", "Statistic", "统计量", 360, 1080, 960, 195),
                                     Combo("cmbStat", "LimitInList,", 1320, 1080, 2880, 340)};
constexpr auto kGroupedStat = Dorn_Func::Join(kInputHead, kDataRow, kGroupRow, kStatRow, OutputPart<1440>());
constexpr int kGroupedStatHeight = 1440 + 2420;

}  // namespace bar_layout

// The data box takes the selection, the target the cell of its first row one empty column
// right of it.
void FillBarRanges(platform::forms::Form& form);
// The group box takes the selection's columns but the last, the data box its last column.
void FillGroupedBarRanges(platform::forms::Form& form);

// The group box takes the selection's first two columns, the data box the others.
void FillMultiYRanges(platform::forms::Form& form);

// The statistic list, filled at activation and checked when left.
extern const Dorn_Func::ComboList kStatCombo;
// The statistic box's check at OK: an empty text or one that is no item of the list is
// refused (the latter taking item 1); true when it passes.
bool StatPasses(platform::forms::Form& form);

// The group box's check at OK, after the data box and before the target box.
inline constexpr Dorn_Func::DataBox kGroupBox{"txtGrpRange", {"分组数据范围选择错误！", "Group data range is error!"}};

}  // namespace Dorn_Chart
