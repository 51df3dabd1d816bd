#pragma once
// The coefficient database for tests: built once per test program from the committed tables
// (tools/coefgen/tables, found through TAVO_SOURCE_DIR), then copied into each test's add-in
// folder as "Coef.dll".

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tools/coefdb/lib/coefdb.h"

namespace test_support {

// The committed tables of the source tree.
inline std::filesystem::path CoefTableFolder() {
  const char* source = std::getenv("TAVO_SOURCE_DIR");
  if (!source) throw std::runtime_error("TAVO_SOURCE_DIR is not set");
  return std::filesystem::path(source) / "tools" / "coefgen" / "tables";
}

// The database built from them, once per process.
inline const std::filesystem::path& CoefDatabaseFile() {
  static const std::filesystem::path file = [] {
    std::filesystem::path out = std::filesystem::temp_directory_path() /
                                ("tavo_coef_" + std::to_string(::getpid()) + ".dll");
    coefdb::buildDatabase(CoefTableFolder().string(), out.string());
    // Removed when the test program ends.
    std::atexit([] { std::filesystem::remove(std::filesystem::temp_directory_path() /
                                             ("tavo_coef_" + std::to_string(::getpid()) + ".dll")); });
    return out;
  }();
  return file;
}

// Puts the database into an add-in folder.
inline void InstallCoefDatabase(const std::filesystem::path& addinFolder) {
  std::filesystem::create_directories(addinFolder);
  std::filesystem::copy_file(CoefDatabaseFile(), addinFolder / "Coef.dll",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace test_support
