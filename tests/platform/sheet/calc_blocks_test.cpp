// Blocks of cells sharing one formula: written, edited inside, moved and read, they must
// compute what the same formulas written cell by cell would. Each case checks every cell of
// the block against values worked out in the test from the numbers it wrote.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform/formula/number_text.h"
#include "platform/sheet/calculator.h"
#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_calc_blocks_test {

using formula::ErrorCode;
using formula::Value;
using testing::WorkbookTest;

class BlockTest : public WorkbookTest {
 protected:
  // Numbers 1..n in A1:An.
  void numbers(int n) {
    for (int r = 1; r <= n; ++r) sheet.cells(r, 1).setValue(Value(double(r)));
  }
  // Every cell of column `col` rows first..last holds what `want(row)` says.
  void expectColumn(int col, int first, int last, const std::function<Value(int)>& want) {
    for (int r = first; r <= last; ++r)
      ASSERT_EQ(sheet.cells(r, col).value(), want(r)) << "row " << r;
  }
  const DependencyTracker& deps() { return app.calculator().dependencies(); }
};

TEST_F(BlockTest, OneFormulaOverManyCellsIsOneUnitReadingAFewAreas) {
  numbers(1000);
  put("C1", 10.0);
  put("C2", 2.0);
  at("B1:B1000").setFormula("=(A1-$C$1)/$C$2");
  // One block over one range and two cells: one unit, three areas.
  EXPECT_EQ(deps().unitCount(), 1u);
  EXPECT_EQ(deps().areaCount(), 3u);
  expectColumn(2, 1, 1000, [](int r) { return Value((r - 10.0) / 2); });
  put("C2", 4.0);
  expectColumn(2, 1, 1000, [](int r) { return Value((r - 10.0) / 4); });
  put("A500", 0.0);
  EXPECT_EQ(num("B500"), -2.5);
  EXPECT_EQ(num("B501"), (501 - 10.0) / 4);
}

// The edits where shared storage usually breaks: one cell overwritten, given another
// formula, cleared, given the block's formula back, and rows inserted inside the block.
TEST_F(BlockTest, ABlockEditedInOneCellStillRecalculates) {
  numbers(100);
  at("B1:B100").setFormula("=A1*2");
  formula("D1", "=SUM(B1:B100)");
  std::function<Value(int)> want = [](int r) { return Value(2.0 * r); };
  put("B50", 7.0);
  put("A50", 1000.0);
  EXPECT_EQ(num("B50"), 7);
  formula("B60", "=A60+1000");
  put("A60", 1.0);
  EXPECT_EQ(num("B60"), 1001);
  at("B70").clearContents();
  EXPECT_TRUE(get("B70").isEmpty());
  put("A70", 5.0);
  EXPECT_TRUE(get("B70").isEmpty());
  auto edited = [&](int r) {
    if (r == 50) return Value(7.0);
    if (r == 60) return Value(1001.0);
    if (r == 70) return Value();
    return want(r);
  };
  expectColumn(2, 1, 100, edited);
  put("A10", 0.5);
  put("A90", 3.0);
  EXPECT_EQ(num("B10"), 1);
  EXPECT_EQ(num("B90"), 6);
  double total = 7 + 1001;
  for (int r = 1; r <= 100; ++r)
    if (r != 50 && r != 60 && r != 70) total += 2.0 * (r == 10 ? 0.5 : r == 90 ? 3 : r);
  EXPECT_EQ(num("D1"), total);
  // The block's formula written back joins the block again.
  formula("B70", "=A70*2");
  EXPECT_EQ(num("B70"), 10);
  formula("B50", "=A50*2");
  formula("B60", "=A60*2");
  EXPECT_EQ(deps().unitCount(), 2u);  // the block and D1

  // Two rows inserted inside the block: cells below move, formulas follow their rows.
  sheet.range("30:31").insert(xlShiftDown);
  EXPECT_EQ(at("B29").formula(), "=A29*2");
  EXPECT_TRUE(get("B30").isEmpty());
  EXPECT_EQ(at("B32").formula(), "=A32*2");
  EXPECT_EQ(at("D1").formula(), "=SUM(B1:B102)");
  put("A32", 100.0);  // was row 30
  EXPECT_EQ(num("B32"), 200);
  formula("B30", "=A30*2");
  put("A30", 4.0);
  EXPECT_EQ(num("B30"), 8);
  EXPECT_TRUE(get("B31").isEmpty());
  // The total still covers the block: every cell as the row's number doubled.
  double moved = 0;
  for (int r = 1; r <= 102; ++r) {
    if (r == 31) continue;
    const double a = num("A" + std::to_string(r));
    EXPECT_EQ(num("B" + std::to_string(r)), 2 * a) << r;
    moved += 2 * a;
  }
  EXPECT_EQ(num("D1"), moved);
}

