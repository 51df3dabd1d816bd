#include <gtest/gtest.h>

#include <cmath>

#include "analyses/charts/frmChartDot.h"
#include "analyses/charts/frmChartIndi.h"
#include "analyses/charts/frmChartInterval.h"
#include "charts_fixture.h"
#include "platform/chart/series_text.h"
#include "platform/forms/controls.h"
#include "platform/sheet/calculator.h"

namespace charts_grouped_test {

using charts_testing::ChartsTest;
using charts_testing::T;
using charts_testing::V;
using Dorn_Chart::frmChartDot;
using Dorn_Chart::frmChartIndi;
using Dorn_Chart::frmChartInterval;
using platform::forms::TextBox;

// Y in A2:A8 under "y", the groups in B2:B8 under "g": 1, 0, blank, a, A, 1, late. Keys: "1"
// (rows 1 and 6), "0" (a group coded 0 is a group), none for the blank row, "a" (the rows
// keyed "a" and "A": letter case is ignored), "late". The report at D1 (k = 1, g = 1): the
// data copy in D, the group copy in E, the keys in G, the distinct keys in H, the engines'
// tables from J.
class GroupedTest : public ChartsTest {
 protected:
  void SetUp() override {
    column("A1", "y", {5, 7, 5, 5, 3, 4, 6});
    data->range("B1").setValue(T("g"));
    cells("B2", {V(1), V(0), {}, T("a"), T("A"), V(1), T("late")});
  }
  // The value of a formula typed into a spare cell of the report's sheet.
  double evaluate(const std::string& formula) {
    data->range("Z100").setFormulaArray(formula);
    return number("Z100");
  }
};

TEST_F(GroupedTest, DialogFillsTheBoxesFromTheSelection) {
  auto form = open<frmChartIndi>("A1:B8");
  EXPECT_EQ(form->caption(), "Individual Value Plots");
  EXPECT_EQ(form->get<TextBox>("txtDataRange").text(), "$A$1:$A$8");
  EXPECT_EQ(form->get<TextBox>("txtGrpRange").text(), "$B$1:$B$8");
  EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$D$1");
  EXPECT_TRUE(form->control("txtGrpRange").enabled());
  form->userSetValue("chkGrpRange", "0");
  EXPECT_FALSE(form->control("txtGrpRange").enabled());
  // With "Group Range" ticked a group box that names nothing is refused at OK.
  form->userSetValue("chkGrpRange", "1");
  form->get<TextBox>("txtGrpRange").setText("");
  form->userClick("cmdOK");
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(), "Group data range is error!");
}

