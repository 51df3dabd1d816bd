// Both moving-average reports through the headless runner in both languages, as a script runs
// them: a .csv opened, its two columns selected with their label line, the dialog driven,
// the report saved and read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sheet/application.h"
#include "ts_fixture.h"

namespace timeseries_runner_test {

using namespace ts_testing;

TEST_F(TsRunnerTest, BothReportsInBothLanguages) {
  struct Case {
    const char* command;
    const char* interval;
    const char* header[2];  // of column G, Chinese and English
    const char* sdeCell;
    double sde;  // reference/moving_average.py
  } const cases[] = {
      {"ShowfrmTsMA1", "3", {"移动平均", "Moving Average"}, "B20", 1.7847541069352446},
      {"ShowfrmTsMA2", "3", {"1次移动平均", "Simple Moving Average"}, "B20", 1.1078006238589244},
  };
  for (const Case& c : cases) {
    for (int lang : {2052, 1033}) {
      SCOPED_TRACE(std::string(c.command) + " " + std::to_string(lang));
      const int english = lang == 1033;
      std::string printed;
      ASSERT_EQ(run(SeriesCsv(kSeries), "data!A1:B21", c.command,
                    {std::string("cmbML=") + c.interval, "chkOutputToNewSheet=1", "chkIncludeFormula=1"}, printed, lang),
                0)
          << printed;
      EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
      platform::sheet::Application host;
      platform::sheet::Worksheet& s = saved(host);
      EXPECT_EQ(s.range("A1").text(), english ? "Moving Average" : "移动平均");
      EXPECT_EQ(s.range("A5").text(), english ? "Count" : "数据个数");
      EXPECT_EQ(s.range("G1").text(), c.header[english]);
      EXPECT_NEAR(s.range(c.sdeCell).value().asNumber(), c.sde, 1e-12);
      EXPECT_EQ(s.chartObjects().Count(), 1);
      EXPECT_TRUE(s.names().find("XAxesSource3").has_value());
    }
  }
}

}  // namespace timeseries_runner_test
