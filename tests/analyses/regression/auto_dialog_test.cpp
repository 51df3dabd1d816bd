// The autoregression dialog and report as a person meets them: the defaults from the selection,
// the checks when the focus leaves a box, the rounding of the order, the refusals before
// anything is written, the worked formulas of orders 1 and 2 at A1, a series along a row, a
// target on a sheet not shown, a range of several columns and Chinese texts.

#include <string>
#include <vector>

#include "analyses/regression/frmRegAuto.h"
#include "core/globals.h"
#include "core/typed_entry.h"
#include "platform/chart/chart_objects.h"
#include "platform/forms/controls.h"
#include "platform/sheet/comment.h"
#include "platform/sheet/conditional_format.h"
#include "platform/sheet/workbook.h"
#include "reg_fixture.h"

namespace regression_auto_dialog_test {

using namespace reg_testing;
using namespace platform::forms;
using Dorn_Func::SetTypedEntry;
using Dorn_Regression::frmRegAuto;
using platform::formula::Value;

class AutoDialog : public RegTest {
 protected:
  // n values of a series below its label from `top`.
  void series(const std::string& top, std::int32_t n) {
    std::vector<double> y;
    double last = 10, before = 10;
    for (std::int32_t t = 0; t < n; ++t) {
      const double next = 4 + 0.7 * last - 0.2 * before + ((t * 7) % 5) * 0.3;
      y.push_back(next);
      before = last, last = next;
    }
    column(top, "y", y);
  }
};

TEST_F(AutoDialog, OpensWithTheSelection) {
  auto form = open<frmRegAuto>("A1:B20");
  EXPECT_EQ(form->caption(), "Autoregression");
  EXPECT_EQ(form->helpContextID(), 8006);
  EXPECT_EQ(form->get<TextBox>("txtYRange").text(), "$A$1:$A$20");
  EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$D$1");
  EXPECT_EQ(form->get<TextBox>("txtOrder").text(), "1");
  EXPECT_EQ(form->get<TextBox>("txtCILevel").text(), "95");
  EXPECT_EQ(form->get<TextBox>("txtCILevel1").text(), "95");
  EXPECT_EQ(form->get<CheckBox>("chkLabel").value(), 1);
  form->unload();
  form = open<frmRegAuto>("C5");
  EXPECT_EQ(form->get<TextBox>("txtYRange").text(), "$C$5");
  EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$E$5");
}

TEST_F(AutoDialog, BoxesAreCheckedWhenLeft) {
  constexpr test_support::LeaveCase cases[] = {
      {"txtOrder", "0.5", "It must bigger or equal to 1!", "1"},
      {"txtOrder", "", "It must bigger or equal to 1!", "1"},
      {"txtOrder", "2.5", "", "2.5"},
      {"txtCILevel", "0", "CI Level must 0≤CI＜100!", "0"},  // kept as typed
      {"txtCILevel", "0.5", "", "0.5"},
      {"txtCILevel1", "100", "It must between 0 and 100!", "95"},
      {"txtCILevel1", "99.9", "", "99.9"},
  };
  auto form = open<frmRegAuto>("A1:A20");
  expectLeaving(*form, cases, "chkIncludeFormula");
}

TEST_F(AutoDialog, OrdersRoundHalfToEven) {
  series("A1", 20);
  for (const auto& [typed, order] : {std::pair{"2.5", 2.0}, std::pair{"3.5", 4.0}}) {
    run<frmRegAuto>("A1:A21", {{"txtOrder", typed}, {"chkOutputToNewSheet", "1"}});
    ASSERT_TRUE(messages().empty()) << messages().front();
    EXPECT_EQ(app.activeSheet()->range("A1").offset(4, static_cast<int>(order) + 8).value(), Value(order));
    data->activate();
  }
}

TEST_F(AutoDialog, RefusalsWriteNothing) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> sets;
    const char* entry;  // a cell of the series and what is typed there
    const char* message;
  } cases[] = {
      {"a blank", {}, "A6", "Cell $A$6 is empty!"},
      {"a text", {}, "A7=n/a", "Cell $A$7 is not a number!"},
      {"too short", {{"txtYRange", "$A$1:$A$6"}, {"txtOrder", "3"}}, "",
       "The data range holds 5 numbers; the analysis needs at least 8!"},
      {"overlap", {{"txtTargetRange", "$A$5"}}, "", "Overlap for data range and output range!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data->range("A1:Z200").clear();
    series("A1", 20);
    const std::string entry = c.entry;
    if (!entry.empty()) {
      const auto eq = entry.find('=');
      SetTypedEntry(data->range(entry.substr(0, eq)), eq == std::string::npos ? "" : entry.substr(eq + 1));
    }
    const std::size_t before = messages().size();
    auto form = run<frmRegAuto>("A1:A21", c.sets);
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(form->isLoaded());
    EXPECT_FALSE(written("C1:Z120"));
    EXPECT_EQ(data->chartObjects().Count(), 0);
  }
}

