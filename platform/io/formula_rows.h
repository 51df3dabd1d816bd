#pragma once
// How the formula texts of cells down a column relate, read before they are parsed.

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform::io::detail {

// The row of a cell reference in a formula text (A1 references of an .xlsx file): where its
// digits stand, the row and whether it is absolute ("$12").
struct RowSpan {
  std::size_t at = 0, length = 0;
  long row = 0;
  bool absolute = false;
};

// The rows of every cell reference of `text`, in order; false when the text cannot be told
// apart so (an unclosed quote), which is then read as it stands.
bool rowSpans(std::string_view text, std::vector<RowSpan>& spans);

// Whether formula text `below` is `above` (whose rows are `spans`) one row further down: the
// rows of its relative references one more, all else as written. `belowSpans` gets the rows
// of `below` when it is.
bool followsOneRowDown(std::string_view above, const std::vector<RowSpan>& spans, std::string_view below,
                       std::vector<RowSpan>& belowSpans);
// The same for two texts alone.
bool followsOneRowDown(std::string_view above, std::string_view below);

}  // namespace platform::io::detail
