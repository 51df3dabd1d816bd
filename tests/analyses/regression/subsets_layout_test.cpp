// The best subsets report in process: the worked cell maps of three and eight X variables (the
// subsets whose columns are not adjacent through MMult with a selection matrix in a one-cell
// array formula), the
// highlighting, a second run over the first, edits of the data copy, the refusals before
// anything is written, the question before a long run, Chinese texts and values only.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analyses/regression/frmRegBestSubset.h"
#include "platform/forms/controls.h"
#include "platform/sheet/conditional_format.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"
#include "reg_fixture.h"

namespace regression_subsets_layout_test {

using namespace reg_testing;
using Dorn_Regression::frmRegBestSubset;
using platform::formula::Value;
namespace sh = platform::sheet;

class SubsetsLayout : public RegTest {
 protected:
  // m observations of Y and n X columns below their labels from A1.
  void fill(std::int32_t n, std::int32_t m) {
    std::vector<double> y;
    for (std::int32_t i = 1; i <= m; ++i) y.push_back(3 + 0.8 * i + ((i * 7) % 5) * 0.45);
    column("A1", "y", y);
    for (std::int32_t j = 1; j <= n; ++j) {
      std::vector<double> x;
      // The sine keeps the columns apart: without it, some are linear combinations of others.
      for (std::int32_t i = 1; i <= m; ++i)
        x.push_back(((i * (j + 2)) % 11) + 0.1 * j * i + 0.01 * ((i * j) % 3) + std::sin(i * (j + 0.5)));
      column(At(0, 0, j), "x" + std::to_string(j), x);
    }
    selection = "A1:" + At(0, m, n);
  }
  // The report of the data on a new sheet.
  void report(std::vector<std::pair<std::string, std::string>> sets = {}) {
    sets.insert(sets.begin(), {"chkOutputToNewSheet", "1"});
    run<frmRegBestSubset>(selection, sets);
    sheet = app.activeSheet();
  }
  std::string selection;
  sh::Worksheet* sheet = nullptr;
};

TEST_F(SubsetsLayout, CellsAsWorkedForThreeVariables) {
  fill(3, 20);
  report();
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(sheet->range("A1").text(), "Y");
  EXPECT_EQ(sheet->range("D1").text(), "X3");
  EXPECT_EQ(sheet->range("A2").value(), data->range("A2").value());
  EXPECT_EQ(sheet->range("D21").value(), data->range("D21").value());
  EXPECT_EQ(sheet->range("F1").text(), "Statistics");
  EXPECT_EQ(sheet->range("F3").text(), "St. Error of Included all X Variables");
  EXPECT_EQ(sheet->range("F5").text(), "Datasheet of Best Subsets Regression");
  const char* headers[] = {"Variables", "Number of Variables", "Square of R", "Adjusted Square of R",
                           "St. Error", "SSE", "Mallows' Cp"};
  for (int j = 0; j < 7; ++j) EXPECT_EQ(sheet->range(At(5, 5, j)).text(), headers[j]);
  ExpectFormulas(*sheet, {
      {"G2", "=Count($A$2:$A$21)"},
      {"G3", R"(=If(Index(LinEst($A$2:$A$21,$B$2:$D$21,TRUE,TRUE),5,2)<=1E-12*DevSq($A$2:$A$21),"",Index(LinEst($A$2:$A$21,$B$2:$D$21,TRUE,TRUE),3,2)))"},
      {"H7", "=Index(LinEst($A$2:$A$21,$B$2:$B$21,TRUE,TRUE),3,1)"},
      {"I7", "=1-(1-H7)*($G$2-1)/($G$2-$G$7-1)"},
      {"J7", "=Index(LinEst($A$2:$A$21,$B$2:$B$21,TRUE,TRUE),3,2)"},
      {"K7", "=Index(LinEst($A$2:$A$21,$B$2:$B$21,TRUE,TRUE),5,2)"},
      {"L7", R"(=If($G$3="","",(K7/$G$3^2)-($G$2-2*(G7+1))))"},
      {"H10", "=Index(LinEst($A$2:$A$21,$B$2:$C$21,TRUE,TRUE),3,1)"},
      {"H11", "=Index(LinEst($A$2:$A$21,MMult($B$2:$D$21,{1,0;0,0;0,1}),TRUE,TRUE),3,1)"},
      {"J11", "=Index(LinEst($A$2:$A$21,MMult($B$2:$D$21,{1,0;0,0;0,1}),TRUE,TRUE),3,2)"},
      {"K11", "=Index(LinEst($A$2:$A$21,MMult($B$2:$D$21,{1,0;0,0;0,1}),TRUE,TRUE),5,2)"},
      {"I11", "=1-(1-H11)*($G$2-1)/($G$2-$G$11-1)"},
      {"L13", R"(=If($G$3="","",(K13/$G$3^2)-($G$2-2*(G13+1))))"},
  });
  const char* labels[] = {"X1", "X2", "X3", "X1-X2", "X1-X3", "X2-X3", "X1-X2-X3"};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(sheet->range(At(5, 6 + k, 0)).text(), labels[k]);
    EXPECT_EQ(sheet->range(At(5, 6 + k, 1)).value(), Value(k < 3 ? 1.0 : k < 6 ? 2.0 : 3.0));
  }
  for (const char* cell : {"H11", "J11", "K11"}) EXPECT_TRUE(sheet->range(cell).hasArray()) << cell;
  for (const char* cell : {"H7", "H10", "I11", "L11"}) EXPECT_FALSE(sheet->range(cell).hasArray()) << cell;
  // The full model's Cp is its number of coefficients.
  EXPECT_NEAR(sheet->range("L13").value().asNumber(), 4, 1e-9);
  EXPECT_EQ(sheet->range("E1").columnWidth(), 1);
  EXPECT_TRUE(sheet->range("F1").font().bold().value_or(false));
  EXPECT_TRUE(sheet->range("F5").font().bold().value_or(false));
  EXPECT_EQ(sheet->range("F11").horizontalAlignment(), sh::xlCenter);
  EXPECT_EQ(sheet->range("L6").horizontalAlignment(), sh::xlCenter);
  for (const char* edge : {"F2", "G3", "F6", "L13", "A1", "D21"})
    EXPECT_EQ(sheet->range(edge).borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous) << edge;
  EXPECT_NE(sheet->range("F1").borders(sh::xlEdgeTop).lineStyle(), sh::xlContinuous) << "the title has no frame";
}

