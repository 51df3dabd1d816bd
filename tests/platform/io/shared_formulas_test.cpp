// Cells sharing one formula are saved as the file's shared formulas (the text once, on the
// block's first cell) and opened again as one formula per block; array formulas, lone cells
// and blocks whose references leave the grid in some cell are written plain. LibreOffice Calc
// reads the shared formulas to the values we show.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "io_fixture.h"
#include "platform/io/formula_rows.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/libreoffice.h"

namespace platform::io {
namespace io_shared_formulas_test {

using formula::Value;

// Blocks of each kind of reference, and the cells that must stay plain.
void writeBlocks(sheet::Worksheet& ws) {
  for (int r = 1; r <= 20; ++r) ws.cells(r, 1).setValue(Value(double(r)));
  ws.range("B1:D10").setFormula("=$A1*2");          // mixed, over three columns
  ws.range("E1:E20").setFormula("=SUM(A$1:A1)");    // a growing window
  ws.range("F1:F20").setFormula("=$A$1+A1*$A$2");   // absolute and relative
  ws.range("G5").setFormula("=A5+1");               // a lone formula
  ws.range("H1:H2").setFormulaArray("=A1:A2*3");    // an array formula
  ws.range("I3:I5").setFormulaArrayEach("=A3*2");   // an array formula in each cell
  // Its last cell reads below the grid's last row: the first cell's text, shifted, would not
  // read as that cell does.
  ws.range("J1048575:J1048576").setFormula("=A1048576+1");
  // A group written cell by cell: an absolute row moving with the cell, a relative one staying.
  // The file's shared formulas cannot say that: each cell is written with its own text.
  for (int r = 1; r <= 20; ++r) ws.cells(r, 11).setFormula("=$A$" + std::to_string(r) + "*2-A1");
}

// Those blocks saved in a folder of their own.
struct SavedBlocks {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  const std::string path = dir.file("shared.xlsx");
  SavedBlocks() {
    writeBlocks(ws);
    saveXlsx(book, path);
  }
};

TEST(SharedFormulas, BlocksAreSavedOnceAndOpenedAsBlocks) {
  SavedBlocks saved;
  sheet::Worksheet& ws = saved.ws;
  const std::string xml = io_test::readPart(saved.path, "xl/worksheets/sheet1.xml");
  for (const char* cell : {"<c r=\"B1\"><f t=\"shared\" ref=\"B1:D10\" si=\"0\">$A1*2</f><v>2</v></c>",
                           "<c r=\"C1\"><f t=\"shared\" si=\"0\"/><v>2</v></c>",
                           "<c r=\"D10\"><f t=\"shared\" si=\"0\"/><v>20</v></c>",
                           "<c r=\"E1\"><f t=\"shared\" ref=\"E1:E20\" si=\"1\">SUM(A$1:A1)</f><v>1</v></c>",
                           "<c r=\"E20\"><f t=\"shared\" si=\"1\"/><v>210</v></c>",
                           "<c r=\"F1\"><f t=\"shared\" ref=\"F1:F20\" si=\"2\">$A$1+A1*$A$2</f><v>3</v></c>",
                           "<c r=\"G5\"><f>A5+1</f><v>6</v></c>",
                           "<c r=\"H1\"><f t=\"array\" ref=\"H1:H2\">A1:A2*3</f>",
                           "<c r=\"I4\"><f t=\"array\" ref=\"I4\">A4*2</f>",
                           "<c r=\"J1048575\"><f>A1048576+1</f>", "<c r=\"J1048576\" t=\"e\"><f>#REF!+1</f>",
                           "<c r=\"K1\"><f>$A$1*2-A1</f><v>1</v></c>", "<c r=\"K20\"><f>$A$20*2-A1</f><v>39</v></c>"})
    EXPECT_NE(xml.find(cell), std::string::npos) << cell;
  // 30 + 20 + 20 cells in three blocks, each text once.
  EXPECT_EQ(io_test::count(xml, "<f t=\"shared\""), 70u);
  EXPECT_EQ(io_test::count(xml, "<f t=\"shared\" ref="), 3u);

  sheet::Workbook& back = openWorkbook(saved.app, saved.path);
  sheet::Worksheet& again = back.worksheets().item(1);
  const sheet::CellStore& cells = again.cellStore();
  // B:D, E, F, G5, H's array, I's array cells, J's two cells, which differ once read, and K.
  EXPECT_EQ(cells.formulaCount(), 9u);
  for (auto [a, b] : {std::pair{"B1", "D10"}, {"E1", "E20"}, {"F1", "F20"}, {"K1", "K20"}})
    EXPECT_EQ(cells.get(again.range(a).row() - 1, again.range(a).column() - 1).formula->formula,
              cells.get(again.range(b).row() - 1, again.range(b).column() - 1).formula->formula)
        << a << ":" << b;
  EXPECT_EQ(again.range("D7").formula(), "=$A7*2");
  EXPECT_EQ(again.range("E20").formula(), "=SUM(A$1:A20)");
  EXPECT_EQ(again.range("K7").formula(), "=$A$7*2-A1");
  // Every formula cell shows what it showed before the save.
  cells.visit(formula::Area{again.id(), 0, 0, formula::kMaxRows - 1, 20},
              [&](std::int32_t row, std::int32_t col, const sheet::CellView& v) {
                if (v.kind == sheet::CellKind::Formula) {
                  EXPECT_EQ(v.value(), ws.cellStore().get(row, col).value()) << row << "," << col;
                }
                return true;
              });
}

// Opening computes each formula cell once (an array formula once for its area), and what the
// formulas read is known after it: an edit reaches the blocks, the array formulas and the
// cells of one-cell array formulas that read it.
TEST(SharedFormulas, AnOpenedWorkbookIsComputedOnceAndFollowsEdits) {
  SavedBlocks saved;
  sheet::Calculator& calc = saved.app.calculator();
  const std::uint64_t before = calc.cellsComputed();
  sheet::Worksheet& again = openWorkbook(saved.app, saved.path).worksheets().item(1);
  EXPECT_EQ(calc.cellsComputed() - before, 30u + 20 + 20 + 1 + 1 + 3 + 2 + 20);
  EXPECT_FALSE(calc.hasDirty());
  again.range("A4").setValue(Value(10.0));
  for (auto [cell, want] : {std::pair{"C4", 20.0}, {"E20", 216.0}, {"F4", 21.0}, {"G5", 6.0}, {"H2", 6.0},
                            {"I4", 20.0}, {"K4", 19.0}, {"F2", 1.0 + 2 * 2}})
    EXPECT_EQ(again.range(cell).value(), Value(want)) << cell;
  again.range("A2").setValue(Value(-1.0));
  for (auto [cell, want] : {std::pair{"F4", 1.0 - 10}, {"H2", -3.0}, {"B2", -2.0}, {"E3", 3.0}})
    EXPECT_EQ(again.range(cell).value(), Value(want)) << cell;
}

TEST(SharedFormulas, LibreOfficeReadsThemToOurValues) {
  const std::string soffice = test_support::findSoffice();
  TAVO_REQUIRE_SOFFICE(soffice);
  SavedBlocks saved;
  sheet::Worksheet& ws = saved.ws;
  const std::string out = (saved.dir.path() / "calc").string();
  ASSERT_EQ(test_support::convertWithCalc(soffice, saved.dir.path(), saved.path, out), 0);

  std::map<std::pair<std::int32_t, std::int32_t>, Value> calc;
  for (FormulaResult& r : readFormulaResults(out + "/shared.xlsx")) calc[{r.row, r.col}] = r.value;
  std::size_t compared = 0;
  ws.cellStore().visit(formula::Area{ws.id(), 0, 0, formula::kMaxRows - 1, 20},
                       [&](std::int32_t row, std::int32_t col, const sheet::CellView& v) {
                         if (v.kind != sheet::CellKind::Formula) return true;
                         ++compared;
                         auto it = calc.find({row, col});
                         EXPECT_TRUE(it != calc.end()) << row << "," << col;
                         if (it != calc.end()) {
                           EXPECT_EQ(it->second, v.value()) << row << "," << col;
                         }
                         return true;
                       });
  EXPECT_EQ(compared, 30u + 20 + 20 + 1 + 2 + 3 + 2 + 20);
}

// A file whose shared formula covers the top of a column and whose cells below write the same
// formula each with its own text: the column is read as one formula, as it is when written.
TEST(SharedFormulas, ASharedFormulaContinuedByPlainCellsIsReadAsOne) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  for (int r = 1; r <= 20; ++r) ws.cells(r, 1).setValue(Value(double(r)));
  ws.range("D1").setValue(Value(3.0));
  ws.range("C1:C20").setFormula("=A1*2+$D$1");
  const std::string path = dir.file("plain.xlsx"), edited = dir.file("edited.xlsx");
  saveXlsx(book, path);
  io_test::repackage(path, edited, {}, {{"xl/worksheets/sheet1.xml", [](std::string& xml) {
    const std::string whole = "ref=\"C1:C20\"";
    ASSERT_NE(xml.find(whole), std::string::npos);
    xml.replace(xml.find(whole), whole.size(), "ref=\"C1:C10\"");
    for (int r = 11; r <= 20; ++r) {
      const std::string cell = "<c r=\"C" + std::to_string(r) + "\"><f t=\"shared\" si=\"0\"/>";
      ASSERT_NE(xml.find(cell), std::string::npos) << cell;
      xml.replace(xml.find(cell), cell.size(),
                  "<c r=\"C" + std::to_string(r) + "\"><f>A" + std::to_string(r) + "*2+$D$1</f>");
    }
  }}});
  sheet::Worksheet& again = openWorkbook(app, edited).worksheets().item(1);
  EXPECT_EQ(again.cellStore().formulaCount(), 1u);
  again.range("D1").setValue(Value(5.0));
  for (int r = 1; r <= 20; ++r) {
    EXPECT_EQ(again.cells(r, 3).formula(), "=A" + std::to_string(r) + "*2+$D$1");
    EXPECT_EQ(again.cells(r, 3).value(), Value(2.0 * r + 5)) << r;
  }
}

// One-cell array formulas down a column, each written with its own text, are read as their
// texts say: alike ones as the formula above them, one edited in the file to another formula or
// written in another spelling as parsed, one whose reference falls off the grid as #REF!.
TEST(SharedFormulas, OneCellArrayFormulasDownAColumnReadAsTheirTexts) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  for (int r = 1; r <= 10; ++r) ws.cells(r, 1).setValue(Value(double(r)));
  ws.range("B1:B10").setFormulaArrayEach("=SUM(A1:A2*2)");
  ws.range("C1048575:C1048576").setFormulaArrayEach("=A1048576*2");
  const std::string path = dir.file("arrays.xlsx"), edited = dir.file("edited.xlsx");
  saveXlsx(book, path);
  io_test::repackage(path, edited, {}, {{"xl/worksheets/sheet1.xml", [](std::string& xml) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{">SUM(A5:A6*2)<", ">SUM(A5:A6*3)<"},
                                   {">SUM(A7:A8*2)<", ">sum( A7:A8 * 2 )<"}}) {
      ASSERT_NE(xml.find(from), std::string::npos) << from;
      xml.replace(xml.find(from), from.size(), to);
    }
  }}});
  sheet::Worksheet& again = openWorkbook(app, edited).worksheets().item(1);
  for (int r = 1; r <= 10; ++r) {
    const int k = r == 5 ? 3 : 2;
    EXPECT_EQ(again.cells(r, 2).formula(), "=SUM(A" + std::to_string(r) + ":A" + std::to_string(r + 1) + "*" +
                                               std::to_string(k) + ")")
        << r;
    EXPECT_EQ(again.cells(r, 2).value(), Value(double(k * (r + (r < 10 ? r + 1 : 0))))) << r;
  }
  EXPECT_EQ(again.cells(1048575, 3).value(), Value(2.0 * 0));
  EXPECT_EQ(again.cells(1048576, 3).formula(), "=#REF!*2");
  EXPECT_EQ(again.cells(1048576, 3).value(), Value(formula::ErrorCode::Ref));
}

