#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "support/coef_database.h"
#include "support/run_command.h"

namespace {

namespace fs = std::filesystem;

// The seven commands through the headless runner with the add-in itself, in both languages:
// open a .csv, select it with its label line, run the dialog, save, read the report back.
class NormalityRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tavo_normal_cli_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "addin");
    std::ofstream(dir_ / "addin" / "Hand.cur") << "x";
    test_support::InstallCoefDatabase(dir_ / "addin");
    // S2 of the fixture: fifteen right-skewed waiting times.
    std::ofstream(dir_ / "data.csv") << "t\n0.12\n0.35\n0.08\n1.9\n0.44\n0.27\n3.1\n0.61\n0.19\n0.93\n0.05\n2.4\n0.31\n0.72\n0.15\n";
  }
  void TearDown() override { fs::remove_all(dir_); }

  int run(std::vector<std::string> extra, std::string& out) {
    std::vector<std::string> args = {"--open", (dir_ / "data.csv").string(), "--select", "data!A1:A16",
                                     "--save", (dir_ / "out.xlsx").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return test_support::RunCommand(args, dir_ / "addin", out);
  }

  fs::path dir_;
};

TEST_F(NormalityRunnerTest, EachCommandWritesItsVerdictInBothLanguages) {
  struct Case {
    const char* command;
    const char* verdict;  // where the verdict stands, the report at C1
    bool rejects;         // at the level 0.05 (see each engine's test for the values)
  };
  const Case cases[] = {
      {"ShowfrmNormalAD", "H16", true},          {"ShowfrmNormalKS", "L15", false},
      {"ShowfrmNormalJB", "E17", true},          {"ShowfrmNormalSkewQ", "E14", true},
      {"ShowfrmNormalKurtQ", "E14", false},      {"ShowfrmNormalEppsPulleyQ", "E15", true},
      {"ShowfrmNormalShapiroWilkQ", "H15", true},
  };
  for (const Case& c : cases) {
    for (const char* lang : {"1033", "2052"}) {
      SCOPED_TRACE(std::string(c.command) + " " + lang);
      std::string printed;
      ASSERT_EQ(run({"--lang", lang, "--command", c.command, "--set", "chkIncludeFormula=1", "--click", "cmdOK"},
                    printed),
                0)
          << printed;
      EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
      platform::sheet::Application app;
      platform::io::openWorkbook(app, (dir_ / "out.xlsx").string());
      platform::sheet::Range cell = app.activeSheet()->range(c.verdict);
      EXPECT_TRUE(cell.hasFormula());
      const bool chinese = std::string(lang) == "2052";
      EXPECT_EQ(cell.text(), c.rejects ? (chinese ? "拒绝零假设" : "Reject the null hypothesis")
                                       : (chinese ? "接受零假设" : "Accept the null hypothesis"));
    }
  }
}

}  // namespace
