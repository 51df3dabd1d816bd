#include <gtest/gtest.h>

#include <cmath>

#include "analyses/charts/frmChartProb.h"
#include "analyses/charts/prob_lists.h"
#include "charts_fixture.h"
#include "platform/chart/axis.h"
#include "platform/forms/controls.h"

namespace charts_prob_test {

using charts_testing::ChartsTest;
using charts_testing::T;
using charts_testing::V;
using Dorn_Chart::frmChartProb;
using platform::forms::TextBox;

// 3, 1, 2, 2 under a label in A1:A5, reported at C1: statistics in D2:D4, the settings in
// D7 (method), D8 (distribution), D9 (threshold), D10 (k); the table from row 4: rank F,
// ordered data G, proportion H, X I, Y J.
class ProbTest : public ChartsTest {
 protected:
  void SetUp() override { column("A1", "x", {3, 1, 2, 2}); }
  std::string at(const char* column, int i) { return column + std::to_string(i + 3); }
};

TEST_F(ProbTest, DialogListsAndBoxes) {
  auto form = open<frmChartProb>("A1:A5");
  EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$C$1");
  EXPECT_EQ(Dorn_Func::BoxText(*form, "cmbDist"), "01. Normal");
  EXPECT_FALSE(form->control("txtThreshold").enabled());
  EXPECT_TRUE(form->control("txtK").enabled());
  const std::tuple<const char*, bool, bool> enabling[] = {{"05. 3-parameter gamma", true, true},
                                                          {"04. Gamma", false, true},
                                                          {"07. 2-parameter exponential", true, false},
                                                          {"09. Weibull", false, false}};
  for (auto [item, threshold, k] : enabling) {
    form->userSelect("cmbDist", item);
    EXPECT_EQ(form->control("txtThreshold").enabled(), threshold) << item;
    EXPECT_EQ(form->control("txtK").enabled(), k) << item;
  }
  form->userSelect("cmbDist", "05. 3-parameter gamma");
  const test_support::LeaveCase cases[] = {
      {"txtThreshold", "abc", "You must input number!", "1"},
      {"txtK", "0", "The value must be greater than 0!", "1"},
      {"txtK", "-2", "The value must be greater than 0!", "1"},
      {"txtK", "1,000", "", "1,000"},
  };
  expectLeaving(*form, cases, "chkLabel");
  // The lists take only their items.
  const std::tuple<const char*, const char*, const char*, const char*> combos[] = {
      {"cmbDist", "01. normal", "Please select from list items!", "01. Normal"},
      {"cmbMethod", "", "It can't be empty!", ""}};
  for (auto [box, typed, message, after] : combos) {
    form->userSetValue(box, typed);
    form->userClick("chkLabel");
    EXPECT_EQ(messages().back(), message);
    EXPECT_EQ(Dorn_Func::BoxText(*form, box), after);
  }
}

// Plotting positions against scipy.stats.mstats.plotting_positions([3,1,2,2], a, b), sorted:
// a = b = 0.3, 0 and 0.5 for methods 1 to 3; a = 0, b = 1 (i/n) for Kaplan-Meier.
TEST_F(ProbTest, PositionsOfTheFourMethods) {
  run<frmChartProb>("A1:A5");
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(formula("D2"), "=COUNT(G4:G7)");
  EXPECT_EQ(data->range("D7").validation().formula1(), "=$C$12:$C$15");
  const double ordered[] = {1, 2, 2, 3};
  struct Case {
    const char* method;
    double p[4];
  } cases[] = {
      {"1. Median Rank(Benard)", {0.15909090909090906, 0.3863636363636363, 0.6136363636363636, 0.8409090909090908}},
      {"2. Mean Rank(Herd - Johnson)", {0.2, 0.4, 0.6, 0.8}},
      {"3. Modified Kaplan - Meier(Hazen)", {0.125, 0.375, 0.625, 0.875}},
      {"4. Kaplan -Meier", {0.25, 0.5, 0.75, 1}},
  };
  for (const Case& c : cases) {
    data->range("D7").setValue(T(c.method));
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(number(at("F", i)), i);
      EXPECT_EQ(number(at("G", i)), ordered[i - 1]);
      EXPECT_NEAR(number(at("H", i)), c.p[i - 1], 1e-15) << c.method << " " << i;
    }
  }
  EXPECT_TRUE(isError(at("J", 4)));  // Kaplan-Meier's last position is 1: no quantile

