// The bar charts of one Y, of multiple Y and of counts of unique values. The statistics and
// counts of a seeded data set are checked against pandas (bar_grouped_reference.py, whose
// output is bar_grouped_references.inc): per category, per combination in odometer order, and
// across the stack tables; the formula texts against the report laid out by hand at A1.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/charts/bar_statistic.h"
#include "analyses/charts/frmChartBarCategory.h"
#include "analyses/charts/frmChartBarMultiY.h"
#include "analyses/charts/frmChartBarOneY.h"
#include "charts_fixture.h"
#include "platform/chart/axis.h"
#include "platform/chart/constants.h"
#include "platform/chart/text.h"
#include "platform/forms/controls.h"

namespace charts_bar_grouped_test {

using charts_testing::ChartsTest;
using charts_testing::T;
using charts_testing::V;
using Dorn_Chart::frmChartBarCategory;
using Dorn_Chart::frmChartBarMultiY;
using Dorn_Chart::frmChartBarOneY;
using platform::forms::ComboBox;
using platform::forms::TextBox;
using platform::sheet::Worksheet;

constexpr double kNone = -1e300;       // the empty text

#include "bar_grouped_references.inc"

// The seeded data in A1:D25 under the labels g1, g2, y1, y2.
class BarGroupedTest : public ChartsTest {
 protected:
  void SetUp() override {
    const std::vector<platform::formula::Value>* columns[] = {&kG1, &kG2, &kY1, &kY2};
    const char* labels[] = {"g1", "g2", "y1", "y2"};
    for (int c = 0; c < 4; ++c) {
      data->range("A1").offset(0, c).setValue(T(labels[c]));
      for (std::size_t i = 0; i < columns[c]->size(); ++i)
        data->range("A2").offset(static_cast<std::int32_t>(i), c).setValue((*columns[c])[i]);
    }
  }
  // Runs a dialog with the labels ticked onto a new sheet, the statistic item `stat` (from 1)
  // chosen when there is one; the new sheet.
  template <class F>
  Worksheet& report(const std::string& selection, int stat = 0,
                    std::vector<std::pair<std::string, std::string>> more = {}) {
    more.insert(more.begin(), {{"chkLabel", "1"}, {"chkOutputToNewSheet", "1"}});
    if (stat > 0) more.push_back({"cmbStat", std::string(Dorn_Chart::kStatItemsEn[stat - 1])});
    run<F>(selection, more);
    EXPECT_TRUE(messages().empty()) << messages().front();
    return *app.activeSheet();
  }
  // A cell against a reference: the number, the empty text (a statistic the category's numbers
  // leave undefined) or an error value.
  static void expectValue(const platform::sheet::Range& cell, double expected, const std::string& what) {
    const auto v = cell.value();
    if (expected == kNone) {
      EXPECT_EQ(v, T("")) << what;
    } else if (std::isnan(expected)) {
      EXPECT_TRUE(v.isError()) << what;
    } else {
      ASSERT_TRUE(v.isNumber()) << what;
      EXPECT_NEAR(v.asNumber(), expected, 1e-9 * std::max(1.0, std::abs(expected))) << what;
    }
  }
  static void expectList(const platform::sheet::Range& top, const std::vector<platform::formula::Value>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto got = top.offset(static_cast<std::int32_t>(i), 0).value();
      EXPECT_EQ(got, expected[i]) << top.address() << "+" << i;
    }
    EXPECT_EQ(top.offset(static_cast<std::int32_t>(expected.size()), 0).value(), T("")) << top.address();
  }
};

