// The bar charts of a table: the two-way table and one column of a table, with the category
// tables they open with. Expected sums are worked out by hand from the fixture (each is the
// sum of the listed rows' values).

#include <gtest/gtest.h>

#include <string>

#include "analyses/charts/frmChartBarTableOneColumn.h"
#include "analyses/charts/frmChartBarTableTwoWay.h"
#include "charts_fixture.h"
#include "platform/chart/constants.h"
#include "platform/forms/controls.h"

namespace charts_bar_table_test {

using charts_testing::ChartsTest;
using charts_testing::T;
using charts_testing::V;
using Dorn_Chart::frmChartBarTableOneColumn;
using Dorn_Chart::frmChartBarTableTwoWay;
using platform::forms::TextBox;

class BarTwoWayTest : public ChartsTest {
 protected:
  void SetUp() override {
    // A 3 x 4 block in B2:E4 under labels in row 1 and column A.
    cells("A1", {T("t"), T("r1"), T("r2"), T("r3")});
    const double values[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    for (int j = 0; j < 4; ++j) {
      data->range("A1").offset(0, j + 1).setValue(T("c"));
      for (int i = 0; i < 3; ++i) data->range("B2").offset(i, j).setValue(V(values[i][j]));
    }
  }
};

TEST_F(BarTwoWayTest, TableAndChartsOfABlockWithoutLabels) {
  run<frmChartBarTableTwoWay>("B2:E4");
  ASSERT_TRUE(messages().empty()) << messages().front();
  // The report at G2 (one empty column right of the selection).
  EXPECT_EQ(text("G2"), "Original Data");
  EXPECT_EQ(text("H3"), "Y1");
  EXPECT_EQ(text("K3"), "Y4");
  EXPECT_EQ(text("G4"), "X1");
  EXPECT_EQ(text("G6"), "X3");
  EXPECT_DOUBLE_EQ(number("H4"), 1);
  EXPECT_DOUBLE_EQ(number("K6"), 12);
  EXPECT_EQ(formula("K6"), "12");  // plain values, also with "Include formula" ticked
  auto& cluster = chart("TavoxStat_BarClusterChart");
  auto& stack = chart("TavoxStat_BarStackChart");
  EXPECT_EQ(cluster.ChartType(), platform::chart::xlColumnClustered);
  EXPECT_EQ(stack.ChartType(), platform::chart::xlColumnStacked);
  for (auto* c : {&cluster, &stack}) {
    ASSERT_EQ(c->SeriesCollection().Count(), 3);
    EXPECT_EQ(c->SeriesCollection(2).Name(), "='Data'!R5C7");
    EXPECT_EQ(c->SeriesCollection(2).Values().formula(), "='Data'!R5C8:R5C11");
    EXPECT_EQ(c->SeriesCollection(2).XValues().formula(), "='Data'!R3C8:R3C11");
    EXPECT_TRUE(c->SeriesCollection(3).HasDataLabels());
  }
  EXPECT_EQ(stack.Legend().Position(), platform::chart::xlLegendPositionRight);
  auto& objects = data->chartObjects();
  const double H = std::nearbyint(16 * data->range("G2").height());
  EXPECT_DOUBLE_EQ(objects.Item("TavoxStat_BarClusterChart").Top(), data->range("G8").top());
  EXPECT_DOUBLE_EQ(objects.Item("TavoxStat_BarStackChart").Top(), data->range("G8").top() + H);
  EXPECT_DOUBLE_EQ(objects.Item("TavoxStat_BarStackChart").Width(), 350);
}

TEST_F(BarTwoWayTest, LabelsAreDroppedAndNeverCopied) {
  run<frmChartBarTableTwoWay>("A1:E4", {{"chkLabel", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  // The same table as the block without labels, at G1.
  EXPECT_EQ(text("H2"), "Y1");
  EXPECT_EQ(text("G3"), "X1");
  EXPECT_DOUBLE_EQ(number("H3"), 1);
  EXPECT_DOUBLE_EQ(number("K5"), 12);
  EXPECT_EQ(chart("TavoxStat_BarClusterChart").SeriesCollection().Count(), 3);
}

TEST_F(BarTwoWayTest, LabelledSingleColumnIsRefusedAndSingleRowKept) {
  auto form = run<frmChartBarTableTwoWay>("A1:A4", {{"chkLabel", "1"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "No data column is left after the label column!");
  EXPECT_EQ(text("C1"), "c");  // the target cell is left as it was
  form.reset();
  // One row is never a label row: only its first column goes, one series remains.
  run<frmChartBarTableTwoWay>("A2:E2", {{"chkLabel", "1"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(chart("TavoxStat_BarStackChart").SeriesCollection().Count(), 1);
  EXPECT_EQ(text("K3"), "Y4");
  EXPECT_DOUBLE_EQ(number("H4"), 1);
}

TEST_F(BarTwoWayTest, Chinese) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  run<frmChartBarTableTwoWay>("B2:E4");
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(text("G2"), "原始数据");
  EXPECT_EQ(chart("TavoxStat_BarStackChart").ChartTitle().Text(), "堆叠");
}

// Group 1 in A, group 2 in B, values in C, labels in row 1:
//   a 1 10 / b 2 20 / a 2 30 / 0 1 40 / (empty) 2 50 / b (empty) 60 / c 0 70 / a 3 80.
// Group 1's categories a, b, 0, c (the row of its empty cell enters none), group 2's 1, 2, 0, 3:
// the number 0 is a category, also before the last one.
class BarOneColumnTest : public ChartsTest {
 protected:
  void SetUp() override {
    cells("A1", {T("g1"), T("a"), T("b"), T("a"), V(0), {}, T("b"), T("c"), T("a")});
    cells("B1", {T("g2"), V(1), V(2), V(2), V(1), V(2), {}, V(0), V(3)});
    column("C1", "v", {10, 20, 30, 40, 50, 60, 70, 80});
  }
  void expectColumn(const std::string& top, const std::vector<platform::formula::Value>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto got = data->range(top).offset(static_cast<std::int32_t>(i), 0).value();
      if (expected[i].isNumber()) EXPECT_EQ(number(data->range(top).offset(static_cast<std::int32_t>(i), 0)), expected[i].asNumber()) << top << "+" << i;
      else EXPECT_EQ(got.isText() ? got.asText() : "?", expected[i].asText()) << top << "+" << i;
    }
  }
};

// The report at E1: copy E:G, lists I:J, counts L:M, simple O:P, cluster R:T, stack from V.
TEST_F(BarOneColumnTest, CategoryTablesAndSums) {
  run<frmChartBarTableOneColumn>("A1:C9", {{"chkLabel", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(refersTo("D_1"), "=Data!$E$3:$E$10");
  EXPECT_EQ(refersTo("D_2"), "=Data!$F$3:$F$10");
  expectColumn("I3", {T("a"), T("b"), V(0), T("c"), T("")});
  expectColumn("J3", {V(1), V(2), V(0), V(3), T("")});
  EXPECT_EQ(formula("M3"), "=COUNTA($I$3:$I$10)-COUNTIF($I$3:$I$10,\"\")");
  expectColumn("M3", {V(4), V(4)});
  // Simple: group 1 by default.
  EXPECT_EQ(text("P2"), "Group 1");
  expectColumn("O3", {T("a"), T("b"), V(0), T("c")});
  expectColumn("P3", {V(120), V(80), V(40), V(70)});
  // Cluster: 16 combinations, group 2 fastest; the rows of an empty cell count nowhere.
  const double cluster[] = {10, 30, 0, 80, 0, 20, 0, 0, 40, 0, 0, 0, 0, 0, 70, 0};
  for (int k = 0; k < 16; ++k) EXPECT_DOUBLE_EQ(number("T" + std::to_string(k + 3)), cluster[k]) << k;
  expectColumn("R3", {T("a"), T("a"), T("a"), T("a"), T("b")});
  expectColumn("S3", {V(1), V(2), V(0), V(3), V(1)});
  EXPECT_EQ(text("T2"), "Total");
  // Stack: group 1 down, group 2 across.
  EXPECT_EQ(text("W1"), "Group 2");
  expectColumn("V3", {T("a"), T("b"), V(0), T("c")});
  const char* across[] = {"W2", "X2", "Y2", "Z2"};
  const double heads[] = {1, 2, 0, 3};
  for (int s = 0; s < 4; ++s) EXPECT_DOUBLE_EQ(number(across[s]), heads[s]) << s;
  const double stack[4][4] = {{10, 30, 0, 80}, {0, 20, 0, 0}, {40, 0, 0, 0}, {0, 0, 70, 0}};
  for (int k = 0; k < 4; ++k)
    for (int s = 0; s < 4; ++s)
      EXPECT_DOUBLE_EQ(number(data->range("W3").offset(k, s)), stack[k][s]) << k << "," << s;
  EXPECT_EQ(formula("W3"), "=SUM(IF(($E$3:$E$10=$V3)*($E$3:$E$10<>\"\")*($F$3:$F$10=W$2)*($F$3:$F$10<>\"\"),$G$3:$G$10,\"\"))");

  auto& simple = chart("TavoxStat_BarSimpleChart");
  ASSERT_EQ(simple.SeriesCollection().Count(), 1);
  EXPECT_EQ(simple.SeriesCollection(1).Name(), "='Data'!R2C16");
  EXPECT_EQ(simple.SeriesCollection(1).Values().formula(), "='Data'!R3C16:R6C16");
  auto& cluster2 = chart("TavoxStat_BarClusterChart");
  ASSERT_EQ(cluster2.SeriesCollection().Count(), 1);
  EXPECT_EQ(cluster2.SeriesCollection(1).XValues().formula(), "='Data'!R3C18:R18C19");
  EXPECT_FALSE(cluster2.SeriesCollection(1).HasDataLabels());
  auto& stackChart = chart("TavoxStat_BarStackChart");
  ASSERT_EQ(stackChart.SeriesCollection().Count(), 4);
  EXPECT_EQ(stackChart.SeriesCollection(3).Name(), "='Data'!R2C25");
  EXPECT_EQ(stackChart.SeriesCollection(3).Values().formula(), "='Data'!R3C25:R6C25");

  // The selector re-points the simple table.
  data->range("P2").setValue(T("Group 2"));
  data->calculate();
  expectColumn("O3", {V(1), V(2), V(0), V(3)});
  expectColumn("P3", {V(50), V(100), V(70), V(80)});
}

TEST_F(BarOneColumnTest, ValuesOnlyWhenFormulasAreNotKept) {
  run<frmChartBarTableOneColumn>("A1:C9", {{"chkLabel", "1"}, {"chkIncludeFormula", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(formula("T3"), "10");
  EXPECT_EQ(formula("I3"), "a");
  EXPECT_DOUBLE_EQ(number("P4"), 80);
}

TEST_F(BarOneColumnTest, OneGroupHasNoStack) {
  run<frmChartBarTableOneColumn>("B1:C9", {{"chkLabel", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  // The report at E1, G = 1: lists H, counts K:L, simple N:O, cluster Q:R.
  expectColumn("O3", {V(50), V(100), V(70), V(80)});
  expectColumn("R3", {V(50), V(100), V(70), V(80)});
  EXPECT_TRUE(hasChart("TavoxStat_BarSimpleChart"));
  EXPECT_TRUE(hasChart("TavoxStat_BarClusterChart"));
  EXPECT_FALSE(hasChart("TavoxStat_BarStackChart"));
}

TEST_F(BarOneColumnTest, RefusalsBeforeAnythingIsWritten) {
  struct Case {
    const char* group;
    const char* data;
    const char* message;
    const char* target = "$F$1";
  } cases[] = {
      {"$A$1:$C$9", "$D$1:$D$9", "At most 2 group columns are allowed!"},
      {"$A$1:$B$8", "$C$1:$C$9", "The group range and the data range must have the same number of rows!"},
      // The cluster table's 18 rows would pass the sheet's last row.
      {"$A$2:$B$9", "$C$2:$C$9", "The report would pass the last row or column of the sheet!", "$F$1048560"},
  };
  for (const Case& c : cases) {
    auto form = open<frmChartBarTableOneColumn>("A1:C9");
    form->get<TextBox>("txtGrpRange").setText(c.group);
    form->get<TextBox>("txtDataRange").setText(c.data);
    form->get<TextBox>("txtTargetRange").setText(c.target);
    const std::size_t before = messages().size();
    form->userClick("cmdOK");
    ASSERT_EQ(messages().size(), before + 1) << c.message;
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_EQ(data->range(c.target).value().isEmpty(), true);
  }
}

// The cluster table reaches row 18, past the n + 2 rows of the copy: a user's cell there is
// asked about first, and No leaves everything as it was.
TEST_F(BarOneColumnTest, CellBelowTheCopyIsAskedAbout) {
  data->range("R17").setValue(T("mine"));
  ui.addAnswer("No");
  run<frmChartBarTableOneColumn>("A1:C9", {{"chkLabel", "1"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_EQ(text("R17"), "mine");
  EXPECT_EQ(text("E1"), "");
}

TEST_F(BarOneColumnTest, DialogFillsTheBoxesFromTheSelection) {
  struct Case {
    const char* selection;
    const char* group;
    const char* data;
    const char* target;
  } cases[] = {{"A1:D20", "$A$1:$C$20", "$D$1:$D$20", "$F$1"}, {"A1:A20", "", "$A$1:$A$20", "$C$1"}};
  for (const Case& c : cases) {
    auto form = open<frmChartBarTableOneColumn>(c.selection);
    EXPECT_EQ(form->get<TextBox>("txtGrpRange").text(), c.group) << c.selection;
    EXPECT_EQ(form->get<TextBox>("txtDataRange").text(), c.data) << c.selection;
    EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), c.target) << c.selection;
  }
  auto two = open<frmChartBarTableTwoWay>("A1:D20");
  EXPECT_EQ(two->caption(), "Bar Chart of Values from a Two Way Table");
  EXPECT_EQ(two->get<TextBox>("txtDataRange").text(), "$A$1:$D$20");
  EXPECT_EQ(two->get<TextBox>("txtTargetRange").text(), "$F$1");
  EXPECT_EQ(two->get<platform::forms::CheckBox>("chkIncludeFormula").value(), 1);
  // A group box that names no range is refused at OK.
  auto form = open<frmChartBarTableOneColumn>("A1:A20");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Group data range is error!");
}

}  // namespace charts_bar_table_test
