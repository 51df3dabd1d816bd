#pragma once
// Two ways the family's tests drive a test dialog as a person does: in-process, on a host
// with one workbook whose sheet "Data" the test fills (the report, its names and charts read
// straight from the model), and through the headless runner on a .csv file, the report read
// back from the saved .xlsx.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/options.h"
#include "app/cli/runner.h"
#include "core/Dorn_Func.h"
#include "host/Connect.h"
#include "platform/forms/form.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/scripted_ui.h"

namespace tests_testing {

namespace fs = std::filesystem;

// A fresh temporary folder named after the running test.
inline fs::path TestFolder(const std::string& prefix) {
  fs::path folder = fs::temp_directory_path() /
                    (prefix + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

class HypoTest : public ::testing::Test {
 protected:
  HypoTest() : scopedUi(ui) {
    folder = TestFolder("tavo_hypo_");
    std::ofstream(folder / "Hand.cur") << "x";
    Dorn_Func::AddinPath = folder.string();
    Dorn_Func::ExcelApp = &app;
    Dorn_Func::UILanguage = Dorn_Func::kLangEnglish;
    Dorn_Func::CurrentForm = nullptr;
    book = &app.workbooks().add();
    data = &book->worksheets().item(1);
    data->setName("Data");
  }
  ~HypoTest() override {
    Dorn_Func::CurrentForm = nullptr;
    Dorn_Func::ExcelApp = nullptr;
    Dorn_Func::UILanguage = 0;
    fs::remove_all(folder);
  }

  // A label in the first cell and the values below it, from `top` down.
  void column(const std::string& top, const std::string& label, const std::vector<double>& values) {
    platform::sheet::Range first = data->range(top);
    first.setValue(platform::formula::Value(label));
    for (std::size_t i = 0; i < values.size(); ++i)
      first.offset(static_cast<std::int32_t>(i) + 1, 0).setValue(platform::formula::Value(values[i]));
  }

  // Opens the dialog on the selection.
  template <class F>
  std::unique_ptr<F> open(const std::string& selection) {
    data->range(selection).select();
    auto form = platform::forms::Form::create<F>();
    form->show(platform::forms::ShowMode::Modeless);
    return form;
  }

  // Opens the dialog on the selection, sets the controls in order and presses OK.
  template <class F>
  std::unique_ptr<F> run(const std::string& selection, const std::vector<std::pair<std::string, std::string>>& sets) {
    auto form = open<F>(selection);
    for (const auto& [control, value] : sets) form->userSetValue(control, value);
    form->userClick("cmdOK");
    return form;
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& r : ui.records())
      if (r.kind == platform::ui::Record::Kind::Message) out.push_back(r.text);
    return out;
  }

  // The number a cell of the data sheet shows; NaN for anything else.
  double number(const platform::sheet::Range& cell) {
    auto v = cell.value();
    return v.isNumber() ? v.asNumber() : std::nan("");
  }
  double number(const std::string& address) { return number(data->range(address)); }
  std::string text(const std::string& address) {
    auto v = data->range(address).value();
    return v.isText() ? v.asText() : "";
  }

  platform::ui::ScriptedUi ui;
  platform::ui::ScopedUi scopedUi;
  platform::sheet::Application app;
  platform::sheet::Workbook* book = nullptr;
  platform::sheet::Worksheet* data = nullptr;
  fs::path folder;
};

// One run of the headless runner with the add-in itself (`addIn`, connected in-process): opens
// `csv`, selects `select`, runs `command` setting the controls and answering the questions, and
// saves `save`. The exit status; `printed` gets what the runner printed.
inline int RunCommand(platform::addin::AddIn& addIn, const fs::path& addinFolder, const fs::path& csv,
                      const std::string& select, const std::string& command, const std::vector<std::string>& sets,
                      const fs::path& save, std::string& printed, int lang = 1033,
                      const std::vector<std::string>& answers = {}) {
  std::vector<std::string> args = {"--open", csv.string(), "--select", select,
                                   "--lang", std::to_string(lang), "--command", command};
  for (const std::string& s : sets) args.insert(args.end(), {"--set", s});
  for (const std::string& a : answers) args.insert(args.end(), {"--answer", a});
  args.insert(args.end(), {"--save", save.string()});
  std::ostringstream o, e;
  app::cli::RunnerServices services;
  services.addinFolder = addinFolder;
  services.addIn = &addIn;
  services.out = &o;
  services.err = &e;
  int status = app::cli::Runner(app::cli::parseRunOptions(args), services).run();
  printed = o.str() + e.str();
  return status;
}

// The add-in folder of a runner test: the hand cursor its dialogs load.
inline fs::path MakeAddinFolder(const fs::path& dir) {
  fs::create_directories(dir / "addin");
  std::ofstream(dir / "addin" / "Hand.cur") << "x";
  return dir / "addin";
}

// The headless runner on a .csv file the test writes.
class RunnerTest : public ::testing::Test {
 protected:
  RunnerTest() : dir(TestFolder("tavo_hypo_cli_")) { MakeAddinFolder(dir); }
  ~RunnerTest() override { fs::remove_all(dir); }

  // Runs `command` on the selection of data.csv (written from `csv`); saves out.xlsx.
  int run(const std::string& csv, const std::string& select, const std::string& command,
          const std::vector<std::string>& sets, std::string& printed, int lang = 1033,
          const std::vector<std::string>& answers = {}) {
    std::ofstream(dir / "data.csv") << csv;
    return RunCommand(connect, dir / "addin", dir / "data.csv", select, command, sets, dir / "out.xlsx", printed,
                      lang, answers);
  }

  // The saved report, recalculated by our engine.
  platform::sheet::Worksheet& saved(platform::sheet::Application& host) {
    platform::io::openWorkbook(host, (dir / "out.xlsx").string());
    return *host.activeSheet();
  }

  fs::path dir;
  TavoxStat::Connect connect;
};

}  // namespace tests_testing
