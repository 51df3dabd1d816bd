// The regression functions keep the fit of a pair of ranges across cells: a column of TREND
// over the same ranges fits them once, and every change of a cell they read, typed, computed
// again or recalculated as volatile, makes the next call fit anew. So does the small array a
// matrix function makes of whole ranges in every row (the inverse of X'X).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/formula/shared_results.h"
#include "platform/sheet/calculator.h"
#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_kept_fits_test {

using formula::Value;
using testing::WorkbookTest;

class KeptFitsTest : public WorkbookTest {
 protected:
  // y = 1 + 2x with a wobble in A1:A6, x = 1..6 in B1:B6, TREND of each row in C1:C6.
  KeptFitsTest() {
    const double y[] = {3.1, 4.9, 7.2, 8.8, 11.1, 13.0};
    for (int i = 0; i < 6; ++i) {
      put("A" + std::to_string(i + 1), y[i]);
      put("B" + std::to_string(i + 1), double(i + 1));
    }
    for (int i = 1; i <= 6; ++i)
      formula("C" + std::to_string(i), "=TREND($A$1:$A$6,$B$1:$B$6,B" + std::to_string(i) + ")");
  }
  // What a fit made afresh predicts at the x of `row`: a fit of computed arrays is never kept.
  double fresh(int row) {
    at("Z1").setFormulaArray("=INDEX(TREND(A1:A6+0,B1:B6+0),ROW(A" + std::to_string(row) + "))");
    return num("Z1");
  }
  // The row's TREND beside a fresh fit of the same data (the fresh one first: entering it may
  // recalculate).
  void expectFresh(int row) {
    const double expected = fresh(row);
    EXPECT_DOUBLE_EQ(num("C" + std::to_string(row)), expected) << "row " << row;
  }
  std::size_t fitsKept() { return app.calculator().sharedResults()->fitsKept(); }
};

TEST_F(KeptFitsTest, AColumnOfTrendFitsOnceAndFollowsEveryChange) {
  for (int i = 1; i <= 6; ++i) expectFresh(i);
  EXPECT_EQ(fitsKept(), 1u) << "one fit for the six rows";

  put("A4", 20.0);  // typed
  EXPECT_EQ(fitsKept(), 0u);
  expectFresh(2);

  formula("A5", "=D1*3");  // computed: follows D1
  put("D1", 4.0);
  expectFresh(6);
  put("D1", 5.0);
  expectFresh(6);

  // Calculation manual: Calculate brings the column up to the new data at once.
  app.setCalculation(xlCalculationManual);
  put("B3", 3.5);
  app.calculate();
  const double c1 = num("C1");
  app.setCalculation(xlCalculationAutomatic);
  EXPECT_DOUBLE_EQ(c1, fresh(1));
}

// A fit over volatile cells is made again at every recalculation.
TEST_F(KeptFitsTest, VolatileDataIsFittedAgain) {
  formula("A1", "=RAND()*10");
  for (int round = 0; round < 3; ++round) {
    app.calculate();
    expectFresh(3);
  }
}

// The statistics of a fit over columns put side by side by CHOOSE, picked by three cells: the
// small array of statistics is kept for the three and goes when a cell it read changes.
TEST_F(KeptFitsTest, TheStatisticsThreeCellsPickFromAreKeptUntilTheirDataChange) {
  for (int i = 1; i <= 6; ++i) put("D" + std::to_string(i), double((i * 5) % 7));
  const char* picks[][2] = {{"E1", "3,1"}, {"E2", "3,2"}, {"E3", "5,2"}};
  for (const auto& [cell, pick] : picks)
    at(cell).setFormulaArray(std::string("=INDEX(LINEST($A$1:$A$6,CHOOSE({1,2},$B$1:$B$6,$D$1:$D$6),TRUE,TRUE),") +
                             pick + ")");
  for (int round = 0; round < 2; ++round) {
    for (const auto& [cell, pick] : picks) {
      at("Z2").setFormulaArray(std::string("=INDEX(LINEST(A1:A6+0,CHOOSE({1,2},B1:B6+0,D1:D6+0),TRUE,TRUE),") + pick +
                               ")");
      EXPECT_DOUBLE_EQ(num(cell), num("Z2")) << cell << " round " << round;
    }
    EXPECT_FALSE(app.calculator().sharedResults()->empty());
    put("D4", 9.5);  // X2 changes: the kept statistics go
  }
}

// Each row's leverage as the multiple regression writes its limits, an array formula per row
// through the inverse of X'X of the whole design: a straight line's closed form
// h = 1/n + (x - mean)^2 / Sxx, before and after an edit of the design.
TEST_F(WorkbookTest, EachRowsLeverageThroughTheKeptInverseFollowsTheDesign) {
  double x[] = {1, 2, 4, 7, 8, 11};
  for (int i = 1; i <= 6; ++i) {
    const std::string r = std::to_string(i);
    put("E" + r, 1.0);
    put("F" + r, x[i - 1]);
    at("G" + r).setFormulaArray("=MMULT(MMULT(E" + r + ":F" + r + ",MINVERSE(MMULT(TRANSPOSE($E$1:$F$6),$E$1:$F$6))),"
                                "TRANSPOSE(E" + r + ":F" + r + "))");
  }
  auto expectLeverages = [&] {
    double mean = 0, sxx = 0;
    for (double v : x) mean += v / 6;
    for (double v : x) sxx += (v - mean) * (v - mean);
    for (int i = 1; i <= 6; ++i)
      EXPECT_NEAR(num("G" + std::to_string(i)), 1.0 / 6 + std::pow(x[i - 1] - mean, 2) / sxx, 1e-13) << "row " << i;
  };
  expectLeverages();
  x[3] = 20;
  put("F4", 20.0);
  expectLeverages();
}

}  // namespace sheet_kept_fits_test
}  // namespace platform::sheet