// The subsets of seven: X1..X7 adjacent, X1..X6 with X8 through MMult of all eight columns with
// a matrix choosing those seven; the highlighted ranges cover every subset row.
TEST_F(SubsetsLayout, CellsAsWorkedForEightVariables) {
  fill(8, 20);
  report();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().front(), "Number of X variables is too large and need lots of time, are you sure to continue?");
  EXPECT_EQ(ui.records().front().title, "Please Confirm");
  EXPECT_EQ(ui.records().front().style, platform::ui::vbYesNoCancel | platform::ui::vbDefaultButton1);
  EXPECT_EQ(sheet->range("K253").text(), "X1-X2-X3-X4-X5-X6-X7");
  EXPECT_EQ(sheet->range("L253").value(), Value(7.0));
  EXPECT_EQ(sheet->range("K254").text(), "X1-X2-X3-X4-X5-X6-X8");
  EXPECT_EQ(sheet->range("K261").text(), "X1-X2-X3-X4-X5-X6-X7-X8");
  EXPECT_TRUE(sheet->range("K262").value().isEmpty());
  ExpectFormulas(*sheet, {
      {"L2", "=Count($A$2:$A$21)"},
      {"M253", "=Index(LinEst($A$2:$A$21,$B$2:$H$21,TRUE,TRUE),3,1)"},
      {"N253", "=1-(1-M253)*($L$2-1)/($L$2-$L$253-1)"},
      {"Q253", R"(=If($L$3="","",(P253/$L$3^2)-($L$2-2*(L253+1))))"},
      {"M254", "=Index(LinEst($A$2:$A$21,MMult($B$2:$I$21,{1,0,0,0,0,0,0;0,1,0,0,0,0,0;0,0,1,0,0,0,0;0,0,0,1,0,0,0;"
               "0,0,0,0,1,0,0;0,0,0,0,0,1,0;0,0,0,0,0,0,0;0,0,0,0,0,0,1}),TRUE,TRUE),3,1)"},
      {"P261", "=Index(LinEst($A$2:$A$21,$B$2:$I$21,TRUE,TRUE),5,2)"},
  });
  for (const char* column : {"N", "Q"})
    for (int row : {7, 261}) {
      const std::string cell = column + std::to_string(row);
      sh::FormatConditionList conditions = sheet->range(cell).formatConditions();
      ASSERT_EQ(conditions.count(), 1u) << cell;
      const sh::FormatCondition& c = conditions.item(1);
      EXPECT_EQ(c.type, sh::xlCellValue);
      // Strictly above 0.8, strictly below 10: 0.8 and 10 themselves stay black.
      EXPECT_EQ(c.op, column[0] == 'N' ? sh::xlGreater : sh::xlLess) << cell;
      EXPECT_EQ(c.formula1, column[0] == 'N' ? "0.8" : "10") << cell;
      EXPECT_EQ(c.format.fontColor, sh::Color::fromIndex(3)) << cell;
    }
  EXPECT_EQ(sheet->range("N262").formatConditions().count(), 0u);
  // A subset through MMult gives what the same columns side by side give, to the last bit: the
  // products are the values themselves.
  sheet->range("S2:Y21").setValue(sheet->range("B2:G21").values());
  sheet->range("Y2:Y21").setValue(sheet->range("I2:I21").values());
  sheet->range("Z1").setFormula("=INDEX(LINEST($A$2:$A$21,$S$2:$Y$21,TRUE,TRUE),3,1)");
  EXPECT_EQ(sheet->range("Z1").value(), sheet->range("M254").value());
}

