// The four exponential-smoothing reports through the headless runner in both languages, as a
// script runs them: a .csv opened, its two columns selected with their label line, the dialog
// driven, the report saved and read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sheet/application.h"
#include "ts_fixture.h"

namespace timeseries_smoothing_runner_test {

using namespace ts_testing;

TEST_F(TsRunnerTest, SmoothingReportsInBothLanguages) {
  struct Case {
    const char* command;
    std::vector<std::string> sets;
    const char* title[2];  // Chinese and English
    const char* sdeCell;
    double sde;  // reference/exponential_smoothing.py
  } const cases[] = {
      {"ShowfrmTsEs1", {"txtSmoothCoef=0.3"}, {"一次指数平滑", "Simple Exponential Smoothing"}, "B22",
       2.421278495564068},
      {"ShowfrmTsBrownEs2",
       {"chkLabel=1", "txtSmoothCoef=0.3"},
       {"布朗二次指数平滑", "Brown Quadratic Exponential Smoothing"},
       "B22",
       1.4444975644705698},
      {"ShowfrmTsHoltEs2",
       {"txtSmoothCoef=0.3", "txtModifyCoef=0.4"},
       {"霍尔特二次指数平滑", "Holt Quadratic Exponential Smoothing"},
       "B23",
       1.4207744705859986},
      {"ShowfrmTsBrownEs3",
       {"txtSmoothCoef=0.3", "chkAvgTopN=1", "txtN=3"},
       {"布朗三次指数平滑", "Brown Cubic Exponential Smoothing"},
       "B22",
       1.5300058610216984},
  };
  for (const Case& c : cases) {
    for (int lang : {2052, 1033}) {
      SCOPED_TRACE(std::string(c.command) + " " + std::to_string(lang));
      const int english = lang == 1033;
      std::vector<std::string> sets = c.sets;
      sets.insert(sets.end(), {"chkOutputToNewSheet=1", "chkIncludeFormula=1"});
      std::string printed;
      ASSERT_EQ(run(SeriesCsv(kSeries), "data!A1:B21", c.command, sets, printed, lang), 0) << printed;
      EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
      platform::sheet::Application host;
      platform::sheet::Worksheet& s = saved(host);
      EXPECT_EQ(s.range("A1").text(), c.title[english]);
      EXPECT_NEAR(s.range(c.sdeCell).value().asNumber(), c.sde, 1e-12);
      EXPECT_EQ(s.chartObjects().Count(), 1);
      EXPECT_TRUE(s.names().find("XAxesSource3").has_value());
    }
  }
}

}  // namespace timeseries_smoothing_runner_test