// One Y by g1 and g2, at A1 of a new sheet: copy A:C, lists E:F, counts H:I, simple K:L,
// cluster N:P (12 combinations), stack from R (g1 down, g2's three categories across S:U).
TEST_F(BarGroupedTest, OneYStatisticsAgreeWithPandas) {
  for (int s = 1; s <= 8; ++s) {
    SCOPED_TRACE(Dorn_Chart::kStatItemsEn[s - 1]);
    Worksheet& sheet = report<frmChartBarOneY>("A1:C25", s);
    expectList(sheet.range("E3"), kList1);
    expectList(sheet.range("F3"), kList2);
    EXPECT_EQ(sheet.range("P2").value(), T(Dorn_Chart::StatName(Dorn_Chart::kStatItemsEn[s - 1], 1033).c_str()));
    for (std::size_t j = 0; j < kList1.size(); ++j) {
      EXPECT_EQ(sheet.range("K3").offset(static_cast<std::int32_t>(j), 0).value(), kList1[j]);
      expectValue(sheet.range("L3").offset(static_cast<std::int32_t>(j), 0), kOneYByG1[j][s - 1], "simple " + std::to_string(j));
    }
    for (std::size_t k = 0; k < kOneYByBoth.size(); ++k) {
      const auto row = static_cast<std::int32_t>(k);
      EXPECT_EQ(sheet.range("N3").offset(row, 0).value(), kList1[k / 3]);
      EXPECT_EQ(sheet.range("O3").offset(row, 0).value(), kList2[k % 3]);
      expectValue(sheet.range("P3").offset(row, 0), kOneYByBoth[k][s - 1], "cluster " + std::to_string(k));
      expectValue(sheet.range("S3").offset(row / 3, row % 3), kOneYByBoth[k][s - 1], "stack " + std::to_string(k));
    }
    // The selector re-points the simple table at g2.
    sheet.range("L2").setValue(T("Group 2"));
    sheet.calculate();
    for (std::size_t j = 0; j < kList2.size(); ++j)
      expectValue(sheet.range("L3").offset(static_cast<std::int32_t>(j), 0), kOneYByG2[j][s - 1], "g2 " + std::to_string(j));
    EXPECT_EQ(sheet.range("K6").value(), T(""));
    EXPECT_EQ(sheet.range("L6").value(), T(""));
  }
}

TEST_F(BarGroupedTest, OneYChartsOneBelowTheOther) {
  Worksheet& sheet = report<frmChartBarOneY>("A1:C25", 1);
  EXPECT_EQ(sheet.range("R1").value(), T("Stack"));
  EXPECT_EQ(sheet.range("S1").value(), T("Group 2"));
  auto& simple = chart("TavoxStat_BarSimpleChart", &sheet);
  auto& cluster = chart("TavoxStat_BarClusterChart", &sheet);
  auto& stack = chart("TavoxStat_BarStackChart", &sheet);
  const std::string s = "='" + sheet.name() + "'!";
  EXPECT_EQ(simple.SeriesCollection(1).Name(), s + "R2C12");
  EXPECT_EQ(simple.SeriesCollection(1).Values().formula(), s + "R3C12:R6C12");
  EXPECT_TRUE(simple.SeriesCollection(1).HasDataLabels());
  ASSERT_EQ(cluster.SeriesCollection().Count(), 1);
  EXPECT_EQ(cluster.SeriesCollection(1).XValues().formula(), s + "R3C14:R14C15");
  EXPECT_FALSE(cluster.SeriesCollection(1).HasDataLabels());
  ASSERT_EQ(stack.SeriesCollection().Count(), 3);
  EXPECT_EQ(stack.ChartType(), platform::chart::xlColumnStacked);
  EXPECT_EQ(stack.SeriesCollection(3).Name(), s + "R2C21");
  EXPECT_EQ(stack.SeriesCollection(3).Values().formula(), s + "R3C21:R6C21");
  EXPECT_EQ(stack.SeriesCollection(3).XValues().formula(), s + "R3C18:R6C18");
  EXPECT_EQ(stack.Legend().Position(), platform::chart::xlLegendPositionRight);
  auto& objects = sheet.chartObjects();
  const double H = std::nearbyint(16 * sheet.range("A1").height());
  const double top = sheet.range("A28").top();  // n + 3 rows below the anchor
  EXPECT_DOUBLE_EQ(objects.Item("TavoxStat_BarSimpleChart").Top(), top);
  EXPECT_DOUBLE_EQ(objects.Item("TavoxStat_BarClusterChart").Top(), top + H);
  EXPECT_DOUBLE_EQ(objects.Item("TavoxStat_BarStackChart").Top(), top + 2 * H);
  EXPECT_DOUBLE_EQ(objects.Item("TavoxStat_BarStackChart").Height(), H);
}

