#pragma once
// A host with one workbook whose sheet "Data" holds the measurements, scripted UI services
// and a fresh add-in folder with the coefficient database built from the committed tables:
// the family's dialogs are driven as a person drives them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Dorn_Func.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/scripted_ui.h"
#include "support/family_fixture.h"
#include "tools/coefdb/lib/coefdb.h"

namespace msa_testing {

namespace fs = std::filesystem;

// The coefficient database of the committed tables, built once for the test program.
inline const fs::path& CoefDatabaseFile() {
  static const fs::path file = [] {
    const char* src = std::getenv("TAVO_SOURCE_DIR");
    fs::path out = fs::temp_directory_path() / ("tavo_msa_coef_" + std::to_string(::getpid()) + ".dll");
    coefdb::buildDatabase(std::string(src ? src : ".") + "/tools/coefgen/tables", out.string());
    std::atexit([] { fs::remove(fs::temp_directory_path() / ("tavo_msa_coef_" + std::to_string(::getpid()) + ".dll")); });
    return out;
  }();
  return file;
}

// A family test whose add-in folder holds the coefficient database.
class MSATest : public test_support::FamilyTest {
 protected:
  MSATest() : FamilyTest("tavo_msa_") { fs::copy_file(CoefDatabaseFile(), folder / "Coef.dll"); }

  // Values row by row from `topLeft`.
  void put(const std::string& topLeft, const std::vector<std::vector<double>>& rows) {
    platform::sheet::Range first = data->range(topLeft);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        first.offset(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c))
            .setValue(platform::formula::Value(rows[r][c]));
  }
  void text(const std::string& cell, const std::string& value) {
    data->range(cell).setValue(platform::formula::Value(value));
  }
  std::string box(platform::forms::Form& form, const std::string& name) {
    return form.get<platform::forms::TextBox>(name).text();
  }
  std::string lastMessage() const {
    auto all = messages();
    return all.empty() ? std::string() : all.back();
  }
  std::string shown(const std::string& address, platform::sheet::Worksheet* sheet = nullptr) {
    return (sheet ? sheet : data)->range(address).text();
  }
  std::string formula(const std::string& address, platform::sheet::Worksheet* sheet = nullptr) {
    return (sheet ? sheet : data)->range(address).formula();
  }
};

}  // namespace msa_testing
