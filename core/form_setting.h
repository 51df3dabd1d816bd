#pragma once
// Saved dialog entries: "FormSetting.ini", one section per dialog name, one key per text
// box, combo box, option button and check box; the user's copy in the user's folder
// (UserPath), read in place of the add-in folder's, which is never written.

#include <string>

#include "platform/forms/forms_fwd.h"
#include "platform/profile/profile_fwd.h"

namespace Dorn_Func {

// UserPath + "FormSetting.ini" over AddinPath + "FormSetting.ini".
platform::profile::UserProfile FormSettingFile();

// Saves every entry control of the dialog; "True", or "False" after a failure (the
// controls written before it stay written).
std::string WriteFormSetting(platform::forms::Form& frm);

// Restores the saved entries of CurrentForm, boxes flagged "IsDefa," keeping their
// text. Stops silently at the first value that cannot be restored; false then, and
// false when no dialog is current.
bool ReadFormSetting();

}  // namespace Dorn_Func
