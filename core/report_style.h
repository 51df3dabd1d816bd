#pragma once
// The house look of reports and input templates: the base style of a report block,
// table grids, the red double frame around blocks the user fills or selects, and thin
// outlines.

#include <cstdint>
#include <optional>

#include "platform/sheet/range.h"

namespace Dorn_Func {

using platform::sheet::Range;

// The colour index (light cyan) of every cell the user is meant to fill in or change.
inline constexpr std::int32_t InputCellColorIndex = 34;

// The report font of the language on `cells`: 宋体 9 points in Chinese, Arial 8 otherwise.
void SetReportFont(const Range& cells, std::int32_t LangID);

// Clears the block and gives it the report base style (General, no borders, the report
// font of the language, no fill). True when every step ran; stops at a refused step.
bool ResetOutputStyle(const std::optional<Range>& Target, std::int32_t LangID);

// Continuous outer edges; inside lines continuous or none by the flags (only where the
// block has more than one column or row). Host refusals reach the caller.
bool DrawTableGrid(const std::optional<Range>& Target, bool InsideV, bool InsideH);

// Red double outer edges; inside lines untouched.
bool DrawHighlightFrame(const std::optional<Range>& Target);

// Thin continuous outer edges in the automatic colour; inside lines untouched.
bool DrawOutline(const std::optional<Range>& Target);

}  // namespace Dorn_Func
