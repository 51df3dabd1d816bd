#include <gtest/gtest.h>

#include <cmath>

#include "analyses/hypothesis/normality/frmNormal.h"
#include "normality_fixture.h"
#include "platform/sheet/characters.h"
#include "platform/sheet/constants.h"

namespace normality_anderson_darling_test {

using Dorn_Normality::frmNormalAD;
using normality_testing::kS1;
using normality_testing::kS2;
using normality_testing::NormalityTest;

// The p value of the adjusted statistic by the four ranges of the published approximation
// (D'Agostino & Stephens 1986, Table 4.9), as R's nortest::ad.test computes it.
double adPValue(double a) {
  if (a >= 10) return 3.7e-24;
  if (a >= 0.6) return std::exp(1.2937 - 5.709 * a + 0.0186 * a * a);
  if (a >= 0.34) return std::exp(0.9177 - 4.279 * a - 1.38 * a * a);
  if (a >= 0.2) return 1 - std::exp(-8.318 + 42.796 * a - 59.938 * a * a);
  return 1 - std::exp(-13.436 + 101.14 * a - 223.73 * a * a);
}

class AndersonDarlingTest : public NormalityTest {};

// The report laid out as the worked example has it, on a new sheet so that it starts at A1.
TEST_F(AndersonDarlingTest, TheReportOfTheWorkedExample) {
  column("A1", "x", kS1);
  run<frmNormalAD>("A1:A21", {{"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  platform::sheet::Worksheet& rep = *app.activeSheet();
  ASSERT_NE(&rep, data);
  EXPECT_EQ(rep.range("A2").value().asNumber(), 9.87);
  EXPECT_EQ(rep.range("B21").value().asNumber(), 20);
  EXPECT_EQ(rep.range("C2").formula(), "=NORMDIST(SMALL($A$2:$A$21,B2),$G$7,$G$8,TRUE)");
  EXPECT_EQ(rep.range("D21").formula(), "=NORMSDIST(($G$7-LARGE($A$2:$A$21,B21))/$G$8)");
  EXPECT_EQ(rep.range("G11").formulaArray(), "=-$G$6-(1/$G$6)*SUM((2*B2:B21-1)*(LN(C2:C21)+LN(D2:D21)))");
  EXPECT_EQ(rep.range("G12").formula(), "=$G$11*(1+0.75/$G$6+2.25/$G$6^2)");
  EXPECT_EQ(rep.range("F16").formula(),
            "=IF($G$13<$G$5,\"Reject the null hypothesis\",\"Accept the null hypothesis\")");
  EXPECT_EQ(rep.range("C1").text(), "F(Yi)");
  EXPECT_EQ(rep.range("D1").text(), "1-F(YN+1-i)");
  EXPECT_EQ(rep.range("C1").characters(4, 1).font().subscript(), true);
  EXPECT_EQ(rep.range("C1").characters(1, 3).font().subscript(), false);
  EXPECT_EQ(rep.range("D1").characters(6, 5).font().subscript(), true);
  EXPECT_EQ(rep.range("D1").characters(5, 1).font().subscript(), false);
  EXPECT_EQ(rep.range("F1").text(), "Anderson-Darling Test");
  EXPECT_EQ(rep.range("G5").value().asNumber(), 0.05);
  EXPECT_EQ(rep.range("G5").interior().colorIndex(), 34);
}

// Frozen to values, the report keeps the subscripts of its headers.
TEST_F(AndersonDarlingTest, AFrozenReportKeepsItsSubscripts) {
  column("A1", "x", kS1);
  run<frmNormalAD>("A1:A21", {{"chkOutputToNewSheet", "1"}, {"chkIncludeFormula", "0"}});
  platform::sheet::Worksheet& rep = *app.activeSheet();
  EXPECT_FALSE(rep.range("C2").hasFormula());
  EXPECT_EQ(rep.range("C1").characters(4, 1).font().subscript(), true);
  EXPECT_EQ(rep.range("D1").characters(6, 5).font().subscript(), true);
}

// A² from scipy.stats.anderson(x, 'norm').statistic (ddof 1), A* = A²(1 + 0.75/n + 2.25/n²)
// and the p value of the four ranges, as nortest::ad.test gives them.
TEST_F(AndersonDarlingTest, StatisticAdjustmentAndPValueAgreeWithTheReferences) {
  struct Case {
    const std::vector<double>* sample;
    double a2, aStar, p;
    const char* verdict;
  };
  const Case cases[] = {
      {&kS1, 0.11189904957740993, 0.11672469609043573, 0.9907089920010597, "Accept the null hypothesis"},
      {&kS2, 1.5831253784623591, 1.6781129011701008, 0.000265401235013861, "Reject the null hypothesis"},
  };
  for (const Case& c : cases) {
    data->range("A1:A40").clear();
    column("A1", "x", *c.sample);
    const auto last = std::to_string(c.sample->size() + 1);
    run<frmNormalAD>("A1:A" + last, {{"chkOutputToNewSheet", "1"}});
    platform::sheet::Worksheet& rep = *app.activeSheet();
    EXPECT_NEAR(rep.range("G11").value().asNumber(), c.a2, 1e-12);
    EXPECT_NEAR(rep.range("G12").value().asNumber(), c.aStar, 1e-12);
    EXPECT_NEAR(rep.range("G13").value().asNumber(), c.p, 1e-12);
    EXPECT_EQ(rep.range("F16").text(), c.verdict);
    app.activeWorkbook()->worksheets().item(1).activate();
  }
}

// The p value is one live formula over A*: an edit of the data copy that moves A* into
// another range of the approximation keeps it right, and from 10 on it is 3.7e-24, which
// rejects (R: nortest::ad.test(c(1 + (0:38) * 1e-6, 100))$p.value).
TEST_F(AndersonDarlingTest, ThePValueFollowsEditsAcrossItsRanges) {
  column("A1", "x", kS1);
  run<frmNormalAD>("A1:A21", {{"chkOutputToNewSheet", "1"}});
  platform::sheet::Worksheet& rep = *app.activeSheet();
  for (double outlier : {10.5, 10.9, 11.5, 14.0}) {
    rep.range("A2").setValue(platform::formula::Value(outlier));
    const double a = rep.range("G12").value().asNumber();
    EXPECT_NEAR(rep.range("G13").value().asNumber(), adPValue(a), 1e-14) << outlier << " A* " << a;
  }
  // Thirty-nine values close together and one far away: A* is 15.29 (scipy), where the last
  // range's formula would give 3.5e-36.
  std::vector<double> wild;
  for (int i = 0; i < 39; ++i) wild.push_back(1 + i * 1e-6);
  wild.push_back(100);
  column("C1", "y", wild);
  data->activate();
  run<frmNormalAD>("C1:C41", {{"chkOutputToNewSheet", "1"}});
  platform::sheet::Worksheet& other = *app.activeSheet();
  EXPECT_NEAR(other.range("G12").value().asNumber(), 15.286045465135288, 1e-9);
  EXPECT_EQ(other.range("G13").value().asNumber(), 3.7e-24);
  EXPECT_EQ(other.range("F16").text(), "Reject the null hypothesis");

  // Ninety-nine zeros and a one: the one stands 9.9 deviations out, where 1 - F rounds to 0;
  // its upper tail is kept, and A² is R's (nortest::ad.test(c(rep(0, 99), 1))).
  std::vector<double> farOut(99, 0.0);
  farOut.push_back(1);
  data->activate();
  column("E1", "z", farOut);
  run<frmNormalAD>("E1:E101", {{"chkOutputToNewSheet", "1"}});
  platform::sheet::Worksheet& far = *app.activeSheet();
  EXPECT_NEAR(far.range("G11").value().asNumber(), 38.2375118778996, 1e-9);
  EXPECT_EQ(far.range("G13").value().asNumber(), 3.7e-24);
  EXPECT_EQ(far.range("F16").text(), "Reject the null hypothesis");
}

}  // namespace normality_anderson_darling_test
