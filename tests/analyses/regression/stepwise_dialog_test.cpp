// The stepwise dialog as a person uses it: its defaults from the selection, the Xn list that
// follows the X range, the checks when the focus leaves a box and at OK, the expression editor
// and what CheckExpression lets in; the engine's refusals before anything is written, and a
// run that cannot decide a step.

#include <functional>
#include <string>
#include <vector>

#include "analyses/regression/frmRegStepwise.h"
#include "platform/forms/controls.h"
#include "reg_fixture.h"

namespace regression_stepwise_dialog_test {

using namespace reg_testing;
using namespace platform::forms;
using Dorn_Regression::frmRegStepwise;
using platform::formula::Value;

class StepwiseDialog : public RegTest {
 protected:
  // m observations of Y and k X variables below their labels from A1.
  void fill(std::int32_t k, std::int32_t m = 30) {
    std::vector<double> y;
    for (std::int32_t i = 1; i <= m; ++i) y.push_back(4 + 1.7 * ((i * 7) % 13) + 0.6 * ((i * 5) % 11) + (i % 3) * 0.4);
    column("A1", "y", y);
    for (std::int32_t j = 1; j <= k; ++j) {
      std::vector<double> x;
      for (std::int32_t i = 1; i <= m; ++i) x.push_back(((i * (2 * j + 5)) % 13) + 0.25 * ((i * j) % 4) + 1);
      column(At(0, 0, j), "x" + std::to_string(j), x);
    }
  }
  std::vector<std::string> items(Form& form, const std::string& list) {
    std::vector<std::string> out;
    const ListBox& l = form.get<ListBox>(list);
    for (int i = 0; i < l.listCount(); ++i) out.push_back(l.list(i));
    return out;
  }
  // Types into `box` and moves the focus on: the message shown ("" for none) and the text left.
  std::pair<std::string, std::string> leave(Form& form, const std::string& box, const std::string& typed) {
    const std::size_t before = messages().size();
    form.userSetValue(box, typed);
    form.userClick(box == "txtRegLevel" ? "txtAddLevel" : "txtRegLevel");
    return {messages().size() > before ? messages().back() : "", form.get<TextBox>(box).text()};
  }
  bool written() { return Dorn_Func::WorksheetCountA(data->range("F1:Z300")) > 0; }
};

TEST_F(StepwiseDialog, OpensWithTheSelectionAndItsDefaults) {
  fill(3, 19);
  for (int lang : {Dorn_Func::kLangEnglish, Dorn_Func::kLangChinese}) {
    SCOPED_TRACE(lang);
    Dorn_Func::UILanguage = lang;
    auto form = open<frmRegStepwise>("A1:D20");
    EXPECT_EQ(form->caption(), lang == 2052 ? "逐步回归分析" : "Stepwise Regression Analysis");
    EXPECT_EQ(form->get<TextBox>("txtYRange").text(), "$A$1:$A$20");
    EXPECT_EQ(form->get<TextBox>("txtXRange").text(), "$B$1:$D$20");
    EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$F$1");
    EXPECT_EQ(items(*form, "lstAddX"), (std::vector<std::string>{"X1", "X2", "X3"}));
    EXPECT_EQ(items(*form, "lstOperator"),
              (std::vector<std::string>{"*", "/", "^2", "^3", "^4", "Ln(", "Exp(", "(", ")"}));
    EXPECT_EQ(form->get<TextBox>("txtAddLevel").text(), "0.1");
    EXPECT_EQ(form->get<TextBox>("txtRegLevel").text(), "0.05");
    EXPECT_EQ(form->get<TextBox>("txtEstiRegVariables").text(), "");
    EXPECT_TRUE(form->get<OptionButton>("opbGrpByColumn").value());
    EXPECT_EQ(form->get<CheckBox>("chkLabel").value(), 1);
    EXPECT_EQ(form->get<CommandButton>("cmdAdd").caption(), lang == 2052 ? "添加" : "Add");
    EXPECT_EQ(form->helpContextID(), 8005);
  }
  // One column selected: the X box and its list keep what they held.
  auto form = open<frmRegStepwise>("A1:A20");
  EXPECT_EQ(form->get<TextBox>("txtXRange").text(), "");
  EXPECT_EQ(form->get<ListBox>("lstAddX").listCount(), 0);
  // Grouped by row, a change of the X range lists one variable a row.
  form->userSetValue("opbGrpByRow", "True");
  form->userSetValue("txtXRange", "$B$1:$K$3");
  EXPECT_EQ(items(*form, "lstAddX"), (std::vector<std::string>{"X1", "X2", "X3"}));
}

TEST_F(StepwiseDialog, NumberChecksOnLeavingABox) {
  fill(3);
  auto form = open<frmRegStepwise>("A1:D31");
  struct Case {
    const char* box;
    const char* typed;
    const char* message;
    const char* left;
  } cases[] = {
      {"txtEstiRegVariables", "1", "It must greater than 1!", "2"},
      {"txtEstiRegVariables", "", "It must greater than 1!", "2"},
      {"txtEstiRegVariables", "1.5", "", "1.5"},
      {"txtRegLevel", "1", "It must between 0 and 1!", "0.05"},
      {"txtRegLevel", "0", "It must between 0 and 1!", "0.05"},
      {"txtRegLevel", "0.01", "", "0.01"},
      {"txtAddLevel", "1.2", "It must between 0 and 1!", "0.1"},
      {"txtAddLevel", "abc", "It must between 0 and 1!", "0.1"},
      {"txtAddLevel", "0.15", "", "0.15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + "=" + c.typed);
    EXPECT_EQ(leave(*form, c.box, c.typed), std::make_pair(std::string(c.message), std::string(c.left)));
  }
}

// The Xn list double-clicked, the operators, Add, Remove and Clear; one expression at most.
TEST_F(StepwiseDialog, TheExpressionEditor) {
  fill(3);
  auto form = open<frmRegStepwise>("A1:D31");
  form->userDoubleClick("lstAddX", 1);
  form->userDoubleClick("lstOperator", 0);
  form->userDoubleClick("lstAddX", 2);
  EXPECT_EQ(form->get<TextBox>("txtExpression").text(), "X2*X3");
  form->userClick("cmdAdd");
  EXPECT_EQ(items(*form, "lstExpression"), std::vector<std::string>{"X2*X3"});
  EXPECT_EQ(form->get<TextBox>("txtExpression").text(), "");
  form->userSetValue("txtExpression", "Ln(X1)");
  form->userClick("cmdAdd");
  EXPECT_EQ(items(*form, "lstExpression"), std::vector<std::string>{"Ln(X1)"});
  form->userSetValue("txtExpression", "X1^");
  form->userClick("cmdClear");
  EXPECT_EQ(form->get<TextBox>("txtExpression").text(), "");
  EXPECT_EQ(items(*form, "lstExpression"), std::vector<std::string>{"Ln(X1)"});
  form->userSelect("lstExpression", "Ln(X1)");
  form->userClick("cmdRemove");
  EXPECT_TRUE(items(*form, "lstExpression").empty());
  form->userClick("cmdAdd");  // an empty text adds nothing and says nothing
  EXPECT_TRUE(items(*form, "lstExpression").empty());
  EXPECT_TRUE(messages().empty());
}

// What CheckExpression lets in: a formula naming only X1..Xn as listed, whatever an arithmetic
// error at the test values Xi = i; never another reference or a name, which the data block
// would take into the user's sheet.
TEST_F(StepwiseDialog, CheckExpression) {
  fill(12);
  Dorn_Func::ExcelApp->activeWorkbook()->names().add("Gain", "=Data!$A$2");
  auto form = open<frmRegStepwise>("A1:M31");
  ASSERT_EQ(form->get<ListBox>("lstAddX").listCount(), 12);
  struct Case {
    const char* text;
    bool accepted;
  } cases[] = {
      {"X1*X2", true},      {"Ln(X1)", true},      {"1/(X1-1)", true},   {"X12^2-X1", true},
      {"Exp(X3)+X11", true}, {"Power(X1,2)", true}, {"(X4+X5)/2", true},
      {"Ln(X1", false},     {"x1*X2", false},      {"X13", false},      {"A1*X1", false},
      {"Gain*X1", false},   {"X1:X2", false},      {"$X$1", false},     {"Data!X1", false},
      {"Nosuch(X1)", false}, {"X1&\"a\"", false},  {"X01", false},     {"X1>X2", false},
      {"X1&X2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::size_t before = messages().size();
    EXPECT_EQ(form->CheckExpression(c.text), c.accepted);
    EXPECT_EQ(messages().size(), before + (c.accepted ? 0 : 1));
    if (!c.accepted) {
      EXPECT_EQ(messages().back(), "Expression is error!");
    }
  }
  EXPECT_FALSE(form->CheckExpression(""));
  // With four X variables, X9 names no variable.
  data->range("F1:Z40").clear();
  auto four = open<frmRegStepwise>("A1:E31");
  EXPECT_FALSE(four->CheckExpression("X9"));
  EXPECT_TRUE(four->CheckExpression("X4"));
}

// OK: the estimated number of regression variables taken to the nearest whole number (halves
// to even), the expression passed without a comma.
TEST_F(StepwiseDialog, WhatOKPasses) {
  fill(3);
  struct Case {
    const char* estimated;
    double reported;
  } cases[] = {{"1.5", 2}, {"2.5", 2}, {"3.5", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.estimated);
    data->activate();
    auto form = open<frmRegStepwise>("A1:D31");
    form->userSetValue("chkOutputToNewSheet", "1");
    form->userSetValue("txtEstiRegVariables", c.estimated);
    form->userSetValue("txtExpression", "X1*X2");
    form->userClick("cmdAdd");
    form->userClick("cmdOK");
    ASSERT_FALSE(form->isLoaded()) << (messages().empty() ? "" : messages().back());
    platform::sheet::Worksheet& sheet = *app.activeSheet();
    EXPECT_EQ(sheet.range("H7").value(), Value(c.reported));
    EXPECT_EQ(sheet.range("H6").value(), Value(1.0)) << "one additional variable";
    EXPECT_EQ(sheet.range("E1").text(), "X1*X2");
  }
  // 1 at OK: refused there too, the focus back in the box.
  data->activate();
  auto form = open<frmRegStepwise>("A1:D31");
  form->get<TextBox>("txtEstiRegVariables").setText("1");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Estimated regression variables must greater than 1!");
  EXPECT_TRUE(form->isLoaded());
  EXPECT_EQ(form->activeControl()->name(), "txtEstiRegVariables");
}

// Each refusal comes before anything is written, and the dialog stays open.
TEST_F(StepwiseDialog, RefusalsBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    std::function<void(platform::sheet::Worksheet&)> spoil;
    const char* expression;
    const char* estimated;
    const char* message;
  } cases[] = {
      {"a blank Y", [](platform::sheet::Worksheet& s) { s.range("A5").clearContents(); }, "", "2",
       "Cell $A$5 is empty!"},
      {"a text X", [](platform::sheet::Worksheet& s) { s.range("C9").setValue(Value(std::string("-"))); }, "", "2",
       "Cell $C$9 is not a number!"},
      {"Y without variation", [](platform::sheet::Worksheet& s) { s.range("A2:A31").setValue(Value(7.0)); }, "", "2",
       "The data range holds 1 distinct number; the analysis needs at least 2!"},
      {"X2 without variation", [](platform::sheet::Worksheet& s) { s.range("C2:C31").setValue(Value(1.5)); }, "", "2",
       "All the values of X2 are the same: no correlation can be computed!"},
      {"an additional variable without variation", {}, "X1-X1", "2",
       "All the values of X1-X1 are the same: no correlation can be computed!"},
      {"an additional variable that is no number", [](platform::sheet::Worksheet& s) { s.range("B12").setValue(Value(0.0)); },
       "Ln(X1)", "2", "The additional variable Ln(X1) is not a number at observation 11!"},
      {"E not below N", {}, "", "30", "Estimated regression variables must be fewer than the observations!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data->cells().clear();
    fill(3);
    if (c.spoil) c.spoil(*data);
    const std::size_t seen = messages().size();
    auto form = open<frmRegStepwise>("A1:D31");
    form->userSetValue("txtEstiRegVariables", c.estimated);
    if (*c.expression) {
      form->userSetValue("txtExpression", c.expression);
      form->userClick("cmdAdd");
    }
    form->userClick("cmdOK");
    ASSERT_EQ(messages().size(), seen + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_EQ(ui.records().back().title, "^_^");
    EXPECT_TRUE(form->isLoaded());
    EXPECT_FALSE(written());
  }
  data->cells().clear();
  fill(3);
  run<frmRegStepwise>("A1:D31", {{"txtEstiRegVariables", "2"}, {"txtYRange", "$A$1:$A$30"}});
  EXPECT_EQ(messages().back(), "The Y and X ranges must hold the same number of values!");
  EXPECT_FALSE(written());
}

// Two equal X variables of spread 16: after X1 is imported, X2's contribution is 0/0. The run
// ends with a message naming the step and the cell, titled "Error!", and the dialog stays open.
TEST_F(StepwiseDialog, AStepThatCannotBeDecided) {
  std::vector<double> y, x, z;
  for (int i = 0; i < 16; ++i) {
    x.push_back(i % 2 ? -1 : 1);
    z.push_back((i * 5) % 7);
    y.push_back(10 + 3 * x.back() + 0.5 * z.back() + (i % 3));
  }
  column("A1", "y", y);
  column("B1", "x1", x);
  column("C1", "x2", x);
  column("D1", "x3", z);
  auto form = run<frmRegStepwise>("A1:D17", {{"txtEstiRegVariables", "2"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(),
            "Step 2: the deciding cell N32 shows #DIV/0!, so the stepwise selection cannot go on. A candidate may be an "
            "exact combination of the others, or explain Y exactly.");
  EXPECT_EQ(ui.records().back().title, "Error!");
  EXPECT_TRUE(form->isLoaded());
  EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);
}

}  // namespace regression_stepwise_dialog_test
