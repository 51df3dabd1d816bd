/*
 * Reads and writes a few keys in one section of the settings file. Readers fetch the trimmed text
 * of a key, convert it where needed and turn an exception into a default; writers pass a text down
 * and turn an exception into false. The conversions in profile_text throw on input they cannot
 * take, which is why the readers wrap them.
 */
#include "core/settings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "core/globals.h"
#include "platform/formula/number_text.h"
#include "platform/profile/profile.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui.h"

namespace Dorn_Func {

namespace {
constexpr std::string_view kSection = "Configs";
constexpr std::size_t kProfileBuffer = 501;

std::string ReadConfig(std::string_view key) {
  return profile_text::Read(ConfigFile(), kSection, key);
}

bool WriteConfig(std::string_view key, std::string_view value) {
  try {
    return platform::profile::writeString(ConfigFile(), kSection, key, value);
  } catch (const std::exception&) {
    return false;
  }
}
}  // namespace

namespace profile_text {

std::string TrimSpaces(std::string_view text) {
  // Only the space character is trimmed; tabs stay.
  auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string Read(const platform::profile::UserProfile& file, std::string_view section,
                 std::string_view key) {
  return TrimSpaces(platform::profile::readString(file, section, key, "", kProfileBuffer));
}

bool ToBoolean(std::string_view text) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true") return true;
  if (lower == "false") return false;
  // Words are tried first, then numbers: "TRUE" and "2" give true, "0" gives false and "yes"
  // throws.
  if (auto v = platform::formula::parseDecimal(text)) return *v != 0;
  throw std::invalid_argument("Type mismatch");
}

std::int32_t LeadingWholeNumber(std::string_view text) {
  // Collects a sign, digits and one point with more digits, and ignores the rest: "12.5 cm" is
  // read as 12.5 and gives 12, while "13.5" gives 14. Leading spaces are not skipped, so " 5"
  // gives 0; the settings reader passes trimmed text.
  std::size_t i = 0;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) number += text[i++], ++digits;
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) number += text[i++], ++digits;
  }
  if (digits == 0) return 0;
  // half to even; a number past the double range overflows as one past the 32 bits does
  double v = std::nearbyint(*platform::formula::parseDecimal(number, platform::formula::BeyondRange::Largest));
  // Checked before the cast, because converting a double outside the target's range is undefined.
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    throw std::out_of_range("Overflow");
  return static_cast<std::int32_t>(v);
}

}  // namespace profile_text

platform::profile::UserProfile ConfigFile() {
  return {UserFile("Config.ini"), AddinFile("Config.ini")};
}

std::int32_t ReadLangSetting() {
  try {
    std::string v = ReadConfig("Lang");
    // Without this test an empty text would convert to 0 instead of giving the default.
    if (v.empty()) return kLangEnglish;
    return profile_text::LeadingWholeNumber(v);
  } catch (const std::exception&) {
    return kLangEnglish;
  }
}

std::string ReadHistOperSetting() {
  try {
    return ReadConfig("HistOper");
  } catch (const std::exception&) {
    return {};
  }
}

std::string ReadHistOperTipsSetting() {
  try {
    return ReadConfig("HistOperTips");
  } catch (const std::exception&) {
    return {};
  }
}

bool ReadTipLowerVerSetting() {
  try {
    std::string v = ReadConfig("TipLowerVer");
    // A missing key reads as empty text and is answered here, without reaching the conversion.
    return !v.empty() && profile_text::ToBoolean(v);
  } catch (const std::exception&) {
    return false;
  }
}

bool WriteHistOperSetting(std::string_view value) { return WriteConfig("HistOper", value); }

bool WriteHistOperTipsSetting(std::string_view value) { return WriteConfig("HistOperTips", value); }

bool WriteTipLowerVerSetting(bool warnAgain) { return WriteConfig("TipLowerVer", warnAgain ? "True" : "False"); }

bool WriteLangSetting(std::int32_t lang) { return WriteConfig("Lang", std::to_string(lang)); }

void ShowSettingNotSaved(std::string_view chinese, std::string_view english) {
  // Names the user's copy, since that is the one a write goes to.
  const std::string file = ConfigFile().user.string();
  platform::ui::current().msgBox(
      ByLang("无法写入设置文件" + file + "：" + std::string(chinese),
             "The settings file " + file + " cannot be written: " + std::string(english)),
      platform::ui::vbOKOnly | platform::ui::vbExclamation, "^_^");
}

}  // namespace Dorn_Func
