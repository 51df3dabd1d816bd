// The bar charts through the headless runner, in English and in Chinese, saved as .xlsx: read
// back by our reader the charts keep their series and their categories of several columns
// their levels; loaded by LibreOffice Calc in one conversion and recalculated there from
// scratch, every formula cell shows what our engine computed (the category lists, counts,
// combinations and statistics) and the names and chart objects survive.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/series_text.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/libreoffice.h"

namespace charts_bar_runner_test {

namespace fs = std::filesystem;

// Output by shift and line, with a shift coded 0 before the last one, an empty shift and an
// empty line.
const char* const kBatches =
    "shift,line,output\n1,1,4.2\n1,2,3.8\n2,1,4.5\n0,2,4.1\n,1,3.9\n3,,3.6\n2,2,4.4\n3,1,4.0\n";
const char* const kTwoWay = "t,a,b,c\nr1,12,7,10\nr2,9,11,6\nr3,15,8,13\n";
// Two outputs by shift and line, the same gaps.
const char* const kMulti =
    "shift,line,out1,out2\n1,1,4.2,7\n1,2,3.8,6\n2,1,4.5,9\n0,2,4.1,8\n,1,3.9,7\n3,,3.6,5\n2,2,4.4,8\n3,1,4.0,6\n";
const std::vector<std::string> kThreeCharts = {"TavoxStat_BarSimpleChart", "TavoxStat_BarClusterChart",
                                               "TavoxStat_BarStackChart"};
const std::vector<std::string> kCountCharts = {"TavoxStat_BarSimpleChart", "TavoxStat_BarClusterChart1",
                                               "TavoxStat_BarStackChart1"};

struct Report {
  const char* name;
  bool formulas;  // the two-way table holds values only
  const char* selection;
  const char* command;
  std::vector<std::string> sets;
  std::vector<std::string> charts;
  int lang = 1033;
};

const std::vector<Report>& Reports() {
  static const std::vector<Report> reports = {
      {"onecolumn", true, "batches!A1:C9", "ShowfrmChartBarTableOneColumn", {"chkLabel=1"},
       {"TavoxStat_BarSimpleChart", "TavoxStat_BarClusterChart", "TavoxStat_BarStackChart"}},
      {"onecolumn_zh", true, "batches!A1:C9", "ShowfrmChartBarTableOneColumn", {"chkLabel=1"},
       {"TavoxStat_BarSimpleChart", "TavoxStat_BarClusterChart", "TavoxStat_BarStackChart"}, 2052},
      {"twoway", false, "twoway!A1:D4", "ShowfrmChartBarTableTwoWay", {"chkLabel=1"},
       {"TavoxStat_BarClusterChart", "TavoxStat_BarStackChart"}},
      {"twoway_zh", false, "twoway!A1:D4", "ShowfrmChartBarTableTwoWay", {"chkLabel=1"},
       {"TavoxStat_BarClusterChart", "TavoxStat_BarStackChart"}, 2052},
      {"oney", true, "batches!A1:C9", "ShowfrmChartBarOneY", {"chkLabel=1", "cmbStat=1. Average"}, kThreeCharts},
      {"oney_zh", true, "batches!A1:C9", "ShowfrmChartBarOneY", {"chkLabel=1", "cmbStat=4、中位数"}, kThreeCharts, 2052},
      {"multiy", true, "multi!A1:D9", "ShowfrmChartBarMultiY", {"chkLabel=1", "cmbStat=5. St. Dev."}, kThreeCharts},
      {"multiy_sq", true, "multi!A1:D9", "ShowfrmChartBarMultiY", {"chkLabel=1", "cmbStat=8. Sum of Square"}, kThreeCharts},
      {"counts", true, "batches!A1:B9", "ShowfrmChartBarCategory", {"chkLabel=1"}, kCountCharts},
      {"counts_zh", true, "batches!A1:B9", "ShowfrmChartBarCategory", {"chkLabel=1"}, kCountCharts, 2052},
  };
  return reports;
}

class BarRoundTest : public test_support::CalcRoundTest<BarRoundTest> {
 public:
  static constexpr const char* kName = "BarRoundTest";
  static constexpr const char* kPrefix = "tavo_bars_lo_";
  static void MakeReports(test_support::CalcRound& round);
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void BarRoundTest::MakeReports(test_support::CalcRound& round) {
  const fs::path& dir = round.dir();
  std::ofstream(dir / "batches.csv") << kBatches;
  std::ofstream(dir / "twoway.csv") << kTwoWay;
  std::ofstream(dir / "multi.csv") << kMulti;
  for (const Report& r : Reports()) {
    const std::string selection = r.selection;
    const std::string csv = selection.substr(0, selection.find('!')) + ".csv";
    round.run(r.name, dir / csv, selection, r.command, r.sets, r.lang);
  }
  round.draw("counts");
}

TEST_F(BarRoundTest, SavedReportsKeepTablesAndCharts) {
  for (const Report& r : Reports()) ASSERT_TRUE(round_->ran(r.name)) << r.name;
  platform::sheet::Application app;
  platform::io::openWorkbook(app, round_->ours("onecolumn"));
  platform::sheet::Worksheet& sheet = *app.activeSheet();
  // Sums per shift (the empty shift's row in none): 1: 8.0, 2: 8.9, 0: 4.1, 3: 7.6.
  const double simple[] = {8.0, 8.9, 4.1, 7.6};
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(sheet.range("P3").offset(j, 0).value().asNumber(), simple[j], 1e-9) << j;
  auto& stack = sheet.chartObjects().Item("TavoxStat_BarStackChart").Chart();
  EXPECT_EQ(stack.SeriesCollection().Count(), 2);
  EXPECT_EQ(stack.SeriesCollection(1).Values().formula(), "=batches!$W$3:$W$6");
  auto& cluster = sheet.chartObjects().Item("TavoxStat_BarClusterChart").Chart();
  EXPECT_EQ(cluster.SeriesCollection(1).XValues().formula(), "=batches!$R$3:$S$10");

  // The bar chart of one Y: its cluster chart's categories come back as two levels, shift
  // outside, line inside; averages per shift (the empty shift's row in none): 4.0, 4.45, 4.1, 3.8.
  platform::sheet::Application oney;
  platform::io::openWorkbook(oney, round_->ours("oney"));
  platform::sheet::Worksheet& report = *oney.activeSheet();
  const double average[] = {4.0, 4.45, 4.1, 3.8};
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(report.range("P3").offset(j, 0).value().asNumber(), average[j], 1e-9) << j;
  platform::chart::EvalSeriesSource source(oney.calculator(), report.id());
  const auto levels = platform::chart::categoryLevels(
      report.chartObjects().Item("TavoxStat_BarClusterChart").Chart().SeriesCollection(1).XValues(), &source);
  ASSERT_EQ(levels.size(), 2u);
  ASSERT_EQ(levels[0].size(), 8u);
  EXPECT_EQ(levels[0][2].asNumber(), 2);  // shifts 1, 1, 2, 2, 0, 0, 3, 3
  EXPECT_EQ(levels[1][1].asNumber(), 2);  // lines 1, 2, 1, 2, ...
}

TEST_F(BarRoundTest, CalcRecomputesEverySavedReportToOurValues) {
  for (const Report& r : Reports()) ASSERT_TRUE(round_->ran(r.name));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  for (const Report& r : Reports()) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(round_->converted(r.name));
    static constexpr const char* kWhy = "the median of a combination without data: #NUM! here, as the host gives it; "
                                        "#VALUE! in Calc";
    static const std::vector<test_support::KnownDifference> kEmptyMedians = {{"oney_zh", "batches!T7", kWhy},
                                                                             {"oney_zh", "batches!T10", kWhy},
                                                                             {"oney_zh", "batches!W5", kWhy},
                                                                             {"oney_zh", "batches!X6", kWhy}};
    const int compared =
        test_support::expectCalcAgrees(round_->ours(r.name), round_->theirs(r.name), r.name, kEmptyMedians);
    if (r.formulas) { EXPECT_GE(compared, 10); }
    test_support::expectNamesAndChartsSurvive(round_->ours(r.name), round_->theirs(r.name), r.charts);
  }
}

// Calc draws the bars of the saved counts report: its pages hold the first series' fill, the
// colour the workbench draws it in (palette entry 17, 9999FF), which the chart part says
// itself. A chart left to the automatic colours shows no bar in Calc, for want of a theme.
TEST_F(BarRoundTest, CalcDrawsTheBarsInTheirColours) {
  ASSERT_TRUE(round_->ran("counts"));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  const fs::path pdf = round_->drawing("counts");
  ASSERT_TRUE(fs::exists(pdf)) << "Calc drew no " << pdf;
  const long bars = test_support::pdfPixelsOfColour(pdf, round_->dir() / "counts-pages", 0x9999FF);
  if (bars < 0 && !test_support::onCi()) GTEST_SKIP() << "pdftoppm (poppler-utils) cannot draw the pages";
  // Three charts of bars at 36 pixels an inch: thousands of pixels; a legend key alone is a few.
  EXPECT_GT(bars, 1000);
}

}  // namespace charts_bar_runner_test
