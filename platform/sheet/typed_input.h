#pragma once
// What typing a text into a cell stores, as the host reads typed entries: "=..." a formula,
// "'..." the rest as text, numbers, amounts, dates and times as formula::readNumberEntry reads
// them ("12", "95%", "1,234", "$1,000", "(5)", "2024-01-15", "13:45"), TRUE and FALSE in any
// case, the error values, and anything else as text ("10/100" is no date).

#include <string>
#include <string_view>

#include "platform/formula/value.h"

namespace platform::sheet {

struct TypedInput {
  bool isFormula = false;
  std::string formulaText;  // with its "="
  formula::Value value;     // the constant; empty clears the cell
  // The number format the host gives a General cell for this entry ("0%", "#,##0",
  // "m/d/yyyy", "h:mm"), or "".
  std::string numberFormat;
};

TypedInput parseTypedInput(std::string_view text);

}  // namespace platform::sheet
