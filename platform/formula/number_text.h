#pragma once
// Numbers as text, the way the host's General format shows them and the way it reads typed
// numbers, amounts, dates and times. Used by "&", by text coercion of numbers and by the sheet
// model's input parsing.

#include <cstdint>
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

// What parseDecimal makes of a value beyond the double range: nothing (a typed entry), or,
// up to "1.797693134862316e+308" (the largest double written with 16 digits), the largest
// double of its sign (a file's number, which its writer most likely rounded up from there);
// nothing beyond that.
enum class BeyondRange : std::uint8_t { Refuse, Largest };

// A number as files store it: optional sign, digits with an optional point, an optional
// exponent ("42", "-1.5E-3", ".5", "1e+308"), surrounded by nothing or blanks. Correctly
// rounded to the nearest double, so any double's 17 significant digits read back bit for bit.
// A value too small for a double reads as zero; nullopt for anything else (infinities and
// NaN too). Every reader of numbers in files and typed entries goes through it.
std::optional<double> parseDecimal(std::string_view text, BeyondRange beyond = BeyondRange::Refuse);

// The number a text begins with, read as parseDecimal reads a whole one: blanks before it
// skipped, then a sign, digits with an optional point and an exponent when digits follow it
// ("16 in" is 16, "-3.5e2x" is -350, "1e" is 1). 0 when the text begins with no number; beyond
// the double range, the infinity of its sign.
double leadingDecimal(std::string_view text);

// `x` kept to 15 significant digits, as the host keeps a typed number (0.1*3 becomes 0.3).
// Zero and values that are not finite stay as they are.
double fifteenDigits(double x);

// The shortest text that reads back as exactly `x` ("0.1", "1e+300", "5e-324",
// "123456789012345680"): how every writer stores a number in a file. Not finite: "0".
std::string shortestNumberText(double x);

// A number typed as text: "12", "-1.5e3", ".5", "95%", "1,234.5" (thousands groups of three),
// surrounding spaces allowed. Nullopt for anything else, the empty text included. Dates and
// times are not read here.
std::optional<double> parseNumberText(std::string_view text);

// The form a typed entry that reads as a number was written in: what number format the host
// gives a General cell it is typed into.
enum class EntryForm : std::uint8_t {
  Plain,     // "12", "-1.5e3", "(5)"
  Grouped,   // "1,234"
  Percent,   // "95%"
  Currency,  // "$1,000", "-$5.25", "($5)"
  Date,      // "2024-01-15", "1/15/2024"
  Time,      // "13:45", "6:45 PM"
  DateTime,  // "2024-01-15 13:45"
};

struct EntryNumber {
  double value = 0;
  EntryForm form = EntryForm::Plain;
  bool decimals = false;  // digits after a decimal point ("1.50", "$2.5")
  bool seconds = false;   // a time typed with its seconds
  bool twelveHour = false;  // a time typed with AM or PM
};

// The one rule by which the host reads text as a number: typed into a cell, and wherever a
// formula wants a number and gets text ("13:45"+0, YEAR("2024-03-05"), VALUE("$1,000")).
// parseNumberText's numbers, those with a leading "$" (after or before a sign) and those in
// parentheses for a negative ("(5)", "($1,000)"), then parseDateTimeText's dates and times as
// their serials. Nullopt for anything else.
std::optional<EntryNumber> readNumberEntry(std::string_view text);
// readNumberEntry's value alone.
std::optional<double> numberFromText(std::string_view text);

}  // namespace platform::formula
