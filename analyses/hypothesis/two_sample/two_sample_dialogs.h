#pragma once
// What the paired and two-sample t test dialogs share: the two data boxes, their checks and
// defaults, and the samples handed to the engines.

#include <string_view>

#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

inline constexpr Dorn_Func::LeaveCheck kTwoLevelCheck = {
    "txtLevel", false, RefusesOutsidePercent, {"数值必须在0-100之间！", "It must between 0 and 100!"}, "95",
    Dorn_Func::Reading::LeadingNumber};
inline constexpr Dorn_Func::LeaveCheck kDifferenceCheck = {"txtU0", false, RefusesNothing, {}, std::nullopt};
inline constexpr Dorn_Func::LeaveCheck NumberBox(std::string_view box) {
  return {box, true, RefusesNothing, {}, std::nullopt};
}
inline constexpr Dorn_Func::LeaveCheck PositiveNumberBox(std::string_view box) {
  return {box, true, RefusesNonPositive, {"数值必须大于0！", "It must greater than 0!"}, std::nullopt,
          Dorn_Func::Reading::LeadingNumber};
}

// The typed statistics at OK: numbers, the sizes and standard deviations above 0 ("12abc"
// passes the leave check by its leading number and would break every formula).
inline constexpr Dorn_Func::OkCheck SizeOk(std::string_view box) {
  return {box, IsPositiveNumber, {"样本容量必须是大于0的数字！", "The sample size must be a number greater than 0!"}};
}
inline constexpr Dorn_Func::OkCheck MeanOk(std::string_view box) {
  return {box, IsNumber, {"均值必须是数字！", "The mean must be a number!"}};
}
inline constexpr Dorn_Func::OkCheck StDevOk(std::string_view box) {
  return {box, IsPositiveNumber,
          {"标准偏差必须是大于0的数字！", "The standard deviation must be a number greater than 0!"}};
}

}  // namespace Dorn_HypoEsti
