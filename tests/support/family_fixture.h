#pragma once
// What the tests of an analysis family share. In process: a host with one workbook whose
// sheet "Data" holds the samples, scripted UI services and a fresh add-in folder (with the
// coefficient database when the family reads it); dialogs are opened on a selection and
// driven as a person drives them. Through the headless runner: a .csv the test writes, a
// command run on it and the saved report read back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Dorn_Func.h"
#include "core/coef_database.h"
#include "core/globals.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/scripted_ui.h"
#include "support/coef_database.h"
#include "support/run_command.h"

namespace test_support {

// A fresh temporary folder named after the running test.
inline std::filesystem::path TestFolder(const std::string& prefix) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 (prefix + std::to_string(::getpid()) + "_" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// An entry typed into a dialog's box before the focus leaves it: the message it brings
// (empty: accepted) and the text the box holds after.
struct LeaveCase {
  const char* box;
  const char* typed;
  const char* message;
  const char* after;
};

class FamilyTest : public ::testing::Test {
 protected:
  // `prefix` names the test's add-in folder; `coefficients` puts the database into it.
  explicit FamilyTest(const std::string& prefix, bool coefficients = false) : scopedUi(ui) {
    folder = TestFolder(prefix);
    std::ofstream(folder / "Hand.cur") << "x";  // the cursor of the "Read previous enter" link
    if (coefficients) InstallCoefDatabase(folder);
    Dorn_Func::AddinPath = folder.string();
    Dorn_Func::UserPath = (folder / "user").string();
    Dorn_Func::ExcelApp = &app;
    Dorn_Func::UILanguage = Dorn_Func::kLangEnglish;
    Dorn_Func::CurrentForm = nullptr;
    book = &app.workbooks().add();
    data = &book->worksheets().item(1);
    data->setName("Data");
  }
  ~FamilyTest() override {
    Dorn_Func::CloseCoefDatabase();
    Dorn_Func::CurrentForm = nullptr;
    Dorn_Func::ExcelApp = nullptr;
    Dorn_Func::UILanguage = 0;
    Dorn_Func::UserPath.clear();
    std::filesystem::remove_all(folder);
  }

  // A label in the first cell and the values below it, from `top` down.
  void column(const std::string& top, const std::string& label, const std::vector<double>& values) {
    platform::sheet::Range first = data->range(top);
    first.setValue(platform::formula::Value(label));
    for (std::size_t i = 0; i < values.size(); ++i)
      first.offset(static_cast<std::int32_t>(i) + 1, 0).setValue(platform::formula::Value(values[i]));
  }

  // Opens a dialog on the selection of the data sheet (made active, as a report of an earlier
  // run may have left another sheet active).
  template <class F>
  std::unique_ptr<F> open(const std::string& selection) {
    data->activate();
    data->range(selection).select();
    auto form = platform::forms::Form::create<F>();
    form->show(platform::forms::ShowMode::Modeless);
    return form;
  }

  // Opens the dialog on the selection, sets the controls as a person does and presses OK.
  template <class F>
  std::unique_ptr<F> run(const std::string& selection,
                         const std::vector<std::pair<std::string, std::string>>& entries = {}) {
    auto form = open<F>(selection);
    for (const auto& [control, value] : entries) form->userSetValue(control, value);
    form->userClick("cmdOK");
    return form;
  }

  // Types `c.typed` into `c.box` and moves the focus on to `next`: the message shown (none
  // when `c.message` is empty), the focus kept on a refused box, and the text the box holds
  // after.
  void expectLeaving(platform::forms::Form& form, const LeaveCase& c, const char* next) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    const std::size_t before = messages().size();
    form.userSetValue(c.box, c.typed);
    form.userClick(next);
    if (*c.message) {
      ASSERT_EQ(messages().size(), before + 1);
      EXPECT_EQ(messages().back(), c.message);
      EXPECT_EQ(form.activeControl()->name(), c.box);
    } else {
      EXPECT_EQ(messages().size(), before);
    }
    EXPECT_EQ(form.get<platform::forms::TextBox>(c.box).text(), c.after);
  }
  // Each case in turn on one open dialog.
  void expectLeaving(platform::forms::Form& form, std::span<const LeaveCase> cases, const char* next) {
    for (const LeaveCase& c : cases) expectLeaving(form, c, next);
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& r : ui.records())
      if (r.kind == platform::ui::Record::Kind::Message) out.push_back(r.text);
    return out;
  }

  // The number a cell shows (of `sheet`, by default the data sheet, given by address); NaN for
  // anything else.
  static double number(const platform::sheet::Range& cell) {
    auto v = cell.value();
    return v.isNumber() ? v.asNumber() : std::nan("");
  }
  double number(const std::string& address, platform::sheet::Worksheet* sheet = nullptr) {
    return number((sheet ? sheet : data)->range(address));
  }
  // The text a cell of the data sheet holds; empty for anything else.
  std::string text(const std::string& address) {
    auto v = data->range(address).value();
    return v.isText() ? v.asText() : "";
  }

  platform::ui::ScriptedUi ui;
  platform::ui::ScopedUi scopedUi;
  platform::sheet::Application app;
  platform::sheet::Workbook* book = nullptr;
  platform::sheet::Worksheet* data = nullptr;
  std::filesystem::path folder;
};

// The headless runner on a .csv file the test writes, into a fresh folder with its add-in
// folder (and the coefficient database when `coefficients`).
class RunnerTest : public ::testing::Test {
 protected:
  explicit RunnerTest(const std::string& prefix, bool coefficients = false) : dir(TestFolder(prefix)) {
    const std::filesystem::path addin = MakeAddinFolder(dir);
    if (coefficients) InstallCoefDatabase(addin);
  }
  ~RunnerTest() override { std::filesystem::remove_all(dir); }

  // Runs `command` on the selection of data.csv (written from `csv`); saves out.xlsx.
  int run(const std::string& csv, const std::string& select, const std::string& command,
          const std::vector<std::string>& sets, std::string& printed, int lang = 1033,
          const std::vector<std::string>& answers = {}) {
    std::ofstream(dir / "data.csv") << csv;
    return RunCommand(RunnerArgs(dir / "data.csv", select, command, sets, dir / "out.xlsx", lang, answers),
                      dir / "addin", printed, &connect);
  }

  // The saved report, recalculated by our engine.
  platform::sheet::Worksheet& saved(platform::sheet::Application& host) {
    platform::io::openWorkbook(host, (dir / "out.xlsx").string());
    return *host.activeSheet();
  }

  std::filesystem::path dir;
  TavoxStat::Connect connect;
};

}  // namespace test_support