// Multiple Y by g1 and g2, at A1 of a new sheet: copy A:D, lists F:G, counts I:J with the Y row,
// simple L:M, cluster O:R (24 rows, Y fastest), stack T:W (12 rows).
TEST_F(BarGroupedTest, MultiYStatisticsAgreeWithPandas) {
  for (int s = 1; s <= 8; ++s) {
    SCOPED_TRACE(Dorn_Chart::kStatItemsEn[s - 1]);
    Worksheet& sheet = report<frmChartBarMultiY>("A1:D25", s);
    EXPECT_EQ(sheet.range("I5").value(), T("Y"));
    EXPECT_EQ(sheet.range("J5").value(), V(2));
    for (int y = 0; y < 2; ++y)
      expectValue(sheet.range("M3").offset(y, 0), kMultiWhole[y][s - 1], "simple " + std::to_string(y));
    for (std::size_t k = 0; k < kMultiByBoth.size(); ++k) {
      const auto row = static_cast<std::int32_t>(k);
      EXPECT_EQ(sheet.range("O3").offset(row, 0).value(), kList1[k / 6]);
      EXPECT_EQ(sheet.range("P3").offset(row, 0).value(), kList2[k / 2 % 3]);
      EXPECT_EQ(sheet.range("Q3").offset(row, 0).value(), T(k % 2 ? "Y2" : "Y1"));
      expectValue(sheet.range("R3").offset(row, 0), kMultiByBoth[k][s - 1], "cluster " + std::to_string(k));
      expectValue(sheet.range("V3").offset(row / 2, row % 2), kMultiByBoth[k][s - 1], "stack " + std::to_string(k));
    }
    EXPECT_EQ(sheet.range("T14").value(), kList1[3]);
    EXPECT_EQ(sheet.range("U14").value(), kList2[2]);
    // Items 1 to 7 carry the in-cell list that switches the simple table.
    if (s <= 7) {
      EXPECT_EQ(sheet.range("M2").validation().formula1(),
                "1. Average,2. Count,3. Sum,4. Median,5. St. Dev.,6. Min,7. Max");
    }
  }
  Worksheet& sheet = *app.activeSheet();
  auto& stack = chart("TavoxStat_BarStackChart", &sheet);
  ASSERT_EQ(stack.SeriesCollection().Count(), 2);
  const std::string ref = "='" + sheet.name() + "'!";
  EXPECT_EQ(stack.SeriesCollection(2).Name(), ref + "R2C23");
  EXPECT_EQ(stack.SeriesCollection(2).XValues().formula(), ref + "R3C20:R14C21");
  EXPECT_EQ(chart("TavoxStat_BarClusterChart", &sheet).SeriesCollection(1).XValues().formula(), ref + "R3C15:R26C17");
  EXPECT_EQ(chart("TavoxStat_BarSimpleChart", &sheet).SeriesCollection(1).Name(), ref + "R2C13");
}

// The formulas of a report at A1 of three Y beside two groups (data at BA:BE, 10 rows).
TEST_F(BarGroupedTest, MultiYFormulaTexts) {
  data->range("A1:D25").clearContents();
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < 10; ++i) data->range("BA1").offset(i, c).setValue(c < 2 ? T(i % 2 ? "p" : "q") : V(i + c));
  auto form = open<frmChartBarMultiY>("BA1:BE10");
  form->get<TextBox>("txtTargetRange").setText("$A$1");
  form->userClick("cmdOK");
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(formula("N3"),
            "=IF(LEFT($N$2,1)=\"1\",AVERAGE(C3:C12),IF(LEFT($N$2,1)=\"2\",COUNT(C3:C12),IF(LEFT($N$2,1)=\"3\",SUM(C3:C12),"
            "IF(LEFT($N$2,1)=\"4\",MEDIAN(C3:C12),IF(LEFT($N$2,1)=\"5\",STDEV(C3:C12),IF(LEFT($N$2,1)=\"6\",MIN(C3:C12),"
            "MAX(C3:C12)))))))");
  // Every heading and category is looked up as itself, its look-up wildcards escaped.
  auto key = [](const std::string& ref) {
    return "IF(ISTEXT(" + ref + "),SUBSTITUTE(SUBSTITUTE(SUBSTITUTE(" + ref +
           ",\"~\",\"~~\"),\"*\",\"~*\"),\"?\",\"~?\")," + ref + ")";
  };
  EXPECT_EQ(formula("P3"), "=OFFSET($G$3:$G$12,MOD(TRUNC((ROW(1:1)-1)/(VLOOKUP(" + key("$Q$2") +
                               ",$J$2:$K$5,2,FALSE)*VLOOKUP(" + key("$R$2") + ",$J$2:$K$5,2,FALSE)),0),VLOOKUP(" +
                               key("$P$2") + ",$J$2:$K$5,2,FALSE)),0,1,1)");
  EXPECT_EQ(formula("Q3"), "=OFFSET($H$3:$H$12,MOD(TRUNC((ROW(1:1)-1)/VLOOKUP(" + key("$R$2") +
                               ",$J$2:$K$5,2,FALSE),0),VLOOKUP(" + key("$Q$2") + ",$J$2:$K$5,2,FALSE)),0,1,1)");
  EXPECT_EQ(formula("R3"),
            "=OFFSET($M$3:$N$5,MOD(TRUNC((ROW(1:1)-1)/1,0),VLOOKUP(" + key("$R$2") + ",$J$2:$K$5,2,FALSE)),0,1,1)");
  // Each group compared with its category, an empty grouping cell matching none; no mean
  // without a number.
  const std::string kept = "IF(($A$3:$A$12=P3)*($A$3:$A$12<>\"\")*($B$3:$B$12=Q3)*($B$3:$B$12<>\"\"),OFFSET($C$3:$C$12,,MATCH(" +
                           key("R3") + ",$C$2:$E$2,0)-1),\"\")";
  EXPECT_EQ(formula("S3"), "=IF(COUNT(" + kept + ")<1,\"\",AVERAGE(" + kept + "))");
  const std::string stacked =
      "IF(($A$3:$A$12=$U3)*($A$3:$A$12<>\"\")*($B$3:$B$12=$V3)*($B$3:$B$12<>\"\"),OFFSET($C$3:$C$12,,MATCH(" + key("$W$2") +
      ",$C$2:$E$2,0)-1),\"\")";
  EXPECT_EQ(formula("W3"), "=IF(COUNT(" + stacked + ")<1,\"\",AVERAGE(" + stacked + "))");
  // The distinct categories in their order of first appearance, each reading the first cell
  // of its category; the empty text below the last.
  EXPECT_EQ(formula("G3"), "=$A$3");
  EXPECT_EQ(formula("G4"), "=$A$4");
  EXPECT_EQ(formula("G5"), "=\"\"");
  EXPECT_EQ(text("G3"), "q");
  EXPECT_EQ(text("G4"), "p");
  EXPECT_EQ(text("G5"), "");
  EXPECT_EQ(text("W1"), "Y");
  EXPECT_EQ(text("Y2"), "Y3");
  // The statistic cell's list switches the simple table.
  data->range("N2").setValue(T("3. Sum"));
  data->calculate();
  EXPECT_DOUBLE_EQ(number("N3"), 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11);
  EXPECT_EQ(text("S2"), "Average");
}