// By rows, Y and each X a row: the report is the one of the same data by columns.
TEST_F(SubsetsLayout, ByRowsAsByColumns) {
  fill(3, 12);
  report();
  platform::sheet::Worksheet& columns = *sheet;
  data->activate();
  // The data turned: Y in row 1, X1..X3 in rows 2 to 4, labels in column A.
  data->range("A20:M23").setValue(platform::formula::Value());
  for (std::int32_t j = 0; j <= 3; ++j)
    for (std::int32_t i = 0; i <= 12; ++i)
      data->range(At(i, 19 + j, 0)).setValue(data->range(At(j, i, 0)).value());
  report({{"txtYRange", "$A$20:$M$20"}, {"txtXRange", "$A$21:$M$23"}, {"opbGrpByRow", "True"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  for (const char* cell : {"B2", "D13", "H7", "J11", "L13", "G3"})
    EXPECT_EQ(sheet->range(cell).value(), columns.range(cell).value()) << cell;
}

// A second report at the same place leaves one condition on each cell; with "Include formula"
// ticked every row follows an edit of the data copy, the subsets through MMult too.
TEST_F(SubsetsLayout, ASecondRunAndAnEditOfTheCopy) {
  fill(3, 12);
  run<frmRegBestSubset>(selection, {{"txtTargetRange", "$F$1"}});
  ui.addAnswer("Yes");
  run<frmRegBestSubset>(selection, {{"txtTargetRange", "$F$1"}});
  ASSERT_EQ(messages(), std::vector<std::string>{"Target range have data, are you sure to cover them?"});
  sheet = data;
  for (const char* cell : {"N7", "Q13"}) EXPECT_EQ(sheet->range(cell).formatConditions().count(), 1u) << cell;
  std::vector<double> before;
  for (int row = 7; row <= 13; ++row) before.push_back(sheet->range("M" + std::to_string(row)).value().asNumber());
  sheet->range("I5").setValue(Value(sheet->range("I5").value().asNumber() + 3));  // X3 of the copy
  for (int row = 7; row <= 13; ++row) {
    const double r2 = sheet->range("M" + std::to_string(row)).value().asNumber();
    const bool hasX3 = sheet->range("K" + std::to_string(row)).text().find("X3") != std::string::npos;
    EXPECT_EQ(r2 != before[std::size_t(row - 7)], hasX3) << sheet->range("K" + std::to_string(row)).text();
  }
  sheet->range("F5").setValue(Value(sheet->range("F5").value().asNumber() - 4));  // Y of the copy
  for (int row = 7; row <= 13; ++row)
    EXPECT_NE(sheet->range("M" + std::to_string(row)).value().asNumber(), before[std::size_t(row - 7)]) << row;
}

// Each refusal is told before anything is written; declining the long run writes nothing.
TEST_F(SubsetsLayout, RefusalsBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    std::int32_t n, m;
    std::function<void(sh::Worksheet&)> spoil;
    std::string answer;
    const char* message;
  } cases[] = {
      {"one X", 1, 10, {}, "", "Number of X variables must between 2 and 10!"},
      {"eleven X", 11, 20, {}, "", "Number of X variables must between 2 and 10!"},
      {"a blank Y", 3, 10, [](sh::Worksheet& s) { s.range("A4").clearContents(); }, "", "Cell $A$4 is empty!"},
      {"a text X", 3, 10, [](sh::Worksheet& s) { s.range("C7").setValue(Value(std::string("n/a"))); }, "",
       "Cell $C$7 is not a number!"},
      {"too few observations", 3, 4, {}, "", "The data range holds 4 numbers; the analysis needs at least 5!"},
      {"eight X, No", 8, 20, {}, "No", "Number of X variables is too large and need lots of time, are you sure to continue?"},
      {"eight X, Cancel", 8, 20, {}, "Cancel",
       "Number of X variables is too large and need lots of time, are you sure to continue?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data->cells().clear();
    fill(c.n, c.m);
    if (c.spoil) c.spoil(*data);
    if (!c.answer.empty()) ui.addAnswer(c.answer);
    const std::size_t seen = messages().size(), sheets = book->worksheets().count();
    auto form = run<frmRegBestSubset>(selection);
    ASSERT_EQ(messages().size(), seen + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(form->isLoaded()) << "the dialog stays open";
    EXPECT_EQ(book->worksheets().count(), sheets);
    EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range(At(c.n + 2, 0, 0)).resize(3000, c.n + 9)), 0);
  }
  // Y and X of different lengths: the family's refusal.
  data->cells().clear();
  fill(3, 10);
  run<frmRegBestSubset>("A1:D11", {{"txtYRange", "$A$1:$A$10"}});
  EXPECT_EQ(messages().back(), "The Y and X ranges must hold the same number of values!");
}

// The dialog takes Y and X from the selection and checks the X box first at OK.
TEST_F(SubsetsLayout, TheDialog) {
  fill(4, 29);
  auto form = open<frmRegBestSubset>("A1:E30");
  EXPECT_EQ(form->caption(), "Best Subsets Regression");
  EXPECT_EQ(form->get<platform::forms::TextBox>("txtYRange").text(), "$A$1:$A$30");
  EXPECT_EQ(form->get<platform::forms::TextBox>("txtXRange").text(), "$B$1:$E$30");
  EXPECT_EQ(form->get<platform::forms::TextBox>("txtTargetRange").text(), "$G$1");
  EXPECT_EQ(form->helpContextID(), 8007);
  form->get<platform::forms::TextBox>("txtXRange").setText("");
  form->get<platform::forms::TextBox>("txtYRange").setText("");
  form->userClick("cmdOK");
  EXPECT_EQ(messages(), std::vector<std::string>{"X variable data range is error!"});
  EXPECT_EQ(form->activeControl()->name(), "txtXRange");
}

TEST_F(SubsetsLayout, ChineseAndValuesOnly) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  fill(3, 15);
  report({{"chkIncludeFormula", "0"}});
  EXPECT_EQ(sheet->range("F1").text(), "统计量");
  EXPECT_EQ(sheet->range("F2").text(), "数据个数");
  EXPECT_EQ(sheet->range("F3").text(), "包含所有X时的标准误差");
  EXPECT_EQ(sheet->range("F5").text(), "最佳子集回归输出表");
  EXPECT_EQ(sheet->range("L6").text(), "马洛斯Cp");
  for (const char* cell : {"G2", "G3", "H7", "I11", "H11", "L13"}) {
    EXPECT_FALSE(sheet->range(cell).hasFormula()) << cell;
    EXPECT_TRUE(sheet->range(cell).value().isNumber()) << cell;
  }
  EXPECT_EQ(sheet->range("I7").formatConditions().count(), 1u) << "the conditions stay on the values";
  // The question in Chinese.
  data->activate();
  data->cells().clear();
  fill(9, 20);
  ui.addAnswer("No");
  run<frmRegBestSubset>(selection);
  EXPECT_EQ(messages().back(), "X个数较多，将消耗较长时间，继续吗？");
  EXPECT_EQ(ui.records().back().title, "请确定");
}

}  // namespace regression_subsets_layout_test
