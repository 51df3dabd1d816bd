// The multiple regression report at A1 of a new sheet: the worked formula texts of every table
// (k = 3 with 30 observations, k = 2 with 20), their looks, the highlight of the largest
// standardised coefficient, Chinese texts and values only. The host shows function names in
// capitals.

#include <string>
#include <vector>

#include "analyses/regression/frmRegMulti.h"
#include "platform/sheet/conditional_format.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"
#include "reg_fixture.h"

namespace regression_multi_layout_test {

using namespace reg_testing;
using Dorn_Regression::frmRegMulti;
using platform::formula::Value;
namespace sh = platform::sheet;

// Each test builds one deterministic data set through report(), runs the regression form on it and
// then inspects the sheet left active by that run. The number of X columns fixes where everything
// lands: with k = 3 the values start in column L, with k = 2 in column K, and the rows shift as
// well, so addresses from one test do not carry over to another. Formula texts are compared
// literally, while the highlight test types over coefficients and lets the sheet recalculate.
class MultiLayout : public RegTest {
 protected:
  // n observations of Y and k X columns below their labels from A1; the report on a new sheet.
  void report(std::int32_t k, std::int32_t n, std::vector<std::pair<std::string, std::string>> sets = {}) {
    std::vector<double> y;
    // The remainder term keeps Y off a straight line, so the fit leaves residuals to test. For i =
    // 1, 7 % 5 = 2 gives 2 + 0.7 + 0.6 = 3.3.
    for (std::int32_t i = 1; i <= n; ++i) y.push_back(2 + 0.7 * i + ((i * 7) % 5) * 0.3);
    column("A1", "y", y);
    for (std::int32_t j = 1; j <= k; ++j) {
      std::vector<double> x;
      // Each column steps through the remainders of 11 at its own pace, j + 2, so the X columns
      // are not multiples of one another. For i = 1 the first column holds 3 + 0.1 = 3.1, the
      // second 4 + 0.2 = 4.2.
      for (std::int32_t i = 1; i <= n; ++i) x.push_back(((i * (j + 2)) % 11) + 0.1 * j * i);
      column(std::string(1, char('A' + j)) + "1", "x" + std::to_string(j), x);
    }
    sets.insert(sets.begin(), {"chkOutputToNewSheet", "1"});
    // The range includes the label row, hence n + 1: k = 3 and n = 30 give A1:D31.
    run<frmRegMulti>("A1:" + std::string(1, char('A' + k)) + std::to_string(n + 1), sets);
    ASSERT_TRUE(messages().empty()) << messages().front();
    // The report is on the sheet the run has just added and activated, not on the one holding the
    // input, so the pointer can only be taken after run().
    sheet = app.activeSheet();
  }
  sh::Worksheet* sheet = nullptr;
};

TEST_F(MultiLayout, FormulasAsWorkedForThreeVariables) {
  report(3, 30);
  EXPECT_EQ(sheet->range("K1").text(), "Multi-Linear Regression Analysis");
  EXPECT_EQ(sheet->range("L4").value(), Value(0.05));
  EXPECT_EQ(sheet->range("L5").value(), Value(3.0));
  // LinEst lists slopes last first, so L14 to L17 hold X3, X2, X1 and the intercept, and the
  // statistics from L41 on read them upwards. In K27 the matrix {0,0;0,1;1,0} makes X3 the first
  // column and X2 the second, which LinEst reverses to X2, X3. The degrees of freedom are 29 in
  // total, 26 residual and 3 for the regression. An empty F in O49 passes on through Q49 to the
  // verdict in R49 instead of turning into an error.
  ExpectFormulas(*sheet, {
      {"L9", "=Count($E$2:$E$31)"},
      {"L10", "=Average($B$2:$B$31)"},
      {"O10", "=Average($E$2:$E$31)"},
      {"L14", R"(=Transpose(If(IsNA(LinEst($E$2:$E$31,$B$2:$D$31,,TRUE)),NA(),IfError(LinEst($E$2:$E$31,$B$2:$D$31,,TRUE),""))))"},
      {"L21", "=Sum(($B$2:$B$31-$L$10)*($B$2:$B$31-$L$10))"},
      {"O23", "=Sum(($D$2:$D$31-$N$10)*($E$2:$E$31-$O$10))"},
      // The slopes without X1: LinEst's, the kept columns last first, so its row reads X2, X3;
      // the columns chosen by a 0/1 matrix, as every program reads them.
      {"K27", "=Transpose(LinEst($E$2:$E$31,MMult($B$2:$D$31,{0,0;0,1;1,0})))"},
      {"K30", "=Transpose(LinEst($E$2:$E$31,MMult($B$2:$D$31,{0,1;0,0;1,0})))"},
      // The reduced model's sum of squares: the full one less X1's partial sum of squares.
      {"P27", R"(=If($M$68="","",Max(0,$P$14-$M$68)))"},
      {"M27", "=$M$22"}, {"N27", "=$N$22"}, {"M28", "=$M$23"}, {"N28", "=$N$23"}, {"O27", "=$O$22"}, {"O28", "=$O$23"},
      {"M30", "=$L$21"}, {"N30", "=$N$21"}, {"M31", "=$L$23"}, {"N31", "=$N$23"}, {"O30", "=$O$21"}, {"O31", "=$O$23"},
      {"L37", "=$N$14^0.5"},
      {"L38", "=$N$14"},
      {"L39", "=1-(1-$L$38)*($L$9-1)/$L$50"},
      {"L40", "=$N$15"},
      {"L41", "=$L$17"},
      {"L42", "=$L$16"}, {"L43", "=$L$15"}, {"L44", "=$L$14"},
      {"L45", R"(="Y="&$L$41&If($L$42>=0,"+","")&$L$42&"X1"&If($L$43>=0,"+","")&$L$43&"X2"&If($L$44>=0,"+","")&$L$44&"X3")"},
      {"L49", "=$L$51-$L$50"}, {"M49", "=$P$14"}, {"N49", "=$M$49/$L$49"},
      {"O49", R"(=If(Or($M$49<0,$M$50<=1E-12*$M$51),"",$N$49/$N$50))"},
      {"P49", "=FInv($L$4,$L$49,$L$50)"}, {"Q49", R"(=If($O$49="","",FDist($O$49,$L$49,$L$50)))"},
      {"R49", R"(=If($Q$49="","",If($Q$49<$L$4,"Significant","Insignificant")))"},
      {"L50", "=$O$15"}, {"M50", "=$P$15"}, {"N50", "=$M$50/$L$50"},
      {"L51", "=$L$9-1"}, {"M51", "=$M$49+$M$50"},
  });
  // Transposed, LinEst's five rows of statistics become columns L to P, and its k + 1 = 4
  // coefficients become rows 14 to 17.
  EXPECT_EQ(sheet->range("L14").currentArray().address(), "$L$14:$P$17");
  // The reduced fit yields two slopes and an intercept, but the array covers two cells, so the
  // intercept is dropped.
  EXPECT_EQ(sheet->range("K27").currentArray().address(), "$K$27:$K$28");
  // The product of deviations inside Sum works element by element and needs array entry; the
  // reduced matrix in M27 merely refers to a cell of the full one.
  EXPECT_TRUE(sheet->range("L21").hasArray());
  EXPECT_FALSE(sheet->range("M27").hasArray());
  const std::vector<std::pair<const char*, const char*>> labels = {
      {"K8", "Variable"}, {"L8", "X1"}, {"O8", "Y"}, {"K14", "X3"}, {"K16", "X1"}, {"K17", "Intercept"},
      {"K19", "Matrix for Sum of Square"}, {"L26", "X1 is Ignored"}, {"M26", "X2"}, {"L27", "X2"},
      {"L29", "X2 is Ignored"}, {"M29", "X1"}, {"N29", "X3"}, {"K42", "Slope X^1"}, {"K45", "Regression Equation"},
      {"K47", "ANOVA and F test for Slope"}, {"K53", "t Test for Slope"}, {"K56", "X1"},
      {"K60", "Standard Regression Coefficient"}, {"K66", "Partial F Test Criterion"},
      {"K72", "Coefficient of Partial Determination"}, {"K77", "Test for Autocorrelation"},
      {"K83", "Confidence and Prediction Estimate Intervals"}, {"K96", "    Lower Limit of Prediction Interval"}};
  for (const auto& [cell, text] : labels) EXPECT_EQ(sheet->range(cell).text(), text) << cell;
}

TEST_F(MultiLayout, FormulasAsWorkedForTwoVariables) {
  report(2, 20);
  // The leverage and the half widths from S^-1; LinEst's fit, the fallback where S is singular,
  // reads every observation only where the first form is an error, one row otherwise.
  const auto linEst = [](const std::string& first, const std::string& x0) {
    // Subtracting x0 from every X moves the origin there, so the intercept becomes the prediction
    // at x0 and row 2, column 3 of LinEst its standard error, s times the root of the leverage.
    // The column is k + 1 = 3, as the intercept comes last.
    const std::string rows = "If(IsError(" + first + "),Rows($D$2:$D$21),1)";
    return "Index(LinEst(Index($D$2:$D$21,1,1):Index($D$2:$D$21," + rows + ",1),Index($B$2:$C$21,1,1):Index($B$2:$C$21," +
           rows + ",2)-" + x0 + ",TRUE,TRUE),2,3)";
  };
  // Root of 1 plus the leverage, times the residual standard deviation in K33; the t quantile in
  // K76 is applied outside. K9 holds the number of observations and K10:L10 the means of X.
  const auto half = [](const std::string& x) {
    return "(1+1/$K$9+MMult(MMult(" + x + "-$K$10:$L$10,$O$20:$P$21),Transpose(" + x + "-$K$10:$L$10)))^0.5*$K$33";
  };
  const std::string leverage = "1/$K$9+MMult(MMult($K$73:$L$73-$K$10:$L$10,$O$20:$P$21),Transpose($K$73:$L$73-$K$10:$L$10))";
  // The fallback divides the standard error by K33 and squares it, which gives back the leverage,
  // so both branches yield the same quantity.
  const std::string k75 = "=IfError(" + leverage + ",(" + linEst(leverage, "$K$73:$L$73") + "/$K$33)^2)";
  // Here the fallback adds the variances, s^2 + se^2, whose root equals s times the root of 1 plus
  // the leverage, as in the first form. G2 is the lower limit of the first row, H21 below the
  // upper limit of the last.
  const std::string g2 = "=$E$2-$K$76*IfError(" + half("$B$2:$C$2") + ",($K$33^2+" +
                         linEst(half("$B$2:$C$2"), "$B$2:$C$2") + "^2)^0.5)";
  const std::string h21 = "=$E$21+$K$76*IfError(" + half("$B$21:$C$21") + ",($K$33^2+" +
                          linEst(half("$B$21:$C$21"), "$B$21:$C$21") + "^2)^0.5)";
  // The partial sum of squares in L58 comes from t^2 times the residual mean square, not from a
  // second fit, so an empty t in M48 empties the whole row. K66 divides the 19 squared differences
  // of successive residuals by the sum of all 20 squares. K79 and K83 differ only in the 1 under
  // the root: the first is the half width for the mean, the second for a single observation.
  ExpectFormulas(*sheet, {
      {"K47", "=$K$34"}, {"L47", "=$L$16"}, {"M47", R"(=If(Or($L$47=0,$L$42<=1E-12*$L$43),"",$K$47/$L$47))"}, {"N47", "=TInv($K$4,$K$42)"},
      {"O47", R"(=If($M$47="","",TDist(Abs($M$47),$K$42,2)))"},
      {"P47", R"(=If($O$47="","",If($O$47<$K$4,"Significant","Insignificant")))"},
      {"Q47", R"(=If($M$47="","",$K$47-$L$47*$N$47))"}, {"R47", R"(=If($M$47="","",$K$47+$L$47*$N$47))"}, {"K48", "=$K$35"}, {"L48", "=$L$15"},
      {"K52", "=(Sum(($B$2:$B$21-$K$10)^2)/Sum(($D$2:$D$21-$M$10)^2))^0.5*$K$48"},
      {"K53", "=(Sum(($C$2:$C$21-$L$10)^2)/Sum(($D$2:$D$21-$M$10)^2))^0.5*$K$49"},
      {"K54", "=Max(Abs($K$52:$K$53))"},
      {"L58", R"(=If($M$48="","",$M$48^2*$M$42))"}, {"M58", R"(=If($L$58="","",$L$58/$K$58))"},
      {"N58", R"(=If($L$58="","",$M$58/$M$42))"}, {"O58", "=FInv($K$4,$K$58,$K$42)"},
      {"P58", R"(=If($N$58="","",FDist($N$58,$K$58,$K$42)))"}, {"K62", R"(=If($L$58="","",$L$58/($L$42+$L$58)))"},
      {"K66", R"(=If($L$42<=1E-12*$L$43,"",SumXMY2($F$3:$F$21,$F$2:$F$20)/SumSq($F$2:$F$21)))"},
      // S^-1 once beside S; the leverage reads it, LinEst's intercept where S is singular.
      {"O20", R"(=IfError(MInverse($K$20:$L$21),""))"},
      {"K75", k75.c_str()},
      {"K76", "=TInv($K$74,$K$42)"}, {"K77", "=MMult($J$73:$L$73,$K$34:$K$36)"},
      {"K79", "=$K$76*SQRT($K$75)*$K$33"}, {"K80", "=$K$77-$K$79"}, {"K83", "=$K$76*SQRT(1+$K$75)*$K$33"},
      {"K85", "=$K$77+$K$83"},
      {"E2", "=MMult($A$2:$C$2,$K$34:$K$36)"}, {"F2", "=$D$2-$E$2"},
      {"G2", g2.c_str()},
      {"H21", h21.c_str()},
  });
  for (const char* cell : {"K52", "K54", "K75", "K76", "K77", "E2", "F2", "G2"})
    EXPECT_TRUE(sheet->range(cell).hasArray()) << cell;
  // Asking the bottom right cell shows that the inverse is one k by k array and not four separate
  // formulas.
  EXPECT_EQ(sheet->range("P21").currentArray().address(), "$O$20:$P$21");
  // The leading 1 multiplies the intercept in K34 when K77 forms the product of J73:L73 and the
  // coefficients.
  EXPECT_EQ(sheet->range("J73").value(), Value(1.0));
  EXPECT_EQ(sheet->range("K73").value(), sheet->range("B2").value()) << "the first observation's X";
  EXPECT_EQ(sheet->range("L73").interior().color(), sh::rgb(0, 255, 0));
  // The calculator has a level of its own: K76 reads K74, whereas the t tests read K4.
  EXPECT_EQ(sheet->range("K74").value(), Value(0.05));
  EXPECT_EQ(sheet->range("K74").interior().colorIndex(), 34);
}

TEST_F(MultiLayout, TheLookOfTheReport) {
  report(2, 20);
  // bold() may hold no value, which counts here as not bold.
  EXPECT_TRUE(sheet->range("A1").font().bold().value_or(false));
  EXPECT_EQ(sheet->range("H1").borders(sh::xlEdgeTop).lineStyle(), sh::xlContinuous);
  EXPECT_EQ(sheet->range("H21").borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous);
  EXPECT_EQ(sheet->range("G1").comment()->text, "PI: Prediction Interval");
  EXPECT_EQ(sheet->range("I1").columnWidth(), 1);
  EXPECT_EQ(sheet->range("J1").columnWidth(), 31);
  EXPECT_EQ(sheet->range("K1").columnWidth(), 13);
  EXPECT_EQ(sheet->range("K4").validation().type(), sh::xlValidateDecimal);
  for (const char* verdict : {"Q41", "P47", "Q58"}) {
    EXPECT_EQ(sheet->range(verdict).font().color(), sh::rgb(255, 0, 0)) << verdict;
    EXPECT_EQ(sheet->range(verdict).horizontalAlignment(), sh::xlCenter) << verdict;
  }
  EXPECT_EQ(sheet->range("J26").horizontalAlignment(), sh::xlCenter) << "a reduced model's header";
  EXPECT_EQ(sheet->range("K27").horizontalAlignment(), sh::xlCenter) << "its row label";
  EXPECT_EQ(sheet->range("N27").borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous) << "its last row";
  EXPECT_EQ(sheet->range("R46").borders(sh::xlEdgeTop).lineStyle(), sh::xlContinuous);
  EXPECT_EQ(sheet->range("K54").borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous);
  EXPECT_EQ(sheet->range("J66").horizontalAlignment(), sh::xlCenter);
}

// The coefficient of largest magnitude is marked, a negative one too, and equal ones both.
TEST_F(MultiLayout, TheHighlightMarksTheLargestMagnitude) {
  report(2, 20);
  sh::FormatConditionList conditions = sheet->range("K52").formatConditions();
  ASSERT_EQ(conditions.count(), 1u);
  const sh::FormatCondition& mark = conditions.item(1);
  EXPECT_EQ(mark.type, sh::xlExpression);
  // The first reference is relative and the second absolute, so on K53 the rule reads ABS(K53)
  // against the same maximum in K54.
  EXPECT_EQ(mark.formula1, "=ABS(K52)=$K$54");
  EXPECT_EQ(mark.format.bold, true);
  EXPECT_EQ(mark.format.italic, true);
  ASSERT_EQ(sheet->range("K53").formatConditions().count(), 1u);
  // The condition as the sheet evaluates it for each cell, with the coefficients typed over.
  auto marked = [&](const char* cell) {
    // Entering the rule as a formula in the spare cell Z1 gets the sheet's own evaluation of it,
    // with the relative reference already moved to the cell in question.
    const std::string relative = std::string("=ABS(") + cell + ")=$K$54";
    sheet->range("Z1").setFormula(relative);
    return sheet->range("Z1").value() == Value::boolean(true);
  };
  struct Case {
    double first, second;
    bool firstMarked, secondMarked;
  } cases[] = {{0.5, -0.9, false, true}, {-0.7, -0.2, true, false}, {0.4, -0.4, true, true}, {0.3, 0.3, true, true}};
  for (const Case& c : cases) {
    // Only the two coefficients lose their formulas; K54 keeps its own and follows them. With 0.5
    // and -0.9 it becomes 0.9, which matches the second magnitude alone, while 0.4 and -0.4 both
    // match 0.4.
    sheet->range("K52").setValue(Value(c.first));
    sheet->range("K53").setValue(Value(c.second));
    EXPECT_EQ(marked("K52"), c.firstMarked) << c.first << " " << c.second;
    EXPECT_EQ(marked("K53"), c.secondMarked) << c.first << " " << c.second;
  }
}

TEST_F(MultiLayout, ChineseAndValuesOnly) {
  // The language must be set before report(), because the run writes the texts.
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  report(2, 20, {{"chkIncludeFormula", "0"}});
  EXPECT_EQ(sheet->range("A1").text(), "矩阵");
  EXPECT_EQ(sheet->range("B1").text(), "X1");
  EXPECT_EQ(sheet->range("J1").text(), "多元线性回归分析");
  EXPECT_EQ(sheet->range("K24").text(), "X1被忽略");
  EXPECT_EQ(sheet->range("J35").text(), "斜率X^1");
  EXPECT_EQ(sheet->range("J5").text(), "X个数");
  EXPECT_EQ(sheet->range("G1").comment(), nullptr);
  // One cell from each kind of table, several of which hold formulas in the default report, must
  // now hold plain values.
  for (const char* cell : {"E2", "G21", "K13", "K36", "P41", "K66", "K85"})
    EXPECT_FALSE(sheet->range(cell).hasFormula()) << cell;
  // The expected verdict is derived from the p value in P41, so it holds on either side of the
  // 0.05 level.
  EXPECT_EQ(sheet->range("Q41").text(), sheet->range("P41").value().asNumber() < 0.05 ? "显著" : "不显著");
}

}  // namespace regression_multi_layout_test
