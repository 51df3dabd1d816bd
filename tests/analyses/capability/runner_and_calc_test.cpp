// The capability command through the headless runner in both languages, and its saved
// reports recalculated by LibreOffice Calc in one run: every formula cell Calc computes must
// show what our engine computed, and the names and the three charts survive.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "capability_fixture.h"
#include "platform/chart/chart_objects.h"
#include "support/calc_agreement.h"
#include "support/coef_database.h"
#include "support/libreoffice.h"

namespace capability_testing {
namespace capability_runner_and_calc_test {

namespace fs = std::filesystem;

// n subgroups of five (or k individual values) as .csv with a label line.
// The subgroups, the (subgroup, position) of `blanks` left empty.
std::string Csv(int n, int k, const std::set<std::pair<int, int>>& blanks = {}) {
  std::ostringstream s;
  s.precision(17);
  for (int i = 0; i < n; ++i) s << (i ? "," : "") << "X" << i + 1;
  s << "\n";
  for (int j = 0; j < k; ++j) {
    for (int i = 0; i < n; ++i) {
      s << (i ? "," : "");
      if (!blanks.contains({j, i})) s << Value(j, i);
    }
    s << "\n";
  }
  return s.str();
}

class CapabilityRunner : public test_support::RunnerTest {
 protected:
  CapabilityRunner() : RunnerTest("tavo_cap_cli_", true) {}
};

// The same report in English and Chinese: the labels and verdicts of the language, the same
// numbers, three charts on the saved sheet.
TEST_F(CapabilityRunner, RunsEndToEndInBothLanguages) {
  struct Case {
    int lang;
    const char* config;
    const char* yes;
  };
  for (const Case& c : {Case{1033, "Config", "1. Yes"}, Case{2052, "设置", "1、是"}}) {
    SCOPED_TRACE(c.lang);
    std::string printed;
    ASSERT_EQ(run(Csv(5, 20), "data!A1:E21", "ShowfrmQToolCapability",
                  {"txtSpecL=9.5", "txtSpecU=10.5", "txtTarget=10.05", "chkIncludeFormula=1"}, printed, c.lang),
              0)
        << printed;
    EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
    platform::sheet::Application app;
    platform::sheet::Worksheet& sheet = saved(app);
    const platform::sheet::Range a = sheet.range("G1");
    EXPECT_EQ(a.text(), c.config);
    EXPECT_EQ(a.offset(3, 1).text(), c.yes);
    EXPECT_NEAR(a.offset(49, 1).value().asNumber(), 0.357292391193221, 1e-9);  // reference_values.py (tables to 1e-10)
    EXPECT_NEAR(a.offset(71, 1).value().asNumber(), 0.465071943210805, 1e-9);
    EXPECT_EQ(sheet.chartObjects().Count(), 3);
  }
}

struct CalcCase {
  const char* name;
  int n, k;
  std::vector<std::string> sets;
  int lang;
  std::set<std::pair<int, int>> blanks = {};
};

const CalcCase kCalcCases[] = {
    {"subgroups_en", 5, 20, {"txtSpecL=9.5", "txtSpecU=10.5", "txtTarget=10.05", "chkCoefOverall=1"}, 1033},
    {"individual_boxcox_zh", 1, 30,
     {"txtSpecL=9.5", "txtTarget=10", "chkBoxCox=1", "txtLambda=0.5", "txtHistStDev=0.3",
      "cmbEstiStDevMethod=6、相邻差均方的平方根"},
     2052},
    // A negative λ: the limits change places on the analysis scale.
    {"negative_lambda_en", 1, 30,
     {"txtSpecL=9.6", "txtSpecU=10.5", "chkHasUSL=0", "chkBoxCox=1", "txtLambda=-1",
      "cmbEstiStDevMethod=4. Mean of moving range"},
     1033},
    // Missing readings: an empty subgroup, one of a single reading, one reading missing.
    {"gaps_en", 3, 12, {"txtSpecL=9.5", "txtSpecU=10.5", "txtTarget=10", "cmbEstiStDevMethod=1. Mean of subgroup ranges"},
     1033, {{2, 0}, {2, 1}, {2, 2}, {5, 1}, {5, 2}, {8, 0}}},
};

class CapabilityLibreOffice
    : public test_support::CalcRoundTest<CapabilityLibreOffice, ::testing::TestWithParam<std::size_t>> {
 public:
  static constexpr const char* kName = "CapabilityLibreOffice";
  static constexpr const char* kPrefix = "tavo_cap_lo_";
  static void MakeReports(test_support::CalcRound& round) {
    test_support::InstallCoefDatabase(round.addin());
    for (const CalcCase& c : kCalcCases) {
      const fs::path file = round.dir() / (std::string(c.name) + ".csv");
      std::ofstream(file) << Csv(c.n, c.k, c.blanks);
      const std::string last = std::string(1, char('A' + c.n - 1)) + std::to_string(c.k + 1);
      round.run(c.name, file, std::string(c.name) + "!A1:" + last, "ShowfrmQToolCapability", c.sets, c.lang);
    }
  }
};

TEST_P(CapabilityLibreOffice, CalcRecomputesTheSavedReportToOurValues) {
  const CalcCase& c = kCalcCases[GetParam()];
  ASSERT_TRUE(round_->ran(c.name));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(c.name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(c.name), round_->theirs(c.name), c.name), 100);
  test_support::expectNamesAndChartsSurvive(
      round_->ours(c.name), round_->theirs(c.name),
      {"TavoxStat_Histogram", "TavoxStat_RunChart", "TavoxStat_CapabilityChart"});
}

INSTANTIATE_TEST_SUITE_P(Reports, CapabilityLibreOffice, ::testing::Range<std::size_t>(0, std::size(kCalcCases)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return kCalcCases[info.param].name; });

}  // namespace capability_runner_and_calc_test
}  // namespace capability_testing
