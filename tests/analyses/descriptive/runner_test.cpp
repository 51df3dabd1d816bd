#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "support/run_command.h"

namespace {

namespace fs = std::filesystem;

// The three commands through the headless runner with the add-in itself: open a .csv,
// select it with its label line, run the dialog, save the workbook, read it back.
class DescRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tavo_desc_cli_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "addin");
    std::ofstream(dir_ / "addin" / "Hand.cur") << "x";
    std::ofstream(dir_ / "data.csv") << "x\n2.1\n3.4\n1.9\n5.6\n4.2\n3.3\n2.8\n4.9\n3.7\n3.3\n";
  }
  void TearDown() override { fs::remove_all(dir_); }

  int run(const std::string& command, std::vector<std::string> extra, std::string& out) {
    std::vector<std::string> args = {"--open", (dir_ / "data.csv").string(), "--select", "data!A1:A11",
                                     "--command", command, "--save", (dir_ / "out.xlsx").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return test_support::RunCommand(args, dir_ / "addin", out);
  }

  fs::path dir_;
};

TEST_F(DescRunnerTest, EachCommandWritesItsReportIntoTheSavedWorkbook) {
  struct Case {
    const char* command;
    const char* cell;   // a statistic of the report
    double expected;    // the sample mean (R: mean(x))
  };
  const Case cases[] = {
      {"ShowfrmDescStat", "D4", 3.52},
      {"ShowfrmDescGraphSummary", "F9", 3.52},
      {"ShowfrmDescStatDotScale", "E5", 3.52},
  };
  for (const Case& c : cases) {
    std::string printed;
    ASSERT_EQ(run(c.command, {"--set", "chkIncludeFormula=1"}, printed), 0) << c.command << "\n" << printed;
    EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
    platform::sheet::Application app;
    platform::io::openWorkbook(app, (dir_ / "out.xlsx").string());
    platform::sheet::Range cell = app.activeSheet()->range(c.cell);
    ASSERT_TRUE(cell.value().isNumber()) << c.command << " " << cell.text();
    EXPECT_NEAR(cell.value().asNumber(), c.expected, 1e-12) << c.command;
    EXPECT_TRUE(cell.hasFormula()) << c.command;
  }
}

}  // namespace

namespace {

// The Example button opens the dialog's example workbook from the add-in folder through the
// host's file commands, read-only, on the sheet of the run's language.
TEST_F(DescRunnerTest, ExampleButtonOpensTheExampleWorkbook) {
  {
    platform::sheet::Application app;
    platform::sheet::Workbook& book = app.workbooks().add();
    book.worksheets().item(1).setName("中文");
    book.worksheets().item(2).setName("English");
    book.worksheets().item(2).range("A1").setValue(platform::formula::Value("Diameter"));
    fs::create_directories(dir_ / "addin" / "VBSample");
    platform::io::saveXlsx(book, (dir_ / "addin" / "VBSample" / "DescStat.xlsx").string());
  }
  std::string printed;
  ASSERT_EQ(run("ShowfrmDescStat", {"--lang", "1033", "--click", "cmdSample"}, printed), 0) << printed;
  EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
  platform::sheet::Application app;
  platform::io::openWorkbook(app, (dir_ / "out.xlsx").string());
  EXPECT_EQ(app.activeSheet()->name(), "English");
  EXPECT_EQ(app.activeSheet()->range("A1").value(), platform::formula::Value("Diameter"));
}

}  // namespace
