#include "app/gui/click_watch.h"

namespace app::gui {

namespace ui = platform::ui;

ClickWatch::ClickWatch(platform::cmdbars::CommandBars& bars)
    : inner_(ui::current()),
      barsWatch_(bars.subscribeChanges(
          [this](const platform::cmdbars::ModelChange&) { barsChanged_ = true; })),
      scope_(*this) {}

int ClickWatch::msgBox(std::string_view prompt, int style, std::string_view title) {
  ++calls_;
  return inner_.msgBox(prompt, style, title);
}

std::optional<std::string> ClickWatch::inputBox(const ui::InputRequest& request) {
  ++calls_;
  return inner_.inputBox(request);
}

void ClickWatch::runModal(platform::forms::Form& form) {
  ++calls_;
  inner_.runModal(form);
}

std::optional<std::filesystem::path> ClickWatch::openFileName(const ui::FileRequest& request) {
  ++calls_;
  return inner_.openFileName(request);
}

std::vector<std::filesystem::path> ClickWatch::openFileNames(const ui::FileRequest& request) {
  ++calls_;
  return inner_.openFileNames(request);
}

std::optional<std::filesystem::path> ClickWatch::saveFileName(const ui::FileRequest& request) {
  ++calls_;
  return inner_.saveFileName(request);
}

std::optional<std::filesystem::path> ClickWatch::browseForFolder(
    std::string_view title, const std::filesystem::path& start) {
  ++calls_;
  return inner_.browseForFolder(title, start);
}

void ClickWatch::showHelp(const std::filesystem::path& helpFile, int topic) {
  ++calls_;
  inner_.showHelp(helpFile, topic);
}

void ClickWatch::openLink(std::string_view address) {
  ++calls_;
  inner_.openLink(address);
}

int ClickWatch::startProgram(const std::vector<std::string>& argv) {
  ++calls_;
  return inner_.startProgram(argv);
}

}  // namespace app::gui
