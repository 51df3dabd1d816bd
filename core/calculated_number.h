#pragma once
// The number a report's calculated cell holds, for an engine that needs it while it writes (a
// count of rows still to write, an axis bound). A cell whose formula ends in an error value is
// refused with a message that names the cell: data of numbers too large for the statistic
// (#NUM!) are told as such, in the report's language, instead of a bare type mismatch.

#include <cstdint>

#include "platform/sheet/range.h"

namespace Dorn_Func {

// Throws std::runtime_error with that message when `cell` (calculated already) holds no number.
double CalculatedNumber(const platform::sheet::Range& cell, std::int32_t lang);

}  // namespace Dorn_Func