  auto& object = data->chartObjects().Item("TavoxStat_ProbChart");
  EXPECT_EQ(object.Width(), 400);
  EXPECT_DOUBLE_EQ(object.Height(), 22 * data->range("C1").height());
  EXPECT_DOUBLE_EQ(object.Top(), data->range("F9").top());
  auto& series = object.Chart().SeriesCollection(1);
  EXPECT_EQ(series.XValues().formula(), "='Data'!R4C9:R7C9");
  EXPECT_EQ(series.Values().formula(), "='Data'!R4C10:R7C10");
  EXPECT_EQ(series.Name(), "='Data'!R3C10");
  EXPECT_EQ(object.Chart().Axes(platform::chart::xlValue, platform::chart::xlPrimary).CrossesAt(), -4);
}

// X and Y of every distribution, switched in the report's cells, method 1, threshold 0.5 and
// k = 2. References from SciPy: log of the data, norm.ppf, log(gamma.ppf(p, 2)),
// log(-log(1-p)) (= gumbel_l.ppf = log(expon.ppf)), gumbel_r.ppf, logistic.ppf.
TEST_F(ProbTest, CoordinatesOfEveryDistribution) {
  run<frmChartProb>("A1:A5");
  data->range("D9").setValue(V(0.5));
  data->range("D10").setValue(V(2));
  struct Case {
    const char* code;
    double x[4], y[4];
  } cases[] = {
#include "prob_references.inc"
  };
  for (const Case& c : cases) {
    std::string item;
    for (std::string_view i : Dorn_Chart::kDistributionsEn)
      if (i.starts_with(c.code)) item = i;
    data->range("D8").setValue(T(item.c_str()));
    for (int i = 1; i <= 4; ++i) {
      EXPECT_NEAR(number(at("I", i)), c.x[i - 1], 1e-12) << item << " " << i;
      EXPECT_NEAR(number(at("J", i)), c.y[i - 1], 1e-9) << item << " " << i;
    }
  }
  // Gamma with k = 1 is the exponential.
  data->range("D10").setValue(V(1));
  data->range("D8").setValue(T("04. Gamma"));
  double gamma[4];
  for (int i = 1; i <= 4; ++i) gamma[i - 1] = number(at("J", i));
  data->range("D8").setValue(T("06. Exponential"));
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(number(at("J", i)), gamma[i - 1], 1e-12) << i;
  // Values at or below the threshold have no logarithm: #N/A, left out of the chart.
  data->range("D9").setValue(V(2));
  data->range("D8").setValue(T("03. 3-parameter lognormal"));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(isError(at("I", i))) << i;
  EXPECT_NEAR(number(at("I", 4)), 0, 1e-15);
}

// Data made from exact quantiles lie on a line: the normal's x = 10 + 2 z, the gamma's
// x = 3 * gamma.ppf(p, 2), whose log is the quantile's log plus log 3.
TEST_F(ProbTest, ExactQuantilesLieOnALine) {
  // scipy: 10 + 2 * norm.ppf((i - 0.3) / 5.4) and 3 * gamma.ppf((i - 0.3) / 5.4, 2), i = 1..5
  column("L1", "normal", {7.743712709442473, 9.035503570324153, 10.0, 10.964496429675846, 12.256287290557527});
  column("M1", "gamma", {1.869880929659197, 3.4136446090963783, 5.035040970049984, 7.112915285923609, 10.681523686211818});
  struct Case {
    const char* data;
    const char* dist;
    double slope, intercept;  // of Y on X
  } cases[] = {{"L1:L6", "01. Normal", 0.5, -5}, {"M1:M6", "04. Gamma", 1, -std::log(3.0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dist);
    ui.addAnswer("Yes");
    run<frmChartProb>(c.data, {{"txtTargetRange", "$O$1"}, {"cmbDist", c.dist}, {"txtK", "2"}});
    for (int i = 1; i <= 5; ++i) {
      const double x = number("U" + std::to_string(i + 3)), y = number("V" + std::to_string(i + 3));
      EXPECT_NEAR(y, c.slope * x + c.intercept, 1e-9) << i;
    }
  }
}

// A single value has no sample variance: the empty text, no error value; its point is still
// plotted at the position 0.5 (the median rank) and the normal quantile 0.
TEST_F(ProbTest, ASingleValueHasNoVariance) {
  column("L1", "one", {4.2});
  run<frmChartProb>("L1:L2", {{"txtTargetRange", "$O$1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(number("P2"), 1);
  EXPECT_EQ(number("P3"), 4.2);
  EXPECT_EQ(data->range("P4").value(), T(""));
  EXPECT_EQ(number("T4"), 0.5);
  EXPECT_EQ(number("V4"), 0);
}

TEST_F(ProbTest, TextAmongTheNumbersIsRefused) {
  data->range("A3").setValue(T("n.a."));
  run<frmChartProb>("A1:A5");
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(), "Cell $A$3 is not a number!");
  EXPECT_EQ(data->range("C1").text(), "");
  EXPECT_EQ(data->chartObjects().Count(), 0);
}

}  // namespace charts_prob_test
