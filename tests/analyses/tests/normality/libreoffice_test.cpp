// The seven reports, run through the headless runner with "Include formula" ticked and saved,
// then loaded by LibreOffice Calc in one run, recalculated there from scratch and saved again:
// every formula cell Calc computed must show what our engine computed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/calc_agreement.h"
#include "support/coef_database.h"
#include "support/libreoffice.h"
#include "support/run_command.h"

namespace {

namespace fs = std::filesystem;

// One report to produce and compare. The sample name picks both the .csv file and the sheet
// selected in it, so it must match a file written in SetUpTestSuite.
struct Case {
  const char* command;
  int lang;
  const char* sample;  // "long": 40 values; "short": 15
  // A lower bound, so that a comparison that found too few formula cells fails instead of passing
  // on next to nothing.
  int least;           // formula cells the report holds at least
};

// The position in this array is the test parameter and also the index into runs_ and printed_.
const Case kCases[] = {
    {"ShowfrmNormalAD", 1033, "long", 87},          {"ShowfrmNormalKS", 1033, "long", 200},
    {"ShowfrmNormalJB", 1033, "long", 8},           {"ShowfrmNormalSkewQ", 1033, "long", 5},
    {"ShowfrmNormalKurtQ", 1033, "long", 5},        {"ShowfrmNormalEppsPulleyQ", 1033, "long", 6},
    {"ShowfrmNormalShapiroWilkQ", 1033, "long", 25}, {"ShowfrmNormalKS", 2052, "short", 80},
    {"ShowfrmNormalAD", 2052, "short", 35},
};

// substr(7) drops the leading "Showfrm": ShowfrmNormalAD, 1033, long gives NormalAD_1033_long. The
// result names both the .xlsx and the test instance, so it must be unique and hold only letters,
// digits and underscores.
std::string fileOf(const Case& c) {
  return std::string(c.command).substr(7) + "_" + std::to_string(c.lang) + "_" + c.sample;
}

// Runs every case once through the runner, then Calc once over all the saved reports.
class NormalityLibreOffice : public ::testing::TestWithParam<std::size_t> {
 protected:
  // Without LibreOffice this returns before any run, leaving dir_, runs_ and printed_ empty.
  static void SetUpTestSuite() {
    soffice_ = test_support::findSoffice();
    if (soffice_.empty()) return;
    dir_ = fs::temp_directory_path() / ("tavo_normal_lo_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "addin");
    std::ofstream(dir_ / "addin" / "Hand.cur") << "x";
    test_support::InstallCoefDatabase(dir_ / "addin");
    std::ofstream longData(dir_ / "long.csv");
    longData << "x\n";
    for (int i = 0; i < 40; ++i) longData << 20 + 3 * std::sin(i * 1.3) + 0.05 * i << "\n";
    // Closing flushes the rows to disk before the runner opens the file; the temporary stream for
    // short.csv closes at the end of its own statement.
    longData.close();
    std::ofstream(dir_ / "short.csv") << "t\n0.12\n0.35\n0.08\n1.9\n0.44\n0.27\n3.1\n0.61\n0.19\n0.93\n0.05\n2.4\n0.31\n0.72\n0.15\n";
    std::vector<std::string> saved;
    for (const Case& c : kCases) {
      const bool isLong = std::string(c.sample) == "long";
      // The label line plus the values: 1 + 40 rows, or 1 + 15.
      std::vector<std::string> args = {"--open", (dir_ / (std::string(c.sample) + ".csv")).string(),
                                       "--select", std::string(c.sample) + (isLong ? "!A1:A41" : "!A1:A16"),
                                       "--lang", std::to_string(c.lang), "--command", c.command,
                                       "--set", "chkIncludeFormula=1",
                                       "--save", (dir_ / (fileOf(c) + ".xlsx")).string()};
      std::string printed;
      // A dialog that reports a message counts as failed even with exit status 0. Failed runs are
      // pushed too, which keeps the indices in step with kCases.
      runs_.push_back(test_support::RunCommand(args, dir_ / "addin", printed) == 0 &&
                      printed.find("[message]") == std::string::npos);
      printed_.push_back(printed);
      saved.push_back((dir_ / (fileOf(c) + ".xlsx")).string());
    }
    calcStatus_ = test_support::convertAllWithCalc(soffice_, dir_, saved, (dir_ / "calc").string());
  }
  static void TearDownTestSuite() {
    // dir_ is empty when the setup returned early.
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  static inline std::string soffice_;
  static inline fs::path dir_;
  static inline std::vector<bool> runs_;
  static inline std::vector<std::string> printed_;
  // Stays nonzero until Calc has run, so the status assertion cannot pass by default.
  static inline int calcStatus_ = -1;
};

TEST_P(NormalityLibreOffice, CalcRecomputesTheSavedReportToOurValues) {
  // Has to come before runs_[i], since runs_ has no elements when soffice was not found.
  TAVO_REQUIRE_SOFFICE(soffice_);
  const std::size_t i = GetParam();
  const Case& c = kCases[i];
  ASSERT_TRUE(runs_[i]) << printed_[i];
  ASSERT_EQ(calcStatus_, 0);
  const std::string theirs = (dir_ / "calc" / (fileOf(c) + ".xlsx")).string();
  ASSERT_TRUE(fs::exists(theirs)) << "Calc wrote no output";
  EXPECT_GE(test_support::CompareWithCalc((dir_ / (fileOf(c) + ".xlsx")).string(), theirs), c.least);
}

// The end of Range is exclusive: nine cases give the parameters 0 to 8.
INSTANTIATE_TEST_SUITE_P(Reports, NormalityLibreOffice, ::testing::Range<std::size_t>(0, std::size(kCases)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return fileOf(kCases[info.param]);
                         });

}  // namespace
