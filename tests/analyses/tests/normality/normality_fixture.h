#pragma once
// A host with one workbook whose sheet "Data" holds the samples, scripted UI services and a
// fresh add-in folder with the coefficient database: the normality dialogs are driven as a
// person drives them, and the reports read cell by cell.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Dorn_Func.h"
#include "core/coef_database.h"
#include "platform/forms/form.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/scripted_ui.h"
#include "support/coef_database.h"

namespace normality_testing {

// Two samples with their reference values computed once with SciPy 1.10 (see each test).
// S1: twenty lengths near 10; S2: fifteen right-skewed waiting times.
inline const std::vector<double> kS1 = {9.87,  10.12, 10.03, 9.95,  10.21, 9.78,  10.05, 10.33, 9.91,  10.08,
                                        9.99,  10.15, 9.84,  10.27, 10.01, 9.93,  10.11, 9.88,  10.19, 10.02};
inline const std::vector<double> kS2 = {0.12, 0.35, 0.08, 1.9, 0.44, 0.27, 3.1, 0.61,
                                        0.19, 0.93, 0.05, 2.4, 0.31, 0.72, 0.15};

class NormalityTest : public ::testing::Test {
 protected:
  NormalityTest() : scopedUi(ui) {
    folder = std::filesystem::temp_directory_path() /
             ("tavo_normal_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Hand.cur") << "x";  // the cursor of the "Read previous enter" link
    test_support::InstallCoefDatabase(folder);
    Dorn_Func::AddinPath = folder.string();
    Dorn_Func::ExcelApp = &app;
    Dorn_Func::UILanguage = Dorn_Func::kLangEnglish;
    Dorn_Func::CurrentForm = nullptr;
    book = &app.workbooks().add();
    data = &book->worksheets().item(1);
    data->setName("Data");
  }
  ~NormalityTest() override {
    Dorn_Func::CloseCoefDatabase();
    Dorn_Func::CurrentForm = nullptr;
    Dorn_Func::ExcelApp = nullptr;
    Dorn_Func::UILanguage = 0;
    std::filesystem::remove_all(folder);
  }

  // A label in the first cell and the values below it, from `top` down.
  void column(const std::string& top, const std::string& label, const std::vector<double>& values) {
    platform::sheet::Range first = data->range(top);
    first.setValue(platform::formula::Value(label));
    for (std::size_t i = 0; i < values.size(); ++i)
      first.offset(static_cast<std::int32_t>(i) + 1, 0).setValue(platform::formula::Value(values[i]));
  }

  // Opens a dialog on the selection.
  template <class F>
  std::unique_ptr<F> open(const std::string& selection) {
    data->range(selection).select();
    auto form = platform::forms::Form::create<F>();
    form->show(platform::forms::ShowMode::Modeless);
    return form;
  }

  // Opens the dialog on the selection, sets the controls as a person does and presses OK.
  template <class F>
  std::unique_ptr<F> run(const std::string& selection, const std::vector<std::pair<std::string, std::string>>& entries = {}) {
    auto form = open<F>(selection);
    for (const auto& [control, value] : entries) form->userSetValue(control, value);
    form->userClick("cmdOK");
    return form;
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& r : ui.records())
      if (r.kind == platform::ui::Record::Kind::Message) out.push_back(r.text);
    return out;
  }

  // The cell at (row, column) from an anchor, its number (NaN for anything else) and text.
  platform::sheet::Range at(const std::string& anchor, int r, int c) { return data->range(anchor).offset(r, c); }
  double number(const std::string& anchor, int r, int c) {
    auto v = at(anchor, r, c).value();
    return v.isNumber() ? v.asNumber() : std::nan("");
  }
  std::string text(const std::string& anchor, int r, int c) { return at(anchor, r, c).text(); }

  platform::ui::ScriptedUi ui;
  platform::ui::ScopedUi scopedUi;
  platform::sheet::Application app;
  platform::sheet::Workbook* book = nullptr;
  platform::sheet::Worksheet* data = nullptr;
  std::filesystem::path folder;
};

}  // namespace normality_testing
