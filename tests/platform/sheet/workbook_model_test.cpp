#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_workbook_model_test {

using testing::WorkbookTest;

TEST_F(WorkbookTest, NewWorkbookHasThreeNumberedSheetsAndIsActive) {
  EXPECT_EQ(app.workbooks().count(), 1u);
  EXPECT_EQ(book.name(), "Book1");
  EXPECT_EQ(app.activeWorkbook(), &book);
  ASSERT_EQ(book.worksheets().count(), 3u);
  EXPECT_EQ(book.worksheets().item(3).name(), "Sheet3");
  EXPECT_EQ(app.activeSheet(), &sheet);
  EXPECT_TRUE(book.saved());
  Workbook& second = app.workbooks().add();
  EXPECT_EQ(second.name(), "Book2");
  EXPECT_EQ(&app.workbooks().item("book2"), &second);
  EXPECT_EQ(app.activeWorkbook(), &second);
  EXPECT_EQ(app.version(), "11.0");
}

TEST_F(WorkbookTest, AddAfterTheLastSheetTakesTheNextNumberAndBecomesActive) {
  Worksheet& last = book.worksheets().item(book.worksheets().count());
  Worksheet& added = book.worksheets().add(nullptr, &last);
  EXPECT_EQ(added.name(), "Sheet4");
  EXPECT_EQ(added.index(), 4u);
  EXPECT_EQ(app.activeSheet(), &added);
  EXPECT_FALSE(book.saved());
  // Renamed sheets do not hold a number; the highest "Sheet<n>" does.
  book.worksheets().item(2).setName("Sheet10");
  EXPECT_EQ(book.worksheets().add(nullptr, &added).name(), "Sheet11");
  // Without a position the new sheet goes before the active one.
  Worksheet& before = book.worksheets().add();
  EXPECT_EQ(before.index(), 5u);
}

TEST_F(WorkbookTest, SheetNamesFollowTheHostRules) {
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {
      {"Data", true},
      {"My data 2024", true},
      {"A name of exactly 31 characters", true},
      {"A name of exactly 32 characters!", false},
      {"", false},
      {"a:b", false},
      {"a\\b", false},
      {"a/b", false},
      {"a?b", false},
      {"a*b", false},
      {"a[b", false},
      {"a]b", false},
      {"'quoted", false},
      {"数据表", true},
  };
  for (const Case& c : cases) {
    if (c.ok) {
      EXPECT_NO_THROW(sheet.setName(c.name)) << c.name;
      EXPECT_EQ(sheet.name(), c.name);
    } else {
      EXPECT_THROW(sheet.setName(c.name), HostError) << c.name;
    }
  }
  try {
    sheet.setName("sheet2");  // Sheet2 exists: names are unique without regard to case
    FAIL();
  } catch (const HostError& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot rename a sheet"), std::string::npos);
  }
  sheet.setName("SHEET1");  // its own name in another case is fine
  EXPECT_EQ(&book.worksheets().item("sheet1"), &sheet);
}

TEST_F(WorkbookTest, ItemsOutOfRangeAndTheLastSheetAreRefused) {
  EXPECT_THROW(book.worksheets().item(0), HostError);
  EXPECT_THROW(book.worksheets().item(4), HostError);
  EXPECT_THROW(book.worksheets().item("Nope"), HostError);
  book.worksheets().item(3).remove();
  book.worksheets().item(2).remove();
  EXPECT_EQ(book.worksheets().count(), 1u);
  EXPECT_THROW(sheet.remove(), HostError);
}

TEST_F(WorkbookTest, DeletingASheetTurnsReferencesToItIntoRefErrors) {
  Worksheet& other = book.worksheets().item(2);
  other.range("A1").setValue(5.0);
  formula("A1", "=Sheet2!A1*2");
  EXPECT_EQ(num("A1"), 10);
  other.remove();
  EXPECT_EQ(get("A1"), formula::Value(formula::ErrorCode::Ref));
}

TEST_F(WorkbookTest, CalculationModeAndCopyModeUseTheHostConstants) {
  EXPECT_EQ(app.calculation(), xlCalculationAutomatic);
  app.setCalculation(xlCalculationManual);
  EXPECT_EQ(app.calculation(), -4135);
  EXPECT_THROW(app.setCalculation(7), HostError);
  EXPECT_EQ(app.cutCopyMode(), 0);
  at("A1:B2").copy();
  EXPECT_EQ(app.cutCopyMode(), xlCopy);
  app.setCutCopyMode(0);
  EXPECT_EQ(app.cutCopyMode(), 0);
}

// Application.Evaluate reads the active sheet as a formula at its A1 would, as an array formula.
TEST_F(WorkbookTest, EvaluateComputesTextOnTheActiveSheet) {
  put("A1", formula::Value(2.0));
  put("A2", formula::Value(3.0));
  book.worksheets().item(2).range("B1").setValue(formula::Value(10.0));
  auto only = [](const formula::Array& a) { return a.rows() == 1 && a.cols() == 1 ? a.at(0, 0) : formula::Value(); };
  EXPECT_EQ(only(app.evaluate("(1)*(2)+Ln(1)")), formula::Value(2.0));
  EXPECT_EQ(only(app.evaluate("=SUM(A1:A2*A1:A2)")), formula::Value(13.0));  // element by element
  EXPECT_EQ(only(app.evaluate("A1+Sheet2!B1")), formula::Value(12.0));
  EXPECT_EQ(only(app.evaluate("1/(1-1)")), formula::Value(formula::ErrorCode::Div0));
  EXPECT_EQ(only(app.evaluate("Ln((1)")), formula::Value(formula::ErrorCode::Value));  // no formula
  EXPECT_EQ(only(app.evaluate("Excel|Sheet1!A1")), formula::Value(formula::ErrorCode::Value));  // no DDE
  EXPECT_EQ(only(app.evaluate("WEBSERVICE(\"http://example.com\")")), formula::Value(formula::ErrorCode::Name));
  const formula::Array column = app.evaluate("A1:A2*10");
  ASSERT_EQ(column.rows(), 2);
  EXPECT_EQ(column.at(1, 0), formula::Value(30.0));
  // Another workbook's cells are not read, though it is open.
  Workbook& other = app.workbooks().add();
  other.worksheets().item(1).range("A1").setValue(formula::Value(5.0));
  book.activate();
  EXPECT_EQ(only(app.evaluate("[" + other.name() + "]Sheet1!A1+1")), formula::Value(formula::ErrorCode::Ref));
}

