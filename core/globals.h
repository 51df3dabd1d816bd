#pragma once
// The add-in's shared state: the host's Application object, the add-in's and the user's
// folders, the UI language, the dialog being shown and the command-bar action text.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/language.h"
#include "platform/forms/forms_fwd.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_Func {

// The host's Application object, handed over at connection and kept until disconnection.
// Read by the host's own procedures (connection, command dispatch, menus, host links) and by
// dialog set-up, which hands it to the dialog; a dialog reads Form::app, an engine its
// Report::App.
extern platform::sheet::Application* ExcelApp;
// The add-in's own folder, without a trailing separator. Only read: an installed add-in's
// folder is not the user's to write.
extern std::string AddinPath;
// The user's own folder of the add-in's settings files ("Config.ini", "FormSetting.ini"):
// $XDG_CONFIG_HOME/TavoStat, or ~/.config/TavoStat. Set at start-up beside AddinPath; while
// it is empty, UserFile finds the folder from the environment.
extern std::string UserPath;
// The UI language as an LCID: 2052 Simplified Chinese, 1033 English; 0 until start-up. The
// one place that holds it: the host sets it at start-up (the language the host asks for the
// session, else the settings file) and on the language switch, the host's own messages read
// it, dialog set-up hands it to the dialog as Form::language, and a dialog hands that to its
// engine as OutputOptions::language, the only language an engine or report writer reads.
extern std::int32_t UILanguage;
// The dialog being shown; set by SetupDialog, cleared when a dialog unloads.
extern platform::forms::Form* CurrentForm;
// "!<" + the add-in's ProgId + ">", the action text of every command-bar control.
extern std::string OnActionText;

// A bilingual text in the current UI language, for dialogs and the host.
inline std::string ByLang(std::string_view zh, std::string_view en) {
  return std::string(UILanguage == kLangChinese ? zh : en);
}

// A file or folder of the add-in folder, named as the system names it ("Coef.dll",
// "Help/index.html"): joined with the platform's separator.
std::filesystem::path AddinFile(std::string_view relative);
// A file of the user's folder of settings.
std::filesystem::path UserFile(std::string_view relative);
// The user's folder of settings as the environment names it.
std::filesystem::path UserSettingsFolder();
// A file or folder of the user's data folder ($XDG_DATA_HOME/TavoStat): what the add-in
// writes for the user to find (chart pictures, templates of the user's own), since the add-in
// folder of an installed copy is only read.
std::filesystem::path UserDataFile(std::string_view relative);

}  // namespace Dorn_Func