// One-cell array formulas down a column, each the one above a row further down, are held and
// read as one text; a cell whose text does not follow starts anew.
TEST(SharedFormulas, OneCellArrayFormulasThatFollowEachOtherAreReadAsOne) {
  struct Case {
    const char* above;
    const char* below;
    bool follows;
  };
  const Case cases[] = {
      {"A1+$B$2", "A2+$B$2", true},
      {"A1+$B$2", "A2+$B$3", false},
      {"$A1*A$1", "$A2*A$1", true},
      {"A1", "A1", false},  // a relative row that stays is another formula
      {"\"A1\"&A9", "\"A1\"&A10", true},
      {"\"A1\"&A1", "\"A2\"&A2", false},
      {"LOG10(A1)", "LOG10(A2)", true},
      {"LOG10(A1)", "LOG11(A2)", false},
      {"'Sheet 1'!A1", "'Sheet 1'!A2", true},
      {"'A1'!B1", "'A2'!B2", false},
      {"SUM(5:5)", "SUM(6:6)", false},  // whole rows are left to the parser
      {"1E-12*K9", "1E-12*K10", true},
      {"ZZZ1", "ZZZ2", false},  // past the last column: names
      {"A1048576", "A1048577", false},
      {"A1+B1", "A2+B2+1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(detail::followsOneRowDown(c.above, c.below), c.follows) << c.above << " " << c.below;

  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  for (int r = 1; r <= 8; ++r) ws.cells(r, 1).setValue(Value(double(r * r)));
  const char* texts[] = {"=SUM(A1:A2*$A$1)", "=SUM(A2:A3*$A$1)", "=SUM(A3:A4*$A$1)", "=SUM(A4:A5*$A$2)",
                         "=SUM(A5:A6*$A$2)", "=SUM(A5:A7*$A$2)"};
  for (int r = 1; r <= 6; ++r) ws.cells(r, 2).setFormulaArray(texts[r - 1]);
  saveXlsx(book, dir.file("cells.xlsx"));
  sheet::Worksheet& again = openWorkbook(app, dir.file("cells.xlsx")).worksheets().item(1);
  auto tree = [&](int row) { return again.cellStore().get(row - 1, 1).formula->formula; };
  for (int r = 1; r <= 6; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(again.cells(r, 2).formula(), texts[r - 1]);
    EXPECT_TRUE(again.cells(r, 2).hasArray());
    EXPECT_EQ(again.cells(r, 2).value(), ws.cells(r, 2).value());
  }
  EXPECT_EQ(tree(1), tree(3));
  EXPECT_NE(tree(3), tree(4));
  EXPECT_EQ(tree(4), tree(5));
  EXPECT_NE(tree(5), tree(6));
  again.range("A3").setValue(Value(-1.0));
  EXPECT_EQ(again.range("B2").value(), Value((4.0 - 1) * 1));
  EXPECT_EQ(again.range("B3").value(), Value((-1.0 + 16) * 1));
}

}  // namespace io_shared_formulas_test
}  // namespace platform::io
