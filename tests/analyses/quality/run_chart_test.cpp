// The run chart: the report's runs, p values and verdict against references computed once in
// R (run_chart_reference.R), its edge cases, the dialog's checks and the chart.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyses/quality/frmQToolRunChart.h"
#include "core/globals.h"
#include "core/report_cells.h"
#include "core/typed_entry.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/forms/controls.h"
#include "platform/sheet/names.h"
#include "support/family_fixture.h"

namespace quality_run_chart_test {

namespace ch = platform::chart;
using platform::formula::Value;

// Row i, column q (from 0) of the seeded data; run_chart_reference.R makes the same.
double Seeded(int i, int q) { return ((i * 7 + q * 13 + i * q * 5) % 17) / 4.0 + 10; }

// Where the statistics table puts its values (row from the anchor, column 1).
enum Row {
  kBasis = 1, kCentre = 2, kCount = 3, kAbove = 4, kBelow = 5, kRuns = 8, kExpected = 9, kLongPlus = 10,
  kLongMinus = 11, kLongest = 12, kZ = 13, kPCluster = 14, kPMix = 15, kUDRuns = 18, kUDExpected = 19,
  kUDLongPlus = 20, kUDLongMinus = 21, kUDLongest = 22, kUDZ = 23, kUDPCluster = 24, kUDPMix = 25, kLevel = 28,
  kVerdict = 29,
};

class RunChartTest : public test_support::FamilyTest {
 protected:
  RunChartTest() : FamilyTest("tavo_runchart_") {}

  // k columns of n rows from A2 under the labels X1.. in row 1; the range with its labels.
  std::string rows(const std::vector<std::vector<double>>& values) {
    const int n = static_cast<int>(values.size()), k = static_cast<int>(values[0].size());
    for (int q = 0; q < k; ++q) {
      data->range("A1").offset(0, q).setValue(Value("X" + std::to_string(q + 1)));
      for (int i = 0; i < n; ++i) data->range("A2").offset(i, q).setValue(Value(values[i][q]));
    }
    return data->range("A1").resize(n + 1, k).address(false, false);
  }
  std::string seeded() {
    std::vector<std::vector<double>> v(20, std::vector<double>(3));
    for (int i = 0; i < 20; ++i)
      for (int q = 0; q < 3; ++q) v[i][q] = Seeded(i, q);
    return rows(v);
  }
  std::string column(const std::vector<double>& values) {
    std::vector<std::vector<double>> v;
    for (double x : values) v.push_back({x});
    return rows(v);
  }

  void report(const std::string& selection, std::vector<std::pair<std::string, std::string>> entries = {}) {
    entries.insert(entries.begin(), {"txtTargetRange", anchor});
    form = run<Dorn_QTools::frmQToolRunChart>(selection, entries);
  }
  platform::sheet::Range out(int r, int c) { return data->range(anchor).offset(r, c); }
  double num(int r) { return number(out(r, 1)); }
  std::string str(int r, int c = 1) { return out(r, c).text(); }
  void change(int r, const std::string& typed) {
    Dorn_Func::SetTypedEntry(out(r, 1), typed);
    app.calculate();
  }

