// What the person's edits need of the sheet: taking cells out and putting them back (undo),
// pasting extents, moving cells and guessing a sort's label line.

#include <gtest/gtest.h>

#include "platform/sheet/area_snapshot.h"
#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_range_edits_test {

using formula::Value;

class AreaSnapshotTest : public testing::WorkbookTest {
 protected:
  formula::Area area(const std::string& address) { return at(address).firstArea(); }
};

TEST_F(AreaSnapshotTest, RestoresContentsFormatsValidationAndArrays) {
  put("A1", Value(2.0));
  put("A2", Value("text"));
  formula("B1", "=A1*10");
  at("C1:C2").setFormulaArray("=A1:A2");
  at("A1").setNumberFormat("0.00");
  at("A2").validation().add(xlValidateList, std::nullopt, std::nullopt, "a,b");
  at("A2").addComment("note");
  // Taken over B1:C1 only, the snapshot grows to the whole array C1:C2.
  AreaSnapshot before(sheet, area("A1:C1"));
  EXPECT_EQ(before.area().row2, 1);

  put("A1", Value(7.0));
  at("A2").clear();
  at("A1:C2").clearContents();
  put("D1", Value(1.0));  // outside: left alone by the restore
  before.restore(app);

  EXPECT_EQ(get("A1"), Value(2.0));
  EXPECT_EQ(at("A1").text(), "2.00");
  EXPECT_EQ(at("B1").formula(), "=A1*10");
  EXPECT_EQ(get("B1"), Value(20.0));
  EXPECT_EQ(at("C2").formulaArray(), "=A1:A2");
  EXPECT_EQ(get("C2"), Value("text"));
  EXPECT_EQ(get("A2"), Value("text"));
  EXPECT_EQ(at("A2").validation().formula1(), "a,b");
  ASSERT_NE(at("A2").comment(), nullptr);
  EXPECT_EQ(at("A2").comment()->text, "note");
  EXPECT_EQ(get("D1"), Value(1.0));

  // Taken of an emptied area, it empties the area again (redo of a clear).
  at("A1:C2").clearContents();
  AreaSnapshot cleared(sheet, area("A1:C2"));
  before.restore(app);
  cleared.restore(app);
  EXPECT_TRUE(get("B1").isEmpty());
  EXPECT_TRUE(get("C1").isEmpty());

  // Merges: one made inside the area goes again, one taken comes back.
  at("A1:B1").merge();
  AreaSnapshot merged(sheet, area("A1:C2"));
  at("A1:B1").unMerge();
  at("B2:C2").merge();
  merged.restore(app);
  EXPECT_EQ(at("B1").mergeArea().address(), "$A$1:$B$1");
  EXPECT_EQ(at("C2").mergeArea().address(), "$C$2");

  // A sheet that is gone cannot be written.
  Worksheet& other = book.worksheets().item(2);
  AreaSnapshot lost(other, area("A1"));
  other.remove();
  EXPECT_THROW(lost.restore(app), HostError);
}

TEST_F(AreaSnapshotTest, PasteExtentsAndCutMovesCellsWithTheirReferences) {
  Range two = at("A1:A2");
  EXPECT_EQ(at("C1").pasteArea(two).count(), 2);
  EXPECT_EQ(Range(app, sheet.id(), {at("C1:D4").pasteArea(two)}).address(), "$C$1:$D$4");  // repeated
  EXPECT_EQ(Range(app, sheet.id(), {at("C1:C3").pasteArea(two)}).address(), "$C$1:$C$2");  // one copy
  EXPECT_EQ(Range(app, sheet.id(), {at("C1").pasteArea(two, true)}).address(), "$C$1:$D$1");

  put("A1", Value(3.0));
  put("A2", Value(4.0));
  formula("B1", "=A1+A2");
  formula("B2", "=$A$1*2");
  at("B1").interior().setColorIndex(6);
  at("B1:B2").cut(at("D5"));
  // The moved formulas still read A1 and A2; the old cells are empty and plain.
  EXPECT_EQ(at("D5").formula(), "=A1+A2");
  EXPECT_EQ(at("D6").formula(), "=$A$1*2");
  EXPECT_EQ(get("D5"), Value(7.0));
  EXPECT_EQ(at("D5").interior().colorIndex(), 6);
  EXPECT_TRUE(get("B1").isEmpty());
  EXPECT_EQ(at("B1").interior().colorIndex(), xlColorIndexNone);

  // Overlapping blocks move whole; to another sheet the formulas name their old sheet.
  at("D5:D6").cut(at("D6"));
  EXPECT_EQ(at("D7").formula(), "=$A$1*2");
  EXPECT_TRUE(get("D5").isEmpty());
  Worksheet& other = book.worksheets().item(2);
  at("D6").cut(other.range("A1"));
  EXPECT_EQ(other.range("A1").formula(), "=" + sheet.name() + "!A1+" + sheet.name() + "!A2");
  EXPECT_EQ(other.range("A1").value(), Value(7.0));
  at("C1:C2").setFormulaArray("=A1:A2");
  EXPECT_THROW(at("C2").cut(at("F1")), HostError);

  // References into the block follow it: inside it, elsewhere and in names.
  put("H1", Value(1.0));
  formula("H2", "=H1*2");
  formula("K1", "=SUM(H1:H2)");
  formula("K2", "=SUM(H1:H3)");  // reaches outside the block: stays
  book.names().add("Data", "=Sheet1!$H$1:$H$2");
  formula("K3", "=SUM(Data)");
  std::vector<formula::Area> readers = at("H1:H2").cutReaders(at("J5"));
  ASSERT_EQ(readers.size(), 1u);  // K1: K2 reaches outside, K3 reads a name
  EXPECT_EQ(Range(app, sheet.id(), readers).address(), "$K$1");
  at("H1:H2").cut(at("J5"));
  EXPECT_EQ(at("J6").formula(), "=J5*2");
  EXPECT_EQ(at("K1").formula(), "=SUM(J5:J6)");
  EXPECT_EQ(at("K2").formula(), "=SUM(H1:H3)");
  EXPECT_EQ(get("K1"), Value(3.0));
  EXPECT_EQ(get("K3"), Value(3.0));
  EXPECT_EQ(book.names().item("Data").refersTo(), "=Sheet1!$J$5:$J$6");
}

TEST_F(AreaSnapshotTest, SortGuessesALabelLineFromAnyColumn) {
  const char* names[] = {"Name", "b", "a", "c"};
  const char* weights[] = {"Weight", "3", "1", "2"};
  for (int i = 0; i < 4; ++i) {
    put("A" + std::to_string(i + 1), Value(names[i]));
    at("B" + std::to_string(i + 1)).setValue(Value(weights[i]));  // typed: numbers below the label
  }
  Range key = at("A2");
  at("A1:B4").sort(&key, xlAscending, nullptr, xlAscending, xlGuess);
  EXPECT_EQ(get("A1"), Value("Name"));
  EXPECT_EQ(get("A2"), Value("a"));
  EXPECT_EQ(get("B2"), Value(1.0));
  // Text over text everywhere: no label line.
  put("D1", Value("x"));
  put("D2", Value("b"));
  put("D3", Value("a"));
  Range d = at("D1");
  at("D1:D3").sort(&d, xlAscending, nullptr, xlAscending, xlGuess);
  EXPECT_EQ(get("D1"), Value("a"));
}

}  // namespace sheet_range_edits_test
}  // namespace platform::sheet