TEST_F(GroupedTest, KeysAndTheListOfDistinctGroups) {
  run<frmChartIndi>("A1:B8", {{"chkLabel", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(refersTo("DS"), "=Data!$G$3:$G$9");
  EXPECT_EQ(formula("G3"), "=E3&\"\"");
  const char* unique[] = {"1", "0", "a", "late", "", "", ""};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(data->range("H" + std::to_string(i + 3)).text(), unique[i]) << i;
  EXPECT_EQ(data->range("J1").text(), "With Groups");
  // Group 1 in J:K: rows 1 and 6; group 2 ("0") in L:M: row 2; group 3 ("a") in N:O: rows 4
  // and 5; group 4 in P:Q: row 7. Each series stands at 2s - 1.
  const std::pair<const char*, double> points[] = {{"J5", 5}, {"K5", 1}, {"J6", 4}, {"K6", 1}, {"L5", 7}, {"M5", 3},
                                                   {"N5", 5}, {"O5", 5}, {"N6", 3}, {"O6", 5}, {"P5", 6}, {"Q5", 7}};
  for (auto [cell, expected] : points) EXPECT_DOUBLE_EQ(number(cell), expected) << cell;
  EXPECT_EQ(formula("N6"), "=$D$7");
  EXPECT_EQ(data->range("L6").text(), "");
  EXPECT_EQ(data->range("P4").text(), "Y1");
  EXPECT_EQ(data->range("P3").text(), "Group 4");

  auto& grouped = chart("TavoxStat_IndiChartWithGroup");
  EXPECT_EQ(grouped.SeriesCollection().Count(), 4);
  EXPECT_EQ(grouped.SeriesCollection(3).Values().formula(), "='Data'!R5C14:R6C14");
  // Each group's series is named by its entry in the list, showing the group's own value.
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(grouped.SeriesCollection(j).Name(), "='Data'!R" + std::to_string(j + 2) + "C8") << j;
    EXPECT_EQ(grouped.SeriesCollection(j).displayName(), unique[j - 1]) << j;
  }
  auto& simple = chart("TavoxStat_IndiChartSimple");
  ASSERT_EQ(simple.SeriesCollection().Count(), 1);
  EXPECT_EQ(simple.SeriesCollection(1).XValues().formula(), "='Data'!X_1");
  EXPECT_EQ(simple.SeriesCollection(1).MarkerStyle(), 2);
}

// An empty observation of a group is no point: group 3 ("a", rows 4 and 5) with row 4's y
// empty keeps one point, row 5's 3, and nothing at 0.
TEST_F(GroupedTest, AnEmptyObservationIsNoPoint) {
  data->range("A5").clearContents();
  run<frmChartIndi>("A1:B8", {{"chkLabel", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_DOUBLE_EQ(number("N5"), 3);
  EXPECT_DOUBLE_EQ(number("O5"), 5);
  EXPECT_TRUE(data->range("N6").value().isEmpty());
  EXPECT_EQ(chart("TavoxStat_IndiChartWithGroup").SeriesCollection(3).Values().formula(), "='Data'!R5C14:R6C14");
}

// Equal values of a series step 0.05 to the right: 5, 7, 5, 5 give 1, 1, 1.05, 1.1.
TEST_F(GroupedTest, JitteredPositions) {
  run<frmChartIndi>("A1:B8", {{"chkLabel", "1"}});
  const double x[] = {1, 1, 1.05, 1.1, 1, 1, 1};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(evaluate("=INDEX(X_1," + std::to_string(i + 1) + ")"), x[i], 1e-12) << i;
  // The chart reads the name's values.
  auto reading = platform::chart::readSeriesText(chart("TavoxStat_IndiChartSimple").SeriesCollection(1).XValues().formula(),
                                                 app.calculator(), data->id());
  ASSERT_TRUE(reading.ok()) << reading.error;
  EXPECT_EQ(reading.values.size(), 7u);
}

TEST_F(GroupedTest, WithoutGroupsEveryRowIsGroupA) {
  run<frmChartIndi>("A1:B8", {{"chkLabel", "1"}, {"chkGrpRange", "0"}, {"txtGrpRange", ""}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(data->range("E3").text(), "A");
  EXPECT_EQ(data->range("H3").text(), "A");
  EXPECT_EQ(data->range("H4").text(), "");
  EXPECT_EQ(chart("TavoxStat_IndiChartWithGroup").SeriesCollection().Count(), 1);
}

// Refusals leave the sheet as it was.
TEST_F(GroupedTest, RefusalsWriteNothing) {
  struct Case {
    const char* groups;
    const char* target;
    const char* message;
  } cases[] = {
      {"$B$1:$B$7", "$D$1", "The group range must have as many rows as the data range!"},
      {"$B$1:$B$8", "$A$3", "Overlap for data range and output range!"},
      {"$B$1:$B$8", "$B$5", "Overlap for group data range and output range!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    run<frmChartIndi>("A1:B8", {{"chkLabel", "1"}, {"txtGrpRange", c.groups}, {"txtTargetRange", c.target}});
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_EQ(data->range("D1").text(), "");
    EXPECT_EQ(data->chartObjects().Count(), 0);
  }
  // No to covering a user's cell in the extent of the With Groups table.
  data->range("Q2").setValue(T("mine"));
  ui.addAnswer("No");
  run<frmChartIndi>("A1:B8", {{"chkLabel", "1"}});
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_EQ(data->range("Q2").text(), "mine");
  EXPECT_EQ(data->range("D1").text(), "");
}

// Means and t intervals of the whole columns and of each group. References from SciPy:
// stats.t.interval(0.95, n-1, loc=mean(x), scale=sem(x)).
TEST_F(GroupedTest, ConfidenceIntervals) {
  data->range("A4").clearContents();  // an empty Y cell in group 2 ("0"): left out of its mean
  data->range("A3").setValue(V(2));
  data->range("B4").setValue(V(0));
  run<frmChartInterval>("A1:B8", {{"chkLabel", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  // Level cell K1; Simple column K5:K9; With Groups columns K12:N17 (groups 1, 0, a, late).
  EXPECT_DOUBLE_EQ(number("K1"), 0.95);
  // y = 5, 2, (empty), 5, 3, 4, 6: mean 25/6.
  EXPECT_NEAR(number("K6"), 25.0 / 6, 1e-12);
  // scipy: t.interval(0.95, 5, loc=25/6, scale=sem([5,2,5,3,4,6]))
  EXPECT_NEAR(number("K8"), 2.6219392300515274, 1e-9);
  EXPECT_NEAR(number("K9"), 5.7113941032818065, 1e-9);
  // Group "0" (L) holds rows 2 and 3 (y 2 and empty): its mean is 2, not 1.
  EXPECT_EQ(data->range("L13").text(), "Group 2");
  EXPECT_DOUBLE_EQ(number("L14"), 2);
  // One value: no degrees of freedom, no interval.
  for (const char* cell : {"L15", "L16", "L17"}) EXPECT_EQ(data->range(cell).value(), T("")) << cell;
  // Group "a": 5 and 3, t.interval(0.95, 1, loc=4, scale=1).
  EXPECT_NEAR(number("M16"), -8.706204736432095, 1e-9);
  EXPECT_NEAR(number("M17"), 16.706204736432095, 1e-9);
  // The level changed in the cell moves every interval.
  data->range("K1").setValue(V(0.9));
  EXPECT_NEAR(number("M17"), 4 + 6.313751514800932, 1e-9);  // t.ppf(0.95, 1)

  auto& simple = chart("TavoxStat_IndiChartSimple");
  ASSERT_EQ(simple.SeriesCollection().Count(), 1);
  EXPECT_EQ(simple.SeriesCollection(1).Values().formula(), "='Data'!R6C11");
  ASSERT_NE(simple.SeriesCollection(1).errorBars(platform::chart::xlY), nullptr);
  EXPECT_EQ(simple.SeriesCollection(1).errorBars(platform::chart::xlY)->Amount().formula(), "='Data'!R7C11");
  EXPECT_EQ(chart("TavoxStat_IndiChartWithGroup").SeriesCollection(1).Values().formula(), "='Data'!R14C11:R14C14");
}

TEST_F(GroupedTest, IntervalLevelBox) {
  auto form = open<frmChartInterval>("A1:B8");
  EXPECT_EQ(form->get<TextBox>("txtCILevel").text(), "95");
  const test_support::LeaveCase cases[] = {
      {"txtCILevel", "abc", "You must input number!", "95"},
      {"txtCILevel", "100", "CI Level must 0≤CI＜100!", "95"},
      {"txtCILevel", "1,000", "CI Level must 0≤CI＜100!", "95"},
      {"txtCILevel", "99.5", "", "99.5"},
      {"txtCILevel", "0", "", "0"},
  };
  expectLeaving(*form, cases, "chkLabel");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Confidence degree is error! (0-100)");
}

// Colour indexes cycle through the palette's 56 entries; a chart that would need more than
// 255 series is left out with a notice, and the report stands.
TEST_F(GroupedTest, ManyColumns) {
  for (int k : {57, 256}) {
    SCOPED_TRACE(k);
    platform::sheet::Worksheet& sheet = book->worksheets().add();
    sheet.setName("Wide" + std::to_string(k));
    for (int c = 1; c <= k; ++c) {
      sheet.cells(1, c).setValue(V(c));
      sheet.cells(2, c).setValue(V(c + 1));
    }
    sheet.activate();
    sheet.range(sheet.cells(1, 1).address() + ":" + sheet.cells(2, k).address()).select();
    auto form = platform::forms::Form::create<frmChartIndi>();
    form->show(platform::forms::ShowMode::Modeless);
    form->userSetValue("chkGrpRange", "0");
    form->userSetValue("txtDataRange", sheet.cells(1, 1).address() + ":" + sheet.cells(2, k).address());
    form->userSetValue("chkOutputToNewSheet", "1");
    const std::size_t before = messages().size();
    form->userClick("cmdOK");
    platform::sheet::Worksheet& report = *app.activeSheet();
    EXPECT_EQ(report.range("A3").value().asNumber(), 1);
    if (k == 57) {
      EXPECT_EQ(messages().size(), before);
      auto& simple = report.chartObjects().Item("TavoxStat_IndiChartSimple").Chart();
      EXPECT_EQ(simple.SeriesCollection(56).MarkerBackgroundColorIndex(), 56);
      EXPECT_EQ(simple.SeriesCollection(57).MarkerBackgroundColorIndex(), 1);
    } else {
      ASSERT_EQ(messages().size(), before + 1);
      EXPECT_NE(messages().back().find("256 series"), std::string::npos) << messages().back();
      EXPECT_EQ(report.chartObjects().Count(), 0);
    }
  }
}

// A second report on the sheet asks before it redefines the names the first one's formulas and
// charts use; No leaves the sheet as it was.
TEST_F(GroupedTest, SecondReportAsksBeforeRedefiningNames) {
  run<frmChartDot>("A1:B8", {{"chkLabel", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  const std::string first = refersTo("DS");
  ui.addAnswer("Yes");  // the first report's charts would go
  ui.addAnswer("No");
  run<frmChartDot>("A1:B8", {{"chkLabel", "1"}, {"txtTargetRange", "$D$40"}});
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_NE(messages().back().find("DS"), std::string::npos) << messages().back();
  EXPECT_NE(messages().back().find("YAxes_1"), std::string::npos) << messages().back();
  EXPECT_EQ(refersTo("DS"), first);
  EXPECT_EQ(data->range("D40").text(), "");
}

}  // namespace charts_grouped_test
