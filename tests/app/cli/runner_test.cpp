#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/options.h"
#include "app/cli/runner.h"
#include "app/cli/test_dialog_addin.h"
#include "platform/io/io_fixture.h"
#include "platform/io/workbook_io.h"
#include "platform/profile/profile.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace cli_runner_test {

namespace fs = std::filesystem;
using app::cli::parseRunOptions;
using platform::formula::Value;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Outcome {
  int status;
  std::string out, err;
};

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tavo cli " + std::to_string(::getpid()) + " " +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "addin");
    // Three measurements with notes, and a formula the engine computes on open.
    std::ofstream(dir_ / "data.csv") << "Length,Note\n10.5,a\n11.25,b\n9.75,c\n=SUM(A2:A4),total\n";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs `tavostat run ARGS` in-process with the test add-in (and a chart-picture writer).
  Outcome run(std::vector<std::string> args, decltype(app::cli::RunnerServices::exportCharts) exporter = {}) {
    std::ostringstream out, err;
    app::cli::RunnerServices services;
    services.addinFolder = dir_ / "addin";
    services.addIn = &addIn_;
    services.out = &out;
    services.err = &err;
    services.exportCharts = std::move(exporter);
    int status = app::cli::Runner(parseRunOptions(args), services).run();
    return {status, out.str(), err.str()};
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // The values of `address` in the first sheet of a workbook file, row by row.
  std::vector<Value> valuesOf(const std::string& file, const std::string& address) {
    platform::sheet::Application app;
    platform::io::openWorkbook(app, file);
    std::vector<Value> values;
    platform::sheet::Range range = app.activeSheet()->range(address);
    for (int r = 1; r <= range.rows().count(); ++r)
      for (int c = 1; c <= range.columns().count(); ++c)
        values.push_back(range.cells(r, c).value());
    return values;
  }

  fs::path dir_;
  runner_test::TestDialogAddIn addIn_;
};

TEST(RunnerOptions, ArgumentErrorsNameTheOptionAndExitWithTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{}, "the desktop workbench is not available"},
      {{"gui"}, "unknown command \"gui\""},
      {{"run", "--bogus"}, "unknown option --bogus"},
      {{"run", "--bogus=1"}, "unknown option --bogus"},
      {{"run", "--open"}, "option --open needs a value"},
      {{"run", "--open", "a.csv", "--open=b.csv"}, "option --open is given more than once"},
      {{"run", "--lang", "1031"},
       "option --lang takes 1033 (English) or 2052 (Chinese), not \"1031\""},
      {{"run", "--command", "X", "--set", "txtValue"},
       "option --set takes CONTROL=VALUE, not \"txtValue\""},
      {{"run", "--command", "X", "--set", "=1"}, "option --set takes CONTROL=VALUE"},
      {{"run", "--set", "txtValue=1"}, "option --set needs a --command"},
      {{"run", "--command", "X", "--pick", "cmbRun"}, "option --pick takes CONTROL=ITEM, not \"cmbRun\""},
      {{"run", "--pick", "cmbRun=8"}, "option --pick needs a --command"},
      {{"run", "--answer", "Yes"}, "option --answer needs a --command"},
      {{"run", "--save", "out.csv"}, "option --save writes .xlsx workbooks only, not \"out.csv\""},
      {{"run", "--help=yes"}, "option --help takes no value"},
      {{"run", "--seed", "-1"}, "option --seed takes a whole number from 0 to 18446744073709551615, not \"-1\""},
      {{"run", "--seed", "12x"}, "option --seed takes a whole number"},
      {{"run", "--seed", "18446744073709551616"}, "option --seed takes a whole number"},
      {{"run", "--seed", "1", "--seed=2"}, "option --seed is given more than once"},
      {{"run", "stray"}, "unexpected argument \"stray\""},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(app::cli::tavostatMain(c.args, "/nowhere/bin/tavostat", out, err), 2) << c.message;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << "one line: " << err.str();
  }
}