  std::string anchor = "$F$1";
  std::unique_ptr<Dorn_QTools::frmQToolRunChart> form;
};



// From run_chart_reference.R, "median basis": 3 row medians above the centre 12.25, 17 at or
// below it (ties with the centre count below).
TEST_F(RunChartTest, MedianBasisMatchesTheReference) {
  report(seeded());
  ASSERT_TRUE(messages().empty()) << messages().front();
  struct Expected {
    int row;
    double value;
  };
  const Expected expected[] = {
      {kCentre, 12.25}, {kCount, 20}, {kAbove, 3}, {kBelow, 17}, {kRuns, 7}, {kExpected, 1 + 2.0 * 3 * 17 / 20},
      {kLongPlus, 1}, {kLongMinus, 6}, {kLongest, 6}, {kZ, 0.857911112972572}, {kPCluster, 0.804529226338792},
      {kPMix, 0.195470773661208}, {kUDRuns, 14}, {kUDExpected, 13}, {kUDLongPlus, 2}, {kUDLongMinus, 4},
      {kUDLongest, 4}, {kUDZ, 0.556127998320049}, {kUDPCluster, 0.710938321887857}, {kUDPMix, 0.289061678112143},
  };
  for (const Expected& e : expected) EXPECT_NEAR(num(e.row), e.value, 1e-9) << "row " << e.row;
  EXPECT_EQ(str(kVerdict), "Is Random");
  EXPECT_EQ(str(kAbove, 0), "m: Median＞Center Line");
  EXPECT_EQ(str(kBelow, 0), "n: Median≤Center Line");
  EXPECT_EQ(str(7, 0), "Runs of Median");

  // The basis switched in the report: every statistic and the centre follow ("average basis").
  change(kBasis, "Average");
  EXPECT_NEAR(num(kCentre), 12.0708333333333, 1e-9);
  EXPECT_EQ(num(kAbove), 10);
  EXPECT_EQ(num(kRuns), 8);
  EXPECT_NEAR(num(kZ), -1.3784048752090221, 1e-9);
  EXPECT_NEAR(num(kPCluster), 0.0840391595174852, 1e-9);
  EXPECT_EQ(str(7, 0), "Runs of Average");
  EXPECT_NEAR(number(out(2, 3 + 4)), (Seeded(0, 0) + Seeded(0, 1) + Seeded(0, 2)) / 3, 1e-12);
}

// The verdict reads all four p values (min p per sequence from run_chart_reference.R): a
// steady rise and a clustering are caught by the clustering p values, an oscillation by the
// mixtures p values.
TEST_F(RunChartTest, VerdictCases) {
  struct Case {
    const char* name;
    std::vector<double> values;
    const char* verdict;
  };
  std::vector<double> drift, cluster, oscillation;
  for (int i = 0; i < 20; ++i) {
    drift.push_back(i + 1);
    cluster.push_back((i < 10 ? 1 : 5) + (i % 2) * 0.1);
    oscillation.push_back(i % 2 ? 5 : 1);
  }
  const Case cases[] = {
      {"drift", drift, "Not Random"},          // up or down clustering p 1.2e-11
      {"cluster", cluster, "Not Random"},      // clustering p 1.8e-5
      {"oscillation", oscillation, "Not Random"},  // mixtures p 1.8e-5
      {"random", {5, 3, 8, 9, 2, 7, 7, 1, 4, 6, 9, 3, 2, 8, 5, 6, 1, 4, 9, 2}, "Is Random"},  // min p 0.165
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data->cells().clear();
    report(column(c.values), {{"chkOutputToNewSheet", "0"}});
    ASSERT_TRUE(messages().empty()) << messages().front();
    EXPECT_EQ(str(kVerdict), c.verdict);
  }
  // The level cell decides: the random sequence's smallest p is 0.165.
  change(kLevel, "0.2");
  EXPECT_EQ(str(kVerdict), "Not Random");
}

// 1 and 5 alternating 200 times: the mixtures p values far below 1E-16 keep their digits
// (run_chart_reference.R, "mixtures far in the tail").
TEST_F(RunChartTest, MixturesFarInTheTailKeepTheirDigits) {
  std::vector<double> oscillation;
  for (int i = 0; i < 200; ++i) oscillation.push_back(i % 2 ? 5 : 1);
  report(column(oscillation));
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_NEAR(num(kZ), 14.0360250783475, 1e-9);
  EXPECT_NEAR(num(kPMix), 4.69149069407892e-45, 1e-9 * 4.69149069407892e-45);
  EXPECT_NEAR(num(kUDPMix), 5.06816065906335e-29, 1e-9 * 5.06816065906335e-29);
}

// A statistic equal to the centre line is "-" and counts below; the first row always starts
// a run, and the runs up or down start at the second row.
TEST_F(RunChartTest, TiesAndFirstRows) {
  report(column({1, 2, 3, 4, 5}));
  ASSERT_TRUE(messages().empty()) << messages().front();
  const int s = 1 + 4;
  EXPECT_EQ(num(kCentre), 3);
  EXPECT_EQ(str(4, s + 1), "-");  // 3 = centre
  EXPECT_EQ(num(kAbove), 2);
  EXPECT_EQ(num(kBelow), 3);
  EXPECT_EQ(number(out(2, s + 2)), 1);
  EXPECT_TRUE(out(2, s + 3).value().isEmpty());
  EXPECT_EQ(number(out(3, s + 4)), 1);
  EXPECT_EQ(num(kUDRuns), 1);
  EXPECT_EQ(num(kUDLongPlus), 4);
}

// One subgroup: no run of "+", and no test and no verdict where the formulas would divide by
// zero; no cell of the table holds an error value.
TEST_F(RunChartTest, OneSubgroupGivesNoTestAndNoVerdict) {
  data->range("A1").setValue(Value(4.0));
  data->range("B1").setValue(Value(6.0));
  anchor = "$D$1";
  form = run<Dorn_QTools::frmQToolRunChart>("A1:B1", {{"txtTargetRange", anchor}});
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(num(kCentre), 5);  // the one row stays as data although the label box is ticked
  const int s = 2 + 4;  // the statistics columns of two data columns
  EXPECT_EQ(str(2, s + 1), "-");
  EXPECT_EQ(num(kLongPlus), 0);
  EXPECT_EQ(num(kLongMinus), 1);
  EXPECT_EQ(num(kUDLongPlus), 0);
  EXPECT_EQ(num(kUDLongMinus), 0);
  for (Row empty : {kZ, kPCluster, kPMix, kUDZ, kUDPCluster, kUDPMix, kVerdict}) EXPECT_EQ(out(empty, 1).value(), Value("")) << empty;
  for (int r = 1; r <= kVerdict; ++r) EXPECT_FALSE(out(r, 1).value().isError()) << r;
}

TEST_F(RunChartTest, RefusalsWriteNothing) {
  const std::string range = seeded();
  anchor = "$B$5";
  report(range);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Overlap for data range and output range!");
  EXPECT_TRUE(data->range("G1").value().isEmpty());
  EXPECT_EQ(data->chartObjects().Count(), 0);

  anchor = "$F$1";
  data->range("H10").setValue(Value(1.0));
  ui.addAnswer("No");
  report(range);
  EXPECT_EQ(number(data->range("H10")), 1);
  EXPECT_TRUE(out(0, 0).value().isEmpty());
}

TEST_F(RunChartTest, DialogChecksOnLeaving) {
  seeded();
  auto dialog = open<Dorn_QTools::frmQToolRunChart>("A1:C21");
  EXPECT_EQ(dialog->get<platform::forms::TextBox>("txtLevel").text(), "0.05");
  EXPECT_EQ(dialog->get<platform::forms::TextBox>("txtTargetRange").text(), "$E$1");
  const test_support::LeaveCase cases[] = {
      {"txtLevel", "1", "0 < Its value < 1!", "0.05"},
      {"txtLevel", "abc", "0 < Its value < 1!", "0.05"},
      {"txtLevel", "0", "0 < Its value < 1!", "0.05"},
      {"txtLevel", "0.1x", "", "0.1x"},
  };
  expectLeaving(*dialog, cases, "txtDataRange");
  EXPECT_EQ(dialog->get<platform::forms::ComboBox>("cmbBasedOn").text(), "Median");
  dialog->userSetValue("cmbBasedOn", "Mean");
  dialog->userClick("txtDataRange");
  EXPECT_EQ(messages().back(), "Please select from list items!");
  EXPECT_EQ(dialog->get<platform::forms::ComboBox>("cmbBasedOn").text(), "Median");
}

TEST_F(RunChartTest, ChartAndNames) {
  report(seeded());
  ASSERT_EQ(data->chartObjects().Count(), 1);
  ch::ChartObject& object = data->chartObjects().Item("TavoxStat_RunChart");
  EXPECT_DOUBLE_EQ(object.Left(), out(0, 3 + 9).left());
  EXPECT_DOUBLE_EQ(object.Width(), 450);
  EXPECT_DOUBLE_EQ(object.Height(), 280);
  ch::Chart& chart = object.Chart();
  EXPECT_FALSE(chart.HasLegend());
  ASSERT_EQ(chart.SeriesCollection().Count(), 5);
  const char* names[] = {"X1", "X2", "X3", "DataSource", "CenterLine"};
  const char* values[] = {"='Data'!X_1", "='Data'!X_2", "='Data'!X_3", "='Data'!DataSource", "='Data'!CenterLine"};
  for (long s = 1; s <= 5; ++s) {
    EXPECT_EQ(chart.SeriesCollection(s).Name(), names[s - 1]);
    EXPECT_EQ(chart.SeriesCollection(s).Values().formula(), values[s - 1]);
  }
  EXPECT_EQ(chart.SeriesCollection(1).MarkerStyle(), ch::xlMarkerStyleCircle);
  EXPECT_EQ(chart.SeriesCollection(4).MarkerStyle(), ch::xlMarkerStyleSquare);
  const ch::ErrorBars* bar = chart.SeriesCollection(5).errorBars(ch::xlX);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Include(), ch::xlErrorBarIncludePlusValues);
  EXPECT_EQ(bar->Amount().formula(), "='Data'!ErrorHeight");
  EXPECT_EQ(data->names().item("X_1").refersTo(), "=OFFSET($I$3,,,$G$4)");
}

