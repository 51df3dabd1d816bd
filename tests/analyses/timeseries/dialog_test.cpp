// The moving-average dialogs as a person uses them: the defaults from the selection, the
// interval's list and its leave-check, OK's checks in order, and the refusals of the engines,
// which write nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analyses/timeseries/frmTsMA.h"
#include "core/Dorn_Func.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "ts_fixture.h"

namespace timeseries_dialog_test {

using namespace ts_testing;
using Dorn_TimeSeries::frmTsMA1;
using Dorn_TimeSeries::frmTsMA2;
using platform::forms::CheckBox;
using platform::forms::ComboBox;
using platform::forms::OptionButton;

using TsDialogTest = TsTest;

// Both targets start two columns right of the selection's last column: A1:A20 ends in A and gives
// C1, A1:B20 ends in B and gives D1. With one column selected, the data range is taken from the
// column beside it, so the target follows the data directly; with two selected, one column stays
// free between them.
TEST_F(TsDialogTest, DefaultsFromTheSelection) {
  struct Case {
    const char* selection;
    const char* time;
    const char* data;
    const char* target;
  } const cases[] = {
      {"A1:A20", "$A$1:$A$20", "$B$1:$B$20", "$C$1"},
      {"A1:B20", "$A$1:$A$20", "$B$1:$B$20", "$D$1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    auto f = open<frmTsMA2>(c.selection);
    EXPECT_EQ(Dorn_Func::BoxText(*f, "txtTimeSeriesRange"), c.time);
    EXPECT_EQ(Dorn_Func::BoxText(*f, "txtDataRange"), c.data);
    EXPECT_EQ(Dorn_Func::BoxText(*f, "txtTargetRange"), c.target);
    EXPECT_TRUE(f->get<OptionButton>("opbGrpByColumn").value());
    EXPECT_EQ(f->get<CheckBox>("chkChart").value(), 1);
    EXPECT_EQ(f->get<CheckBox>("chkLabel").value(), 1);
    EXPECT_EQ(f->get<CheckBox>("chkIncludeFormula").value(), 1);
    EXPECT_EQ(f->get<CheckBox>("chkOutputToNewSheet").value(), 0);
    const ComboBox& interval = f->get<ComboBox>("cmbML");
    // The items run from 2 to 50, so 50 - 2 + 1 = 49 of them, the last at index 48.
    ASSERT_EQ(interval.listCount(), 49);
    EXPECT_EQ(interval.list(0), "2");
    EXPECT_EQ(interval.list(48), "50");
    EXPECT_EQ(interval.text(), "3");
  }
}

TEST_F(TsDialogTest, CaptionsAndTopics) {
  auto one = open<frmTsMA1>("A1");
  EXPECT_EQ(one->caption(), "Time Series: Simple Moving Average");
  EXPECT_EQ(one->helpContextID(), 10001);
  // The English dialog is gone before the language changes; the second one is opened afterwards
  // and shows its captions in Chinese.
  one.reset();
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  auto two = open<frmTsMA2>("A1");
  EXPECT_EQ(two->caption(), "时间序列：二次移动平均");
  EXPECT_EQ(two->helpContextID(), 10002);
  EXPECT_EQ(two->control("chkChart").caption(), "输出图表");
}

// Only the list's items pass, compared exactly; a refused text becomes "2" and keeps the focus.
TEST_F(TsDialogTest, IntervalTakesOnlyItsListItems) {
  // Each row gives the box, the typed text, the expected message and the text left in the box; an
  // empty message means the text is accepted. "03" and " 3" equal the item 3 as numbers and are
  // still refused. Empty text has its own message and stays empty instead of becoming "2".
  const test_support::LeaveCase cases[] = {
      {"cmbML", "03", "Please select from list items!", "2"},
      {"cmbML", "51", "Please select from list items!", "2"},
      {"cmbML", "abc", "Please select from list items!", "2"},
      {"cmbML", "1", "Please select from list items!", "2"},
      {"cmbML", " 3", "Please select from list items!", "2"},
      {"cmbML", "", "It can't be empty!", ""},
      {"cmbML", "50", "", "50"},
  };
  auto f = open<frmTsMA1>("A1:B21");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("[") + c.typed + "]");
    // Messages accumulate over the cases, so each case counts from here.
    const std::size_t before = messages().size();
    f->userType(c.box, c.typed);
    // Clicking another control moves the focus and so runs the leave-check; the result tells
    // whether the focus could leave.
    const bool left = f->userClick("chkLabel");
    EXPECT_EQ(left, !*c.message);
    if (*c.message) {
      ASSERT_EQ(messages().size(), before + 1);
      EXPECT_EQ(messages().back(), c.message);
    }
    EXPECT_EQ(Dorn_Func::BoxText(*f, c.box), c.after);
    // The dialog is shared by all cases, so an accepted text goes back in and the box is left
    // before the next one.
    f->userType(c.box, "3");
    f->userClick("chkLabel");
  }
  // A refused interval stops OK before the engine runs.
  series(kSeries);
  const auto sheets = book->worksheets().count();
  f->userType("cmbML", "abc");
  f->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Please select from list items!");
  EXPECT_EQ(book->worksheets().count(), sheets);
  // D1 is the default target for the selection A1:B21, where a report would have begun.
  EXPECT_TRUE(data->range("D1").value().isEmpty());
}

