// The line plots of one and several Y, the pie chart, the stacked area graph and the line
// plots of a two-way table: their tables against pandas (line_references.py), their names,
// charts, selectors (live and frozen), refusals and dialogs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/charts/frmChartArea.h"
#include "analyses/charts/frmChartLine1.h"
#include "analyses/charts/frmChartLine2.h"
#include "analyses/charts/frmChartLineTwoWay.h"
#include "analyses/charts/frmChartPie.h"
#include "charts_fixture.h"
#include "core/dialog_checks.h"
#include "platform/chart/axis.h"
#include "platform/chart/constants.h"
#include "platform/chart/text.h"
#include "platform/forms/controls.h"

namespace charts_line_test {

#include "line_references.inc"

using charts_testing::ChartsTest;
using charts_testing::T;
using charts_testing::V;
using platform::forms::TextBox;
namespace ch = platform::chart;
namespace fm = platform::formula;

class LineTest : public ChartsTest {
 protected:
  // What `formula` gives in a scratch cell far right of every report (names read live).
  fm::Value eval(const std::string& formula) {
    auto cell = data->range("BZ1");
    cell.setFormula(formula);
    data->calculate();
    return cell.value();
  }
  double evalNumber(const std::string& formula) {
    fm::Value v = eval(formula);
    return v.isNumber() ? v.asNumber() : std::nan("");
  }
  std::string evalText(const std::string& formula) {
    fm::Value v = eval(formula);
    return v.isText() ? v.asText() : "?";
  }
  void set(const std::string& address, const fm::Value& v) {
    data->range(address).setValue(v);
    data->calculate();
  }
  void expectNumbers(const std::string& top, std::initializer_list<double> expected, bool across = false) {
    int i = 0;
    for (double e : expected) {
      auto cell = data->range(top).offset(across ? 0 : i, across ? i : 0);
      EXPECT_NEAR(number(cell), e, 1e-9 * std::max(1.0, std::abs(e))) << top << "+" << i;
      ++i;
    }
  }
};

// Line plot of one Y: groups B, 0, A (an empty group cell at row 7), labels x, y (an empty
// label at row 11), Y with one blank; the rows of line_references.py.
class LineOneYTest : public LineTest {
 protected:
  void SetUp() override {
    cells("A1", {T("g"), T("l"), T("y")});
    for (int i = 0; i < 36; ++i) {
      const fm::Value groups[] = {T("B"), V(0), T("A")};
      auto row = data->range("A2").offset(i, 0);
      if (i != 7) row.setValue(groups[i % 3]);
      if (i != 11) row.offset(0, 1).setValue(T((i / 3) % 2 ? "y" : "x"));
      if (i != 20) row.offset(0, 2).setValue(V((i * 7) % 19 + 1));
    }
  }
};

// The report at E1: copy E:G, keys I:L, statistics N (group), O (label), P:W; selector O1.
TEST_F(LineOneYTest, StatisticsPerLabelAndGroupAgreeWithPandas) {
  run<Dorn_Chart::frmChartLine1>("A1:C37", {{"chkLabel", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(text("I2"), "All Groups");
  EXPECT_EQ(text("O1"), "Average");
  // The distinct keys: 0 is a group, the empty cells none, no gap.
  EXPECT_EQ(text("K3"), "B");
  EXPECT_DOUBLE_EQ(number("K4"), 0);
  EXPECT_EQ(text("K5"), "A");
  EXPECT_EQ(text("K6"), "");
  EXPECT_EQ(text("L3"), "x");
  EXPECT_EQ(text("L4"), "y");
  EXPECT_EQ(text("L5"), "");
  for (int r = 0; r < 6; ++r)
    for (int m = 0; m < 8; ++m)
      EXPECT_NEAR(number(data->range("P3").offset(r, m)), kOneYStats[r][m], 1e-9) << r << "," << m;
  EXPECT_EQ(formula("N3"), "=K3");
  EXPECT_EQ(formula("O8"), "=L4");
  EXPECT_EQ(refersTo("StatRng_2"), "=OFFSET($P$6,,MATCH($O$1,$P$2:$W$2,0)-1,3,1)");
  EXPECT_EQ(refersTo("Gp"), "=Data!$I$3:$I$38");

  // Groups of text (B, 0, A): a line chart, whose categories show them.
  auto& chart = this->chart("TavoxStat_LineChart");
  EXPECT_EQ(chart.ChartType(), ch::xlLineMarkers);
  ASSERT_EQ(chart.SeriesCollection().Count(), 2);
  EXPECT_EQ(chart.SeriesCollection(2).Name(), "='Data'!R4C12");
  EXPECT_EQ(chart.SeriesCollection(2).Values().formula(), "='Data'!StatRng_2");
  EXPECT_EQ(chart.SeriesCollection(1).XValues().formula(), "='Data'!R3C11:R5C11");
  EXPECT_EQ(chart.SeriesCollection(1).MarkerStyle(), ch::xlMarkerStyleDiamond);
  EXPECT_FALSE(chart.HasTitle());
  auto& object = data->chartObjects().Item("TavoxStat_LineChart");
  EXPECT_DOUBLE_EQ(object.Top(), data->range("N10").top());
  EXPECT_DOUBLE_EQ(object.Width(), 350);

  // The selector re-points the names: label y's maxima.
  EXPECT_NEAR(evalNumber("=INDEX(StatRng_2,3)"), kOneYStats[5][0], 1e-9);
  set("O1", T("Max"));
  EXPECT_NEAR(evalNumber("=INDEX(StatRng_2,3)"), kOneYStats[5][6], 1e-9);
}

// Frozen to values in Chinese: the cells hold numbers, the names still follow the selector.
TEST_F(LineOneYTest, FrozenChineseReportStillSwitchesThroughItsNames) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  run<Dorn_Chart::frmChartLine1>("A1:C37", {{"chkLabel", "1"}, {"chkIncludeFormula", "0"}, {"chkSymbol", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(text("E1"), "原始数据");
  EXPECT_EQ(text("F2"), "标签1");
  EXPECT_EQ(text("O1"), "平均值");
  EXPECT_EQ(text("W2"), "平方和");
  EXPECT_FALSE(data->range("P3").hasFormula());
  EXPECT_EQ(chart("TavoxStat_LineChart").SeriesCollection(1).MarkerStyle(), ch::xlMarkerStyleNone);
  set("O1", T("最小值"));
  EXPECT_NEAR(evalNumber("=INDEX(StatRng_1,2)"), kOneYStats[1][5], 1e-9);
}

// The report at A1 with one group and one label column over ten rows and three groups: the
// statistics row and the names as the layout gives them.
TEST_F(LineTest, ReportAtA1WithThreeGroups) {
  const char* groups[] = {"a", "b", "c", "a", "b", "c", "a", "b", "c", "a"};
  for (int i = 0; i < 10; ++i) {
    data->range("AA1").offset(i, 0).setValue(T(groups[i]));
    data->range("AB1").offset(i, 0).setValue(T(i < 5 ? "p" : "q"));
    data->range("AC1").offset(i, 0).setValue(V(i + 1));
  }
  auto form = open<Dorn_Chart::frmChartLine1>("AA1:AC10");
  form->get<TextBox>("txtTargetRange").setText("$A$1");
  form->userClick("cmdOK");
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(formula("J3"), "=G3");
  EXPECT_EQ(formula("K3"), "=H3");
  const std::string kept = "IF(($E$3:$E$12=J3)*($F$3:$F$12=K3)*($C$3:$C$12<>\"\"),$C$3:$C$12,\"\")";
  EXPECT_EQ(formula("L3"), "=IF(COUNT(" + kept + ")<1,\"\",SUM(" + kept + ")/COUNT(" + kept + "))");
  EXPECT_EQ(refersTo("StatRng_1"), "=OFFSET($L$3,,MATCH($K$1,$L$2:$S$2,0)-1,3,1)");
  EXPECT_EQ(refersTo("StatRng_2"), "=OFFSET($L$6,,MATCH($K$1,$L$2:$S$2,0)-1,3,1)");
  // Label p, group a: rows 1 and 4 (1, 4); label q, group c: rows 6 and 9 (6, 9).
  EXPECT_DOUBLE_EQ(number("L3"), 2.5);
  EXPECT_DOUBLE_EQ(number("L8"), 7.5);
  EXPECT_DOUBLE_EQ(number("S8"), 36 + 81);
}

// A second report on the sheet redefines the names of the first: asked once, No writes
// nothing. A target on another sheet takes the whole report, names and chart, there.
TEST_F(LineOneYTest, NamesAreAskedAboutAndAnotherSheetTakesTheReport) {
  run<Dorn_Chart::frmChartLine1>("A1:C37", {{"chkLabel", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  ui.addAnswer("Yes");  // the first report's chart would go
  ui.addAnswer("No");
  auto form = open<Dorn_Chart::frmChartLine1>("A1:C37");
  form->userSetValue("chkLabel", "1");
  form->get<TextBox>("txtTargetRange").setText("$AA$1");
  form->userClick("cmdOK");
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_NE(messages().back().find("StatRng_1"), std::string::npos) << messages().back();
  EXPECT_TRUE(data->range("AA1").value().isEmpty());
  auto& other = book->worksheets().add();
  other.setName("Other");
  data->activate();
  form->get<TextBox>("txtTargetRange").setText("Other!$B$2");
  form->userClick("cmdOK");
  ASSERT_EQ(messages().size(), 2u) << messages().back();
  EXPECT_EQ(other.range("B2").value().asText(), "Original Data");
  EXPECT_EQ(refersTo("Gp", &other), "=Other!$F$4:$F$39");
  EXPECT_EQ(chart("TavoxStat_LineChart", &other).SeriesCollection(1).Values().formula(), "='Other'!StatRng_1");
  EXPECT_TRUE(hasChart("TavoxStat_LineChart"));  // the first report's chart stays
}

// Several group or label columns are joined with "|": "A","BC" and "AB","C" are two groups;
// a row with one empty cell is in none. I·J = 6 rows of statistics pass the 4 data rows: a
// user's cell there is asked about before anything is written.
TEST_F(LineTest, JoinedKeysAndTheWholeBlockAskedFirst) {
  cells("A1", {T("A"), T("AB"), T("A"), T("AB"), T("Z")});
  cells("B1", {T("BC"), T("C"), T("BC"), T("C"), {}});
  cells("C1", {T("x"), T("y"), T("z"), T("x"), T("x")});
  cells("D1", {V(1), V(2), V(3), V(4), V(5)});
  data->range("H8").setValue(T("mine"));
  ui.addAnswer("No");
  auto form = open<Dorn_Chart::frmChartLine1>("A1:D5");
  form->get<TextBox>("txtGrpRange").setText("$A$1:$B$5");
  form->get<TextBox>("txtLblRange").setText("$C$1:$C$5");
  form->get<TextBox>("txtDataRange").setText("$D$1:$D$5");
  form->get<TextBox>("txtTargetRange").setText("$F$1");
  form->userClick("cmdOK");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_EQ(text("F1"), "");
  ui.addAnswer("Yes");
  form->userClick("cmdOK");
  ASSERT_EQ(messages().size(), 2u);
  // Copy F:I, keys K:N (unique groups M, labels N), statistics P, Q, R:Y.
  EXPECT_EQ(text("M3"), "A|BC");
  EXPECT_EQ(text("M4"), "AB|C");
  EXPECT_EQ(text("M5"), "");
  EXPECT_EQ(text("K7"), "");  // the row with an empty cell
  // Sums of label x: A|BC 1, AB|C 4; y: 0, 2; z: 3, 0.
  expectNumbers("T3", {1, 4, 0, 2, 3, 0});
  EXPECT_EQ(chart("TavoxStat_LineChart").SeriesCollection().Count(), 3);
}

// Line plot of several Y: groups A, 0, C (an empty group cell at row 4), Y1 with a blank.
class LineMultiYTest : public LineTest {
 protected:
  void SetUp() override {
    cells("A1", {T("g"), T("y1"), T("y2")});
    for (int i = 0; i < 20; ++i) {
      const fm::Value groups[] = {T("A"), V(0), T("C")};
      auto row = data->range("A2").offset(i, 0);
      if (i != 4) row.setValue(groups[i % 3]);
      if (i != 9) row.offset(0, 1).setValue(V((i * 3) % 11 + 1));
      row.offset(0, 2).setValue(V((i * 5) % 13 + 0.5));
    }
  }
};

// The report at E1: copy E:G, keys I, unique J, labels K, statistics M:AB (Y1, Y2 per
// statistic), selector N1.
TEST_F(LineMultiYTest, StatisticsNamesAndChartsOfThreeGroupsByTwoY) {
  run<Dorn_Chart::frmChartLine2>("A1:C21", {{"chkLabel", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(text("J3"), "A");
  EXPECT_DOUBLE_EQ(number("J4"), 0);
  EXPECT_EQ(text("J5"), "C");
  EXPECT_EQ(text("J6"), "");
  EXPECT_EQ(text("K4"), "Y2");
  EXPECT_EQ(text("M2"), "Y1 Average");
  EXPECT_EQ(text("AB2"), "Y2 Sum of Square");
  for (int g = 0; g < 3; ++g)
    for (int m = 0; m < 8; ++m)
      for (int j = 0; j < 2; ++j)
        EXPECT_NEAR(number(data->range("M3").offset(g, 2 * m + j)), kMultiYStats[g][m][j], 1e-9) << g << m << j;
  EXPECT_EQ(refersTo("DS"), "=Data!$I$3:$I$22");
  // Grp_ names are 1 x 2, Y_ names 3 x 1.
  EXPECT_DOUBLE_EQ(evalNumber("=ROWS(Grp_3)*10+COLUMNS(Grp_3)"), 12);
  EXPECT_DOUBLE_EQ(evalNumber("=ROWS(Y_2)*10+COLUMNS(Y_2)"), 31);
  EXPECT_NEAR(evalNumber("=INDEX(Grp_2,1,2)"), kMultiYStats[1][0][1], 1e-9);
  set("N1", T("Median"));
  EXPECT_NEAR(evalNumber("=INDEX(Grp_2,1,2)"), kMultiYStats[1][3][1], 1e-9);
  EXPECT_NEAR(evalNumber("=INDEX(Y_1,3)"), kMultiYStats[2][3][0], 1e-9);

  auto& byGroup = chart("TavoxStat_LineChartY");
  auto& byY = chart("TavoxStat_LineChartYLegend");
  ASSERT_EQ(byGroup.SeriesCollection().Count(), 3);
  ASSERT_EQ(byY.SeriesCollection().Count(), 2);
  EXPECT_EQ(byGroup.ChartTitle().Text(), "Y Variables is X Axes");
  EXPECT_EQ(byGroup.SeriesCollection(3).Values().formula(), "='Data'!Grp_3");
  EXPECT_EQ(byGroup.SeriesCollection(3).XValues().formula(), "='Data'!R3C11:R4C11");
  EXPECT_EQ(byY.SeriesCollection(2).Name(), "='Data'!R4C11");
  EXPECT_EQ(byY.SeriesCollection(2).XValues().formula(), "='Data'!R3C10:R5C10");
  auto& objects = data->chartObjects();
  const double H = std::nearbyint(16 * data->range("E1").height());
  EXPECT_DOUBLE_EQ(objects.Item("TavoxStat_LineChartY").Top(), data->range("M7").top());
  EXPECT_DOUBLE_EQ(objects.Item("TavoxStat_LineChartYLegend").Top(), data->range("M7").top() + H);
}

// More Y columns than data rows: the Y labels run below the data and the block takes them.
TEST_F(LineTest, MoreYThanRowsTakesTheLabelsIntoTheBlock) {
  cells("A1", {T("a"), T("b")});
  for (int j = 0; j < 4; ++j) cells(std::string(1, static_cast<char>('B' + j)) + "1", {V(j), V(j + 1)});
  data->range("K6").setValue(T("mine"));  // the fourth label's cell (report at H1: labels K3:K6)
  ui.addAnswer("No");
  run<Dorn_Chart::frmChartLine2>("A1:E2");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_EQ(text("K6"), "mine");
}

// Pie of B, A, B, C with 1, 2, 3, 4: sums B 4, A 2, C 4 (a tie). The report at D1: copy D:E,
// lists G, counts J:K, sums M (labels), N, O (sorted), P (sorted labels), settings R:S.
class PieTest : public LineTest {
 protected:
  void SetUp() override {
    cells("A1", {T("g"), T("B"), T("A"), T("B"), T("C")});
    column("B1", "v", {1, 2, 3, 4});
  }
  void expectPie(std::initializer_list<double> values, std::initializer_list<const char*> labels) {
    int i = 1;
    for (double v : values) EXPECT_DOUBLE_EQ(evalNumber("=INDEX(PieSource," + std::to_string(i++) + ")"), v);
    i = 1;
    for (const char* l : labels) EXPECT_EQ(evalText("=INDEX(PieLabels," + std::to_string(i++) + ")"), l);
  }
};

TEST_F(PieTest, SortedSlicesKeepTheirLabelsLiveAndFrozen) {
  run<Dorn_Chart::frmChartPie>("A1:B5", {{"chkLabel", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(text("N2"), "Group 1");
  expectNumbers("N3", {4, 2, 4});
  // Ordered, increasing by default: ties in the order of the categories.
  expectNumbers("O3", {2, 4, 4});
  EXPECT_EQ(text("P3"), "A");
  EXPECT_EQ(text("P4"), "B");
  EXPECT_EQ(text("P5"), "C");
  EXPECT_EQ(text("S2"), "Yes");
  EXPECT_EQ(text("S3"), "1. Yes");
  EXPECT_EQ(text("S4"), "2. No");
  EXPECT_EQ(text("R4"), "Decreasing");
  EXPECT_EQ(text("R5"), "Label Containt Values");
  EXPECT_EQ(text("R1"), "Setting for Chart");
  EXPECT_EQ(data->range("S4").interior().colorIndex(), 34);
  expectPie({2, 4, 4}, {"A", "B", "C"});
  set("S4", T("1. Yes"));
  expectPie({4, 4, 2}, {"B", "C", "A"});
  set("S3", T("2. No"));
  expectPie({4, 2, 4}, {"B", "A", "C"});

  auto& pie = chart("TavoxStat_PieChart");
  EXPECT_EQ(pie.ChartType(), ch::xl3DPie);
  ASSERT_EQ(pie.SeriesCollection().Count(), 1);
  auto& s = pie.SeriesCollection(1);
  EXPECT_EQ(s.Values().formula(), "='Data'!PieSource");
  EXPECT_EQ(s.XValues().formula(), "='Data'!PieLabels");
  EXPECT_TRUE(s.HasDataLabels());
  EXPECT_TRUE(s.DataLabels().ShowPercent());
  EXPECT_EQ(s.DataLabels().NumberFormat(), "0.00%");
  EXPECT_EQ(pie.ChartTitle().Text(), "Pie Chart");
  EXPECT_EQ(pie.Legend().Position(), ch::xlLegendPositionRight);
  // Seven rows (the settings table) and one empty row: the chart at row 9.
  EXPECT_DOUBLE_EQ(data->chartObjects().Item("TavoxStat_PieChart").Top(), data->range("D9").top());
  EXPECT_DOUBLE_EQ(data->chartObjects().Item("TavoxStat_PieChart").Width(), 380);
}

TEST_F(PieTest, FrozenPieSwitchesOrderOnlyAndFlatPieInChinese) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  run<Dorn_Chart::frmChartPie>("A1:B5", {{"chkLabel", "1"},
                                         {"chkIncludeFormula", "0"},
                                         {"chk3D", "0"},
                                         {"chkDesc", "1"},
                                         {"chkPercent", "0"},
                                         {"chkValue", "0"},
                                         {"chkCategory", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(text("N2"), "组1");
  EXPECT_EQ(text("S2"), "否");
  EXPECT_EQ(text("S4"), "1、是");
  EXPECT_EQ(formula("O3"), "4");
  expectPie({4, 4, 2}, {"B", "C", "A"});
  set("S4", T("2、否"));  // frozen: the decreasing cell changes nothing
  expectPie({4, 4, 2}, {"B", "C", "A"});
  set("S3", T("2、否"));
  expectPie({4, 2, 4}, {"B", "A", "C"});
  auto& pie = chart("TavoxStat_PieChart");
  EXPECT_EQ(pie.ChartType(), ch::xlPie);
  EXPECT_EQ(pie.ChartTitle().Text(), "饼图");
  auto& s = pie.SeriesCollection(1);
  EXPECT_TRUE(s.HasDataLabels());
  EXPECT_FALSE(s.DataLabels().ShowValue());
  EXPECT_FALSE(s.DataLabels().ShowPercent());
  EXPECT_FALSE(s.DataLabels().ShowCategoryName());
}

// Sums of two data columns per category (0 a category, an empty cell none) against pandas,
// sorted decreasing with their labels; the selector picks the other group column.
TEST_F(LineTest, PieSumsAndOrderAgreeWithPandas) {
  for (int i = 0; i < 30; ++i) {
    auto row = data->range("A1").offset(i, 0);
    const char* cats[] = {"p", "q", "r", "s"};
    if (i == 3) row.setValue(V(0));
    else if (i != 10) row.setValue(T(cats[(i * 7) % 4]));
    row.offset(0, 1).setValue(T(i % 2 ? "odd" : "even"));
    row.offset(0, 2).setValue(V(i % 5 + 1));
    row.offset(0, 3).setValue(V((i * 3) % 7));
  }
  auto form = open<Dorn_Chart::frmChartPie>("A1:D30");
  form->get<TextBox>("txtGrpRange").setText("$A$1:$B$30");
  form->get<TextBox>("txtDataRange").setText("$C$1:$D$30");
  form->userSetValue("chkDesc", "1");
  form->userClick("cmdOK");
  ASSERT_TRUE(messages().empty()) << messages().front();
  // Report at F1 (G = 2, M = 2): labels Q, sums R, sorted S, sorted labels T.
  const char* cats[] = {"p", "s", "r", "0", "q"};
  for (int k = 0; k < 5; ++k) {
    EXPECT_DOUBLE_EQ(number(data->range("R3").offset(k, 0)), kPieSums[k]) << k;
    EXPECT_DOUBLE_EQ(number(data->range("S3").offset(k, 0)), kPieSortedDown[k]) << k;
    const auto label = data->range("T3").offset(k, 0).value();
    const std::string shown = label.isNumber() ? "0" : label.asText();
    EXPECT_EQ(shown, cats[kPieSortedDownIndex[k]]) << k;
  }
  set("R2", T("Group 2"));
  EXPECT_EQ(text("Q3"), "even");
  EXPECT_EQ(text("Q5"), "");
}

// Area graph over X (dates) of three Y: coefficients against numpy, ranks, the floors.
class AreaTest : public LineTest {
 protected:
  void SetUp() override {
    cells("A1", {T("x")});
    cells("B1", {T("a"), T("b"), T("c")});
    for (int i = 0; i < 12; ++i) {
      auto row = data->range("A2").offset(i, 0);
      row.setValue(V(45000 + i));
      row.setNumberFormat("yyyy-mm-dd");
      row.offset(0, 1).setValue(V((i * 7) % 10 + 3));
      row.offset(0, 2).setValue(V((i * 3) % 8 + 10));
      row.offset(0, 3).setValue(V(std::sin(i) + 2));
    }
  }
};

// The report at F1: copy F:I, coefficients K:M (rows 2-4), stack order O:P.
TEST_F(AreaTest, CoefficientsRanksAndLayers) {
  run<Dorn_Chart::frmChartArea>("A1:D13", {{"chkLabel", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(text("G2"), "Y1");
  EXPECT_EQ(data->range("F3").numberFormat().value_or(""), "yyyy-mm-dd");
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(number(data->range("L2").offset(i, 0)), kAreaCV[i], 1e-12) << i;
  expectNumbers("M2", {3, 1, 2});
  EXPECT_EQ(text("P2"), "1. Select by Yourself");
  EXPECT_EQ(text("O5"), "Top Floor");
  EXPECT_EQ(text("O6"), "2nd Floor");
  EXPECT_EQ(text("O7"), "1st Floor");
  EXPECT_EQ(text("P5"), "Y3");
  EXPECT_EQ(text("P7"), "Y1");
  // Chosen floors: layer 1 (bottom) is Y1.
  EXPECT_EQ(evalText("=YName_1"), "Y1");
  EXPECT_NEAR(evalNumber("=INDEX(Y_3,1)"), std::sin(0) + 2, 1e-12);
  set("P7", T("Y2"));
  EXPECT_EQ(evalText("=YName_1"), "Y2");
  // By variation: Y2, Y3, Y1 from the bottom.
  set("P2", T("2. Order by Variation"));
  EXPECT_EQ(evalText("=YName_1"), "Y2");
  EXPECT_EQ(evalText("=YName_2"), "Y3");
  EXPECT_EQ(evalText("=YName_3"), "Y1");
  EXPECT_DOUBLE_EQ(evalNumber("=INDEX(Y_3,2)"), 10);

  auto& area = chart("TavoxStat_AreaChart");
  EXPECT_EQ(area.ChartType(), ch::xlAreaStacked);
  ASSERT_EQ(area.SeriesCollection().Count(), 3);
  EXPECT_EQ(area.SeriesCollection(2).Name(), "='Data'!YName_2");
  EXPECT_EQ(area.SeriesCollection(2).Values().formula(), "='Data'!Y_2");
  EXPECT_EQ(area.SeriesCollection(2).XValues().formula(), "='Data'!R3C6:R14C6");
  auto& axis = area.Axes(ch::xlCategory, ch::xlPrimary);
  EXPECT_EQ(axis.TickLabels().Orientation(), ch::xlTickLabelOrientationUpward);
  EXPECT_EQ(axis.TickLabels().NumberFormat(), "yyyy-mm-dd");
  EXPECT_FALSE(area.HasTitle());
  EXPECT_DOUBLE_EQ(data->chartObjects().Item("TavoxStat_AreaChart").Width(), 450);
  EXPECT_DOUBLE_EQ(data->chartObjects().Item("TavoxStat_AreaChart").Top(), data->range("F16").top());
}

// Equal coefficients (Y2 = 2·Y1) give each Y a layer of its own, in column order; a Y whose
// coefficient is an error (mean 0) stacks last and the others still draw; frozen alike.
TEST_F(LineTest, EqualAndErrorCoefficientsStillGiveEveryYOneLayer) {
  cells("A1", {V(1), V(2), V(3), V(4)});
  cells("B1", {V(-1), V(1), V(-2), V(2)});
  cells("C1", {V(3), V(1), V(4), V(1)});
  cells("D1", {V(6), V(2), V(8), V(2)});
  run<Dorn_Chart::frmChartArea>("A1:D4", {{"chkIncludeFormula", "0"}, {"cmbVariableOrder", "2. Order by Variation"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  // Report at F1: coefficients L2:L4, ranks M2:M4.
  EXPECT_TRUE(isError("L2"));
  EXPECT_DOUBLE_EQ(number("L3"), number("L4"));
  expectNumbers("M2", {3, 1, 2});
  EXPECT_EQ(evalText("=YName_1"), "Y2");
  EXPECT_EQ(evalText("=YName_2"), "Y3");
  EXPECT_EQ(evalText("=YName_3"), "Y1");
  EXPECT_DOUBLE_EQ(evalNumber("=INDEX(Y_3,2)"), 1);
  // K + 4 rows: the stack table reaches row 7 below the four data rows.
  EXPECT_EQ(text("O7"), "1st Floor");
}

// A 4 x 3 table: 2 column series of 3 points, 3 row series of 2 points; the label flag
// changes nothing.
TEST_F(LineTest, TwoWayTableByColumnsAndRows) {
  cells("A1", {T("t"), T("r1"), T("r2"), T("r3")});
  cells("B1", {T("a"), V(1), V(2), V(3)});
  cells("C1", {T("b"), V(4), V(5), V(6)});
  run<Dorn_Chart::frmChartLineTwoWay>("A1:C4", {{"chkLabel", "1"}, {"chkSymbol", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  // Report at E1, the table from E3.
  EXPECT_EQ(text("E1"), "Original Data");
  EXPECT_EQ(text("E3"), "t");
  EXPECT_DOUBLE_EQ(number("G6"), 6);
  auto& byColumn = chart("TavoxStat_LineColumnChart");
  auto& byRow = chart("TavoxStat_LineRowChart");
  EXPECT_EQ(byColumn.ChartType(), ch::xlLineMarkers);
  ASSERT_EQ(byColumn.SeriesCollection().Count(), 2);
  ASSERT_EQ(byRow.SeriesCollection().Count(), 3);
  EXPECT_EQ(byColumn.SeriesCollection(2).Name(), "='Data'!R3C7");
  EXPECT_EQ(byColumn.SeriesCollection(2).Values().formula(), "='Data'!R4C7:R6C7");
  EXPECT_EQ(byColumn.SeriesCollection(2).XValues().formula(), "='Data'!R4C5:R6C5");
  EXPECT_EQ(byRow.SeriesCollection(3).Name(), "='Data'!R6C5");
  EXPECT_EQ(byRow.SeriesCollection(3).Values().formula(), "='Data'!R6C6:R6C7");
  EXPECT_EQ(byRow.SeriesCollection(3).XValues().formula(), "='Data'!R3C6:R3C7");
  EXPECT_EQ(byRow.SeriesCollection(1).MarkerStyle(), ch::xlMarkerStyleNone);
  auto& objects = data->chartObjects();
  const double H = std::nearbyint(16 * data->range("E1").height());
  EXPECT_DOUBLE_EQ(objects.Item("TavoxStat_LineColumnChart").Top(), data->range("E8").top());
  EXPECT_DOUBLE_EQ(objects.Item("TavoxStat_LineRowChart").Top(), data->range("E8").top() + H);
}

// Refusals, each before anything is written: the target cell stays empty.
TEST_F(LineTest, RefusalsBeforeAnythingIsWritten) {
  cells("A1", {T("a"), T("b"), {}, T("a")});
  cells("B1", {T("x"), T("y"), T("x"), T("y")});
  cells("C1", {V(1), V(2), V(3), V(4)});
  cells("D1", {V(5), V(6), V(7), V(8)});
  cells("E1", {{}, {}, {}, {}});
  struct Case {
    const char* dialog;
    std::vector<std::pair<const char*, const char*>> boxes;
    const char* message;
  } cases[] = {
      {"one", {{"txtGrpRange", "$A$1:$A$3"}, {"txtLblRange", "$B$1:$B$4"}, {"txtDataRange", "$C$1:$C$4"}},
       "The ranges must have the same number of rows!"},
      {"one", {{"txtGrpRange", "$E$1:$E$4"}, {"txtLblRange", "$B$1:$B$4"}, {"txtDataRange", "$C$1:$C$4"}},
       "The group range holds no group!"},
      {"one", {{"txtGrpRange", "$A$1:$A$4"}, {"txtLblRange", "$E$1:$E$4"}, {"txtDataRange", "$C$1:$C$4"}},
       "The label range holds no label!"},
      {"one", {{"txtGrpRange", "$A$1:$A$4"}, {"txtLblRange", "$B$1:$B$4"}, {"txtDataRange", "$C$1:$D$4"}},
       "Data range must only one column!"},
      {"one", {{"txtGrpRange", "$A$1:$A$4"}, {"txtLblRange", "$B$1:$B$4"}, {"txtDataRange", "$C$1:$C$4"}, {"cmbStat", "Mean"}},
       "Please select from list items!"},
      {"multi", {{"txtGrpRange", "$E$1:$E$4"}, {"txtDataRange", "$C$1:$D$4"}}, "The group range holds no group!"},
      {"multi", {{"txtGrpRange", "$A$1:$A$4"}, {"txtDataRange", "$C$1:$D$3"}}, "The ranges must have the same number of rows!"},
      {"pie", {{"txtGrpRange", "$E$1:$E$4"}, {"txtDataRange", "$C$1:$C$4"}}, "The group range holds no category!"},
      {"pie", {{"txtGrpRange", "$A$1:$C$4"}, {"txtDataRange", "$D$1:$D$4"}}, "At most 2 group columns are allowed!"},
      {"area", {{"txtXAxesRange", "$A$1:$B$4"}, {"txtDataRange", "$C$1:$D$4"}}, "The X axes range must be one column!"},
      {"area", {{"txtXAxesRange", "$A$1:$A$3"}, {"txtDataRange", "$C$1:$D$4"}},
       "The X axes range and the data range must have the same number of rows!"},
      {"area", {{"txtXAxesRange", ""}, {"txtDataRange", "$C$1:$D$4"}}, "X axes range is error!"},
      {"two", {{"txtDataRange", "$C$1:$D$1"}}, "The table needs at least 2 rows and 2 columns (its first row and column are the labels)!"},
      {"two", {{"txtDataRange", "$C$1:$C$4"}}, "The table needs at least 2 rows and 2 columns (its first row and column are the labels)!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::unique_ptr<platform::forms::Form> form;
    const std::string which = c.dialog;
    if (which == "one") form = open<Dorn_Chart::frmChartLine1>("A1:C4");
    else if (which == "multi") form = open<Dorn_Chart::frmChartLine2>("A1:C4");
    else if (which == "pie") form = open<Dorn_Chart::frmChartPie>("A1:C4");
    else if (which == "area") form = open<Dorn_Chart::frmChartArea>("A1:C4");
    else form = open<Dorn_Chart::frmChartLineTwoWay>("A1:C4");
    for (auto [box, value] : c.boxes) form->userSetValue(box, value);
    form->get<TextBox>("txtTargetRange").setText("$H$1");
    const std::size_t before = messages().size();
    form->userClick("cmdOK");
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(data->range("H1").value().isEmpty());
  }
}

TEST_F(LineTest, DialogsFillTheirBoxesFromTheSelection) {
  struct Case {
    const char* dialog;
    const char* selection;
    std::vector<std::pair<const char*, const char*>> boxes;
  } cases[] = {
      {"one", "A1:C10", {{"txtGrpRange", "$A$1:$A$10"}, {"txtLblRange", "$B$1:$B$10"}, {"txtDataRange", "$C$1:$C$10"}, {"txtTargetRange", "$E$1"}}},
      {"one", "B2", {{"txtGrpRange", "$B$2"}, {"txtLblRange", "$C$2"}, {"txtDataRange", "$D$2"}, {"txtTargetRange", "$D$2"}}},
      {"multi", "A1:A20", {{"txtGrpRange", "$A$1:$A$20"}, {"txtDataRange", ""}, {"txtTargetRange", "$C$1"}}},
      {"pie", "A1:C20", {{"txtGrpRange", "$A$1:$B$20"}, {"txtDataRange", "$C$1:$C$20"}, {"txtTargetRange", "$E$1"}}},
      {"area", "A1:D25", {{"txtXAxesRange", "$A$1:$A$25"}, {"txtDataRange", "$B$1:$D$25"}, {"txtTargetRange", "$F$1"}}},
      {"two", "A1:D5", {{"txtDataRange", "$A$1:$D$5"}, {"txtTargetRange", "$F$1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + c.selection);
    std::unique_ptr<platform::forms::Form> form;
    const std::string which = c.dialog;
    if (which == "one") form = open<Dorn_Chart::frmChartLine1>(c.selection);
    else if (which == "multi") form = open<Dorn_Chart::frmChartLine2>(c.selection);
    else if (which == "pie") form = open<Dorn_Chart::frmChartPie>(c.selection);
    else if (which == "area") form = open<Dorn_Chart::frmChartArea>(c.selection);
    else form = open<Dorn_Chart::frmChartLineTwoWay>(c.selection);
    for (auto [box, value] : c.boxes) EXPECT_EQ(form->get<TextBox>(box).text(), value) << box;
  }
  auto pie = open<Dorn_Chart::frmChartPie>("A1:C20");
  EXPECT_EQ(pie->caption(), "Pie Chart");
  for (const char* box : {"chk3D", "chkOrder", "chkValue", "chkPercent", "chkCategory", "chkIncludeFormula"})
    EXPECT_EQ(pie->get<platform::forms::CheckBox>(box).value(), 1) << box;
  EXPECT_EQ(pie->get<platform::forms::CheckBox>("chkDesc").value(), 0);
  auto one = open<Dorn_Chart::frmChartLine1>("A1:C10");
  EXPECT_EQ(one->get<platform::forms::CheckBox>("chkSymbol").value(), 1);
  EXPECT_EQ(Dorn_Func::BoxText(*one, "cmbStat"), "Average");
  // The lists are compared exactly when the box is left; a wrong text takes the first item.
  auto area = open<Dorn_Chart::frmChartArea>("A1:D25");
  EXPECT_EQ(Dorn_Func::BoxText(*area, "cmbVariableOrder"), "1. Select by Yourself");
  struct Leave {
    platform::forms::Form* form;
    const char* box;
    const char* typed;
    const char* message;
    const char* after;
  } leaving[] = {
      {one.get(), "cmbStat", "average", "Please select from list items!", "Average"},
      {one.get(), "cmbStat", "", "It can't be empty!", ""},
      {area.get(), "cmbVariableOrder", "2. order by Variation", "Please select from list items!", "1. Select by Yourself"},
  };
  for (const Leave& c : leaving) {
    c.form->userSetValue(c.box, c.typed);
    c.form->userClick("chkLabel");
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_EQ(Dorn_Func::BoxText(*c.form, c.box), c.after);
  }
}

}  // namespace charts_line_test
