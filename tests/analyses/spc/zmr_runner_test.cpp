// The Z-MR template through the headless runner in both languages: laid out on a new sheet,
// saved and read back.

#include <gtest/gtest.h>

#include <string>

#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "spc_fixture.h"

namespace spc_zmr_runner_test {

using ZMRRunnerTest = spc_testing::SpcRunnerTest;

TEST_F(ZMRRunnerTest, RunsInBothLanguages) {
  for (int lang : {2052, 1033}) {
    SCOPED_TRACE(lang);
    const bool english = lang == 1033;
    std::string printed;
    ASSERT_EQ(run("x\n1\n", "data!A1", "ShowfrmSPCZMR", {"chkOutputToNewSheet=1", "chkIncludeFormula=1"}, printed, lang),
              0)
        << printed;
    EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
    platform::sheet::Application app;
    platform::sheet::Worksheet& ws = saved(app);
    EXPECT_EQ(ws.range("A21").text(), english ? "1. By Runs (no pooling)" : "1. 按运行");
    EXPECT_EQ(ws.range("E4").text(), english ? "No." : "序号");
    // The first Z of the example rows by runs (reference/zmr.py).
    EXPECT_NEAR(ws.range("O5").value().asNumber(), -0.6727533632286993, 1e-9);
    EXPECT_EQ(ws.range("R4").text(), english ? "Abnormities: 0" : "异常个数：0");
    platform::chart::Chart& z = ws.chartObjects().Item("TavoxStat_SPCZChart").Chart();
    EXPECT_EQ(z.SeriesCollection(2).Name(), english ? "UCL" : "控制上限");
    EXPECT_EQ(z.Axes(platform::chart::xlValue, platform::chart::xlPrimary).AxisTitle().Caption(),
              english ? "Z Control Chart" : "Z控制图");
    EXPECT_EQ(ws.chartObjects().Item("TavoxStat_SPCMRChart").Chart().Axes(platform::chart::xlValue,
                                                                        platform::chart::xlPrimary)
                  .AxisTitle()
                  .Caption(),
              english ? "MR Control Chart" : "MR控制图");
  }
}

}  // namespace spc_zmr_runner_test
