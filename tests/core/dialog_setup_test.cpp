#include "core/dialog_setup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "core/host_links.h"
#include "core_fixture.h"
#include "platform/profile/profile.h"
#include "test_dialog.h"

namespace core_dialog_setup_test {

using namespace Dorn_Func;
using platform::forms::CheckBox;
using platform::forms::CommandButton;
using platform::forms::Control;
using platform::forms::Form;
using platform::forms::ShowMode;
using platform::forms::TextBox;
using platform::ui::FormScript;
using platform::ui::FormStep;
using Kind = platform::ui::FormStep::Kind;

class DialogSetup : public core_testing::CoreTest {
 protected:
  std::unique_ptr<core_testing::frmDescStat> frm = Form::create<core_testing::frmDescStat>();
  Control& c(std::string_view name) { return frm->control(name); }
  int countNamed(std::string_view name) {
    int n = 0;
    for (Control& x : frm->controls()) n += x.name() == name;
    return n;
  }
};

TEST_F(DialogSetup, EnglishDialogKeepsDesignCaptionsAndTakesHouseStyle) {
  frm->show(ShowMode::Modeless);
  EXPECT_EQ(CurrentForm, frm.get());
  EXPECT_EQ(frm->caption(), "Descriptive Statistics");
  EXPECT_EQ(frm->font().name, "Tahoma");
  EXPECT_EQ(frm->font().size, 8);
  EXPECT_EQ(frm->backColor(), 16643312u);

  EXPECT_EQ(c("chkLabel").caption(), "Labels");
  EXPECT_EQ(c("cmdDataRange").caption(), "'''");
  EXPECT_EQ(c("cmdDataRange").tag(), "-");
  for (auto name : {"lblDataRange", "txtDataRange", "cmbMethod", "lstItems", "chkLabel", "opbGrpByRow", "cmdOK"}) {
    EXPECT_EQ(c(name).font().name, "Tahoma") << name;
    EXPECT_EQ(c(name).font().size, 8) << name;
  }
  EXPECT_EQ(c("lstItems").backColor(), 16643312u);
  EXPECT_NE(c("cmdOK").backColor(), 16643312u);  // command buttons keep theirs

  // Flags: a later tooltip replaces an earlier one; the colour of "Required," stays.
  EXPECT_EQ(c("txtDataRange").backColor(), 65535u);
  EXPECT_EQ(c("txtDataRange").toolTipText(), "Fill with range address!");
  EXPECT_EQ(c("txtAlpha").backColor(), 65280u);  // "IsDefa" without a comma counts
  EXPECT_EQ(c("txtAlpha").toolTipText(), "Default Value");
  EXPECT_EQ(c("txtTargetRange").backColor(), 16643312u);
  EXPECT_EQ(c("txtTargetRange").toolTipText(), "Fill with range address!");
  EXPECT_EQ(c("cmbMethod").backColor(), 16643312u);  // combo boxes read only "IsDefa,"
  EXPECT_EQ(c("cmbMethod").toolTipText(), "");
  EXPECT_EQ(c("cmbKind").backColor(), 65280u);

  // Range pickers: command buttons whose name holds "range"; exact names get their own tips.
  EXPECT_EQ(c("chkRangeR1").caption(), "Range R1");
  EXPECT_EQ(c("cmdGrpRange").caption(), "'''");
  EXPECT_EQ(c("cmdGrpRange").toolTipText(), "Select a range address");
  EXPECT_EQ(c("cmdDataRange").toolTipText(), "Select Data Range");
  EXPECT_EQ(c("cmdTargetRange").toolTipText(), "Select Target Range");
  EXPECT_EQ(c("cmdOK").toolTipText(), "OK");
  EXPECT_EQ(c("cmdCancel").toolTipText(), "Cancel");
  EXPECT_EQ(c("cmdSample").toolTipText(), "View Example");
  EXPECT_TRUE(frm->get<CommandButton>("cmdCancel").isCancel());
  EXPECT_TRUE(c("chkIncludeFormula").enabled());
  EXPECT_EQ(frm->get<CheckBox>("chkIncludeFormula").value(), 1);
  EXPECT_FALSE(c("cmdHelp").visible());  // no help file in the add-in folder

  Control& link = c("lblReadSettings");
  EXPECT_EQ(link.caption(), "Read previous enter");
  EXPECT_EQ(link.tag(), "读取前次输入");
  EXPECT_EQ(link.width(), 1500);
  EXPECT_EQ(link.height(), 200);
  EXPECT_EQ(link.top(), 20);
  EXPECT_EQ(link.left(), 6000 - 1500 - 200);
  EXPECT_EQ(link.foreColor(), 16711680u);
  EXPECT_TRUE(link.font().underline);
  EXPECT_EQ(link.font().name, "Tahoma");
  EXPECT_EQ(link.alignment(), platform::forms::Alignment::Right);
  EXPECT_EQ(link.mousePointer(), platform::forms::MousePointer::Custom);
  EXPECT_EQ(link.mouseIcon().file, folder / "Hand.cur");
  EXPECT_EQ(link.toolTipText(), "Click for reading previous choice and enter.");
  EXPECT_TRUE(link.visible());

  EXPECT_EQ(ReadHistOperSetting(), "ShowfrmDescStat");
  EXPECT_EQ(ReadHistOperTipsSetting(), "Descriptive Statistics");
  EXPECT_EQ(histButton->tooltipText(), "Descriptive Statistics");
  EXPECT_TRUE(ui.problems().empty());
}

TEST_F(DialogSetup, ChineseDialogShowsTagsAndChineseFonts) {
  UILanguage = 2052;
  frm->show(ShowMode::Modeless);
  EXPECT_EQ(frm->caption(), "描述统计");
  EXPECT_EQ(frm->font().name, "宋体");
  EXPECT_EQ(frm->font().size, 9);
  EXPECT_EQ(c("chkLabel").caption(), "标志");
  EXPECT_EQ(c("opbGrpByRow").caption(), "行");
  EXPECT_EQ(c("lblDataRange").caption(), "数据范围");
  EXPECT_EQ(c("cmdOK").caption(), "确定");
  EXPECT_EQ(c("cmdDataRange").caption(), "-");
  EXPECT_EQ(c("lblReadSettings").caption(), "读取前次输入");
  EXPECT_EQ(c("lblReadSettings").font().name, "宋体");
  EXPECT_TRUE(c("lblReadSettings").font().underline);
  EXPECT_EQ(c("txtDataRange").toolTipText(), "填写单元格地址！");
  EXPECT_EQ(c("txtAlpha").toolTipText(), "默认值");
  EXPECT_EQ(c("cmdDataRange").toolTipText(), "选择数据范围");
  EXPECT_EQ(c("cmdGrpRange").toolTipText(), "选择单元格地址");
  EXPECT_EQ(ReadHistOperTipsSetting(), "描述统计");
  EXPECT_EQ(histButton->tooltipText(), "描述统计");
}

// A settings file that cannot be written keeps the last command it holds: the history
// button's tooltip does not claim a command the button would not repeat.
TEST_F(DialogSetup, AnUnwritableSettingsFileLeavesTheHistoryButtonAsItWas) {
  std::filesystem::create_directories(folder / "user" / "Config.ini");
  histButton->setTooltipText("Earlier");
  frm->show(ShowMode::Modeless);
  EXPECT_EQ(histButton->tooltipText(), "Earlier");
  EXPECT_TRUE(ui.records().size() <= 1u) << "the dialog is shown, nothing else";
}

TEST_F(DialogSetup, RepeatedActivationAddsTheLinkOnceAndKeepsOneHandlerPerControl) {
  frm->show(ShowMode::Modeless);
  std::size_t handlers = DialogHandlers.size();
  frm->hide();
  frm->show(ShowMode::Modeless);
  EXPECT_EQ(countNamed("lblReadSettings"), 1);
  EXPECT_EQ(DialogHandlers.size(), handlers);
  EXPECT_EQ(handlers, 7u);  // three pickers, Output to New Sheet, Help, Example, Cancel

  // The link still recalls: a saved text comes back.
  frm->get<TextBox>("txtDataRange").setText("$A$1:$A$9");
  WriteFormSetting(*frm);
  frm->get<TextBox>("txtDataRange").setText("changed");
  EXPECT_TRUE(frm->userClick("lblReadSettings"));
  EXPECT_EQ(frm->get<TextBox>("txtDataRange").text(), "$A$1:$A$9");
}

TEST_F(DialogSetup, LanguageStillUnsetIsReadFromTheSettingsFile) {
  UILanguage = 0;
  platform::profile::writeString(ConfigFile(), "Configs", "Lang", "2052");
  frm->show(ShowMode::Modeless);
  EXPECT_EQ(UILanguage, 2052);
  EXPECT_EQ(frm->caption(), "描述统计");
}

TEST_F(DialogSetup, WithoutWorkbookOnlyCancelAndTheTwoOutputBoxesStayEnabled) {
  app.workbooks().close(*book);
  frm->show(ShowMode::Modeless);
  for (Control& x : frm->controls()) {
    if (x.kind() == platform::forms::ControlKind::Line || x.kind() == platform::forms::ControlKind::Frame) continue;
    bool expected = x.name() == "cmdCancel" || x.name() == "chkOutputToNewSheet" || x.name() == "chkIncludeFormula";
    EXPECT_EQ(x.enabled(), expected) << x.name();
  }
}

TEST_F(DialogSetup, HelpButtonShowsWhenTheHelpFileIsThereAndOpensTheDialogsTopic) {
  touch("Help/index.html");
  frm->show(ShowMode::Modeless);
  EXPECT_TRUE(c("cmdHelp").visible());
  EXPECT_EQ(c("cmdHelp").toolTipText(), "View Help Topic");
  EXPECT_TRUE(frm->userClick("cmdHelp"));
  ASSERT_FALSE(ui.records().empty());
  EXPECT_EQ(ui.records().back().kind, platform::ui::Record::Kind::Help);
  EXPECT_NE(ui.records().back().text.find("1001"), std::string::npos) << ui.records().back().text;
  EXPECT_EQ(HelpFilePath(), folder / "Help" / "index.html");
}

// The host's help call throws when the add-in folder has no help: the Help button shows
// the error in a message box in the UI language, and nothing escapes the click.
TEST_F(DialogSetup, FailedHelpCallIsShownAsAnErrorBox) {
  touch("Help/index.html");
  int asked = 0;
  Host().openHelpTopic = [&asked](int topic) {
    asked = topic;
    throw std::runtime_error("Cannot open the help file.");
  };
  for (auto [lang, title] : {std::pair{kLangEnglish, "Error!"}, std::pair{kLangChinese, "错误！"}}) {
    SCOPED_TRACE(title);
    UILanguage = lang;
    frm->show(ShowMode::Modeless);
    std::size_t before = ui.questions().size();
    EXPECT_NO_THROW(frm->userClick("cmdHelp"));
    EXPECT_EQ(asked, 1001);
    auto q = ui.questions();
    ASSERT_EQ(q.size(), before + 1);
    EXPECT_EQ(q.back().title, title);
    EXPECT_EQ(q.back().text, "Cannot open the help file.");
    frm->unload();
  }
}

TEST_F(DialogSetup, MissingCursorStopsTheFirstRunWithAMessage) {
  std::filesystem::remove(folder / "Hand.cur");
  UILanguage = 2052;
  frm->show(ShowMode::Modeless);
  auto q = ui.questions();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].title, "错误！");
  EXPECT_FALSE(c("lblReadSettings").visible());
  EXPECT_EQ(frm->caption(), "Descriptive Statistics");  // the rest was skipped
  EXPECT_TRUE(DialogHandlers.empty());

  // A later activation of the same load finds the label and completes.
  frm->hide();
  frm->show(ShowMode::Modeless);
  EXPECT_EQ(ui.questions().size(), 1u);
  EXPECT_EQ(frm->caption(), "描述统计");
  EXPECT_FALSE(c("lblReadSettings").visible());
}

