#pragma once
// What the family's tests check of their samples beyond the data rule, for refusals that
// relate two samples: the numbers of a sample in sheet order, and whether numbers spread at
// all once round-off is set aside.

#include <span>
#include <vector>

#include "platform/sheet/range.h"

namespace Dorn_HypoEsti {

// The numbers of a range's cells in sheet order, area by area, row by row and left to right;
// empty cells, texts and logical values left out.
std::vector<double> SampleNumbers(const platform::sheet::Range& range);

// Whether the numbers lie within round-off of one another: their range is at most 1E-12 of
// `scale` (the largest magnitude the numbers were worked out from), or they are all equal. A
// standard deviation of such numbers is 0, or a few ulps that would make any statistic divided
// by it a verdict drawn from round-off.
bool WithinRoundOff(std::span<const double> xs, double scale);

}  // namespace Dorn_HypoEsti
