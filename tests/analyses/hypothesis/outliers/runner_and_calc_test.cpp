// The five commands through the headless runner in both languages, and their saved reports,
// with formulas, recalculated by LibreOffice Calc in one run: every formula cell Calc computes
// must show what our engine computed.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/coef_database.h"
#include "support/libreoffice.h"

namespace outliers_runner_and_calc_test {

namespace fs = std::filesystem;

struct Case {
  const char* command;
  int lang;
  const char* title;    // E1, the report at C1
  const char* verdict;  // the first test's verdict cell
  int least;            // formula cells at least
};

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

std::string fileOf(const Case& c) { return std::string(c.command).substr(7) + "_" + std::to_string(c.lang); }

// Every case once through the runner on thirty voltages (two high), then Calc once over all.
class OutlierRunner
    : public test_support::CalcRoundTest<OutlierRunner, ::testing::TestWithParam<std::size_t>> {
 public:
  static constexpr const char* kName = "OutlierRunner";
  static constexpr const char* kPrefix = "tavo_outlier_cli_";
  static void MakeReports(test_support::CalcRound& round);
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void OutlierRunner::MakeReports(test_support::CalcRound& round) {
  test_support::InstallCoefDatabase(round.addin());
  const fs::path csv = round.dir() / "volt.csv";
  std::ofstream out(csv);
  out << "V\n";
  for (double v : {4.982, 4.982, 5.015, 4.984, 4.989, 4.967, 5.007, 4.957, 5.002, 5.013, 4.995, 4.995, 5.091, 5.008,
                   4.954, 5.000, 4.994, 5.006, 5.059, 5.008, 5.013, 4.998, 5.007, 5.000, 5.039, 5.004, 4.998, 4.990,
                   5.078, 5.005})
    out << v << "\n";
  out.close();
  for (const Case& c : kCases) {
    std::vector<std::string> sets = {"txtTargetRange=$C$1"};
    if (std::string(c.command) != "ShowfrmOutlyingGrubbsQ") sets.push_back("txtMaxTesing=3");
    if (std::string(c.command) == "ShowfrmOutlyingNairQ") sets.push_back("txtStDev=0.02");
    round.run(fileOf(c), csv, "volt!A1:A31", c.command, sets, c.lang);
  }
}

TEST_P(OutlierRunner, TheCommandWritesItsReportAndCalcAgrees) {
  const Case& c = kCases[GetParam()];
  const std::string name = fileOf(c);
  ASSERT_TRUE(round_->ran(name));
  {
    platform::sheet::Application app;
    platform::io::openWorkbook(app, round_->ours(name));
    platform::sheet::Worksheet& ws = *app.activeSheet();
    EXPECT_EQ(ws.range("E1").text(), c.title);
    const std::string verdict = ws.range(c.verdict).text();
    const std::vector<std::string> texts = c.lang == 2052
        ? std::vector<std::string>{"可剔除", "拒绝零假设", "不拒绝零假设"}
        : std::vector<std::string>{"Removable", "Reject the null hypothesis", "Accept the null hypothesis"};
    EXPECT_NE(std::find(texts.begin(), texts.end(), verdict), texts.end()) << verdict;
    EXPECT_TRUE(ws.range(c.verdict).hasFormula());
  }
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(name), round_->theirs(name), name), c.least);
}

INSTANTIATE_TEST_SUITE_P(Commands, OutlierRunner, ::testing::Range<std::size_t>(0, std::size(kCases)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return fileOf(kCases[info.param]); });

}  // namespace outliers_runner_and_calc_test