TEST_F(DialogSetup, CancelEscapeAndCloseBoxEachClearTheCurrentDialog) {
  for (Kind how : {Kind::Click, Kind::PressEscape, Kind::Close}) {
    ui.addFormScript(FormScript{"frmDescStat", {FormStep{how, how == Kind::Click ? "cmdCancel" : ""}}});
    frm->show();
    EXPECT_EQ(CurrentForm, nullptr);
    EXPECT_FALSE(frm->isLoaded());
  }
  EXPECT_TRUE(ui.problems().empty()) << ui.problems().front();
}

TEST_F(DialogSetup, OutputToNewSheetGreysTheTargetControls) {
  frm->show(ShowMode::Modeless);
  ASSERT_TRUE(frm->userSetValue("chkOutputToNewSheet", "1"));
  for (auto name : {"txtTargetRange", "cmdTargetRange", "lblTargetRange"}) EXPECT_FALSE(c(name).enabled()) << name;
  EXPECT_TRUE(c("txtDataRange").enabled());
  ASSERT_TRUE(frm->userSetValue("chkOutputToNewSheet", "0"));
  for (auto name : {"txtTargetRange", "cmdTargetRange", "lblTargetRange"}) EXPECT_TRUE(c(name).enabled()) << name;
}

}  // namespace core_dialog_setup_test
