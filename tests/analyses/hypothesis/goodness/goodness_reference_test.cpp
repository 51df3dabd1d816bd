// The four goodness-of-fit tests against SciPy: observed and expected counts per class, the
// classes merged, the degrees of freedom less the parameters estimated, the statistic and
// its p value. Every expected number was computed once by goodness_references.py in this
// folder (SciPy 1.10): expected counts from norm.cdf (outer classes to minus and plus
// infinity), poisson.pmf and poisson.sf (the last class P(X >= K)) and binom.pmf, then
// chisquare(f_obs, f_exp, ddof) on the merged classes, which also checks that observed and
// expected totals agree.

#include <gtest/gtest.h>

#include <numeric>

#include "analyses/hypothesis/goodness/frmHypoEstiGoodness.h"
#include "goodness_fixture.h"

namespace goodness_goodness_reference_test {

using namespace Dorn_HypoEsti;
using namespace goodness_testing;

struct Expectation {
  std::vector<double> observed, expected, merged;
  double df, chiSq, p;
};

class GoodnessReference : public GoodnessTest {
 protected:
  // The table's columns and the "Hypothesis Test" block's first value row, from C1.
  void check(const Expectation& e, int observedCol, int expectedCol, int testRow) {
    const int k = static_cast<int>(e.expected.size());
    const int merged = expectedCol + (observedCol == 0 ? 2 - 1 : 1);
    if (observedCol != 0) { EXPECT_EQ(values(2, observedCol, k), e.observed); }
    for (int i = 0; i < k; ++i) EXPECT_NEAR(num(2 + i, expectedCol), e.expected[i], 1e-9) << "class " << i;
    std::vector<double> mergedExpected, mergedObserved;
    for (int i = 0; i < k; ++i)
      if (at(2 + i, merged + 1).value().isNumber()) {
        mergedObserved.push_back(num(2 + i, merged));
        mergedExpected.push_back(num(2 + i, merged + 1));
      }
    ASSERT_EQ(mergedExpected.size(), e.merged.size());
    for (std::size_t i = 0; i < e.merged.size(); ++i) EXPECT_NEAR(mergedExpected[i], e.merged[i], 1e-9) << i;
    // Every class lands in one merged class: the totals stay.
    EXPECT_NEAR(std::accumulate(mergedExpected.begin(), mergedExpected.end(), 0.0),
                std::accumulate(e.expected.begin(), e.expected.end(), 0.0), 1e-9);
    EXPECT_NEAR(std::accumulate(mergedObserved.begin(), mergedObserved.end(), 0.0),
                std::accumulate(e.observed.begin(), e.observed.end(), 0.0), 1e-9);
    EXPECT_EQ(num(testRow, 3), e.df);
    EXPECT_NEAR(num(testRow + 1, 3), e.chiSq, 1e-9);
    EXPECT_NEAR(num(testRow + 2, 3), e.p, 1e-9);
  }
};

TEST_F(GoodnessReference, NormalWithTheMeanAndDeviationOfTheData) {
  // Six classes of width (10.5 - 9.6 + 0.1)/6; Df = 4 merged classes - 1 - 2.
  auto form = report<frmHypoEstiGoodnessNormal>(kDiameters, {{"txtIntervals", "6"}});
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  check({{3, 4, 18, 11, 2, 2},
         {2.3257639645515935, 7.5318880270066115, 13.298395770017537, 11.275749715449578, 4.58847972920899,
          0.9797227937656894},
         {9.857651991558205, 13.298395770017537, 11.275749715449578, 5.56820252297468},
         1, 2.9390512169783287, 0.08646150546559497},
        8, 10, 12);
  EXPECT_EQ(at(11, 3).text(), "Follow Normal Distribution");
  EXPECT_EQ(at(16, 3).text(), "Accept the null hypothesis");
}

TEST_F(GoodnessReference, PoissonWithTheMeanOfTheData) {
  // Classes 0 to 6, the last one P(X >= 6); Df = 4 merged classes - 1 - 1.
  auto form = report<frmHypoEstiGoodnessPoisson>(kDefects);
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  check({{10, 15, 9, 3, 1, 1, 1},
         {9.620338528333685, 13.7089824028755, 9.767649962048795, 4.639633731973177, 1.652869517015445,
          0.4710678123494021, 0.13945804540399398},
         {9.620338528333685, 13.7089824028755, 9.767649962048797, 6.903029106742018},
         2, 0.3150236861489467, 0.8542666964044645},
        6, 8, 8);
}

TEST_F(GoodnessReference, BinomialWithTrialsAndProbabilityFromTheData) {
  // Four trials (the largest value), p = 30 / (30 * 4); Df = 3 merged classes - 1 - 1.
  auto form = report<frmHypoEstiGoodnessBino>(kDefectives);
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  check({{11, 12, 5, 1, 1},
         {9.921145978009257, 12.646735532407405, 6.0454175347222225, 1.284374421296296, 0.10232653356481482},
         {9.921145978009257, 12.646735532407405, 7.432118489583331},
         1, 0.17551505333418682, 0.6752562061829444},
        6, 8, 8);
}

TEST_F(GoodnessReference, UniformCountsPerCategory) {
  auto form = report<frmHypoEstiGoodnessUniform>(kShifts);
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  check({kShifts, {20, 20, 20, 20, 20, 20}, {20, 20, 20, 20, 20, 20}, 5, 2.3000000000000003, 0.8062668698851285}, 0,
        6, 6);
  // Small counts merge: 3, 4, 2, 6 expect 3.75 each, two merged classes of 7.5.
  form = report<frmHypoEstiGoodnessUniform>({3, 4, 2, 6});
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  check({{3, 4, 2, 6}, {3.75, 3.75, 3.75, 3.75}, {7.5, 7.5}, 1, 0.06666666666666667, 0.7962534147376392}, 0, 6, 6);
}

}  // namespace goodness_goodness_reference_test
