// Blocks whose cells read windows of a column (OFFSET from the row's own cell, sliding down a
// row with each cell), ordinary formulas and one-cell array formulas alike: every cell must
// show what the evaluator gives that cell's formula alone, read cell by cell from the sheet,
// whatever the windows hold and however the cells they read came to be up to date.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/formula/evaluator.h"
#include "platform/formula/formula.h"
#include "platform/sheet/area_snapshot.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/constants.h"
#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_calc_windows_test {

using formula::CellRef;
using formula::ErrorCode;
using formula::Value;

constexpr int kRows = 120;

class WindowTest : public testing::WorkbookTest {
 protected:
  // Column A: numbers with texts, blanks, errors and logicals among them; column C a block of
  // formulas over it showing numbers, "" and errors; E1 a window's height, E2 a limit computed
  // from C.
  void data() {
    for (int r = 1; r <= kRows; ++r) {
      switch (r % 11) {
        case 3: sheet.cells(r, 1).setValue(Value("x")); break;
        case 5: break;
        case 7: sheet.cells(r, 1).setValue(Value(ErrorCode::NA)); break;
        case 9: sheet.cells(r, 1).setValue(Value::boolean(true)); break;
        default: sheet.cells(r, 1).setValue(Value(double(r % 13) - 4));
      }
    }
    at("C1:C" + std::to_string(kRows)).setFormula("=IF(ISNUMBER(A1),A1*2,IF(ISNA(A1),A1,\"\"))");
    put("E1", 5.0);
    formula("E2", "=MAX(C8:C10)-9");  // 3 until the edits
  }

  // Writes `text` down B1:B<kRows>, '@' standing for each cell's own row: one block of
  // ordinary formulas, or one-cell array formulas written one by one.
  void writeBlock(const std::string& text, bool array) {
    auto rowText = [&](int r) {
      std::string t = text;
      for (std::size_t at = t.find('@'); at != std::string::npos; at = t.find('@'))
        t.replace(at, 1, std::to_string(r));
      return t;
    };
    if (!array) {
      at("B1:B" + std::to_string(kRows)).setFormula(rowText(1));
      return;
    }
    for (int r = 1; r <= kRows; ++r) sheet.cells(r, 2).setFormulaArray(rowText(r));
  }

  // Every cell of the block against its formula evaluated alone, after the calculation.
  void expectAsAlone(const std::string& what) {
    app.calculate();
    formula::EvalContext& ctx = app.calculator();
    for (int r = 1; r <= kRows; ++r) {
      const CellRef cell{sheet.id(), r - 1, 1};
      const auto f = ctx.formulaAt(cell);
      ASSERT_TRUE(f && f->formula) << what << " row " << r;
      const formula::Operand alone = formula::evaluateFormula(*f->formula, ctx, cell, f->array);
      const Value want = formula::resultValue(alone, ctx, cell, f->array);
      ASSERT_EQ(sheet.cells(r, 2).value(), want.isEmpty() ? Value(0.0) : want) << what << " row " << r;
    }
  }
};

// Windows of every kind over both columns, each as a block of ordinary formulas and of array
// formulas, first computed with the cells they read out of date (calculation held back until
// all is written), then after edits of what they read, of their heights and an undo.
TEST_F(WindowTest, EveryCellShowsWhatItsFormulaGivesAlone) {
  const char* const windows[] = {
      "=SUM(OFFSET(A@,-3,,4))",                                   // errors, texts, logicals, above row 1
      "=COUNT(OFFSET(C@,1-$E$1,,$E$1))",                          // a height by reference
      "=SUMPRODUCT(ISNUMBER(OFFSET(C@,-4,,5))*(OFFSET(C@,-4,,5)>=$E$2))",
      "=SUM(N(OFFSET(C@,1-H,,H-1)>=OFFSET(C@,2-H,,H-1)))",        // a height by name, two windows
      "=IF(COUNT(OFFSET(C@,1-H,,H))<H,\"\",MAX(OFFSET(C@,1-H,,H)))",
      "=OFFSET(A@,-1,,1)",                                       // height 1: the cell above itself
      "=COUNTA(OFFSET(A@,0,,1))+COUNTBLANK(OFFSET(A@,-2,,3))",
      "=IFERROR(SUM(OFFSET(B@,-3,,3)),0)+1",                     // the block's own cells above
      "=SUM(OFFSET(B@,-1,,2))",                                  // its own cell: a circle
      "=SUM(OFFSET(A@,1,,3))",                                   // below the row
      "=IF(ROW()=100,1,SUM(OFFSET(A@,-1,,2))+$B$100)",           // a cell of its own further down
  };
  book.names().add("H", "=Sheet1!$E$1");  // the height by name
  for (const char* text : windows)
    for (bool array : {false, true}) {
      const std::string what = std::string(text) + (array ? " as arrays" : "");
      SCOPED_TRACE(what);
      app.setCalculation(xlCalculationManual);
      sheet.cells().clear();
      data();
      writeBlock(text, array);
      app.setCalculation(xlCalculationAutomatic);
      expectAsAlone(what);
      put("A40", 100.0);  // read by the windows directly and through C
      put("A8", 20.0);    // and through E2
      put("C61", Value("t"));
      put("E1", 3.0);
      expectAsAlone(what + ", edited");
      AreaSnapshot before(sheet, formula::Area{sheet.id(), 29, 0, 49, 2});
      at("A30:A50").setValue(Value(7.0));
      expectAsAlone(what + ", filled");
      before.restore(app);
      expectAsAlone(what + ", undone");
    }
}