TEST_F(BlockTest, RowsInsertedAboveWhatABlockReadsKeepItsReferences) {
  numbers(20);
  put("C1", 100.0);
  at("B1:B20").setFormula("=A1+$C$1");
  // Rows inserted at the top: the block, its data and its constant all move down.
  sheet.range("1:3").insert(xlShiftDown);
  EXPECT_EQ(at("B4").formula(), "=A4+$C$4");
  EXPECT_EQ(num("B23"), 120);
  put("C4", 1.0);
  expectColumn(2, 4, 23, [](int r) { return Value(r - 3 + 1.0); });
  // Rows inserted between a block and the rows it reads above it.
  formula("E10", "=SUM($A$4:A4)");
  at("E10").copy();
  at("E11:E19").pasteSpecial(xlPasteFormulas);
  sheet.range("8:8").insert(xlShiftDown);
  EXPECT_EQ(at("E11").formula(), "=SUM($A$4:A4)");
  EXPECT_EQ(at("E20").formula(), "=SUM($A$4:A14)");
  EXPECT_EQ(num("E20"), 55);  // 1..10: row 8 (now empty) lies inside
}

// A first row of formulas written cell by cell and pasted over the rows below, formats and
// all, as the report engines write their blocks.
TEST_F(BlockTest, APastedRowOfFormulasBecomesOneBlockPerColumn) {
  numbers(500);
  put("C1", 3.0);
  formula("D1", "=A1*$C$1");
  formula("E1", "=D1+A1");
  formula("F1", "=IF(E1>100,\"big\",E1)");
  at("D1:F1").font().setBold(true);
  at("D1:F1").copy();
  at("D2:F500").pasteSpecial(xlPasteAll);
  EXPECT_EQ(deps().unitCount(), 3u);
  EXPECT_TRUE(at("F400").font().bold().value_or(false));
  expectColumn(5, 1, 500, [](int r) { return Value(4.0 * r); });
  expectColumn(6, 1, 500, [](int r) { return 4.0 * r > 100 ? Value("big") : Value(4.0 * r); });
  put("C1", 0.0);
  expectColumn(6, 1, 500, [](int r) { return r > 100 ? Value("big") : Value(double(r)); });
  // Pasting the values over the block freezes them.
  at("D1:F500").copy();
  at("D1:F500").pasteSpecial(xlPasteValues);
  EXPECT_EQ(deps().unitCount(), 0u);
  EXPECT_FALSE(at("E7").hasFormula());
  put("A7", -1.0);
  EXPECT_EQ(num("E7"), 7);
  // Transposed, each formula keeps its offsets from its new cell, as the host pastes it.
  formula("H1", "=A1+1");
  at("H1").copy();
  at("H2:H4").pasteSpecial(xlPasteFormulas, xlPasteSpecialOperationNone, false, false);
  EXPECT_EQ(num("H4"), 5);
}

