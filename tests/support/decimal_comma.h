#pragma once
// The process's locale set the way a desktop with a decimal comma sets it (de_DE, for every
// category, as Qt does from the environment), for tests that show numbers are read and
// written with a point whatever the locale. The locale is compiled once per test program
// from the C library's own definitions (scripts/setup.sh installs them).

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

// Sets the locale for the lifetime of the object and "C" again afterwards. `active()` says
// whether it could be set; a test skips when not (and fails on CI, where it must be there).
class DecimalCommaLocale {
 public:
  DecimalCommaLocale() {
    const std::string& folder = compiled();
    if (folder.empty()) return;
    setenv("LOCPATH", folder.c_str(), 1);
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && std::string(std::localeconv()->decimal_point) == ",";
    unsetenv("LOCPATH");
  }
  ~DecimalCommaLocale() { std::setlocale(LC_ALL, "C"); }
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

  bool active() const { return active_; }

 private:
  // The folder holding the compiled locale; empty when localedef could not make it.
  static const std::string& compiled() {
    static const std::string folder = [] {
      namespace fs = std::filesystem;
      const fs::path dir = fs::temp_directory_path() / ("tavo_locale_" + std::to_string(getpid()));
      fs::create_directories(dir);
      const std::string command = "localedef -i de_DE -f UTF-8 " + (dir / "de_DE.UTF-8").string() + " >/dev/null 2>&1";
      if (std::system(command.c_str()) != 0 && !fs::exists(dir / "de_DE.UTF-8" / "LC_NUMERIC")) return std::string();
      static struct Remove {
        fs::path dir;
        ~Remove() {
          std::error_code ec;
          fs::remove_all(dir, ec);
        }
      } remove{dir};
      return dir.string();
    }();
    return folder;
  }

  bool active_ = false;
};

}  // namespace test_support

// Skips the test when no decimal-comma locale could be made; fails instead on CI.
#define TAVO_REQUIRE_DECIMAL_COMMA(locale)                                                        \
  do {                                                                                            \
    if (!(locale).active()) {                                                                     \
      if (std::getenv("CI")) FAIL() << "no de_DE locale (scripts/setup.sh installs locales)";     \
      GTEST_SKIP() << "no locale with a decimal comma";                                           \
    }                                                                                             \
  } while (false)
