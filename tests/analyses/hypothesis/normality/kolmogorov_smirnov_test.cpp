#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "analyses/hypothesis/normality/frmNormal.h"
#include "normality_fixture.h"

namespace normality_kolmogorov_smirnov_test {

using Dorn_Normality::frmNormalKS;
using normality_testing::kS1;
using normality_testing::kS2;
using normality_testing::NormalityTest;

class KolmogorovSmirnovTest : public NormalityTest {
 protected:
  // Runs the test on a new sheet, where the report starts at A1.
  platform::sheet::Worksheet& report(const std::vector<double>& sample, const std::string& level = "0.05") {
    data->activate();
    data->range("A1:A100").clear();
    column("A1", "x", sample);
    run<frmNormalKS>("A1:A" + std::to_string(sample.size() + 1), {{"chkOutputToNewSheet", "1"}, {"cmbLevel", level}});
    EXPECT_TRUE(messages().empty()) << messages().front();
    return *app.activeSheet();
  }
};

// The sorted copy and the rows of the frequency table as the worked example lays them out;
// the cumulative frequency counts the values at or below the row's value, so ties count once.
TEST_F(KolmogorovSmirnovTest, TheReportOfTheWorkedExample) {
  platform::sheet::Worksheet& rep = report(kS1);
  EXPECT_EQ(rep.range("A2").value().asNumber(), 9.78);
  EXPECT_EQ(rep.range("A21").value().asNumber(), 10.33);
  EXPECT_EQ(rep.range("B5").value().asNumber(), 4);
  EXPECT_EQ(rep.range("C5").formula(), "=COUNTIF($A$2:$A$21,A5)");
  EXPECT_EQ(rep.range("D5").formula(), "=MATCH(A5,$A$2:$A$21,1)");
  EXPECT_EQ(rep.range("E5").formula(), "=D5/$K$8");
  EXPECT_EQ(rep.range("F5").formula(), "=NORMDIST(A5,$K$9,$K$10,TRUE)");
  EXPECT_EQ(rep.range("G5").formula(), "=ABS(E5-F5)");
  EXPECT_EQ(rep.range("H5").formula(), "=ABS(E4-F5)");
  EXPECT_EQ(rep.range("H2").formula(), "=F2");
  EXPECT_EQ(rep.range("K8").formula(), "=COUNT(A2:A21)");
  EXPECT_EQ(rep.range("K11").formula(), "=MAX(G2:H21)");
  EXPECT_EQ(rep.range("K12").formula(),
            "=IF($K$5=0.2,0.2315186231,IF($K$5=0.15,0.2458717742,IF($K$5=0.1,0.2647305722,"
            "IF($K$5=0.05,0.2940753144,IF($K$5=0.01,0.3524108916,\"\")))))");
  EXPECT_EQ(rep.range("J15").formula(),
            "=IF($K$11>$K$12,\"Reject the null hypothesis\",\"Accept the null hypothesis\")");
  EXPECT_EQ(rep.range("J1").text(), "Kolmogorov-Smirnov Test");
  EXPECT_EQ(rep.range("K5").validation().formula1(), "0.2,0.15,0.1,0.05,0.01");
}

// D from scipy.stats.kstest(x, 'norm', args=(mean, sd with ddof 1)) (statsmodels' lilliefors
// gives the same statistic); critical values from scipy.stats.kstwo.ppf(1 - α, n), which
// tblKS holds to ten digits.
TEST_F(KolmogorovSmirnovTest, StatisticAndCriticalValueAgreeWithTheReferences) {
  struct Case {
    std::vector<double> sample;
    double d, critical05;
    const char* verdict;
  };
  const Case cases[] = {
      {kS1, 0.0693826343054712, 0.2940753144343289, "Accept the null hypothesis"},
      {kS2, 0.25658661932056337, 0.33759613645999925, "Accept the null hypothesis"},
      // Ties: 2, 3 and 5 repeat; the empirical distribution steps once per distinct value.
      {{1, 2, 2, 3, 3, 3, 4, 5, 5, 6}, 0.20007694716876329, 0.40924608477750496, "Accept the null hypothesis"},
  };
  for (const Case& c : cases) {
    platform::sheet::Worksheet& rep = report(c.sample);
    EXPECT_NEAR(rep.range("K11").value().asNumber(), c.d, 1e-12);
    EXPECT_NEAR(rep.range("K12").value().asNumber(), c.critical05, 1e-10);
    EXPECT_EQ(rep.range("J15").text(), c.verdict);
  }
  // Each cumulative probability of the tied sample is the share at or below its value.
  platform::sheet::Worksheet& rep = *app.activeSheet();
  const double share[] = {0.1, 0.3, 0.3, 0.6, 0.6, 0.6, 0.7, 0.9, 0.9, 1.0};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(rep.range("E" + std::to_string(i + 2)).value().asNumber(), share[i], 1e-15);
}

// Up to 35 values the critical values are constants from the table; from 36 on the formula
// computes them from the count; a level outside the list gives no critical value, and the
// report then accepts.
TEST_F(KolmogorovSmirnovTest, CriticalValuesByTableAndByFormula) {
  std::vector<double> x(36);
  for (int i = 0; i < 36; ++i) x[i] = std::sin(i * 1.7) * 3 + i * 0.01;
  std::vector<double> first35(x.begin(), x.begin() + 35);
  EXPECT_NEAR(report(first35).range("K12").value().asNumber(), 0.2242465789, 1e-10);
  platform::sheet::Worksheet& rep = report(x, "0.2");
  EXPECT_EQ(rep.range("K12").formula(),
            "=IF($K$5=0.2,ROUND(1.07/$K$8^0.5,3),IF($K$5=0.15,ROUND(1.14/$K$8^0.5,3),"
            "IF($K$5=0.1,ROUND(1.22/$K$8^0.5,3),IF($K$5=0.05,ROUND(1.36/$K$8^0.5,3),"
            "IF($K$5=0.01,ROUND(1.63/$K$8^0.5,3),\"\")))))");
  EXPECT_EQ(rep.range("K12").value().asNumber(), 0.178);  // 1.07/6
  rep.range("K5").setValue(platform::formula::Value(0.01));
  EXPECT_EQ(rep.range("K12").value().asNumber(), 0.272);  // 1.63/6
  rep.range("K5").setValue(platform::formula::Value(0.3));
  EXPECT_EQ(rep.range("K12").value(), platform::formula::Value(""));
  EXPECT_EQ(rep.range("J15").text(), "Accept the null hypothesis");
}

}  // namespace normality_kolmogorov_smirnov_test