TEST_F(BlockTest, ArrayFormulasOfOneCellJoinABlockAndComputeAsArrays) {
  numbers(12);
  // Row by row, as the graphical summary writes its list of values beyond the whiskers:
  // each cell an array formula of its own, all written alike.
  for (int i = 1; i <= 12; ++i) {
    const std::string k = std::to_string(i);
    sheet.cells(i, 3).setFormulaArray("=IF(ROW(" + k + ":" + k + ")>4,\"\",SMALL(IF($A$1:$A$12>8,$A$1:$A$12),ROW(" + k +
                                     ":" + k + ")))");
  }
  EXPECT_EQ(deps().unitCount(), 1u);
  expectColumn(3, 1, 12, [](int r) { return r <= 4 ? Value(8.0 + r) : Value(""); });
  EXPECT_TRUE(at("C3").hasArray());
  EXPECT_EQ(at("C3").currentArray().address(), "$C$3");
  EXPECT_EQ(at("C3").formulaArray(), "=IF(ROW(3:3)>4,\"\",SMALL(IF($A$1:$A$12>8,$A$1:$A$12),ROW(3:3)))");
  put("A1", 8.5);
  expectColumn(3, 1, 12, [](int r) { return r <= 4 ? Value(r == 1 ? 8.5 : 7.0 + r) : Value(""); });
  // One of them overwritten; a multi-cell array beside them computes once for its area.
  put("C2", 0.0);
  EXPECT_EQ(num("C3"), 10);
  at("D1:D3").setFormulaArray("=A1:A3*10");
  EXPECT_EQ(num("D1"), 85);
  EXPECT_EQ(num("D3"), 30);
  EXPECT_THROW(put("D2", 1.0), HostError);
  put("A3", 5.0);
  EXPECT_EQ(num("D3"), 50);
}

// A block whose cells each read the block's own cells above them (the cells from a fixed
// first row down to the row above), read in turn by cells beside it: after a change every
// cell is computed from the top, none taken for a circular reference.
TEST_F(BlockTest, ABlockReadingItsOwnCellsAboveComputesFromTheTop) {
  numbers(300);
  put("B1", 0.0);
  at("B2:B300").setFormula("=MAX($B$1:B1)+A2");
  at("D1").setFormula("=COUNT(B2:B300)");
  at("E1:K1").setFormulaArray("=TRANSPOSE(OFFSET($B$2,,,7))");
  auto running = [](int r, double extra) { return Value(r * (r + 1) / 2.0 - 1 + extra); };
  expectColumn(2, 2, 300, [&](int r) { return running(r, 0); });
  put("A2", 12.0);
  expectColumn(2, 2, 300, [&](int r) { return running(r, 10); });
  EXPECT_EQ(num("D1"), 299);
  EXPECT_EQ(num("K1"), 45);  // B8: 2 + 3 + ... + 8, with A2 now 12
}

TEST_F(BlockTest, NamesOverOffsetRangesReachEveryCellOfABlock) {
  numbers(10);
  put("C1", 3.0);
  book.names().add("Top", "=OFFSET(Sheet1!$A$1,0,0,Sheet1!$C$1,1)");
  at("B1:B10").setFormula("=SUM(Top)+A1");
  expectColumn(2, 1, 10, [](int r) { return Value(6.0 + r); });
  put("C1", 4.0);
  expectColumn(2, 1, 10, [](int r) { return Value(10.0 + r); });
  put("A2", 12.0);  // inside Top
  expectColumn(2, 1, 10, [](int r) { return Value(20.0 + (r == 2 ? 12 : r)); });
  book.names().add("Top", "=Sheet1!$A$10");
  expectColumn(2, 1, 10, [](int r) { return Value(10.0 + (r == 2 ? 12 : r)); });
}

TEST_F(BlockTest, BlocksOnOneSheetFollowCellsOfAnother) {
  Worksheet& data = book.worksheets().item(2);
  for (int r = 1; r <= 50; ++r) data.cells(r, 1).setValue(Value(double(r)));
  data.range("C1").setValue(Value(1.0));
  at("B1:B50").setFormula("=Sheet2!A1*Sheet2!$C$1");
  data.range("A7").setValue(Value(70.0));
  EXPECT_EQ(num("B7"), 70);
  data.range("C1").setValue(Value(2.0));
  expectColumn(2, 1, 50, [](int r) { return Value(2.0 * (r == 7 ? 70 : r)); });
  // Rows inserted on the data sheet: the block reads the moved cells.
  data.range("20:24").insert(xlShiftDown);
  EXPECT_EQ(at("B30").formula(), "=Sheet2!A35*Sheet2!$C$1");
  expectColumn(2, 1, 50, [](int r) { return Value(2.0 * (r == 7 ? 70 : r)); });
  data.range("A35").setValue(Value(0.0));
  EXPECT_EQ(num("B30"), 0);
  // The data sheet deleted: every cell reads #REF!.
  app.setCalculation(xlCalculationAutomatic);
  data.remove();
  EXPECT_EQ(get("B1"), Value(ErrorCode::Ref));
}

