// The six within-subgroup estimates and sigma overall against values computed from their
// definitions by reference_values.py (SciPy 1.10: the range's moments and median by
// quadrature, c4 in closed form, c4' from the quadratic form of successive differences),
// independently of the coefficient tables the report reads.

#include <cmath>

#include "analyses/capability/Dorn_QTools.h"
#include "capability_fixture.h"
#include "core/Dorn_Func.h"

namespace capability_testing {
namespace capability_estimators_test {

// Rows of the "Estimating for Average and St. Dev." table: estimates 1 to 3, then sigma overall.
constexpr int kEstimateRows[] = {43, 44, 45, 50};

struct Case {
  const char* name;
  int n, k;
  std::set<std::pair<int, int>> blanks;
  double unbiased[4];  // estimates 1 to 3 and sigma overall with both unbiasing choices "Yes"
  double plain[4];     // with both "No"
};

const Case kCases[] = {
    {"equal sizes", 5, 20, {},
     {0.370819582003244, 0.377807814630006, 0.357292391193221, 0.335877241351948},
     {0.8625, 0.355133906448045, 0.356177624227014, 0.335030150912126}},
    {"unequal sizes with blank cells", 5, 20, {{3, 2}, {7, 0}, {7, 4}, {12, 1}},
     {0.368818988071086, 0.374957395100938, 0.354240329400735, 0.333300824190662},
     {0.8375, 0.351583804617313, 0.353077013118926, 0.332424885988642}},
};

// Estimates 4 to 6 read the subgroup averages, whose moving ranges measure averages, not
// parts: of subgroups they stay empty.
TEST_F(CapabilityTest, SixEstimatesAndSigmaOverallMatchTheirDefinitions) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    data->range("A1:BZ600").clearContents();
    report(subgroups(c.n, c.k, c.blanks), {{"chkCoefOverall", "1"}});
    ASSERT_TRUE(messages().empty()) << messages().front();
    for (int u = 0; u < 2; ++u) {
      const double* expected = u == 0 ? c.unbiased : c.plain;
      if (u == 1) {
        change(14, "2. No");
        change(15, "2. No");
      }
      for (int e = 0; e < 4; ++e)
        EXPECT_NEAR(num(kEstimateRows[e], 1), expected[e], 1e-9 * expected[e])
            << (u == 0 ? "unbiased" : "plain") << " row " << kEstimateRows[e];
      for (int row : {46, 47, 48}) EXPECT_EQ(out(row, 1).value(), platform::formula::Value("")) << "row " << row;
    }
  }
}

// With subgroups the dialog refuses estimates 4 to 6 by name, in the user's language; chosen
// in the sheet afterwards they leave sigma within and all that reads it empty, never a number.
TEST_F(CapabilityTest, MovingRangeEstimatesAreRefusedForSubgroups) {
  const std::string selection = subgroups(5, 20);
  struct Refusal {
    std::int32_t lang;
    int method;
    const char* message;
  };
  const Refusal refusals[] = {
      {1033, 4, "The method \"4. Mean of moving range\" estimates the spread of individual values: with subgroups of "
                "more than one value, choose method 1, 2 or 3!"},
      {1033, 6, "The method \"6. Square root of mean squared successive differences\" estimates the spread of "
                "individual values: with subgroups of more than one value, choose method 1, 2 or 3!"},
      {2052, 5, "方法“5、移动极差中位数”估计的是单值的离散程度：子组多于一个数值时，请选择方法1、2或3！"},
  };
  for (const Refusal& c : refusals) {
    SCOPED_TRACE(c.message);
    Dorn_Func::UILanguage = c.lang;
    report(selection, {{"cmbEstiStDevMethod", Dorn_QTools::MethodItem(c.lang, c.method)}});
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(out(0, 0).value().isEmpty());
  }
  Dorn_Func::UILanguage = Dorn_Func::kLangEnglish;
  report(selection, {{"txtSpecL", "9.5"}, {"txtSpecU", "10.5"}, {"cmbEstiStDevMethod", "1. Mean of subgroup ranges"}});
  ASSERT_FALSE(form->isVisible()) << messages().back();
  change(12, "4. Mean of moving range");
  for (int row : {46, 47, 48, 49, 54, 55, 56, 68, 69, 70, 71, 72, 80, 81, 82, 83, 84, 91, 93})
    EXPECT_EQ(out(row, 1).value(), platform::formula::Value("")) << "row " << row;
  EXPECT_NEAR(num(74, 1), 0.497467664366665, 1e-9);  // Pp, from sigma overall
}

// Individual values: estimates 4 to 6 work on the sequence itself; d4(2) = √2·Φ⁻¹(0.75) and
// c4' at the 30 values (reference_values.py).
TEST_F(CapabilityTest, IndividualValuesUseTheMovingRangesOfTheSequence) {
  // The dialog's default, the pooled estimate, needs subgroups: the report is written and says
  // why its within figures are empty. A moving-range method says nothing.
  report(subgroups(1, 30));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().front(),
            "The method \"3. Pooled standard deviation\" needs subgroups of more than one value: for individual "
            "values the within standard deviation, and Cp, Cpk and the within PPM computed from it, stay empty; "
            "choose method 4, 5 or 6!");
  EXPECT_FALSE(form->isVisible());
  data->range("A1:BZ600").clearContents();
  ui.addAnswer("Yes");  // cover the report before
  report(subgroups(1, 30), {{"cmbEstiStDevMethod", "4. Mean of moving range"}});
  ASSERT_EQ(messages().size(), 1u) << messages().back();
  EXPECT_EQ(num(1, 1), 1);
  EXPECT_NEAR(num(46, 1), 0.490480763914372, 1e-9);
  EXPECT_NEAR(num(47, 1), 0.47176113712839, 1e-9);
  EXPECT_NEAR(num(48, 1), 0.406013051981186, 1e-9);
  // Method 6 is sigma within when the method cell is emptied.
  change(12, "");
  EXPECT_NEAR(num(49, 1), 0.406013051981186, 1e-9);
}

// The pooled estimate is divided by c4(d + 1) up to d = 99 and by 1 from d = 100 on.
TEST_F(CapabilityTest, PooledEstimateDropsItsConstantFromOneHundredDegreesOfFreedom) {
  report(subgroups(5, 25));
  EXPECT_NEAR(num(45, 1), 0.3591517785004, 1e-9);
  data->range("A1:BZ600").clearContents();
  report(subgroups(5, 25, {{0, 0}}), {});
  EXPECT_NEAR(num(45, 1), 0.355926463106913, 1e-9);
}

}  // namespace capability_estimators_test
}  // namespace capability_testing
