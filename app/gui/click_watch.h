#pragma once
// Whether a menu click found a command behind it. Every command of the add-in shows a
// dialog, asks or tells something, opens help or a link, starts a program or changes the
// menus; a click that did none of these reached no command (a tag the add-in does not know),
// and the workbench says so, as the headless runner does.

#include <string_view>

#include "platform/cmdbars/command_bars.h"
#include "platform/ui/ui.h"

namespace app::gui {

// Stands in front of the services in use while a click runs and notes each one asked for.
class ClickWatch : public platform::ui::Ui {
 public:
  explicit ClickWatch(platform::cmdbars::CommandBars& bars);
  ClickWatch(const ClickWatch&) = delete;
  ClickWatch& operator=(const ClickWatch&) = delete;

  // The click asked the user something, showed something or changed the menus.
  bool sawActivity() const { return calls_ > 0 || barsChanged_; }

  int msgBox(std::string_view prompt, int style, std::string_view title) override;
  std::optional<std::string> inputBox(const platform::ui::InputRequest& request) override;
  void runModal(platform::forms::Form& form) override;
  std::optional<std::filesystem::path> openFileName(
      const platform::ui::FileRequest& request) override;
  std::vector<std::filesystem::path> openFileNames(const platform::ui::FileRequest& request) override;
  std::optional<std::filesystem::path> saveFileName(
      const platform::ui::FileRequest& request) override;
  std::optional<std::filesystem::path> browseForFolder(std::string_view title,
                                                       const std::filesystem::path& start) override;
  void showHelp(const std::filesystem::path& helpFile, int topic) override;
  void openLink(std::string_view address) override;
  int startProgram(const std::vector<std::string>& argv) override;

 private:
  platform::ui::Ui& inner_;
  int calls_ = 0;
  bool barsChanged_ = false;
  platform::cmdbars::Subscription barsWatch_;
  platform::ui::ScopedUi scope_;
};

// The message of a click that found no command, in English and in Chinese.
inline constexpr std::string_view kNoCommandMessage =
    "This command reaches nothing: the add-in has no dialog or action behind it.";
inline constexpr std::string_view kNoCommandMessageChinese = "此命令无法执行：加载项中没有与之对应的对话框或操作。";

}  // namespace app::gui
