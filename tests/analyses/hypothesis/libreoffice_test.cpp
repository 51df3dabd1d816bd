// The family's reports, run through the headless runner with "Include formula" ticked and
// saved, then loaded by LibreOffice Calc in one run, recalculated there from scratch and saved
// again: every formula cell Calc computed must show what our engine computed, and each
// report's chart objects must survive Calc's round.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/calc_agreement.h"
#include "support/libreoffice.h"

namespace hypothesis_libreoffice_test {

namespace fs = std::filesystem;

// Thirty diameters with two far above the rest, so the box-whisker tables list values beyond
// the whiskers; the second column pairs each with a second measurement.
const char* const kSample =
    "First,Second\n"
    "12.1,12.3\n13.4,13.1\n11.8,12.2\n12.9,12.6\n14.2,13.9\n12.5,12.9\n13.1,12.8\n12.2,12.0\n11.5,11.9\n"
    "13.8,13.3\n12.7,12.5\n12,12.4\n13.3,13.0\n12.6,12.1\n14.9,14.2\n12.4,12.9\n11.9,12.0\n13,12.7\n"
    "12.8,12.6\n13.6,13.2\n12.3,12.7\n10.9,11.6\n13.2,13.4\n12.6,12.2\n18.7,17.9\n12.6,12.8\n12.2,12.5\n"
    "13.1,12.6\n19.4,18.1\n12.9,12.4\n";

// Occurrences per unit for the Poisson rate tests: whole counts of 0 or more.
const char* const kCounts =
    "X,Y\n"
    "12,9\n14,11\n9,13\n11,10\n15,8\n13,12\n10,9\n12,14\n8,10\n16,11\n11,9\n13,12\n12,10\n14,13\n10,8\n"
    "12,11\n9,12\n11,10\n13,9\n12,14\n10,11\n15,10\n11,12\n12,9\n14,13\n13,10\n9,11\n12,12\n11,9\n10,10\n";

const std::vector<std::string> kThreeCharts = {"TavoxStat_IndivadualPlot", "TavoxStat_Histogram",
                                               "TavoxStat_BoxWhiskerPlot"};

const std::vector<std::string> kIntervalCharts = {"TavoxStat_StDevCIChart", "TavoxStat_VarCIChart"};

struct Case {
  const char* name;  // of the saved report
  const char* command;
  const char* select;
  int lang;
  std::vector<std::string> sets;
  std::vector<std::string> charts;  // the report's chart objects, in drawing order
  const char* csv = "data.csv";     // the data the run opens
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"OneTEnglish", "ShowfrmHypoEstiOneT", "data!A1:A31", 1033, {"txtU0=12.5"}, kThreeCharts},
    {"OneTChineseUpper", "ShowfrmHypoEstiOneT", "data!A1:A31", 2052,
     {"txtU0=12.5", "lstTail=2、大于（上尾）", "txtLevel=90"}, kThreeCharts},
    {"OneZEnglishLower", "ShowfrmHypoEstiOneZ", "data!A1:A31", 1033,
     {"txtU0=13", "txtSigma=1.5", "lstTail=3. Less than (Lower-tailed)"}, kThreeCharts},
    {"OneTTyped", "ShowfrmHypoEstiOneT", "data!A1:A31", 1033,
     {"opbSmpKnown=True", "txtN=25", "txtMean=4.6", "txtStDev=1.3", "txtU0=5"}, {}},
    {"OneZTypedChinese", "ShowfrmHypoEstiOneZ", "data!A1:A31", 2052,
     {"opbSmpKnown=True", "txtN=25", "txtMean=4.6", "txtSigma=1.2", "txtU0=5"}, {}},
    {"PairedEnglish", "ShowfrmHypoEstiPairedT", "data!A1:B31", 1033, {"txtU0=0.1"}, kThreeCharts},
    {"PairedChineseLower", "ShowfrmHypoEstiPairedT", "data!A1:B31", 2052, {"lstTail=3、小于（下尾）"}, kThreeCharts},
    {"PairedTyped", "ShowfrmHypoEstiPairedT", "data!A1:B31", 1033,
     {"opbSmpKnown=True", "txtN=12", "txtMean=0.2", "txtStDev=0.35"}, {}},
    {"TwoPooled", "ShowfrmHypoEstiTwoSmpT", "data!A1:B31", 1033, {"chkEqualVar=1"},
     {"TavoxStat_IndivadualPlot", "TavoxStat_BoxWhiskerPlot"}},
    {"TwoWelchChineseUpper", "ShowfrmHypoEstiTwoSmpT", "data!A1:B31", 2052, {"lstTail=2、大于（上尾）"},
     {"TavoxStat_IndivadualPlot", "TavoxStat_BoxWhiskerPlot"}},
    {"TwoTyped", "ShowfrmHypoEstiTwoSmpT", "data!A1:B31", 1033,
     {"opbSmpKnown=True", "txtN1=10", "txtMean1=5", "txtStDev1=1", "txtN2=12", "txtMean2=4", "txtStDev2=2"}, {}},
    {"OneVarEnglish", "ShowfrmHypoEstiOneVar", "data!A1:A31", 1033, {"txtU0=1"}, kIntervalCharts},
    {"OneVarChineseVarianceLower", "ShowfrmHypoEstiOneVar", "data!A1:A31", 2052,
     {"cmbStdevVar=2、方差", "txtU0=1", "lstTail=3、小于（下尾）"}, kIntervalCharts},
    {"OneVarTyped", "ShowfrmHypoEstiOneVar", "data!A1:A31", 1033,
     {"opbSmpKnown=True", "txtN=20", "txtStDev=2", "txtU0=1.5", "lstTail=2. Greater than (Upper-tailed)"},
     kIntervalCharts},
    {"TwoVarEnglish", "ShowfrmHypoEstiTwoVar", "data!A1:B31", 1033, {},
     {"TavoxStat_StDevCIChart", "TavoxStat_VarCIChart", "TavoxStat_BoxWhiskerPlot"}},
    {"TwoVarTypedChinese", "ShowfrmHypoEstiTwoVar", "data!A1:B31", 2052,
     {"opbSmpKnown=True", "txtN1=11", "txtVar1=1.2", "txtN2=3", "txtVar2=1"}, kIntervalCharts},
    {"OnePropEnglish", "ShowfrmHypoEstiOneProp", "data!A1", 1033, {"txtN=40", "txtSuccess=26", "txtTargetRange=D1"},
     {"TavoxStat_StDevCIChart"}},
    {"OnePropChineseNoEvents", "ShowfrmHypoEstiOneProp", "data!A1", 2052,
     {"txtN=15", "txtSuccess=0", "txtU0=0.1", "lstTail=3、小于（下尾）", "txtTargetRange=D1"}, {"TavoxStat_StDevCIChart"}},
    {"TwoPropEnglish", "ShowfrmHypoEstiTwoProp", "data!A1", 1033,
     {"txtN1=60", "txtSuccess1=15", "txtN2=70", "txtSuccess2=8", "txtTargetRange=D1"}, {"TavoxStat_StDevCIChart"}},
    {"TwoPropChineseUpper", "ShowfrmHypoEstiTwoProp", "data!A1", 2052,
     {"txtN1=25", "txtSuccess1=3", "txtN2=30", "txtSuccess2=12", "lstTail=2、大于（上尾）", "txtTargetRange=D1"},
     {"TavoxStat_StDevCIChart"}},
    {"OnePoissonEnglish", "ShowfrmHypoEstiOnePoisson", "counts!A1:A31", 1033, {"txtU0=12", "txtLength=2"},
     {"TavoxStat_CIChartRate", "TavoxStat_CIChartMean"}, "counts.csv"},
    {"OnePoissonTypedChinese", "ShowfrmHypoEstiOnePoisson", "data!A1:A31", 2052,
     {"opbSmpKnown=True", "txtN=10", "txtTotalDefects=0", "txtU0=0.2", "lstTail=3、小于（下尾）"}, {}},
    {"TwoPoissonEnglish", "ShowfrmHypoEstiTwoPoisson", "counts!A1:B31", 1033, {"txtLength2=2"},
     {"TavoxStat_CIChartRate", "TavoxStat_CIChartMean"}, "counts.csv"},
    // Statistics without variance: the empty texts of Z, its p value and verdict.
    {"TwoPoissonTypedNoOccurrences", "ShowfrmHypoEstiTwoPoisson", "data!A1:B31", 1033,
     {"opbSmpKnown=True", "txtN1=10", "txtTotalDefects1=0", "txtN2=8", "txtTotalDefects2=0"}, {}},
    {"TwoPropNoEvents", "ShowfrmHypoEstiTwoProp", "data!A1", 1033,
     {"txtN1=20", "txtSuccess1=0", "txtN2=30", "txtSuccess2=0", "txtTargetRange=D1"}, {"TavoxStat_StDevCIChart"}},
    {"TwoPoissonTypedChineseUpper", "ShowfrmHypoEstiTwoPoisson", "data!A1:B31", 2052,
     {"opbSmpKnown=True", "txtN1=10", "txtTotalDefects1=25", "txtN2=8", "txtTotalDefects2=12", "txtLength1=2",
      "txtLength2=2", "lstTail=2、大于（上尾）"},
     {}},
};

