#pragma once
// A text put into a cell as the user typing it would put it: what a report's input cells take
// from the options and what a test types as a user's data.

#include <string_view>

#include "platform/sheet/range.h"

namespace Dorn_Func {

using platform::sheet::Range;

// Puts a text into a cell as typing it would (numbers become numbers, "=..." formulas, other
// text stays text); an empty text clears the cell.
void SetTypedEntry(Range cell, std::string_view text);

}  // namespace Dorn_Func
