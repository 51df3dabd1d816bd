// The paired and two-sample t test reports through the headless runner, from ranges and from
// typed statistics, for the three test types, against values computed independently.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/formula/value.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "hypothesis_fixture.h"

namespace hypothesis_two_sample_reference_test {

using platform::formula::Value;

// Twelve parts measured before and after a treatment (mm), and a second line's nine parts.
const char* const kPairs =
    "Before,After\n12.1,12.3\n13.4,13.1\n11.8,12.2\n12.9,12.6\n14.2,13.9\n12.5,12.9\n13.1,12.8\n12.2,12.0\n"
    "11.5,11.9\n13.8,13.3\n12.7,12.5\n12.0,12.4\n";
const char* const kLines =
    "Line A,Line B\n12.1,11.9\n13.4,12.4\n11.8,11.6\n12.9,12.2\n14.2,12.8\n12.5,11.7\n13.1,12.1\n12.2,12.5\n"
    "11.5,11.8\n13.8,\n12.7,\n12.0,\n";

const double kEmpty = std::nan("");

struct Case {
  const char* command;
  const char* csv;
  std::vector<std::string> sets;
  int type;
  int df;
  double statistic, p, lower, upper;
  bool reject;
  // Where the report from D1 puts them.
  const char* dfCell;
  const char* statCell;
  const char* lowerCell;
  const char* pCell;
};

// Computed once with mpmath 1.3 at 40 digits (Debian 12's python3-mpmath), the t tail as
// betainc(df/2, 1/2, 0, df/(df+t^2))/2 and its quantiles by findroot; the statistics agree
// with SciPy 1.10.1 to 1e-14: stats.ttest_rel(before, after) (t 0.24607002807249),
// stats.ttest_ind(a, b, equal_var=True) (t 1.90402533974199) and equal_var=False
// (t 2.08949921242722, Welch df 16.719, whose p the report takes at 16 degrees of freedom).
// The typed example: n 10 and 12, means 5 and 4, s 1 and 2; pooled sp 1.62788, t 1.43468;
// Welch df 16.748 cut to 16, t 1.51911.
const char* kPaired = "ShowfrmHypoEstiPairedT";
const char* kTwo = "ShowfrmHypoEstiTwoSmpT";
const std::vector<std::string> kTypedTwo = {"opbSmpKnown=True", "txtN1=10",     "txtMean1=5", "txtStDev1=1",
                                            "txtN2=12",         "txtMean2=4",   "txtStDev2=2"};
std::vector<std::string> with(std::vector<std::string> sets, const std::string& more) {
  sets.push_back(more);
  return sets;
}
const Case kCases[] = {
    {kPaired, kPairs, {}, 1, 11, 0.24607002807249064, 0.81015923358608296, -0.19861369823585787, 0.24861369823585787, false,
     "E18", "E19", "E22", "E26"},
    {kPaired, kPairs, {}, 2, 11, 0.24607002807249064, 0.40507961679304148, -0.15745668039821047, kEmpty, false,
     "E18", "E19", "E22", "E26"},
    {kPaired, kPairs, {}, 3, 11, 0.24607002807249064, 0.59492038320695852, kEmpty, 0.20745668039821047, false,
     "E18", "E19", "E22", "E26"},
    {kPaired, kPairs, {"txtLevel=90"}, 1, 11, 0.24607002807249064, 0.81015923358608296, -0.15745668039821047,
     0.20745668039821047, false, "E18", "E19", "E22", "E26"},
    {kPaired, kPairs, {"opbSmpKnown=True", "txtN=12", "txtMean=0.025", "txtStDev=0.3519426606190792"}, 1, 11,
     0.24607002807249064, 0.81015923358608296, -0.19861369823585787, 0.24861369823585787, false, "E18", "E19", "E22",
     "E26"},
    {kTwo, kLines, {"chkEqualVar=1"}, 1, 19, 1.9040253397419892, 0.072163656511848987, -0.056800328360210134,
     1.2012447728046546, false, "E21", "E23", "E26", "E30"},
    {kTwo, kLines, {"chkEqualVar=1"}, 2, 19, 1.9040253397419892, 0.036081828255924494, 0.052560955497591756, kEmpty,
     true, "E21", "E23", "E26", "E30"},
    {kTwo, kLines, {"chkEqualVar=1"}, 3, 19, 1.9040253397419892, 0.96391817174407551, kEmpty, 1.0918834889468527,
     false, "E21", "E23", "E26", "E30"},
    {kTwo, kLines, {}, 1, 16, 2.0894992124272168, 0.052991869013024253, -0.0083268940475717754, 1.1527713384920162,
     false, "E21", "E23", "E26", "E30"},
    {kTwo, kLines, {}, 2, 16, 2.0894992124272168, 0.026495934506512126, 0.094101229862624606, kEmpty, true, "E21",
     "E23", "E26", "E30"},
    {kTwo, kLines, {}, 3, 16, 2.0894992124272168, 0.97350406549348787, kEmpty, 1.0503432145818198, false, "E21", "E23",
     "E26", "E30"},
    {kTwo, kLines, with(kTypedTwo, "chkEqualVar=1"), 1, 20, 1.4346842995764312, 0.16683021998132241,
     -0.45395293437149481, 2.4539529343714948, false, "E21", "E23", "E26", "E30"},
    {kTwo, kLines, kTypedTwo, 1, 16, 1.5191090506254999, 0.14824726787035058, -0.39549250815691883,
     2.3954925081569188, false, "E21", "E23", "E26", "E30"},
    {kTwo, kLines, kTypedTwo, 2, 16, 1.5191090506254999, 0.074123633935175289, -0.14928133405391439, kEmpty, false,
     "E21", "E23", "E26", "E30"},
    {kTwo, kLines, kTypedTwo, 3, 16, 1.5191090506254999, 0.92587636606482471, kEmpty, 2.1492813340539144, false,
     "E21", "E23", "E26", "E30"},
};

const char* const kItems[] = {"1. Not equal (Two-tailed)", "2. Greater than (Upper-tailed)",
                              "3. Less than (Lower-tailed)"};

class TwoSampleReference : public tests_testing::RunnerTest {};

TEST_F(TwoSampleReference, ReportsAgreeWithReferenceValues) {
  int index = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.command) + " case " + std::to_string(index++));
    std::vector<std::string> sets = c.sets;
    sets.insert(sets.end(), {std::string("lstTail=") + kItems[c.type - 1], "chkIncludeFormula=1"});
    std::string printed;
    ASSERT_EQ(run(c.csv, "data!A1:B13", c.command, sets, printed), 0) << printed;
    ASSERT_EQ(printed.find("[message]"), std::string::npos) << printed;
    platform::sheet::Application host;
    platform::sheet::Worksheet& sheet = saved(host);
    auto near = [&](const std::string& cell, double expected) {
      Value v = sheet.range(cell).value();
      if (std::isnan(expected)) {
        EXPECT_EQ(v, Value("")) << cell;
      } else {
        ASSERT_TRUE(v.isNumber()) << cell << " " << sheet.range(cell).text();
        EXPECT_NEAR(v.asNumber(), expected, 1e-12 * std::max(1.0, std::abs(expected))) << cell;
      }
    };
    EXPECT_EQ(sheet.range(c.dfCell).value(), Value(double(c.df)));
    near(c.statCell, c.statistic);
    near(c.lowerCell, c.lower);
    near(sheet.range(c.lowerCell).offset(1, 0).address(false, false), c.upper);
    near(c.pCell, c.p);
    EXPECT_EQ(sheet.range(c.pCell).offset(1, 0).value(),
              Value(c.reject ? "Reject the null hypothesis" : "Accept the null hypothesis"));
  }
}

}  // namespace hypothesis_two_sample_reference_test
