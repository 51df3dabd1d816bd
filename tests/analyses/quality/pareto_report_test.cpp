// The Pareto analysis through its dialog: the statistics table against the combining rule,
// the ranks, the live percentages, the charts' places and the refusals of bad input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "analyses/quality/frmQToolPareto.h"
#include "core/globals.h"
#include "core/typed_entry.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/series.h"
#include "quality_fixture.h"
#include "support/formula_text.h"

namespace quality_testing {
namespace quality_pareto_report_test {

using Dorn_QTools::frmQToolPareto;

class ParetoTest : public QualityTest {
 protected:
  // Categories "A".."" with the counts in column B, labels in row 1; runs the dialog.
  void runPareto(const std::vector<double>& counts, const std::string& percent,
                 std::vector<std::pair<std::string, std::string>> entries = {}) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < counts.size(); ++i) names.push_back(Name(i));
    texts("A1", "Defect", names);
    column("B1", "Count", counts);
    entries.push_back({"txtPercent", percent});
    form = report<frmQToolPareto>("A1:B" + std::to_string(counts.size() + 1), entries);
  }
  static std::string Name(std::size_t i) { return "K" + std::to_string(i + 1); }

  // Line k (from 0) of the statistics table: category, count, share, cumulative share.
  struct Line {
    std::string category;
    double count, share, cumulative;
  };
  void expectTable(const std::vector<Line>& lines, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
      SCOPED_TRACE("line " + std::to_string(k + 1));
      const int r = static_cast<int>(k) + 2;
      if (k >= lines.size()) {
        for (int c = 10; c <= 14; ++c) EXPECT_EQ(str(r, c), "") << c;
        continue;
      }
      EXPECT_EQ(str(r, 10), lines[k].category);
      EXPECT_DOUBLE_EQ(num(r, 11), lines[k].count);
      EXPECT_NEAR(num(r, 12), lines[k].share, 1e-12);
      EXPECT_NEAR(num(r, 13), lines[k].cumulative, 1e-12);
    }
    EXPECT_EQ(num(4, 8), static_cast<double>(lines.size()));
  }

  std::unique_ptr<frmQToolPareto> form;
};

// The combining rule as the report states it, written from the rule and not from the
// formulas: categories by falling count (ties in input order); each line shows its own share
// while the shares above it stay below the threshold; the first line whose shares above reach
// it gathers the rest ("Other", unless it is the last category); the lines after it are blank.
std::vector<std::pair<std::string, double>> ExpectedLines(const std::vector<double>& counts, double threshold,
                                                          const std::string& other = "Other") {
  std::vector<std::size_t> order(counts.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
  const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
  auto round4 = [](double x) { return std::round(x * 10000) / 10000; };
  std::vector<std::pair<std::string, double>> lines;
  double above = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (above >= threshold) {
      double rest = 0;
      for (std::size_t j = k; j < order.size(); ++j) rest += counts[order[j]];
      lines.push_back({k + 1 == order.size() ? "K" + std::to_string(order[k] + 1) : other, rest});
      break;
    }
    lines.push_back({"K" + std::to_string(order[k] + 1), counts[order[k]]});
    above += round4(counts[order[k]] / total);
  }
  return lines;
}