TEST_F(BlockTest, ChainsInsideABlockRunEitherWay) {
  // Each cell reads the one above (a running total) or the one below: both orders compute
  // without deep recursion.
  const int n = 20000;
  app.setCalculation(xlCalculationManual);
  numbers(n);
  formula("B1", "=A1");
  at("B2:B" + std::to_string(n)).setFormula("=B1+A2");
  put("C" + std::to_string(n + 1), 0.0);
  at("C1:C" + std::to_string(n)).setFormula("=C2+1");
  put("A1", 2.0);
  app.setCalculation(xlCalculationAutomatic);
  EXPECT_EQ(num("B" + std::to_string(n)), double(n) * (n + 1) / 2 + 1);
  EXPECT_EQ(num("C1"), n);
  // Reading a cell near the end first, in manual mode, forces only what it needs.
  app.setCalculation(xlCalculationManual);
  put("C" + std::to_string(n + 1), 5.0);
  sheet.cells(n - 1, 3).calculate();
  EXPECT_EQ(sheet.cells(n - 1, 3).value(), Value(7.0));
  EXPECT_EQ(num("C1"), n);  // not reached yet
  app.calculate();
  EXPECT_EQ(num("C1"), n + 5);
}

// Two columns each reading the other a row down (A(i) = B(i+1)+1, B(i) = A(i+1)+1): one walk
// takes every other row of each block in turn.
TEST_F(BlockTest, TwoBlocksReadingEachOtherARowDownCompute) {
  const int n = 20000;
  app.setCalculation(xlCalculationManual);
  put("A" + std::to_string(n + 1), 0.0);
  put("B" + std::to_string(n + 1), 100.0);
  at("A1:A" + std::to_string(n)).setFormula("=B2+1");
  at("B1:B" + std::to_string(n)).setFormula("=A2+1");
  app.setCalculation(xlCalculationAutomatic);
  // A(i) ends in B(n+1) when n+1-i is odd, in A(n+1) when even.
  auto want = [&](int r, bool a) { return Value(((n + 1 - r) % 2 == 1) == a ? 100.0 + (n + 1 - r) : double(n + 1 - r)); };
  expectColumn(1, 1, n, [&](int r) { return want(r, true); });
  expectColumn(2, 1, n, [&](int r) { return want(r, false); });
  put("A" + std::to_string(n + 1), 1.0);  // where A1's chain of n steps ends
  EXPECT_EQ(num("A1"), n + 1.0);
  EXPECT_EQ(num("B1"), n + 100.0);
}

TEST_F(BlockTest, ACallTheSameInEveryRowFollowsWhatItReads) {
  // AVERAGE($D$1:$D$10) is computed once for the block and given to every row; it must still
  // follow a changed number, and a changed formula cell among the cells it reads.
  numbers(10);
  at("D1:D10").setFormula("=A1*2");
  at("B1:B10").setFormula("=A1-AVERAGE($D$1:$D$10)");
  expectColumn(2, 1, 10, [](int r) { return Value(r - 11.0); });
  put("A10", 20.0);  // D10 becomes 40: the average 13
  expectColumn(2, 1, 10, [](int r) { return Value((r == 10 ? 20.0 : r) - 13.0); });
  app.setCalculation(xlCalculationManual);
  put("A1", 11.0);
  app.calculate();
  expectColumn(2, 1, 10, [](int r) { return Value((r == 10 ? 20.0 : r == 1 ? 11 : r) - 15.0); });
  // A block reading itself through such a call is circular: every cell shows 0.
  at("E1:E5").setFormula("=SUM($E$1:$E$5)+1");
  app.calculate();
  EXPECT_TRUE(app.calculator().metCircularReference());
  expectColumn(5, 1, 5, [](int) { return Value(0.0); });
}

