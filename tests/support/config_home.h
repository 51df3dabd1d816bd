#pragma once
// The user's folders of settings ($XDG_CONFIG_HOME) and data ($XDG_DATA_HOME) pointed at a
// test's own folder while the test runs, and the process's own put back after: a test that
// starts the add-in through its host, which finds the folders from the environment, sees no
// settings or files an earlier test wrote.

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace test_support {

class ScopedFolderVariable {
 public:
  ScopedFolderVariable(const char* variable, const std::filesystem::path& folder) : variable_(variable) {
    if (const char* old = ::getenv(variable)) previous_ = old;
    ::setenv(variable, folder.c_str(), 1);
  }
  ~ScopedFolderVariable() {
    if (previous_)
      ::setenv(variable_, previous_->c_str(), 1);
    else
      ::unsetenv(variable_);
  }
  ScopedFolderVariable(const ScopedFolderVariable&) = delete;
  ScopedFolderVariable& operator=(const ScopedFolderVariable&) = delete;

 private:
  const char* variable_;
  std::optional<std::string> previous_;
};

struct ScopedConfigHome : ScopedFolderVariable {
  explicit ScopedConfigHome(const std::filesystem::path& folder) : ScopedFolderVariable("XDG_CONFIG_HOME", folder) {}
};

struct ScopedDataHome : ScopedFolderVariable {
  explicit ScopedDataHome(const std::filesystem::path& folder) : ScopedFolderVariable("XDG_DATA_HOME", folder) {}
};

}  // namespace test_support
