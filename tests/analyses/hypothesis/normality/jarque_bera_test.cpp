#include <gtest/gtest.h>

#include "analyses/hypothesis/normality/frmNormal.h"
#include "normality_fixture.h"

namespace normality_jarque_bera_test {

using Dorn_Normality::frmNormalJB;
using normality_testing::kS1;
using normality_testing::kS2;
using normality_testing::NormalityTest;

class JarqueBeraTest : public NormalityTest {};

// JB = n/6·(S² + K²/4) with S and K the bias-corrected skewness and excess kurtosis:
// scipy.stats.skew(x, bias=False), scipy.stats.kurtosis(x, bias=False), p = chi2.sf(JB, 2)
// (scipy's own jarque_bera takes the biased moments, so it is not the reference here).
TEST_F(JarqueBeraTest, StatisticAndPValueAgreeWithTheReferences) {
  struct Case {
    const std::vector<double>* sample;
    double s, k, jb, p;
    const char* verdict;
  };
  const Case cases[] = {
      {&kS1, 0.23602091783223572, -0.5653234277308434, 0.4520117271323617, 0.7977134242065047,
       "Accept the null hypothesis"},
      {&kS2, 1.652037418041147, 1.7736660800823518, 8.789251178791833, 0.012343500998027316,
       "Reject the null hypothesis"},
  };
  for (const Case& c : cases) {
    data->activate();
    data->range("A1:A40").clear();
    column("A1", "x", *c.sample);
    run<frmNormalJB>("A1:A" + std::to_string(c.sample->size() + 1), {{"chkOutputToNewSheet", "1"}});
    platform::sheet::Worksheet& rep = *app.activeSheet();
    EXPECT_NEAR(rep.range("D11").value().asNumber(), c.s, 1e-12);
    EXPECT_NEAR(rep.range("D12").value().asNumber(), c.k, 1e-12);
    EXPECT_NEAR(rep.range("D13").value().asNumber(), c.jb, 1e-12);
    EXPECT_NEAR(rep.range("D14").value().asNumber(), c.p, 1e-12);
    EXPECT_EQ(rep.range("C17").text(), c.verdict);
  }
  // The worked example's formulas, anchor at A1.
  platform::sheet::Worksheet& rep = *app.activeSheet();
  EXPECT_EQ(rep.range("D8").formula(), "=COUNT(A2:A16)");
  EXPECT_EQ(rep.range("D11").formula(), "=SKEW(A2:A16)");
  EXPECT_EQ(rep.range("D13").formula(), "=$D$8/6*(D11^2+0.25*D12^2)");
  EXPECT_EQ(rep.range("D14").formula(), "=CHIDIST(D13,2)");
  EXPECT_EQ(rep.range("C17").formula(), "=IF($D$14<$D$5,\"Reject the null hypothesis\",\"Accept the null hypothesis\")");
  // A level typed later decides at once: p = 0.0123 accepts at 0.01.
  rep.range("D5").setValue(platform::formula::Value(0.01));
  EXPECT_EQ(rep.range("C17").text(), "Accept the null hypothesis");
}

// Fewer than four values have no kurtosis: refused by the count before anything is written,
// rather than a report of error values and a verdict read from one.
TEST_F(JarqueBeraTest, TooFewValuesForTheMomentsAreRefused) {
  column("A1", "x", {1.5, 2.5, 4});
  auto form = run<frmNormalJB>("A1:A4");
  EXPECT_EQ(messages().back(), "The data range holds 3 numbers; the analysis needs at least 4!");
  EXPECT_TRUE(form->isLoaded());
  EXPECT_TRUE(data->range("C1").value().isEmpty());
}

}  // namespace normality_jarque_bera_test
