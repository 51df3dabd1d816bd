// The sign, run and median reports against R and statsmodels/SciPy (references.R,
// references.py), and the tabled critical values they pick.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "analyses/hypothesis/nonparametric/Dorn_HypoEstiNpCoef.h"
#include "core/Dorn_Func.h"
#include "core/stat_helpers.h"
#include "analyses/hypothesis/hypothesis_fixture.h"
#include "np_fixture.h"
#include "platform/sheet/worksheet.h"

namespace nonparametric_references_test {

using namespace Dorn_HypoEsti;
using np_testing::NpTest;
using platform::formula::Value;

class References : public NpTest {};

// 14 pairs, one tied: 11 plus and 2 minus signs of 13 untied pairs; R's binom.test(2, 13) gives
// p 0.02246, so 95% and 90% reject and 99% accepts (the table's values reject exactly when
// binom.test's p is at most the level).
TEST_F(References, SignTestAgainstBinomTest) {
  column("A1", "A", {12.1, 13.4, 11.8, 14.2, 12.9, 13.7, 12.5, 14.8, 13.1, 12.2, 13.9, 14.5, 13.3, 12.6});
  column("B1", "B", {11.5, 13.4, 12.0, 13.1, 12.1, 12.8, 12.7, 13.6, 12.4, 11.9, 13.0, 13.8, 12.9, 12.2});
  ASSERT_TRUE(WriteSignTest(at("A1:A15"), at("B1:B15"), options("D1")));
  EXPECT_EQ(text("D1"), "Sample A");
  EXPECT_EQ(formula("F2"), "=IF($D$2>$E$2,\"+\",IF($D$2<$E$2,\"-\",\"0\"))");
  EXPECT_EQ(text("F3"), "0");
  EXPECT_EQ(number("I10"), 11);
  EXPECT_EQ(number("I11"), 2);
  EXPECT_EQ(number("I12"), 2);
  EXPECT_EQ(number("I13"), 13);
  EXPECT_EQ(text("I5"), "＝0");
  const std::string c = GetSignCoef(13);
  EXPECT_EQ(formula("I14"), "=IF(ROUND(1-$I$7,6)=0.01," + Dorn_Func::GetSplitItem(",", c, 0) +
                                ",IF(ROUND(1-$I$7,6)=0.05," + Dorn_Func::GetSplitItem(",", c, 1) +
                                ",IF(ROUND(1-$I$7,6)=0.1," + Dorn_Func::GetSplitItem(",", c, 2) +
                                ",IF(ROUND(1-$I$7,6)=0.25," + Dorn_Func::GetSplitItem(",", c, 3) + ",\"\"))))");
  const double p = 0.02246094;
  for (double level : {0.99, 0.95, 0.9, 0.75}) {
    at("I7").setValue(Value(level));
    EXPECT_EQ(text("I17"), p <= 1 - level ? "Reject the null hypothesis" : "Accept the null hypothesis") << level;
  }
}

// Pairs form by position in the two ranges: a value beside an empty cell is refused by name
// with nothing written, as the paired t test refuses it; a pair empty in both samples is left
// out, never shifted onto the next value; 2 untied pairs lie outside the table's 3 to 90.
TEST_F(References, SignTestPairsByPositionAndNoticesTotalsOutsideTheTable) {
  column("A1", "A", {5, 6, 7, 8});
  column("B1", "B", {4, 9, 1, 8});
  at("B3").clearContents();
  EXPECT_FALSE(WriteSignTest(at("A1:A5"), at("B1:B5"), options("D1")));
  EXPECT_EQ(messages().back(), "Cell $A$3 holds a value, but its partner $B$3 is empty!");
  EXPECT_TRUE(at("D1").value().isEmpty());
  at("A3").clearContents();
  ASSERT_TRUE(WriteSignTest(at("A1:A5"), at("B1:B5"), options("D1")));
  EXPECT_EQ(number("D2"), 5);
  EXPECT_EQ(number("E2"), 4);
  EXPECT_EQ(number("D3"), 7);
  EXPECT_EQ(number("E3"), 1);
  EXPECT_EQ(number("D4"), 8);
  EXPECT_TRUE(at("D5").value().isEmpty());
  EXPECT_EQ(number("I13"), 2);
  EXPECT_EQ(text("I14"), "Total number must between 3 to 90.");
  EXPECT_EQ(text("I17"), "");
}

// MASS's immer (the barley yields of 1931 and 1932 at 30 sites) with the 1932 yield of the
// fourth site missing: refused through the runner, naming the cell, nothing saved.
class SignRunner : public tests_testing::RunnerTest {};

TEST_F(SignRunner, APairWithOneYieldMissingIsRefusedByName) {
  const char* const immer =
      "Y1,Y2\n81,80.7\n105.4,82.3\n119.7,80.4\n109.7,\n98.3,84.2\n146.6,100.4\n142,115.5\n150.7,112.2\n"
      "191.5,147.7\n145.7,108.1\n82.3,103.1\n77.3,105.1\n78.4,116.5\n131.3,139.9\n89.6,129.6\n119.8,98.9\n"
      "121.4,61.9\n124,96.2\n140.8,125.5\n124.8,75.7\n98.9,66.4\n89,49.9\n69.1,96.7\n89.3,61.9\n104.1,80.3\n"
      "86.9,67.7\n77.1,66.7\n78.9,67.4\n101.8,91.8\n96,94.1\n";
  std::string printed;
  EXPECT_NE(run(immer, "data!A1:B31", "ShowfrmHypoEstiNpSignTest", {}, printed), 0);
  EXPECT_NE(printed.find("Cell $A$5 holds a value, but its partner $B$5 is empty!"), std::string::npos) << printed;
  EXPECT_FALSE(std::filesystem::exists(dir / "out.xlsx"));
}

// 25 observations in sheet order, both codes at most 20 times: the tabled variant, whose
// conclusion reads the limits when it is computed; statsmodels' runstest_1samp (cutoff the
// mean, no correction) gives z 0.2821 and p 0.7779 for the same data, which the normal rows
// of a sequence beyond the table reproduce below.
TEST_F(References, RunTestForRandomness) {
  const std::vector<double> seq = {10.2, 9.8, 10.5, 10.9, 9.6, 9.9, 10.4, 10.1, 9.5, 9.7, 10.8, 10.6, 10.3,
                                   9.4,  9.9, 10.7, 10.2, 9.3, 9.8, 10.5, 10.6, 9.6, 10.9, 10.1, 9.2};
  column("K1", "x", seq);
  ASSERT_TRUE(WriteRunTest(at("K1:K26"), options("A1")));
  EXPECT_EQ(formula("B2"), "=IF(A2>=AVERAGE($A$2:$A$26),\"A\",\"B\")");
  EXPECT_EQ(formula("C2"), "=IF(B2=B1,0,1)");
  EXPECT_EQ(formula("C3"), "=IF(B3=B2,0,1)");
  EXPECT_EQ(formula("F10"), "=SUM($C$2:$C$26)");
  EXPECT_EQ(formula("F11"), "=COUNTIF($B$2:$B$26,\"A\")");
  const double na = number("F11"), nb = number("F12"), runs = number("F10");
  EXPECT_EQ(na + nb, 25);
  // The same statistic as statsmodels from the report's own counts.
  const double e = 2 * na * nb / 25 + 1, d = 2 * na * nb * (2 * na * nb - 25) / (25.0 * 25 * 24);
  EXPECT_NEAR((runs - e) / std::sqrt(d), 0.2820888798078338, 1e-12);
  EXPECT_EQ(text("E14"), "    RL");
  const double rl = number("F14"), ru = number("F15");
  EXPECT_EQ(text("F18"), runs <= rl || runs >= ru ? "Reject the null hypothesis" : "Accept the null hypothesis");
  // At 90% the limits of the other level, read by the same conclusion.
  at("F5").setValue(Value(0.9));
  const std::string limits = GetRunsCoef(static_cast<int>(na), static_cast<int>(nb), 0);
  EXPECT_EQ(formula("F14"), "=IF(ROUND(1-$F$5,6)=0.05," + Dorn_Func::GetSplitItem(",", limits, 0) +
                                ",IF(ROUND(1-$F$5,6)=0.1," + Dorn_Func::GetSplitItem(",", limits, 1) + ",\"\"))");
  at("F5").setValue(Value(0.8));
  EXPECT_EQ(text("F18"), "");
}

// 22 low values and 3 high ones: 22 codes "B" take the normal rows; z and p of the report's
// counts against statsmodels' forms.
TEST_F(References, RunTestNormalVariant) {
  std::vector<double> seq(25, 1.0);
  seq[4] = seq[12] = seq[20] = 10;
  column("K1", "x", seq);
  ASSERT_TRUE(WriteRunTest(at("K1:K26"), options("A1")));
  EXPECT_EQ(formula("F13"), "=2*$F$11*$F$12/($F$11+$F$12)+1");
  EXPECT_EQ(formula("F15"), "=($F$10-$F$13)/$F$14^0.5");
  EXPECT_EQ(formula("F18"), "=2*NORMSDIST(-ABS($F$15))");
  EXPECT_EQ(formula("F21"), "=IF($F$18<1-$F$5,\"Reject the null hypothesis\",\"Accept the null hypothesis\")");
  EXPECT_EQ(number("F10"), 7);
  EXPECT_EQ(number("F11"), 3);
  // runstest_1samp of this sequence: runs 7, z = (7 - 6.28)/sqrt(0.8467...).
  const double e = 2.0 * 3 * 22 / 25 + 1, d = 2.0 * 3 * 22 * (2 * 3 * 22 - 25) / (25.0 * 25 * 24);
  EXPECT_NEAR(number("F15"), (7 - e) / std::sqrt(d), 1e-12);
  EXPECT_EQ(text("F21"), "Accept the null hypothesis");
}

// 1 and 2 alternating 200 times: 200 runs, z 14.04, and a p value far below 1E-16 that keeps
// its digits (R 4.2.2: 2 * pnorm(-z) with z from the counts about the mean, as above).
TEST_F(References, RunTestFarInTheTail) {
  std::vector<double> seq;
  for (int i = 0; i < 200; ++i) seq.push_back(i % 2 ? 2 : 1);
  column("K1", "x", seq);
  ASSERT_TRUE(WriteRunTest(at("K1:K201"), options("A1")));
  EXPECT_EQ(number("F10"), 200);
  EXPECT_NEAR(number("F15"), 14.036025078347503, 1e-12);
  EXPECT_NEAR(number("F18"), 9.3829813881578381e-45, 1e-9 * 9.3829813881578381e-45);
}

// 25 and 20 values interleaved: 41 runs in the exchange sort's order; statsmodels' Runs on the
// sorted tags gives z 5.4302 and p 5.63e-8.
TEST_F(References, RunTestForDifference) {
  std::vector<double> s1, s2;
  for (int v = 1; v <= 25; ++v) s1.push_back(v);
  for (int v = 3; v <= 22; ++v) s2.push_back(v + 0.5);
  column("K1", "a", s1);
  column("L1", "b", s2);
  ASSERT_TRUE(WriteRunTestDiff(at("K1:K26"), at("L1:L21"), options("A1")));
  EXPECT_EQ(formula("C2"), "=IF($A$2=$A$1,0,1)");
  EXPECT_EQ(formula("C3"), "=IF($A$3=$A$2,0,1)");
  EXPECT_EQ(number("F10"), 41);
  EXPECT_NEAR(number("F15"), 5.430185171314547, 1e-9);
  EXPECT_NEAR(number("F18"), 5.6295609185704735e-08, 1e-15);
  EXPECT_EQ(text("F21"), "Reject the null hypothesis");
}

// Ties across the samples follow the exchange sort: 1 2 against 2 1 sorts to A B B A, 3 runs,
// where a stable sort would give A B A B and 4.
TEST_F(References, RunTestForDifferenceKeepsTheExchangeSortsTies) {
  column("K1", "a", {1, 2});
  column("L1", "b", {2, 1});
  ASSERT_TRUE(WriteRunTestDiff(at("K1:K3"), at("L1:L3"), options("A1")));
  EXPECT_EQ(text("A2") + text("A3") + text("A4") + text("A5"), "ABBA");
  EXPECT_EQ(number("F10"), 3);
  EXPECT_EQ(formula("F18"), "=IF($F$10<=$F$14,\"Reject the null hypothesis\",\"Accept the null hypothesis\")");
}

// 20 values about m0 = 5: 16 above, 3 below, one equal (n' = 19). Two-tailed: r 3 against the
// tabled value of 19 (binom.test p 0.0044 rejects); upper-tailed: r counts the 3 below against
// CritBinom(19, 0.5, 0.05) - 1 = 5 (R: qbinom(0.05, 19, 0.5) - 1); lower-tailed: the 16 above
// accept. The interval of k = 6 (R: the largest k with pbinom(k - 1, 20, 0.5) <= 0.025) runs
// from 5.3 to 6.8.
TEST_F(References, OneSampleMedian) {
  column("A1", "x", {4.8, 5.3, 6.1, 4.2, 5.9, 6.8, 5.5, 7.2, 6.4, 5.0, 6.6, 7.9, 5.7, 6.2, 4.6, 6.9, 7.4, 5.2, 6.0, 8.3});
  NpOptions o = options("C1");
  o.HypoDiff = 5;
  ASSERT_TRUE(WriteMedianOneSmpTest(at("A1:A21"), o));
  EXPECT_EQ(formula("D11"), "=COUNT($A$2:$A$21)");
  EXPECT_EQ(number("D11"), 20);
  EXPECT_EQ(number("D13"), 6);
  EXPECT_EQ(number("D14"), 3);
  EXPECT_EQ(number("D18"), 5.3);
  EXPECT_EQ(number("D19"), 6.8);
  EXPECT_EQ(text("D22"), "Reject the null hypothesis");
  EXPECT_EQ(text("C17"), "95% Confidence Interval");
  at("D4").setValue(Value("2. Greater than (Upper-tailed)"));
  EXPECT_EQ(number("D14"), 3);
  EXPECT_EQ(number("D15"), 5);
  EXPECT_EQ(text("D19"), "");
  EXPECT_EQ(number("F6"), 8.3);  // the chart's upper end: the largest value
  EXPECT_EQ(text("D22"), "Reject the null hypothesis");
  at("D4").setValue(Value("3. Less than (Lower-tailed)"));
  EXPECT_EQ(number("D14"), 16);
  EXPECT_EQ(text("D22"), "Accept the null hypothesis");
}

// Samples 1..5 and 6..10 (the worked example): combined median 5.5, a = 0, b = 5, c = 5, d = 0,
// chi-square 10 > 3.841; and 8 against 8 values against scipy.stats.median_test (ties ignored,
// no correction): chi-square 4 with the table 6 2 / 2 6.
TEST_F(References, TwoSampleMedian) {
  column("A1", "A", {1, 2, 3, 4, 5});
  column("B1", "B", {6, 7, 8, 9, 10});
  ASSERT_TRUE(WriteMedianTwoSmpTest(at("A1:A6"), at("B1:B6"), options("D1")));
  EXPECT_EQ(formula("H8"), "=COUNT($D$2:$D$6)");
  EXPECT_EQ(formula("H13"), "=MEDIAN($D$2:$E$6)");
  EXPECT_EQ(formula("H14"), "=SUMPRODUCT(($D$2:$D$6>$H$13)*1)");
  EXPECT_EQ(formula("H16"), "=SUMPRODUCT(($D$2:$D$6<$H$13)*1)");
  EXPECT_EQ(formula("H18"), "=SUM($H$14:$H$17)");
  EXPECT_EQ(formula("H19"),
            "=IF(($H$14+$H$16)*($H$15+$H$17)*($H$14+$H$15)*($H$16+$H$17)=0,\"\",($H$18*($H$14*$H$17-$H$15*$H$16)^2)/"
            "(($H$14+$H$16)*($H$15+$H$17)*($H$14+$H$15)*($H$16+$H$17)))");
  EXPECT_EQ(formula("H20"), "=CHIINV(1-$H$5,1)");
  EXPECT_EQ(formula("H23"),
            "=IF($H$19=\"\",\"\",IF($H$19<=$H$20,\"Accept the null hypothesis\",\"Reject the null hypothesis\"))");
  EXPECT_EQ(number("H13"), 5.5);
  EXPECT_EQ(number("H19"), 10);
  EXPECT_NEAR(number("H20"), 3.841458820694124, 1e-9);
  EXPECT_EQ(text("H23"), "Reject the null hypothesis");
  EXPECT_EQ(text("G19"), "χ20");

  column("A1", "A", {7.1, 8.4, 6.9, 9.2, 8.8, 7.5, 9.9, 8.1});
  column("B1", "B", {6.2, 7.0, 5.8, 7.3, 6.6, 8.0, 6.4, 7.1});
  ASSERT_TRUE(WriteMedianTwoSmpTest(at("A1:A9"), at("B1:B9"), options("M1")));
  EXPECT_NEAR(number("Q13"), 7.2, 1e-12);
  EXPECT_EQ(number("Q14"), 6);
  EXPECT_EQ(number("Q15"), 2);
  EXPECT_EQ(number("Q16"), 2);
  EXPECT_EQ(number("Q17"), 6);
  EXPECT_NEAR(number("Q19"), 4.0, 1e-12);
  EXPECT_EQ(text("Q23"), "Reject the null hypothesis");
}

}  // namespace nonparametric_references_test
