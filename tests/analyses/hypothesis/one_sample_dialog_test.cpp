// The one-sample dialogs as a person meets them: defaults, the input modes, the checks when
// the focus leaves a box, and the refusals at OK or in the engine, after which nothing is
// written and calculation is automatic again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/hypothesis/one_sample/frmHypoEstiOneT.h"
#include "analyses/hypothesis/one_sample/frmHypoEstiOneZ.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"
#include "platform/sheet/constants.h"
#include "hypothesis_fixture.h"

namespace hypothesis_one_sample_dialog_test {

using Dorn_HypoEsti::frmHypoEstiOneT;
using Dorn_HypoEsti::frmHypoEstiOneZ;
using platform::formula::Value;
using namespace platform::forms;

class OneSampleDialog : public tests_testing::HypoTest {
 protected:
  // Types `typed` into `box` and moves the focus to `next`: the message shown ("" for none)
  // and the text left in the box.
  std::pair<std::string, std::string> leave(Form& form, const std::string& box, const std::string& typed,
                                            const std::string& next = "txtLevel") {
    std::size_t before = messages().size();
    form.userSetValue(box, typed);
    form.userClick(next);
    std::string message = messages().size() > before ? messages().back() : "";
    return {message, form.get<TextBox>(box).text()};
  }
};

TEST_F(OneSampleDialog, OpensWithItsDefaultsAndSwitchesInputModes) {
  for (int lang : {Dorn_Func::kLangEnglish, 2052}) {
    Dorn_Func::UILanguage = lang;
    auto form = open<frmHypoEstiOneT>("B2:B31");
    SCOPED_TRACE(lang);
    EXPECT_EQ(form->caption(), lang == 2052 ? "单样本t检验" : "One Sample t Test");
    EXPECT_EQ(form->get<TextBox>("txtLevel").text(), "95");
    EXPECT_EQ(form->get<TextBox>("txtU0").text(), "");
    EXPECT_EQ(form->get<TextBox>("txtDataRange").text(), "$B$2:$B$31");
    EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$D$2");
    ListBox& tail = form->get<ListBox>("lstTail");
    ASSERT_EQ(tail.listCount(), 3);
    EXPECT_EQ(tail.listIndex(), 0);
    EXPECT_EQ(tail.list(1), lang == 2052 ? "2、大于（上尾）" : "2. Greater than (Upper-tailed)");
    for (const char* box : {"chkLabel", "chkHistgram", "chkIndiPlot", "chkBoxWhisker", "chkIncludeFormula"})
      EXPECT_EQ(form->get<CheckBox>(box).value(), 1) << box;
    EXPECT_TRUE(form->get<OptionButton>("opbSmpUnknown").value());
    const std::vector<std::string> typed = {"txtN", "lblN", "txtMean", "lblMean", "txtStDev", "lblStDev"};
    const std::vector<std::string> raw = {"txtDataRange", "cmdDataRange", "chkLabel", "chkHistgram", "chkBoxWhisker"};
    for (const auto& c : typed) EXPECT_FALSE(form->control(c).enabled()) << c;
    for (const auto& c : raw) EXPECT_TRUE(form->control(c).enabled()) << c;
    form->userSetValue("opbSmpKnown", "True");
    for (const auto& c : typed) EXPECT_TRUE(form->control(c).enabled()) << c;
    for (const auto& c : raw) EXPECT_FALSE(form->control(c).enabled()) << c;
    form->userClick("cmdCancel");
  }
  // The Z dialog keeps its known standard deviation enabled in both modes.
  Dorn_Func::UILanguage = Dorn_Func::kLangEnglish;
  auto z = open<frmHypoEstiOneZ>("A1:C10");
  EXPECT_EQ(z->get<TextBox>("txtTargetRange").text(), "$E$1");
  EXPECT_TRUE(z->control("txtSigma").enabled());
  z->userSetValue("opbSmpKnown", "True");
  EXPECT_TRUE(z->control("txtSigma").enabled());
  EXPECT_TRUE(TavoxStat::HasDialogFactory("frmHypoEstiOneT"));
  EXPECT_TRUE(TavoxStat::HasDialogFactory("frmHypoEstiOneZ"));
}

TEST_F(OneSampleDialog, BoxesAreCheckedWhenTheFocusLeavesThem) {
  auto form = open<frmHypoEstiOneT>("A1:A5");
  form->userSetValue("opbSmpKnown", "True");
  struct Case {
    const char* box;
    const char* typed;
    const char* message;
    const char* after;
  } const cases[] = {
      {"txtLevel", "0", "It must between 0 and 100!", "95"},
      {"txtLevel", "100", "It must between 0 and 100!", "95"},
      {"txtLevel", "-5", "It must between 0 and 100!", "95"},
      {"txtLevel", "abc", "It must between 0 and 100!", "95"},
      {"txtLevel", "", "It must between 0 and 100!", "95"},
      {"txtLevel", "99.9", "", "99.9"},
      {"txtLevel", "95%", "", "95%"},
      {"txtN", "0", "It must greater than 0!", "0"},
      {"txtN", "abc", "It must greater than 0!", "abc"},
      {"txtN", "2.5", "", "2.5"},
      {"txtN", "12abc", "", "12abc"},
      {"txtN", "", "", ""},
      {"txtStDev", "-3", "It must greater than 0!", "-3"},
      {"txtMean", "abc", "You must input number!", "abc"},
      {"txtMean", "-1.5", "", "-1.5"},
      {"txtMean", "", "", ""},
      {"txtU0", "", "You must input number!", ""},
      {"txtU0", "1e2", "", "1e2"},
  };
  for (const Case& c : cases) {
    auto [message, after] = leave(*form, c.box, c.typed, std::string(c.box) == "txtLevel" ? "txtMean" : "txtLevel");
    EXPECT_EQ(message, c.message) << c.box << " " << c.typed;
    EXPECT_EQ(after, c.after) << c.box << " " << c.typed;
    form->get<TextBox>(c.box).setText(std::string(c.box) == "txtLevel" ? "95" : "");
  }
}

// Every refusal leaves the dialog open, writes nothing and saves no entries.
TEST_F(OneSampleDialog, RefusalsWriteNothing) {
  column("A1", "x", {10.2, 9.8, 10.5, 10.1, 9.9, 10.4});
  data->range("G1").setValue(Value("taken"));
  struct Case {
    bool z;
    std::vector<std::pair<std::string, std::string>> sets;
    std::vector<std::string> answers;
    const char* message;
  } const cases[] = {
      // OK without ever entering the hypothesised mean.
      {false, {}, {}, "You must input number for null hypothesis!"},
      {true, {{"txtU0", "10"}}, {}, "The population standard deviation must be a number greater than 0!"},
      {true, {{"txtU0", "10"}, {"txtSigma", "1e"}}, {}, "The population standard deviation must be a number greater than 0!"},
      {false, {{"txtU0", "10"}, {"opbSmpKnown", "True"}, {"txtN", "12abc"}, {"txtMean", "10"}, {"txtStDev", "1"}}, {},
       "The sample size must be a whole number of at least 2!"},
      // A sample size is a count the report's whole-number cell takes; the t test estimates
      // a standard deviation from it, of two values at least.
      {false, {{"txtU0", "10"}, {"opbSmpKnown", "True"}, {"txtN", "2.5"}, {"txtMean", "10"}, {"txtStDev", "1"}}, {},
       "The sample size must be a whole number of at least 2!"},
      {false, {{"txtU0", "10"}, {"opbSmpKnown", "True"}, {"txtN", "1"}, {"txtMean", "10"}, {"txtStDev", "1"}}, {},
       "The sample size must be a whole number of at least 2!"},
      {true, {{"txtU0", "10"}, {"opbSmpKnown", "True"}, {"txtN", "1e308"}, {"txtMean", "10"}, {"txtSigma", "1"}}, {},
       "The sample size must be a whole number of at least 1!"},
      {false, {{"txtU0", "10"}, {"opbSmpKnown", "True"}, {"txtN", "12"}, {"txtStDev", "1"}}, {},
       "The sample mean must be a number!"},
      {false, {{"txtU0", "10"}, {"txtDataRange", "A1:A8"}}, {},
       "Cell $A$8 is not a number!"},
      {false, {{"txtU0", "10"}, {"txtTargetRange", "A3"}}, {}, "Overlap for data range and output range!"},
      {false, {{"txtU0", "10"}, {"txtTargetRange", "F1"}}, {"No"},
       "Target range have data, are you sure to cover them?"},
      {false, {{"txtU0", "10"}, {"txtTargetRange", ""}, {"chkOutputToNewSheet", "1"}}, {}, "Target range is error!"},
      // A report that would run past the sheet's last column: said by its output cell.
      {false, {{"txtU0", "10"}, {"txtTargetRange", "XFA1"}}, {},
       "The report does not fit on the sheet from its output cell $XFA$1: choose an output cell further up and to the "
       "left!"},
  };
  data->range("A8").setValue(Value("n/a"));
  const std::size_t sheets = book->worksheets().count();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    for (const std::string& a : c.answers) ui.addAnswer(a);
    std::unique_ptr<Form> form;
    if (c.z)
      form = run<frmHypoEstiOneZ>("A1:A7", c.sets);
    else
      form = run<frmHypoEstiOneT>("A1:A7", c.sets);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), c.message);
    if (std::string(c.message).starts_with("The report does not fit")) {
      EXPECT_EQ(ui.records().back().title, "Error!");
    }
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("C1:Z60")), 1);  // "taken"
    EXPECT_EQ(data->range("G1").value(), Value("taken"));
    EXPECT_EQ(book->worksheets().count(), sheets);
    EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);
    EXPECT_FALSE(std::filesystem::exists(folder / "user" / "FormSetting.ini"));
    form->userClick("cmdCancel");
  }
}

// Data of ±1e308: the statistics overflow to #NUM!, and the run says which cell and why
// instead of a type mismatch; the dialog stays open.
TEST_F(OneSampleDialog, DataTooLargeForTheStatisticsIsToldSo) {
  column("A1", "x", {1e308, -1e308, 1e308, -1e308, 5});
  std::unique_ptr<Form> form = run<frmHypoEstiOneT>("A1:A6", {{"txtU0", "0"}});
  ASSERT_FALSE(messages().empty());
  EXPECT_NE(messages().back().find("cannot be worked out (#NUM!): the data hold numbers too large for this statistic!"),
            std::string::npos)
      << messages().back();
  EXPECT_EQ(ui.records().back().title, "Error!");
  EXPECT_TRUE(form->isLoaded());
  form->userClick("cmdCancel");
}

}  // namespace hypothesis_one_sample_dialog_test