TEST_F(WorkbookTest, SelectionFollowsSelectAndActivate) {
  at("B2:C4").select();
  EXPECT_EQ(app.selection().address(), "$B$2:$C$4");
  at("C3").activate();  // inside the selection: only the active cell moves
  EXPECT_EQ(app.selection().address(), "$B$2:$C$4");
  EXPECT_EQ(app.activeCell().address(), "$C$3");
  Worksheet& other = book.worksheets().item(2);
  EXPECT_THROW(other.range("A1").select(), HostError);  // not the active sheet
  other.select();
  other.range("D5").select();
  EXPECT_EQ(app.activeSheet(), &other);
  EXPECT_EQ(app.selection().address(false, false), "D5");
  sheet.activate();
  EXPECT_EQ(app.selection().address(), "$B$2:$C$4");  // each sheet keeps its selection
}

TEST_F(WorkbookTest, ProtectedSheetRefusesEdits) {
  sheet.protect();
  EXPECT_TRUE(sheet.protectContents());
  EXPECT_THROW(put("A1", 1.0), HostError);
  sheet.unprotect();
  put("A1", 1.0);
  EXPECT_EQ(num("A1"), 1);
}

// A protected sheet refuses edits of its locked cells only: the cells its maker unlocked take
// values, formulas and clearing, by code as by a person; an edit that reaches a locked cell is
// refused whole.
TEST_F(WorkbookTest, ProtectedSheetTakesEditsOfItsUnlockedCells) {
  at("B2:C3").format().setLocked(false);
  sheet.protect();
  put("B2", 4.0);
  at("C3").setFormula("=B2*2");
  EXPECT_EQ(num("C3"), 8);
  at("B2:C2").clearContents();
  EXPECT_TRUE(at("B2").value().isEmpty());
  EXPECT_THROW(put("A1", 1.0), HostError);
  EXPECT_THROW(at("B2:B4").setValue(formula::Value(1.0)), HostError);
  EXPECT_TRUE(at("B3").value().isEmpty()) << "a refused edit changes nothing";
  EXPECT_THROW(at("B2").format().setLocked(true), HostError);
  sheet.unprotect();
  EXPECT_NO_THROW(put("A1", 1.0));
  // Every cell unlocked, then a few locked again: the later change holds.
  sheet.cells().format().setLocked(false);
  at("C7:E8").format().setLocked(true);
  EXPECT_EQ(at("C7").format().locked(), true);
  EXPECT_EQ(at("C6").format().locked(), false);
}

// A protected sheet refuses format changes through every format object of a range with
// the host's message for protected cells, and keeps its formats; unprotected, they apply.
TEST_F(WorkbookTest, ProtectedSheetRefusesFormatChanges) {
  struct Change {
    const char* what;
    std::function<void(const Range&)> apply;
  };
  const std::vector<Change> changes = {
      {"font", [](const Range& r) { r.font().setBold(true); }},
      {"font colour", [](const Range& r) { r.font().setColorIndex(3); }},
      {"interior", [](const Range& r) { r.interior().setColorIndex(6); }},
      {"borders", [](const Range& r) { r.borders().setLineStyle(xlContinuous); }},
      {"one border", [](const Range& r) { r.borders(xlEdgeLeft).setWeight(xlThick); }},
      {"number format", [](const Range& r) { r.setNumberFormat("0.00%"); }},
      {"horizontal alignment", [](const Range& r) { r.setHorizontalAlignment(xlHAlignCenter); }},
      {"vertical alignment", [](const Range& r) { r.format().setVerticalAlignment(xlVAlignTop); }},
      {"wrap text", [](const Range& r) { r.format().setWrapText(true); }},
  };
  Range target = at("A1:B3");
  sheet.protect();
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    try {
      c.apply(target);
      ADD_FAILURE() << "the change was taken";
    } catch (const HostError& e) {
      EXPECT_STREQ(e.what(), messages::kProtected);
    }
  }
  EXPECT_EQ(sheet.formats().at(0, 0), CellFormat{});
  EXPECT_EQ(sheet.formats().at(2, 1), CellFormat{});
  EXPECT_EQ(target.borders(xlEdgeLeft).lineStyle(), xlLineStyleNone);
  sheet.unprotect();
  for (const Change& c : changes) EXPECT_NO_THROW(c.apply(target)) << c.what;
  EXPECT_EQ(target.font().bold(), true);
  EXPECT_EQ(target.numberFormat(), "0.00%");
}

TEST_F(WorkbookTest, UsedRangeCoversTheStoredCells) {
  EXPECT_EQ(sheet.usedRange().address(), "$A$1");
  put("C3", 1.0);
  put("E7", "x");
  EXPECT_EQ(sheet.usedRange().address(), "$C$3:$E$7");
}

}  // namespace sheet_workbook_model_test
}  // namespace platform::sheet
