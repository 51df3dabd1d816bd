// The eight dialogs as a person meets them: what every activation sets, the checks when the
// focus leaves a box, and the refusals at OK, each of which leaves the sheet untouched and the
// dialog open. OK checks every value box again as leaving it would, so a box never entered
// cannot send its empty text on as 0.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dist_fixture.h"

namespace distributions_dialogs_test {

using dist_testing::DistTest;
using dist_testing::Entries;
using platform::forms::CheckBox;
using platform::forms::OptionButton;
using platform::forms::TextBox;
using test_support::LeaveCase;

class DialogsTest : public DistTest {};

struct Activation {
  const char* name;
  const char* english;
  const char* chinese;
  int help;
  const char* target;  // on the selection C3:D8
  bool histogram;
};

const Activation kActivations[] = {
    {"frmDistProbBinomial", "Binomial Distribution Probability", "二项分布概率", 2001, "$A$1", true},
    {"frmDistProbPoisson", "Poisson Distribution Probability", "泊松分布概率", 2002, "$A$1", true},
    {"frmDistProbHGeometric", "Hypergeometric Distribution Probability", "超几何分布概率", 2003, "$A$1", true},
    {"frmDistProbNormCalc", "Normal Distribution Probability Calculation", "正态分布概率计算", 2004, "$A$1", false},
    {"frmDistProbNormChart", "Normal Distribution Probability Chart", "正态分布概率图", 2005, "$F$3", false},
    {"frmDistProbNormPPChart", "Normal Distribution P-P Plot", "正态P-P图", 2006, "$F$3", false},
    {"frmDistProbNormQQChart", "Normal Distribution Quantile-Quantile Plot", "正态分布分位数-分位数图", 2007, "$F$3", false},
    {"frmDistProbExponential", "Exponential Distribution Probability", "指数分布概率", 2008, "$A$1", false},
};

TEST_F(DialogsTest, EveryActivationSetsItsDefaults) {
  for (int lang : {Dorn_Func::kLangEnglish, Dorn_Func::kLangChinese}) {
    Dorn_Func::UILanguage = lang;
    for (const Activation& a : kActivations) {
      SCOPED_TRACE(std::string(a.name) + " " + std::to_string(lang));
      ASSERT_TRUE(TavoxStat::HasDialogFactory(a.name));
      auto form = openDialog(a.name, "C3:D8");
      EXPECT_EQ(form->caption(), lang == Dorn_Func::kLangChinese ? a.chinese : a.english);
      EXPECT_EQ(form->helpContextID(), a.help);
      EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), a.target);
      EXPECT_EQ(form->get<CheckBox>("chkIncludeFormula").value(), 1);
      EXPECT_EQ(form->get<CheckBox>("chkOutputToNewSheet").value(), 0);
      if (a.histogram) {
        EXPECT_EQ(form->get<CheckBox>("chkHistogram").value(), 1);
      }
      if (std::string(a.target) != "$A$1") {
        EXPECT_EQ(form->get<TextBox>("txtDataRange").text(), "$C$3:$D$8");
        EXPECT_EQ(form->get<CheckBox>("chkLabel").value(), 1);
        EXPECT_TRUE(form->get<OptionButton>("opbGrpByColumn").value());
      }
      // Cancel closes the dialog without checking the empty box the focus starts in.
      EXPECT_TRUE(form->userClick("cmdCancel"));
      EXPECT_FALSE(form->isLoaded());
    }
  }
  EXPECT_EQ(messages().size(), 0u);
}

struct Leaving {
  const char* dialog;
  std::vector<LeaveCase> cases;
};

