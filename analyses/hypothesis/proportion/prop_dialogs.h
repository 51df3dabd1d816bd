#pragma once
// What the one- and two-proportion dialogs share: their defaults, the checks of the level and
// of the typed counts, the reading of a count, and their layout but for the rows of counts.

#include <string_view>

#include <array>

#include "analyses/hypothesis/shared/test_dialog.h"
#include "analyses/hypothesis/shared/test_layout.h"
#include "core/dialog_layout.h"

namespace Dorn_HypoEsti {

inline constexpr Dorn_Func::LeaveCheck kPropLevelCheck = {
    "txtLevel", false, RefusesOutsidePercent, {"数值必须在0-100之间！", "It must between 0 and 100!"}, "95"};

// Trials when the focus leaves their box: above 0 (events: CountBox).
inline constexpr Dorn_Func::LeaveCheck TrialsBox(std::string_view box) {
  return {box, true, RefusesNonPositive, {"数值必须大于0！", "It must greater than 0!"}, std::nullopt};
}

// At OK the counts must be whole numbers, trials at least 1, events at least 0 and not above
// the trials: anything else would make a report of errors or nonsense.
inline constexpr Dorn_Func::OkCheck TrialsOk(std::string_view box) {
  return {box, IsWholeAtLeastOne, {"试验数必须是不小于1的整数！", "The trials must be a whole number of at least 1!"}};
}
inline constexpr Dorn_Func::OkCheck EventsOk(std::string_view box) {
  return {box, IsWholeAtLeastZero, {"事件数必须是不小于0的整数！", "The events must be a whole number of at least 0!"}};
}
inline constexpr Dorn_Func::OkCheck EventsWithinTrials(std::string_view events, std::string_view trials) {
  return {.box = events,
          .accepts = nullptr,
          .message = {"事件数不能大于试验数！", "The events must not be more than the trials!"},
          .other = trials,
          .acceptsPair = NotAbove};
}

// The data heading, the level, the hypothesised value under its caption and the input options'
// heading, in tab order.
constexpr std::array<platform::forms::ControlSpec, 7> PropHead(std::string_view en, std::string_view zh) {
  using namespace Dorn_Func::layout;
  return Dorn_Func::Join(
      std::array{Label("Label86", "Data", "数据", 120, 120, 480, 195),
                 Label("Label106", "Input options", "输入选项", 120, 1080, 1095, 195)},
      LevelRow({"Label97", "Confidence level", "置信水平", "txtLevel"},
               {{360, 360, 1470, 195}, {2160, 360, 1560, 320}, {3840, 360, 180, 195}}),
      std::array{Label("Label96", en, zh, 360, 720, 1785, 195),
                 Box("txtU0", "IsDefa,", 2160, 720, 1560, 320)});
}

// A proportion's trials and events boxes with their labels, the trials' row at `top`.
struct PropCountNames {
  std::string_view trialsLabel, trials, eventsLabel, events;
};
constexpr std::array<platform::forms::ControlSpec, 4> PropCounts(const PropCountNames& n, int top) {
  using namespace Dorn_Func::layout;
  return {{Label(n.trialsLabel, "Trials (Denominator)", "试验数（分母）", 1440, top, 1545, 180),
           Box(n.trials, "", 3120, top, 1400, 320),
           Label(n.eventsLabel, "Events (Numerator)", "事件数（分子）", 1440, top + 360, 1545, 195),
           Box(n.events, "", 3120, top + 360, 1400, 320)}};
}

// Both dialogs below their typed counts, from the test type's heading at `top`: the test type,
// the output, the interval chart, the buttons and the lines above the groups, in tab order.
constexpr std::array<platform::forms::ControlSpec, 18> PropTail(int top) {
  using namespace Dorn_Func::layout;
  const int buttons = top + 2760;
  const auto row = Buttons(test_layout::kButtons, buttons);
  // The target box carries no range flag here, unlike the output boxes' own.
  return {{Label("Label104", "Test Option", "检验选项", 120, top, 855, 195),
           row[kCancelButton],
           List("lstTail", 1320, top + 240, 3000, 645),
           Label("Label87", "Output options", "输出选项", 120, top + 960, 1095, 195),
           row[kOKButton],
           Check("chkOutputToNewSheet", "Output to New Sheet", "输出到新的工作表", 360, top + 1199, 1935, 345),
           Label("lblTargetRange", "Target range", "目标单元格", 720, top + 1560, 960, 195),
           Box("txtTargetRange", "", 1800, top + 1559, 2760, 340),
           Picker("cmdTargetRange", 4240, top + 1599, 280, 280),
           Check("chkIncludeFormula", "Include formula", "包含公式", 360, top + 1920, 1515, 345),
           Check("chkCIChart", "Confidence interval chart", "置信区间图", 360, top + 2280, 2220, 345),
           row[kExampleButton],
           row[kHelpButton],
           Line("Line5", 120, 240, 4680),
           Line("Line1", 120, 1200, 4680),
           Line("Line4", 120, top + 120, 4680),
           Line("Line3", 120, top + 1080, 4680),
           Line("Line2", 120, buttons - 120, 4680)}};
}

}  // namespace Dorn_HypoEsti