// Counts of g1 and g2 as data, at A1 of a new sheet: "No." A, copy B:C, unique E:F, category
// H:I, simple K:L (4 rows), cluster N:P (16 rows), cluster-stack R:V (4 rows).
TEST_F(BarGroupedTest, CountsAgreeWithPandas) {
  Worksheet& sheet = report<frmChartBarCategory>("A1:B25");
  EXPECT_EQ(sheet.range("A2").value(), T("No."));
  EXPECT_EQ(sheet.range("A18").value(), V(16));  // numbered on to M^K
  expectList(sheet.range("E3"), kList1);
  expectList(sheet.range("F3"), kList2);
  EXPECT_EQ(sheet.range("I3").value(), V(4));
  EXPECT_EQ(sheet.range("I4").value(), V(3));
  for (std::size_t j = 0; j < 4; ++j) expectValue(sheet.range("L3").offset(static_cast<std::int32_t>(j), 0), kCount1[j], "simple");
  for (std::size_t k = 0; k < 16; ++k) {
    const auto row = static_cast<std::int32_t>(k);
    if (k < kCross.size()) {
      EXPECT_EQ(sheet.range("N3").offset(row, 0).value(), kList1[k / 3]);
      EXPECT_EQ(sheet.range("O3").offset(row, 0).value(), kList2[k % 3]);
      expectValue(sheet.range("P3").offset(row, 0), kCross[k], "cluster " + std::to_string(k));
      expectValue(sheet.range("S3").offset(row / 3, row % 3), kCross[k], "stack " + std::to_string(k));
    } else {
      EXPECT_EQ(sheet.range("N3").offset(row, 0).value(), T(""));
      expectValue(sheet.range("P3").offset(row, 0), 0, "past the combinations");
    }
  }
  EXPECT_EQ(sheet.range("S1").value(), T("Y2"));
  EXPECT_EQ(sheet.range("V2").value(), T(""));
  for (int r = 0; r < 4; ++r) expectValue(sheet.range("V3").offset(r, 0), 0, "no fourth category");
  // Selectors re-point the tables: Y2 in the simple table, Y2 then Y1 in the cluster table.
  sheet.range("K2").setValue(T("Y2"));
  sheet.range("N2").setValue(T("Y2"));
  sheet.range("O2").setValue(T("Y1"));
  sheet.calculate();
  for (std::size_t j = 0; j < 3; ++j) expectValue(sheet.range("L3").offset(static_cast<std::int32_t>(j), 0), kCount2[j], "Y2");
  expectValue(sheet.range("L6"), 0, "past Y2's categories");
  EXPECT_EQ(sheet.range("N3").value(), kList2[0]);
  EXPECT_EQ(sheet.range("O4").value(), kList1[1]);
  expectValue(sheet.range("P4"), kCross[3], "(1, b)");

  // Charts: all stacked, one below the other from M^K + 3 rows below the anchor.
  const char* names[] = {"TavoxStat_BarSimpleChart", "TavoxStat_BarClusterChart1", "TavoxStat_BarStackChart1"};
  const double H = std::nearbyint(16 * sheet.range("A1").height());
  for (int i = 0; i < 3; ++i) {
    auto& c = chart(names[i], &sheet);
    EXPECT_EQ(c.ChartType(), platform::chart::xlColumnStacked) << names[i];
    EXPECT_DOUBLE_EQ(c.Axes(platform::chart::xlValue).MajorUnit(), 1) << names[i];
    EXPECT_DOUBLE_EQ(c.ChartTitle().Font().Size(), 8) << names[i];
    EXPECT_EQ(c.HasLegend(), i == 2) << names[i];
    EXPECT_DOUBLE_EQ(sheet.chartObjects().Item(names[i]).Top(), sheet.range("A20").top() + i * H) << names[i];
  }
  auto& stack = chart(names[2], &sheet);
  ASSERT_EQ(stack.SeriesCollection().Count(), 4);
  const std::string ref = "='" + sheet.name() + "'!";
  EXPECT_EQ(stack.SeriesCollection(2).Name(), ref + "R2C20");
  EXPECT_EQ(stack.SeriesCollection(2).Values().formula(), ref + "R3C20:R6C20");
  EXPECT_EQ(stack.SeriesCollection(2).XValues().formula(), ref + "R3C18:R6C18");
  EXPECT_EQ(chart(names[1], &sheet).SeriesCollection(1).XValues().formula(), ref + "R3C14:R18C15");
}

