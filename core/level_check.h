#pragma once
// The check of a box that takes a level or a probability when the focus leaves it: a number
// strictly between 0 and 1, else "0 < Its value < 1!" and `reset` in the box again.

#include <string_view>

#include "core/dialog_wiring.h"

namespace Dorn_Func {

constexpr bool RefusesOutsideOpenUnit(double value) { return value <= 0 || value >= 1; }

// Read by its leading number unless the dialog reads the whole text.
constexpr LeaveCheck OpenUnitBox(std::string_view box, std::string_view reset,
                                 Reading reading = Reading::LeadingNumber) {
  return {box, false, RefusesOutsideOpenUnit, {"0<其数值<1！", "0 < Its value < 1!"}, reset, reading};
}

}  // namespace Dorn_Func