// The questions a Linux program answers without starting anything: usage and version on the
// standard output, exit 0, whether asked of the program or of its runner.
TEST(RunnerOptions, HelpAndVersionAreAnsweredWithExitZero) {
  struct Case {
    std::vector<std::string> args;
    std::string firstLine;
  };
  const std::string version = std::string("tavostat ") + TAVO_TEST_VERSION;
  const Case cases[] = {
      {{"--help"}, "usage: tavostat [FILE]..."},
      {{"-h"}, "usage: tavostat [FILE]..."},
      {{"--version"}, version},
      {{"run", "--help"}, "usage: tavostat run [--open FILE]"},
      {{"run", "--version"}, version},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(app::cli::tavostatMain(c.args, "/nowhere/bin/tavostat", out, err), 0) << c.args.back();
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')).substr(0, c.firstLine.size()), c.firstLine);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(app::cli::answeredWithoutWorkbench(c.args.front()));
  }
  EXPECT_FALSE(app::cli::answeredWithoutWorkbench("report.xlsx"));
  EXPECT_FALSE(app::cli::answeredWithoutWorkbench("-platform"));
}

// A standard output that takes nothing (a full disk) fails the program, which says so on the
// error output: a batch job never takes lost messages for a success.
TEST(RunnerOptions, AnOutputThatCannotBeWrittenFailsTheRun) {
  struct Full : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }
  } full;
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"}, {"run", "--help"}}) {
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(app::cli::tavostatMain(args, "/nowhere/bin/tavostat", out, err), 1) << args.back();
    EXPECT_TRUE(err.str().starts_with("tavostat: the standard output could not be written")) << err.str();
  }
}

TEST(RunnerOptions, StepsKeepTheirOrderAndValuesKeepTheirText) {
  auto o = parseRunOptions({"--open=in.csv", "--command", "ShowfrmTest", "--set", "txtA=a=b",
                            "--click", "cmdAdd", "--set=txtB=", "--pick", "cmbRun=  8, 1/2",
                            "--answer", "", "--answer=Yes", "--lang=2052", "--save", "OUT.XLSX"});
  EXPECT_EQ(o.open, "in.csv");
  EXPECT_EQ(o.lang, 2052);
  EXPECT_EQ(o.save, "OUT.XLSX");
  ASSERT_EQ(o.steps.size(), 4u);
  EXPECT_EQ(o.steps[0].control, "txtA");
  EXPECT_EQ(o.steps[0].value, "a=b");
  EXPECT_EQ(o.steps[1].kind, app::cli::DialogStep::Kind::Click);
  EXPECT_EQ(o.steps[1].control, "cmdAdd");
  EXPECT_EQ(o.steps[2].control, "txtB");
  EXPECT_EQ(o.steps[2].value, "");
  EXPECT_EQ(o.steps[3].kind, app::cli::DialogStep::Kind::Pick);
  EXPECT_EQ(o.steps[3].control, "cmbRun");
  EXPECT_EQ(o.steps[3].value, "  8, 1/2");  // an item's blanks are its own
  EXPECT_EQ(o.answers, (std::vector<std::string>{"", "Yes"}));
}

// A seed repeats a run's random numbers exactly; another seed draws others.
TEST_F(RunnerTest, SeedRepeatsTheRandomNumbers) {
  std::ofstream(dir_ / "rand.csv") << "=RAND(),=RAND()\n=RAND(),=RAND()\n";
  // The values as saved (opening the file would draw again).
  auto drawn = [&](const std::string& seed, const std::string& out) {
    EXPECT_EQ(run({"--open", path("rand.csv"), "--seed", seed, "--save", path(out)}).status, 0);
    std::vector<Value> values;
    for (const auto& r : platform::io::readFormulaResults(path(out))) values.push_back(r.value);
    EXPECT_EQ(values.size(), 4u);
    return values;
  };
  const std::vector<Value> first = drawn("42", "a.xlsx");
  EXPECT_EQ(drawn("42", "b.xlsx"), first);
  EXPECT_NE(drawn("18446744073709551615", "c.xlsx"), first);
  EXPECT_EQ(parseRunOptions({"--seed=0"}).seed, 0u);
}