TEST_F(DialogsTest, LeavingABoxChecksIt) {
  const char* above0 = "It must greater than 0!";
  const char* number = "You must input number!";
  const Leaving dialogs[] = {
      {"frmDistProbBinomial",
       {{"txtSmpSize", "0", above0, "4"},
        {"txtSmpSize", "0.4", "", "0.4"},  // checked before rounding
        {"txtProb", "1", "0 < Its value < 1!", "0.1"},
        {"txtProb", "", "0 < Its value < 1!", "0.1"},
        {"txtProb", "0.25abc", "", "0.25abc"}}},
      {"frmDistProbPoisson",
       {{"txtLamda", "abc", above0, "3"},
        {"txtFrom", "x", number, "0"},
        {"txtFrom", "-2", "It must bigger or equal to 0!", "0"},
        {"txtTo", "", number, "20"},
        {"txtTo", "1e1", "", "1e1"}}},
      {"frmDistProbHGeometric",
       {{"txtSmpSize", "-1", above0, "8"}, {"txtPSucc", "0", above0, "8"}, {"txtPSize", "", above0, "30"}}},
      {"frmDistProbExponential",
       {{"txtLambda", "0,5", "The value must greater than 0!", "20"},
        {"txtXValue", "0", "The value must greater than 0!", "0.1"},
        {"txtXValue", "2.5", "", "2.5"}}},
      {"frmDistProbNormCalc",
       {{"txtMean", "", number, "7"},
        {"txtMean", "3abc", number, "7"},
        {"txtStDev", "3abc", "", "3abc"},
        {"txtStDev", "-1", above0, "2"},
        {"txtLessthan", "", "", ""},
        {"txtRangeU", "x", number, "7"},
        {"txtPercentage", "9%", number, "7"}}},
  };
  for (const Leaving& d : dialogs) {
    SCOPED_TRACE(d.dialog);
    auto form = openDialog(d.dialog);
    expectLeaving(*form, d.cases, "chkIncludeFormula");
  }
}

struct Refusal {
  const char* dialog;
  Entries entries;
  const char* message;
  const char* focus;
  const char* after;  // the refused box's text after
};

// Each refusal on a fresh dialog: the first message shown, the box given the focus, nothing
// written and the dialog still open.
TEST_F(DialogsTest, OkRefusesInOrderWithNothingWritten) {
  const Refusal refusals[] = {
      // A box never entered is checked at OK as leaving it would.
      {"frmDistProbBinomial", {}, "It must greater than 0!", "txtSmpSize", "4"},
      {"frmDistProbBinomial", {{"txtSmpSize", "10"}}, "0 < Its value < 1!", "txtProb", "0.1"},
      {"frmDistProbBinomial", {{"txtSmpSize", "0.4"}, {"txtProb", "0.5"}}, "Sample size must greater than 0", "txtSmpSize",
       "0.4"},
      {"frmDistProbBinomial", {{"txtSmpSize", "3"}, {"txtProb", "0.5"}, {"txtTargetRange", ""}}, "Target range is error!",
       "txtTargetRange", ""},
      {"frmDistProbPoisson", {{"txtLamda", "2"}, {"txtTo", "5"}}, "You must input number!", "txtFrom", "0"},
      {"frmDistProbPoisson", {{"txtLamda", "2"}, {"txtFrom", "5"}, {"txtTo", "3"}},
       "“Outcomes From” can not greater than “Outcomes To”!", "txtTo", "3"},
      {"frmDistProbHGeometric", {{"txtSmpSize", "10"}, {"txtPSize", "30"}}, "It must greater than 0!", "txtPSucc", "8"},
      {"frmDistProbHGeometric", {{"txtSmpSize", "10"}, {"txtPSucc", "3"}, {"txtPSize", "5"}},
       "Sample size can not greater than population size!", "txtPSize", "5"},
      {"frmDistProbHGeometric", {{"txtSmpSize", "5"}, {"txtPSucc", "12"}, {"txtPSize", "10"}},
       "No. of successes can't greater than population size!", "txtPSucc", "12"},
      {"frmDistProbExponential", {{"txtLambda", "-1"}}, "The value must greater than 0!", "txtLambda", "20"},
      {"frmDistProbExponential", {{"txtLambda", "20"}}, "The value must greater than 0!", "txtXValue", "0.1"},
      {"frmDistProbNormCalc", {{"txtMean", "7"}}, "It must greater than 0!", "txtStDev", "2"},
      {"frmDistProbNormCalc", {{"txtMean", "7"}, {"txtStDev", "0"}}, "It must greater than 0!", "txtStDev", "2"},
      {"frmDistProbNormCalc", {{"txtMean", "7"}, {"txtStDev", "2"}, {"txtRangeL", "9"}, {"txtRangeU", "5"}},
       "The lower limit of range can not greater than upper limit!", "txtRangeU", "5"},
      {"frmDistProbNormCalc", {{"txtMean", "7"}, {"txtStDev", "2"}, {"txtPercentage", "0"}},
       "Cumulative percentage must in 0~100!", "txtPercentage", "0"},
      {"frmDistProbNormCalc", {{"txtMean", "7"}, {"txtStDev", "2"}, {"txtPercentage", "100"}},
       "Cumulative percentage must in 0~100!", "txtPercentage", "100"},
      {"frmDistProbNormChart", {{"txtDataRange", ""}}, "Data range is error!", "txtDataRange", ""},
  };
  const std::int32_t sheets = book->worksheets().count();
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(std::string(r.dialog) + " " + r.message);
    const std::size_t before = messages().size();
    auto form = runDialog(r.dialog, r.entries);
    ASSERT_EQ(messages().size(), before + 1) << messages()[before] << " then " << messages().back();
    EXPECT_EQ(messages().back(), r.message);
    EXPECT_EQ(form->activeControl()->name(), r.focus);
    EXPECT_EQ(form->get<TextBox>(r.focus).text(), r.after);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(filled(), 0);
    EXPECT_EQ(book->worksheets().count(), sheets);
  }
}