TEST_F(BlockTest, FormulasLoadedOrWrittenOneByOneShareTheirFormula) {
  numbers(30);
  for (int r = 1; r <= 30; ++r)
    sheet.cells(r, 2).setFormula("=A" + std::to_string(r) + "^2");
  for (int r = 0; r < 30; ++r) {
    auto f = formula::parseFormula("=A" + std::to_string(r + 1) + "+1", app.calculator(),
                                   formula::CellRef{sheet.id(), r, 2});
    sheet.loadCellFormula(r, 2, f, Value(-1.0));
  }
  EXPECT_EQ(deps().unitCount(), 2u);
  EXPECT_EQ(num("C5"), -1);  // loaded: the recorded value until a change reaches it
  put("A5", 9.0);
  EXPECT_EQ(num("C5"), 10);
  EXPECT_EQ(num("B5"), 81);
  expectColumn(2, 1, 30, [](int r) { return Value(r == 5 ? 81.0 : double(r) * r); });
}

}  // namespace sheet_calc_blocks_test
}  // namespace platform::sheet

namespace platform::sheet {
namespace sheet_calc_blocks_test {

// What a file writer sees: each rectangle of cells sharing one formula once, with the
// formula's text as its top-left cell reads it.
TEST_F(BlockTest, AWriterSeesEachSharedFormulaOnce) {
  numbers(20);
  at("B1:D10").setFormula("=$A1*2");  // one formula over three columns and ten rows
  at("B11:B20").setFormula("=$A11*2");  // written alike below: it joins column B's block
  formula("E5", "=A5+1");
  at("F1:F2").setFormulaArray("=A1:A2");
  // One-cell formulas down two columns, some rows the same across both.
  formula("G1", "=1");
  at("G2:H2").setFormula("=2");
  formula("G3", "=3");
  at("G4:H4").setFormula("=4");
  formula("H1", "=10");
  formula("H3", "=30");
  std::set<std::pair<std::string, std::string>> seen;
  forEachSharedFormula(sheet.cellStore(), formula::Area{sheet.id(), 0, 0, 99, 9},
                       [&](const formula::Area& a, const formula::Formula& f) {
                         EXPECT_TRUE(seen.insert({Range(app, sheet.id(), {a}).address(false, false),
                                                  formula::renderFormula(f, app.calculator(),
                                                                         formula::CellRef{sheet.id(), a.row1, a.col1})})
                                         .second);
                       });
  const std::set<std::pair<std::string, std::string>> want = {
      {"B1:B20", "=$A1*2"}, {"C1:D10", "=$A1*2"}, {"E5", "=A5+1"}, {"G1", "=1"},   {"G2:H2", "=2"},
      {"G3", "=3"},         {"G4:H4", "=4"},        {"H1", "=10"},  {"H3", "=30"}};
  EXPECT_EQ(seen, want);
}

}  // namespace sheet_calc_blocks_test
}  // namespace platform::sheet

