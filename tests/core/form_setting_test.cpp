#include "core/form_setting.h"

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "platform/profile/profile.h"
#include "test_dialog.h"

namespace core_form_setting_test {

using namespace Dorn_Func;
using platform::forms::CheckBox;
using platform::forms::ComboBox;
using platform::forms::Form;
using platform::forms::OptionButton;
using platform::forms::ShowMode;
using platform::forms::TextBox;
using platform::ui::FormScript;
using platform::ui::FormStep;
using Kind = platform::ui::FormStep::Kind;

class FormSetting : public core_testing::CoreTest {
 protected:
  std::string saved(std::string_view key) {
    return platform::profile::readString(FormSettingFile().user, "frmDescStat", key, "<missing>",
                                         501);
  }
  std::unique_ptr<core_testing::frmDescStat> frm = Form::create<core_testing::frmDescStat>();
};

TEST_F(FormSetting, EntriesSavedOnOkComeBackWhenTheLinkIsClicked) {
  ui.addFormScript(FormScript{"frmDescStat",
                              {
                                  {Kind::Set, "txtDataRange", "A1:B10"},
                                  {Kind::Set, "txtNote", "first\r\nsecond"},
                                  {Kind::Set, "cmbMethod", "Welch|pooled"},
                                  {Kind::Set, "txtAlpha", "0.1"},
                                  {Kind::Set, "txtTargetRange", "  $F$1  "},
                                  {Kind::Set, "chkLabel", "1"},
                                  {Kind::Set, "opbGrpByRow", "True"},
                                  {Kind::Set, "chkIncludeFormula", "2"},
                                  {Kind::Set, "chkOutputToNewSheet", "1"},
                                  {Kind::Click, "cmdOK"},
                              }});
  frm->show();
  ASSERT_TRUE(ui.problems().empty()) << ui.problems().front();
  EXPECT_EQ(CurrentForm, nullptr);

  EXPECT_EQ(saved("txtDataRange"), "A1:B10");
  EXPECT_EQ(saved("txtNote"), "first|second");
  EXPECT_EQ(saved("txtAlpha"), "0.1");
  EXPECT_EQ(saved("chkLabel"), "1");
  EXPECT_EQ(saved("opbGrpByColumn"), "False");
  EXPECT_EQ(saved("opbGrpByRow"), "True");
  EXPECT_EQ(saved("chkIncludeFormula"), "2");
  EXPECT_EQ(saved("cmbKind"), "");
  EXPECT_EQ(saved("lstItems"), "<missing>");  // list boxes are not entries
  EXPECT_EQ(saved("lblDataRange"), "<missing>");

  // Shown again: fresh controls from the design, then the recall.
  frm->show(ShowMode::Modeless);
  EXPECT_EQ(frm->get<TextBox>("txtDataRange").text(), "");
  ASSERT_TRUE(frm->userClick("lblReadSettings"));
  EXPECT_EQ(frm->get<TextBox>("txtDataRange").text(), "A1:B10");
  EXPECT_EQ(frm->get<TextBox>("txtNote").text(), "first\r\nsecond");
  EXPECT_EQ(frm->get<ComboBox>("cmbMethod").text(), "Welch\r\npooled");  // "|" itself comes back as a break
  EXPECT_EQ(frm->get<TextBox>("txtAlpha").text(), "0.05");               // "IsDefa" keeps its default
  EXPECT_EQ(frm->get<TextBox>("txtTargetRange").text(), "$F$1");
  EXPECT_EQ(frm->get<CheckBox>("chkIncludeFormula").value(), 1);  // greyed comes back ticked
  EXPECT_TRUE(frm->get<OptionButton>("opbGrpByRow").value());
  EXPECT_FALSE(frm->get<OptionButton>("opbGrpByColumn").value());
  EXPECT_EQ(frm->get<CheckBox>("chkOutputToNewSheet").value(), 1);
  for (auto name : {"txtTargetRange", "cmdTargetRange", "lblTargetRange"})
    EXPECT_FALSE(frm->control(name).enabled()) << name;
  EXPECT_TRUE(ui.questions().empty());
}

TEST_F(FormSetting, RecallOfANeverSavedDialogStopsAtTheFirstCheckBox) {
  frm->show(ShowMode::Modeless);
  frm->get<TextBox>("txtDataRange").setText("typed");
  frm->get<CheckBox>("chkLabel").setValue(1);
  frm->get<TextBox>("txtNote").setText("later box");
  EXPECT_FALSE(ReadFormSetting());
  EXPECT_EQ(frm->get<TextBox>("txtDataRange").text(), "");
  EXPECT_EQ(frm->get<CheckBox>("chkLabel").value(), 1);
  EXPECT_EQ(frm->get<TextBox>("txtNote").text(), "later box");
  EXPECT_TRUE(ui.questions().empty());
}

TEST_F(FormSetting, ChineseTextAndLoneLineBreaksKeepTheFileIntact) {
  frm->show(ShowMode::Modeless);
  frm->get<TextBox>("txtDataRange").setText("数据!A1:A9");
  frm->get<TextBox>("txtNote").setText("one\ntwo");  // a lone line feed must not split the file's line
  EXPECT_EQ(WriteFormSetting(*frm), "True");
  EXPECT_EQ(saved("txtNote"), "one|two");
  frm->get<TextBox>("txtDataRange").setText("");
  ReadFormSetting();
  EXPECT_EQ(frm->get<TextBox>("txtDataRange").text(), "数据!A1:A9");
  EXPECT_EQ(platform::profile::keyNames(FormSettingFile().user, "frmDescStat").size(),
            12u);  // every entry control, no more
}

// Entries the add-in folder ships are recalled while the user has saved none; a save goes to
// the user's file, started from them, and leaves the add-in folder's as it was.
TEST_F(FormSetting, TheAddinFoldersEntriesAreTheDefaultsAndStayAsTheyWere) {
  const std::string shipped =
      "[frmOther]\ntxtX=1\n[frmDescStat]\ntxtDataRange=$A$1:$A$5\nchkLabel=1\n";
  touch("FormSetting.ini", shipped);
  frm->show(ShowMode::Modeless);
  ReadFormSetting();
  EXPECT_EQ(frm->get<TextBox>("txtDataRange").text(), "$A$1:$A$5");
  EXPECT_EQ(frm->get<CheckBox>("chkLabel").value(), 1);

  frm->get<TextBox>("txtDataRange").setText("$B$1:$B$9");
  EXPECT_EQ(WriteFormSetting(*frm), "True");
  EXPECT_EQ(saved("txtDataRange"), "$B$1:$B$9");
  EXPECT_EQ(platform::profile::readString(FormSettingFile().user, "frmOther", "txtX", "", 501),
            "1");
  EXPECT_EQ(fileText("FormSetting.ini"), shipped);
}

TEST_F(FormSetting, NoCurrentDialogReadsNothing) { EXPECT_FALSE(ReadFormSetting()); }

}  // namespace core_form_setting_test
