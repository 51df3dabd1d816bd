#pragma once
// What the one- and two-proportion dialogs share: their defaults, the checks of the level and
// of the typed counts, and the reading of a count.

#include <string_view>

#include "analyses/hypothesis/shared/test_dialog.h"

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

}  // namespace Dorn_HypoEsti
