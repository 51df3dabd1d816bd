// The three reports, run through the headless runner with "Include formula" ticked and
// saved, then loaded by LibreOffice Calc in one run, recalculated there from scratch and saved
// again: every formula cell Calc computed must show what our engine computed, and the report's
// names and chart objects must survive Calc's round.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/calc_agreement.h"
#include "support/libreoffice.h"

namespace descriptive_libreoffice_test {

// Thirty measurements with two values far above the rest, so the graphical summary lists
// outliers and every statistic of the reports has something to show.
const char* const kSample =
    "Length\n"
    "12.1\n13.4\n11.8\n12.9\n14.2\n12.5\n13.1\n12.2\n11.5\n13.8\n"
    "12.7\n12\n13.3\n12.6\n14.9\n12.4\n11.9\n13\n12.8\n13.6\n"
    "12.3\n10.9\n13.2\n12.6\n18.7\n12.6\n12.2\n13.1\n19.4\n12.9\n";

struct Case {
  const char* command;
  int lang;
  std::vector<std::string> sets;
  std::vector<std::string> charts;  // the report's chart objects, in drawing order
};

// How a failing case names itself.
void PrintTo(const Case& c, std::ostream* os) { *os << c.command << " " << c.lang; }

// Cells where Calc is known to compute otherwise than the host, each with the reason. Calc
// agrees on every formula cell of the three reports, so the list is empty.
const std::vector<test_support::KnownDifference> kKnownDifferences = {};

const Case kCases[] = {
    // Every input cell of the statistics table filled, the standardised block and the chart.
    {"ShowfrmDescStat", 1033,
     {"txtTrimValue=10", "txtKLargest=3", "txtKSmallest=2", "txtPercentile=90", "txtKnownVar=0.8", "txtMoment=3",
      "txtOrigine=2"},
     {"TavoxStat_BoxWhiskerChart"}},
    {"ShowfrmDescStat", 2052,
     {"txtTrimValue=10", "txtKLargest=3", "txtKSmallest=2", "txtPercentile=90", "txtKnownVar=0.8", "txtMoment=3",
      "txtOrigine=2"},
     {"TavoxStat_BoxWhiskerChart"}},
    {"ShowfrmDescGraphSummary", 1033, {}, {"TavoxStat_Histogram", "TavoxStat_BoxWhisker", "TavoxStat_CIChart"}},
    {"ShowfrmDescStatDotScale", 1033, {}, {"TavoxStat_DotScaleChart"}},
};

// The saved report's name: the dialog and the language.
std::string nameOf(const Case& c) { return std::string(c.command).substr(7) + (c.lang == 2052 ? "Chinese" : "English"); }

class DescLibreOfficeTest
    : public test_support::CalcRoundTest<DescLibreOfficeTest, ::testing::TestWithParam<Case>> {
 public:
  static constexpr const char* kName = "DescLibreOfficeTest";
  static constexpr const char* kPrefix = "tavo_desc_lo_";
  static void MakeReports(test_support::CalcRound& round);
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void DescLibreOfficeTest::MakeReports(test_support::CalcRound& round) {
  std::ofstream(round.dir() / "data.csv") << kSample;
  for (const Case& c : kCases) round.run(nameOf(c), round.dir() / "data.csv", "data!A1:A31", c.command, c.sets, c.lang);
}

TEST_P(DescLibreOfficeTest, CalcRecomputesTheSavedReportToOurValues) {
  const Case& c = GetParam();
  const std::string name = nameOf(c);
  ASSERT_TRUE(round_->ran(name));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(name), round_->theirs(name), c.command, kKnownDifferences), 20);
  // The report's names, at both levels, and its chart objects survive Calc's round.
  test_support::expectNamesAndChartsSurvive(round_->ours(name), round_->theirs(name), c.charts);
}

INSTANTIATE_TEST_SUITE_P(Reports, DescLibreOfficeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return nameOf(info.param); });

}  // namespace descriptive_libreoffice_test
