// The five commands through the headless runner in both languages, and their saved reports,
// with formulas, recalculated by LibreOffice Calc in one run: every formula cell Calc computes
// must show what our engine computed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/coef_database.h"
#include "support/libreoffice.h"
#include "support/run_command.h"

namespace {

namespace fs = std::filesystem;

// One command in one language. The cell addresses hold only for a report placed at C1, which the
// setup asks for through txtTargetRange.
struct Case {
  const char* command;
  int lang;
  const char* title;    // E1, the report at C1
  const char* verdict;  // the first test's verdict cell
  // Compared with the count that CompareWithCalc returns, so a report that lost its formulas
  // fails.
  int least;            // formula cells at least
};

// Each command appears once per language with the same verdict cell and the same least count,
// because only the texts differ. The index of a case also addresses runs_ and printed_.
const Case kCases[] = {
    {"ShowfrmOutlyingNairQ", 1033, "Nair Test for Outlying Detection", "F17", 14},
    {"ShowfrmOutlyingGrubbsQ", 1033, "Grubbs Test for Outlying Detection", "E21", 20},
    {"ShowfrmOutlyingDixonQ", 1033, "Dixon Test for Outlying Detection", "E16", 17},
    {"ShowfrmOutlyingSkewQ", 1033, "Skewness Test for Outlying Detection", "E16", 8},
    {"ShowfrmOutlyingKurtQ", 1033, "Kurtosis Test for Outlying Detection", "E16", 8},
    {"ShowfrmOutlyingNairQ", 2052, "正态异常值奈尔检验法", "F17", 14},
    {"ShowfrmOutlyingGrubbsQ", 2052, "正态异常值格拉布斯检验法", "E21", 20},
    {"ShowfrmOutlyingDixonQ", 2052, "正态异常值狄克逊检验法", "E16", 17},
    {"ShowfrmOutlyingSkewQ", 2052, "正态异常值偏度检验法", "E16", 8},
    {"ShowfrmOutlyingKurtQ", 2052, "正态异常值峰度检验法", "E16", 8},
};

// ShowfrmOutlyingNairQ with 1033 becomes OutlyingNairQ_1033, used as file name and as test name.
// The language is needed to keep the two runs of a command from overwriting each other's report.
std::string fileOf(const Case& c) { return std::string(c.command).substr(7) + "_" + std::to_string(c.lang); }

// Every case once through the runner on thirty voltages (two high), then Calc once over all.
class OutlierRunner : public ::testing::TestWithParam<std::size_t> {
 protected:
  // The runs do not depend on LibreOffice: it is looked up only after the loop, so the reports
  // exist and can be checked without it.
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("tavo_outlier_cli_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "addin");
    std::ofstream(dir_ / "addin" / "Hand.cur") << "x";
    test_support::InstallCoefDatabase(dir_ / "addin");
    std::ofstream csv(dir_ / "volt.csv");
    csv << "V\n";
    // The two high values are 5.091 and 5.078. With the label line the thirty values fill A1:A31,
    // the range selected below.
    for (double v : {4.982, 4.982, 5.015, 4.984, 4.989, 4.967, 5.007, 4.957, 5.002, 5.013, 4.995, 4.995, 5.091, 5.008,
                     4.954, 5.000, 4.994, 5.006, 5.059, 5.008, 5.013, 4.998, 5.007, 5.000, 5.039, 5.004, 4.998, 4.990,
                     5.078, 5.005})
      csv << v << "\n";
    // The file must be complete on disk before the first run opens it.
    csv.close();
    std::vector<std::string> saved;
    for (const Case& c : kCases) {
      // Changing the target cell would shift the title from E1 and move the verdict cells listed
      // in kCases.
      std::vector<std::string> args = {"--open", (dir_ / "volt.csv").string(), "--select", "volt!A1:A31",
                                       "--lang", std::to_string(c.lang), "--command", c.command,
                                       "--set", "chkIncludeFormula=1", "--set", "txtTargetRange=$C$1"};
      // The controls set differ by command: Grubbs runs without txtMaxTesing, and Nair alone also
      // gets a standard deviation, 0.02.
      if (std::string(c.command) != "ShowfrmOutlyingGrubbsQ") args.insert(args.end(), {"--set", "txtMaxTesing=3"});
      if (std::string(c.command) == "ShowfrmOutlyingNairQ") args.insert(args.end(), {"--set", "txtStDev=0.02"});
      args.insert(args.end(), {"--save", (dir_ / (fileOf(c) + ".xlsx")).string()});
      std::string printed;
      // One entry per case whether it succeeded or not; the printed output is kept beside it to
      // explain a failure.
      runs_.push_back(test_support::RunCommand(args, dir_ / "addin", printed) == 0 &&
                      printed.find("[message]") == std::string::npos);
      printed_.push_back(printed);
      saved.push_back((dir_ / (fileOf(c) + ".xlsx")).string());
    }
    soffice_ = test_support::findSoffice();
    // A single Calc start converts all the reports. Without soffice calcStatus_ keeps its -1.
    if (!soffice_.empty()) calcStatus_ = test_support::convertAllWithCalc(soffice_, dir_, saved, (dir_ / "calc").string());
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static inline std::string soffice_;
  static inline fs::path dir_;
  static inline std::vector<bool> runs_;
  static inline std::vector<std::string> printed_;
  static inline int calcStatus_ = -1;
};

TEST_P(OutlierRunner, TheCommandWritesItsReportAndCalcAgrees) {
  const std::size_t i = GetParam();
  const Case& c = kCases[i];
  ASSERT_TRUE(runs_[i]) << printed_[i];
  const std::string ours = (dir_ / (fileOf(c) + ".xlsx")).string();
  {
    // This host lives only in the inner block, so the loaded workbook is gone before the
    // comparison with Calc starts.
    platform::sheet::Application app;
    platform::io::openWorkbook(app, ours);
    platform::sheet::Worksheet& ws = *app.activeSheet();
    EXPECT_EQ(ws.range("E1").text(), c.title);
    const std::string verdict = ws.range(c.verdict).text();
    // The test does not fix which verdict is reached, only that the cell shows one of the wordings
    // of the case's language; an English verdict in a 2052 report fails.
    const std::vector<std::string> texts = c.lang == 2052
        ? std::vector<std::string>{"可剔除", "拒绝零假设", "不拒绝零假设"}
        : std::vector<std::string>{"Removable", "Reject the null hypothesis", "Accept the null hypothesis"};
    EXPECT_NE(std::find(texts.begin(), texts.end(), verdict), texts.end()) << verdict;
    // The runs tick chkIncludeFormula, so the verdict must be a live formula and not a pasted
    // text.
    EXPECT_TRUE(ws.range(c.verdict).hasFormula());
  }
  // Placed after the checks on our own report, so those are made even where LibreOffice is absent.
  TAVO_REQUIRE_SOFFICE(soffice_);
  ASSERT_EQ(calcStatus_, 0);
  const std::string theirs = (dir_ / "calc" / (fileOf(c) + ".xlsx")).string();
  // A zero status covers the whole batch; this checks that the file of this case was written.
  ASSERT_TRUE(fs::exists(theirs)) << "Calc wrote no output";
  EXPECT_GE(test_support::CompareWithCalc(ours, theirs), c.least);
}

// The parameters are the indices 0 to 9, and each test is named by its report file.
INSTANTIATE_TEST_SUITE_P(Commands, OutlierRunner, ::testing::Range<std::size_t>(0, std::size(kCases)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return fileOf(kCases[info.param]); });

}  // namespace
