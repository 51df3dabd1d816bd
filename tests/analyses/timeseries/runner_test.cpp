// Both moving-average reports through the headless runner in both languages, as a script runs
// them: a .csv opened, its two columns selected with their label line, the dialog driven,
// the report saved and read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/formula/number_format.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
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

namespace timeseries_runner_test {

// Monthly dates as the period labels, in a workbook that shows them as dates: the report's
// labels show them so too, and the periods past the data go on by months, on the first of
// each (the forecast of the moving average one period on, Brown's two).
TEST_F(TsRunnerTest, DateLabelsKeepTheirFormatAndGoOnByMonths) {
  const std::filesystem::path book = dir / "monthly.xlsx";
  {
    platform::sheet::Application host;
    platform::sheet::Workbook& wb = host.workbooks().add();
    platform::sheet::Worksheet& s = wb.worksheets().item(1);
    s.setName("data");
    s.range("A1").setValue(Value("Month"));
    s.range("B1").setValue(Value("Passengers"));
    const double passengers[] = {417, 391, 419, 461, 472, 535, 622, 606, 508, 461, 390, 432};
    for (int i = 0; i < 12; ++i) {
      s.range("A2").offset(i, 0).setValue(Value(*platform::formula::dateSerial(1960, i + 1, 1)));
      s.range("B2").offset(i, 0).setValue(Value(passengers[i]));
    }
    s.range("A2:A13").setNumberFormat("yyyy-mm-dd");
    platform::io::saveXlsx(wb, book.string());
  }
  struct Case {
    const char* command;
    std::vector<std::string> sets;
    std::vector<const char*> past;  // the labels below the data
  } const cases[] = {
      {"ShowfrmTsMA1", {}, {"1961-01-01"}},
      {"ShowfrmTsBrownEs2", {"chkLabel=1", "txtSmoothCoef=0.3"}, {"1961-01-01", "1961-02-01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    std::vector<std::string> sets = c.sets;
    sets.push_back("chkOutputToNewSheet=1");
    std::string printed;
    const std::vector<std::string> args =
        test_support::RunnerArgs(book, "data!A1:B13", c.command, sets, dir / "out.xlsx", 1033, {});
    ASSERT_EQ(test_support::RunCommand(args, dir / "addin", printed, &connect), 0) << printed;
    platform::sheet::Application host;
    platform::sheet::Worksheet& s = saved(host);
    EXPECT_EQ(s.range("E2").text(), "1960-01-01");
    EXPECT_EQ(s.range("E13").text(), "1960-12-01");
    for (std::size_t i = 0; i < c.past.size(); ++i)
      EXPECT_EQ(s.range("E" + std::to_string(14 + i)).text(), c.past[i]) << i;
  }
}

}  // namespace timeseries_runner_test
