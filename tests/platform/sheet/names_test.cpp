#include <gtest/gtest.h>

#include "platform/sheet/calculator.h"
#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_names_test {

using formula::Value;
using testing::WorkbookTest;

using NamesTest = WorkbookTest;

TEST_F(NamesTest, WorkbookAndSheetLevelNamesAndTheirText) {
  book.names().add("Data", "=Sheet1!$A$1:$A$10");
  sheet.names().add("Local", "=Sheet1!$B$2");
  book.names().add("Sheet2!Other", "=Sheet2!$C$3");
  EXPECT_EQ(book.names().count(), 3u);
  EXPECT_EQ(sheet.names().count(), 1u);
  EXPECT_EQ(book.names().item("Data").name(), "Data");
  EXPECT_EQ(book.names().item("Sheet1!Local").name(), "Sheet1!Local");
  EXPECT_EQ(sheet.names().item("local").name(), "Sheet1!Local");
  EXPECT_EQ(book.names().item("Sheet2!Other").refersTo(), "=Sheet2!$C$3");
  EXPECT_EQ(book.names().item("Data").refersTo(), "=Sheet1!$A$1:$A$10");
  EXPECT_EQ(book.names().item("Data").refersToR1C1(), "=Sheet1!R1C1:R10C1");
  // Sheet-level names of a quoted sheet carry the quotes.
  book.worksheets().item(3).setName("My Data");
  book.names().add("'My Data'!Pts", "='My Data'!$A$1");
  EXPECT_EQ(book.names().item("'My Data'!Pts").name(), "'My Data'!Pts");
}

TEST_F(NamesTest, SheetLevelNameShadowsTheWorkbookName) {
  put("A1", 1.0);
  put("A2", 2.0);
  book.worksheets().item(2).range("A1").setValue(3.0);
  book.names().add("X", "=Sheet1!$A$1");
  sheet.names().add("X", "=Sheet1!$A$2");
  formula("B1", "=X");
  book.worksheets().item(2).range("B1").setFormula("=X");
  EXPECT_EQ(num("B1"), 2);
  EXPECT_EQ(book.worksheets().item(2).range("B1").value(), Value(1.0));
  sheet.names().item("X").remove();
  EXPECT_EQ(num("B1"), 1);
}

TEST_F(NamesTest, RedefinitionReplacesAndRefersToRangeResolvesFormulas) {
  for (int r = 1; r <= 6; ++r) sheet.cells(r, 1).setValue(double(r));
  put("C1", 4.0);
  book.names().add("Pts", "=Sheet1!$A$1:$A$3");
  book.names().add("PTS", "=OFFSET(Sheet1!$A$1,0,0,Sheet1!$C$1,1)");
  EXPECT_EQ(book.names().count(), 1u);
  EXPECT_EQ(book.names().item(1).name(), "Pts");  // keeps the name as first written
  EXPECT_EQ(book.names().item("pts").refersToRange().address(), "$A$1:$A$4");
  put("C1", 6.0);
  EXPECT_EQ(app.range("Pts").address(), "$A$1:$A$6");
  book.names().add("Const", "=42");
  EXPECT_THROW(book.names().item("Const").refersToRange(), HostError);
}

// A name's relative reference counts from the cell using it and wraps round the sheet's edges,
// as in Excel: a name for "the cell up and left" used in A1 is the last cell of the sheet, and
// one written as a file writes it (XFD1 from A1: one column left) reads column B from C.
TEST_F(NamesTest, RelativeNamesWrapAtTheSheetsEdges) {
  sheet.range("B2").activate();
  book.names().add("UpLeft", "=Sheet1!A1");
  sheet.range("A1").activate();
  book.names().add("OneLeft", "=Sheet1!XFD1");
  put("B2", 5.0);
  put("B3", 8.0);
  sheet.range("XFD1048576").setValue(9.0);
  formula("C3", "=UpLeft");
  formula("A1", "=UpLeft");
  formula("C4", "=OneLeft+1");
  EXPECT_EQ(num("C3"), 5);
  EXPECT_EQ(num("A1"), 9);
  EXPECT_EQ(num("C4"), 1);  // B4 is empty
  put("B4", 2.5);
  sheet.range("XFD1048576").setValue(11.0);
  EXPECT_EQ(num("C4"), 3.5);
  EXPECT_EQ(num("A1"), 11);
  EXPECT_EQ(book.names().item("OneLeft").refersTo(), "=Sheet1!XFD1");
  // The same inside a name's expression, across either edge (it was #REF!).
  book.names().add("TwiceLeft", "=Sheet1!XFD1*2");
  book.names().add("AboveSum", "=SUM(Sheet1!A1048576,Sheet1!XFD1048576)");
  formula("C5", "=TwiceLeft");
  formula("C6", "=AboveSum");
  put("B5", 4.0);
  EXPECT_EQ(num("C5"), 8);
  EXPECT_EQ(num("C6"), 8 + 4);  // C5 and B5
}

