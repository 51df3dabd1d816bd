#include "host/Connect.h"

#include <stdexcept>

#include "core/Dorn_Class.h"
#include "core/globals.h"
#include "core/host_links.h"
#include "core/settings.h"
#include "host/dispatch.h"
#include "host/help_launch.h"
#include "host/hist_button.h"
#include "host/menu.h"
#include "platform/profile/profile.h"
#include "platform/sheet/application.h"
#include "platform/ui/ui.h"

namespace TavoxStat {
namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using Dorn_Func::ByLang;

// What the host told at connection: itself and the add-in's own folder.
platform::addin::HostApplication* connectedHost = nullptr;
fs::path componentFolder;

// The folder without a trailing separator; the root keeps its one.
std::string withoutTrailingSeparator(const fs::path& folder) {
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

std::string HostVersion() {
  if (connectedHost) return connectedHost->version;
  return Dorn_Func::ExcelApp ? Dorn_Func::ExcelApp->version() : std::string();
}

void Connect::AddinInstance_OnConnection(platform::addin::HostApplication& Application,
                                         platform::addin::ConnectMode, const platform::addin::AddInInfo& AddInInst) {
  if (!Application.application) throw std::runtime_error("The host is not a spreadsheet application.");
  connectedHost = &Application;
  Dorn_Func::ExcelApp = Application.application;
  Dorn_Func::OnActionText = "!<" + AddInInst.progId + ">";
  componentFolder = AddInInst.folder;

  // The links through which the shared helpers reach this host, and the handlers
  // of the command-bar members of the shared event class.
  platform::cmdbars::CommandBars* bars = Application.commandBars;
  Dorn_Func::Host().commandBars = [bars] { return bars; };
  Dorn_Func::Host().openHelpTopic = [](int topic) { OpenHelpTopic(static_cast<std::int16_t>(topic)); };
  if (Application.openWorkbook) Dorn_Func::Host().openWorkbook = Application.openWorkbook;
  if (Application.addWorkbookFromTemplate) Dorn_Func::Host().addWorkbookFromTemplate = Application.addWorkbookFromTemplate;
  if (Application.saveWorkbookAs) Dorn_Func::Host().saveWorkbookAs = Application.saveWorkbookAs;
  Dorn_Class::cbBtn_Click = cbBtn_Click;
  Dorn_Class::cHistButton_Click = cHistButton_Click;
}

void Connect::AddinInstance_OnStartupComplete() {
  try {
    Dorn_Func::AddinPath = withoutTrailingSeparator(componentFolder);
    Dorn_Func::UserPath = Dorn_Func::UserSettingsFolder().string();
    // A language the host asks for holds for this session only: the user's setting stays.
    Dorn_Func::UILanguage = connectedHost && connectedHost->language != 0
                                ? connectedHost->language
                                : Dorn_Func::ReadLangSetting();
    int version = Dorn_Func::profile_text::LeadingWholeNumber(HostVersion());
    if (version > 9) {
      BuildHistButton();
      BuildMenu();
      return;
    }
    if (Dorn_Func::ReadTipLowerVerSetting()) {
      int answer = ui::current().msgBox(
          ByLang("对不起，你的Excel版本太低，本插件只能运行在Excel XP或以上版本中！\r\r下次还要显示这个提示吗？",
                 "Sorry! your Excel version is too low, this statistics add-in only run in Excel XP or upper.\r\r"
                 "Do you want to tip this information next time?"),
          ui::vbYesNo | ui::vbDefaultButton1, ByLang("请确认", "Please confirm"));
      if (!Dorn_Func::WriteTipLowerVerSetting(answer != ui::vbNo))
        Dorn_Func::ShowSettingNotSaved("下次仍将按原设置决定是否显示此提示。",
                                       "the notice follows the earlier setting next time.");
    }
  } catch (const std::exception& e) {
    ui::current().msgBox(e.what(), ui::vbOKOnly, "^_^");
  }
}

void Connect::AddinInstance_OnDisconnection(platform::addin::DisconnectMode) {
  try {
    DeleteChineseMenu();
    DeleteEnglishMenu();
    DeleteHistButton();
  } catch (...) {
    // The deleters trap their own errors; the host is let go in any case.
  }
  Dorn_Func::ExcelApp = nullptr;
  connectedHost = nullptr;
  Dorn_Func::Host().commandBars = nullptr;
}

}  // namespace TavoxStat
