#pragma once
// What the Pareto and Gantt engines share in writing their reports.

#include <cstdint>

#include "platform/sheet/range.h"

namespace Dorn_QTools {

// Copies `source` and pastes what `paste` names (an XlPasteType) at `target`'s first cell,
// then ends the copy mode.
void PasteOnly(const platform::sheet::Range& source, const platform::sheet::Range& target, std::int32_t paste);

}  // namespace Dorn_QTools
