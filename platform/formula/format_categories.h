#pragma once
// The usual categories of number format codes, as a number format dialog offers them beside
// the code: General, Number (decimals, thousands separator), Percentage (decimals), Date,
// Time, Text and Custom (any other code). A choice gives its code, and a code tells which
// choice it is, so the dialog's category follows a code typed by hand.

#include <span>
#include <string>
#include <string_view>

namespace platform::formula {

enum class FormatCategory { General, Number, Percentage, Date, Time, Text, Custom };

struct FormatChoice {
  FormatCategory category = FormatCategory::General;
  int decimals = 2;        // Number and Percentage: 0 to kMaxFormatDecimals
  bool thousands = false;  // Number: the thousands separator
  std::string code{};      // Date and Time: one of their codes; Custom: the code itself
  bool operator==(const FormatChoice&) const = default;
};

inline constexpr int kMaxFormatDecimals = 30;

// The codes the Date and Time categories list, the first being each one's default.
std::span<const std::string_view> dateFormatCodes();
std::span<const std::string_view> timeFormatCodes();

// The code of a choice.
std::string formatCode(const FormatChoice& choice);
// The choice a code is: a category whose code it is, else Custom holding the code.
FormatChoice formatChoice(std::string_view code);
// The choice a category starts at: its default, or for Custom the code in hand.
FormatChoice categoryDefault(FormatCategory category, std::string_view currentCode);

// What CELL("format") says of a code: "G" General, "F2" fixed with two decimals, ",2" with
// thousands separators, "C2" currency, "P2" percent, "S2" scientific, "D1" to "D9" the dates
// and times, with "-" after it when negative numbers show in colour and "()" when positive
// ones show in parentheses.
std::string cellFormatCode(std::string_view code);
// Whether a code shows negative numbers in colour, and positive ones in parentheses.
bool colorsNegatives(std::string_view code);
bool parenthesizesPositives(std::string_view code);

}  // namespace platform::formula
