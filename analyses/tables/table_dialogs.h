#pragma once
// What the dialogs of the Tables menu share beyond the dialog wiring.

#include <span>
#include <string_view>

#include "platform/forms/form.h"

namespace Dorn_Table {

// Fills each of `boxes` with one column of the selection, from its first column on (the same
// rows), and the target box with the cell one empty column right of the selection. A step
// that fails is skipped.
void FillColumnsFromSelection(platform::forms::Form& form, std::span<const std::string_view> boxes);

}  // namespace Dorn_Table
