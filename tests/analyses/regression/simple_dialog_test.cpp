// The simple regression dialogs as a person uses them: their defaults from the selection, the
// checks when the focus leaves a box and at OK, and the engines' refusals, after which the
// dialog stays open with nothing written.

#include <string>
#include <vector>

#include "analyses/regression/frmRegCurve.h"
#include "analyses/regression/frmRegLinear.h"
#include "platform/forms/controls.h"
#include "reg_fixture.h"

namespace regression_simple_dialog_test {

using namespace reg_testing;
using namespace platform::forms;
using Dorn_Regression::frmRegCurve;
using Dorn_Regression::frmRegLinear;
using platform::formula::Value;

class SimpleDialog : public RegTest {
 protected:
  // Twenty pairs below a label line in A1:B21.
  void pairs(std::int32_t count = 20) {
    std::vector<double> x, y;
    for (int i = 1; i <= count; ++i) x.push_back(i), y.push_back(3 + 0.4 * i + (i % 4) * 0.25);
    column("A1", "y", y);
    column("B1", "x", x);
  }
};

TEST_F(SimpleDialog, OpensWithTheSelectionAndItsDefaults) {
  pairs();
  for (int lang : {Dorn_Func::kLangEnglish, Dorn_Func::kLangChinese}) {
    SCOPED_TRACE(lang);
    Dorn_Func::UILanguage = lang;
    auto linear = open<frmRegLinear>("A1:B21");
    auto curve = open<frmRegCurve>("A1:B21");
    EXPECT_EQ(linear->caption(), lang == 2052 ? "一元线性回归分析" : "Unitary Linear Regression Analysis");
    for (Form* f : {static_cast<Form*>(linear.get()), static_cast<Form*>(curve.get())}) {
      EXPECT_EQ(f->get<TextBox>("txtYRange").text(), "$A$1:$A$21");
      EXPECT_EQ(f->get<TextBox>("txtXRange").text(), "$B$1:$B$21");
      EXPECT_EQ(f->get<TextBox>("txtTargetRange").text(), "$D$1");
      EXPECT_EQ(f->get<TextBox>("txtCILevel").text(), "95");
      EXPECT_EQ(f->get<TextBox>("txtCILevel1").text(), "95");
      EXPECT_TRUE(f->get<OptionButton>("opbGrpByColumn").value());
      EXPECT_EQ(f->get<CheckBox>("chkLabel").value(), 1);
      EXPECT_EQ(f->get<CheckBox>("chkIncludeFormula").value(), 1);
    }
    ComboBox& list = curve->get<ComboBox>("cmbCurveType");
    ASSERT_EQ(list.listCount(), 7);
    const std::vector<std::string> english = {"Logarithm",     "Double Curve",  "Power Function", "S-Curve",
                                              "Exponential 1", "Exponential 2", "Exponential 3"};
    const std::vector<std::string> chinese = {"对数", "双曲线", "幂函数", "S型曲线", "指数1", "指数2", "指数3"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(list.list(i), (lang == 2052 ? chinese : english)[i]);
    EXPECT_EQ(list.text(), lang == 2052 ? "对数" : "Logarithm");
  }
}

// A level is read by its leading number (blanks skipped): 0 < L < 100 passes, anything else is
// reset to 95 with the message.
TEST_F(SimpleDialog, LevelsOutsideZeroToHundredAreResetTo95) {
  auto form = open<frmRegLinear>("A1:B21");
  constexpr const char* kRefused = "CI Level must 0≤CI＜100!";
  for (const char* box : {"txtCILevel", "txtCILevel1"}) {
    const test_support::LeaveCase cases[] = {
        {box, "0", kRefused, "95"},   {box, "100", kRefused, "95"}, {box, "-5", kRefused, "95"},
        {box, "abc", kRefused, "95"}, {box, "", kRefused, "95"},    {box, "99.9", "", "99.9"},
        {box, "1", "", "1"},          {box, "9 5", "", "9 5"},      {box, "95x", "", "95x"},
    };
    expectLeaving(*form, cases, "chkIncludeFormula");
  }
}

// The list compares letter case; a name that no family has is refused when the focus leaves
// it, and at OK (a text recalled by "Read previous enter" while the focus was elsewhere),
// where either language's name is taken.
TEST_F(SimpleDialog, TheCurveListTakesItsNamesExactly) {
  pairs();
  auto form = open<frmRegCurve>("A1:B21");
  form->userSetValue("cmbCurveType", "logarithm");
  form->userClick("txtCILevel");
  EXPECT_EQ(messages().back(), "Please select from list items!");
  EXPECT_EQ(form->get<ComboBox>("cmbCurveType").text(), "Logarithm");
  form->userSetValue("cmbCurveType", "");
  form->userClick("txtCILevel");
  EXPECT_EQ(messages().back(), "It can't be empty!");

  struct Recalled {
    const char* text;
    const char* title;  // of the report; none when refused
  } recalled[] = {{"Cubic", nullptr}, {"幂函数", "Unitary Power Function Regression Analysis"}};
  for (const Recalled& r : recalled) {
    SCOPED_TRACE(r.text);
    form = open<frmRegCurve>("A1:B21");
    form->userClick("txtYRange");
    form->get<ComboBox>("cmbCurveType").setText(r.text);
    const std::size_t before = messages().size();
    form->userClick("cmdOK");
    if (r.title) {
      EXPECT_EQ(messages().size(), before);
      EXPECT_EQ(data->range("M1").text(), r.title);
    } else {
      ASSERT_EQ(messages().size(), before + 1);
      EXPECT_EQ(messages().back(), "Please select from list items!");
      EXPECT_EQ(form->get<ComboBox>("cmbCurveType").text(), "Logarithm");
      EXPECT_FALSE(written("D1:Q62"));
    }
  }
}

// OK checks X, then Y, then the target (also with a new sheet), and reports only the first.
TEST_F(SimpleDialog, OkChecksXThenYThenTheTarget) {
  auto form = open<frmRegLinear>("A1:B21");
  for (const char* box : {"txtXRange", "txtYRange", "txtTargetRange"}) form->get<TextBox>(box).setText("");
  form->userSetValue("chkOutputToNewSheet", "1");
  const std::vector<std::pair<const char*, const char*>> steps = {
      {"txtXRange", "X variable data range is error!"},
      {"txtYRange", "Y variable data range is error!"},
      {"txtTargetRange", "Target range is error!"}};
  for (const auto& [box, message] : steps) {
    form->userClick("cmdOK");
    EXPECT_EQ(messages().back(), message);
    form->get<TextBox>(box).setText("$A$1:$A$3");
  }
}

// Each refusal is told and writes nothing; the dialog stays open with its entries.
TEST_F(SimpleDialog, RefusalsWriteNothing) {
  pairs();
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> sets;
    const char* message;
  } cases[] = {
      {"unequal lengths", {{"txtXRange", "$B$1:$B$20"}}, "The Y and X ranges must hold the same number of values!"},
      {"one observation", {{"txtYRange", "$A$1:$A$2"}, {"txtXRange", "$B$1:$B$2"}},
       "The data range holds 1 number; the analysis needs at least 3!"},
      {"both overlap: Y first", {{"txtTargetRange", "$A$5"}}, "Overlap for Y variable range and output range!"},
      {"X overlaps", {{"txtYRange", "$A$1:$A$21"}, {"txtTargetRange", "$B$5"}},
       "Overlap for X variable range and output range!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = messages().size();
    auto form = run<frmRegLinear>("A1:B21", c.sets);
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(form->isLoaded()) << "the dialog stays open";
    EXPECT_FALSE(written("D1:R62"));
  }
  // Y overlapping X's report block is refused for Y: the X data is left of the block's start.
  EXPECT_EQ(data->range("A5").value(), Value(3 + 0.4 * 4 + 0));
}

// The block takes in the data rows below the fixed sections: a person's cell there is asked
// about, and No leaves it and writes nothing.
TEST_F(SimpleDialog, ACellBelowTheSectionsIsAskedAbout) {
  pairs(79);
  data->range("J75").setValue(Value("keep"));
  ui.addAnswer("No");
  auto form = run<frmRegLinear>("A1:B80", {});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_EQ(data->range("J75").text(), "keep");
  EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("D1:R80")), 1);
  EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);
  ui.addAnswer("Yes");
  form->userSetValue("chkIncludeFormula", "0");
  form->userClick("cmdOK");
  EXPECT_TRUE(data->range("J75").value().isEmpty()) << "cleared with the block";
  EXPECT_FALSE(data->range("F80").hasFormula()) << "frozen with the block when formulas are not kept";
}

}  // namespace regression_simple_dialog_test
