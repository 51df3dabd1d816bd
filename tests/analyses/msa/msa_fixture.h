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

// A fresh add-in folder for one test: the hand cursor and the coefficient database.
inline fs::path FreshAddinFolder(const std::string& prefix) {
  fs::path folder = fs::temp_directory_path() / (prefix + std::to_string(::getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "Hand.cur") << "x";
  fs::copy_file(CoefDatabaseFile(), folder / "Coef.dll");
  return folder;
}

class MSATest : public ::testing::Test {
 protected:
  MSATest() : scopedUi(ui) {
    folder = FreshAddinFolder("tavo_msa_");
    Dorn_Func::AddinPath = folder.string();
    Dorn_Func::ExcelApp = &app;
    Dorn_Func::UILanguage = Dorn_Func::kLangEnglish;
    Dorn_Func::CurrentForm = nullptr;
    book = &app.workbooks().add();
    data = &book->worksheets().item(1);
    data->setName("Data");
  }
  ~MSATest() override {
    Dorn_Func::CurrentForm = nullptr;
    Dorn_Func::ExcelApp = nullptr;
    Dorn_Func::UILanguage = 0;
    fs::remove_all(folder);
  }

  // Values row by row from `topLeft`: a number, or a text when it is not one.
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

  template <class F>
  std::unique_ptr<F> open(const std::string& selection) {
    data->activate();
    data->range(selection).select();
    auto form = platform::forms::Form::create<F>();
    form->show(platform::forms::ShowMode::Modeless);
    return form;
  }
  std::string box(platform::forms::Form& form, const std::string& name) {
    return form.get<platform::forms::TextBox>(name).text();
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& r : ui.records())
      if (r.kind == platform::ui::Record::Kind::Message) out.push_back(r.text);
    return out;
  }
  std::string lastMessage() const {
    auto all = messages();
    return all.empty() ? std::string() : all.back();
  }

  // The number a cell of `sheet` (default the data sheet) shows; NaN for anything else.
  double number(const std::string& address, platform::sheet::Worksheet* sheet = nullptr) {
    auto v = (sheet ? sheet : data)->range(address).value();
    return v.isNumber() ? v.asNumber() : std::nan("");
  }
  std::string shown(const std::string& address, platform::sheet::Worksheet* sheet = nullptr) {
    return (sheet ? sheet : data)->range(address).text();
  }
  std::string formula(const std::string& address, platform::sheet::Worksheet* sheet = nullptr) {
    return (sheet ? sheet : data)->range(address).formula();
  }

  platform::ui::ScriptedUi ui;
  platform::ui::ScopedUi scopedUi;
  platform::sheet::Application app;
  platform::sheet::Workbook* book = nullptr;
  platform::sheet::Worksheet* data = nullptr;
  fs::path folder;
};

}  // namespace msa_testing
