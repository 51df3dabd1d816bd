#pragma once
// What the one- and two-sample Poisson rate dialogs share: the checks of the rates, the
// counts and the lengths of observation.

#include <array>
#include <cstdint>
#include <string_view>

#include "analyses/hypothesis/shared/test_dialog.h"
#include "analyses/hypothesis/shared/test_layout.h"
#include "core/dialog_layout.h"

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
inline constexpr Dorn_Func::OkCheck PoissonSampleSizeOk(std::string_view box) {
  return {box, IsWholeAtLeastOne, {"样本容量必须是不小于1的整数！", "The sample size must be a whole number of at least 1!"}};
}
inline constexpr Dorn_Func::OkCheck TotalOk(std::string_view box) {
  return {box, IsWholeAtLeastZero,
          {"合计出现数必须是不小于0的整数！", "The total occurrences must be a whole number of at least 0!"}};
}

// A length the OK checks accepted.
std::int32_t LengthValue(std::string_view text);

// Both dialogs below their lengths of observation, from the test type's heading at `top`: the
// test type, the output, the interval chart and the buttons, in tab order; then the lines above
// the test type, the output and the buttons.
constexpr auto PoissonTail(int top) {
  using namespace Dorn_Func::layout;
  const int output = top + 960, buttons = top + 2520;
  return Dorn_Func::Join(
      std::array{Label("Label104", "Test Option", "检验选项", 120, top, 855, 195),
                 List("lstTail", 1560, top + 240, 3000, 645),
                 Label("Label87", "Output options", "输出选项", 120, output, 1095, 195)},
      OutputBoxes({.newSheet = {360, output + 240, 1935, 345},
                   .target = {{360, output + 600, 960, 195}, {1320, output + 600, 3240, 340}, {4241, output + 640}},
                   .includeFormula = {360, output + 960, 1515, 345}}),
      std::array{Check("chkCIChart", "Confidence interval chart", "置信区间图", 2400, output + 960, 2220, 345)},
      Buttons(test_layout::kButtons, buttons));
}
constexpr std::array<platform::forms::ControlSpec, 3> PoissonLines(int top) {
  using Dorn_Func::layout::Line;
  return {{Line("Line3", 120, top + 120, 4680), Line("Line2", 120, top + 1080, 4680),
           Line("Line1", 120, top + 2400, 4680)}};
}

}  // namespace Dorn_HypoEsti
