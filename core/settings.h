#pragma once
// The add-in's own settings file "Config.ini", section "Configs": the user's copy in the
// user's folder (UserPath), read in place of the add-in folder's, which holds the defaults and
// is never written. Every call opens the file anew; nothing is cached, so a value written is
// seen by the next read, also by another process running the add-in.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/profile/profile_fwd.h"

namespace Dorn_Func {

// UserPath + "Config.ini" over AddinPath + "Config.ini".
platform::profile::UserProfile ConfigFile();

// Readers never fail towards their callers: a missing file, key or value, or a value
// that cannot be converted, gives the default (1033, "", "", False).
std::int32_t ReadLangSetting();
std::string ReadHistOperSetting();
std::string ReadHistOperTipsSetting();
bool ReadTipLowerVerSetting();

// Each writer returns whether the value reached the file: False when the user's copy cannot
// be written, which the caller acts on. Nothing is thrown.
bool WriteHistOperSetting(std::string_view value);
bool WriteHistOperTipsSetting(std::string_view value);
// "True" or "False".
bool WriteTipLowerVerSetting(bool warnAgain);
// The UI language as an LCID.
bool WriteLangSetting(std::int32_t lang);

// The message a caller shows when a setting could not be written: the file and what the
// user loses (a text of the caller's, both languages given).
void ShowSettingNotSaved(std::string_view chinese, std::string_view english);

// Helpers of the profile files shared by the settings and saved dialog entries.
namespace profile_text {
// The value of a key read through the classic 501-character buffer ("" when missing).
std::string Read(const platform::profile::UserProfile& file, std::string_view section,
                 std::string_view key);
// The Boolean conversion of a settings text: "True"/"False" in any letter case, or a
// number (non-zero is true). Throws std::invalid_argument for any other text.
bool ToBoolean(std::string_view text);
// The leading decimal number of a text, rounded half to even; 0 when the text does not
// begin with a number. Throws std::out_of_range outside the signed 32-bit range.
std::int32_t LeadingWholeNumber(std::string_view text);
std::string TrimSpaces(std::string_view text);
}  // namespace profile_text

}  // namespace Dorn_Func
