// The eight commands through the headless runner, in English and in Chinese, saved as .xlsx:
// read back by our reader, every chart keeps its series (those bound to names that compute
// their values too); loaded by LibreOffice Calc in one conversion, recalculated there from
// scratch and saved again, every formula cell shows what our engine computed and the names
// and chart objects survive.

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

namespace charts_runner_and_calc_test {

namespace fs = std::filesystem;

// Fill weights by filling head, with an empty weight, a head coded 0 and a row without head.
const char* const kWeights =
    "weight,head\n502.0,1\n501.5,2\n502.0,3\n500.2,0\n501.0,1\n501.2,2\n499.2,3\n504.0,0\n501.1,1\n,2\n"
    "498.9,3\n500.9,\n500.4,1\n503.6,2\n500.6,3\n500.0,0\n";

// The probability plot takes numbers only: 16 weights in C.
const char* const kProbWeights =
    ",,w\n,,502.0\n,,501.5\n,,502.0\n,,500.2\n,,501.0\n,,501.2\n,,499.2\n,,504.0\n,,501.1\n,,498.9\n,,500.9\n"
    ",,500.4\n,,503.6\n,,500.6\n,,500.0\n,,501.7\n";

// Temperature and hardness by press: a press coded 0, a row without press, an empty hardness.
const char* const kScatter =
    "temp,hardness,press\n150,61.2,1\n152,61.9,1\n155,62.8,1\n157,63.1,0\n160,64.0,1\n162,64.9,0\n165,,1\n"
    "167,66.0,0\n150,59.8,2\n153,60.9,2\n155,61.3,\n158,62.4,2\n160,62.6,2\n163,63.8,0\n165,64.1,2\n168,65.2,2\n";

struct Report {
  const char* name;
  const char* selection;
  const char* command;
  std::vector<std::string> sets;
  std::vector<std::string> charts;
  int lang = 1033;
};

const std::vector<Report>& Reports() {
  static const std::vector<Report> reports = {
      {"histogram", "weights!A1:A17", "ShowfrmChartHistogram", {"chkFreqPer=1", "chkCuFreqPer=1"},
       {"TavoxStat_Histogram", "TavoxStat_Histogram1", "TavoxStat_HistogramCum"}},
      {"histogram_zh", "weights!A1:A17", "ShowfrmChartHistogram", {}, {"TavoxStat_Histogram"}, 2052},
      {"indi", "weights!A1:B17", "ShowfrmChartIndi", {"chkLabel=1"},
       {"TavoxStat_IndiChartSimple", "TavoxStat_IndiChartWithGroup"}},
      {"interval", "weights!A1:B17", "ShowfrmChartInterval", {"chkLabel=1", "txtCILevel=90"},
       {"TavoxStat_IndiChartSimple", "TavoxStat_IndiChartWithGroup"}},
      {"dot", "weights!A1:B17", "ShowfrmChartDot", {"chkLabel=1"},
       {"TavoxStat_DotChartSimple", "TavoxStat_DotChartStackY", "TavoxStat_DotChartWithGroup",
        "TavoxStat_DotChartStackGroup"}},
      {"dot_zh", "weights!A1:B17", "ShowfrmChartDot", {"chkLabel=1"},
       {"TavoxStat_DotChartSimple", "TavoxStat_DotChartStackY", "TavoxStat_DotChartWithGroup",
        "TavoxStat_DotChartStackGroup"},
       2052},
      {"prob", "prob!C1:C17", "ShowfrmChartProb", {"txtTargetRange=$E$1"}, {"TavoxStat_ProbChart"}},
      {"scatter", "scatter!A1:C17", "ShowfrmChartScatter",
       {"chkXRef=1", "txtXRef=160", "chkYRef=1", "txtYRef=63", "chkRegLine=1"},
       {"TavoxStat_YScatter", "TavoxStat_Scatter"}},
      {"scatter_zh", "scatter!A1:C17", "ShowfrmChartScatter", {"chkConLine=1"}, {"TavoxStat_YScatter", "TavoxStat_Scatter"},
       2052},
      {"matrix", "scatter!A1:C17", "ShowfrmChartMatrix", {"chkLabel=1", "chkRegLine=1"}, {"TavoxStat_MatrixChartY1Y2"}},
      {"matrix_xy_zh", "scatter!A1:C17", "ShowfrmChartMatrixXY", {"chkLabel=1"}, {"TavoxStat_MatrixChartX1Y1"}, 2052},
  };
  return reports;
}

class ChartsRoundTest : public test_support::CalcRoundTest<ChartsRoundTest> {
 public:
  static constexpr const char* kName = "ChartsRoundTest";
  static constexpr const char* kPrefix = "tavo_charts_lo_";
  static void MakeReports(test_support::CalcRound& round);
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void ChartsRoundTest::MakeReports(test_support::CalcRound& round) {
  const fs::path& dir = round.dir();
  std::ofstream(dir / "weights.csv") << kWeights;
  std::ofstream(dir / "prob.csv") << kProbWeights;
  std::ofstream(dir / "scatter.csv") << kScatter;
  for (const Report& r : Reports()) {
    const std::string selection = r.selection;
    const std::string csv = selection.substr(0, selection.find('!')) + ".csv";
    round.run(r.name, dir / csv, selection, r.command, r.sets, r.lang);
  }
}

// Read back by our reader, the charts draw the values the names compute.
TEST_F(ChartsRoundTest, SavedChartsKeepTheirSeries) {
  for (const Report& r : Reports()) ASSERT_TRUE(round_->ran(r.name));
  platform::sheet::Application app;
  platform::sheet::Workbook& book = platform::io::openWorkbook(app, round_->ours("indi"));
  platform::sheet::Worksheet& sheet = *app.activeSheet();
  platform::chart::Series& simple = sheet.chartObjects().Item("TavoxStat_IndiChartSimple").Chart().SeriesCollection(1);
  EXPECT_EQ(simple.XValues().formula(), "='weights'!X_1");
  auto x = platform::chart::readSeriesText(simple.XValues().formula(), app.calculator(), sheet.id());
  ASSERT_TRUE(x.ok()) << x.error;
  EXPECT_EQ(x.values.size(), 16u);
  (void)book;

  platform::sheet::Application app2;
  platform::io::openWorkbook(app2, round_->ours("dot"));
  platform::sheet::Worksheet& dots = *app2.activeSheet();
  platform::chart::Series& stacks = dots.chartObjects().Item("TavoxStat_DotChartSimple").Chart().SeriesCollection(1);
  EXPECT_EQ(stacks.Values().formula(), "='weights'!YAxes_1");
  auto y = platform::chart::readSeriesText(stacks.Values().formula(), app2.calculator(), dots.id());
  ASSERT_TRUE(y.ok()) << y.error;
  EXPECT_EQ(y.values.size(), 16u);

  // The scatter chart's group series over X_k and Y_k, and the trendline texts in the report.
  platform::sheet::Application app3;
  platform::io::openWorkbook(app3, round_->ours("scatter"));
  platform::sheet::Worksheet& scatter = *app3.activeSheet();
  platform::chart::Chart& grouped = scatter.chartObjects().Item("TavoxStat_Scatter").Chart();
  ASSERT_EQ(grouped.SeriesCollection().Count(), 5);  // presses 1, 0, 2 and the two references
  EXPECT_EQ(grouped.SeriesCollection(2).Values().formula(), "='scatter'!Y_2");
  auto points = platform::chart::readSeriesText(grouped.SeriesCollection(2).Values().formula(), app3.calculator(), scatter.id());
  ASSERT_TRUE(points.ok()) << points.error;
  EXPECT_EQ(points.values.size(), 16u);
  EXPECT_EQ(scatter.range("L21").text(), "1");
  EXPECT_EQ(scatter.range("M22").text().substr(0, 4), "y = ");
}

TEST_F(ChartsRoundTest, CalcRecomputesEverySavedReportToOurValues) {
  for (const Report& r : Reports()) ASSERT_TRUE(round_->ran(r.name));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  for (const Report& r : Reports()) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(round_->converted(r.name));
    EXPECT_GE(test_support::expectCalcAgrees(round_->ours(r.name), round_->theirs(r.name), r.name), 10);
    test_support::expectNamesAndChartsSurvive(round_->ours(r.name), round_->theirs(r.name), r.charts);
  }
}

}  // namespace charts_runner_and_calc_test
