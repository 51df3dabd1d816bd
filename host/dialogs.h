#pragma once
// The add-in's dialogs as the dispatcher knows them: one row per dialog (its name,
// owning subsystem, help topic and titles) and one object slot per dialog. Each
// family registers how its dialogs are made beside their definitions
// (core/dialog_registration.h); a dialog without a factory does nothing when its
// command arrives, like a tag that is not listed.

#include <memory>
#include <span>
#include <string_view>

#include "core/dialog_registration.h"
#include "platform/forms/form.h"

namespace TavoxStat {

struct DialogInfo {
  const char* name;     // "frmDescStat"
  int subsystem;        // the subsystem that owns the dialog
  int helpTopic;        // its help context number; 0: none
  const char* english;  // its English title
  const char* chinese;  // its Chinese title
};

// The 141 dialogs, grouped by owning subsystem.
std::span<const DialogInfo> DialogTable();
const DialogInfo* FindDialog(std::string_view name);

bool HasDialogFactory(std::string_view name);
// A new object of a dialog from its factory (not its slot), for tools that look at
// a dialog's design; null when the dialog has no factory.
std::unique_ptr<platform::forms::Form> MakeDialog(std::string_view name);

// The dialog's object: null until its first command, then the same object until
// the add-in unloads.
platform::forms::Form* DialogObject(std::string_view name);

// Show<FormName>: makes the dialog object on its first command and shows it
// modally; returns when the dialog has closed. Errors out of the dialog's
// creation, loading or activation pass to the caller.
void ShowDialog(std::string_view name);

}  // namespace TavoxStat
