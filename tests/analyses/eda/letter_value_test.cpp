// The letter values dialog and report: the worked table of the numbers 1 to 10, depths and
// letter values of samples of several sizes against the depth rule of Hoaglin, Mosteller and
// Tukey (1983), pooled columns with texts and blanks, and the refusal of a range without
// any number.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analyses/eda/frmEDALetterValue.h"
#include "eda_fixture.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"

namespace eda_letter_value_test {

using Dorn_EDA::frmEDALetterValue;
using platform::formula::Value;

class LetterValueTest : public eda_testing::EdaTest {};

TEST_F(LetterValueTest, OpensWithItsDefaults) {
  column("A1", "y", {1, 2, 3});
  auto form = open<frmEDALetterValue>("A1:A4");
  EXPECT_EQ(form->caption(), "Letter Values");
  EXPECT_EQ(form->get<platform::forms::TextBox>("txtDataRange").text(), "$A$1:$A$4");
  EXPECT_EQ(form->get<platform::forms::TextBox>("txtTargetRange").text(), "$C$1");
  EXPECT_EQ(form->get<platform::forms::CheckBox>("chkLabel").value(), 1);
  EXPECT_TRUE(form->get<platform::forms::OptionButton>("opbGrpByColumn").value());
  EXPECT_EQ(form->findControl("chkIncludeFormula"), nullptr);
  EXPECT_TRUE(TavoxStat::HasDialogFactory("frmEDALetterValue"));
}

// The display of the numbers 1 to 10 under a label, as the command's own example gives it.
TEST_F(LetterValueTest, TheNumbersOneToTen) {
  column("A1", "y", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  auto form = run<frmEDALetterValue>("A1:A11");
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_FALSE(form->isLoaded());
  EXPECT_EQ(shown("C1"), "Original Data");
  EXPECT_EQ(shown("C2"), "Y");
  EXPECT_EQ(number("C12"), 10);
  EXPECT_EQ(shown("E1"), "Letter Values");
  const char* heads[] = {"Letter", "Depth", "Lower", "Upper", "Mid", "Spread"};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(data->cells(2, 5 + j).text(), heads[j]);
  EXPECT_EQ(data->range("F3").formula(), "=COUNT($C$3:$C$12)");
  EXPECT_EQ(data->range("G3").formula(), "=(SMALL($C$3:$C$12,ROUND(F3,0))+SMALL($C$3:$C$12,TRUNC(F3,0)))/2");
  EXPECT_EQ(data->range("H3").formula(), "=(LARGE($C$3:$C$12,ROUND(F3,0))+LARGE($C$3:$C$12,TRUNC(F3,0)))/2");
  EXPECT_EQ(data->range("I3").formula(), "=(G3+H3)/2");
  EXPECT_EQ(data->range("J3").formula(), R"(=IF(H3>G3,H3-G3,""))");
  EXPECT_EQ(data->range("F4").formula(), "=(TRUNC(F3)+1)/2");
  EXPECT_EQ(data->range("F9").formula(), "=(TRUNC(F8)+1)/2");
  EXPECT_FALSE(data->range("F10").hasFormula());
  EXPECT_EQ(data->range("G10").formula(), "=(SMALL($C$3:$C$12,ROUND(F10,0))+SMALL($C$3:$C$12,TRUNC(F10,0)))/2");
  struct Row {
    const char* letter;
    double depth, lower, upper, mid, spread;  // NaN: the empty text
  };
  const double none = std::nan("");
  const Row rows[] = {
      {"N", 10, 10, 1, 5.5, none}, {"M", 5.5, 5.5, 5.5, 5.5, none}, {"H", 3, 3, 8, 5.5, 5}, {"E", 2, 2, 9, 5.5, 7},
      {"D", 1.5, 1.5, 9.5, 5.5, 8}, {"C", 1, 1, 10, 5.5, 9},         {"B", 1, 1, 10, 5.5, 9}, {"", 1, 1, 10, 5.5, 9},
  };
  for (int i = 0; i < 8; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(data->cells(3 + i, 5).text(), r.letter);
    const double expected[] = {r.depth, r.lower, r.upper, r.mid};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(data->cells(3 + i, 6 + j).value(), Value(expected[j]));
    if (std::isnan(r.spread))
      EXPECT_EQ(data->cells(3 + i, 10).value(), Value(""));
    else
      EXPECT_EQ(data->cells(3 + i, 10).value(), Value(r.spread));
  }
  EXPECT_EQ(data->range("D1").columnWidth(), 1);
  EXPECT_TRUE(data->range("K3").value().isEmpty());
  EXPECT_TRUE(data->range("C13").value().isEmpty());
}

// The depth rule: the median at depth (N + 1) / 2, each later depth (its integer part + 1) / 2,
// the last row at depth 1; a letter value at a whole depth d is the d-th order statistic from
// each end, at a half depth the mean of the two beside it.
TEST_F(LetterValueTest, SamplesOfSeveralSizesFollowTheDepthRule) {
  for (int n : {1, 2, 7, 64, 100}) {
    SCOPED_TRACE(n);
    std::vector<double> xs;
    for (int i = 1; i <= n; ++i) xs.push_back(std::fmod(i * 37.0, 101.0) + 0.25 * i);
    data->range("A:A").clearContents();
    column("A1", "y", xs);
    run<frmEDALetterValue>("A1:A" + std::to_string(n + 1), {{"chkOutputToNewSheet", "1"}});
    ASSERT_TRUE(messages().empty()) << messages().front();
    platform::sheet::Worksheet& report = *app.activeSheet();
    std::vector<double> sorted = xs;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double depth, bool fromTop) {
      auto x = [&](int d) { return fromTop ? sorted[n - d] : sorted[d - 1]; };
      const int whole = static_cast<int>(std::floor(depth));
      return depth == whole ? x(whole) : (x(whole) + x(whole + 1)) / 2;
    };
    std::vector<double> depths = {static_cast<double>(n), (n + 1) / 2.0};
    while (depths.size() < 7) depths.push_back((std::floor(depths.back()) + 1) / 2);
    depths.push_back(1);
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(number(report.cells(3 + i, 4)), depths[i]);
      // Lower counts from the bottom and Upper from the top, so the N row shows them reversed.
      EXPECT_DOUBLE_EQ(number(report.cells(3 + i, 5)), at(depths[i], false));
      EXPECT_DOUBLE_EQ(number(report.cells(3 + i, 6)), at(depths[i], true));
    }
  }
}

