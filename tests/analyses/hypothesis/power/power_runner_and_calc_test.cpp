// The five commands through the headless runner in both languages, each report saved with its
// formulas and read back (numbers, chart and its links), then every saved report recalculated
// by LibreOffice Calc in one run: each formula cell Calc computes must show our value, and the
// chart must survive Calc's round.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/libreoffice.h"

namespace power_power_runner_and_calc_test {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  const char* command;
  int lang;
  std::vector<std::string> sets;
  const char* title;      // at C1, the target
  const char* sizeCell;   // the first sample size and its value (power_reference_test.cpp)
  double size;
  int least;              // formula cells at least
  const char* curve;      // the curve's abscissa column and its first power column
  const char* power;
};

const Case kCases[] = {
    {"OneZ", "ShowfrmHypoEstiOneZPower", 1033, {"txtDiff=1", "txtStDev=2"}, "One Sample Z Test", "D11", 43, 20, "F", "G"},
    {"OneZChineseLower", "ShowfrmHypoEstiOneZPower", 2052, {"txtDiff=1", "txtStDev=2", "lstTail=3、小于（下尾）"},
     "单样本的Z检验", "D11", 35, 20, "F", "G"},
    {"OneT", "ShowfrmHypoEstiOneTPower", 1033, {"txtDiff=2", "txtStDev=1", "txtPower=80"}, "One Sample t Test", "D11",
     5, 60, "G", "H"},
    {"OneTChineseUpper", "ShowfrmHypoEstiOneTPower", 2052, {"txtDiff=1", "txtStDev=2", "lstTail=2、大于（上尾）"},
     "单样本的t检验", "D11", 36, 60, "G", "H"},
    {"TwoT", "ShowfrmHypoEstiTwoTPower", 1033, {"txtDiff=1", "txtStDev1=1", "txtStDev2=1.5", "txtLevel=90", "txtPower=80"},
     "Two Samples t Test", "D13", 18, 140, "K", "L"},
    {"TwoTChinese", "ShowfrmHypoEstiTwoTPower", 2052, {"txtDiff=1", "txtStDev1=1", "txtStDev2=1", "txtPower=80"},
     "双样本的t检验", "D13", 17, 140, "K", "L"},
    {"TwoProp", "ShowfrmHypoEstiTwoPropPower", 1033, {"txtP1=0.5", "txtP2=0.6"}, "Two Proportions Test", "D11", 519, 25, "F", "G"},
    {"TwoPropChineseUpper", "ShowfrmHypoEstiTwoPropPower", 2052, {"txtP1=0.5", "txtP2=0.6", "lstTail=2、大于（上尾）"},
     "双比例检验", "D11", 423, 25, "F", "G"},
    {"OneProp", "ShowfrmHypoEstiOnePropPower", 1033, {"txtP0=0.1", "txtP1=0.3"}, "One Proportion Test", "D11", 40, 25, "F", "G"},
    {"OnePropChinese", "ShowfrmHypoEstiOnePropPower", 2052, {"txtP0=0.5", "txtP1=0.6"}, "单比例检验", "D11", 260, 25, "F", "G"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Every case once through the runner, the report at C1 of a sheet holding a note in A1; then
// Calc once over all.
class PowerRunner
    : public test_support::CalcRoundTest<PowerRunner, ::testing::TestWithParam<Case>> {
 public:
  static constexpr const char* kName = "PowerRunner";
  static constexpr const char* kPrefix = "tavo_power_cli_";
  static void MakeReports(test_support::CalcRound& round);
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void PowerRunner::MakeReports(test_support::CalcRound& round) {
  const fs::path csv = round.dir() / "plan.csv";
  std::ofstream(csv) << "Plan\n";
  for (const Case& c : kCases) {
    std::vector<std::string> sets = c.sets;
    sets.push_back("txtTargetRange=$C$1");
    round.run(c.name, csv, "plan!A1", c.command, sets, c.lang);
  }
}

TEST_P(PowerRunner, TheCommandWritesItsReportAndCalcAgrees) {
  const Case& c = GetParam();
  ASSERT_TRUE(round_->ran(c.name));
  {
    platform::sheet::Application app;
    platform::io::openWorkbook(app, round_->ours(c.name));
    platform::sheet::Worksheet& ws = *app.activeSheet();
    EXPECT_EQ(ws.range("C1").text(), c.title);
    EXPECT_EQ(ws.range(c.sizeCell).value(), platform::formula::Value(c.size));
    EXPECT_TRUE(ws.range(c.sizeCell).hasFormula());
    // The chart's title, axis titles and series keep their links through the file (read back
    // in A1 form).
    ASSERT_EQ(ws.chartObjects().Count(), 1);
    platform::chart::Chart& cht = ws.chartObjects().Item(1).Chart();
    EXPECT_EQ(ws.chartObjects().Item(1).Name(), "TavoxStat_PowerCurve");
    const std::string curve = c.curve, power = c.power;
    EXPECT_EQ(cht.ChartTitle().Text(), "=plan!$" + curve + "$1");
    EXPECT_EQ(cht.Axes(platform::chart::xlCategory).AxisTitle().Text(), "=plan!$" + curve + "$6");
    EXPECT_EQ(cht.Axes(platform::chart::xlValue).AxisTitle().Text(), "=plan!$" + power + "$6");
    EXPECT_EQ(cht.SeriesCollection(1).Values().formula(), "=plan!$" + power + "$7:$" + power + "$17");
    // The design point is named by the result's "Sample Size" label, left of the size.
    EXPECT_EQ(cht.SeriesCollection(2).Name(), std::string(c.sizeCell) == "D13" ? "=plan!$C$13" : "=plan!$C$11");
    EXPECT_EQ(cht.Axes(platform::chart::xlValue).MaximumScale(), 1);
  }
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(c.name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(c.name), round_->theirs(c.name), c.name), c.least);
  test_support::expectNamesAndChartsSurvive(round_->ours(c.name), round_->theirs(c.name), {"TavoxStat_PowerCurve"});
}

INSTANTIATE_TEST_SUITE_P(Commands, PowerRunner, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace power_power_runner_and_calc_test