// (1, 12) and (11, 2) are two combinations, each counted once; a number 0 is a value; an empty
// cell is none.
TEST_F(BarGroupedTest, CountsCompareColumnByColumn) {
  cells("G1", {V(1), V(11), V(0), {}});
  cells("H1", {V(12), V(2), V(12), V(2)});
  run<frmChartBarCategory>("G1:H4");
  ASSERT_TRUE(messages().empty()) << messages().front();
  // The report at J1 (K = 2, M = 3): unique N:O, cluster W:Y (9 rows), stack AA.
  expectList(data->range("N3"), {V(1), V(11), V(0)});
  expectList(data->range("O3"), {V(12), V(2)});
  const double counts[] = {1, 0, 0, 1, 1, 0};
  for (int k = 0; k < 6; ++k) expectValue(data->range("Y3").offset(k, 0), counts[k], std::to_string(k));
  // A heading is looked up as itself: its look-up wildcards escaped.
  const std::string w = "MATCH(IF(ISTEXT($W$2),SUBSTITUTE(SUBSTITUTE(SUBSTITUTE($W$2,\"~\",\"~~\"),\"*\",\"~*\"),\"?\","
                        "\"~?\"),$W$2),$K$2:$L$2,0)";
  const std::string x = "MATCH(IF(ISTEXT($X$2),SUBSTITUTE(SUBSTITUTE(SUBSTITUTE($X$2,\"~\",\"~~\"),\"*\",\"~*\"),\"?\","
                        "\"~?\"),$X$2),$K$2:$L$2,0)";
  EXPECT_EQ(formula("Y3"), "=SUM((OFFSET($K$3:$K$6,," + w + "-1)=W3)*(OFFSET($K$3:$K$6,," + w + "-1)<>\"\")*(OFFSET($K$3:$K$6,," +
                               x + "-1)=X3)*(OFFSET($K$3:$K$6,," + x + "-1)<>\"\"))");
}

// The number 7 and the text "7" are two values, listed apart and each counted for its own
// rows in the simple table, as the cluster and stack tables count them.
TEST_F(BarGroupedTest, ANumberAndTheSameTextAreCountedApart) {
  cells("G1", {T("code"), V(7), T("'7"), V(7), T("A")});  // "'7" is typed as the text "7"
  Worksheet& sheet = report<frmChartBarCategory>("G1:G5");
  // K = 1: "No." A, copy B, unique D, category F:G, simple I:J.
  const std::pair<platform::formula::Value, double> rows[] = {{V(7), 2}, {T("7"), 1}, {T("A"), 1}};
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(sheet.range("I3").offset(j, 0).value(), rows[j].first) << j;
    expectValue(sheet.range("J3").offset(j, 0), rows[j].second, std::to_string(j));
  }
}

