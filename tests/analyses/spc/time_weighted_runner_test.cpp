// The EWMA, one-sided CuSum and V-mask CuSum charts through the headless runner in both
// languages, as a script runs them: open a .csv, select it with its label line, run the
// dialog, save, read the saved report back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/names.h"
#include "platform/sheet/worksheet.h"
#include "spc_fixture.h"

namespace spc_time_weighted_runner_test {

using platform::formula::Value;

// 10 subgroups of 4 (reference/time_weighted.py).
const char* const kSubgroups =
    "x1,x2,x3,x4\n9.36,9.59,9.52,10.17\n9.08,10.46,9.78,9.84\n10.69,9.24,9.19,10.6\n9.96,12.42,11.19,9.75\n"
    "10.31,10.62,9.12,11.42\n12.26,10.93,9.53,10.42\n12.22,9.81,11.53,10.59\n12.31,9.92,10.24,10.76\n"
    "10.95,11.97,9.14,10.58\n11.3,10.68,11.24,10.28\n";

using TimeWeightedRunnerTest = spc_testing::SpcRunnerTest;

// Each chart in English and Chinese: the report written without a message, its labels, the
// chart's series names and axis title in the language of the run, and the numbers the same in
// both (σ0 by moving ranges, reference/time_weighted.py).
TEST_F(TimeWeightedRunnerTest, TheThreeChartsRunInBothLanguages) {
  struct Case {
    const char* command;
    std::vector<std::string> sets;
    const char* chart;
    const char* title[2];        // the value axis, Chinese and English
    const char* firstSeries[2];  // the second series' name
    const char* cell;            // a number the report computes
    double value;
    const char* marks;  // the signal column
  } const cases[] = {
      {"ShowfrmSPCEWMA", {"txtLamda=0.2"}, "TavoxStat_SPCEWMAChart", {"EWMA控制图", "EWMA Control Chart"},
       {"控制上限", "UCL"}, "R5", 10.30320820338762, "V"},
      {"ShowfrmSPCCuSum", {"txtTarget=10", "txth=4", "txtk=0.5"}, "TavoxStat_SPCCuSumChart",
       {"累积和控制图", "CuSum Control Chart"}, {"下侧累积和", "Lower CuSum"}, "A27", 4 * 0.2850696610206374, "S"},
      {"ShowfrmSPCCuSumVMask", {"txtTarget=10", "txth=4", "txtk=0.5"}, "TavoxStat_SPCCuSumVMaskChart",
       {"累积和控制图", "CuSum Control Chart"}, {"控制下限", "LCL"}, "Q5", 2.3194078813245818, "T"},
  };
  for (const Case& c : cases) {
    for (int lang : {2052, 1033}) {
      SCOPED_TRACE(std::string(c.command) + " " + std::to_string(lang));
      const int english = lang == 1033;
      std::vector<std::string> sets = c.sets;
      sets.push_back("chkOutputToNewSheet=1");
      sets.push_back("chkIncludeFormula=1");
      // The default method item of the run's language.
      std::string printed;
      ASSERT_EQ(run(kSubgroups, "data!A1:D11", c.command, sets, printed, lang), 0) << printed;
      EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
      platform::sheet::Application app;
      platform::sheet::Worksheet& ws = saved(app);
      EXPECT_EQ(ws.range("A1").text(), english ? "Control chart information" : "控制图信息");
      EXPECT_EQ(ws.range("B17").text(), english ? "2. Moving Range" : "2. 移动极差");
      EXPECT_NEAR(ws.range(c.cell).value().asNumber(), c.value, 1e-7);
      platform::chart::Chart& chart = ws.chartObjects().Item(c.chart).Chart();
      EXPECT_EQ(chart.Axes(platform::chart::xlValue, platform::chart::xlPrimary).AxisTitle().Caption(),
                c.title[english]);
      EXPECT_EQ(chart.SeriesCollection(2).Name(), c.firstSeries[english]);
      EXPECT_EQ(chart.SeriesCollection(chart.SeriesCollection().Count()).Name(), english ? "Special Cause" : "特殊原因");
      // The marks of the 10 subgroups are centred, not the empty rows below the report.
      const std::string marks = c.marks;
      EXPECT_EQ(ws.range(marks + "14").horizontalAlignment(), platform::xl::xlCenter);
      EXPECT_NE(ws.range(marks + "15").horizontalAlignment(), platform::xl::xlCenter);
      EXPECT_NE(ws.range(marks + "65536").horizontalAlignment(), platform::xl::xlCenter);
    }
  }
}

// Frozen to values without "Include formula": the numbers stay, the formulas go, the names
// and the chart stay.
TEST_F(TimeWeightedRunnerTest, FrozenReportKeepsItsNumbersAndChart) {
  std::string printed;
  ASSERT_EQ(run(kSubgroups, "data!A1:D11", "ShowfrmSPCEWMA", {"txtLamda=0.2", "chkOutputToNewSheet=1", "chkIncludeFormula=0"},
                printed),
            0)
      << printed;
  platform::sheet::Application app;
  platform::sheet::Worksheet& ws = saved(app);
  EXPECT_FALSE(ws.range("Q5").hasFormula());
  EXPECT_NEAR(ws.range("Q5").value().asNumber(), 10.3114, 1e-9);
  EXPECT_TRUE(ws.names().find("EWMA").has_value());
  EXPECT_EQ(ws.chartObjects().Count(), 1);
}

}  // namespace spc_time_weighted_runner_test
