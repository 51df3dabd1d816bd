// The eight commands through the headless runner in both languages, each report saved with
// "Include formula" ticked, then all of them loaded by LibreOffice Calc in one run, recalculated
// there from scratch and saved again: every formula cell Calc computed must show what our engine
// computed, and the interval chart must survive.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/calc_agreement.h"
#include "support/coef_database.h"
#include "support/libreoffice.h"

namespace nonparametric_runner_and_calc_test {

namespace fs = std::filesystem;

struct Case {
  const char* command;
  const char* select;  // on the sheet "data" of data.csv
  std::vector<std::string> sets;  // the Chinese items of a list follow after "|"
  int least;                      // formula cells the report holds at least
};

const Case kCases[] = {
    {"ShowfrmHypoEstiNpSignTest", "A1:B31", {}, 35},
    {"ShowfrmHypoEstiNpMannWhitney", "A1:B31", {}, 65},
    {"ShowfrmHypoEstiNpWilcoxonRankSum", "A1:B31", {"lstTail=2. Greater than (Upper-tailed)|2、大于（上尾）"}, 70},
    {"ShowfrmHypoEstiNpWallisRank", "A1:C31", {}, 95},
    {"ShowfrmHypoEstiNpRunTest", "A1:A31", {"txtTargetRange=$E$1"}, 65},
    {"ShowfrmHypoEstiNpRunTestDiff", "A1:B31", {}, 65},
    {"ShowfrmHypoEstiNpMedianOneSmp", "A1:A31", {"txtU0=12", "txtTargetRange=$E$1"}, 14},
    {"ShowfrmHypoEstiNpMedianTwoSmp", "A1:B31", {}, 14},
};

std::string nameOf(const Case& c, int lang) { return std::string(c.command).substr(17) + "_" + std::to_string(lang); }

// The settings in the language of the run.
std::vector<std::string> setsOf(const Case& c, int lang) {
  std::vector<std::string> out;
  for (const std::string& s : c.sets) {
    const std::size_t bar = s.find('|');
    if (bar == std::string::npos) out.push_back(s);
    else out.push_back(lang == 2052 ? s.substr(0, s.find('=') + 1) + s.substr(bar + 1) : s.substr(0, bar));
  }
  return out;
}

class NpRunnerAndCalc
    : public test_support::CalcRoundTest<NpRunnerAndCalc, ::testing::TestWithParam<std::size_t>> {
 public:
  static constexpr const char* kName = "NpRunnerAndCalc";
  static constexpr const char* kPrefix = "tavo_np_lo_";
  static void MakeReports(test_support::CalcRound& round);
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void NpRunnerAndCalc::MakeReports(test_support::CalcRound& round) {
  test_support::InstallCoefDatabase(round.addin());
  std::ofstream csv(round.dir() / "data.csv");
  csv << "a,b,c\n";
  for (int i = 0; i < 30; ++i)
    csv << 10 + (i * 7 % 11) * 0.5 << "," << 11 + (i * 5 % 13) * 0.5 << "," << 12 + std::sin(i * 1.7) << "\n";
  csv.close();
  for (const Case& c : kCases)
    for (int lang : {1033, 2052})
      round.run(nameOf(c, lang), round.dir() / "data.csv", std::string("data!") + c.select, c.command, setsOf(c, lang),
                  lang);
}

TEST_P(NpRunnerAndCalc, CalcRecomputesTheSavedReportToOurValues) {
  const Case& c = kCases[GetParam() / 2];
  const std::string name = nameOf(c, GetParam() % 2 ? 2052 : 1033);
  ASSERT_TRUE(round_->ran(name));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(name), round_->theirs(name), name), c.least);
  if (std::string(c.command) == "ShowfrmHypoEstiNpMedianOneSmp")
    test_support::expectNamesAndChartsSurvive(round_->ours(name), round_->theirs(name), {"TavoxStat_CIChart"});
}

INSTANTIATE_TEST_SUITE_P(Reports, NpRunnerAndCalc, ::testing::Range<std::size_t>(0, 2 * std::size(kCases)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return nameOf(kCases[info.param / 2], info.param % 2 ? 2052 : 1033);
                         });

}  // namespace nonparametric_runner_and_calc_test