// Order 1 with ten values at A1 (m = 9) and order 2 with twelve (m = 10), the series in column Z:
// the matrix's fit and limits and the tables' formulas as the host shows them. A regressor's
// partial sum of squares is its t squared times the residual mean square.
TEST_F(AutoDialog, FormulasAsWorkedAtA1) {
  series("Z1", 10);
  run<frmRegAuto>("Z1:Z11", {{"txtTargetRange", "$A$1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  const std::vector<std::string> header = {"Matrix", "AR1", "Data", "Predicted Values", "Residuals",
                                           "Lower Limit of PI", "Upper Limit of PI"};
  for (std::size_t c = 0; c < header.size(); ++c) EXPECT_EQ(data->range("A1").offset(0, c).text(), header[c]);
  EXPECT_EQ(data->range("G1").comment()->text, "PI: Prediction Interval");
  EXPECT_EQ(data->range("A10").value(), Value(1.0));
  EXPECT_EQ(data->range("B2").value(), data->range("Z2").value()) << "the first lag: y(1)";
  EXPECT_EQ(data->range("C2").value(), data->range("Z3").value()) << "the first observation: y(2)";
  EXPECT_EQ(data->range("C10").value(), data->range("Z11").value());
  // The half width reads S^-1 ($M$19); LinEst's fallback reads every observation only where
  // the first form is an error.
  const std::string half1 = "(1+1/$J$9+MMULT(MMULT($B$2-$J$10,$M$19),TRANSPOSE($B$2-$J$10)))^0.5*$J$28";
  const std::string rows1 = "IF(ISERROR(" + half1 + "),ROWS($C$2:$C$10),1)";
  EXPECT_EQ(data->range("F2").formula(),
            "=D2-TINV($M$4,$J$36)*IFERROR(" + half1 + ",($J$28^2+INDEX(LINEST(INDEX($C$2:$C$10,1,1):INDEX($C$2:$C$10," +
                rows1 + ",1),INDEX($B$2:$B$10,1,1):INDEX($B$2:$B$10," + rows1 + ",1)-$B$2,TRUE,TRUE),2,2)^2)^0.5)");
  struct Formula {
    const char* cell;
    const char* text;
  } order1[] = {
      {"D2", "=MMULT($A$2:$B$2,$J$29:$J$30)"},
      {"E2", "=$C$2-$D$2"},
      {"J9", "=COUNT($C$2:$C$10)"},
      {"J10", "=AVERAGE($B$2:$B$10)"},
      {"J14", R"(=TRANSPOSE(IF(ISNA(LINEST($C$2:$C$10,$B$2:$B$10,,TRUE)),NA(),IFERROR(LINEST($C$2:$C$10,$B$2:$B$10,,TRUE),""))))"},
      {"J19", "=SUM(($B$2:$B$10-$J$10)*($B$2:$B$10-$J$10))"},
      {"J25", "=$L$14^0.5"},
      {"J27", "=1-(1-$J$26)*($J$9-1)/$J$36"},
      {"J29", "=$J$15"},
      {"J30", "=$J$14"},
      {"J35", "=$J$37-$J$36"},
      {"N35", "=FINV($J$4,$J$35,$J$36)"},
      {"J36", "=$M$15"},
      {"J37", "=$J$9-1"},
      {"M41", "=TINV($J$4,$J$36)"},
      {"N41", R"(=IF($L$41="","",TDIST(ABS($L$41),$J$36,2)))"},
      {"J45", "=(SUM(($B$2:$B$10-$J$10)^2)/SUM(($C$2:$C$10-$K$10)^2))^0.5*$J$42"},
      {"K50", R"(=IF($L$42="","",$L$42^2*$L$36))"},
      {"M50", R"(=IF($K$50="","",$L$50/$L$36))"},
      {"J53", R"(=IF($K$50="","",$K$50/($K$36+$K$50)))"},
  };
  for (const Formula& f : order1) EXPECT_EQ(data->range(f.cell).formula(), f.text) << f.cell;
  EXPECT_EQ(data->range("I1").text(), "Autoregression");
  EXPECT_EQ(data->range("I4").text(), "Confidence Level for R");
  EXPECT_EQ(data->range("L4").text(), "Confidence Level for Interval Estimates");
  EXPECT_EQ(data->range("M4").value(), Value(0.05));
  EXPECT_EQ(data->range("I5").text(), "Order of Autoregression");
  EXPECT_EQ(data->range("I22").text(), "Only an independent variable, can not be ignored.");
  EXPECT_EQ(data->range("J31").text().substr(0, 2), "Y=");
  EXPECT_EQ(data->range("J31").text().substr(data->range("J31").text().size() - 2), "X1");
  EXPECT_TRUE(data->range("L23").value().isEmpty());
  ASSERT_EQ(data->range("J45").formatConditions().count(), 1u);
  EXPECT_EQ(data->range("J45").formatConditions().item(1).formula1, "=ABS(J45)=$J$46");

  // The interval level moves the limits only; the tests' level moves the tests only.
  const double lower = number("F2"), t = number("M41");
  SetTypedEntry(data->range("M4"), "0.01");
  EXPECT_LT(number("F2"), lower);
  EXPECT_EQ(number("M41"), t);
  SetTypedEntry(data->range("J4"), "0.01");
  EXPECT_GT(number("M41"), t);

  data->range("A1:Z200").clear();
  series("Z1", 12);
  run<frmRegAuto>("Z1:Z13", {{"txtTargetRange", "$A$1"}, {"txtOrder", "2"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  const std::string half2 =
      "(1+1/$K$9+MMULT(MMULT($B$2:$C$2-$K$10:$L$10,$O$20:$P$21),TRANSPOSE($B$2:$C$2-$K$10:$L$10)))^0.5*$K$33";
  const std::string rows2 = "IF(ISERROR(" + half2 + "),ROWS($D$2:$D$11),1)";
  EXPECT_EQ(data->range("G2").formula(),
            "=E2-TINV($N$4,$K$42)*IFERROR(" + half2 + ",($K$33^2+INDEX(LINEST(INDEX($D$2:$D$11,1,1):INDEX($D$2:$D$11," +
                rows2 + ",1),INDEX($B$2:$C$11,1,1):INDEX($B$2:$C$11," + rows2 + ",2)-$B$2:$C$2,TRUE,TRUE),2,3)^2)^0.5)");
  EXPECT_EQ(data->range("E2").formula(), "=MMULT($A$2:$C$2,$K$34:$K$36)");
  EXPECT_EQ(data->range("B2").value(), data->range("Z3").value()) << "lag 1 of y(3): y(2)";
  EXPECT_EQ(data->range("C2").value(), data->range("Z2").value()) << "lag 2 of y(3): y(1)";
  EXPECT_EQ(data->range("D2").value(), data->range("Z4").value());
}

// A series along a row (its label in the first column) gives the report of the same series down
// a column; a range of several columns gives the report of its first.
TEST_F(AutoDialog, SeriesAlongARowAndFirstColumnOnly) {
  series("A1", 15);
  run<frmRegAuto>("A1:A16", {{"txtOrder", "2"}, {"txtTargetRange", "$A$30"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  for (int c = 0; c <= 15; ++c) data->range("A20").offset(0, c).setValue(data->range("A1").offset(c, 0).value());
  ui.addAnswer("Yes");  // each report beside the one before deletes its charts
  ui.addAnswer("Yes");
  run<frmRegAuto>("A20:P20",
                  {{"txtYRange", "$A$20:$P$20"}, {"txtOrder", "2"}, {"opbGrpByRow", "True"}, {"txtTargetRange", "$A$100"}});
  ASSERT_EQ(messages().size(), 1u);
  for (const char* cell : {"B31", "C43", "J64", "K75"}) {
    const std::string other = std::string(1, cell[0]) + std::to_string(std::stoi(cell + 1) + 70);
    EXPECT_EQ(data->range(cell).value(), data->range(other).value()) << cell;
  }
  // Another column beside the series is left out.
  for (int i = 1; i <= 15; ++i) data->range("B1").offset(i, 0).setValue(Value(100.0 * i));
  run<frmRegAuto>("A1:B16", {{"txtYRange", "$A$1:$B$16"}, {"txtOrder", "2"}, {"txtTargetRange", "$A$200"}});
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(data->range("K213").value(), data->range("K43").value()) << "the coefficient of X2";
}

// A target on a sheet that is not shown takes the report and its charts.
TEST_F(AutoDialog, TargetOnAnotherSheet) {
  series("A1", 15);
  platform::sheet::Worksheet& other = book->worksheets().add(nullptr, data);
  other.setName("Other");
  data->activate();
  run<frmRegAuto>("A1:A16", {{"txtTargetRange", "Other!$B$2"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(other.range("B2").text(), "Matrix");
  EXPECT_EQ(other.chartObjects().Count(), 4);
  EXPECT_EQ(data->chartObjects().Count(), 0);
  EXPECT_FALSE(written("B2:Z80"));
}

TEST_F(AutoDialog, ChineseTexts) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  series("Z1", 10);
  run<frmRegAuto>("Z1:Z11", {{"txtTargetRange", "$A$1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(data->range("A1").text(), "矩阵");
  EXPECT_EQ(data->range("B1").text(), "AR1");
  EXPECT_EQ(data->range("C1").text(), "数据");
  EXPECT_EQ(data->range("F1").comment(), nullptr);
  EXPECT_EQ(data->range("I1").text(), "自回归分析");
  EXPECT_EQ(data->range("I5").text(), "自回归阶数");
  EXPECT_EQ(data->range("L4").text(), "区间估计置信水平");
  EXPECT_EQ(data->range("I22").text(), "只有一个自变量，不能忽略！");
  EXPECT_EQ(data->range("J8").text(), "X1");
}

}  // namespace regression_auto_dialog_test
