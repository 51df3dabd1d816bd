#pragma once
// How the formula texts of cells down a column relate, read before they are parsed.

#include <string_view>

namespace platform::io::detail {

// Whether formula text `below` is `above` one row further down: the rows of its relative cell
// references one more, all else as written (A1 references of an .xlsx file). False for
// anything it cannot tell so, which is then read as it stands.
bool followsOneRowDown(std::string_view above, std::string_view below);

}  // namespace platform::io::detail
