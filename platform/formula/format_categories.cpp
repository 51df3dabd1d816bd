#include "platform/formula/format_categories.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform::formula {
namespace {

constexpr std::array<std::string_view, 6> kDateCodes = {
    "yyyy-mm-dd", "yyyy/m/d", "m/d/yyyy", "d-mmm-yyyy", "mmmm d, yyyy", "yyyy\"年\"m\"月\"d\"日\""};
constexpr std::array<std::string_view, 6> kTimeCodes = {
    "h:mm", "h:mm:ss", "h:mm AM/PM", "h:mm:ss AM/PM", "yyyy-mm-dd h:mm", "[h]:mm:ss"};

bool sameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// "0", "0.0", "0.00" ...: the decimals it shows, or -1 when `code` is not such a run.
int decimalsOf(std::string_view code) {
  if (code == "0") return 0;
  if (code.size() < 3 || code.substr(0, 2) != "0." || code.size() - 2 > kMaxFormatDecimals) return -1;
  if (code.find_first_not_of('0', 2) != std::string_view::npos) return -1;
  return static_cast<int>(code.size() - 2);
}

std::string withDecimals(int decimals) {
  decimals = std::clamp(decimals, 0, kMaxFormatDecimals);
  return decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
}

bool listed(std::span<const std::string_view> codes, std::string_view code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

std::span<const std::string_view> dateFormatCodes() { return kDateCodes; }
std::span<const std::string_view> timeFormatCodes() { return kTimeCodes; }

std::string formatCode(const FormatChoice& choice) {
  switch (choice.category) {
    case FormatCategory::General: return "General";
    case FormatCategory::Number: return (choice.thousands ? "#,##" : "") + withDecimals(choice.decimals);
    case FormatCategory::Percentage: return withDecimals(choice.decimals) + "%";
    case FormatCategory::Text: return "@";
    case FormatCategory::Date:
      return listed(kDateCodes, choice.code) ? choice.code : std::string(kDateCodes.front());
    case FormatCategory::Time:
      return listed(kTimeCodes, choice.code) ? choice.code : std::string(kTimeCodes.front());
    case FormatCategory::Custom: return choice.code;
  }
  return "General";
}

FormatChoice formatChoice(std::string_view code) {
  FormatChoice c;
  if (code.empty() || sameNoCase(code, "General")) return c;
  if (code == "@") return {.category = FormatCategory::Text};
  const bool thousands = code.starts_with("#,##");
  if (int d = decimalsOf(thousands ? code.substr(4) : code); d >= 0)
    return {.category = FormatCategory::Number, .decimals = d, .thousands = thousands};
  if (code.ends_with('%'))
    if (int d = decimalsOf(code.substr(0, code.size() - 1)); d >= 0)
      return {.category = FormatCategory::Percentage, .decimals = d};
  if (listed(kDateCodes, code)) return {.category = FormatCategory::Date, .code = std::string(code)};
  if (listed(kTimeCodes, code)) return {.category = FormatCategory::Time, .code = std::string(code)};
  return {.category = FormatCategory::Custom, .code = std::string(code)};
}

FormatChoice categoryDefault(FormatCategory category, std::string_view currentCode) {
  switch (category) {
    case FormatCategory::Date: return {.category = category, .code = std::string(kDateCodes.front())};
    case FormatCategory::Time: return {.category = category, .code = std::string(kTimeCodes.front())};
    case FormatCategory::Custom: return {.category = category, .code = std::string(currentCode)};
    default: return {.category = category};
  }
}

}  // namespace platform::formula
