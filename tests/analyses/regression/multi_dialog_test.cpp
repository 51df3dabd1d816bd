// The multiple regression dialog and engine as a person meets them: the defaults from the
// selection, the refusals before anything is written, and the reports at the edges (collinear
// X, as few observations as coefficients, ten and eleven X variables).

#include <string>
#include <vector>

#include "analyses/regression/frmRegMulti.h"
#include "platform/chart/chart_objects.h"
#include "platform/forms/controls.h"
#include "platform/sheet/constants.h"
#include "reg_fixture.h"

namespace regression_multi_dialog_test {

using namespace reg_testing;
using namespace platform::forms;
using Dorn_Regression::frmRegMulti;
using platform::formula::ErrorCode;
using platform::formula::Value;

class MultiDialog : public RegTest {
 protected:
  // Y in column A and k X columns from B, n observations below the labels.
  void data(std::int32_t k, std::int32_t n) {
    std::vector<double> y;
    for (std::int32_t i = 1; i <= n; ++i) y.push_back(1 + 0.3 * i + ((i * 5) % 7) * 0.2);
    column("A1", "y", y);
    for (std::int32_t j = 1; j <= k; ++j) {
      std::vector<double> x;
      for (std::int32_t i = 1; i <= n; ++i) x.push_back(((i * (j + 3)) % 13) + 0.01 * j * i * i);
      data_column(j, x);
    }
  }
  void data_column(std::int32_t j, const std::vector<double>& x) {
    platform::sheet::Range top = Dorn_Func::ExcelApp->activeSheet()->range("A1").offset(0, j);
    column(top.address(false, false), "x" + std::to_string(j), x);
  }
  std::string all(std::int32_t k, std::int32_t n) {
    return "A1:" + Dorn_Func::ExcelApp->activeSheet()->range("A1").offset(n, k).address(false, false);
  }
  bool isError(const std::string& cell) { return data_->range(cell).value().isError(); }
  platform::sheet::Worksheet* data_ = nullptr;
};

TEST_F(MultiDialog, OpensWithTheSelection) {
  auto form = open<frmRegMulti>("B2:E32");
  EXPECT_EQ(form->caption(), "Multi-Linear Regression Analysis");
  EXPECT_EQ(form->get<TextBox>("txtYRange").text(), "$B$2:$B$32");
  EXPECT_EQ(form->get<TextBox>("txtXRange").text(), "$C$2:$E$32");
  EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$G$2");
  EXPECT_EQ(form->get<TextBox>("txtCILevel").text(), "95");
  EXPECT_EQ(form->get<TextBox>("txtCILevel1").text(), "95");
  EXPECT_EQ(form->get<CheckBox>("chkLabel").value(), 1);
  // A single column: Y and the target, the X box keeps what it held.
  form->unload();
  form = open<frmRegMulti>("B2:B32");
  EXPECT_EQ(form->get<TextBox>("txtYRange").text(), "$B$2:$B$32");
  EXPECT_EQ(form->get<TextBox>("txtXRange").text(), "");
  EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$D$2");
}

// Every refusal comes before the first cell is written; the dialog stays open.
TEST_F(MultiDialog, RefusalsWriteNothing) {
  data(3, 20);
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> sets;
    const char* message;
  } cases[] = {
      {"one X variable", {{"txtXRange", "$B$1:$B$21"}}, "Multi-linear regression needs at least 2 X variables!"},
      {"fewer X rows", {{"txtXRange", "$B$1:$D$20"}}, "The Y and X ranges must hold the same number of values!"},
      {"one observation", {{"txtYRange", "$A$1:$A$2"}, {"txtXRange", "$B$1:$D$2"}},
       "At least 2 observations are needed!"},
      {"both overlap: Y first", {{"txtTargetRange", "$A$3"}}, "Overlap for Y variable range and output range!"},
      {"X overlaps", {{"txtTargetRange", "$B$3"}}, "Overlap for X variable range and output range!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = messages().size();
    auto form = run<frmRegMulti>("A1:D21", c.sets);
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(Dorn_Func::WorksheetCountA(RegTest::data->range("F1:Z120")), 0);
    EXPECT_EQ(RegTest::data->chartObjects().Count(), 0);
  }
}

// The block takes in the data rows below the tables (k = 2, 100 observations) and the tables'
// columns right of column k + 15 (k = 8): a person's cell there is asked about.
TEST_F(MultiDialog, CellsBelowAndRightOfTheTablesAreAskedAbout) {
  struct Case {
    std::int32_t k, n;
    const char* mine;
  } cases[] = {{2, 100, "P98"}, {8, 30, "AI30"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mine);
    RegTest::data->range("A1:AZ200").clearContents();
    data(c.k, c.n);
    RegTest::data->range(c.mine).setValue(Value("keep"));
    ui.addAnswer("No");
    const std::size_t before = messages().size();
    run<frmRegMulti>(all(c.k, c.n), {});
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
    EXPECT_EQ(RegTest::data->range(c.mine).text(), "keep");
  }
}

// Exactly collinear X: the reduced model that keeps both columns and the calculator show #NUM!,
// the others stand. As few observations as coefficients: no residual degrees of freedom, the
// tests show errors, the report is written.
TEST_F(MultiDialog, CollinearColumnsAndNoDegreesOfFreedom) {
  data(3, 12);
  std::vector<double> twice;
  for (int i = 1; i <= 12; ++i) twice.push_back(2 * RegTest::data->range("B1").offset(i, 0).value().asNumber());
  data_column(2, twice);
  data_ = RegTest::data;
  run<frmRegMulti>("A1:D13", {{"txtTargetRange", "$F$1"}});
  ASSERT_TRUE(messages().empty());
  // Anchor F1, k = 3: blocks at rows 26, 29 and 32; the calculator's q at row 87.
  EXPECT_TRUE(isError("P33")) << "X3 left out: X1 and X2 stay, singular";
  EXPECT_FALSE(isError("P27")) << "X1 left out";
  EXPECT_FALSE(isError("P30")) << "X2 left out";
  EXPECT_TRUE(isError("Q87"));
  EXPECT_EQ(data_->range("Q87").value(), Value(ErrorCode::Num));
  EXPECT_TRUE(isError("M2")) << "every row's prediction limit";
  EXPECT_FALSE(isError("Q41")) << "the regression statistics stand";

  RegTest::data->range("A1:AZ200").clear();
  data(3, 4);
  run<frmRegMulti>("A1:D5", {{"txtTargetRange", "$F$1"}});
  EXPECT_EQ(data_->range("Q39").value(), Value(ErrorCode::Div0)) << "adjusted R square";
  EXPECT_EQ(data_->range("Q50").value(), Value(0.0)) << "residual degrees of freedom";
  EXPECT_TRUE(isError("S50")) << "residual mean square";
}

// Data grouped by row: Y one row, the X variables one row each, labels in the first column; the
// data block holds them as columns and the fit is the one of the same data by column.
TEST_F(MultiDialog, DataGroupedByRow) {
  data(2, 12);
  run<frmRegMulti>("A1:C13", {{"txtTargetRange", "$F$1"}});
  ASSERT_TRUE(RegTest::data->range("P16").value().isNumber()) << "the intercept in LinEst's output";
  // The same observations across rows 100 to 102, the labels in column A.
  for (int r = 0; r <= 12; ++r)
    for (int c = 0; c < 3; ++c)
      RegTest::data->range("A100").offset(c, r).setValue(RegTest::data->range("A1").offset(r, c).value());
  run<frmRegMulti>("A100:M102", {{"txtYRange", "$A$100:$M$100"},
                                 {"txtXRange", "$A$101:$M$102"},
                                 {"opbGrpByRow", "True"},
                                 {"txtTargetRange", "$A$110"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(RegTest::data->range("B111").value(), RegTest::data->range("B2").value()) << "X1 of the first observation";
  EXPECT_EQ(RegTest::data->range("C122").value(), RegTest::data->range("C13").value()) << "X2 of the last";
  EXPECT_EQ(RegTest::data->range("D111").value(), RegTest::data->range("A2").value()) << "Y";
  EXPECT_EQ(RegTest::data->range("K125").value(), RegTest::data->range("P16").value()) << "the intercept";
}

// Ten X variables: thirteen charts; eleven: no bounds and no verdict.
TEST_F(MultiDialog, TenAndElevenVariables) {
  for (std::int32_t k : {10, 11}) {
    SCOPED_TRACE(k);
    RegTest::data->activate();
    RegTest::data->range("A1:ZZ300").clear();
    data(k, 40);
    run<frmRegMulti>(all(k, 40), {{"chkOutputToNewSheet", "1"}});
    ASSERT_TRUE(messages().empty()) << messages().front();
    platform::sheet::Worksheet& sheet = *app.activeSheet();
    EXPECT_EQ(sheet.chartObjects().Count(), 3 + k);
    EXPECT_EQ(sheet.chartObjects().Item(3 + k).Name(), "TavoxStat_ResidualX" + std::to_string(k));
    const platform::sheet::Range dw = sheet.range("A1").offset(k * (k + 7) + 46, k + 8);
    if (k == 11) {
      EXPECT_EQ(dw.offset(2, 0).value(), Value("Null"));
      EXPECT_EQ(dw.offset(4, 0).text(), "None");
    } else {
      EXPECT_TRUE(dw.offset(2, 0).value().isNumber());
    }
  }
}

}  // namespace regression_multi_dialog_test