// Halves of a typed whole number go to the even neighbour: 2.5 gives 2 outcomes 0..2, 3.5 gives 4.
TEST_F(DialogsTest, WholeNumbersRoundHalvesToEven) {
  runDialog("frmDistProbBinomial", {{"txtSmpSize", "2.5"}, {"txtProb", "0.5"}});
  EXPECT_EQ(num(2, 1), 2);
  ui.addAnswer("Yes");  // cover the table, and point the names at the new one
  ui.addAnswer("Yes");
  runDialog("frmDistProbHGeometric", {{"txtSmpSize", "9.5"}, {"txtPSucc", "8.5"}, {"txtPSize", "30"}});
  EXPECT_EQ(num(2, 1), 10);
  EXPECT_EQ(num(3, 1), 8);
  EXPECT_EQ(num(17, 0), 10);
}

TEST_F(DialogsTest, ChineseMessagesAndReport) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  auto refused = runDialog("frmDistProbHGeometric", {{"txtSmpSize", "5"}, {"txtPSucc", "12"}, {"txtPSize", "10"}});
  EXPECT_EQ(lastMessage(), "总体中的成功数不能大于总体规模！");
  runDialog("frmDistProbPoisson", {{"txtLamda", "2"}, {"txtFrom", "4"}, {"txtTo", "1"}});
  EXPECT_EQ(lastMessage(), "“结果从”不能大于“结果到”！");
  runDialog("frmDistProbBinomial", {{"txtSmpSize", "2"}, {"txtProb", "0.5"}});
  EXPECT_EQ(shown(0, 0), "二项分布概率");
  EXPECT_EQ(shown(7, 0), "标准偏差");
  EXPECT_EQ(data->chartObjects().Item(1).Chart().ChartTitle().Text(), "二项分布概率");
  EXPECT_EQ(at(0, 0).font().name(), "宋体");
}

// "Output to New Sheet": the report at A1 of a new last sheet, no question asked; the target
// box must still name a range.
TEST_F(DialogsTest, OutputToNewSheet) {
  data->range("A1").setValue(platform::formula::Value(5.0));
  const std::int32_t sheets = book->worksheets().count();
  runDialog("frmDistProbExponential", {{"txtLambda", "2"}, {"txtXValue", "1.5"}, {"chkOutputToNewSheet", "1"}});
  ASSERT_EQ(book->worksheets().count(), sheets + 1);
  platform::sheet::Worksheet& added = book->worksheets().item(sheets + 1);
  EXPECT_EQ(added.range("A1").text(), "Exponential Probabilities");
  EXPECT_EQ(messages().size(), 0u);
  EXPECT_EQ(number("A1"), 5);
}

}  // namespace distributions_dialogs_test
