#include "platform/ui/ui.h"

namespace platform::ui {
namespace {

Ui* currentUi = nullptr;

}  // namespace

std::string Ui::inputText(std::string_view prompt, std::string_view title, std::string_view defaultText) {
  auto answer = inputBox(InputRequest{std::string(prompt), std::string(title), std::string(defaultText), -1});
  return answer.value_or(std::string());
}

std::optional<std::string> Ui::pickReference(std::string_view prompt, std::string_view title,
                                             std::string_view defaultText) {
  return inputBox(
      InputRequest{std::string(prompt), std::string(title), std::string(defaultText), kInputReference});
}

std::vector<std::filesystem::path> Ui::openFileNames(const FileRequest& request) {
  std::optional<std::filesystem::path> one = openFileName(request);
  if (!one) return {};
  return {*one};
}

Ui& current() {
  if (!currentUi) throw UiError("No front end answers the user interface");
  return *currentUi;
}

bool hasCurrent() { return currentUi != nullptr; }

ScopedUi::ScopedUi(Ui& ui) : previousUi_(currentUi), previousHost_(forms::modalHost()) {
  currentUi = &ui;
  forms::setModalHost(&ui);
}

ScopedUi::~ScopedUi() {
  currentUi = previousUi_;
  forms::setModalHost(previousHost_);
}

}  // namespace platform::ui
