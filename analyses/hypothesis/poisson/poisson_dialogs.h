#pragma once
// What the one- and two-sample Poisson rate dialogs share: the checks of the rates, the
// counts and the lengths of observation.

#include <cstdint>
#include <string_view>

#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

// A size or a length read by its leading number, above 0.
inline constexpr Dorn_Func::LeaveCheck LeadingPositiveBox(std::string_view box) {
  return {box, true, RefusesNonPositive, {"数值必须大于0！", "It must greater than 0!"}, std::nullopt,
          Dorn_Func::Reading::LeadingNumber};
}

// At OK: a length of observation is a whole number of at least 1 (the report divides by it
// and a fraction would be rounded silently); typed sizes and totals are whole numbers, sizes
// at least 1, totals at least 0.
inline constexpr Dorn_Func::OkCheck LengthOk(std::string_view box) {
  return {box, IsWholeAtLeastOne,
          {"观测值长度必须是不小于1的整数！", "The length of observation must be a whole number of at least 1!"}};
}
inline constexpr Dorn_Func::OkCheck SampleSizeOk(std::string_view box) {
  return {box, IsWholeAtLeastOne, {"样本容量必须是不小于1的整数！", "The sample size must be a whole number of at least 1!"}};
}
inline constexpr Dorn_Func::OkCheck TotalOk(std::string_view box) {
  return {box, IsWholeAtLeastZero,
          {"合计出现数必须是不小于0的整数！", "The total occurrences must be a whole number of at least 0!"}};
}

// A length the OK checks accepted.
std::int32_t LengthValue(std::string_view text);

}  // namespace Dorn_HypoEsti