// Before a save the values are brought up to date: on automatic calculation nothing waits,
// so a volatile value stays as it was computed (the host's save computes nothing more); on
// manual calculation a formula whose input changed is computed.
TEST(RunnerSave, ValuesAreUpToDateAndVolatilesAreNotComputedAgain) {
  platform::sheet::Application app;
  platform::sheet::Worksheet& ws = app.workbooks().add().worksheets().item(1);
  ws.range("A1").setFormula("=RAND()");
  ws.range("B1").setValue(Value(2.0));
  ws.range("C1").setFormula("=B1*10");
  const Value random = ws.range("A1").value();
  app::cli::CalculateForSaving(app);
  EXPECT_EQ(ws.range("A1").value(), random);
  app.setCalculation(platform::sheet::xlCalculationManual);
  ws.range("B1").setValue(Value(3.0));
  app::cli::CalculateForSaving(app);
  EXPECT_EQ(ws.range("C1").value(), Value(30.0));
  EXPECT_NE(ws.range("A1").value(), random);
}

TEST_F(RunnerTest, CsvSavedAsXlsxReopensWithTheSameValues) {
  Outcome r = run({"--open", path("data.csv"), "--save", path("out.xlsx")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(addIn_.connections, 0) << "a run without a command needs no add-in";

  std::vector<Value> expected = {"Length", "Note", 10.5, "a", 11.25, "b", 9.75, "c", 31.5, "total"};
  EXPECT_EQ(valuesOf(path("data.csv"), "A1:B5"), expected);
  EXPECT_EQ(valuesOf(path("out.xlsx"), "A1:B5"), expected);
}

TEST_F(RunnerTest, DialogRunsWithSetsClicksAndAnswersAndEveryBoxIsPrinted) {
  Outcome r = run({"--open", path("data.csv"), "--select", "data!D1:E2", "--command", "ShowfrmTest", "--set",
                   "txtValue=12.5", "--set", "chkFormula=1", "--click", "cmdOK", "--answer", "Mean", "--answer",
                   "Yes", "--save", path("out.xlsx")});
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("[form step] \"frmTest\": click cmdOK -> done\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("[input] \"Test\": Label of the value: -> Mean\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("[message] \"Test\": Write 12.5? -> Yes\n"), std::string::npos) << r.out;
  EXPECT_EQ(addIn_.connections, 1);
  EXPECT_EQ(addIn_.disconnections, 1);

  // The label and value, and the formula computed from the value.
  EXPECT_EQ(valuesOf(path("out.xlsx"), "D1:E2"), (std::vector<Value>{"Mean", 12.5, Value(), 25.0}));
}

TEST_F(RunnerTest, WithoutClicksAndAnswersTheDialogGetsOkAndBoxesTheirDefaults) {
  Outcome r = run({"--open", path("data.csv"), "--select", "D1", "--command", "ShowfrmTest",
                   "--set", "txtValue=3", "--save", path("out.xlsx")});
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_NE(r.out.find("[input] \"Test\": Label of the value: -> Value\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("[message] \"Test\": Write 3? -> Yes\n"), std::string::npos) << r.out;
  EXPECT_EQ(valuesOf(path("out.xlsx"), "D1:E1"), (std::vector<Value>{"Value", 3.0}));
}

// A failed run exits 1; a tag no menu item carries is a command line that cannot be run (2).
TEST_F(RunnerTest, FailedRunsSaveNothingAndSayWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
    int status = 1;
  };
  const Case cases[] = {
      {{"--command", "ShowfrmTest", "--set", "txtNope=1"}, "form frmTest has no control txtNope"},
      {{"--command", "ShowfrmTest", "--set", "chkFormula=7"},
       "control chkFormula of form frmTest cannot take \"7\""},
      {{"--command", "ShowfrmTest", "--set", "txtValue=1", "--click", "chkFormula"},
       "form frmTest is still open after its steps"},
      // OK told why it did nothing and left the dialog open: the run ends there, whatever follows.
      {{"--command", "ShowfrmTest", "--click", "cmdOK"},
       "form frmTest refused the step \"click cmdOK\": \"Please enter a value!\"; the steps after it did not run"},
      {{"--command", "ShowfrmTest", "--click", "cmdOK", "--set", "txtValue=1", "--click", "cmdOK"},
       "form frmTest refused the step \"click cmdOK\": \"Please enter a value!\"; the steps after it did not run"},
      // A refused entry ends the steps, the implicit OK included.
      {{"--command", "ShowfrmTest", "--set", "txtValue=-4", "--set", "chkFormula=1"},
       "control txtValue of form frmTest refused \"-4\": \"The value must not be negative!\"; the step "
       "\"set chkFormula=1\" and those after it did not run"},
      {{"--command", "ShowfrmTest", "--set", "txtValue=-4"},
       "control txtValue of form frmTest refused \"-4\": \"The value must not be negative!\"; the step "
       "\"click cmdOK\" and those after it did not run"},
      {{"--command", "ShowfrmTest", "--set", "txtValue=1", "--answer", "Label", "--answer",
        "Maybe"},
       "answer \"Maybe\" fits no button of the message \"Write 1?\""},
      {{"--command", "NoSuchTag"}, "unknown command \"NoSuchTag\": no menu item carries this tag", 2},
      {{"--command", "DisabledTest"}, "command \"DisabledTest\" cannot be clicked"},
      {{"--command", "ThrowTest"}, "command \"ThrowTest\" failed: boom"},
      {{"--command", "ShowNothing"}, "command \"ShowNothing\" did nothing"},
      {{"--command", "ShowMessage", "--set", "txtValue=1"},
       "command \"ShowMessage\" showed no dialog"},
      {{"--select", "Elsewhere!A1"}, "--select: \"Elsewhere!A1\" is not a range of the workbook"},
      {{"--export-charts", path("charts")}, "--export-charts: chart pictures need"},
  };
  std::ofstream(dir_ / "out.xlsx") << "previous";
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--open", path("data.csv"), "--save", path("out.xlsx")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Outcome r = run(args);
    EXPECT_EQ(r.status, c.status) << c.message;
    EXPECT_NE(r.err.find("tavostat run: " + c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing was saved"), std::string::npos) << r.err;
    EXPECT_TRUE(readFile(dir_ / "out.xlsx") == "previous")
        << "the earlier file was replaced: " << c.message;
    EXPECT_FALSE(fs::exists(dir_ / "charts"));
  }
}

// After a refused entry no later step runs: the dialog is closed as a person closes it and
// nothing is written, although the steps after it would have made a valid run.
TEST_F(RunnerTest, RefusedEntryEndsTheStepsAndTheRun) {
  Outcome r = run({"--open", path("data.csv"), "--select", "D1", "--command", "ShowfrmTest", "--set",
                   "txtValue=-4", "--set", "chkFormula=1", "--click", "cmdOK", "--answer", "OK", "--answer",
                   "Yes", "--save", path("out.xlsx")});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("[message] \"Test\": The value must not be negative!"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("set txtValue=-4 -> done"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("set chkFormula=1 -> refused"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("click cmdOK"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Write"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("control txtValue of form frmTest refused \"-4\""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("nothing was saved"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir_ / "out.xlsx"));
}

// What the saved file cannot keep is printed; a failure after the save says the workbook
// was saved rather than that nothing was.
TEST_F(RunnerTest, SaveNotesAndFailuresAfterTheSaveAreTold) {
  Outcome noted = run({"--open", path("data.csv"), "--command", "ChartTest", "--save", path("out.xlsx")});
  ASSERT_EQ(noted.status, 0) << noted.err;
  EXPECT_NE(noted.err.find("tavostat run: note: the saved file does not keep TavoxStat_Test: "), std::string::npos)
      << noted.err;
  Outcome chinese =
      run({"--open", path("data.csv"), "--lang", "2052", "--command", "ChartTest", "--save", path("out.xlsx")});
  ASSERT_EQ(chinese.status, 0) << chinese.err;
  EXPECT_NE(chinese.err.find("tavostat run: note: 保存的文件未能保留TavoxStat_Test："), std::string::npos) << chinese.err;
  EXPECT_EQ(chinese.err.find("does not keep"), std::string::npos) << chinese.err;

  Outcome failed = run({"--open", path("data.csv"), "--save", path("second.xlsx"), "--export-charts", path("charts")},
                       [](platform::sheet::Workbook&, const fs::path&) -> std::vector<fs::path> {
                         throw std::runtime_error("the picture folder is full");
                       });
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("--export-charts: the picture folder is full"), std::string::npos) << failed.err;
  EXPECT_NE(failed.err.find("the workbook was saved as " + path("second.xlsx") + " before the failure"),
            std::string::npos)
      << failed.err;
  EXPECT_EQ(failed.err.find("nothing was saved"), std::string::npos) << failed.err;
  EXPECT_TRUE(fs::exists(dir_ / "second.xlsx"));
}

// A circular reference is named by its cell, as the host's status bar names it, with the
// other cells of the circle.
TEST_F(RunnerTest, ACircularReferenceIsNamed) {
  std::ofstream(dir_ / "circle.csv") << "=B1+1,=A1+1,3\n";
  Outcome r = run({"--open", path("circle.csv"), "--save", path("out.xlsx")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("tavostat run: note: a circular reference: the formula in circle!B1 reads its own result "
                       "through circle!A1, and the cells of the circle show 0\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(valuesOf(path("out.xlsx"), "A1:C1"), (std::vector<Value>{Value(0.0), Value(0.0), Value(3.0)}));
}

// A run in Chinese tells why a file cannot be opened or saved in Chinese.
TEST_F(RunnerTest, FileRefusalsAreInTheRunsLanguage) {
  std::ofstream(dir_ / "damaged.xlsx") << "PK\x03\x04 not a package";
  const struct {
    std::vector<std::string> args;
    std::string expected;
  } cases[] = {
      {{"--open", path("missing.csv")}, "--open: 找不到“" + path("missing.csv") + "”。请检查文件名的拼写"},
      {{"--open", path("damaged.xlsx")},
       "--open: 无法打开“" + path("damaged.xlsx") + "”：文件已损坏，或不是有效的 .xlsx 工作簿。"},
      {{"--open", path("data.csv"), "--save", path("no folder/out.xlsx")},
       "--save: 无法保存“" + path("no folder/out.xlsx") + "”：该文件夹不存在。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--lang", "2052"});
    Outcome r = run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
  }
}

TEST_F(RunnerTest, UnreadableAndUnwritableFilesAreNamed) {
  Outcome missing = run({"--open", path("missing.csv"), "--save", path("out.xlsx")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("--open: '" + path("missing.csv") + "' could not be found"),
            std::string::npos)
      << missing.err;
  EXPECT_FALSE(fs::exists(dir_ / "out.xlsx"));
  Outcome folder = run({"--open", dir_.string()});
  EXPECT_EQ(folder.status, 1);
  EXPECT_NE(folder.err.find("--open: '" + dir_.string() + "' cannot be opened: it is a folder, not a file."),
            std::string::npos)
      << folder.err;

  Outcome unwritable = run({"--open", path("data.csv"), "--save", path("no folder/out.xlsx")});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("--save: '" + path("no folder/out.xlsx") + "'"), std::string::npos)
      << unwritable.err;

  // A file the person may not write (another user's, for the superuser) is refused, and the
  // run fails.
  ASSERT_EQ(run({"--open", path("data.csv"), "--save", path("theirs.xlsx")}).status, 0);
  const std::string before = readFile(dir_ / "theirs.xlsx");
  auto refused = [&] {
    Outcome r = run({"--open", path("data.csv"), "--save", path("theirs.xlsx")});
    return r.status == 1 && r.err.find("--save: '" + path("theirs.xlsx") + "' cannot be saved: you may not write to "
                                       "the file") != std::string::npos
               ? 0
               : 1;
  };
  if (::geteuid() == 0) {
    fs::permissions(dir_, fs::perms::all);
    EXPECT_EQ(io_test::asAnotherUser(refused), 0);
  } else {
    fs::permissions(dir_ / "theirs.xlsx", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(refused(), 0);
  }
  EXPECT_EQ(readFile(dir_ / "theirs.xlsx"), before);
}

// A workbook whose file holds what the program does not keep (here a macro project) is not
// saved over without --allow-loss; under another name it is, with a note of what was left out.
TEST_F(RunnerTest, SavingOverAFileWithContentNotKeptNeedsAllowLoss) {
  ASSERT_EQ(run({"--open", path("data.csv"), "--save", path("plain.xlsx")}).status, 0);
  io_test::repackage(path("plain.xlsx"), path("macros.xlsx"), {{"xl/vbaProject.bin", "macro project"}},
                     {{"xl/_rels/workbook.xml.rels", [](std::string& xml) {
                         xml.insert(xml.rfind("</Relationships>"),
                                    "<Relationship Id=\"rId99\" Type=\"http://schemas.openxmlformats.org/"
                                    "officeDocument/2006/relationships/vbaProject\" Target=\"vbaProject.bin\"/>");
                       }}});
  const std::string before = readFile(dir_ / "macros.xlsx");

  Outcome refused = run({"--open", path("macros.xlsx"), "--save", path("macros.xlsx")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("note:   macros"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("--save: '" + path("macros.xlsx") + "' is the file the workbook was opened from"),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("--allow-loss"), std::string::npos) << refused.err;
  EXPECT_TRUE(readFile(dir_ / "macros.xlsx") == before);

  Outcome elsewhere = run({"--open", path("macros.xlsx"), "--save", path("copy.xlsx")});
  EXPECT_EQ(elsewhere.status, 0) << elsewhere.err;
  EXPECT_NE(elsewhere.err.find("what 'macros.xlsx' held beyond what this workbook keeps: macros"), std::string::npos)
      << elsewhere.err;

  Outcome allowed = run({"--open", path("macros.xlsx"), "--save", path("macros.xlsx"), "--allow-loss"});
  EXPECT_EQ(allowed.status, 0) << allowed.err;
  EXPECT_EQ(valuesOf(path("macros.xlsx"), "A2:A3"), (std::vector<Value>{Value(10.5), Value(11.25)}));
}

// What an opened file holds beyond what the workbook keeps is told in the run's language:
// an .xlsx file's hyperlinks, sparklines and macros, an .ods file's frames, shape and macros.
TEST_F(RunnerTest, ContentNotKeptIsToldInTheRunsLanguage) {
  ASSERT_EQ(run({"--open", path("data.csv"), "--save", path("plain.xlsx")}).status, 0);
  io_test::repackage(
      path("plain.xlsx"), path("linked.xlsx"), {{"xl/vbaProject.bin", "macro project"}},
      {{"xl/_rels/workbook.xml.rels",
        [](std::string& xml) {
          xml.insert(xml.rfind("</Relationships>"),
                     "<Relationship Id=\"rId99\" Type=\"http://schemas.openxmlformats.org/"
                     "officeDocument/2006/relationships/vbaProject\" Target=\"vbaProject.bin\"/>");
        }},
       {"xl/worksheets/sheet1.xml", [](std::string& xml) {
          xml.insert(xml.rfind("</worksheet>"),
                     "<hyperlinks><hyperlink ref=\"A2\" location=\"B2\"/><hyperlink ref=\"A3\" location=\"B3\"/>"
                     "</hyperlinks><extLst><ext uri=\"{05C60535-1F16-4fd2-B633-F4F36F0B64E0}\" "
                     "xmlns:x14=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main\"><x14:sparklineGroups>"
                     "<x14:sparklineGroup><x14:sparklines/></x14:sparklineGroup></x14:sparklineGroups></ext></extLst>");
        }}});
  const char* source = std::getenv("TAVO_SOURCE_DIR");
  io_test::repackage(std::string(source ? source : ".") + "/tests/platform/io/other_writers/libreoffice.ods",
                     path("drawn.ods"), {{"Basic/Standard/Module1.xml", "<module/>"}},
                     {{"content.xml", [](std::string& xml) {
                        const std::string table = "<table:table table:name=\"Numbers\" table:style-name=\"ta1\">";
                        xml.insert(xml.find(table) + table.size(),
                                   "<table:shapes><draw:frame draw:name=\"Logo\"/><draw:frame draw:name=\"Chart\"/>"
                                   "<draw:custom-shape draw:name=\"Arrow\"/></table:shapes>");
                      }}});
  struct Case {
    const char* file;
    const char* lang;
    const char* heading;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"linked.xlsx", "1033", "holds what the program does not keep, which a save leaves out:",
       {"macros", "2 hyperlinks on the sheet \"data\"", "sparklines on the sheet \"data\""}},
      {"linked.xlsx", "2052", "含有本程序不保留的内容，保存时将略去：",
       {"宏", "工作表“data”上的 2 个超链接", "工作表“data”上的迷你图"}},
      {"drawn.ods", "1033", "holds what the program does not keep, which a save leaves out:",
       {"2 pictures, charts and embedded objects", "a shape", "macros"}},
      {"drawn.ods", "2052", "含有本程序不保留的内容，保存时将略去：", {"2 个图片、图表和嵌入对象", "一个形状", "宏"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.lang);
    Outcome r = run({"--open", path(c.file), "--lang", c.lang});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string expected = "tavostat run: note: '" + path(c.file) + "' " + c.heading + "\n";
    for (const std::string& line : c.lines) expected += "tavostat run: note:   " + line + "\n";
    EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
  }
}

// A workbook whose formulas call functions the program does not compute opens with a note
// naming them, in the run's language, and saves with the results their file stored.
TEST_F(RunnerTest, FunctionsNotComputedAreNamedAndTheirStoredResultsSaved) {
  const char* source = std::getenv("TAVO_SOURCE_DIR");
  const std::string file =
      std::string(source ? source : ".") + "/tests/platform/io/worksheet_functions/stored_results.xlsx";
  Outcome english = run({"--open", file, "--save", path("saved.xlsx")});
  EXPECT_EQ(english.status, 0) << english.err;
  EXPECT_NE(english.err.find("note: The functions MyFunc, XLOOKUP, Pair are not computed by this program: their "
                             "cells keep the results the file stored."),
            std::string::npos)
      << english.err;
  EXPECT_EQ(valuesOf(path("saved.xlsx"), "B1:B2"), (std::vector<Value>{Value(42.0), Value(43.0)}));
  Outcome chinese = run({"--open", file, "--lang", "2052"});
  EXPECT_NE(chinese.err.find("函数 MyFunc、XLOOKUP、Pair 不由本程序计算：其单元格保留文件存储的结果。"), std::string::npos)
      << chinese.err;
}

// The run's language is handed to the add-in for this process; no settings file is written,
// so runs side by side cannot change each other's language or the user's.
TEST_F(RunnerTest, TheRunsLanguageIsTheAddinsForTheRunAndNothingIsWritten) {
  const std::string setting = "[Configs]\nLang=1033\nHistOper=ShowfrmTest\n";
  std::ofstream(dir_ / "addin" / "Config.ini") << setting;
  ASSERT_EQ(run({"--lang", "2052", "--command", "ShowfrmTest", "--click", "cmdCancel"}).status, 0);
  EXPECT_EQ(addIn_.languageSeen, "2052");
  EXPECT_EQ(readFile(dir_ / "addin" / "Config.ini"), setting);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "addin"), fs::directory_iterator()),
            1);  // Config.ini alone

  // Without --lang the add-in keeps its own setting.
  ASSERT_EQ(run({"--command", "ShowfrmTest", "--click", "cmdCancel"}).status, 0);
  EXPECT_EQ(addIn_.languageSeen, "1033");
}

TEST_F(RunnerTest, MissingAddinLibraryIsNamed) {
  std::ostringstream out, err;
  app::cli::RunnerServices services;
  services.addinFolder = dir_ / "addin";
  services.out = &out;
  services.err = &err;
  int status = app::cli::Runner(parseRunOptions({"--command", "ShowfrmTest"}), services).run();
  EXPECT_EQ(status, 1);
  EXPECT_NE(
      err.str().find("the add-in is not installed: " + (dir_ / "addin" / "TavoxStat.so").string()),
      std::string::npos)
      << err.str();
}

#ifdef TAVO_TEST_ADDIN
TEST_F(RunnerTest, AddinLibraryIsLoadedStartedAndUnloadedAroundTheCommand) {
  // The loader tests' add-in, installed as the add-in library; it makes no menu.
  fs::copy_file(TAVO_TEST_ADDIN, dir_ / "addin" / app::cli::kAddinLibraryName);
  fs::path log = dir_ / "events.log";
  ::setenv("TAVO_TEST_ADDIN_LOG", log.c_str(), 1);
  std::ostringstream out, err;
  app::cli::RunnerServices services;
  services.addinFolder = dir_ / "addin";
  services.out = &out;
  services.err = &err;
  int status = app::cli::Runner(parseRunOptions({"--command", "ShowfrmTest"}), services).run();
  ::unsetenv("TAVO_TEST_ADDIN_LOG");

  EXPECT_EQ(status, 2);
  EXPECT_NE(err.str().find("unknown command \"ShowfrmTest\""), std::string::npos) << err.str();
  EXPECT_EQ(readFile(log),
            "addin connect 1 TavoxStat.Connect 11.0\naddin startup\naddin beginshutdown\naddin "
            "disconnect 0\n"
            "addin destroy\n");
}
#endif

}  // namespace cli_runner_test