// M and the hinges H against R's fivenum (Tukey's five numbers), computed once in R 4.2.2:
//   for (n in c(7, 64, 100)) { x <- (1:n * 37) %% 101 + 0.25 * (1:n); print(fivenum(x)) }
TEST_F(LetterValueTest, MedianAndHingesAreTukeysFiveNumbers) {
  struct Case {
    int n;
    double lowerHinge, median, upperHinge;
  };
  const Case cases[] = {{7, 29.375, 48, 66.625}, {64, 33.375, 59.125, 83.5}, {100, 38.375, 63.125, 87.875}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    std::vector<double> xs;
    for (int i = 1; i <= c.n; ++i) xs.push_back(std::fmod(i * 37.0, 101.0) + 0.25 * i);
    data->range("A:A").clearContents();
    column("A1", "y", xs);
    run<frmEDALetterValue>("A1:A" + std::to_string(c.n + 1), {{"chkOutputToNewSheet", "1"}});
    ASSERT_TRUE(messages().empty()) << messages().front();
    platform::sheet::Worksheet& report = *app.activeSheet();
    // A new sheet: the copy in A, the table from C (letter, depth, lower, upper).
    EXPECT_EQ(number(report.range("E4")), c.median);
    EXPECT_EQ(number(report.range("F4")), c.median);
    EXPECT_EQ(number(report.range("E5")), c.lowerHinge);
    EXPECT_EQ(number(report.range("F5")), c.upperHinge);
  }
}

TEST_F(LetterValueTest, ColumnsArePooledAndBlanksTakeNoPart) {
  data->range("A1").setValue(Value("a"));
  data->range("B1").setValue(Value("b"));
  values("A2", {4, 8, 15});
  values("B2", {16, 23});
  values("B5", {42});
  run<frmEDALetterValue>("A1:B5");
  ASSERT_TRUE(messages().empty()) << messages().front();
  // Target D1: the copy D3:E6, the gap F, the table from G (letter, depth, lower, upper).
  EXPECT_EQ(shown("D2"), "Y");
  EXPECT_TRUE(data->range("E2").value().isEmpty());
  EXPECT_TRUE(data->range("D6").value().isEmpty());
  EXPECT_TRUE(data->range("E5").value().isEmpty());
  EXPECT_EQ(number("H3"), 6);    // N
  EXPECT_EQ(number("H4"), 3.5);  // M's depth
  EXPECT_EQ(number("I4"), 15.5);  // the median of 4, 8, 15, 16, 23, 42
  EXPECT_EQ(number("I10"), 4);    // the extremes
  EXPECT_EQ(number("J10"), 42);
  EXPECT_EQ(data->range("H3").formula(), "=COUNT($D$3:$E$6)");
}

TEST_F(LetterValueTest, ByRowTheFirstColumnIsTheLabelLine) {
  data->range("A1").setValue(Value("y"));
  data->range("B1").setValue(Value(3.0));
  data->range("C1").setValue(Value(1.0));
  data->range("D1").setValue(Value(2.0));
  run<frmEDALetterValue>("A1:D1", {{"opbGrpByRow", "True"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  // Target F1: a copy of three columns in F:H, the table from J.
  EXPECT_EQ(number("F3"), 3);
  EXPECT_EQ(number("K3"), 3);
  EXPECT_EQ(number("L4"), 2);
}

// A range without numbers, a text among them, or an error value among them (every letter
// value would be that error), is refused by name with nothing written.
TEST_F(LetterValueTest, RefusalsWriteNothing) {
  struct Case {
    const char* name;
    const char* selection;
    int lang;
    const char* message;
  };
  data->range("A1").setValue(Value("y"));
  data->range("A2").setValue(Value("x"));
  column("E1", "z", {4, 5, 6, 7});
  data->range("E4").setFormula("=1/0");
  const Case cases[] = {
      {"no number", "C1:C3", 1033, "The data range holds no number!"},
      {"a text", "A1:A3", 1033, "Cell $A$2 is not a number!"},
      {"a text zh", "A1:A3", 2052, "单元格$A$2不是数值！"},
      {"error value", "E1:E5", 1033, "Cell $E$4 holds an error value: #DIV/0!"},
      {"error value zh", "E1:E5", 2052, "单元格$E$4含有错误值：#DIV/0!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dorn_Func::UILanguage = c.lang;
    const std::size_t before = messages().size();
    auto form = run<frmEDALetterValue>(c.selection, {{"txtTargetRange", "H1"}});
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(form->isLoaded());
    EXPECT_TRUE(data->range("H1").value().isEmpty());
    EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);
    form->unload();
  }
}

}  // namespace eda_letter_value_test