// Names read by every row of a block (a window of the column's first cells by a height cell,
// a sum of fixed cells, a name of both) follow the cells they read: after edits of the height,
// of cells in the window and in the sum, and an undo, each cell shows what the sheet's values
// give by hand, as ordinary formulas and as one-cell array formulas.
TEST_F(WindowTest, NamesReadByEveryRowFollowTheirCells) {
  book.names().add("H", "=Sheet1!$E$1");
  book.names().add("W", "=OFFSET(Sheet1!$A$1,,,H)");
  book.names().add("S", "=SUM(Sheet1!$A$30:$A$45)");
  book.names().add("T", "=S*2+COUNT(W)");
  auto a = [&](int r) { return sheet.cells(r, 1).value().asNumber(); };
  auto sum = [&](int from, int to) {
    double s = 0;
    for (int r = from; r <= to; ++r) s += a(r);
    return s;
  };
  struct Case {
    const char* text;
    std::function<double(int row, int h)> want;
  };
  const Case cases[] = {
      {"=SUM(W)+S+T+A@", [&](int r, int h) { return sum(1, h) + 3 * sum(30, 45) + h + a(r); }},
      {"=SUMPRODUCT(MOD(W,2))*1000+ROWS(W)+S", [&](int, int h) {
         double odd = 0;
         for (int k = 1; k <= h; ++k) odd += std::fmod(a(k), 2);
         return odd * 1000 + h + sum(30, 45);
       }},
  };
  for (const Case& c : cases)
    for (bool array : {false, true}) {
      const std::string what = std::string(c.text) + (array ? " as arrays" : "");
      SCOPED_TRACE(what);
      sheet.cells().clear();
      for (int r = 1; r <= kRows; ++r) sheet.cells(r, 1).setValue(Value(double(r)));
      put("E1", 5.0);
      writeBlock(c.text, array);
      auto expectByHand = [&](const std::string& step) {
        app.calculate();
        const int h = static_cast<int>(num("E1"));
        for (int r = 1; r <= kRows; ++r)
          ASSERT_EQ(sheet.cells(r, 2).value(), Value(c.want(r, h))) << step << " row " << r;
      };
      expectByHand("written");
      put("E1", 3.0);
      expectByHand("a shorter window");
      put("A2", 11.0);
      expectByHand("a cell in the window");
      put("A31", 100.0);
      expectByHand("a cell summed");
      AreaSnapshot before(sheet, formula::Area{sheet.id(), 0, 0, 49, 4});
      at("A1:A50").setValue(Value(7.0));
      put("E1", 8.0);
      expectByHand("filled");
      before.restore(app);
      expectByHand("undone");
    }
}

// A known case worked by hand: counts of rising pairs in the last four readings.
TEST_F(WindowTest, RisingPairsInTheLastFourReadings) {
  const double x[] = {1, 2, 3, 2, 5, 6, 7, 1, 2, 3};
  for (int r = 1; r <= 10; ++r) sheet.cells(r, 1).setValue(Value(x[r - 1]));
  for (int r = 11; r <= 40; ++r) sheet.cells(r, 1).setValue(Value(double(r)));
  writeBlock("=SUM(N(OFFSET(A@,-3,,3)<OFFSET(A@,-2,,3)))", true);
  const double want[] = {2, 2, 2, 3, 2, 2, 2};  // rows 4..10
  ASSERT_EQ(sheet.cells(3, 2).value(), Value(ErrorCode::Ref));
  for (int r = 4; r <= 10; ++r) EXPECT_EQ(sheet.cells(r, 2).value(), Value(want[r - 4])) << "row " << r;
}

}  // namespace sheet_calc_windows_test
}  // namespace platform::sheet
