#include "platform/chart/trend_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/chart/constants.h"

namespace chart_trend_fit_test {

namespace ch = platform::chart;

const std::vector<double> kX = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<double> kY = {2.1, 3.9, 6.2, 7.8, 10.1, 12.2, 13.8, 16.1};

// Expected texts from numpy.polyfit on the transformed data (x; ln x; x with degrees 2 and 6;
// ln y on ln x; ln y on x), R² in those coordinates, printed with five significant digits;
// the coefficients and R² agree with R's lm on the same formulas. Computed once:
//   np.polyfit(u, v, d); r2 = 1 - ((v - polyval)²).sum() / ((v - v.mean())²).sum()
TEST(TrendFit, LabelTextsOfTheFiveFittedTypes) {
  struct Case {
    int type;
    int order;
    const char* equation;
    const char* r2;
  } cases[] = {
      {ch::xlLinear, 0, "y = 1.9976x + 0.035714", "R² = 0.9988"},
      {ch::xlLogarithmic, 0, "y = 6.6608ln(x) + 0.19564", "R² = 0.9157"},
      {ch::xlPolynomial, 2, "y = 0.002381x2 + 1.9762x + 0.071429", "R² = 0.9988"},
      {ch::xlPolynomial, 6, "y = 0.0040278x6 - 0.10657x5 + 1.1037x4 - 5.6629x3 + 14.962x2 - 16.928x + 8.725",
       "R² = 0.9998"},
      {ch::xlPower, 0, "y = 2.0523x^0.98518", "R² = 0.9987"},
      {ch::xlExponential, 0, "y = 2.2254e^0.27221x", "R² = 0.9247"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation);
    std::optional<ch::TrendFit> fit = ch::FitTrend(c.type, c.order, {}, kX, kY);
    ASSERT_TRUE(fit);
    EXPECT_EQ(ch::TrendEquationText(c.type, *fit), c.equation);
    EXPECT_EQ(ch::TrendRSquaredText(fit->r2), c.r2);
  }
  // The fitted curve in the data's coordinates: the power curve at x = 2.
  std::optional<ch::TrendFit> power = ch::FitTrend(ch::xlPower, 0, {}, kX, kY);
  EXPECT_NEAR(ch::TrendValue(ch::xlPower, *power, 2), 2.0523 * std::pow(2, 0.98518), 1e-3);
}

// What cannot be fitted gives no fit, hence no label: a value <= 0 where a logarithm is taken,
// fewer points than the order + 1, the moving average (which has no equation).
TEST(TrendFit, NoFitWhereTheTypeCannotBeMade) {
  const std::vector<double> zeroX = {0, 1, 2, 3}, y = {1, 2, 3, 5}, negativeY = {1, -2, 3, 5};
  EXPECT_FALSE(ch::FitTrend(ch::xlLogarithmic, 0, {}, zeroX, y));
  EXPECT_FALSE(ch::FitTrend(ch::xlPower, 0, {}, zeroX, y));
  EXPECT_FALSE(ch::FitTrend(ch::xlExponential, 0, {}, std::vector<double>{1, 2, 3, 4}, negativeY));
  EXPECT_TRUE(ch::FitTrend(ch::xlLinear, 0, {}, zeroX, negativeY));
  EXPECT_FALSE(ch::FitTrend(ch::xlPolynomial, 4, {}, zeroX, y));
  EXPECT_TRUE(ch::FitTrend(ch::xlPolynomial, 3, {}, zeroX, y));
  EXPECT_FALSE(ch::FitTrend(ch::xlMovingAvg, 2, {}, zeroX, y));
  // All x equal: no unique line.
  EXPECT_FALSE(ch::FitTrend(ch::xlLinear, 0, {}, std::vector<double>{2, 2, 2}, std::vector<double>{1, 2, 3}));
}

}  // namespace chart_trend_fit_test
