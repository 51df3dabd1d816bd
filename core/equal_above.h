#pragma once
// Stacks of equal values in data order, each row of constant size: a value's height is the
// height of its nearest equal value above plus one step. That value is found once, when the
// report is written, so that a row reads one cell; counting the equal values above every row
// (COUNTIF($D$5:D7,D7)) costs any program the square of the rows. A user who later types a
// value into the column keeps the stacks of the values as written.

#include <cstdint>
#include <vector>

#include "platform/sheet/range.h"

namespace Dorn_Func {

// For each cell of the one-column `column`, calculated first, the row (from 0) of the nearest
// cell above it holding the same value, or -1 where none does: equal as a COUNTIF criterion
// of the cell finds it, the same double or both empty. A cell of any other kind (text, logical,
// error) has none.
std::vector<std::int32_t> EqualAbove(const platform::sheet::Range& column);

}  // namespace Dorn_Func
