#pragma once
// What the normality engines share beyond core/: a check of a sample before a report is
// written.

#include <cstdint>

#include "platform/formula/value.h"
#include "platform/sheet/range.h"

namespace Dorn_Normality {

using platform::sheet::Range;

// Whether the numbers of the range are at least two and not all equal.
bool VariedSample(const Range& data);

}  // namespace Dorn_Normality
