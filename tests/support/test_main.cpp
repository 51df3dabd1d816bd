// The main of every test program: GoogleTest's, with the user's folders of settings and data
// ($XDG_CONFIG_HOME, $XDG_DATA_HOME) moved to a fresh temporary folder of the process's own, so
// that nothing a test runs (the add-in started through its host, the programs a test starts)
// reads or writes the settings or files of the real home. The folder goes at the end.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path config =
      fs::temp_directory_path() / ("tavo-test-config-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(config, ec);
  fs::create_directories(config, ec);
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (config / "data").c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  fs::remove_all(config, ec);
  return result;
}
