// The five power dialogs as a person meets them: the defaults of every activation, the checks
// when the focus leaves a box, the refusals at OK, the target and "Output to New Sheet", the
// entries a later "Read previous enter" brings back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analyses/hypothesis/power/frmHypoEstiPower.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"
#include "power_fixture.h"

namespace power_power_dialog_test {

using namespace platform::forms;
using power_testing::Entries;

// Tests here hold the open dialog between showing it and pressing a button, which the inherited
// power() does not allow since it goes straight on to OK. openDialog() does not clear the sheet,
// so a cell written earlier in a test stays there.
class PowerDialogs : public power_testing::PowerTest {
 protected:
  // Dialog `name` made by its registered factory and shown on the selection `selection`.
  std::unique_ptr<Form> openDialog(const std::string& name, const std::string& selection = "A1") {
    // Data is activated before the selection is made, because a report written to a new sheet
    // leaves that sheet active.
    data->activate();
    data->range(selection).select();
    // The form comes from the registry by name, so a missing registration shows up here too.
    // Modeless lets show() return with the dialog still open, and the caller owns it from then on.
    std::unique_ptr<Form> form = TavoxStat::MakeDialog(name);
    form->show(ShowMode::Modeless);
    return form;
  }
  // Messages pile up over a whole test, so this may return one from an earlier step. To prove that
  // a step said nothing, compare messages().size() before and after it.
  std::string lastMessage() const { return messages().empty() ? "" : messages().back(); }
};

// One row per dialog for the activation test: the registered name, the caption in both languages
// and the boxes that must open empty.
struct Member {
  const char* name;
  const char* english;
  const char* chinese;
  std::vector<std::string> values;  // the value boxes in form order
};

const Member kMembers[] = {
    {"frmHypoEstiOneZPower", "Power and Sample Size for One Sample Z Test", "功效和样本数量：单样本Z检验", {"txtDiff", "txtStDev"}},
    {"frmHypoEstiOneTPower", "Power and Sample Size for One Sample t Test", "功效和样本数量：单样本t检验", {"txtDiff", "txtStDev"}},
    {"frmHypoEstiTwoTPower", "Power and Sample Size for Two Sample t Test", "功效和样本数量：双样本t检验",
     {"txtDiff", "txtStDev1", "txtStDev2"}},
    {"frmHypoEstiTwoPropPower", "Power and Sample Size for Two Proportion Test", "功效和样本数量：双比例检验", {"txtP1", "txtP2"}},
    {"frmHypoEstiOnePropPower", "Power and Sample Size for One Proportion Test", "功效和样本数量：单比例检验", {"txtP0", "txtP1"}},
};

// Opens five dialogs in two languages, ten activations in all, and compares what stands in the
// controls before anything is typed.
TEST_F(PowerDialogs, EveryActivationSetsTheDefaultsWhateverTheSelection) {
  for (int lang : {Dorn_Func::kLangEnglish, Dorn_Func::kLangChinese}) {
    // The language is set before the dialog is made, since the caption and the list entries are
    // read right after it is shown.
    Dorn_Func::UILanguage = lang;
    for (const Member& m : kMembers) {
      SCOPED_TRACE(std::string(m.name) + " " + std::to_string(lang));
      // Fatal, so that an unregistered name ends the test here instead of going on to use the form
      // the factory returns.
      ASSERT_TRUE(TavoxStat::HasDialogFactory(m.name));
      auto form = openDialog(m.name, "C5:D9");
      EXPECT_EQ(form->caption(), lang == Dorn_Func::kLangChinese ? m.chinese : m.english);
      EXPECT_EQ(form->get<TextBox>("txtLevel").text(), "95");
      EXPECT_EQ(form->get<TextBox>("txtPower").text(), "90");
      // The selection is C5:D9, so $A$1 shows that the target is a fixed default and does not
      // follow the selection.
      EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$A$1");
      for (const std::string& box : m.values) EXPECT_EQ(form->get<TextBox>(box).text(), "") << box;
      ListBox& tail = form->get<ListBox>("lstTail");
      // Fatal because list(2) below reads the third entry; list indexes count from 0.
      ASSERT_EQ(tail.listCount(), 3);
      EXPECT_EQ(tail.listIndex(), 0);
      EXPECT_EQ(tail.list(2), lang == Dorn_Func::kLangChinese ? "3、小于（下尾）" : "3. Less than (Lower-tailed)");
      EXPECT_EQ(form->get<CheckBox>("chkPowerCurve").value(), 1);
      EXPECT_EQ(form->get<CheckBox>("chkIncludeFormula").value(), 1);
      EXPECT_EQ(form->get<CheckBox>("chkOutputToNewSheet").value(), 0);
      // Fatal because the next line calls through the pointer.
      ASSERT_NE(form->defaultButton(), nullptr);  // Enter presses OK, as in every dialog
      EXPECT_EQ(form->defaultButton()->name(), "cmdOK");
      form->userClick("cmdCancel");
    }
  }
  // The two-sample dialog has a third value row and is 360 twips taller.
  Dorn_Func::UILanguage = Dorn_Func::kLangEnglish;
  // The two forms are open together so that their heights can be compared; 360 twips are 18
  // points, at 20 twips to the point.
  auto one = openDialog("frmHypoEstiOneTPower");
  auto two = openDialog("frmHypoEstiTwoTPower");
  EXPECT_EQ(two->height() - one->height(), 360);
  EXPECT_EQ(two->control("Label104").caption(), "Estimating Standard Deviation 2");
}

// A text is typed, then a click on a check box takes the focus away, which sets off the box's
// check. A refused text keeps the focus where it was; an accepted one lets the click through.
TEST_F(PowerDialogs, BoxesAreCheckedWhenTheFocusLeavesThem) {
  struct Case {
    const char* dialog;
    const char* box;
    const char* typed;
    const char* message;  // "" for none
    const char* after;    // the box's text after the check
  };
  // The limits themselves are refused: 0 and 100 for percentages, 0 and 1 for proportions. After a
  // refusal the percentage boxes return to 95 or 90 and the first proportion box to 0.5, although
  // that one opens empty; the other boxes keep the wrong text. A difference of 0 passes here and
  // is refused only at OK.
  const Case cases[] = {
      {"frmHypoEstiOneZPower", "txtLevel", "abc", "You must input number!", "95"},
      {"frmHypoEstiOneZPower", "txtLevel", "150", "It must between 0 and 100!", "95"},
      {"frmHypoEstiOneZPower", "txtLevel", "0", "It must between 0 and 100!", "95"},
      {"frmHypoEstiOneZPower", "txtLevel", "99.9", "", "99.9"},
      {"frmHypoEstiOneTPower", "txtPower", "100", "It must between 0 and 100!", "90"},
      {"frmHypoEstiOneZPower", "txtDiff", "-1", "It must greater or equal to 0!", "-1"},
      {"frmHypoEstiOneZPower", "txtDiff", "0", "", "0"},
      {"frmHypoEstiOneTPower", "txtDiff", "", "You must input number!", ""},
      {"frmHypoEstiOneTPower", "txtStDev", "0", "It must greater than 0!", "0"},
      {"frmHypoEstiTwoTPower", "txtStDev2", "-2", "It must greater than 0!", "-2"},
      {"frmHypoEstiTwoTPower", "txtStDev1", "1,5", "You must input number!", "1,5"},
      {"frmHypoEstiTwoPropPower", "txtP1", "1", "It must between 0 and 1", "0.5"},
      {"frmHypoEstiTwoPropPower", "txtP1", "x", "You must input number!", "0.5"},
      {"frmHypoEstiTwoPropPower", "txtP2", "1.2", "It must between 0 and 1", "1.2"},
      {"frmHypoEstiOnePropPower", "txtP0", "0", "It must between 0 and 1", "0.5"},
      {"frmHypoEstiOnePropPower", "txtP1", "0.35", "", "0.35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + c.box + " \"" + c.typed + "\"");
    // A new dialog for each row keeps one row's text from reaching the next.
    auto form = openDialog(c.dialog);
    // Without this count, a row that expects no message would read the one left by an earlier row.
    const std::size_t before = messages().size();
    form->userSetValue(c.box, c.typed);
    // userClick() tells whether the click reached its control, so it must be true exactly for the
    // rows without a message.
    const bool moved = form->userClick("chkIncludeFormula");
    EXPECT_EQ(messages().size() > before ? lastMessage() : "", c.message);
    EXPECT_EQ(form->get<TextBox>(c.box).text(), c.after);
    EXPECT_EQ(moved, std::string(c.message).empty());
    if (!moved) { EXPECT_EQ(form->activeControl()->name(), c.box); }
    form->unload();
  }
  // Chinese messages.
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  auto form = openDialog("frmHypoEstiTwoPropPower");
  form->userSetValue("txtP2", "2");
  form->userClick("chkIncludeFormula");
  EXPECT_EQ(lastMessage(), "数值在0和1之间！");
}

// OK refuses a value box that holds no number, then values no sample size exists for, by name
// and before anything is written, the box that holds them taking the focus: a difference of 0
// to detect, equal proportions, and in the t calculators a power below 50 % or a one-tailed
// confidence level below 50 % (Student t quantiles of a probability above 1).
TEST_F(PowerDialogs, OkRefusesValueBoxesThatHoldNoNumberOrNoSizeExistsFor) {
  // These three messages are shared by several rows of the table below.
  const char* zero = "The difference to detect must be greater than 0!";
  const char* power = "The power of a t test must be at least 50%!";
  const char* level = "The confidence level of a one-tailed t test must be at least 50%!";
  struct Case {
    const char* dialog;
    Entries entries;
    const char* message;
    const char* focus;
  };
  // Boxes a row leaves out keep their defaults, such as level 95 and power 90. The entries 0.0 and
  // 0.40 show that numbers are compared, not texts. A power of 49.9 lies just past the limit: a
  // two-tailed t quantile would need the probability 2 × (1 − 0.499) = 1.002. A one-tailed level
  // of 40 would need 2 × (1 − 0.4) = 1.2.
  const Case cases[] = {
      {"frmHypoEstiOneZPower", {}, "You must input number for difference!", "txtDiff"},
      {"frmHypoEstiOneZPower", {{"txtDiff", "1"}}, "You must input number for estimating standard deviation!", "txtStDev"},
      {"frmHypoEstiOneTPower", {{"txtDiff", "1"}}, "You must input number for estimating standard deviation!", "txtStDev"},
      {"frmHypoEstiTwoTPower", {{"txtDiff", "1"}}, "You must input number for estimating standard deviation 1!", "txtStDev1"},
      {"frmHypoEstiTwoTPower", {{"txtDiff", "1"}, {"txtStDev1", "2"}},
       "You must input number for estimating standard deviation 2!", "txtStDev2"},
      {"frmHypoEstiTwoPropPower", {{"txtP1", "0.5"}}, "You must input number!", "txtP2"},
      {"frmHypoEstiOnePropPower", {}, "You must input number!", "txtP0"},
      {"frmHypoEstiOneZPower", {{"txtDiff", "0"}, {"txtStDev", "2"}}, zero, "txtDiff"},
      {"frmHypoEstiOneTPower", {{"txtDiff", "0"}, {"txtStDev", "2"}}, zero, "txtDiff"},
      {"frmHypoEstiTwoTPower", {{"txtDiff", "0.0"}, {"txtStDev1", "1"}, {"txtStDev2", "2"}}, zero, "txtDiff"},
      {"frmHypoEstiOneTPower", {{"txtDiff", "1"}, {"txtStDev", "2"}, {"txtPower", "30"}}, power, "txtPower"},
      {"frmHypoEstiTwoTPower", {{"txtDiff", "1"}, {"txtStDev1", "1"}, {"txtStDev2", "2"}, {"txtPower", "49.9"}},
       power, "txtPower"},
      {"frmHypoEstiOneTPower", {{"txtDiff", "1"}, {"txtStDev", "2"}, {"txtLevel", "40"}, {"lstTail", power_testing::kTypes[2]}},
       level, "txtLevel"},
      {"frmHypoEstiTwoTPower",
       {{"txtDiff", "1"}, {"txtStDev1", "1"}, {"txtStDev2", "2"}, {"txtLevel", "40"}, {"lstTail", power_testing::kTypes[3]}},
       level, "txtLevel"},
      {"frmHypoEstiTwoPropPower", {{"txtP1", "0.4"}, {"txtP2", "0.40"}}, "The two proportions must differ!", "txtP2"},
      {"frmHypoEstiOnePropPower", {{"txtP0", "0.4"}, {"txtP1", "0.4"}},
       "The alternative proportion must differ from the hypothesized proportion!", "txtP1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + c.message);
    auto form = openDialog(c.dialog);
    // The typed values all pass the check on leaving a box, so the message read below comes from
    // OK.
    for (const auto& [box, value] : c.entries) form->userSetValue(box, value);
    form->userClick("cmdOK");
    EXPECT_EQ(lastMessage(), c.message);
    EXPECT_EQ(form->activeControl()->name(), c.focus);
    EXPECT_TRUE(form->isLoaded());
    // A1 is the default target, where a report would begin. The sheet is not cleared between rows,
    // so one report written by mistake would make the later rows fail as well.
    EXPECT_TRUE(data->range("A1").value().isEmpty());
    form->unload();
  }
  // One dialog is refused twice here, which also shows that it can still be filled in after a
  // refusal.
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  auto form = openDialog("frmHypoEstiTwoTPower");
  form->userSetValue("txtDiff", "1");
  form->userClick("cmdOK");
  EXPECT_EQ(lastMessage(), "估计的标准偏差1必须输入数字！");
  // Both deviations are filled in before the difference is set to 0, because OK looks for missing
  // numbers first and would otherwise name a deviation box.
  form->userSetValue("txtStDev1", "1");
  form->userSetValue("txtStDev2", "1");
  form->userSetValue("txtDiff", "0");
  form->userClick("cmdOK");
  EXPECT_EQ(lastMessage(), "要检测的差异必须大于0！");
}

// The same dialog goes through a refused OK and then a successful one, so the refusal must leave
// its entries usable.
TEST_F(PowerDialogs, TheTargetAndOutputToNewSheet) {
  auto form = openDialog("frmHypoEstiOneZPower");
  form->userSetValue("txtDiff", "1");
  form->userSetValue("txtStDev", "2");
  form->userSetValue("txtTargetRange", "");
  EXPECT_TRUE(form->userClick("chkIncludeFormula"));  // leaving an empty target says nothing
  EXPECT_TRUE(messages().empty());
  form->userClick("cmdOK");
  EXPECT_EQ(lastMessage(), "Target range is error!");
  EXPECT_EQ(form->activeControl()->name(), "txtTargetRange");
  EXPECT_TRUE(form->isLoaded());
  form->userSetValue("txtTargetRange", "$A$1");
  // Ticked, the target controls are disabled; OK still reads the valid default and writes
  // the report on a new sheet.
  form->userClick("chkOutputToNewSheet");
  for (const char* c : {"lblTargetRange", "txtTargetRange", "cmdTargetRange"}) EXPECT_FALSE(form->control(c).enabled()) << c;
  form->userClick("cmdOK");
  EXPECT_FALSE(form->isLoaded());
  // The new sheet is the active one after OK, and Data stays empty although the target box named
  // its A1.
  EXPECT_EQ(app.activeSheet()->range("A1").text(), "One Sample Z Test");
  EXPECT_TRUE(data->range("A1").value().isEmpty());
}

// Typed percentages are divided by 100 for the report. num() counts rows and columns from 0 at A1,
// so (6, 1) is B7 with the level and (7, 1) is B8 with the power. A power this low is accepted
// because the 50 % limit belongs to the t calculators.
TEST_F(PowerDialogs, PercentagesReachTheReportAsTyped) {
  auto form = power<Dorn_HypoEsti::frmHypoEstiTwoPropPower>(
      {{"txtLevel", "95.5"}, {"txtPower", "0.95"}, {"txtP1", "0.5"}, {"txtP2", "0.6"}});
  // A dialog still loaded means OK refused the entries, and the cells read below would hold no
  // report.
  ASSERT_FALSE(form->isLoaded());
  EXPECT_DOUBLE_EQ(num(6, 1), 0.955);
  EXPECT_DOUBLE_EQ(num(7, 1), 0.0095);  // 0.95 means 0.95 %
}

// The first run uses entries that differ from the defaults throughout, so a box brought back can
// be told from one left at its default.
TEST_F(PowerDialogs, ReadPreviousEnterBringsBackValuesTargetAndTicksButNotTheDefaults) {
  auto form = power<Dorn_HypoEsti::frmHypoEstiTwoTPower>({{"txtLevel", "90"}, {"txtPower", "80"}, {"txtDiff", "1"},
                                                          {"txtStDev1", "1"}, {"txtStDev2", "1.5"},
                                                          {"lstTail", power_testing::kTypes[2]},
                                                          {"chkPowerCurve", "0"}, {"txtTargetRange", "$B$2"}});
  ASSERT_FALSE(form->isLoaded());
  auto again = openDialog("frmHypoEstiTwoTPower");
  // A new activation starts empty; the earlier entries appear only after the click on
  // lblReadSettings.
  EXPECT_EQ(again->get<TextBox>("txtDiff").text(), "");
  again->userClick("lblReadSettings");
  EXPECT_EQ(again->get<TextBox>("txtDiff").text(), "1");
  EXPECT_EQ(again->get<TextBox>("txtStDev2").text(), "1.5");
  EXPECT_EQ(again->get<TextBox>("txtTargetRange").text(), "$B$2");
  EXPECT_EQ(again->get<CheckBox>("chkPowerCurve").value(), 0);
  // Level, power and test type stay at 95, 90 and the first entry, not the 90, 80 and upper tail
  // of the first run.
  EXPECT_EQ(again->get<TextBox>("txtLevel").text(), "95");
  EXPECT_EQ(again->get<TextBox>("txtPower").text(), "90");
  EXPECT_EQ(again->get<ListBox>("lstTail").listIndex(), 0);
}

}  // namespace power_power_dialog_test