// Cells where Calc is known to compute otherwise than the host, each with the reason; none so
// far.
const std::vector<test_support::KnownDifference> kKnownDifferences = {};

class HypoLibreOffice
    : public test_support::CalcRoundTest<HypoLibreOffice, ::testing::TestWithParam<Case>> {
 public:
  static constexpr const char* kName = "HypoLibreOffice";
  static constexpr const char* kPrefix = "tavo_hypo_lo_";
  static void MakeReports(test_support::CalcRound& round);
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void HypoLibreOffice::MakeReports(test_support::CalcRound& round) {
  std::ofstream(round.dir() / "data.csv") << kSample;
  std::ofstream(round.dir() / "counts.csv") << kCounts;
  for (const Case& c : kCases) round.run(c.name, round.dir() / c.csv, c.select, c.command, c.sets, c.lang);
}

TEST_P(HypoLibreOffice, CalcRecomputesTheSavedReportToOurValues) {
  const Case& c = GetParam();
  ASSERT_TRUE(round_->ran(c.name));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(c.name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(c.name), round_->theirs(c.name), c.name, kKnownDifferences), 9);
  test_support::expectNamesAndChartsSurvive(round_->ours(c.name), round_->theirs(c.name), c.charts);
}

INSTANTIATE_TEST_SUITE_P(Reports, HypoLibreOffice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace hypothesis_libreoffice_test
