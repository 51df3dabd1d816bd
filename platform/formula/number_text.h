#pragma once
// Numbers as text, the way the host's General format shows them and the way it reads typed
// numbers. Used by "&", by text coercion of numbers and by the sheet model's input parsing.

#include <optional>
#include <string>
#include <string_view>

namespace platform::formula {

// The General format without a column width: up to 15 significant digits, no trailing
// zeros, "1E+15" style from 1E+15 up and below 1E-9 ("0.3" for 0.1+0.2, "-2.5", "1E+15",
// "1.23456789012346E+15").
std::string formatGeneral(double x);

// The General format as a cell shows it: at most 11 characters, rounded to the decimals that
// fit ("0.333333333", "-0.33333333", "3.141592654"), in scientific notation when the whole
// number does not fit or too few digits would be left ("1.23457E+13", "1.23457E-05").
std::string formatGeneralCell(double x);

// A number typed as text: "12", "-1.5e3", ".5", "95%", "1,234.5" (thousands groups of three),
// surrounding spaces allowed. Nullopt for anything else, the empty text included. Dates and
// times are not read here.
std::optional<double> parseNumberText(std::string_view text);

}  // namespace platform::formula