// Categories and headings that a look-up would read as patterns ("A*" after "Ab", "?1" after
// "x1", the heading "h?" after "h1"): each is listed and counted as itself.
TEST_F(BarGroupedTest, WildcardsInCategoriesAndHeadingsAreThemselves) {
  cells("G1", {T("h1"), T("Ab"), T("x1"), T("A*"), T("?1"), T("Ab")});
  cells("H1", {T("h?"), T("p"), T("q"), T("p"), T("q"), T("p")});
  run<frmChartBarCategory>("G1:H6", {{"chkLabel", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  expectList(data->range("N3"), {T("Ab"), T("x1"), T("A*"), T("?1")});
  expectList(data->range("O3"), {T("p"), T("q")});
  // The combinations of both columns, "h?" read as its own column: (Ab, p), (Ab, q), (x1, p) ...
  const double counts[] = {2, 0, 0, 1, 1, 0, 0, 1};
  for (int k = 0; k < 8; ++k) expectValue(data->range("Y3").offset(k, 0), counts[k], std::to_string(k));
}

// One data column: the simple table and chart only; three: five charts.
TEST_F(BarGroupedTest, CountsOfOneAndOfThreeColumns) {
  Worksheet& one = report<frmChartBarCategory>("B1:B25");
  EXPECT_EQ(one.chartObjects().Count(), 1);
  EXPECT_EQ(one.range("N1").value(), platform::formula::Value());  // no cluster title
  // K = 1: "No." A, copy B, unique D, category F:G, simple I:J.
  for (std::size_t j = 0; j < 3; ++j) expectValue(one.range("J3").offset(static_cast<std::int32_t>(j), 0), kCount2[j], "Y1");
  Worksheet& three = report<frmChartBarCategory>("A1:C25");
  const char* names[] = {"TavoxStat_BarSimpleChart", "TavoxStat_BarClusterChart1", "TavoxStat_BarClusterChart2",
                         "TavoxStat_BarStackChart1", "TavoxStat_BarStackChart2"};
  ASSERT_EQ(three.chartObjects().Count(), 5);
  for (int i = 1; i < 5; ++i)
    EXPECT_GT(three.chartObjects().Item(names[i]).Top(), three.chartObjects().Item(names[i - 1]).Top()) << names[i];
  // Cluster chart 2 labels its bars by the three category columns of the table of three.
  const std::string x = chart(names[2], &three).SeriesCollection(1).XValues().formula();
  EXPECT_TRUE(x.starts_with("='" + three.name() + "'!R3C20:R") && x.ends_with("C22")) << x;
}

// One group: the one-Y report has no stack table or chart; the multiple-Y report stacks the Y
// columns over the one group's categories.
TEST_F(BarGroupedTest, OneGroup) {
  // G = 1, Y = 1: simple J:K, cluster M:N.
  Worksheet& oneY = report<frmChartBarOneY>("B1:C25", 3);
  EXPECT_FALSE(hasChart("TavoxStat_BarStackChart", &oneY));
  for (std::size_t j = 0; j < 3; ++j) {
    expectValue(oneY.range("K3").offset(static_cast<std::int32_t>(j), 0), kOneYByG2[j][2], "simple");
    expectValue(oneY.range("N3").offset(static_cast<std::int32_t>(j), 0), kOneYByG2[j][2], "cluster");
  }
  // G = 1, Y = 2: cluster M:P (6 rows), stack R:T.
  Worksheet& multi =
      report<frmChartBarMultiY>("B1:D25", 3, {{"txtGrpRange", "$B$1:$B$25"}, {"txtDataRange", "$C$1:$D$25"}});
  EXPECT_EQ(chart("TavoxStat_BarStackChart", &multi).SeriesCollection().Count(), 2);
  EXPECT_EQ(multi.range("O8").value(), T("Y2"));
  EXPECT_EQ(multi.range("R5").value(), kList2[2]);
}

TEST_F(BarGroupedTest, RefusalsBeforeAnythingIsWritten) {
  struct Case {
    const char* group;
    const char* data;
    const char* message;
  } cases[] = {
      {"$A$1:$C$25", "$D$1:$D$25", "At most 2 group columns are allowed!"},
      {"$A$1:$B$24", "$C$1:$D$25", "The group range and the data range must have the same number of rows!"},
  };
  for (const Case& c : cases) {
    for (bool multi : {false, true}) {
      std::unique_ptr<platform::forms::Form> form;
      if (multi) form = open<frmChartBarMultiY>("A1:D25");
      else form = open<frmChartBarOneY>("A1:D25");
      form->get<TextBox>("txtGrpRange").setText(c.group);
      form->get<TextBox>("txtDataRange").setText(c.data);
      const std::size_t before = messages().size();
      form->userClick("cmdOK");
      ASSERT_EQ(messages().size(), before + 1) << c.message;
      EXPECT_EQ(messages().back(), c.message);
      EXPECT_TRUE(data->range("F1").value().isEmpty());
    }
  }
}

// The counts' tables run to M^K + 1 rows: a target too near the sheet's last row is refused
// before anything is written, and so is a data range of empty cells.
TEST_F(BarGroupedTest, CountsPastTheLastRowAreRefused) {
  auto form = open<frmChartBarCategory>("A1:B25");
  form->get<TextBox>("txtTargetRange").setText("$D$1048560");
  form->userClick("cmdOK");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "The report would pass the last row or column of the sheet!");
  EXPECT_TRUE(data->range("D1048560").value().isEmpty());
  // Nothing to count: refused too.
  form->get<TextBox>("txtDataRange").setText("$H$1:$I$5");
  form->get<TextBox>("txtTargetRange").setText("$K$1");
  form->userClick("cmdOK");
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages().back(), "The data range holds no value!");
  EXPECT_TRUE(data->range("K1").value().isEmpty());
  EXPECT_EQ(data->chartObjects().Count(), 0);
}

// A target on another sheet takes the whole report there: tables, names and charts.
TEST_F(BarGroupedTest, TargetOnAnotherSheetTakesTheWholeReport) {
  Worksheet& other = book->worksheets().add();
  other.setName("Other");
  auto form = open<frmChartBarOneY>("A1:C25");
  form->userSetValue("chkLabel", "1");
  form->get<TextBox>("txtTargetRange").setText("Other!$B$2");
  form->userClick("cmdOK");
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(other.range("B2").value(), T("Original Data"));
  EXPECT_EQ(refersTo("D_1", &other), "=Other!$B$4:$B$27");
  EXPECT_EQ(chart("TavoxStat_BarClusterChart", &other).SeriesCollection(1).Values().formula(),
            "='Other'!R4C17:R15C17");
  EXPECT_EQ(data->chartObjects().Count(), 0);
}

TEST_F(BarGroupedTest, DialogsFillTheirBoxesFromTheSelection) {
  struct Case {
    const char* form;
    const char* selection;
    const char* group;
    const char* data;
    const char* target;
  } cases[] = {
      {"frmChartBarOneY", "A1:D20", "$A$1:$C$20", "$D$1:$D$20", "$F$1"},
      {"frmChartBarOneY", "A1:A20", "", "$A$1:$A$20", "$C$1"},
      {"frmChartBarMultiY", "A1:D20", "$A$1:$B$20", "$C$1:$D$20", "$F$1"},
      {"frmChartBarMultiY", "A1:A20", "$A$1:$B$20", "", "$C$1"},
      {"frmChartBarMultiY", "A1:B20", "$A$1:$B$20", "", "$D$1"},
      {"frmChartBarCategory", "A1:D20", nullptr, "$A$1:$D$20", "$F$1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.selection);
    std::unique_ptr<platform::forms::Form> form;
    if (std::string(c.form) == "frmChartBarOneY") form = open<frmChartBarOneY>(c.selection);
    else if (std::string(c.form) == "frmChartBarMultiY") form = open<frmChartBarMultiY>(c.selection);
    else form = open<frmChartBarCategory>(c.selection);
    if (c.group) { EXPECT_EQ(form->get<TextBox>("txtGrpRange").text(), c.group); }
    EXPECT_EQ(form->get<TextBox>("txtDataRange").text(), c.data);
    EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), c.target);
    EXPECT_EQ(form->get<platform::forms::CheckBox>("chkIncludeFormula").value(), 1);
    if (c.group) { EXPECT_EQ(form->get<ComboBox>("cmbStat").text(), "1. Average"); }
  }
}

