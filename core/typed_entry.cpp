#include "core/typed_entry.h"

#include "platform/sheet/typed_input.h"

namespace Dorn_Func {

void SetTypedEntry(Range cell, std::string_view text) {
  if (text.empty()) {
    cell.clearContents();
    return;
  }
  platform::sheet::TypedInput in = platform::sheet::parseTypedInput(text);
  if (in.isFormula)
    cell.setFormula(in.formulaText);
  else
    cell.setValue(in.value);
}

}  // namespace Dorn_Func
