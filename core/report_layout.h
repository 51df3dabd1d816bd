#pragma once
// Where a report or an input template goes on its sheet, for every family that writes one
// whose extent follows from counts the user typed: whether the report fits from where it
// goes, and the laying out of a template for the user to fill.

#include <cstdint>
#include <functional>
#include <string>

#include "core/output_options.h"

namespace Dorn_Func {

// Whether a report of `rows` x `cols` fits on the sheet from where `output` puts it (A1 of a
// new sheet, or the target cell); refused with a message when it does not.
bool ReportFits(Report& r, const OutputOptions& output, std::int64_t rows, std::int64_t cols);

// Lays out a template of `rows` x `cols` at `anchor` for the user to fill, its texts and
// messages in `language`: a block that would run off the sheet is refused; the cover question before
// covering data; `write` writes the cells into the cleared block; then the red double frame,
// fitted columns, the anchor selected. The calculation mode is left as it is. The block's
// address, or "".
std::string LayOutTemplate(const Range& anchor, std::int64_t rows, std::int64_t cols, std::int32_t language,
                           const std::function<void(Report& r, const Range& at)>& write);

}  // namespace Dorn_Func
