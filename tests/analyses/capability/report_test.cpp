// The report's performance, indices, Box-Cox scale, histogram, normality tests and constants
// table. Expected values from reference_values.py (SciPy 1.10) and, for the Anderson-Darling
// statistics and p values, R 4.2.2 nortest::ad.test over the same 100 values and their square
// roots.

#include <cmath>

#include "analyses/capability/Dorn_QTools.h"
#include "capability_fixture.h"

namespace capability_testing {
namespace capability_report_test {

using platform::formula::Value;

// n = 5, k = 20 with LSL 9.5, target 10.05, USL 10.5 and the dialog's defaults (pooled
// estimate unbiased within, no unbiasing overall).
class CapabilityReport : public CapabilityTest {
 protected:
  void SetUp() override {
    report(subgroups(5, 20), {{"txtSpecL", "9.5"}, {"txtTarget", "10.05"}, {"txtSpecU", "10.5"}});
    ASSERT_TRUE(messages().empty()) << messages().front();
  }
};

TEST_F(CapabilityReport, PerformanceAndIndicesMatchTheNormalModel) {
  struct Row {
    int row;
    double expected;
  };
  const Row rows[] = {
      {42, 9.9985},                                                          // the mean
      {49, 0.357292391193221},  {50, 0.335030150912126},                     // sigma within, overall
      {54, 81475.3824601154},   {55, 80217.1631091799},  {56, 161692.545569295},
      {58, 68385.2335014428},   {59, 67212.2162728572},  {60, 135597.4497743},
      {68, 0.466471357282653},  {69, 0.465071943210805}, {70, 0.467870771354501}, {71, 0.465071943210805},
      {72, 1 / 0.466471357282653},
      {74, 0.497467664366665},  {75, 0.495975261373565}, {76, 0.498960067359765}, {77, 0.495975261373565},
      {80, 1.39521582963242},   {83, 0.0802171631091799},
      {86, 0.339004782302909},  {87, 0.491635149022016},
      {91, 9.9985 - 3 * 0.357292391193221}, {92, 9.9985}, {97, 9.9985 + 3 * 0.335030150912126},
  };
  for (const Row& r : rows) EXPECT_NEAR(num(r.row, 1), r.expected, 1e-9 * std::abs(r.expected)) << "row " << r.row;
  // The tail probabilities are the within PPM as fractions.
  EXPECT_NEAR(num(84, 1) * 1e6, num(56, 1), 1e-6);
}

// A value on a limit counts as outside it only while its "Include Limit" is "1. Yes"; the
// expected rows do not move.
TEST_F(CapabilityReport, ObservedCountsFollowIncludeLimit) {
  EXPECT_DOUBLE_EQ(num(62, 1), 100000);
  EXPECT_DOUBLE_EQ(num(63, 1), 90000);
  EXPECT_DOUBLE_EQ(num(64, 1), 190000);
  const double expected = num(54, 1);
  change(3, "2. No");
  change(5, "2、否");
  EXPECT_DOUBLE_EQ(num(62, 1), 50000);
  EXPECT_DOUBLE_EQ(num(63, 1), 50000);
  EXPECT_DOUBLE_EQ(num(54, 1), expected);
}

TEST_F(CapabilityReport, OneSidedSpecificationsAndNoTargetLeaveTheirCellsEmpty) {
  change(4, "");  // no USL
  for (int row : {55, 59, 68, 70, 72, 74, 76, 78, 81, 83, 87}) EXPECT_EQ(str(row, 1), "") << "row " << row;
  EXPECT_DOUBLE_EQ(num(63, 1), 0);  // nothing compares with a missing limit
  EXPECT_DOUBLE_EQ(num(71, 1), num(69, 1));
  EXPECT_DOUBLE_EQ(num(77, 1), num(75, 1));
  EXPECT_DOUBLE_EQ(num(56, 1), num(54, 1));
  EXPECT_DOUBLE_EQ(num(84, 1), num(82, 1));
  change(4, "10.5");
  change(2, "");  // no LSL
  EXPECT_DOUBLE_EQ(num(71, 1), num(70, 1));
  change(6, "");  // no target
  EXPECT_EQ(str(86, 1), "");
  EXPECT_EQ(str(87, 1), "");
}

// With λ = 0.5 the data, limits and target are square roots; the historical sigma is carried
// over to first order at the data's mean, 0.5·μ^-0.5·σ, and σ/μ for the logarithm.
TEST_F(CapabilityReport, BoxCoxPutsTheAnalysisOnTheTransformedScale) {
  change(8, "0.3");
  change(10, "1. Yes");
  change(11, "0.5");
  EXPECT_NEAR(num(27, 1), 3.16160084327797, 1e-12);
  EXPECT_NEAR(num(28, 1), 0.0529923549282167, 1e-12);
  EXPECT_NEAR(num(18, 1), 3.08220700148449, 1e-12);
  EXPECT_NEAR(num(20, 1), 3.24037034920393, 1e-12);
  EXPECT_NEAR(num(22, 1), 0.0474377228651692, 1e-12);
  EXPECT_NEAR(num(50, 1), 0.0474377228651692, 1e-12);  // the historical sigma is sigma overall
  EXPECT_DOUBLE_EQ(num(62, 1), 100000);                  // transformed data against transformed limits
  EXPECT_NEAR(num(34, 1), 1.11381356333409, 1e-9);       // the data as entered
  EXPECT_NEAR(num(35, 1), 0.00615340074170485, 1e-9);
  EXPECT_NEAR(num(37, 1), 1.1155263044665, 1e-9);        // the square roots
  EXPECT_NEAR(num(38, 1), 0.00609350495344498, 1e-9);
  EXPECT_EQ(str(36, 1), "Not Follow Normal Distribution");
  change(11, "0");
  EXPECT_NEAR(num(22, 1), 0.0300045006751013, 1e-12);
  EXPECT_NEAR(num(18, 1), std::log(9.5), 1e-12);
}

// The constants table holds d3 and d4 of the range (not the limit factors D3, D4) in ascending N.
TEST_F(CapabilityReport, ConstantsTableHoldsTheRangeMomentsByN) {
  const int c = 2 * 5 + 27;
  const char* heads[] = {"N", "d2", "d3", "d4", "c4", "c41"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(str(0, c + i), heads[i]);
  EXPECT_EQ(num(1, c), 2);
  EXPECT_NEAR(num(1, c + 2), 0.852502466427423, 1e-8);  // d3(2), quadrature
  EXPECT_NEAR(num(1, c + 3), 0.95387255240894, 1e-9);   // d4(2) = √2·Φ⁻¹(0.75)
  EXPECT_NEAR(num(4, c + 2), 0.864081941099503, 1e-8);  // d3(5)
  EXPECT_EQ(num(499, c), 500);
  // Per subgroup of five: d2 and d3 of N = 5, so fj = d2²/d3².
  const int s = 2 * 5 + 5;
  EXPECT_NEAR(num(2, s + 6), std::pow(2.32592894728104 / 0.864081941099503, 2), 1e-6);
}

// Sigma overall unbiased with 600 values: c4(600) lies beyond the table and is computed in
// the sheet from its closed form.
TEST_F(CapabilityTest, OverallUnbiasingBeyondTheTableUsesTheClosedForm) {
  report(subgroups(5, 120), {{"chkCoefOverall", "1"}});
  EXPECT_NEAR(num(50, 1), 0.332240999128913, 1e-12);
}

// Minimum 10, maximum 20, 10 intervals: width 1, lower bounds 9.9 ... 18.9, upper bounds
// 10.9 ... 18.9 and 20, centres 10.4 ... 18.4 and 19.45; 10.9 counts in the first class.
TEST_F(CapabilityTest, HistogramClassesOverTheAnalysisScale) {
  std::vector<double> values = {10, 10.9};
  for (int v = 11; v <= 20; ++v) values.push_back(v);
  column("A1", "x", values);
  report("A1:A13", {{"txtIntervals", "10"}});
  const int h = 2 * 1 + 19;
  EXPECT_EQ(num(1, h + 1), 10);
  EXPECT_DOUBLE_EQ(num(2, h + 1), 1);
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(num(i + 3, h + 1), 8.9 + i, 1e-12);
    EXPECT_NEAR(num(i + 3, h + 2), i < 10 ? 9.9 + i : 20, 1e-12);
    EXPECT_NEAR(num(i + 3, h + 3), i < 10 ? 9.4 + i : 19.45, 1e-12);
    EXPECT_EQ(num(i + 3, h + 4), i == 1 || i == 10 ? 2 : 1);
  }
}

// The index text of the capability chart: two decimals cut without carry, an exponent kept,
// "—" for an index that is empty or an error.
TEST(CapabilityIndexText, CutsTwoDecimalsAndKeepsExponents) {
  struct Case {
    Value v;
    const char* index;
    const char* sigma;
  };
  const Case cases[] = {
      {Value(1.33333), "1.33", "1.33"},      {Value(0.98765), "0.98", "0.98"},
      {Value(-0.456), "-0.45", "-0.45"},     {Value(0.5), "0.5", "0.5"},
      {Value(12.0), "12", "12"},             {Value(1234.5678), "1234.56", "1234.56"},
      {Value(0.000012), "1.2E-05", "1.2E-05"}, {Value(0.0000123456), "1.23E-05", "1.23E-05"},
      {Value(0.0001), "0.00", "0.00"},   {Value(1.5e15), "1.5E+15", "1.5E+15"},
      {Value(std::string()), "—", ""},       {Value(), "—", ""},
      {Value(platform::formula::ErrorCode::NA), "—", "—"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dorn_QTools::IndexText(c.v), c.index);
    EXPECT_EQ(Dorn_QTools::ValueText(c.v), c.sigma);
  }
}

}  // namespace capability_report_test
}  // namespace capability_testing