namespace platform::sheet {
namespace sheet_calc_blocks_test {

// A block whose cells show texts, "" and numbers: each cell keeps its own text as results turn
// from text to number and back, as a cell in the middle is overwritten, and as rows are
// inserted and deleted inside the block; ranges over it read what each cell shows.
TEST_F(BlockTest, TextsShownByABlockFollowEveryEditAndMove) {
  numbers(100);
  put("A7", 0.0);
  at("B1:B100").setFormula(R"(=IF(A1>50,"t"&A1,IF(A1=0,"",A1)))");
  formula("D1", "=SUM(B1:B100)");
  formula("D2", R"(=COUNTIF(B1:B100,"t*"))");
  auto shown = [](double a) { return a > 50 ? Value("t" + formula::formatGeneral(a)) : a == 0 ? Value("") : Value(a); };
  auto expectAll = [&](int last) {
    double sum = 0, texts = 0;
    for (int r = 1; r <= last; ++r) {
      const Value a = get("A" + std::to_string(r));
      if (!a.isNumber() && !a.isEmpty()) continue;
      const Value want = shown(a.isNumber() ? a.asNumber() : 0);
      ASSERT_EQ(get("B" + std::to_string(r)), want) << "row " << r;
      if (want.isNumber()) sum += want.asNumber();
      if (want.isText() && !want.asText().empty()) ++texts;
    }
    EXPECT_EQ(num("D1"), sum);
    EXPECT_EQ(num("D2"), texts);
  };
  expectAll(100);
  put("A60", 5.0);   // a text turns into a number
  put("A10", 70.0);  // a number into a text
  put("A7", 80.0);   // "" into a text
  put("A61", 0.0);   // a text into ""
  expectAll(100);
  put("B40", 1.0);  // the block split around a cell that is no formula
  formula("B40", R"(=IF(A40>50,"t"&A40,IF(A40=0,"",A40)))");
  expectAll(100);
  sheet.range("55:56").insert(xlShiftDown);
  formula("B55", R"(=IF(A55>50,"t"&A55,IF(A55=0,"",A55)))");
  formula("B56", R"(=IF(A56>50,"t"&A56,IF(A56=0,"",A56)))");
  put("A56", 99.0);
  expectAll(102);
  at("B20:B30").clearContents();  // cut out of the block, then written back to join it again
  EXPECT_TRUE(get("B25").isEmpty());
  at("B20:B30").setFormula(R"(=IF(A20>50,"t"&A20,IF(A20=0,"",A20)))");
  put("A25", 0.5);
  put("A90", 0.0);
  expectAll(102);
}

}  // namespace sheet_calc_blocks_test
}  // namespace platform::sheet

