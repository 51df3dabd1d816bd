#pragma once
// Stacks of equal values in data order, each row of constant size: a value's height is the
// height of its nearest equal value above plus one step. That value is found once, when the
// report is written, so that a row reads one cell; counting the equal values above every row
// (COUNTIF($D$5:D7,D7)) costs any program the square of the rows. A user who later types a
// value into the column keeps the stacks of the values as written.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/report_names.h"
#include "platform/sheet/range.h"

namespace Dorn_Func {

// For each of `values`, the index of the nearest value before it that is the same, or -1 where
// none is: equal as a COUNTIF criterion of the value finds it, the same double or both empty.
// A value of any other kind (text, logical, error) has none.
std::vector<std::int32_t> EqualAbove(std::span<const platform::formula::Value> values);
// The same for the cells of the one-column `column`, calculated first.
std::vector<std::int32_t> EqualAbove(const platform::sheet::Range& column);

// A height of a stack, {Base} plus a step {Step} for each equal value above, as the template
// "={Base}+{Above}*{Step}" writes it: binds {Above} for a value whose nearest equal value above
// stands in row `above` (from 0, EqualAbove) of the column `heights`, "0" for the first of its
// value, else one more than that one's: its height read back to the whole number,
// (Round(({Prev}-{Base})/{Step},0)+1), so the height is the double the count gave.
inline constexpr std::string_view kStackHeight = "={Base}+{Above}*{Step}";
void BindStackStep(ReportNames& row, std::int32_t above, const platform::sheet::Range& heights);

}  // namespace Dorn_Func
