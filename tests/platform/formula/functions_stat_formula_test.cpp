// Statistical, distribution and matrix functions called from formulas: argument kinds, array
// arguments and results, and the legacy argument rules as the report formulas use them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/formula/fake_context.h"
#include "platform/formula/formula.h"

namespace platform::formula {
namespace formula_functions_stat_formula_test {

using testing::FakeContext;

::testing::AssertionResult near(const Value& got, double want, double tolerance = 1e-12) {
  if (!got.isNumber()) {
    return ::testing::AssertionFailure()
           << "got " << (got.isError() ? std::string(errorText(got.asError())) : "a non-number")
           << ", want " << want;
  }
  const double e =
      want == 0 ? std::fabs(got.asNumber()) : std::fabs(got.asNumber() - want) / std::fabs(want);
  if (e <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << got.asNumber() << " want " << want;
}

::testing::AssertionResult isError(const Value& got, ErrorCode want) {
  if (got.isError() && got.asError() == want) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "want " << errorText(want) << ", got "
                                       << (got.isError()    ? std::string(errorText(got.asError()))
                                           : got.isNumber() ? std::to_string(got.asNumber())
                                                            : "another value");
}

class StatFormula : public ::testing::Test {
 protected:
  void SetUp() override {
    // A1:A6 a sample with a text cell and a blank; B1:B6 paired values.
    ctx.set("A1:A6", {2, 4, "n/a", 4, Value(), 9});
    ctx.set("B1:B6", {1, 3, 5, 2, 8, 7});
  }
  FakeContext ctx;
};

TEST_F(StatFormula, ListArgumentsSkipTextAndBlanksInRanges) {
  // Numbers 2, 4, 4, 9: mean 4.75, sum of squared deviations 26.75 (by hand).
  EXPECT_TRUE(near(ctx.eval("=VAR(A1:A6)"), 26.75 / 3));
  EXPECT_TRUE(near(ctx.eval("=StDev(A1:A6)"), std::sqrt(26.75 / 3)));
  // Direct arguments count as numbers; several arguments pool into one sample.
  EXPECT_TRUE(near(ctx.eval("=VARP(A1:A2,A4,A6)"), 26.75 / 4));
  // The A forms count text as 0: 2, 4, 0, 4, 9 -> mean 3.8, sum of squares 44.8.
  EXPECT_TRUE(near(ctx.eval("=VARA(A1:A6)"), 44.8 / 4));
  EXPECT_TRUE(near(ctx.eval("=STDEVA(A1:A6)"), std::sqrt(44.8 / 4)));
  EXPECT_EQ(ctx.eval("=MODE(A1:A6)"), Value(4.0));
  EXPECT_EQ(ctx.eval("=MEDIAN(A1:A6)"), Value(4.0));
  EXPECT_EQ(ctx.eval("=Quartile(A1:A6,3)"), Value(5.25));
  EXPECT_EQ(ctx.eval("=RANK(4,A1:A6)"), Value(2.0));
  EXPECT_EQ(ctx.eval("=RANK(4,A1:A6,1)"), Value(2.0));
  EXPECT_TRUE(isError(ctx.eval("=RANK(5,A1:A6)"), ErrorCode::NA));
  // An error in the range stops the call with that error.
  ctx.setFormula("A5", "=1/0");
  EXPECT_TRUE(isError(ctx.eval("=STDEV(A1:A6)"), ErrorCode::Div0));
}

TEST_F(StatFormula, ReportCellsWithIsErrorGuards) {
  EXPECT_EQ(ctx.eval("=IF(IsError(Kurt(A1:A2)),\"\",Kurt(A1:A2))"), Value(""));
  EXPECT_EQ(ctx.eval("=IF(IsError(Mode(B1:B6)),\"\",Mode(B1:B6))"), Value(""));
  EXPECT_TRUE(near(ctx.eval("=IF(IsError(TrimMean(A1:A6,0.5)),\"\",TrimMean(A1:A6,0.5))"), 4));
}

TEST_F(StatFormula, LegacyDistributionArguments) {
  // Degrees of freedom are truncated: TINV(0.05, 10.9) is TINV(0.05, 10).
  EXPECT_EQ(ctx.eval("=TINV(0.05,10.9)"), ctx.eval("=TINV(0.05,10)"));
  // mpmath: 2.2281388519862747 (the t quantile of 0.975 at 10 degrees of freedom).
  EXPECT_TRUE(near(ctx.eval("=TINV(0.05,10)"), 2.2281388519862747));
  EXPECT_TRUE(near(ctx.eval("=TDIST(2.5,10,2)"), 3.1446844236608804e-2));
  EXPECT_TRUE(isError(ctx.eval("=TDIST(-1,10,2)"), ErrorCode::Num));
  EXPECT_TRUE(isError(ctx.eval("=TDIST(1,10,3)"), ErrorCode::Num));
  EXPECT_TRUE(isError(ctx.eval("=NORMSINV(1)"), ErrorCode::Num));
  EXPECT_TRUE(isError(ctx.eval("=GammaInv(1,2,1)"), ErrorCode::Num));
  EXPECT_TRUE(isError(ctx.eval("=HYPGEOMDIST(5,4,8,20)"), ErrorCode::Num));
  EXPECT_TRUE(isError(ctx.eval("=NORMDIST(1,0,0,TRUE)"), ErrorCode::Num));
  // Text that is a number converts; other text is #VALUE!.
  EXPECT_EQ(ctx.eval("=CHIDIST(\"3.84\",1)"), ctx.eval("=CHIDIST(3.84,1)"));
  EXPECT_TRUE(isError(ctx.eval("=CHIDIST(\"x\",1)"), ErrorCode::Value));
  EXPECT_EQ(ctx.eval("=BINOMDIST(0,1,0.5,FALSE)"), Value(0.5));
  EXPECT_EQ(ctx.eval("=POISSON(0,0,FALSE)"), Value(1.0));
  EXPECT_TRUE(near(ctx.eval("=BETADIST(2,8,10,1,3)"), ctx.eval("=BETADIST(0.5,8,10)").asNumber()));
  // CRITBINOM(1, p, alpha) is 0 or 1, as the random-draw formulas expect.
  EXPECT_EQ(ctx.eval("=CritBinom(1,0.3,0.5)"), Value(0.0));
  EXPECT_EQ(ctx.eval("=CritBinom(1,0.3,0.8)"), Value(1.0));
}

TEST_F(StatFormula, PairedFunctionsKeepPositions) {
  // Pairs with a text or blank on either side drop out: (2,1) (4,3) (4,2) (9,7).
  // By hand: mx = 4.75, my = 3.25, sxx = 26.75, sxy = 23.25, syy = 20.75.
  EXPECT_TRUE(near(ctx.eval("=SLOPE(B1:B6,A1:A6)"), 23.25 / 26.75));
  EXPECT_TRUE(near(ctx.eval("=CORREL(A1:A6,B1:B6)"), 23.25 / std::sqrt(26.75 * 20.75)));
  EXPECT_TRUE(near(ctx.eval("=PEARSON(A1:A6,B1:B6)"), 23.25 / std::sqrt(26.75 * 20.75)));
  EXPECT_TRUE(near(ctx.eval("=COVAR(A1:A6,B1:B6)"), 23.25 / 4));
  EXPECT_TRUE(isError(ctx.eval("=CORREL(A1:A6,B1:B5)"), ErrorCode::NA));
  // Arrays pair up too.
  EXPECT_TRUE(near(ctx.eval("=INTERCEPT({1,2,3},{1,2,3})"), 0, 0));
  EXPECT_TRUE(near(ctx.eval("=RSQ({1,2,4},{1,2,3})"), 27.0 / 28.0));
}

TEST_F(StatFormula, ArrayResults) {
  // y = 1 + 2x on C1:C4 / D1:D4; the statistics block has #N/A in its unused cells.
  ctx.set("C1:C4", {3, 5, 7, 9});
  ctx.set("D1:D4", {1, 2, 3, 4});
  const Operand block = ctx.evalArray("=LinEst(C1:C4,D1:D4,,True)");
  ASSERT_TRUE(block.isArray());
  ASSERT_EQ(block.array().rows(), 5);
  ASSERT_EQ(block.array().cols(), 2);
  EXPECT_TRUE(near(block.array().at(0, 0), 2));
  EXPECT_TRUE(near(block.array().at(0, 1), 1, 1e-14));
  EXPECT_EQ(block.array().at(3, 1), Value(2.0));
  // Without a constant there is no standard error of the intercept.
  const Operand origin = ctx.evalArray("=LINEST(C1:C4,D1:D4,FALSE,TRUE)");
  ASSERT_TRUE(origin.isArray());
  EXPECT_TRUE(isError(origin.array().at(1, 1), ErrorCode::NA));
  EXPECT_EQ(origin.array().at(0, 1), Value(0.0));
  // INDEX into the block, as the regression reports read R squared.
  EXPECT_TRUE(near(ctx.eval("=INDEX(LinEst(C1:C4,D1:D4,TRUE,TRUE),3,1)"), 1));
  EXPECT_TRUE(near(ctx.eval("=TREND(C1:C4,D1:D4,10)"), 21));
  const Operand freq = ctx.evalArray("=FREQUENCY(A1:A6,{3,5})");
  ASSERT_TRUE(freq.isArray());
  ASSERT_EQ(freq.array().rows(), 3);
  EXPECT_EQ(freq.array().at(0, 0), Value(1.0));
  EXPECT_EQ(freq.array().at(1, 0), Value(2.0));
  EXPECT_EQ(freq.array().at(2, 0), Value(1.0));
  // Logicals inside arrays are skipped, as the report's FREQUENCY(IF(...), IF(...)) relies on.
  const Operand picked = ctx.evalArray("=FREQUENCY(IF(B1:B6>4,B1:B6),{6})");
  ASSERT_TRUE(picked.isArray());
  ASSERT_EQ(picked.array().rows(), 2);
  EXPECT_EQ(picked.array().at(0, 0), Value(1.0));  // 5
  EXPECT_EQ(picked.array().at(1, 0), Value(2.0));  // 8, 7
  // (X'X)^-1 X'y by matrix functions gives the same coefficients.
  ctx.set("E1:F4", {1, 1, 1, 2, 1, 3, 1, 4});
  const Operand beta = ctx.evalArray(
      "=MMULT(MINVERSE(MMULT(TRANSPOSE(E1:F4),E1:F4)),MMULT(TRANSPOSE(E1:F4),C1:C4))");
  ASSERT_TRUE(beta.isArray());
  EXPECT_TRUE(near(beta.array().at(0, 0), 1, 1e-13));
  EXPECT_TRUE(near(beta.array().at(1, 0), 2, 1e-14));
  EXPECT_TRUE(near(ctx.eval("=MDETERM({1,2;3,4})"), -2, 1e-15));
  EXPECT_TRUE(isError(ctx.eval("=MMULT(A1:A6,B1:B6)"), ErrorCode::Value));
  // A product of more cells than an array may hold (2,100^2 > 4,194,304) is #NUM! before its
  // memory is taken; its transpose, one cell, is computed.
  for (int r = 1; r <= 2100; ++r) ctx.set("Z" + std::to_string(r), 1);
  EXPECT_TRUE(isError(ctx.eval("=MMULT(Z1:Z2100,TRANSPOSE(Z1:Z2100))"), ErrorCode::Num));
  EXPECT_TRUE(near(ctx.eval("=MMULT(TRANSPOSE(Z1:Z2100),Z1:Z2100)"), 2100));
  // A single known y: the default x {1} is redundant beside the intercept, so slope 0, b = y.
  const Operand single = ctx.evalArray("=LINEST(2)");
  ASSERT_TRUE(single.isArray());
  ASSERT_EQ(single.array().cols(), 2);
  EXPECT_EQ(single.array().at(0, 0), Value(0.0));
  EXPECT_EQ(single.array().at(0, 1), Value(2.0));
  EXPECT_TRUE(near(ctx.eval("=TREND(2,,5)"), 2));
  EXPECT_TRUE(near(ctx.eval("=GROWTH(2)"), 2));
  EXPECT_TRUE(near(ctx.eval("=MINVERSE(4)"), 0.25));
  EXPECT_TRUE(near(ctx.eval("=MDETERM(4)"), 4));
  EXPECT_TRUE(near(ctx.eval("=MMULT(3,4)"), 12));
}

// X'X of NIST's Longley design (a column of ones and six series in units from 1 to 5·10^5):
// its rows and columns differ by ten orders of magnitude. Judged and inverted unscaled it is
// singular; scaled, its inverse keeps eight digits and more. References: R 4.2,
// chol2inv(qr.R(qr(D))) and prod(diag(qr.R(qr(D))))^2 on the design D itself.
TEST_F(StatFormula, InverseAndDeterminantOfABadlyScaledMatrix) {
  const double longley[16][6] = {
      {83.0, 234289, 2356, 1590, 107608, 1947},  {88.5, 259426, 2325, 1456, 108632, 1948},
      {88.2, 258054, 3682, 1616, 109773, 1949},  {89.5, 284599, 3351, 1650, 110929, 1950},
      {96.2, 328975, 2099, 3099, 112075, 1951},  {98.1, 346999, 1932, 3594, 113270, 1952},
      {99.0, 365385, 1870, 3547, 115094, 1953},  {100.0, 363112, 3578, 3350, 116219, 1954},
      {101.2, 397469, 2904, 3048, 117388, 1955}, {104.6, 419180, 2822, 2857, 118734, 1956},
      {108.4, 442769, 2936, 2798, 120445, 1957}, {110.8, 444546, 4681, 2637, 121950, 1958},
      {112.6, 482704, 3813, 2552, 123366, 1959}, {114.2, 502601, 3931, 2514, 125368, 1960},
      {115.7, 518173, 4806, 2572, 127852, 1961}, {116.9, 554894, 4007, 2827, 130081, 1962}};
  for (int r = 0; r < 16; ++r) {
    const std::string row = std::to_string(r + 1);
    ctx.set("H" + row, Value(1.0));
    for (int c = 0; c < 6; ++c) ctx.set(std::string(1, char('I' + c)) + row, Value(longley[r][c]));
  }
  const Operand inverse = ctx.evalArray("=MINVERSE(MMULT(TRANSPOSE(H1:N16),H1:N16))");
  ASSERT_TRUE(inverse.isArray());
  const double diagonal[7] = {8531122.5674582887,     0.077586125299512074,   1.2069031668748622e-08,
                              2.5666505251798551e-06, 4.9403260256280654e-07, 5.4993854263101601e-07,
                              2.2322958747261561};
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(near(inverse.array().at(i, i), diagonal[i], 1e-8)) << i;
  EXPECT_TRUE(near(inverse.array().at(0, 6), -4362.5870985221309, 1e-8));
  EXPECT_TRUE(near(ctx.eval("=MDETERM(MMULT(TRANSPOSE(H1:N16),H1:N16))"), 1.5363083440501758e+33, 1e-6));
  // Exactly dependent columns stay singular, however they are scaled.
  EXPECT_TRUE(isError(ctx.eval("=INDEX(MINVERSE({1,2,3;2,4,6;1,0,1}),1,1)"), ErrorCode::Num));
  EXPECT_EQ(ctx.eval("=MDETERM({1E-200,2E-200;3E+100,6E+100})"), Value(0.0));
  EXPECT_TRUE(near(ctx.eval("=MDETERM({1E-200,0;0,1E+200})"), 1, 1e-15));
}

TEST_F(StatFormula, Tests) {
  // With A3 = 5 and A5 = 8 the pairs are (2,1) (4,3) (5,5) (4,2) (8,8) (9,7): differences
  // 1, 1, 0, 2, 0, 2, mean 1, sd sqrt(0.8), t = sqrt(7.5) on 5 degrees of freedom.
  // Expected values, mpmath at 40 digits: p = betainc(df/2, 1/2, 0, df/(df + t^2), reg.) for
  // two tails; Welch's df = (v1 + v2)^2 / (v1^2/(n1-1) + v2^2/(n2-1)) in fractions.
  ctx.set("A3", 5);
  ctx.set("A5", 8);
  EXPECT_TRUE(near(ctx.eval("=TTEST(A1:A6,B1:B6,2,1)"), 0.04085940385929584));
  EXPECT_TRUE(near(ctx.eval("=TTEST({3,4,5,6},{1,2,3,4},2,2)"), 0.070987654320987654));
  EXPECT_TRUE(near(ctx.eval("=TTEST({3,4,5,6,10},{1,2,3},1,3)"), 0.019822972756831529));
  EXPECT_TRUE(isError(ctx.eval("=TTEST({3,4,5,6},{1,2,3,4},2,1)"), ErrorCode::Div0));
  EXPECT_TRUE(isError(ctx.eval("=TTEST(A1:A6,B1:B6,3,1)"), ErrorCode::Num));
  EXPECT_TRUE(isError(ctx.eval("=TTEST(A1:A6,B1:B5,2,1)"), ErrorCode::NA));
  EXPECT_TRUE(near(ctx.eval("=CHITEST({10,20;30,40},{10,20;30,40})"), 1));
  EXPECT_TRUE(isError(ctx.eval("=CHITEST({10,20},{10;20})"), ErrorCode::NA));
  // ZTEST: one-tailed upper probability of the mean of 2, 4, 5, 4, 8, 9 (mean 16/3) against 4
  // with sigma 2: 1 - Phi((16/3 - 4) / (2 / sqrt(6))), mpmath erfc(z / sqrt(2)) / 2.
  EXPECT_TRUE(near(ctx.eval("=ZTEST(A1:A6,4,2)"), 0.051235217429874714));
}

}  // namespace formula_functions_stat_formula_test
}  // namespace platform::formula
