#pragma once
// The command path: a menu click or the history button reaches DispatchCommand,
// which runs one of the thirteen actions or shows one of the add-in's dialogs.

#include <string>
#include <string_view>

#include "platform/cmdbars/cmdbars_fwd.h"

namespace TavoxStat {

inline constexpr const char* kNoWorkbookEnglish = "There is not any workbook opened!";
inline constexpr const char* kNoWorkbookChinese = "没有当前工作簿！";

// The handler of the menu buttons' shared-event-class member cbBtn: refuses to work
// without an open workbook, else dispatches the button's tag and cancels the host's
// own action. An error out of the dispatch is shown to the user, titled "错误！"/"Error!".
void cbBtn_Click(platform::cmdbars::CommandBarControl& Ctrl, bool& CancelDefault);
// The handler of the history button's member cHistButton.
void cHistButton_Click(platform::cmdbars::CommandBarControl& Ctrl, bool& CancelDefault);

// Runs the target of a command tag, compared exactly; an unknown tag does nothing.
// No trap: an error raised by the target reaches the caller.
void DispatchCommand(std::string Tag);
// Whether DispatchCommand knows the tag (an action, or "Show" + a dialog's name).
bool IsCommandTag(std::string_view Tag);
// Whether the tag reaches something that runs: an action, or a dialog its family has
// registered. A dialog that no family registered shows nothing; the front ends say so.
bool IsBuiltCommand(std::string_view Tag);

// Dispatches the last command recorded in the settings file. Traps its own errors and
// shows them.
void RepeatLastCommand();
// Switches the UI language, stores it and rebuilds the history button and the menu.
void ToggleLang();

}  // namespace TavoxStat
