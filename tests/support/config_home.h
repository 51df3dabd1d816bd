#pragma once
// The user's folder of settings ($XDG_CONFIG_HOME) pointed at a test's own folder while the
// test runs, and the process's own put back after: a test that starts the add-in through its
// host, which finds the folder from the environment, sees no settings an earlier test wrote.

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace test_support {

class ScopedConfigHome {
 public:
  explicit ScopedConfigHome(const std::filesystem::path& folder) {
    if (const char* old = ::getenv("XDG_CONFIG_HOME")) previous_ = old;
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  }
  ~ScopedConfigHome() {
    if (previous_)
      ::setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
  }
  ScopedConfigHome(const ScopedConfigHome&) = delete;
  ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace test_support