// OK checks the time series, the data and the target in this order, and names only the first
// that fails.
TEST_F(TsDialogTest, OkChecksTheRangesInOrder) {
  // Each row fills one box more than the row before and leaves the later ones blank. The first row
  // fails all three checks, so its single message shows that the time series is checked first.
  struct Case {
    const char* time;
    const char* data;
    const char* target;
    const char* message;
  } const cases[] = {
      {"", "", "", "Time series is error!"},
      {"A1:A21", "", "", "Data range is error!"},
      {"A1:A21", "B1:B21", "", "Target range is error!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto f = open<frmTsMA1>("A1:B21");
    const std::size_t before = messages().size();
    f->userSetValue("txtTimeSeriesRange", c.time);
    f->userSetValue("txtDataRange", c.data);
    f->userSetValue("txtTargetRange", c.target);
    f->userClick("cmdOK");
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
  }
}

// Each refusal before anything is written: no new sheet, no cell, no name, the calculation
// automatic, the dialog left open.
TEST_F(TsDialogTest, RefusalsWriteNothing) {
  struct Case {
    const char* what;
    // Null where the sheet stays as filled.
    std::function<void(platform::sheet::Worksheet&)> change;  // of the data sheet
    // Box names and texts typed over the defaults that the selection gives.
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> messages;
  };
  // The sheet holds a header and 20 observations, so the default ranges have 21 cells. A1:A15 has
  // 15 against 21, and B1:B2 is a header with one observation. Target A3 lies inside the input
  // A1:B21. From D1 the report is 17 columns wide and 22 rows deep, so T22 is its last corner: one
  // filled cell there is enough to raise the question.
  const Case cases[] = {
      {"two-dimensional data", nullptr, {{"txtDataRange", "B1:C21"}},
       {"The data range must be one column (Group By Column) or one row (Group By Row)!"}},
      {"short time series", nullptr, {{"txtTimeSeriesRange", "A1:A15"}},
       {"The time series must have as many cells as the data range!"}},
      {"empty observation", [](platform::sheet::Worksheet& d) { d.range("B5").clearContents(); }, {},
       {"Cell $B$5 is empty!"}},
      {"text observation", [](platform::sheet::Worksheet& d) { d.range("B6").setValue(Value("abc")); }, {},
       {"Cell $B$6 is not a number!"}},
      {"logical observation", [](platform::sheet::Worksheet& d) { d.range("B7").setValue(Value::boolean(true)); }, {},
       {"Cell $B$7 is not a number!"}},
      {"one observation", nullptr, {{"txtTimeSeriesRange", "A1:A2"}, {"txtDataRange", "B1:B2"}},
       {"The data range must hold at least two observations!"}},
      {"overlap", nullptr, {{"txtTargetRange", "A3"}}, {"Overlap for data range and output range!"}},
      {"cover declined", [](platform::sheet::Worksheet& d) { d.range("T22").setValue(Value("keep")); }, {},
       {"Target range have data, are you sure to cover them?"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes what the previous case changed; the series is then written again, and the case's own
    // change must come after it or be overwritten.
    data->range("A1:Z40").clear();
    series(kSeries);
    data->range("E1:F1").setValue(Value());  // nothing in the target's block
    if (c.change) c.change(*data);
    // Only the last case asks a question; its answer has to be queued before OK is clicked.
    if (c.messages.front().find("cover") != std::string::npos) ui.addAnswer("No");
    const std::size_t before = messages().size();
    const auto sheets = book->worksheets().count();
    auto f = open<frmTsMA2>("A1:B21");
    for (const auto& [box, text] : c.entries) f->userSetValue(box, text);
    f->userClick("cmdOK");
    const std::vector<std::string> all = messages();
    // The whole tail is compared, so a second message after the expected one fails too.
    EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()), c.messages);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(book->worksheets().count(), sheets);
    // D1 and E2 would hold the title and the interval of a report at the default target.
    EXPECT_TRUE(data->range("D1").value().isEmpty());
    EXPECT_TRUE(data->range("E2").value().isEmpty());
    EXPECT_FALSE(data->names().find("XAxesSource1").has_value());
    EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);
  }
}

}  // namespace timeseries_dialog_test