// Chinese texts, and "Include formula" cleared: values only, the names still over the cells.
TEST_F(RunChartTest, ChineseValuesOnly) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  report(seeded(), {{"chkIncludeFormula", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(str(kBasis), "中位数");
  EXPECT_EQ(str(kVerdict), "是随机的");
  EXPECT_EQ(str(10, 0), "+的最大长度");
  EXPECT_FALSE(out(kCentre, 1).hasFormula());
  EXPECT_NEAR(num(kCentre), 12.25, 1e-12);
  EXPECT_EQ(data->chartObjects().Item("TavoxStat_RunChart").Chart().ChartTitle().Text(), "运行图");
}

}  // namespace quality_run_chart_test

namespace quality_run_chart_test {

// A second run chart elsewhere on the same sheet would redefine X_1, DataSource ...: it asks
// first, and No leaves the first report and its names alone.
TEST_F(RunChartTest, SecondReportAsksBeforeRedefiningNames) {
  const std::string range = seeded();
  report(range);
  ASSERT_TRUE(messages().empty()) << messages().front();
  const std::string first = data->names().item("DataSource").refersTo();
  anchor = "$F$40";
  ui.addAnswer("No");
  report(range);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_TRUE(out(0, 0).value().isEmpty());
  EXPECT_EQ(data->names().item("DataSource").refersTo(), first);
  EXPECT_EQ(data->chartObjects().Count(), 1);
}

}  // namespace quality_run_chart_test
