// Deletion of empty rows or columns: a compacted copy of values and number formats, emptiness
// by COUNTBLANK (a formula returning "" is blank, a space is not).

#include <gtest/gtest.h>

#include "analyses/data/frmDataDelEmptyRow.h"
#include "data_fixture.h"
#include "host/dialogs.h"
#include "host/dispatch.h"
#include "platform/forms/controls.h"
#include "platform/sheet/format.h"

namespace data_del_empty_test {

using Dorn_DataProcess::frmDataDelEmptyRow;

class DelEmptyTest : public data_testing::DataTest {};

// A1:C5 whose row 3 is empty, option 1, target E1: rows 1, 2, 4, 5 in E1:G4 with their number
// formats, framed; formulas arrive as their values; E5:G5 stay empty and unframed.
TEST_F(DelEmptyTest, EmptyRowLeftOutOfTheCopy) {
  put("A1", {{"a", "b", "c"}, {"1.5", "=A2*2", "x"}, {"", "", ""}, {"4", "5", "6"}, {"7", "", "9"}});
  data->range("A2").setNumberFormat("0.000");
  auto form = run<frmDataDelEmptyRow>("A1:C5", {{"cmbDelOption", "1. Delete Empty Rows"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_FALSE(form->isLoaded());
  const char* expected[4][3] = {{"a", "b", "c"}, {"1.5", "3", "x"}, {"4", "5", "6"}, {"7", "", "9"}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(shown(data->range("E1").offset(i, j)), expected[i][j]) << i << j;
  EXPECT_FALSE(data->range("F2").hasFormula());
  EXPECT_EQ(data->range("E2").numberFormat(), "0.000");
  EXPECT_EQ(data->range("G4").borders(platform::sheet::xlEdgeBottom).lineStyle(), platform::xl::xlContinuous);
  EXPECT_NE(data->range("G5").borders(platform::sheet::xlEdgeBottom).lineStyle(), platform::xl::xlContinuous);
  EXPECT_EQ(text("A1"), "a");  // the data stay as they were
}

// Against pandas: DataFrame(block).replace("", nan).dropna(how="all").dropna(how="all", axis=1)
// keeps rows 1, 3, 5 and columns 1 to 3 of the block below; option 3 gives that, option 2
// leaves only the fourth column out, and a row of formulas returning "" counts as empty.
TEST_F(DelEmptyTest, RowsAndColumnsAsPandasDropsThem) {
  put("A1", {{"a", "1", "=\"\"", ""}, {"", "", "", "=\"\""}, {"2", "", "x", ""}, {"=\"\"", "=\"\"", "", ""},
             {"", "3", " ", ""}});
  run<frmDataDelEmptyRow>("A1:D5", {{"txtTargetRange", "G1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  const char* both[3][3] = {{"a", "1", ""}, {"2", "", "x"}, {"", "3", " "}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(shown(data->range("G1").offset(i, j)), both[i][j]) << i << j;
  EXPECT_TRUE(data->range("J1").value().isEmpty());
  EXPECT_TRUE(data->range("G4").value().isEmpty());

  ui.addAnswer("Yes");
  run<frmDataDelEmptyRow>("A1:D5", {{"txtTargetRange", "G1"}, {"cmbDelOption", "2. Delete Empty Columns"}});
  EXPECT_EQ(shown(data->range("G5")), "");
  EXPECT_EQ(shown(data->range("H5")), "3");
  EXPECT_EQ(shown(data->range("I5")), " ");
  EXPECT_TRUE(data->range("J1:J5").value().isEmpty());
}

// Every row empty: a clear refusal before anything is cleared; a one-cell range that holds
// something is copied.
TEST_F(DelEmptyTest, NothingLeftIsRefusedBeforeClearing) {
  put("E1", {{"keep"}});
  run<frmDataDelEmptyRow>("A1:B3", {{"txtTargetRange", "E1"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Every row of the data range is empty!");
  EXPECT_EQ(text("E1"), "keep");
  run<frmDataDelEmptyRow>("A1:B3", {{"txtTargetRange", "E1"}, {"cmbDelOption", "2. Delete Empty Columns"}});
  EXPECT_EQ(messages().back(), "Every column of the data range is empty!");

  put("A1", {{"9"}});
  run<frmDataDelEmptyRow>("A1", {{"txtTargetRange", "C1"}});
  EXPECT_EQ(number("C1"), 9);
}

// The option list: a text that is no item goes back to item 3; the list in Chinese.
TEST_F(DelEmptyTest, OptionListAndBothTags) {
  auto form = open<frmDataDelEmptyRow>("A1:C5");
  EXPECT_EQ(form->get<platform::forms::ComboBox>("cmbDelOption").text(), "3. Delete Empty Rows and Columns");
  form->userSetValue("cmbDelOption", "4. Delete Everything");
  form->userClick("txtTargetRange");
  EXPECT_EQ(messages().back(), "Please select from list items!");
  EXPECT_EQ(form->get<platform::forms::ComboBox>("cmbDelOption").text(), "3. Delete Empty Rows and Columns");
  form->userSetValue("cmbDelOption", "");
  form->userClick("txtTargetRange");
  EXPECT_EQ(messages().back(), "It can't be empty!");

  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  auto chinese = open<frmDataDelEmptyRow>("A1:C5");
  EXPECT_EQ(chinese->caption(), "删除空行/列");
  EXPECT_EQ(chinese->get<platform::forms::ComboBox>("cmbDelOption").text(), "3、删除空行/空列");
}

// The menu's tag and the tag the dialog set-up records for repeating both run the dialog.
TEST_F(DelEmptyTest, MenuTagAndRecordedTagRunTheDialog) {
  using Step = platform::ui::FormStep;
  put("A1", {{"1", ""}, {"", ""}, {"2", ""}});
  data->activate();
  data->range("A1:B3").select();
  for (const char* tag : {"ShowfrmDataDelEmptyRowCol", "ShowfrmDataDelEmptyRow"}) {
    SCOPED_TRACE(tag);
    ui.addFormScript({"frmDataDelEmptyRow", {{Step::Kind::Set, "txtTargetRange", "D1"}, {Step::Kind::Click, "cmdOK"}}});
    if (!data->range("D1").value().isEmpty()) ui.addAnswer("Yes");
    TavoxStat::DispatchCommand(tag);
    EXPECT_EQ(ui.formScriptsLeft(), 0u);
    EXPECT_EQ(number("D1"), 1);
    EXPECT_EQ(number("D2"), 2);
    EXPECT_TRUE(data->range("D3").value().isEmpty());
  }
}

}  // namespace data_del_empty_test