// The statistic box: left empty or with a text that is no item it is refused; at OK a text
// that is no item (restored from an earlier entry) is refused before anything is written.
TEST_F(BarGroupedTest, StatisticBoxIsChecked) {
  auto form = open<frmChartBarOneY>("A1:C25");
  EXPECT_EQ(form->get<ComboBox>("cmbStat").listCount(), 8);
  struct Case {
    const char* typed;
    const char* message;
    const char* after;
  } cases[] = {
      {"1. average", "Please select from list items!", "1. Average"},
      {"", "It can't be empty!", ""},
      {"8. Sum of Square", "", "8. Sum of Square"},
  };
  for (const Case& c : cases) {
    const std::size_t shown = messages().size();
    form->userSetValue("cmbStat", c.typed);
    form->userClick("txtDataRange");
    EXPECT_EQ(messages().size(), shown + (*c.message ? 1 : 0)) << c.typed;
    if (*c.message) { EXPECT_EQ(messages().back(), c.message); }
    EXPECT_EQ(form->get<ComboBox>("cmbStat").text(), c.after) << c.typed;
  }
  form->get<ComboBox>("cmbStat").setText("9. Mode");
  const std::size_t before = messages().size();
  form->userClick("cmdOK");
  ASSERT_EQ(messages().size(), before + 1);
  EXPECT_EQ(messages().back(), "Please select from list items!");
  EXPECT_EQ(form->get<ComboBox>("cmbStat").text(), "1. Average");
  EXPECT_TRUE(data->range("E1").value().isEmpty());
}

