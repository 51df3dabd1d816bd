#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "analyses/msa/frmMSAStability.h"
#include "msa_fixture.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/names.h"

namespace msa_stability_test {

using Dorn_MSA::frmMSAStability;
using msa_testing::MSATest;
using platform::forms::CheckBox;
using platform::forms::OptionButton;
namespace ch = platform::chart;
namespace sh = platform::sheet;

// Control-chart factors as tabled in Montgomery, Introduction to Statistical Quality Control,
// Appendix VI (three decimals).
struct Factors {
  int n;
  double A2, D3, D4;
};
constexpr Factors kMontgomery[] = {{3, 1.023, 0, 2.574}, {5, 0.577, 0, 2.114}, {8, 0.373, 0.136, 1.864}};

// Subgroup measurements of a gauge: a fixed linear congruential sequence around 25 mm,
// rounded to the gauge's 0.001 mm.
std::vector<std::vector<double>> Subgroups(int k, int m, unsigned seed) {
  std::vector<std::vector<double>> rows(k, std::vector<double>(m));
  for (auto& row : rows)
    for (double& x : row) {
      seed = seed * 1103515245u + 12345u;
      x = 25 + std::round(((seed >> 8) % 2001) - 1000.0) / 1000.0 * 0.02;
      x = std::round(x * 1000) / 1000;
    }
  return rows;
}

class StabilityTest : public MSATest {
 protected:
  // Runs the dialog on `selection` with its defaults and the entries given.
  std::unique_ptr<frmMSAStability> run(const std::string& selection,
                                       const std::vector<std::pair<std::string, std::string>>& entries = {}) {
    return FamilyTest::run<frmMSAStability>(selection, entries);
  }
};

TEST_F(StabilityTest, OpensWithItsDefaults) {
  auto form = open<frmMSAStability>("A2:C21");
  EXPECT_EQ(form->caption(), "MSA: Stability");
  EXPECT_EQ(box(*form, "txtDataRange"), "$A$2:$C$21");
  EXPECT_EQ(box(*form, "txtTargetRange"), "$E$2");
  EXPECT_EQ(form->get<CheckBox>("chkLabel").value(), 1);
  EXPECT_EQ(form->get<CheckBox>("chkIncludeFormula").value(), 1);
  EXPECT_EQ(form->get<CheckBox>("chkOutputToNewSheet").value(), 0);
  EXPECT_TRUE(form->get<OptionButton>("opbGrpByColumn").value());
  EXPECT_EQ(form->helpContextID(), 12001);
}

// Limits by hand: X-double-bar and R-bar of the data, A2, D3 and D4 from Montgomery's table.
TEST_F(StabilityTest, LimitsAndFlagsAgreeWithTheTabledFactors) {
  for (const Factors& f : kMontgomery) {
    SCOPED_TRACE(f.n);
    const int k = 25;
    auto rows = Subgroups(k, f.n, 7u * f.n);
    rows[3][0] += 0.2;  // one subgroup far off, flagged on both charts
    data = &book->worksheets().add(nullptr, &book->worksheets().item(book->worksheets().count()));
    text("A1", "Trial");
    put("A2", rows);
    const std::string last = std::string(1, char('A' + f.n - 1)) + std::to_string(k + 1);
    auto form = run("A1:" + last, {{"txtTargetRange", "$AA$1"}});
    ASSERT_FALSE(form->isLoaded()) << lastMessage();
    sh::Range anchor = data->range("AA1");
    auto at = [&](int r, int c) { return anchor.offset(r, c).value(); };
    double grand = 0, rbar = 0;
    std::vector<double> averages, ranges;
    for (const auto& row : rows) {
      averages.push_back(std::accumulate(row.begin(), row.end(), 0.0) / f.n);
      ranges.push_back(*std::max_element(row.begin(), row.end()) - *std::min_element(row.begin(), row.end()));
      grand += averages.back() / k;
      rbar += ranges.back() / k;
    }
    EXPECT_EQ(at(3, 1).asNumber(), k);
    EXPECT_EQ(at(4, 1).asNumber(), f.n);
    EXPECT_NEAR(at(7, 1).asNumber(), f.A2, 1e-3);  // the book truncates to three decimals
    EXPECT_NEAR(at(8, 1).asNumber(), f.D3, 1e-3);  // the book truncates to three decimals
    EXPECT_NEAR(at(9, 1).asNumber(), f.D4, 1e-3);  // the book truncates to three decimals
    EXPECT_NEAR(at(14, 1).asNumber(), grand, 1e-12);
    EXPECT_NEAR(at(18, 1).asNumber(), rbar, 1e-12);
    EXPECT_NEAR(at(13, 1).asNumber(), grand + f.A2 * rbar, 1e-3 * rbar);
    EXPECT_NEAR(at(15, 1).asNumber(), grand - f.A2 * rbar, 1e-3 * rbar);
    EXPECT_NEAR(at(17, 1).asNumber(), f.D4 * rbar, 1e-3 * rbar);
    EXPECT_NEAR(at(19, 1).asNumber(), f.D3 * rbar, 1e-3 * rbar);
    int out = 0;
    for (int u = 0; u < k; ++u) {
      const double ucl = at(13, 1).asNumber(), lcl = at(15, 1).asNumber();
      const bool xOut = averages[u] > ucl || averages[u] < lcl;
      const bool rOut = ranges[u] > at(17, 1).asNumber() || ranges[u] < at(19, 1).asNumber();
      EXPECT_EQ(anchor.offset(3 + u, f.n + 6).text(), xOut ? "A" : "") << "subgroup " << u + 1;
      EXPECT_EQ(anchor.offset(3 + u, f.n + 8).text(), rOut ? "A" : "") << "subgroup " << u + 1;
      out += xOut + rOut;
    }
    EXPECT_EQ(anchor.offset(6, f.n + 6).text(), "A");
    EXPECT_EQ(at(23, 1).asNumber() + at(24, 1).asNumber(), out);
    EXPECT_EQ(anchor.offset(25, 1).text(), out > 0 ? "Unacceptable" : "Acceptable");
  }
}

// The report of three trials on a new sheet, anchored at A1, as the layout gives it.
TEST_F(StabilityTest, WritesTheFormulasOfTheLayout) {
  put("A2", Subgroups(20, 3, 11));
  text("A1", "Trial 1");
  auto form = run("A1:C21", {{"chkOutputToNewSheet", "1"}});
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  sh::Worksheet& report = book->worksheets().item(book->worksheets().count());
  ASSERT_NE(&report, data);
  const std::pair<const char*, const char*> cells[] = {
      {"B4", "=COUNT($E$4:$E$1048576)"},
      {"B14", "=B15+B8*B19"},
      {"C14", "=$B$14"},
      {"B15", "=AVERAGE($I$4:$I$1048576)"},
      {"B16", "=B15-B8*B19"},
      {"B18", "=$B$10*$B$19"},
      {"B19", "=AVERAGE($K$4:$K$1048576)"},
      {"B20", "=IF($B$9=\"\",\"\",$B$9*$B$19)"},
      {"C21", "=$B$4"},
      {"B24", "=COUNTIF($J$4:$J$1048576,\"A\")"},
      {"B26", R"(=IF($B$19=0,"",IF($B$24+$B$25>0,"Unacceptable","Acceptable")))"},
      {"I4", "=AVERAGE(F4:H4)"},
      {"J4", R"(=IF($B$19=0,"",IF(OR(I4>$B$14,I4<$B$16),"A","")))"},
      {"K4", "=MAX(F4:H4)-MIN(F4:H4)"},
      {"L4", R"(=IF($B$19=0,"",IF(OR(K4>$B$18,AND(K4<$B$20,$B$20<>"")),"A","")))"},
      {"L23", R"(=IF($B$19=0,"",IF(OR(K23>$B$18,AND(K23<$B$20,$B$20<>"")),"A","")))"},
  };
  for (auto [cell, expected] : cells) EXPECT_EQ(formula(cell, &report), expected) << cell;
  EXPECT_EQ(number("B5", &report), 3);
  EXPECT_EQ(number("B21", &report), 1);
  EXPECT_EQ(number("E4", &report), 1);
  EXPECT_EQ(number("E23", &report), 20);
  EXPECT_EQ(shown("A17", &report), "Ranger Chart");
  EXPECT_EQ(shown("H3", &report), "Trial 3");
  const std::pair<const char*, const char*> names[] = {
      {"XBar", "=OFFSET($I$4,,,$B$4)"},         {"XBarAbnormal", "=OFFSET($J$4,,,$B$4)"},
      {"RChart", "=OFFSET($K$4,,,$B$4)"},       {"RAbnormal", "=OFFSET($L$4,,,$B$4)"},
      {"XAxesSource", "=OFFSET($E$4,,,$B$4)"}, {"XAxes", "=$B$21:$C$21"},
      {"UCL", "=$B$14:$C$14"},                  {"RLCL", "=$B$20:$C$20"},
  };
  for (auto [name, refersTo] : names) {
    std::optional<sh::Name> held = report.names().find(name);
    ASSERT_TRUE(held) << name;
    EXPECT_EQ(held->scope(), report.id()) << name;
    EXPECT_EQ(held->refersTo(), refersTo) << name;
  }
  EXPECT_FALSE(data->names().find("XBar")) << "the names go on the report's sheet";
  EXPECT_EQ(app.calculation(), sh::xlCalculationAutomatic);
}

// With a label, 6 rows by 4 columns give 5 subgroups of 4 by column and 3 subgroups of 6 by
// row (pasted transposed).
TEST_F(StabilityTest, GroupingDecidesWhatASubgroupIs) {
  put("A1", {{1, 2, 3, 4}, {10, 11, 12, 13}, {20, 21, 22, 23}, {30, 31, 32, 33}, {40, 41, 42, 43}, {50, 51, 52, 53}});
  struct Case {
    bool byColumn;
    int k, m;
    double firstAverage;
  } cases[] = {{true, 5, 4, 11.5}, {false, 3, 6, (2 + 11 + 21 + 31 + 41 + 51) / 6.0}};
  for (const Case& c : cases) {
    auto form = run("A1:D6", {{c.byColumn ? "opbGrpByColumn" : "opbGrpByRow", "True"},
                              {"chkOutputToNewSheet", "1"}});
    ASSERT_FALSE(form->isLoaded()) << lastMessage();
    sh::Worksheet& report = book->worksheets().item(book->worksheets().count());
    EXPECT_EQ(number("B4", &report), c.k);
    EXPECT_EQ(number("B5", &report), c.m);
    sh::Range first = report.range("A4").offset(0, c.m + 5);
    EXPECT_DOUBLE_EQ(first.value().asNumber(), c.firstAverage);
  }
}

// A flag is strict: an average or range equal to its limit is not flagged, one beyond it is.
// Averages 10 with R-bar 1, subgroup 2 at 12 with range 2; the factor cells are set by hand.
TEST_F(StabilityTest, FlagsOnlyBeyondALimit) {
  put("A1", {{9.5, 10.5}, {11, 13}, {9.5, 10.5}, {7.5, 8.5}});
  auto form = run("A1:B4", {{"chkLabel", "0"}, {"txtTargetRange", "D1"}});
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  ASSERT_DOUBLE_EQ(number("E15"), 10);
  ASSERT_DOUBLE_EQ(number("E19"), 1.25);
  auto flags = [&] { return shown("L5") + "|" + shown("N5"); };
  data->range("E8").setValue(platform::formula::Value(1.6));   // A2: UCL 10 + 1.6 * 1.25 = 12
  data->range("E10").setValue(platform::formula::Value(1.6));  // D4: R UCL 2
  EXPECT_EQ(flags(), "|");
  data->range("E8").setValue(platform::formula::Value(1.59));
  data->range("E10").setValue(platform::formula::Value(1.59));
  EXPECT_EQ(flags(), "A|A");
  // A lower R limit flags a range below it, unless the D3 cell is emptied.
  data->range("E9").setValue(platform::formula::Value(0.9));
  EXPECT_EQ(shown("N4"), "A");
  data->range("E9").clearContents();
  EXPECT_EQ(shown("N4"), "");
  EXPECT_EQ(shown("E26"), "Unacceptable");
}

// The two charts beside the report, bound to the report's names, the flags as red labels.
TEST_F(StabilityTest, DrawsTheXBarAndRChartsFromTheNames) {
  put("A2", Subgroups(20, 3, 5));
  text("A1", "Trial 1");
  data->setName("Gauge 7");
  auto form = run("A1:C21");
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  ch::ChartObjects& charts = data->chartObjects();
  ASSERT_EQ(charts.Count(), 2);
  ch::ChartObject& xbar = charts.Item("TavoxStat_XBarChart");
  ch::ChartObject& r = charts.Item("TavoxStat_RChart");
  EXPECT_EQ(xbar.Width(), 500);
  EXPECT_EQ(xbar.Height(), 300);
  EXPECT_EQ(xbar.Left(), data->range("Q1").left());  // column m + 9 right of the anchor E1
  EXPECT_EQ(xbar.Top(), data->range("Q1").top());
  EXPECT_EQ(r.Left(), xbar.Left());
  EXPECT_EQ(r.Top(), xbar.Top() + 300 + data->range("E26").height());
  struct Bound {
    ch::ChartObject* chart;
    long series;
    const char* name;
    const char* values;
    const char* x;
  } bound[] = {
      {&xbar, 1, "Average", "XBar", "XAxesSource"}, {&xbar, 2, "UCL", "UCL", "XAxes"},
      {&xbar, 4, "LCL", "LCL", "XAxes"},            {&xbar, 5, "Out-of CL", "XBar", "XBarAbnormal"},
      {&r, 1, "Range", "RChart", "XAxesSource"},    {&r, 4, "Out-of CL", "RChart", "RAbnormal"},
      {&r, 5, "LCL", "RLCL", "XAxes"},
  };
  for (const Bound& b : bound) {
    ch::Series& s = b.chart->Chart().SeriesCollection(b.series);
    EXPECT_EQ(s.Name(), std::string("=\"") + b.name + "\"");
    EXPECT_EQ(s.Values().formula(), std::string("='Gauge 7'!") + b.values);
    EXPECT_EQ(s.XValues().formula(), std::string("='Gauge 7'!") + b.x);
  }
  ch::Chart& x = xbar.Chart();
  EXPECT_EQ(x.SeriesCollection().Count(), 5);
  EXPECT_EQ(x.ChartType(), ch::xlXYScatterLines);
  EXPECT_FALSE(x.HasTitle());
  EXPECT_EQ(x.Axes(ch::xlValue, ch::xlPrimary).AxisTitle().Caption(), "X Bar Chart");
  EXPECT_EQ(r.Chart().Axes(ch::xlValue, ch::xlPrimary).AxisTitle().Caption(), "Range Chart");
  EXPECT_EQ(x.SeriesCollection(2).Border().ColorIndex(), 7);
  EXPECT_EQ(x.SeriesCollection(2).Border().LineStyle(), sh::xlDot);
  ch::Series& flags = x.SeriesCollection(5);
  EXPECT_EQ(flags.Border().LineStyle(), sh::xlLineStyleNone);
  ASSERT_TRUE(flags.HasDataLabels());
  EXPECT_TRUE(flags.DataLabels().ShowCategoryName());
  EXPECT_FALSE(flags.DataLabels().ShowValue());
  EXPECT_TRUE(flags.DataLabels().Font().Bold());
  // A second run replaces both charts; a chart of the user's stays.
  data->chartObjects().Add(0, 0, 100, 100).Name("MyChart");
  ui.addAnswer("Yes");
  form = run("A1:C21");
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  EXPECT_EQ(charts.Count(), 3);
}

// Subgroup sizes without control-chart factors (none for 1, none above 500) are refused
// before anything is written.
TEST_F(StabilityTest, RefusesASubgroupSizeWithoutFactors) {
  put("A1", {{1}, {2}, {3}});
  put("C1", {{1, 2}});
  struct Case {
    const char* selection;
    std::vector<std::pair<std::string, std::string>> entries;
    const char* size;
  } cases[] = {{"A1:A3", {{"chkLabel", "0"}}, "1"}, {"C1:D1", {{"chkLabel", "0"}, {"opbGrpByRow", "True"}}, "1"}};
  for (const Case& c : cases) {
    auto form = run(c.selection, c.entries);
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(lastMessage(), std::string("The control chart coefficient table has no factors (A2, D3, D4) for a "
                                         "subgroup size of ") + c.size + ": the control limits cannot be computed!");
    EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("F1:Z30")), 0);
    EXPECT_EQ(data->names().count(), 0u);
    EXPECT_EQ(app.calculation(), sh::xlCalculationAutomatic);
  }
  // 501 trials a subgroup: one past the table's last row.
  data->range("A10").resize(2, 501).setValue(platform::formula::Array(2, 501, platform::formula::Value(1.0)));
  auto form = run("A10:SG11", {{"chkLabel", "0"}, {"chkOutputToNewSheet", "1"}});
  EXPECT_TRUE(form->isLoaded());
  EXPECT_NE(lastMessage().find("subgroup size of 501"), std::string::npos) << lastMessage();
}

}  // namespace msa_stability_test
