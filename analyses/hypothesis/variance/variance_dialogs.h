#pragma once
// What the one- and two-variance dialogs share beside the checks of the t test dialogs: a
// typed size passes the leave check by its leading number ("12abc" reads 12, "5.5" and an
// empty box pass), but the report writes it into a cell whose rule wants a whole size above
// 1: OK refuses what the cell would.

#include <string_view>

#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

inline constexpr Dorn_Func::OkCheck SampleSizeOk(std::string_view box) {
  return {box, IsWholeAtLeastTwo, {"样本容量必须是不小于2的整数！", "The sample size must be a whole number of at least 2!"}};
}

}  // namespace Dorn_HypoEsti
