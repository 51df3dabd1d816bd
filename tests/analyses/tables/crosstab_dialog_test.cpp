// The cross tabulation dialog driven as a person drives it: defaults from the selection, the
// level checked as a whole number on leaving and at OK, the range boxes in screen order.

#include <gtest/gtest.h>

#include "analyses/tables/chisq_dialogs.h"
#include "platform/forms/controls.h"
#include "tables_fixture.h"

namespace tables_crosstab_dialog_test {

using namespace tables_testing;
using Dorn_Table::frmTableCrossTable;
using platform::forms::CheckBox;
using platform::forms::TextBox;
using test_support::LeaveCase;

// The fixture fills three adjacent labelled columns, B to D, so that one selection can supply the
// row, column and layer variables. Each test then opens the dialog on a selection and reads its
// boxes back through box(), either as first filled in or after a bad entry has been refused.
class CrossDialog : public TablesTest {
 protected:
  void SetUp() override {
    entries("B1", "Row", {"a", "b", "a"});
    entries("C1", "Col", {"x", "y", "x"});
    entries("D1", "Layer", {"p", "p", "q"});
  }
  std::string box(platform::forms::Form& form, const char* name) { return form.get<TextBox>(name).text(); }
};

TEST_F(CrossDialog, DefaultsFollowTheSelection) {
  auto form = open<frmTableCrossTable>("B1:D4");
  EXPECT_EQ(box(*form, "txtRowRange"), "$B$1:$B$4");
  EXPECT_EQ(box(*form, "txtColRange"), "$C$1:$C$4");
  EXPECT_EQ(box(*form, "txtLayerRange"), "$D$1:$D$4");
  // The target starts two columns right of the selection's last column, leaving one blank: a
  // selection ending in D gives F.
  EXPECT_EQ(box(*form, "txtTargetRange"), "$F$1");
  EXPECT_EQ(box(*form, "txtLevel"), "0.05");
  EXPECT_EQ(form->get<CheckBox>("chkLabel").value(), 1);
  EXPECT_EQ(form->get<CheckBox>("chkIncludeMissing").value(), 1);
  EXPECT_EQ(form->get<CheckBox>("chkIncludeFormula").value(), 1);
  EXPECT_EQ(form->helpContextID(), 19003);
  form->unload();
  // With a single column selected, the layer box still points two columns right of the first one,
  // C to E, and keeps the selection's 50 rows.
  form = open<frmTableCrossTable>("C1:C50");
  EXPECT_EQ(box(*form, "txtLayerRange"), "$E$1:$E$50");
  EXPECT_EQ(box(*form, "txtTargetRange"), "$E$1");
}

TEST_F(CrossDialog, LevelIsANumberBetweenZeroAndOne) {
  auto form = open<frmTableCrossTable>("B1:D4");
  // Both bounds are excluded, so 0 and 1 are refused like -0.05. An accepted entry keeps its
  // spelling (.5 does not become 0.5), while a refused one ends as 0.05.
  const LeaveCase cases[] = {
      {"txtLevel", "0.999", "", "0.999"},
      {"txtLevel", ".5", "", ".5"},
      {"txtLevel", "0", "0 < Its value < 1!", "0.05"},
      {"txtLevel", "1", "0 < Its value < 1!", "0.05"},
      {"txtLevel", "-0.05", "0 < Its value < 1!", "0.05"},
      {"txtLevel", "0.05x", "You must input number!", "0.05"},
      {"txtLevel", "abc", "You must input number!", "0.05"},
      {"txtLevel", "", "You must input number!", "0.05"},
  };
  expectLeaving(*form, cases, "chkLabel");
}

TEST_F(CrossDialog, OkChecksInScreenOrder) {
  struct Case {
    const char* box;
    const char* text;
    const char* message;
  } cases[] = {
      {"txtRowRange", "", "Row range is error!"},
      {"txtColRange", "", "Column range is error!"},
      {"txtLayerRange", "", "Layer range is error!"},
      {"txtTargetRange", "", "Target range is error!"},
      // As "Read previous enter" restores it: the text stays as typed.
      {"txtLevel", "0.05x", "Level of significance is error!"},
      {"txtLevel", "1", "Level of significance is error!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    // A fresh form per case leaves the other boxes at their defaults, so the message and the focus
    // can only come from the one changed box.
    auto form = open<frmTableCrossTable>("B1:D4");
    form->get<TextBox>(c.box).setText(c.text);
    // Messages pile up across the cases; comparing with the earlier count proves that this click
    // gave exactly one.
    const std::size_t before = messages().size();
    form->userClick("cmdOK");
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_EQ(form->activeControl()->name(), c.box);
    EXPECT_EQ(box(*form, c.box), c.text);
    form->unload();
  }
}

}  // namespace tables_crosstab_dialog_test