namespace capability_testing {
namespace capability_report_test {

// Awkward data: a missing value has no moving range or successive difference beside it
// (reference_values.py); a pooled sigma of single values is undefined, and so are the PPM
// and the indices read from it, empty and never a 0; a value lying on an excluded limit of
// the transformed scale is not counted (ln 21.45 has 17 digits); a value not above 0 under the
// Box-Cox transformation is refused by its cell.
TEST_F(CapabilityTest, MissingReadingsUndefinedSigmasAndLimitsOnTheTransformedScale) {
  const std::string gap = subgroups(1, 12, {{5, 0}});
  report(gap, {{"txtSpecL", "9.5"}, {"txtSpecU", "10.5"}, {"cmbEstiStDevMethod", "4. Mean of moving range"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  change(14, "2. No");  // no unbiasing within
  EXPECT_NEAR(num(46, 1), 0.5611111111111112, 1e-12);
  EXPECT_NEAR(num(48, 1), 0.40637284467455365, 1e-12);
  change(12, "3. Pooled standard deviation");
  for (int row : {45, 49, 54, 55, 56, 68, 69, 70, 71, 72, 84}) EXPECT_EQ(out(row, 1).value(), Value("")) << row;

  data->range("A2:A13").clearContents();
  const double values[] = {21.45, 22.0, 22.5, 23.1, 21.9, 22.7, 22.2, 21.6};
  for (int j = 0; j < 8; ++j) data->range("A2").offset(j, 0).setValue(Value(values[j]));
  ui.addAnswer("Yes");  // cover the report before
  ui.addAnswer("Yes");  // and take its names
  report("A1:A9", {{"txtSpecL", "21.45"}, {"chkHasLSL", "0"}, {"txtSpecU", "24"}, {"chkBoxCox", "1"}, {"txtLambda", "0"}});
  ASSERT_FALSE(form->isVisible()) << messages().back();
  EXPECT_EQ(num(62, 1), 0.0);
  change(3, "1. Yes");
  EXPECT_EQ(num(62, 1), 125000.0);

  data->range("A3").setValue(Value(-1.0));
  report("A1:A9", {{"chkBoxCox", "1"}, {"txtLambda", "0.5"}});
  EXPECT_EQ(messages().back(), "Cell $A$3 must hold a number above 0!");
  EXPECT_TRUE(form->isVisible());
}

}  // namespace capability_report_test
}  // namespace capability_testing