// Names over names: a chain of 100, past what one evaluation follows, gives its value and
// follows a change at its end; 25 levels each using the next twice are evaluated once each;
// names that read themselves, also through INDIRECT, are a circle: 0, and told.
TEST_F(NamesTest, ChainsFansAndCirclesOfNames) {
  put("A1", 1.0);
  for (int i = 1; i < 100; ++i) book.names().add("Step_" + std::to_string(i), "=Step_" + std::to_string(i + 1) + "+1");
  book.names().add("Step_100", "=Sheet1!$A$1");
  formula("B1", "=Step_1");
  EXPECT_EQ(num("B1"), 100);
  put("A1", 5.0);
  EXPECT_EQ(num("B1"), 104);

  for (int i = 1; i < 25; ++i)
    book.names().add("Fan_" + std::to_string(i), "=Fan_" + std::to_string(i + 1) + "+Fan_" + std::to_string(i + 1));
  book.names().add("Fan_25", "=Sheet1!$A$1");
  formula("B2", "=Fan_1");
  EXPECT_EQ(num("B2"), 5.0 * (1 << 24));

  bool told = false;
  app.calculator().setCircularNotice([&](const formula::CellRef&) { told = true; });
  book.names().add("Self", "=Other+1");
  book.names().add("Other", "=Self*2");
  book.names().add("Text", "=INDIRECT(\"Text\")");
  for (const char* cell : {"C1", "C2"}) {
    told = false;
    formula(cell, std::string("=") + (cell == std::string("C1") ? "Self" : "Text") + "+3");
    EXPECT_EQ(num(cell), 0) << cell;
    EXPECT_TRUE(told) << cell;
    // The chain of names is told whole, from the name read again to itself.
    if (cell == std::string("C1")) {
      EXPECT_EQ(app.calculator().lastCircle().names, (std::vector<std::string>{"Self", "Other", "Self"}));
      EXPECT_EQ(app.calculator().lastCircle().cells, (std::vector<formula::CellRef>{{sheet.id(), 0, 2}}));
    }
  }
  app.calculator().setCircularNotice({});
}

TEST_F(NamesTest, InvalidNamesAreRefused) {
  for (const char* bad : {"", "A1", "xfd100", "R1C1", "R", "c", "1abc", "has space", "a-b", "R2C"}) {
    EXPECT_THROW(book.names().add(bad, "=Sheet1!$A$1"), HostError) << bad;
  }
  for (const char* good : {"_x", "Data.1", "N", "P", "Sample_Range", "AB_1", "XFE1"}) {
    EXPECT_NO_THROW(book.names().add(good, "=Sheet1!$A$1")) << good;
  }
  EXPECT_THROW(book.names().add("Y", "=SUM("), HostError);
  EXPECT_THROW(book.names().item("Nope"), HostError);
}

TEST_F(NamesTest, DeletingASheetDropsItsNames) {
  Worksheet& s2 = book.worksheets().item(2);
  s2.names().add("Mine", "=Sheet2!$A$1");
  EXPECT_EQ(book.names().count(), 1u);
  s2.remove();
  EXPECT_EQ(book.names().count(), 0u);
}

// Names removed among many, in and out of the listed order, between lookups and definitions:
// the others keep their definitions, the list its order, a removed name may be defined anew.
TEST_F(NamesTest, RemovingManyNamesKeepsTheOthers) {
  NameTable& table = book.nameTable();
  auto defineName = [&](const std::string& name, int value) {
    NameDef d;
    d.name = name;
    d.formula = formula::parseFormula("=" + std::to_string(value), app.calculator(), {sheet.id(), 0, 0});
    table.define(std::move(d));
  };
  for (int i = 999; i >= 0; --i) defineName("N_" + std::to_string(i), i);
  sheet.names().add("N_5", "=Sheet1!$A$1");  // a sheet's own, alike but for its scope
  for (int i = 0; i < 1000; i += 2) EXPECT_TRUE(table.remove(formula::kNoSheet, "n_" + std::to_string(i)));
  EXPECT_FALSE(table.remove(formula::kNoSheet, "N_0"));
  EXPECT_EQ(table.find(formula::kNoSheet, "N_4"), nullptr);
  ASSERT_NE(table.find(formula::kNoSheet, "N_7"), nullptr);
  defineName("N_4", -4);  // defined again after its removal
  for (int i = 999; i > 500; i -= 2) EXPECT_TRUE(table.remove(formula::kNoSheet, "N_" + std::to_string(i)));
  EXPECT_EQ(book.names().count(), 250u + 2);  // N_1 ... N_499, N_4 again and the sheet's N_5
  EXPECT_EQ(book.names().item("N_4").refersTo(), "=-4");
  EXPECT_EQ(book.names().item("N_7").refersTo(), "=7");
  EXPECT_EQ(book.names().item("Sheet1!N_5").refersTo(), "=Sheet1!$A$1");
  EXPECT_EQ(book.names().item("N_5").refersTo(), "=5");
  const std::vector<NameDef>& all = table.all();
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].name, all[i].name);  // "N" and digits: any case alike
  for (int i = 1; i < 500; i += 2) book.names().item("N_" + std::to_string(i)).remove();
  EXPECT_EQ(book.names().count(), 2u);
  EXPECT_EQ(book.names().item(1).name(), "N_4");
  EXPECT_EQ(book.names().item(2).name(), "Sheet1!N_5");
}

}  // namespace sheet_names_test
}  // namespace platform::sheet
