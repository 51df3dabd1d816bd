#pragma once
// What every analysis family's tests start from: a host with one workbook whose first sheet is
// "Data", scripted UI services and a fresh add-in folder of the test's own; dialogs are opened
// on a selection and driven as a person drives them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Dorn_Func.h"
#include "platform/forms/form.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/scripted_ui.h"

namespace test_support {

class FamilyTest : public ::testing::Test {
 protected:
  // `prefix` names the family's temporary folders ("tavo_desc_").
  explicit FamilyTest(const std::string& prefix) : scopedUi(ui) {
    folder = std::filesystem::temp_directory_path() /
             (prefix + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Hand.cur") << "x";  // the cursor of the "Read previous enter" link
    Dorn_Func::AddinPath = folder.string();
    Dorn_Func::ExcelApp = &app;
    Dorn_Func::UILanguage = Dorn_Func::kLangEnglish;
    Dorn_Func::CurrentForm = nullptr;
    book = &app.workbooks().add();
    data = &book->worksheets().item(1);
    data->setName("Data");
  }
  ~FamilyTest() override {
    Dorn_Func::CurrentForm = nullptr;
    Dorn_Func::ExcelApp = nullptr;
    Dorn_Func::UILanguage = 0;
    std::filesystem::remove_all(folder);
  }

  // The dialog shown on `selection` of the data sheet.
  template <class F>
  std::unique_ptr<F> open(const std::string& selection) {
    data->activate();
    data->range(selection).select();
    auto form = platform::forms::Form::create<F>();
    form->show(platform::forms::ShowMode::Modeless);
    return form;
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& r : ui.records())
      if (r.kind == platform::ui::Record::Kind::Message) out.push_back(r.text);
    return out;
  }

  // The number a cell of `sheet` (default the data sheet) shows; NaN for anything else.
  double number(const std::string& address, platform::sheet::Worksheet* sheet = nullptr) {
    auto v = (sheet ? sheet : data)->range(address).value();
    return v.isNumber() ? v.asNumber() : std::nan("");
  }

  platform::ui::ScriptedUi ui;
  platform::ui::ScopedUi scopedUi;
  platform::sheet::Application app;
  platform::sheet::Workbook* book = nullptr;
  platform::sheet::Worksheet* data = nullptr;
  std::filesystem::path folder;
};

}  // namespace test_support
