// The stepwise regression report in process: the worked formulas of every block for three X
// variables and 30 observations (Step 1 imports X2, Step 2 X3 without a removal, Step 3 stops,
// Step 4 is the final one), the additional variable's column, the looks, the block asked about
// before it is covered, Chinese texts and values only.

#include <string>
#include <vector>

#include "analyses/regression/frmRegStepwise.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"
#include "reg_fixture.h"

namespace regression_stepwise_layout_test {

using namespace reg_testing;
using Dorn_Regression::frmRegStepwise;
using platform::formula::Value;
namespace sh = platform::sheet;

// A test calls fill first, which writes the sample to the data sheet, and then report, which runs
// the dialog on it and points sheet at the result. Until then sheet is null; a test that drives
// the form itself has to set it from app.activeSheet().
class StepwiseLayout : public RegTest {
 protected:
  // 30 observations: Y on X2 and X3 with a little noise, X1 unrelated.
  void fill() {
    // The values come from remainders, so every run sees the same numbers and the same path of
    // steps. For i = 1, x2 is 7.3 and x3 is 5, and y is 5 + 14.6 + 7.5 + 0.2 = 27.3. The last term
    // stays within 0.6 of zero; it leaves a residual, without which the F formulas would fall into
    // their blank branch at 1E-12.
    std::vector<double> y, x1, x2, x3;
    for (int i = 1; i <= 30; ++i) {
      x1.push_back((i * 3) % 7 + ((i * i) % 5) * 0.1);
      x2.push_back((i * 7) % 13 + i * 0.3);
      x3.push_back((i * 5) % 11);
      y.push_back(5 + 2 * x2.back() + 1.5 * x3.back() + ((i * 11) % 7 - 3) * 0.2);
    }
    column("A1", "y", y);
    column("B1", "x1", x1);
    column("C1", "x2", x2);
    column("D1", "x3", x3);
  }
  // The report on a new sheet.
  void report(std::vector<std::pair<std::string, std::string>> sets = {}) {
    // The two settings every report needs go in front, so the caller's pairs follow them in the
    // list.
    sets.insert(sets.begin(), {{"chkOutputToNewSheet", "1"}, {"txtEstiRegVariables", "2"}});
    run<frmRegStepwise>("A1:D31", sets);
    // A fatal assertion leaves only this helper, so sheet is set just when the run showed no
    // message.
    ASSERT_TRUE(messages().empty()) << messages().front();
    sheet = app.activeSheet();
  }
  sh::Worksheet* sheet = nullptr;
};

TEST_F(StepwiseLayout, FormulasAsWorkedForThreeVariables) {
  fill();
  report();
  // The path of the worked layout.
  ASSERT_EQ(sheet->range("G22").value(), Value(2.0));
  // These are assertions because the addresses below hold for this path only. A removal at Step 2
  // would put a matrix where F71 says "None", and a different import would change which cells the
  // sweep formulas name.
  ASSERT_EQ(sheet->range("G53").value(), Value(3.0));
  ASSERT_EQ(sheet->range("F71").text(), "None");
  ASSERT_EQ(sheet->range("F84").text(), "Step 3");
  ASSERT_EQ(sheet->range("G88").text(), "(-)");
  // Columns A to D repeat Y and X1 to X3, E is a gap, and the report has its labels in F and its
  // figures from G on. "Pass" at F35 stands where later steps judge removals: after the first
  // import the model holds nothing but that variable.
  const std::vector<std::pair<const char*, const char*>> labels = {
      {"A1", "Y"}, {"D1", "X3"}, {"F1", "Stepwise Regression Analysis"}, {"F3", "Basic Information"},
      {"F4", "Observations"}, {"F10", "F Critical"}, {"F12", "Initial matrix of coefficients of simple correlation"},
      {"G13", "Y"}, {"J13", "X3"}, {"F14", "Y"}, {"F17", "X3"}, {"F18", "Sum of Squares of Partial Regression"},
      {"F20", "Step 1"}, {"F21", "1.1 Judgement for Import 1st Variable"}, {"F22", "Xn"}, {"F23", "F Statistics"},
      {"F24", "Significant"}, {"F26", "1.2 Coefficient Maxtri After Import Variable"}, {"H27", "X1"},
      {"F32", "Sum of Squares of Partial Regression"}, {"F34", "1.3 Judgement for Remove Variable"}, {"F35", "Pass"},
      {"F37", "1.4 Coefficient Maxtri After Remove Variable"}, {"F38", "None"}, {"F40", "1.5 ANOVA"},
      {"F41", "Source"}, {"K41", "Significant"}, {"F44", "Total"}, {"F46", "1.6 Variables List"},
      {"F47", "Imported"}, {"F48", "Removed"}, {"F49", "Current"}, {"F51", "Step 2"},
      {"F52", "2.1 Judgement for Import 2nd Variable"}, {"F57", "2.2 Coefficient Maxtri After Import Variable"},
      {"F65", "2.3 Judgement for Remove Variable"}, {"I66", "X2"}, {"F67", "F Statistics"}, {"F68", "Significant"},
      {"F70", "2.4 Coefficient Maxtri After Remove Variable"}, {"F73", "2.5 ANOVA"}, {"F79", "2.6 Variables List"},
      {"G80", "X2, X3"}, {"G82", "X2, X3"}, {"F85", "3.1 Judgement for Import 3rd Variable"}, {"F90", "Step 4"},
      {"F91", "4.1 Final Regression Equation"}, {"F92", "b2"}, {"F93", "b3"}, {"F94", "b0"}, {"F97", "4.2 ANOVA"},
      {"F98", "Source"}, {"J98", "F Statistics"}, {"K98", "p0"}, {"L98", "Significant"},
      {"F103", "4.3 Regression Coefficient"}, {"F104", "R"}};
  for (const auto& [cell, text] : labels) EXPECT_EQ(sheet->range(cell).text(), text) << cell;
  EXPECT_TRUE(sheet->range("G81").value().isEmpty()) << "nothing removed";
  EXPECT_TRUE(sheet->range("G18").value().isEmpty()) << "the contribution row under Y";
  // In each matrix, column G and the first row belong to Y, and H to J and the next three rows to
  // X1 to X3. Importing X2 sweeps on its diagonal cell I16, after which G28 is the share of Y's
  // variation still unexplained and 1-G28 the explained one. With N = 30, Step 2 has 30-3 = 27
  // residual degrees of freedom for its F. The 1E-12 tests leave F blank instead of dividing by a
  // vanished residual. G92 turns the standardised coefficient G61 back into the units of the data
  // through the ratio of the two DevSq values.
  ExpectFormulas(*sheet, {
      {"G4", "=Count(A2:A31)"},
      {"G10", "=FinV($G$8,1,$G$4-$G$7)"},
      {"H14", "=Correl($A$2:$A$31,$B$2:$B$31)"},
      {"G16", "=Correl($C$2:$C$31,$A$2:$A$31)"},
      {"H18", "=G15^2/H15"}, {"I18", "=G16^2/I16"}, {"J18", "=G17^2/J17"},
      {"G22", "=Match(Max($H$18:$J$18),$H$18:$J$18,0)"},
      {"G23", R"(=If(1-$I$18<=1E-12,"",($G$4-2)*$I$18/(1-$I$18)))"},
      {"G24", R"t(=If($G$23="","(*)","("&If($G$23>$G$10,"*","-")&")"))t"},
      // The sweep of the initial block F13:J17 on X2 into F27:J31.
      {"G28", "=G14-G$16*$I14/$I$16"}, {"I28", "=-I14/$I$16"}, {"G30", "=G16/$I$16"}, {"I30", "=1/$I$16"},
      {"H32", "=G29^2/H29"},
      {"G42", "=1-$G$28"}, {"G43", "=$G$28"}, {"H43", "=$G$4-$H$42-1"}, {"H44", "=Sum(H42:H43)"},
      {"I42", "=G42/H42"}, {"I43", "=G43/H43"}, {"J42", R"(=If(G43<=1E-12,"",I42/I43))"},
      {"K42", R"t(=If(J42="","","("&If(J42>$G$10,"*","-")&")"))t"},
      {"G47", R"(="X"&$G$22)"}, {"G49", "=$G$47"},
      // Step 2: the import F over the residual share of the current block, the removal F.
      {"G54", R"(=If($G$28-$J$32<=1E-12,"",($G$4-3)*$J$32/($G$28-$J$32)))"},
      {"G55", R"t(=If($G$54="",If($G$28>1E-12,"(*)",""),"("&If($G$54>$G$10,"*","-")&")"))t"},
      {"I67", R"(=If($G$59<=1E-12,"",($G$4-3)*$I$59^2/($G$59*$I$61)))"},
      {"J67", R"(=If($G$59<=1E-12,"",($G$4-3)*$J$59^2/($G$59*$J$62)))"},
      {"I68", R"t(=If($I$67="","","("&If($I$67>$G$10,"*","-")&")"))t"},
      // The final step over Step 2's matrix after import (header row 58).
      {"G92", "=$G$61*(DevSq($A$2:$A$31)/DevSq($C$2:$C$31))^0.5"},
      {"G94", "=Average($A$2:$A$31)-$G$92*Average($C$2:$C$31)-$G$93*Average($D$2:$D$31)"},
      {"F95", R"(="Regression Equation: Y="&$G$94&If($G$92>=0,"+","")&$G$92&$I$58&If($G$93>=0,"+","")&$G$93&$J$58)"},
      {"G99", "=(1-$G$59)*$G$101"}, {"G100", "=$G$59*$G$101"}, {"G101", "=Sum((A2:A31-Average(A2:A31))^2)"},
      {"H100", "=$G$4-1-$H$99"}, {"H101", "=Sum($H$99:$H$100)"}, {"I99", "=$G$99/$H$99"}, {"J99", R"(=If($G$59<=1E-12,"",$I$99/$I$100))"},
      {"K99", R"(=If($J$99="","",FDist($J$99,$H$99,$H$100)))"},
      {"L99", R"(=If($K$99="","",If($K$99<$G$9,"*","-")))"},
      {"G104", "=($G$99/($G$99+$G$100))^0.5"},
  });
  // The final model holds X2 and X3, hence 2 degrees of freedom here and 30-1-2 = 27 for the
  // residual. At Step 1 the shares 1-G28 and G28 add up to 1, and the regression has one degree
  // for its one variable.
  EXPECT_EQ(sheet->range("H99").value(), Value(2.0));
  EXPECT_EQ(sheet->range("G44").value(), Value(1.0));
  EXPECT_EQ(sheet->range("H42").value(), Value(1.0));
  // A formula's text does not show whether it was entered as an array. G101 depends on it: it
  // squares one deviation for each of the 30 rows inside a single Sum.
  for (const char* cell : {"G92", "G93", "G101"}) EXPECT_TRUE(sheet->range(cell).hasArray()) << cell;
}

TEST_F(StepwiseLayout, TheLookOfTheReport) {
  fill();
  // The dialog opens with 0.1 in this box, so 0.08 in G8 can only come from the setting, while G9
  // shows the untouched default of 0.05.
  report({{"txtAddLevel", "0.08"}});
  // G7 to G9 are inputs of the live report: G10 computes the critical F from G8 and G4-G7, and L99
  // compares p0 with G9. A reader may change them, which is why their colour and the validation of
  // G7 and G8 are checked.
  for (const char* input : {"G7", "G8", "G9"}) EXPECT_EQ(sheet->range(input).interior().colorIndex(), 34) << input;
  EXPECT_EQ(sheet->range("G7").validation().type(), sh::xlValidateWholeNumber);
  EXPECT_EQ(sheet->range("G7").validation().op(), sh::xlGreater);
  EXPECT_EQ(sheet->range("G8").validation().type(), sh::xlValidateDecimal);
  EXPECT_EQ(sheet->range("G8").value(), Value(0.08));
  EXPECT_EQ(sheet->range("G9").value(), Value(0.05));
  // E is the narrow gap between the data block and the report's label column F. Its place moves
  // with the number of candidates.
  EXPECT_EQ(sheet->range("E1").columnWidth(), 1);
  EXPECT_EQ(sheet->range("F1").columnWidth(), 34);
  for (const char* bold : {"F1", "F3", "F12", "F20", "F51", "F90", "F41", "K41", "L98"})
    EXPECT_TRUE(sheet->range(bold).font().bold().value_or(false)) << bold;
  for (const char* italic : {"F21", "F26", "F34", "F37", "F40", "F46", "F52", "F57", "F70", "F73", "F79", "F91",
                             "F97", "F103"})
    EXPECT_TRUE(sheet->range(italic).font().italic().value_or(false)) << italic;
  // F34, the same title at Step 1, is italic and stands in the list above.
  EXPECT_FALSE(sheet->range("F65").font().italic().value_or(false)) << "a later step's removal title";
  for (const char* mark : {"G24", "K42", "G55", "I68", "L99"}) {
    EXPECT_EQ(sheet->range(mark).font().color(), sh::rgb(255, 0, 0)) << mark;
    EXPECT_TRUE(sheet->range(mark).font().bold().value_or(false)) << mark;
    EXPECT_EQ(sheet->range(mark).horizontalAlignment(), sh::xlCenter) << mark;
  }
  // The size goes with the language: ChineseAndValuesOnly expects 12 in this same cell.
  EXPECT_EQ(sheet->range("L99").font().size(), 10);
  for (const char* framed : {"G10", "J17", "J18", "K44", "G24", "L101", "G104", "G82", "J68", "G94", "J32"})
    EXPECT_EQ(sheet->range(framed).borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous) << framed;
  for (const char* centred : {"G13", "F18", "F22", "F47", "G80", "F94"})
    EXPECT_EQ(sheet->range(centred).horizontalAlignment(), sh::xlCenter) << centred;
}

// By rows, Y and each X a row: the report is the one of the same data by columns.
TEST_F(StepwiseLayout, ByRowsAsByColumns) {
  fill();
  report();
  // The next call of report points sheet at the second report, so the first one is kept here for
  // the comparison.
  platform::sheet::Worksheet& columns = *sheet;
  // The first run left its new sheet active; the second has to start from the data again.
  data->activate();
  // Turns A1:D31 into A40:AE43, below the original so that nothing is overwritten. The column
  // index i and row index 39 + j count from zero: with j = 2 and i = 1, the first x2 value goes
  // from C2 to B42.
  for (std::int32_t j = 0; j <= 3; ++j)
    for (std::int32_t i = 0; i <= 30; ++i)
      data->range(At(i, 39 + j, 0)).setValue(data->range(At(j, i, 0)).value());
  report({{"txtYRange", "$A$40:$AE$40"}, {"txtXRange", "$A$41:$AE$43"}, {"opbGrpByRow", "True"}});
  // D31 is included because the report writes its data block by columns even when the input lies
  // in rows, so the last x3 value must land there. The two runs must agree exactly, not just
  // within a tolerance.
  for (const char* cell : {"D31", "G4", "G5", "H14", "G22", "G53", "G92", "G93", "G104"})
    EXPECT_EQ(sheet->range(cell).value(), columns.range(cell).value()) << cell;
}

// An additional variable, added with its button: its label and its column of formulas over
// each row's X cells, a candidate like the others (20 observations, as worked).
TEST_F(StepwiseLayout, AnAdditionalVariable) {
  fill();
  // The form is driven by hand because report only sets boxes, and an expression counts only once
  // cmdAdd has put it in the list. Row 21 ends the selection after 20 observations.
  auto form = open<frmRegStepwise>("A1:D21");
  form->userSetValue("chkOutputToNewSheet", "1");
  form->userSetValue("txtEstiRegVariables", "2");
  form->userSetValue("txtExpression", "X1*X3");
  form->userClick("cmdAdd");
  form->userClick("cmdOK");
  ASSERT_TRUE(messages().empty()) << messages().front();
  sheet = app.activeSheet();
  EXPECT_EQ(sheet->range("E1").text(), "X1*X3");
  // The fourth candidate takes column E, so gap, labels and figures all move one column right, to
  // F, G and H. The matrix also grows by one row, which puts the contributions in row 19 instead
  // of 18 and Step 1 at row 21 instead of 20.
  ExpectFormulas(*sheet, {
      {"E2", "=B2*D2"}, {"E3", "=B3*D3"}, {"E21", "=B21*D21"},
      {"H4", "=Count(A2:A21)"}, {"H10", "=FinV($H$8,1,$H$4-$H$7)"},
      {"I14", "=Correl($A$2:$A$21,$B$2:$B$21)"}, {"I19", "=H15^2/I15"}, {"L19", "=H18^2/L18"},
  });
  EXPECT_EQ(sheet->range("E21").value().asNumber(), data->range("B21").value().asNumber() * data->range("D21").value().asNumber());
  // The three X variables of the selection and the one expression are counted in separate cells,
  // although all four are candidates.
  EXPECT_EQ(sheet->range("H5").value(), Value(3.0));
  EXPECT_EQ(sheet->range("H6").value(), Value(1.0));
  for (const auto& [cell, text] : std::vector<std::pair<const char*, const char*>>{
           {"H13", "Y"}, {"L13", "X1*X3"}, {"G14", "Y"}, {"G18", "X1*X3"}, {"G21", "Step 1"}})
    EXPECT_EQ(sheet->range(cell).text(), text) << cell;
  EXPECT_EQ(sheet->range("F1").columnWidth(), 1);
}

// The block asked about before anything is written reaches the longest report M candidates
// can make, 2M² + 33M + 31 rows: data there is not covered unasked.
TEST_F(StepwiseLayout, TheLongestReportIsAskedAboutFirst) {
  fill();
  // Both cells lie past the 148 rows the report could need but within the 200 that are checked, so
  // the question must come up.
  data->range("G178").setValue(Value(std::string("keep")));  // M = 3: 2*9 + 99 + 31 = 148 rows, 200 checked
  data->range("H200").setValue(Value(std::string("keep")));
  auto form = run<frmRegStepwise>("A1:D31", {{"txtEstiRegVariables", "2"}});
  EXPECT_EQ(messages(), std::vector<std::string>{"Target range have data, are you sure to cover them?"});
  EXPECT_EQ(data->range("G178").text(), "keep");
  EXPECT_TRUE(data->range("G1").value().isEmpty()) << "No writes nothing";
  // Five candidates (four X and an additional variable): 2*25 + 165 + 31 = 246 rows from H1.
  std::vector<double> x4;
  for (int i = 1; i <= 30; ++i) x4.push_back((i * i) % 17 + 0.5 * (i % 3));
  column("E1", "x4", x4);
  // The earlier markers are removed so that L246 alone can raise the question in the next run.
  data->range("G178:H200").clearContents();
  // The two cells straddle the edge: row 246 is the last of the block for five candidates and row
  // 247 the first one below it.
  data->range("L246").setValue(Value(std::string("keep")));
  data->range("L247").setValue(Value(std::string("below")));
  // The answer has to be queued before OK is clicked, since the question comes up during that
  // click.
  ui.addAnswer("No");
  form = open<frmRegStepwise>("A1:E31");
  form->userSetValue("txtEstiRegVariables", "2");
  form->userSetValue("txtExpression", "X1*X2");
  form->userClick("cmdAdd");
  form->userClick("cmdOK");
  // The count includes the question from the first run. After "No" the dialog stays loaded, which
  // lets the same form be tried again below.
  EXPECT_EQ(messages().size(), 2u) << "asked again";
  EXPECT_TRUE(form->isLoaded());
  data->range("L246").clearContents();
  // With L246 empty the same click goes through without a question: the count stays at 2, the
  // report is written and the form unloads, while L247 keeps its text.
  form->userClick("cmdOK");
  EXPECT_EQ(messages().size(), 2u) << "row 247 lies below the block";
  EXPECT_EQ(data->range("L247").text(), "below");
  EXPECT_FALSE(form->isLoaded());
}

TEST_F(StepwiseLayout, ChineseAndValuesOnly) {
  // Set before report opens the form, so that both the dialog and the sheet it writes use this
  // language.
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  fill();
  report({{"chkIncludeFormula", "0"}});
  // The data and the path are those of the English test, so each text is expected at the address
  // its English counterpart has there: F35 is "Pass" and F38 "None".
  const std::vector<std::pair<const char*, const char*>> labels = {
      {"F1", "逐步回归分析"}, {"F3", "基本信息"}, {"F4", "数据个数"}, {"F7", "估计的回归变量个数"},
      {"F8", "引入/剔除变量水平"}, {"F10", "F临界值"}, {"F12", "最初的单相关系数矩阵"}, {"F18", "偏回归平方和"},
      {"F20", "第1步"}, {"F21", "1.1 判断可否引入第1个自变量"}, {"F23", "F统计量"}, {"F24", "显著性"},
      {"F26", "1.2 引入自变量后的系数矩阵"}, {"F35", "省略"}, {"F38", "无"}, {"F41", "方差来源"}, {"F44", "总和"},
      {"F47", "引入的"}, {"F51", "第2步"}, {"F52", "2.1 判断可否引入第2个自变量"}, {"F90", "第4步"},
      {"F91", "4.1 最终的回归方程"}, {"F97", "4.2 方差分析"}, {"J98", "F统计量"}, {"F103", "4.3 回归系数"}};
  for (const auto& [cell, text] : labels) EXPECT_EQ(sheet->range(cell).text(), text) << cell;
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the coefficients after it open.
  EXPECT_EQ(sheet->range("F95").text().rfind("回归方程：Y=", 0), 0u) << sheet->range("F95").text();
  EXPECT_EQ(sheet->range("L99").font().size(), 12);
  for (const char* cell : {"E2", "G4", "G10", "H14", "G28", "G54", "G92", "F95", "G101", "G104"})
    EXPECT_FALSE(sheet->range(cell).hasFormula()) << cell;
  // An empty cell has no formula either, so this shows that the result of the mark's formula
  // stayed behind as text.
  EXPECT_EQ(sheet->range("G24").text(), "(*)");
}

}  // namespace regression_stepwise_layout_test