namespace platform::sheet {
namespace sheet_calc_blocks_test {

// OFFSET and INDIRECT read what they resolved to until they run again: an edit recomputes a
// cell when it touches an argument or a resolved cell, and nothing when it touches neither.
// The count of cells computed shows it.
class ResolvedTest : public BlockTest {
 protected:
  // Cells computed by reading `address` after `edit`.
  std::uint64_t computedAfter(const std::function<void()>& edit) {
    const std::uint64_t before = app.calculator().cellsComputed();
    edit();
    app.calculate();
    return app.calculator().cellsComputed() - before;
  }
};

TEST_F(ResolvedTest, AnEditRecomputesOnlyTheCallsThatReadIt) {
  numbers(10);
  put("B1", 2.0);  // rows down from A1
  put("B2", 3.0);  // height
  put("B3", 7.0);  // row named by text
  formula("C1", "=SUM(OFFSET($A$1,B1,0,B2,1))");  // A3:A5
  formula("D1", "=INDIRECT(\"A\"&B3)");            // A7
  formula("E1", "=C1*10");
  EXPECT_EQ(num("C1"), 12);
  EXPECT_EQ(num("D1"), 7);
  struct Case {
    const char* what;
    const char* cell;
    double value;
    std::uint64_t computed;  // C1 and E1, D1, or none
    double c1, d1;
  };
  const Case cases[] = {
      {"outside both", "A9", 90, 0, 12, 7},
      {"inside OFFSET's range", "A4", 40, 2, 48, 7},
      {"INDIRECT's cell", "A7", 70, 1, 48, 70},
      {"OFFSET's argument", "B1", 5, 2, 6 + 70 + 8, 70},  // A6:A8
      {"left OFFSET's range", "A4", 4, 0, 84, 70},
      {"entered OFFSET's range", "A8", 80, 2, 156, 70},
      {"INDIRECT's argument", "B3", 6, 1, 156, 6},
      {"INDIRECT's former cell", "A7", 7, 2, 6 + 7 + 80, 6},  // still inside OFFSET's range
  };
  for (const Case& c : cases) {
    EXPECT_EQ(computedAfter([&] { put(c.cell, c.value); }), c.computed) << c.what;
    EXPECT_EQ(num("C1"), c.c1) << c.what;
    EXPECT_EQ(num("D1"), c.d1) << c.what;
    EXPECT_EQ(num("E1"), c.c1 * 10) << c.what;
  }
  // Rows inserted above what they resolved: OFFSET counts from $A$1 and INDIRECT names A6
  // by text, so both now read other cells, and follow those.
  sheet.insertRows(2, 1);  // before row 3 (0-based 2)
  EXPECT_EQ(num("C1"), 5 + 6 + 7);   // A6:A8 now hold the old A5:A7
  EXPECT_EQ(num("D1"), 5);           // A6 holds the old A5
  EXPECT_EQ(computedAfter([&] { put("A6", 50.0); }), 3u);
  EXPECT_EQ(num("C1"), 50 + 6 + 7);
  EXPECT_EQ(num("D1"), 50);
  EXPECT_EQ(computedAfter([&] { put("A10", 1.0); }), 0u);
}

// A block of windows over the column beside it, as a control chart's tests read the last
// points: one run of recorded reads, and an edit recomputes the five windows holding the cell.
TEST_F(ResolvedTest, WindowsDownABlockAreOneRunAndAnEditRecomputesItsWindows) {
  numbers(1000);
  at("B5:B1000").setFormula("=SUM(OFFSET(A5,-4,0,5,1))");
  expectColumn(2, 5, 1000, [](int r) { return Value(5.0 * r - 10); });
  EXPECT_EQ(deps().resolvedRunCount(), 1u);
  EXPECT_EQ(computedAfter([&] { put("A500", 0.0); }), 5u);
  expectColumn(2, 495, 510, [](int r) { return Value(5.0 * r - 10 - (r >= 500 && r <= 504 ? 500 : 0)); });
  // A cell of the block written again with the same formula leaves the others as they are.
  EXPECT_EQ(computedAfter([&] { at("B700").setFormula("=SUM(OFFSET(A700,-4,0,5,1))"); }), 1u);
  EXPECT_EQ(computedAfter([&] { put("A700", 0.0); }), 5u);
  EXPECT_EQ(num("B702"), 5.0 * 702 - 10 - 700);
  EXPECT_LE(deps().resolvedRunCount(), 3u);
}

// A loaded formula shows its recorded value and has resolved nothing yet: it is computed at
// the next calculation, and from then on follows what it resolved.
// INDIRECT names sheets by text: one that did not exist, or had another name, is found once a
// sheet of that name is added or renamed so, and a span of sheets takes in one added between
// its ends. An OFFSET over the reference it was given reads the same cells whatever the sheets
// are, and is not computed again.
TEST_F(ResolvedTest, ASheetAddedOrRenamedIsFoundByName) {
  put("D1", 1.0);
  put("D2", 2.0);
  formula("A1", "=INDIRECT(\"Later!A1\")");
  formula("B1", "=INDIRECT(\"Renamed!A1\")");
  formula("E1", "=SUM(Sheet1:Sheet2!D2)");
  at("F1:F20").setFormula("=SUM(OFFSET($D$1,0,0,2,1))");
  EXPECT_EQ(get("A1"), Value(ErrorCode::Ref));
  Worksheet* later = nullptr;
  EXPECT_EQ(computedAfter([&] { later = &book.insertSheet(1, "Later"); }), 3u);  // A1, B1, E1
  EXPECT_EQ(num("A1"), 0);
  later->range("A1").setValue(Value(4.0));
  later->range("D2").setValue(Value(5.0));
  EXPECT_EQ(num("A1"), 4);
  EXPECT_EQ(num("E1"), 2 + 5);
  EXPECT_EQ(computedAfter([&] { later->setName("Renamed"); }), 3u);
  EXPECT_EQ(get("A1"), Value(ErrorCode::Ref));
  EXPECT_EQ(num("B1"), 4);
  EXPECT_EQ(num("E1"), 2 + 5);
  EXPECT_EQ(num("F20"), 3);
}

TEST_F(ResolvedTest, ALoadedCallIsComputedOnceAndThenFollowsItsCells) {
  numbers(4);
  auto f = formula::parseFormula("=SUM(OFFSET(A1,1,0,2,1))", app.calculator(), formula::CellRef{sheet.id(), 0, 1});
  sheet.loadCellFormula(0, 1, f, Value(99.0));
  EXPECT_EQ(num("B1"), 5);
  put("A3", 30.0);
  EXPECT_EQ(num("B1"), 32);
  EXPECT_EQ(computedAfter([&] { put("A4", 1.0); }), 0u);
}

// Every way of writing one formula alike over many cells keeps one parsed formula, whatever
// its references, and each cell computes what the formula written alone in it would.
TEST(SharedWriting, EachWayOfWritingAFormulaAlikeKeepsOneParsedFormula) {
  constexpr int kRows = 40;
  // The formula of row r, written with that row's references; and what it computes there
  // with r in column A and 10 r in column B.
  struct Kind {
    const char* name;
    std::string (*text)(int r);
    double (*want)(int r);
  };
  const Kind kinds[] = {
      {"relative", [](int r) { return "=A" + std::to_string(r) + "*2+B" + std::to_string(r); },
       [](int r) { return 12.0 * r; }},
      {"absolute", [](int) { return std::string("=$A$1+$B$2*2"); }, [](int) { return 41.0; }},
      {"mixed", [](int r) { return "=$A" + std::to_string(r) + "*B$1"; }, [](int r) { return 10.0 * r; }},
      {"growing window", [](int r) { return "=SUM(A$1:A" + std::to_string(r) + ")"; },
       [](int r) { return r * (r + 1) / 2.0; }},
  };
  using Write = std::function<void(Worksheet&, const Kind&)>;
  const std::string all = "C1:C" + std::to_string(kRows);
  const std::pair<const char*, Write> ways[] = {
      {"Range.Formula over an area", [&](Worksheet& ws, const Kind& k) { ws.range(all).setFormula(k.text(1)); }},
      {"PasteSpecial of the first row",
       [&](Worksheet& ws, const Kind& k) {
         ws.range("C1").setFormula(k.text(1));
         ws.range("C1").copy();
         ws.range("C2:C" + std::to_string(kRows)).pasteSpecial(xlPasteAll);
       }},
      {"Range.Copy to a destination",
       [&](Worksheet& ws, const Kind& k) {
         ws.range("C1").setFormula(k.text(1));
         ws.range("C1").copy(ws.range("C2:C" + std::to_string(kRows)));
       }},
      {"AutoFill",
       [&](Worksheet& ws, const Kind& k) {
         ws.range("C1").setFormula(k.text(1));
         ws.range("C1").autoFill(ws.range(all));
       }},
      {"cell by cell downwards",
       [&](Worksheet& ws, const Kind& k) {
         for (int r = 1; r <= kRows; ++r) ws.cells(r, 3).setFormula(k.text(r));
       }},
      {"cell by cell upwards",
       [&](Worksheet& ws, const Kind& k) {
         for (int r = kRows; r >= 1; --r) ws.cells(r, 3).setFormula(k.text(r));
       }},
      {"cell by cell in R1C1",
       [&](Worksheet& ws, const Kind& k) {
         ws.range("C1").setFormula(k.text(1));
         const std::string r1c1 = ws.range("C1").formulaR1C1();
         for (int r = 2; r <= kRows; ++r) ws.cells(r, 3).setFormulaR1C1(r1c1);
       }},
      {"Range.Value of formula texts",
       [&](Worksheet& ws, const Kind& k) {
         formula::Array texts(kRows, 1);
         for (int r = 1; r <= kRows; ++r) texts.at(r - 1, 0) = Value(k.text(r));
         ws.range(all).setValue(texts);
       }},
  };
  for (const Kind& kind : kinds)
    for (const auto& [way, write] : ways) {
      SCOPED_TRACE(std::string(kind.name) + " formula, " + way);
      Application app;
      Worksheet& ws = app.workbooks().add().worksheets().item(1);
      for (int r = 1; r <= kRows; ++r) {
        ws.cells(r, 1).setValue(Value(double(r)));
        ws.cells(r, 2).setValue(Value(10.0 * r));
      }
      write(ws, kind);
      EXPECT_EQ(ws.cellStore().formulaCount(), 1u);
      for (int r = 1; r <= kRows; ++r) ASSERT_EQ(ws.cells(r, 3).value(), Value(kind.want(r))) << "row " << r;
    }
}

}  // namespace sheet_calc_blocks_test
}  // namespace platform::sheet