TEST_F(BarGroupedTest, Chinese) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  auto form = open<frmChartBarMultiY>("A1:D25");
  EXPECT_EQ(form->get<ComboBox>("cmbStat").text(), "1、平均值");
  form->userSetValue("chkLabel", "1");
  form->userSetValue("chkOutputToNewSheet", "1");
  form->userClick("cmdOK");
  ASSERT_TRUE(messages().empty()) << messages().front();
  Worksheet& sheet = *app.activeSheet();
  EXPECT_EQ(sheet.range("A1").value(), T("原始数据"));
  EXPECT_EQ(sheet.range("L2").value(), T("变量"));
  EXPECT_EQ(sheet.range("R2").value(), T("平均值"));
  EXPECT_EQ(sheet.range("O2").value(), T("组1"));
  expectValue(sheet.range("R3"), kMultiByBoth[0][0], "cluster");
  EXPECT_EQ(chart("TavoxStat_BarStackChart", &sheet).ChartTitle().Text(), "堆叠");
  Worksheet& counts = report<frmChartBarCategory>("A1:B25");
  EXPECT_EQ(counts.range("A2").value(), T("序号"));
  EXPECT_EQ(counts.range("R1").value(), T("聚类-堆叠"));
  EXPECT_DOUBLE_EQ(chart("TavoxStat_BarSimpleChart", &counts).ChartTitle().Font().Size(), 9);
}

// A row of data under two groups: the count table, taller than the copy, is frozen to values
// with the rest of the report.
TEST_F(BarGroupedTest, TheCountTableIsFrozenAlsoWhereItIsTallerThanTheCopy) {
  data->range("F1:H1").setValue(platform::formula::Array(1, 3, T("x")));
  data->range("F2").setValue(V(1));
  data->range("G2").setValue(V(2));
  data->range("H2").setValue(V(4.2));
  for (bool multi : {false, true}) {
    Worksheet& sheet = multi ? report<frmChartBarMultiY>("F1:H2", 3, {{"chkIncludeFormula", "0"}})
                             : report<frmChartBarOneY>("F1:H2", 3, {{"chkIncludeFormula", "0"}});
    EXPECT_EQ(sheet.range("H4").value(), T("Group 2")) << multi;
    EXPECT_FALSE(sheet.range("I4").hasFormula()) << multi;
    EXPECT_EQ(sheet.range("I4").value(), V(1)) << multi;
  }
}

TEST_F(BarGroupedTest, ValuesOnlyWhenFormulasAreNotKept) {
  Worksheet& sheet = report<frmChartBarOneY>("A1:C25", 3, {{"chkIncludeFormula", "0"}});
  EXPECT_FALSE(sheet.range("P3").hasFormula());
  expectValue(sheet.range("P3"), kOneYByBoth[0][2], "frozen");
  Worksheet& counts = report<frmChartBarCategory>("A1:B25", 0, {{"chkIncludeFormula", "0"}});
  EXPECT_FALSE(counts.range("P3").hasFormula());
  expectValue(counts.range("P3"), kCross[0], "frozen");
}

}  // namespace charts_bar_grouped_test
