#include <algorithm>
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
    data->range("A1:A300").clear();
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
  // A frequency steps from the row above: the count's step, or the same where the value is.
  EXPECT_EQ(rep.range("C2").formula(), "=D2");
  EXPECT_EQ(rep.range("C5").formula(), "=IF(D5=D4,C4,D5-D4)");
  for (int row = 2; row <= 21; ++row) {
    const double x = rep.range("A" + std::to_string(row)).value().asNumber();
    EXPECT_EQ(rep.range("C" + std::to_string(row)).value().asNumber(), std::count(kS1.begin(), kS1.end(), x)) << row;
  }
  EXPECT_EQ(rep.range("D5").formula(), "=MATCH(A5,$A$2:$A$21,1)");
  EXPECT_EQ(rep.range("E5").formula(), "=D5/$K$8");
  EXPECT_EQ(rep.range("F5").formula(), "=NORMDIST(A5,$K$9,$K$10,TRUE)");
  EXPECT_EQ(rep.range("G5").formula(), "=ABS(E5-F5)");
  EXPECT_EQ(rep.range("H5").formula(), "=ABS(E4-F5)");
  EXPECT_EQ(rep.range("H2").formula(), "=F2");
  EXPECT_EQ(rep.range("K8").formula(), "=COUNT(A2:A21)");
  EXPECT_EQ(rep.range("K11").formula(), "=MAX(G2:H21)");
  // Lilliefors' critical values for 20 values (lilliefors_reference.R).
  EXPECT_EQ(rep.range("K12").formula(),
            "=IF($K$5=0.2,0.1596557682,IF($K$5=0.15,0.1673537534,IF($K$5=0.1,0.1772025113,"
            "IF($K$5=0.05,0.192678459,IF($K$5=0.01,0.223518013,\"\")))))");
  EXPECT_EQ(rep.range("J15").formula(),
            "=IF($K$11>$K$12,\"Reject the null hypothesis\",\"Accept the null hypothesis\")");
  EXPECT_EQ(rep.range("J1").text(), "Kolmogorov-Smirnov Test");
  EXPECT_EQ(rep.range("K5").validation().formula1(), "0.2,0.15,0.1,0.05,0.01");
}

// D and p from R's nortest::lillie.test; the critical values at which its p value reaches
// the level (lilliefors_reference.R beside this file). The mean and deviation are the
// sample's own, so a D that the fully specified distribution's critical values accept may
// reject: the waiting times (p 0.0089) and R's precip (70 values, p 0.038) do at 0.05, and
// precip is accepted at 0.01.
TEST_F(KolmogorovSmirnovTest, StatisticAndCriticalValueAreLilliefors) {
  // R: cat(sprintf("%.1f", precip), sep = ", ")
  const std::vector<double> precip = {
      67.0, 54.7, 7.0,  48.5, 14.0, 17.2, 20.7, 13.0, 43.4, 40.2, 38.9, 54.5, 59.8, 48.3, 22.9, 11.5, 34.4, 35.1,
      38.7, 30.8, 30.6, 43.1, 56.8, 40.8, 41.8, 42.5, 31.0, 31.7, 30.2, 25.9, 49.2, 37.0, 35.9, 15.0, 30.2, 7.2,
      36.2, 45.5, 7.8,  33.4, 36.1, 40.2, 42.7, 42.5, 16.2, 39.0, 35.0, 37.0, 31.4, 37.6, 39.9, 36.2, 42.8, 46.4,
      24.7, 49.1, 46.0, 35.9, 7.8,  48.2, 15.2, 32.5, 44.7, 42.6, 38.8, 17.4, 40.8, 29.1, 14.6, 59.2};
  struct Case {
    std::vector<double> sample;
    const char* level;
    double d, critical;
    const char* verdict;
  };
  const Case cases[] = {
      {kS1, "0.05", 0.0693826343054711, 0.192678459003, "Accept the null hypothesis"},
      {kS2, "0.05", 0.256586619320563, 0.219565525601, "Reject the null hypothesis"},
      {kS2, "0.01", 0.256586619320563, 0.254220818786, "Reject the null hypothesis"},
      // Ties: 2, 3 and 5 repeat; the empirical distribution steps once per distinct value.
      {{1, 2, 2, 3, 3, 3, 4, 5, 5, 6}, "0.2", 0.200076947168763, 0.217110602143, "Accept the null hypothesis"},
      {precip, "0.05", 0.109086398258072, 0.105862977236, "Reject the null hypothesis"},
      {precip, "0.01", 0.109086398258072, 0.123456172442, "Accept the null hypothesis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sample.size()) + " values at " + c.level);
    platform::sheet::Worksheet& rep = report(c.sample, c.level);
    EXPECT_NEAR(rep.range("K11").value().asNumber(), c.d, 1e-12);
    EXPECT_NEAR(rep.range("K12").value().asNumber(), c.critical, 1e-10);
    EXPECT_EQ(rep.range("J15").text(), c.verdict);
  }
  // Each cumulative probability of the tied sample is the share at or below its value.
  report({1, 2, 2, 3, 3, 3, 4, 5, 5, 6});
  platform::sheet::Worksheet& rep = *app.activeSheet();
  const double share[] = {0.1, 0.3, 0.3, 0.6, 0.6, 0.6, 0.7, 0.9, 0.9, 1.0};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(rep.range("E" + std::to_string(i + 2)).value().asNumber(), share[i], 1e-15);
}

// The five critical values are written for the sample's size and picked by the level cell, from
// five values (the fewest the approximation is made for) through 100 and beyond it, where the
// statistic is scaled to 100 values; a level outside the list gives no critical value, and the
// report then accepts (lilliefors_reference.R).
TEST_F(KolmogorovSmirnovTest, CriticalValuesAtEveryLevelAndSize) {
  struct Case {
    int n;
    double critical[5];  // at 0.2, 0.15, 0.1, 0.05 and 0.01
  };
  const Case cases[] = {
      {5, {0.284993850975, 0.298735154925, 0.317306365956, 0.346176017182, 0.396237827130}},
      {35, {0.122773685538, 0.128693358977, 0.135949522645, 0.148141728218, 0.172345855662}},
      {36, {0.121133597419, 0.126974192138, 0.134118275501, 0.146159463955, 0.170060003758}},
      {250, {0.046846039366, 0.049104774647, 0.051892271944, 0.056688726582, 0.066168837942}},
  };
  const char* levels[] = {"0.2", "0.15", "0.1", "0.05", "0.01"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " values");
    std::vector<double> x(c.n);
    for (int i = 0; i < c.n; ++i) x[i] = std::sin(i * 1.7) * 3 + i * 0.01;
    platform::sheet::Worksheet& rep = report(x);
    for (int k = 0; k < 5; ++k) {
      rep.range("K5").setValue(platform::formula::Value(std::stod(levels[k])));
      EXPECT_NEAR(rep.range("K12").value().asNumber(), c.critical[k], 1e-10) << levels[k];
    }
    rep.range("K5").setValue(platform::formula::Value(0.3));
    EXPECT_EQ(rep.range("K12").value(), platform::formula::Value(""));
    EXPECT_EQ(rep.range("J15").text(), "Accept the null hypothesis");
  }
}

}  // namespace normality_kolmogorov_smirnov_test
