// The six commands through the headless runner in both languages, each report saved with its
// formulas and read back, then every saved report recalculated by LibreOffice Calc in one
// run: each formula cell Calc computes must show our value, and the charts (among them the
// histogram's columns with a line on a secondary axis) must survive Calc's round.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/libreoffice.h"

namespace goodness_goodness_runner_and_calc_test {

namespace fs = std::filesystem;

const std::vector<std::string> kThreeCharts = {"TavoxStat_Histogram", "TavoxStat_ChiContribution", "TavoxStat_ObvExp"};
const std::vector<std::string> kTwoCharts = {"TavoxStat_ChiContribution", "TavoxStat_ObvExp"};

struct Case {
  const char* name;
  const char* command;
  const char* file;  // of the samples below
  const char* select;
  int lang;
  std::vector<std::string> sets;
  const char* cell;  // a value cell and the text it shows
  const char* text;
  std::vector<std::string> charts;
  int least;  // formula cells at least
};

const Case kCases[] = {
    {"Normal", "ShowfrmHypoEstiGoodnessNormal", "diameters", "diameters!A1:A41", 1033, {"txtIntervals=6"}, "F13",
     "1", kThreeCharts, 60},
    {"NormalChinese", "ShowfrmHypoEstiGoodnessNormal", "diameters", "diameters!A1:A41", 2052, {}, "F12",
     "服从正态分布", kThreeCharts, 60},
    {"Poisson", "ShowfrmHypoEstiGoodnessPoisson", "defects", "defects!A1:A41", 1033, {}, "F9", "2", kTwoCharts, 35},
    {"PoissonChinese", "ShowfrmHypoEstiGoodnessPoisson", "defects", "defects!A1:A41", 2052, {}, "F13", "接受零假设",
     kTwoCharts, 35},
    {"Binomial", "ShowfrmHypoEstiGoodnessBino", "defectives", "defectives!A1:A31", 1033, {}, "F9", "1", kTwoCharts, 25},
    {"UniformChinese", "ShowfrmHypoEstiGoodnessUniform", "shifts", "shifts!A1:C3", 2052, {}, "H7", "5", kTwoCharts, 20},
    {"TotalAmount", "ShowfrmHypoEstiTotalAmount", "diameters", "diameters!A1:A41", 1033, {"txtPSize=400"}, "D8",
     "95%", {}, 11},
    {"TotalAmountTypedChinese", "ShowfrmHypoEstiTotalAmount", "diameters", "diameters!A1:A41", 2052,
     {"opbSmpKnown=True", "txtPSize=100", "txtN=10", "txtMean=5", "txtStDev=2"}, "D11", "500", {}, 8},
    {"TotalDiff", "ShowfrmHypoEstiTotalDiff", "differences", "differences!A1:A4", 1033, {"txtN=10", "txtPSize=100"},
     "D19", "-20", {}, 17},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The samples of goodness_references.py, each a .csv of its own.
void WriteSamples(const fs::path& dir) {
  std::ofstream(dir / "diameters.csv")
      << "d\n9.8\n10.1\n10\n9.9\n10.3\n9.7\n10\n10.2\n9.9\n10.1\n10\n10.4\n9.6\n10.1\n9.9\n10\n10.2\n9.8\n10\n10.1\n"
         "9.9\n10.3\n10\n9.8\n10.1\n10\n9.7\n10.2\n10\n9.9\n10.1\n10.5\n9.9\n10\n10.2\n9.8\n10\n10.1\n9.9\n10\n";
  std::ofstream(dir / "defects.csv") << "n\n0\n1\n2\n1\n0\n3\n1\n2\n0\n1\n4\n2\n1\n0\n2\n1\n3\n0\n1\n2\n1\n0\n2\n1\n5\n1\n0\n"
                                        "2\n1\n3\n0\n1\n2\n1\n0\n1\n2\n0\n1\n6\n";
  std::ofstream(dir / "defectives.csv")
      << "n\n0\n1\n0\n2\n1\n0\n1\n3\n0\n1\n2\n0\n1\n1\n0\n2\n1\n0\n0\n1\n4\n1\n0\n2\n1\n0\n1\n0\n1\n2\n";
  std::ofstream(dir / "shifts.csv") << "A,B,C\n18,22,17\n25,20,18\n";
  std::ofstream(dir / "differences.csv") << "d\n2\n0\n-4\n";
}

class GoodnessRunner
    : public test_support::CalcRoundTest<GoodnessRunner, ::testing::TestWithParam<Case>> {
 public:
  static constexpr const char* kName = "GoodnessRunner";
  static constexpr const char* kPrefix = "tavo_goodness_cli_";
  static void MakeReports(test_support::CalcRound& round);
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void GoodnessRunner::MakeReports(test_support::CalcRound& round) {
  WriteSamples(round.dir());
  for (const Case& c : kCases)
    round.run(c.name, round.dir() / (std::string(c.file) + ".csv"), c.select, c.command, c.sets, c.lang);
}

TEST_P(GoodnessRunner, TheCommandWritesItsReportAndCalcAgrees) {
  const Case& c = GetParam();
  ASSERT_TRUE(round_->ran(c.name));
  {
    platform::sheet::Application app;
    platform::io::openWorkbook(app, round_->ours(c.name));
    platform::sheet::Worksheet& ws = *app.activeSheet();
    EXPECT_EQ(ws.range(c.cell).text(), c.text);
    EXPECT_EQ(static_cast<std::size_t>(ws.chartObjects().Count()), c.charts.size());
    if (!c.charts.empty() && c.charts.front() == "TavoxStat_Histogram") {
      // The histogram's line keeps its secondary axis through the file.
      platform::chart::Chart& hist = ws.chartObjects().Item(1).Chart();
      EXPECT_EQ(hist.SeriesCollection(2).AxisGroup(), platform::chart::xlSecondary);
      EXPECT_EQ(hist.ChartGroups(1).GapWidth(), 0);
      EXPECT_EQ(hist.SeriesCollection(1).DataLabels().Orientation(), platform::chart::xlTickLabelOrientationUpward);
      EXPECT_EQ(hist.SeriesCollection(1).DataLabels().Position(), platform::chart::xlLabelPositionInsideEnd);
    }
  }
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(c.name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(c.name), round_->theirs(c.name), c.name), c.least);
  test_support::expectNamesAndChartsSurvive(round_->ours(c.name), round_->theirs(c.name), c.charts);
}

INSTANTIATE_TEST_SUITE_P(Commands, GoodnessRunner, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace goodness_goodness_runner_and_calc_test
