#include "core/globals.h"

#include "platform/os/system.h"

namespace Dorn_Func {

platform::sheet::Application* ExcelApp = nullptr;
std::string AddinPath;
std::string UserPath;
std::int32_t UILanguage = 0;
platform::forms::Form* CurrentForm = nullptr;
std::string OnActionText;

std::filesystem::path AddinFile(std::string_view relative) {
  return std::filesystem::path(AddinPath) / std::filesystem::path(relative);
}

std::filesystem::path UserSettingsFolder() { return platform::os::configHome() / "TavoStat"; }

std::filesystem::path UserDataFile(std::string_view relative) {
  return platform::os::dataHome() / "TavoStat" / std::filesystem::path(relative);
}

std::filesystem::path UserFile(std::string_view relative) {
  std::filesystem::path folder =
      UserPath.empty() ? UserSettingsFolder() : std::filesystem::path(UserPath);
  return folder / std::filesystem::path(relative);
}

}  // namespace Dorn_Func
