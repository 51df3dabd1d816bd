#include "host/help_launch.h"

#include <unistd.h>

#include <stdexcept>

#include "core/globals.h"
#include "core/settings.h"
#include "platform/os/system.h"
#include "platform/profile/profile.h"
#include "platform/ui/ui.h"

namespace TavoxStat {
namespace {

namespace fs = std::filesystem;
namespace os = platform::os;
namespace ui = platform::ui;
using Dorn_Func::ByLang;

std::string setting(std::string_view key, std::string_view fallback) {
  std::string value = Dorn_Func::profile_text::TrimSpaces(
      Dorn_Func::profile_text::Read(Dorn_Func::ConfigFile(), "Configs", key));
  return value.empty() ? std::string(fallback) : value;
}

void showError(const std::string& description) {
  ui::current().msgBox(description, ui::vbOKOnly, ByLang("错误！", "Error!"));
}

// One program of the tool box: the desktop programs that stand for it, each an
// argument vector whose first element is looked up on the PATH.
struct Program {
  const char* english;  // what it is, for the message when none is found
  const char* chinese;
  std::vector<std::vector<std::string>> choices;
};

void launch(const Program& program) {
  try {
    std::string looked;
    for (const auto& choice : program.choices) {
      fs::path found = FindProgram({choice.front()});
      if (found.empty()) {
        looked += (looked.empty() ? "" : ", ") + choice.front();
        continue;
      }
      std::vector<std::string> argv = choice;
      argv.front() = found.string();
      ui::current().startProgram(argv);
      return;
    }
    showError(ByLang("本机找不到" + std::string(program.chinese) + "程序（已查找：" + looked + "）。",
                     "No " + std::string(program.english) + " program was found on this computer (looked for " +
                         looked + ")."));
  } catch (const std::exception& e) {
    showError(e.what());
  }
}

// Opens a folder with the desktop's file manager, through the default handler.
void openFolder(const std::string& folder) {
  launch({"file manager", "文件管理器", {{"xdg-open", folder}, {"gio", "open", folder}}});
}

}  // namespace

fs::path HelpFolder() { return Dorn_Func::AddinFile("Help"); }
fs::path HelpIndexFile() { return HelpFolder() / "index.html"; }
fs::path HelpTopicPage(int topic) { return HelpFolder() / (std::to_string(topic) + ".html"); }

void OpenHelpTopic(std::int16_t topic) {
  fs::path page = HelpTopicPage(topic);
  if (!fs::is_regular_file(page)) page = HelpIndexFile();
  if (!fs::is_regular_file(page))
    throw std::runtime_error("Cannot open the help file " + HelpIndexFile().string() + ".");
  ui::current().showHelp(page, topic);
}

void OpenHelpContents() { OpenHelpTopic(kHelpContentsTopic); }
void OpenHelpFAQ() { OpenHelpTopic(kHelpFAQTopic); }

std::string WebSiteAddress() { return setting("SiteAddress", "https://tavostat.example.org/"); }
std::string ForumAddress() { return setting("ForumAddress", "https://tavostat.example.org/forum/"); }
std::string MakerPageAddress() { return setting("MakerAddress", "https://tavostat.example.org/about/"); }

void OpenAddress(const std::string& address) {
  try {
    ui::current().openLink(address);
  } catch (const std::exception&) {
    // The shell's result is not examined.
  }
}

void OpenWebSite() { OpenAddress(WebSiteAddress()); }
void OpenForum() { OpenAddress(ForumAddress()); }

void RunExplorer() {
  std::string home = os::current().environment("HOME").value_or("");
  openFolder(home.empty() ? "/" : home);
}

void RunAddinFolder() { openFolder(Dorn_Func::AddinPath); }

void RunCalculator() {
  launch({"calculator", "计算器",
          {{"gnome-calculator"}, {"kcalc"}, {"mate-calc"}, {"galculator"}, {"qalculate-gtk"}, {"xcalc"}}});
}

void RunPaint() {
  launch({"paint", "画图", {{"kolourpaint"}, {"pinta"}, {"mtpaint"}, {"drawing"}, {"gimp"}}});
}

void RunNotepad() {
  launch({"text editor", "文本编辑器",
          {{"gnome-text-editor"}, {"gedit"}, {"kwrite"}, {"kate"}, {"mousepad"}, {"pluma"}, {"xed"}, {"leafpad"}}});
}

void RunWord() {
  launch({"word processor", "文字处理",
          {{"lowriter"}, {"libreoffice", "--writer"}, {"soffice", "--writer"}}});
}

void RunPowerPoint() {
  launch({"presentation", "演示文稿",
          {{"loimpress"}, {"libreoffice", "--impress"}, {"soffice", "--impress"}}});
}

void RunIE() {
  launch({"web browser", "浏览器",
          {{"sensible-browser"}, {"x-www-browser"}, {"firefox-esr"}, {"firefox"}, {"chromium"}}});
}

fs::path FindProgram(const std::vector<std::string>& names) {
  std::string path = os::current().environment("PATH").value_or("");
  for (const auto& name : names) {
    std::size_t start = 0;
    while (start <= path.size()) {
      std::size_t end = path.find(':', start);
      if (end == std::string::npos) end = path.size();
      std::string dir = path.substr(start, end - start);
      start = end + 1;
      if (dir.empty()) continue;  // an empty entry would mean the current folder: not searched
      fs::path candidate = fs::path(dir) / name;
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
  }
  return {};
}

}  // namespace TavoxStat
