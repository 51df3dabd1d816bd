#include <gtest/gtest.h>

#include <array>
#include <new>

#include "platform/formula/function.h"
#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_calc_failure_test {

using formula::CallArgs;
using formula::FunctionSpec;
using formula::Operand;
using formula::Value;
using testing::WorkbookTest;

// A computation that fails as one out of memory does: TEST.FAILIF(cond, x) throws while cond
// holds; TEST.FAILONCE(x) throws the first time it is computed after failOnce is set.
bool failOnce = false;
Operand failIf(CallArgs& a) {
  if (a.boolean(0)) throw std::bad_alloc();
  return a.scalar(1);
}
Operand failOnceThen(CallArgs& a) {
  if (failOnce) {
    failOnce = false;
    throw std::bad_alloc();
  }
  return a.scalar(0);
}
// TEST.COUNT() gives a new number each time it is computed, without being volatile.
int computedCount = 0;
Operand countComputed(CallArgs&) { return Value(double(++computedCount)); }
const std::array<FunctionSpec, 3> kFailing = {{
    {"TEST.FAILIF", 2, 2, "bs", failIf},
    {"TEST.FAILONCE", 1, 1, "s", failOnceThen},
    {"TEST.COUNT", 0, 0, "", countComputed},
}};

class FailedRecalculation : public WorkbookTest {
 protected:
  static void SetUpTestSuite() { formula::registerFunctions(kFailing); }
  void TearDown() override { failOnce = false; }
  // B1 fails as A1 says; C1 reads it directly, D1 through INDIRECT (computed from inside
  // another cell's evaluation), F1 only E1.
  void build(const std::string& failing) {
    put("A1", 1.0);
    formula("B1", failing);
    formula("C1", "=B1+1");
    formula("D1", "=INDIRECT(\"B1\")+A1");
    put("E1", 1.0);
    formula("F1", "=E1*3");
    ASSERT_EQ(num("C1"), 3);
    ASSERT_EQ(num("D1"), 3);
  }
};

// The failure reaches the caller; the cells it left uncomputed are computed by the next
// recalculation, whether an unrelated cell or one the failed formula reads changes.
TEST_F(FailedRecalculation, AFailedRecalculationLeavesNothingStale) {
  build("=TEST.FAILONCE(A1)*2");
  failOnce = true;
  EXPECT_THROW(
      {
        put("A1", 5.0);
        num("C1");
      },
      std::bad_alloc);
  put("E1", 2.0);
  EXPECT_EQ(num("F1"), 6);
  EXPECT_EQ(num("B1"), 10);
  EXPECT_EQ(num("C1"), 11);
  EXPECT_EQ(num("D1"), 15);
  put("A1", 7.0);
  EXPECT_EQ(num("C1"), 15);
  EXPECT_EQ(num("D1"), 21);
}

// A formula that fails for what it reads fails each recalculation until that changes; then
// every cell shows its value again.
TEST_F(FailedRecalculation, AFormulaFailingForItsInputRecoversWhenTheInputChanges) {
  build("=TEST.FAILIF(A1>5,A1*2)");
  EXPECT_THROW(
      {
        put("A1", 10.0);
        num("C1");
      },
      std::bad_alloc);
  EXPECT_THROW(
      {
        put("E1", 2.0);
        num("F1");
      },
      std::bad_alloc);
  put("A1", 4.0);
  EXPECT_EQ(num("B1"), 8);
  EXPECT_EQ(num("C1"), 9);
  EXPECT_EQ(num("D1"), 12);
  EXPECT_EQ(num("F1"), 6);
}

// Calculate in manual mode fails the same way and succeeds once asked again.
TEST_F(FailedRecalculation, ManualCalculateCanBeAskedAgainAfterAFailure) {
  build("=TEST.FAILONCE(A1)*2");
  app.setCalculation(xlCalculationManual);
  put("A1", 5.0);
  failOnce = true;
  EXPECT_THROW(app.calculate(), std::bad_alloc);
  app.calculate();
  EXPECT_EQ(num("C1"), 11);
  EXPECT_EQ(num("D1"), 15);
}

// Calculating a range that fails part way: what reads a cell of it that changed before the
// failure is computed again by the next recalculation.
TEST_F(FailedRecalculation, ARangeCalculateThatFailsLeavesItsReadersOutOfDate) {
  app.setCalculation(xlCalculationManual);
  put("A1", 1.0);
  formula("B1", "=TEST.FAILONCE(A1)");
  formula("B2", "=TEST.COUNT()");
  formula("C2", "=B2*10");
  app.calculate();
  ASSERT_EQ(num("C2"), num("B2") * 10);
  failOnce = true;
  EXPECT_THROW(at("B1:B2").calculate(), std::bad_alloc);
  app.calculate();
  EXPECT_EQ(num("C2"), num("B2") * 10);
  EXPECT_EQ(num("B1"), 1);
}

// An area larger than any array may be transposes to #NUM!, as MMULT's product and the
// operators' arrays of such an area are, instead of failing the recalculation for its memory.
TEST_F(FailedRecalculation, TransposingMoreThanAnArrayHoldsIsNum) {
  put("A1", 1.0);
  put("B2", "x");
  at("G1").setFormulaArray("=TRANSPOSE(A:E)");
  at("H1").setFormulaArray("=TRANSPOSE(1:1048576)");
  formula("I1", "=A1+1");
  EXPECT_EQ(get("G1"), Value(formula::ErrorCode::Num));
  EXPECT_EQ(get("H1"), Value(formula::ErrorCode::Num));
  EXPECT_EQ(num("I1"), 2);
}

}  // namespace sheet_calc_failure_test
}  // namespace platform::sheet
