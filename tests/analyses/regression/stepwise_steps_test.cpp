// The stepwise regression's step procedures on their own: the sweep (twice on one pivot gives
// the block back, the labels untouched), the contribution row, a step's analysis of variance,
// and the picks of import and removal as a table of cases.

#include <string>
#include <vector>

#include "analyses/regression/stepwise_expressions.h"
#include "analyses/regression/stepwise_steps.h"
#include "reg_fixture.h"

namespace regression_stepwise_steps_test {

using namespace reg_testing;
using namespace Dorn_Regression;
using platform::formula::ErrorCode;
using platform::formula::Value;

class StepwiseSteps : public RegTest {
 protected:
  // The values of a row, "" for an empty cell, "#" for #DIV/0!, from B1 across.
  platform::sheet::Range row(const std::vector<std::string>& cells) {
    data->range("A1:Z1").clearContents();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      platform::sheet::Range cell = data->range("B1").offset(0, static_cast<std::int32_t>(i));
      if (cells[i] == "#")
        cell.setFormula("=1/0");
      else if (!cells[i].empty())
        cell.setValue(Value(std::stod(cells[i])));
    }
    return data->range("B1").resize(1, static_cast<std::int32_t>(cells.size()));
  }
};

TEST_F(StepwiseSteps, SweepingTwiceOnOnePivotGivesTheBlockBack) {
  // The correlations of Y and three candidates, labels around them.
  const double r[4][4] = {{1, 0.73, 0.82, -0.53}, {0.73, 1, 0.23, -0.82}, {0.82, 0.23, 1, -0.14}, {-0.53, -0.82, -0.14, 1}};
  const char* labels[] = {"Y", "X1", "X2", "X3"};
  for (int i = 0; i < 4; ++i) {
    data->range("C2").offset(0, i).setValue(Value(std::string(labels[i])));
    data->range("B3").offset(i, 0).setValue(Value(std::string(labels[i])));
    for (int j = 0; j < 4; ++j) data->range("C3").offset(i, j).setValue(Value(r[i][j]));
  }
  data->range("B10:F14").setValue(Value(std::string("label")));
  const platform::sheet::Range source = data->range("B2:F6"), once = data->range("B10:F14"), twice = data->range("B18:F22");
  StepwiseSweep(source, once, 2);
  StepwiseSweep(once, twice, 2);
  StepwisePartialSS(source);
  EXPECT_EQ(once.formula(), "label") << "the corner";
  EXPECT_EQ(data->range("D10").text(), "label");
  EXPECT_EQ(data->range("B12").text(), "label");
  EXPECT_EQ(data->range("E13").formula(), "=1/$E$5") << "the pivot of X2, a(3, 3)";
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_NEAR(twice.offset(1 + i, 1 + j).resize(1, 1).value().asNumber(), r[i][j], 1e-14) << i << "," << j;
  // Swept on X2: the residual share of Y is 1 - r(Y, X2)².
  EXPECT_NEAR(data->range("C11").value().asNumber(), 1 - 0.82 * 0.82, 1e-15);
  EXPECT_TRUE(data->range("C7").value().isEmpty()) << "under Y";
  EXPECT_EQ(data->range("E7").formula(), "=C5^2/E5");
  EXPECT_NEAR(data->range("E7").value().asNumber(), 0.82 * 0.82, 1e-15);
}

// With two variables in the model and 20 observations: residual df 17, total 19, SS total 1.
TEST_F(StepwiseSteps, AnAnalysisOfVarianceOfAStep) {
  data->range("C3").setValue(Value(0.25));  // the matrix's Y-Y element: the residual share
  data->range("H1").setValue(Value(20.0));
  data->range("H7").setValue(Value(3.59));  // the critical value six rows below the count
  StepwiseAnova(data->range("B2:F6"), data->range("B30"), data->range("H1"), 2, Dorn_Func::kLangEnglish);
  EXPECT_EQ(data->range("B30").text(), "Source");
  EXPECT_EQ(data->range("C33").value(), Value(1.0));
  EXPECT_EQ(data->range("D31").value(), Value(2.0));
  EXPECT_EQ(data->range("D32").value(), Value(17.0));
  EXPECT_EQ(data->range("D33").value(), Value(19.0));
  EXPECT_EQ(data->range("C31").value(), Value(0.75));
  EXPECT_NEAR(data->range("F31").value().asNumber(), (0.75 / 2) / (0.25 / 17), 1e-12);
  EXPECT_EQ(data->range("G31").text(), "(*)");
  EXPECT_TRUE(data->range("F32").value().isEmpty());
}

TEST_F(StepwiseSteps, ThePicks) {
  struct Import {
    std::vector<std::string> row;
    const char* list;
    double position;
  } imports[] = {
      {{"0.3", "0.2", "0.1"}, "1,2,3,", 0},           // every position listed
      {{"-0.1", "0", ""}, "", 0},                     // nothing above 0
      {{"0.5", "0.7", "0.7"}, "", 2},                 // a tie: the first
      {{"0.2", "0.1", "0.9", "", "", "", "", "", "", "", "", "", "0.8"}, "3,13,", 1},  // 3 and 13 listed, not 1
      {{"0.4", "#", "0.1"}, "2,", 1},                 // an error value never compared
  };
  for (const Import& c : imports) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(StepwisePickImport(row(c.row), c.list), c.position);
  }
  EXPECT_THROW(StepwisePickImport(row({"0.4", "#"}), ""), UndecidableCell);
  struct Remove {
    std::vector<std::string> row;
    double position;
  } removals[] = {
      {{"", "", ""}, 0},                 // nothing to remove
      {{"", "0", "5"}, 2},               // 0 counts
      {{"3", "", "3"}, 1},               // a tie: the first
      {{"1e10", "2e10"}, 0},             // never at 10^10 or more
  };
  for (const Remove& c : removals) EXPECT_EQ(StepwisePickRemove(row(c.row)), c.position);
  EXPECT_THROW(StepwisePickRemove(row({"1", "#"})), UndecidableCell);
  EXPECT_TRUE(ListHolds("3,13,", 13));
  EXPECT_FALSE(ListHolds("13,", 3));
  EXPECT_FALSE(ListHolds("11,3,", 1));
}

// The list of additional variables is cut at the commas outside parentheses and quotes.
TEST_F(StepwiseSteps, ExpressionsSplitOutsideParentheses) {
  EXPECT_EQ(SplitExpressions(""), std::vector<std::string>{});
  EXPECT_EQ(SplitExpressions("Power(X1,2)"), std::vector<std::string>{"Power(X1,2)"});
  EXPECT_EQ(SplitExpressions(R"(X1*X2,Power(X1,2),Text(X1,"0,0"))"),
            (std::vector<std::string>{"X1*X2", "Power(X1,2)", R"(Text(X1,"0,0"))"}));
  EXPECT_EQ(ReplaceX(app, "X12-X1*Ln(X2)", [](std::int32_t j) { return "c" + std::to_string(j); }), "c12-c1*Ln(c2)");
}

}  // namespace regression_stepwise_steps_test
