#pragma once
// A host with one workbook whose sheet "Data" holds the measurements, scripted UI services
// and a fresh add-in folder holding the built coefficient database: the family's dialogs
// and engines are driven as a person drives them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sstream>

#include "app/cli/options.h"
#include "app/cli/runner.h"
#include "core/Dorn_Func.h"
#include "host/Connect.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/scripted_ui.h"

namespace spc_testing {

namespace fs = std::filesystem;

// The coefficient database the build writes into its add-in folder, beside the folder of
// the test programs.
inline fs::path BuiltCoefficientDatabase() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "addin" / "Coef.dll";
}

// A fresh add-in folder: the hand cursor and the coefficient database.
inline void MakeAddinFolder(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "Hand.cur") << "x";
  fs::copy_file(BuiltCoefficientDatabase(), folder / "Coef.dll");
}

// One run of the headless runner with the add-in in process, as a script runs it; what it
// printed (questions, messages, notes) goes to `printed`.
inline int RunTavostat(const fs::path& addinFolder, const std::vector<std::string>& args, std::string& printed) {
  std::ostringstream o, e;
  TavoxStat::Connect connect;
  app::cli::RunnerServices services;
  services.addinFolder = addinFolder;
  services.addIn = &connect;
  services.out = &o;
  services.err = &e;
  int status = app::cli::Runner(app::cli::parseRunOptions(args), services).run();
  printed = o.str() + e.str();
  return status;
}

// A folder of its own per test with a fresh add-in folder, for runs through the runner that
// open a .csv written there, run a command and save out.xlsx.
class SpcRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tavo_spc_cli_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    MakeAddinFolder(dir_ / "addin");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& file, const std::string& text) { std::ofstream(dir_ / file) << text; }
  int run(const std::string& file, const std::string& selection, const std::string& command,
          const std::vector<std::string>& extra, std::string& printed) {
    std::vector<std::string> args = {"--open", (dir_ / file).string(), "--select", selection,
                                     "--command", command, "--save", (dir_ / "out.xlsx").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunTavostat(dir_ / "addin", args, printed);
  }

  fs::path dir_;
};

class SpcTest : public ::testing::Test {
 protected:
  SpcTest() : scopedUi(ui) {
    folder = fs::temp_directory_path() / ("tavo_spc_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    MakeAddinFolder(folder);
    Dorn_Func::AddinPath = folder.string();
    Dorn_Func::ExcelApp = &app;
    Dorn_Func::UILanguage = Dorn_Func::kLangEnglish;
    Dorn_Func::CurrentForm = nullptr;
    book = &app.workbooks().add();
    data = &book->worksheets().item(1);
    data->setName("Data");
  }
  ~SpcTest() override {
    Dorn_Func::CurrentForm = nullptr;
    Dorn_Func::ExcelApp = nullptr;
    Dorn_Func::UILanguage = 0;
    fs::remove_all(folder);
  }

  // Rows of values from `top` down, one row per entry; NaN leaves a cell empty.
  void table(const std::string& top, const std::vector<std::vector<double>>& rows) {
    platform::sheet::Range first = data->range(top);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        if (!std::isnan(rows[r][c]))
          first.offset(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c))
              .setValue(platform::formula::Value(rows[r][c]));
  }

  template <class F>
  std::unique_ptr<F> open(const std::string& selection) {
    data->range(selection).select();
    auto form = platform::forms::Form::create<F>();
    form->show(platform::forms::ShowMode::Modeless);
    return form;
  }

  // Types `typed` into `box` and moves the focus on to `next`: the message shown (or none),
  // the focus kept on a refused box, and the text the box holds after.
  void expectLeaving(platform::forms::Form& form, const char* box, const char* typed, const char* message,
                     const char* after, const char* next) {
    SCOPED_TRACE(std::string(box) + " " + typed);
    const std::size_t before = messages().size();
    form.userSetValue(box, typed);
    form.userClick(next);
    if (*message) {
      ASSERT_EQ(messages().size(), before + 1);
      EXPECT_EQ(messages().back(), message);
      EXPECT_EQ(form.activeControl()->name(), box);
    } else {
      EXPECT_EQ(messages().size(), before);
    }
    EXPECT_EQ(form.get<platform::forms::TextBox>(box).text(), after);
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& r : ui.records())
      if (r.kind == platform::ui::Record::Kind::Message) out.push_back(r.text);
    return out;
  }

  // The number a cell of `sheet` shows; NaN for anything else.
  static double number(platform::sheet::Worksheet& sheet, const std::string& address) {
    auto v = sheet.range(address).value();
    return v.isNumber() ? v.asNumber() : std::nan("");
  }
  double number(const std::string& address) { return number(*data, address); }
  std::string text(const std::string& address) { return data->range(address).text(); }
  std::string formula(const std::string& address) { return data->range(address).formula(); }

  platform::ui::ScriptedUi ui;
  platform::ui::ScopedUi scopedUi;
  platform::sheet::Application app;
  platform::sheet::Workbook* book = nullptr;
  platform::sheet::Worksheet* data = nullptr;
  fs::path folder;
};

}  // namespace spc_testing
