// The two dialogs driven as a person drives them: boxes filled from the selection, the
// observation boxes' number check on leaving and again at OK, the order of the bounds, the
// range boxes' messages.

#include <gtest/gtest.h>

#include "analyses/tables/frmTableDesc.h"
#include "analyses/tables/frmTableTallyIndiVariable.h"
#include "platform/forms/controls.h"
#include "tables_fixture.h"

namespace tables_dialog_test {

using namespace tables_testing;
using Dorn_Table::frmTableDesc;
using Dorn_Table::frmTableTallyIndiVariable;
using platform::forms::CheckBox;
using platform::forms::TextBox;
using test_support::LeaveCase;

// Drives the two dialogs against a small sheet, which SetUp fills before each test with a heading
// and three values in each of columns A to C, so a full selection ends at row 4. A test opens a
// form on a selection, edits its boxes or presses cmdOK, and then reads the boxes, the form's
// state and the collected messages. No analysis result is checked here.
class Dialogs : public TablesTest {
 protected:
  void SetUp() override {
    entries("A1", "Row", {"a", "b", "a"});
    entries("B1", "Col", {"x", "y", "x"});
    entries("C1", "Var", {"1", "2", "3"});
  }
  std::string box(platform::forms::Form& form, const char* name) { return form.get<TextBox>(name).text(); }
};

TEST_F(Dialogs, BoxesAreFilledFromTheSelection) {
  auto form = open<frmTableDesc>("A1:C4");
  // The three selected columns go to the row, column and associated boxes in that order. The
  // target lies two columns right of the last selected one, in the first row: C leads to E1, and
  // column D stays free.
  EXPECT_EQ(box(*form, "txtRowRange"), "$A$1:$A$4");
  EXPECT_EQ(box(*form, "txtColRange"), "$B$1:$B$4");
  EXPECT_EQ(box(*form, "txtVarRange"), "$C$1:$C$4");
  EXPECT_EQ(box(*form, "txtTargetRange"), "$E$1");
  EXPECT_EQ(form->get<CheckBox>("chkLabel").value(), 1);
  EXPECT_EQ(form->get<CheckBox>("chkIncludeMissing").value(), 0);
  EXPECT_EQ(form->get<CheckBox>("chkIncludeFormula").value(), 1);
  form->unload();
  // One column: the column and associated boxes take the next two columns, the target the
  // cell inside the associated range.
  form = open<frmTableDesc>("A1:A4");
  EXPECT_EQ(box(*form, "txtColRange"), "$B$1:$B$4");
  EXPECT_EQ(box(*form, "txtVarRange"), "$C$1:$C$4");
  // The same step of two columns counts from the selection, not from the ranges filled in beside
  // it, so A leads to C1.
  EXPECT_EQ(box(*form, "txtTargetRange"), "$C$1");
  form->unload();

  auto tally = open<frmTableTallyIndiVariable>("C1:C4");
  EXPECT_EQ(box(*tally, "txtDataRange"), "$C$1:$C$4");
  EXPECT_EQ(box(*tally, "txtTargetRange"), "$E$1");
  EXPECT_EQ(tally->get<CheckBox>("chkLabel").value(), 1);
}

TEST_F(Dialogs, ObservationBoxesTakeNumbersOrNothing) {
  auto form = open<frmTableDesc>("A1:C4");
  // Each row gives the box, the text typed, the message expected and the text left behind. A
  // refused entry is replaced by that box's own number, 120, 110 or 130, and leading digits do not
  // save "12abc". Accepted text stays as typed: "-3e1" does not become -30.
  const LeaveCase cases[] = {
      {"txtObseEquTo", "12abc", "You must input number!", "120"},
      {"txtObseLower", "12abc", "You must input number!", "110"},
      {"txtObseUpper", "x", "You must input number!", "130"},
      {"txtObseLower", "", "", ""},
      {"txtObseLower", "9.5", "", "9.5"},
      {"txtObseUpper", "-3e1", "", "-3e1"},
  };
  expectLeaving(*form, cases, "chkLabel");
}

TEST_F(Dialogs, OkChecksTheBoundsAndWhatWasRestoredUnchecked) {
  // The upper bound must exceed the lower one, so 10 and 10 are refused. The pair 9.5 and 10
  // passes because the bounds compare as numbers; as text, "9.5" would come after "10". A lower
  // bound alone is accepted. A bounds error leaves the upper box's text alone, while a non-number
  // is replaced as on leaving the box.
  struct Case {
    const char* lower;
    const char* upper;
    const char* equal;
    const char* message;  // none: the report is written
    const char* focus;
    const char* after;    // the refused box's text after the message
  } cases[] = {
      {"10", "10", "", "Observations between values are error!", "txtObseUpper", "10"},
      {"11", "10", "", "Observations between values are error!", "txtObseUpper", "10"},
      {"12abc", "20", "", "You must input number!", "txtObseLower", "110"},
      {"", "", "5x", "You must input number!", "txtObseEquTo", "120"},
      {"10", "", "", "", "", ""},
      {"9.5", "10", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lower) + "|" + c.upper + "|" + c.equal);
    auto form = open<frmTableDesc>("A1:C4");
    // As "Read previous enter" restores them: no leave check runs.
    form->get<TextBox>("txtObseLower").setText(c.lower);
    form->get<TextBox>("txtObseUpper").setText(c.upper);
    form->get<TextBox>("txtObseEquTo").setText(c.equal);
    form->get<CheckBox>("chkOutputToNewSheet").setValue(1);
    // Messages add up over the cases, so each case is judged by the growth of the list.
    const std::size_t before = messages().size();
    form->userClick("cmdOK");
    // An empty string, not a null pointer, marks a case that must succeed, since the first
    // character is read here.
    if (*c.message) {
      ASSERT_EQ(messages().size(), before + 1);
      EXPECT_EQ(messages().back(), c.message);
      EXPECT_TRUE(form->isLoaded());
      EXPECT_EQ(form->activeControl()->name(), c.focus);
      EXPECT_EQ(box(*form, c.focus), c.after);
      form->unload();
    } else {
      EXPECT_EQ(messages().size(), before);
      // An accepted OK closes the form itself; after a refusal it stays loaded and the test has to
      // unload it.
      EXPECT_FALSE(form->isLoaded());
    }
  }
}

TEST_F(Dialogs, RangeBoxesAreCheckedInScreenOrder) {
  struct Case {
    const char* box;
    const char* message;
  } cases[] = {
      {"txtRowRange", "Row range is error!"},
      {"txtColRange", "Column range is error!"},
      {"txtVarRange", "Associated variable range is error!"},
      {"txtTargetRange", "Target range is error!"},
  };
  // A fresh form per case leaves the other three boxes validly filled, so the message can come
  // only from the emptied one.
  for (const Case& c : cases) {
    auto form = open<frmTableDesc>("A1:C4");
    form->get<TextBox>(c.box).setText("");
    const std::size_t before = messages().size();
    form->userClick("cmdOK");
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    form->unload();
  }
  auto tally = open<frmTableTallyIndiVariable>("C1:C4");
  tally->get<TextBox>("txtDataRange").setText("");
  tally->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Data range is error!");
}

}  // namespace tables_dialog_test
