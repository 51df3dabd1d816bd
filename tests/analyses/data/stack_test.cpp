// Stack: every cell of the copy listed once, column after column or row after row as the
// method cell says, live.

#include <gtest/gtest.h>

#include "analyses/data/frmDataStack.h"
#include "data_fixture.h"
#include "platform/sheet/format.h"

namespace data_stack_test {

using Dorn_DataProcess::frmDataStack;
namespace sh = platform::sheet;

class StackTest : public data_testing::DataTest {
 protected:
  // Ten rows of three columns under a header row: the value of row r, column c is 10 r + c.
  void tenByThree() {
    put("A1", {{"p", "q", "r"}});
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 3; ++c) data->range("A1").offset(r, c - 1).setValue(platform::formula::Value(10.0 * r + c));
  }
};

// The worked example on a new sheet: block A1:L32, counts in F2:F3, the method in F4; No. 11
// is B3 stacking columns and B6 stacking rows once the method cell says so.
TEST_F(StackTest, NumberElevenByEitherMethod) {
  tenByThree();
  run<frmDataStack>("A1:C11", {{"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  sh::Worksheet& s = lastSheet();
  EXPECT_EQ(s.range("A1").text(), "Original Data");
  EXPECT_EQ(s.range("B2").text(), "Y2");
  EXPECT_EQ(s.range("F2").formula(), "=ROWS($A$3:$C$12)");
  EXPECT_EQ(s.range("F3").formula(), "=COLUMNS($A$3:$C$12)");
  EXPECT_EQ(s.range("F4").text(), "1. Stack Columns");
  EXPECT_EQ(s.range("F4").validation().formula1(), "1. Stack Columns,2. Stack Rows");
  EXPECT_EQ(s.range("F4").interior().colorIndex(), 34);
  EXPECT_EQ(s.range("H1").text(), "Stack Result");
  EXPECT_EQ(number(s.range("H32")), 30);
  EXPECT_TRUE(s.range("H33").value().isEmpty());
  auto row11 = [&] { return std::tuple{number(s.range("I13")), number(s.range("J13")), s.range("K13").text(), number(s.range("L13"))}; };
  EXPECT_EQ(row11(), std::tuple(1.0, 2.0, std::string("Y2"), 12.0));
  // The heading of the column is read with its row said, which every program reads alike.
  EXPECT_EQ(s.range("K13").formula(), R"(=IF(H13="","",INDEX(OFFSET($A$2,,,,$F$3),1,J13)))");
  s.range("F4").setValue(platform::formula::Value("2. Stack Rows"));
  EXPECT_EQ(row11(), std::tuple(4.0, 2.0, std::string("Y2"), 42.0));
  EXPECT_EQ(s.range("L3").formula(),
            R"(=IF(H3="","",IF(OR(I3>ROWS($A$3:$C$12),J3>COLUMNS($A$3:$C$12)),"",IF(INDEX($A$3:$C$12,I3,J3)="","",INDEX($A$3:$C$12,I3,J3)))))");
  expectCalculationAutomatic();
}

// numpy: a = arange(1, 13).reshape(4, 3); a.ravel(order="F") stacking columns, a.ravel(order="C")
// stacking rows; empty cells (the first column's included) keep their place and show the empty
// text; the counts are the copy's extent whatever it holds.
TEST_F(StackTest, OrderAgainstNumpyWithEmptyCells) {
  put("A1", {{"1", "2", "3"}, {"", "5", "6"}, {"7", "8", "9"}, {"10", "11", ""}});
  run<frmDataStack>("A1:C4", {{"txtTargetRange", "E1"}, {"chkLabel", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  const char* byColumns[] = {"1", "", "7", "10", "2", "5", "8", "11", "3", "6", "9", ""};
  const char* byRows[] = {"1", "2", "3", "", "5", "6", "7", "8", "9", "10", "11", ""};
  // The copy from E3, the statistics from I1, the result from L1 (data in P).
  EXPECT_EQ(number("J2"), 4);
  EXPECT_EQ(number("J3"), 3);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(shown(data->range("P3").offset(i, 0)), byColumns[i]) << i;
  EXPECT_TRUE(data->range("P4").value().isText());
  data->range("J4").setValue(platform::formula::Value("2. Stack Rows"));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(shown(data->range("P3").offset(i, 0)), byRows[i]) << i;
}

// A Rows cell typed over reaches positions past the copy: they show the empty text, not the
// cells below the copy.
TEST_F(StackTest, PositionsPastTheCopyShowNothing) {
  tenByThree();
  run<frmDataStack>("A1:C11", {{"txtTargetRange", "E1"}});
  data->range("E13").setValue(platform::formula::Value(99.0));  // the cell below the copy E3:G12
  data->range("J2").setValue(platform::formula::Value(12.0));
  // No. 11 stacking columns of 12 rows: row 11 of column 1, past the copy's ten rows.
  EXPECT_EQ(number("M13"), 11);
  EXPECT_EQ(number("N13"), 1);
  EXPECT_TRUE(data->range("P13").value().isText());
  EXPECT_EQ(text("P13"), "");
}

// Refusals: a block past the sheet's last row before a new sheet is added; a block crossing the
// data. "Include formula" cleared freezes the result, the method cell keeping its list.
TEST_F(StackTest, RefusalsAndFrozenReport) {
  const std::size_t sheets = book->worksheets().count();
  run<frmDataStack>("A1:C600000", {{"chkOutputToNewSheet", "1"}, {"chkLabel", "0"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "The report does not fit on the sheet!");
  EXPECT_EQ(book->worksheets().count(), sheets);

  tenByThree();
  run<frmDataStack>("A1:C11", {{"txtTargetRange", "B5"}});
  EXPECT_EQ(messages().back(), "Overlap for data range and output range!");

  run<frmDataStack>("A1:C11", {{"txtTargetRange", "E1"}, {"chkIncludeFormula", "0"}});
  EXPECT_EQ(messages().size(), 2u);
  EXPECT_FALSE(data->range("P3").hasFormula());
  EXPECT_EQ(number("P13"), 12);
  EXPECT_EQ(data->range("J4").validation().type(), sh::xlValidateList);
}

}  // namespace data_stack_test
