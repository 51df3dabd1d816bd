// The eight commands through the headless runner in both languages, each report saved with its
// formulas and read back, then every saved report recalculated by LibreOffice Calc in one run:
// each formula cell Calc computes must show our value, and the names and charts must survive.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/chart_objects.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/libreoffice.h"

namespace distributions_runner_calc_test {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  const char* command;
  int lang;
  std::vector<std::string> sets;
  const char* title;  // at C1, the target
  const char* cell;   // an answer and its value (tables_test, calculators_test, plots_test)
  double value;
  const char* chart;  // "" for none
  int least;          // formula cells compared at least
};

const Case kCases[] = {
    {"Binomial", "ShowfrmDistProbBinomial", 1033, {"txtSmpSize=10", "txtProb=0.3"}, "Binomial Probabilities", "D15",
     0.2001209489999999, "TavoxStat_Histogram", 58},
    {"BinomialChinese", "ShowfrmDistProbBinomial", 2052, {"txtSmpSize=10", "txtProb=0.3"}, "二项分布概率", "E18",
     0.9984096136, "TavoxStat_Histogram", 58},
    {"Poisson", "ShowfrmDistProbPoisson", 1033, {"txtLamda=3.5", "txtFrom=2", "txtTo=9"}, "Poisson Probabilities",
     "D10", 0.215785469038651, "TavoxStat_Histogram", 40},
    {"HGeometric", "ShowfrmDistProbHGeometric", 2052, {"txtSmpSize=10", "txtPSucc=3", "txtPSize=30"}, "超几何分布概率",
     "D9", 0.46798029556650245, "TavoxStat_Histogram", 4},
    {"Exponential", "ShowfrmDistProbExponential", 1033, {"txtLambda=20", "txtXValue=0.1"}, "Exponential Probabilities",
     "D8", 0.8646647167633873, "", 2},
    {"NormCalc", "ShowfrmDistProbNormCalc", 1033,
     {"txtMean=7", "txtStDev=2", "txtLessthan=9.5", "txtBigthan=4", "txtRangeL=5", "txtRangeU=9", "txtPercentage=95"},
     "Normal Probabilities Calculation", "D24", 0.6826894921370859, "", 16},
    {"NormCalcChinese", "ShowfrmDistProbNormCalc", 2052, {"txtMean=7", "txtStDev=2", "txtLessthan=9.5"}, "正态分布概率计算",
     "D10", 0.8943502263331446, "", 16},
    {"NormChart", "ShowfrmDistProbNormChart", 1033, {}, "Calculation Table for Normal Probabilities Chart", "F4",
     -1.1503493803760079, "TavoxStat_NormChart", 15},
    {"QQChart", "ShowfrmDistProbNormQQChart", 2052, {}, "正态分布分位数-分位数图计算表", "F4", -1.465233792685523,
     "TavoxStat_NormQQChart", 15},
    {"PPChart", "ShowfrmDistProbNormPPChart", 1033, {}, "Statistics", "H3", 0.8571428571428571,
     "TavoxStat_NormPPChart", 17},
    {"PPChartChinese", "ShowfrmDistProbNormPPChart", 2052, {}, "统计量", "G3", 0.7380004618826415,
     "TavoxStat_NormPPChart", 17},
};

// Outside the support max(0, n-N+K) .. min(n, K) the host's HYPGEOMDIST is #NUM!, which the
// guard shows as the empty text; Calc's is 0 there.
const test_support::KnownDifference kKnown[] = {
    {"HGeometric", "sample!D12", "Calc's HYPGEOMDIST is 0 outside the support, the host's #NUM!"},
    {"HGeometric", "sample!D13", "as D12"}, {"HGeometric", "sample!D14", "as D12"},
    {"HGeometric", "sample!D15", "as D12"}, {"HGeometric", "sample!D16", "as D12"},
    {"HGeometric", "sample!D17", "as D12"}, {"HGeometric", "sample!D18", "as D12"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Every case once through the runner: the calculators at C1 of a sheet holding a note in A1,
// the plots on the selection A1:A8 (their target C1 proposed by the dialog); then Calc once.
class DistRunner : public test_support::CalcRoundTest<DistRunner, ::testing::TestWithParam<Case>> {
 public:
  static constexpr const char* kName = "DistRunner";
  static constexpr const char* kPrefix = "tavo_dist_cli_";
  static void MakeReports(test_support::CalcRound& round) {
    const fs::path csv = round.dir() / "sample.csv";
    std::ofstream(csv) << "Width\n10.2\n9.8\n10.5\n9.9\n10.1\n10.0\n9.7\n";
    for (const Case& c : kCases) {
      std::vector<std::string> sets = c.sets;
      const bool plot = std::string(c.command).find("Chart") != std::string::npos;
      // The focus starts in a calculator's first value box, which checks itself when left: the
      // boxes are filled before "Include formula" is ticked.
      if (!plot) sets.insert(sets.end(), {"txtTargetRange=$C$1", "chkIncludeFormula=1"});
      round.run(c.name, csv, plot ? "sample!A1:A8" : "sample!A1", c.command, sets, c.lang, plot);
    }
  }
};

TEST_P(DistRunner, TheCommandWritesItsReportAndCalcAgrees) {
  const Case& c = GetParam();
  ASSERT_TRUE(round_->ran(c.name));
  {
    platform::sheet::Application app;
    platform::io::openWorkbook(app, round_->ours(c.name));
    platform::sheet::Worksheet& ws = *app.activeSheet();
    EXPECT_EQ(ws.range("C1").text(), c.title);
    ASSERT_TRUE(ws.range(c.cell).value().isNumber()) << ws.range(c.cell).text();
    EXPECT_NEAR(ws.range(c.cell).value().asNumber(), c.value, 1e-12);
    EXPECT_TRUE(ws.range(c.cell).hasFormula());
    EXPECT_EQ(ws.chartObjects().Count(), *c.chart ? 1 : 0);
  }
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(c.name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(c.name), round_->theirs(c.name), c.name,
                                               {std::begin(kKnown), std::end(kKnown)}),
            c.least);
  if (*c.chart) test_support::expectNamesAndChartsSurvive(round_->ours(c.name), round_->theirs(c.name), {c.chart});
}

INSTANTIATE_TEST_SUITE_P(Commands, DistRunner, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace distributions_runner_calc_test
