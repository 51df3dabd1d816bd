#pragma once
// Range validation for the dialogs' range boxes and the checks of the engines' output
// protocol: label line, whole-column letters, overlap, data in the target, freezing the
// report to values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/forms_fwd.h"
#include "platform/sheet/range.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_Func {

using platform::sheet::Range;

// Whether the application resolves the text to a range (an address, a sheet-qualified
// address or a defined name; unqualified addresses on the active sheet); False without one.
bool IsValidRange(platform::sheet::Application* app, std::string_view RangeText);
// The same in the host's connected application, for the host's own procedures.
bool IsValidRange(std::string_view RangeText);

// The leave-validation of a range box in its dialog's application and language: True
// (cancel, the focus stays) after telling the user the text is no valid range; False for an
// empty box or a valid range.
bool ValidateRangeBox(platform::forms::TextBox& Box);

// Data without its label line (first row by column, first column by row), when it has
// more than that line; otherwise, and on any host failure, Data itself.
Range StripLabelLine(const Range& Data, bool HasLabel, bool ByColumn, bool Apply);

// The column letters of the range's first cell ("AB", or "$AB" with WithDollar).
std::string GetColumnLetters(const Range& Cell, bool WithDollar);

// Whether the two ranges share a cell of the same worksheet; False when Skip is set.
bool RangesOverlap(const Range& Range1, const Range& Range2, bool Skip);

// Whether any cell of Target holds anything (a formula returning "" included); False
// for no range or when Skip is set.
bool RangeHasData(const std::optional<Range>& Target, bool Skip);

// Freezes Target to values unless KeepFormulas; True when converted. The block is left
// selected on its sheet, with no copy marquee.
bool ConvertToValues(const Range& Target, bool KeepFormulas);

// The host's COUNT (numbers) and COUNTA (non-empty cells) over every area of a range.
std::int64_t WorksheetCount(const Range& range);
std::int64_t WorksheetCountA(const Range& range);

// The numbers of a range, area by area and row by row: the values COUNT counts.
std::vector<double> WorksheetNumbers(const Range& range);

}  // namespace Dorn_Func