TEST_F(ParetoTest, ThePartsExamplesCombineAtTheThreshold) {
  struct Case {
    const char* percent;
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {"80", {{"K1", 50, .5, .5}, {"K2", 25, .25, .75}, {"K3", 10, .1, .85}, {"Other", 15, .15, 1}}},
      // Reaching the threshold exactly counts as reaching it.
      {"75", {{"K1", 50, .5, .5}, {"K2", 25, .25, .75}, {"Other", 25, .25, 1}}},
      // The combining line is the last: the category keeps its name.
      {"100", {{"K1", 50, .5, .5}, {"K2", 25, .25, .75}, {"K3", 10, .1, .85}, {"K4", 8, .08, .93}, {"K5", 7, .07, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    runPareto({50, 25, 10, 8, 7}, c.percent);
    ASSERT_EQ(messages(), std::vector<std::string>{});
    expectTable(c.lines, 5);
    EXPECT_DOUBLE_EQ(num(1, 8), std::stod(c.percent) / 100);
    EXPECT_DOUBLE_EQ(num(3, 8), 100);
    EXPECT_DOUBLE_EQ(num(2, 8), 5);
    EXPECT_DOUBLE_EQ(num(2, 14), 0.8);
    freshSheet();
  }
}

TEST_F(ParetoTest, OneCategoryFillsEveryBlockWithItsLine) {
  runPareto({12}, "95");
  expectTable({{"K1", 12, 1, 1}}, 1);
  EXPECT_EQ(num(2, 0), 1);
  EXPECT_EQ(str(2, 4), "K1");
  EXPECT_EQ(num(2, 5), 12);
  // The information block still gives the block six rows: charts start at row 8.
  EXPECT_DOUBLE_EQ(chart("TavoxStat_Pareto")->Top(), std::nearbyint(data->range("A8").top()));
}

// Ranks of counts with ties against scipy.stats.rankdata(-x, method="ordinal"), and the
// table against the combining rule at two thresholds.
TEST_F(ParetoTest, TiedCountsRankInInputOrderAndCombineByTheRule) {
  std::vector<double> counts;
  for (int i = 0; i < 15; ++i) counts.push_back((i * 7) % 11 + 1);
  const int ranks[] = {14, 5, 10, 1, 7, 12, 3, 8, 13, 4, 9, 15, 6, 11, 2};  // reference_values.py
  for (const char* percent : {"80", "95"}) {
    SCOPED_TRACE(percent);
    runPareto(counts, percent, {{"chkIncludeFormula", "1"}});
    for (int i = 0; i < 15; ++i) EXPECT_EQ(num(i + 2, 0), ranks[i]) << i;
    const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    std::vector<Line> lines;
    double cumulative = 0;
    for (const auto& [name, count] : ExpectedLines(counts, std::stod(percent) / 100)) {
      cumulative += count;
      lines.push_back({name, count, std::round(count / total * 10000) / 10000, std::round(cumulative / total * 10000) / 10000});
    }
    expectTable(lines, 15);
    // One cell a formula: the first category's rank is the sorted line it stands in (14th, row
    // 16), and the first sorted line reads the category of rank 1 (the fourth, row 6).
    EXPECT_EQ(formula(2, 0), "=ROW(L16)-ROW($L$2)");
    EXPECT_EQ(formula(2, 4), "=I6");
    EXPECT_EQ(formula(2, 5), "=J6");
    freshSheet();
  }
}

// With the formulas kept the two percentages stay live: a threshold typed later re-forms
// the table and the names' height; 0 blanks every line; the cells refuse a value above 1.
TEST_F(ParetoTest, ThePercentagesStayLive) {
  runPareto({50, 25, 10, 8, 7}, "80");
  change(1, 8, "0.9");
  expectTable({{"K1", 50, .5, .5}, {"K2", 25, .25, .75}, {"K3", 10, .1, .85}, {"K4", 8, .08, .93}, {"K5", 7, .07, 1}},
              5);
  change(1, 8, "0.75");
  expectTable({{"K1", 50, .5, .5}, {"K2", 25, .25, .75}, {"Other", 25, .25, 1}}, 5);
  EXPECT_EQ(nameRows("XAxes"), 3);
  change(5, 8, "0.7");
  EXPECT_DOUBLE_EQ(num(2, 14), 0.7);
  change(1, 8, "0");
  expectTable({}, 5);
  const auto& rule = out(1, 8).validation();
  EXPECT_EQ(rule.type(), platform::sheet::xlValidateDecimal);
  EXPECT_EQ(rule.formula2(), "1");
  EXPECT_EQ(out(1, 8).interior().colorIndex(), 34);
  EXPECT_EQ(out(1, 8).numberFormat(), "0.00%");
}

TEST_F(ParetoTest, FrozenReportKeepsItsValuesAndNames) {
  runPareto({50, 25, 10, 8, 7}, "80", {{"chkIncludeFormula", "0"}, {"chkPie", "1"}});
  EXPECT_FALSE(out(2, 12).hasFormula());
  expectTable({{"K1", 50, .5, .5}, {"K2", 25, .25, .75}, {"K3", 10, .1, .85}, {"Other", 15, .15, 1}}, 5);
  EXPECT_EQ(nameRows("Freq"), 4);
}

// Charts one under the other without gaps, h = 20 × the anchor row's height, w = h / 0.618,
// the first one empty row below the block; a chart left out leaves no space.
TEST_F(ParetoTest, ChartsStandInAColumnUnderTheReport) {
  data->range("H1").setRowHeight(12.75);
  runPareto({50, 25, 10, 8, 7}, "80", {{"chkPie", "1"}, {"chkBar", "1"}});
  const double t0 = std::nearbyint(data->range("A9").top());
  const double h = 255;
  const char* names[] = {"TavoxStat_Pareto", "TavoxStat_PieChart", "TavoxStat_BarChart"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    platform::chart::ChartObject* c = chart(names[i]);
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->Top(), t0 + i * h);
    EXPECT_DOUBLE_EQ(c->Height(), h);
    EXPECT_NEAR(c->Width(), 412.62, 0.01);
    EXPECT_DOUBLE_EQ(c->Left(), std::nearbyint(data->range("H1").left()));
  }
  platform::chart::Chart& pareto = chart("TavoxStat_Pareto")->Chart();
  EXPECT_EQ(pareto.SeriesCollection().Count(), 3);
  EXPECT_EQ(pareto.Axes(platform::chart::xlValue, platform::chart::xlPrimary).MaximumScale(), 100);
  EXPECT_EQ(pareto.SeriesCollection(2).AxisGroup(), platform::chart::xlSecondary);
  EXPECT_EQ(pareto.SeriesCollection(3).Border().ColorIndex(), 3);
  EXPECT_EQ(pareto.SeriesCollection(1).Values().formula(), "='Data'!Freq");
  EXPECT_EQ(pareto.ChartGroups(1).GapWidth(), 0);
  EXPECT_EQ(chart("TavoxStat_PieChart")->Chart().ChartType(), platform::chart::xl3DPie);

  // Only the bar chart: it takes the first place; the earlier charts are gone.
  ui.addAnswer("Yes");
  form = report<frmQToolPareto>("A1:B6", {{"txtPercent", "80"}, {"chkPareto", "0"}, {"chkBar", "1"}});
  ASSERT_EQ(data->chartObjects().Count(), 1);
  EXPECT_DOUBLE_EQ(chart("TavoxStat_BarChart")->Top(), t0);
}

// Refusals come before anything is written, each with its message in the user's language.
TEST_F(ParetoTest, BadInputIsRefusedWithNothingWritten) {
  struct Case {
    const char* name;
    std::vector<std::string> defects;
    std::vector<std::string> counts;
    const char* selection;
    int lang;
    const char* message;
  };
  const Case cases[] = {
      {"longer counts", {"a", "b"}, {"1", "2", "3"}, "A1:B4", 1033,
       "Defects and frequency data must have the same number of rows!"},
      {"longer counts zh", {"a", "b"}, {"1", "2", "3"}, "A1:B4", 2052, "缺陷数据与频数数据的行数必须相同！"},
      {"text count", {"a", "b", "c"}, {"1", "x", "3"}, "A1:B4", 1033, "Cell $B$3 is not a number!"},
      {"negative count zh", {"a", "b", "c"}, {"1", "2", "-3"}, "A1:B4", 2052, "单元格$B$4的数值不能小于0！"},
      {"empty count", {"a", "b", "c"}, {"1", "", "3"}, "A1:B4", 1033, "Cell $B$3 is empty!"},
      {"error count", {"a", "b", "c"}, {"1", "=1/0", "3"}, "A1:B4", 1033, "Cell $B$3 holds an error value: #DIV/0!"},
      // The sorted list looks each name up: an empty one would show as 0.
      {"empty name", {"a", "", "c"}, {"1", "2", "3"}, "A1:B4", 1033, "Cell $A$3 is empty!"},
      {"zero total", {"a", "b"}, {"0", "0"}, "A1:B3", 1033, "The total of the frequencies must be above 0!"},
  };
  const long sheets = book->worksheets().count();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data->range("A1:B10").clearContents();
    Dorn_Func::UILanguage = c.lang;
    texts("A1", "Defect", c.defects);
    platform::sheet::Range counts = data->range("B2");
    for (std::size_t i = 0; i < c.counts.size(); ++i)
      if (!c.counts[i].empty()) Dorn_Func::SetTypedEntry(counts.offset(static_cast<int>(i), 0), c.counts[i]);
    const std::size_t before = messages().size();
    auto dialog = open<frmQToolPareto>(c.selection);
    dialog->userSetValue("txtDefectRange", "$A$1:$A$" + std::to_string(c.defects.size() + 1));
    dialog->userSetValue("txtFreqRange", "$B$1:$B$" + std::to_string(c.counts.size() + 1));
    dialog->userSetValue("txtTargetRange", anchor);
    dialog->userClick("cmdOK");
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_FALSE(holdsAnything("H1:V10"));
    EXPECT_EQ(book->worksheets().count(), sheets);
  }
}

TEST_F(ParetoTest, OverlapsAndTheCoverQuestionStopTheRun) {
  texts("A1", "Defect", {"a", "b", "c"});
  column("B1", "Count", {3, 2, 1});
  struct Case {
    const char* target;
    const char* message;
  };
  for (const Case& c : {Case{"$A$3", "Overlap for defects data range and output range!"},
                        Case{"$B$1", "Overlap for frequency data range and output range!"}}) {
    form = run<frmQToolPareto>("A1:B4", {{"txtTargetRange", c.target}});
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(form->isLoaded());
  }
  data->range("M4").setValue(platform::formula::Value("keep"));
  ui.addAnswer("No");
  form = run<frmQToolPareto>("A1:B4", {{"txtTargetRange", "$H$1"}});
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_EQ(data->range("M4").text(), "keep");
  EXPECT_FALSE(holdsAnything("H1:L3"));
  EXPECT_TRUE(form->isLoaded());
}

TEST_F(ParetoTest, ChineseReportNamesTheOtherRow) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  runPareto({50, 25, 10, 8, 7}, "80");
  EXPECT_EQ(str(0, 10), "统计表");
  EXPECT_EQ(str(5, 10), "其它");
  EXPECT_EQ(str(1, 7), "超过此百分比合并为“其它”项");
}

}  // namespace quality_pareto_report_test
}  // namespace quality_testing
