#pragma once
// What the normality engines share beyond core/: the checks of a sample before a report is
// written and the texts every normality report writes.

#include <cstdint>

#include "platform/formula/value.h"
#include "platform/sheet/range.h"

namespace Dorn_Normality {

using platform::sheet::Range;

// Whether the numbers of the range are at least two and not all equal.
bool VariedSample(const Range& data);

// The numbers 1 to n down one column.
platform::formula::Array RankColumn(std::int32_t n);

// The sample copy of a report: "Data" / "数据" at the anchor, the values below it (sorted
// ascending when asked), both in one frame, and a narrow spacer column to the right. Returns
// the cells of the values.
Range WriteDataColumn(const Range& anchor, const Range& data, std::int32_t lang, bool sorted);

}  // namespace Dorn_Normality
