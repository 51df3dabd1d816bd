// Unstack: one column laid out as a grid of Rows x Columns, by columns or by rows as the
// method cell says, every grid cell one formula pasted across and down.

#include <gtest/gtest.h>

#include "analyses/data/frmDataUnStack.h"
#include "data_fixture.h"
#include "platform/sheet/format.h"

namespace data_unstack_test {

using Dorn_DataProcess::frmDataUnStack;
using test_support::LeaveCase;
namespace sh = platform::sheet;

class UnStackTest : public data_testing::DataTest {
 protected:
  void SetUp() override { column("A1", "x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}); }
};

// The worked example: twelve values, Rows 3, Columns 4, to a new sheet: block A1:I14, the grid
// F3:I5 filled as numpy's arange(1, 13).reshape(3, 4, order="F"), then, the method cell
// switched, as reshape(3, 4, order="C").
TEST_F(UnStackTest, ThreeByFourByColumnsThenByRows) {
  run<frmDataUnStack>("A2:A13", {{"chkLabel", "0"}, {"txtRows", "3"}, {"txtCols", "4"}, {"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  sh::Worksheet& s = lastSheet();
  EXPECT_EQ(s.range("A2").text(), "Data");
  EXPECT_EQ(s.range("C1").text(), "Statistics");
  EXPECT_EQ(s.range("F1").text(), "Unstack Result");
  EXPECT_EQ(s.range("I2").text(), "Column 4");
  EXPECT_EQ(number(s.range("D2")), 3);
  EXPECT_EQ(s.range("D2").validation().type(), sh::xlValidateWholeNumber);
  EXPECT_EQ(s.range("D2").validation().op(), sh::xlGreaterEqual);
  EXPECT_EQ(s.range("D4").validation().formula1(), "1. Unstack by Columns,2. Unstack by Rows");
  const double byColumns[3][4] = {{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}};
  const double byRows[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(number(s.range("F3").offset(i, j)), byColumns[i][j]) << i << j;
  // Every grid cell holds the first one's formula with its relative references moved.
  const std::string g4 = s.range("G4").formula();
  for (const char* ref : {"ROW(B3)", "COLUMN(G3)", "ROW(B4)", "$A$3", "$D$2", "$D$3", "$D$4"})
    EXPECT_NE(g4.find(ref), std::string::npos) << ref << " in " << g4;
  EXPECT_TRUE(s.range("J3").value().isEmpty());
  s.range("D4").setValue(platform::formula::Value("2. Unstack by Rows"));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(number(s.range("F3").offset(i, j)), byRows[i][j]) << i << j;
  expectCalculationAutomatic();
}

// An empty data cell shows the empty text in the grid; a Rows cell changed to 5 reaches past
// the copy's last item, which shows the empty text rather than the cells below the copy.
TEST_F(UnStackTest, EmptyCellsAndPositionsPastTheCopy) {
  put("A5", {{""}});
  run<frmDataUnStack>("A1:A13", {{"txtRows", "6"}, {"txtCols", "2"}, {"txtTargetRange", "C1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  // Copy C3:C14, Rows F2, grid H3:I8.
  EXPECT_TRUE(data->range("H6").value().isText());
  EXPECT_EQ(text("H6"), "");
  EXPECT_EQ(number("I6"), 10);
  data->range("F2").setValue(platform::formula::Value(7.0));
  data->range("C15").setValue(platform::formula::Value(99.0));
  EXPECT_EQ(number("I3"), 8);
  EXPECT_TRUE(data->range("I8").value().isText());  // the 13th item would be C15
  EXPECT_EQ(text("I8"), "");
}

// Leaving the Rows and Columns boxes: no number, a value not above 1 or not whole is refused
// and the box takes 7 (Rows) or 4 (Columns).
TEST_F(UnStackTest, GridBoxesOnLeaving) {
  auto form = open<frmDataUnStack>("A1:A13");
  const LeaveCase cases[] = {
      {"txtRows", "abc", "You must input number!", "7"},
      {"txtRows", "", "You must input number!", "7"},
      {"txtRows", "1", "The value must greater than 1!", "7"},
      {"txtRows", "1.2", "The value must be a whole number greater than 1!", "7"},
      {"txtRows", "2.5", "The value must be a whole number greater than 1!", "7"},
      {"txtRows", "3", "", "3"},
      {"txtCols", "0", "The value must greater than 1!", "4"},
      {"txtCols", "4", "", "4"},
  };
  expectLeaving(*form, cases, "chkLabel");
}

// At OK, in order: Rows never filled; a product unequal to the cells (less the label); a
// second column, refused by the engine before a new sheet is added.
TEST_F(UnStackTest, OkChecksAndRefusals) {
  auto form = open<frmDataUnStack>("A1:A13");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Rows can't be blank or 0!");
  form->userSetValue("txtRows", "3");
  form->userSetValue("txtCols", "5");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Rows multiply Columns unequal to cells (12) count of data range!");
  EXPECT_EQ(form->activeControl()->name(), "txtRows");
  EXPECT_TRUE(form->isLoaded());

  const std::size_t sheets = book->worksheets().count();
  put("B1", {{"y"}, {"1"}});
  run<frmDataUnStack>("A1:B7", {{"txtRows", "2"}, {"txtCols", "7"}, {"chkLabel", "0"}, {"chkOutputToNewSheet", "1"}});
  EXPECT_EQ(messages().back(), "Data range must be only 1 column!");
  EXPECT_EQ(book->worksheets().count(), sheets);
}

}  // namespace data_unstack_test
