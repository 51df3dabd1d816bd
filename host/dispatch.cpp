#include "host/dispatch.h"

#include <functional>
#include <string>
#include <string_view>

#include "core/globals.h"
#include "core/settings.h"
#include "host/dialogs.h"
#include "host/help_launch.h"
#include "host/hist_button.h"
#include "host/menu.h"
#include "platform/cmdbars/command_bars.h"
#include "platform/sheet/application.h"
#include "platform/ui/ui.h"

namespace TavoxStat {
namespace {

namespace ui = platform::ui;
using Dorn_Func::ByLang;

struct Action {
  const char* tag;
  void (*target)();
};

// The commands that open no dialog. Eight of them look like dialog tags but start
// a program.
constexpr Action kActions[] = {
    {"ChangeLang", ToggleLang},
    {"OpenHelpFile", OpenHelpContents},
    {"FAQ", OpenHelpFAQ},
    {"ShowSite", OpenWebSite},
    {"ShowForum", OpenForum},
    {"ShowfrmToolExplorer", RunExplorer},
    {"ShowfrmToolAddinFolder", RunAddinFolder},
    {"ShowfrmToolCalculator", RunCalculator},
    {"ShowfrmToolPaint", RunPaint},
    {"ShowfrmToolNotepad", RunNotepad},
    {"ShowfrmToolWord", RunWord},
    {"ShowfrmToolPowerPoint", RunPowerPoint},
    {"ShowfrmToolIE", RunIE},
};

// The menu names the delete-empty-rows dialog by a tag of its own besides the
// "Show" + name that the dialog set-up records for it.
constexpr const char* kDelEmptyRowColTag = "ShowfrmDataDelEmptyRowCol";
constexpr const char* kDelEmptyRowDialog = "frmDataDelEmptyRow";

// The dialog a tag opens, or null.
const DialogInfo* dialogOf(std::string_view tag) {
  if (tag == kDelEmptyRowColTag) return FindDialog(kDelEmptyRowDialog);
  if (!tag.starts_with("Show")) return nullptr;
  return FindDialog(tag.substr(4));
}

bool hasOpenWorkbook() { return Dorn_Func::ExcelApp && Dorn_Func::ExcelApp->workbooks().count() > 0; }

void showNoWorkbook() { ui::current().msgBox(ByLang(kNoWorkbookChinese, kNoWorkbookEnglish), ui::vbOKOnly, "^_^"); }

// A command that failed says so, with the host's description, titled in the user's language.
void showFailure(std::string_view description) {
  try {
    ui::current().msgBox(ByLang("命令未能完成：" + std::string(description),
                                "The command could not be completed: " + std::string(description)),
                         ui::vbOKOnly, ByLang("错误！", "Error!"));
  } catch (...) {
    // No front end to tell: the click ends here.
  }
}

// Runs a step of a click; what it throws is shown, never passed to the front end.
template <class Step>
bool Trapped(Step step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    showFailure(e.what());
  } catch (...) {
    showFailure(ByLang("未知错误", "unknown error"));
  }
  return false;
}

}  // namespace

bool IsCommandTag(std::string_view Tag) {
  for (const auto& a : kActions)
    if (Tag == a.tag) return true;
  return dialogOf(Tag) != nullptr;
}

bool IsBuiltCommand(std::string_view Tag) {
  for (const auto& a : kActions)
    if (Tag == a.tag) return true;
  const DialogInfo* dialog = dialogOf(Tag);
  return dialog && HasDialogFactory(dialog->name);
}

void DispatchCommand(std::string Tag) {
  for (const auto& a : kActions) {
    if (Tag == a.tag) {
      a.target();
      return;
    }
  }
  if (const DialogInfo* dialog = dialogOf(Tag)) ShowDialog(dialog->name);
}

void cbBtn_Click(platform::cmdbars::CommandBarControl& Ctrl, bool& CancelDefault) {
  if (!Dorn_Func::ExcelApp) return;  // not connected: nothing to work on
  if (!hasOpenWorkbook()) {
    showNoWorkbook();
    return;
  }
  if (Trapped([&] { DispatchCommand(Ctrl.tag()); })) CancelDefault = true;
}

void RepeatLastCommand() {
  Trapped([] {
    if (!hasOpenWorkbook()) {
      showNoWorkbook();
      return;
    }
    DispatchCommand(Dorn_Func::ReadHistOperSetting());
  });
}

void cHistButton_Click(platform::cmdbars::CommandBarControl&, bool& CancelDefault) {
  RepeatLastCommand();
  CancelDefault = true;
}

void ToggleLang() {
  bool switched = Trapped([] {
    Dorn_Func::UILanguage =
        Dorn_Func::UILanguage == Dorn_Func::kLangChinese ? Dorn_Func::kLangEnglish : Dorn_Func::kLangChinese;
    // A refused write leaves the switch until the host closes, and the user is told so.
    if (!Dorn_Func::WriteLangSetting(Dorn_Func::UILanguage))
      Dorn_Func::ShowSettingNotSaved("语言的切换只在本次有效。", "the language switch holds until the program closes.");
  });
  if (!switched) return;
  // Each build that fails leaves the rest of itself undone and is told; the other still runs.
  Trapped(BuildHistButton);
  Trapped(BuildMenu);
}

}  // namespace TavoxStat
