// The family's reports (moving averages and exponential smoothings), run through the headless runner with "Include formula" ticked and
// saved, then loaded by LibreOffice Calc in one conversion and recalculated there: every
// formula cell Calc computed must show what our engine computed, and the reports' names and
// charts must survive Calc's round.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/calc_agreement.h"
#include "support/libreoffice.h"
#include "ts_fixture.h"

namespace timeseries_libreoffice_test {

struct Report {
  const char* name;
  const char* command;
  std::vector<std::string> sets;
  int lang;
};

const std::vector<Report>& Reports() {
  static const std::vector<Report> reports = {
      {"ma1", "ShowfrmTsMA1", {"cmbML=3", "chkOutputToNewSheet=1"}, 1033},
      {"ma2", "ShowfrmTsMA2", {"cmbML=4", "chkOutputToNewSheet=1"}, 2052},
      {"es1", "ShowfrmTsEs1", {"txtSmoothCoef=0.3", "chkOutputToNewSheet=1"}, 1033},
      {"brown2", "ShowfrmTsBrownEs2", {"chkLabel=1", "txtSmoothCoef=0.4", "chkOutputToNewSheet=1"}, 2052},
      {"holt2", "ShowfrmTsHoltEs2",
       {"txtSmoothCoef=0.3", "txtModifyCoef=0.4", "chkAvgTopN=1", "txtN=3", "chkOutputToNewSheet=1"}, 1033},
      {"brown3", "ShowfrmTsBrownEs3", {"txtSmoothCoef=0.3", "chkOutputToNewSheet=1"}, 1033},
  };
  return reports;
}

class TsLibreOfficeTest : public test_support::CalcRoundTest<TsLibreOfficeTest> {
 public:
  static constexpr const char* kName = "TsLibreOfficeTest";
  static constexpr const char* kPrefix = "tavo_ts_lo_";
  static void MakeReports(test_support::CalcRound& round) {
    std::ofstream(round.dir() / "series.csv") << ts_testing::SeriesCsv(ts_testing::kSeries);
    for (const Report& r : Reports())
      round.run(r.name, round.dir() / "series.csv", "series!A1:B21", r.command, r.sets, r.lang);
  }
};

TEST_F(TsLibreOfficeTest, CalcRecomputesEverySavedReportToOurValues) {
  for (const Report& r : Reports()) ASSERT_TRUE(round_->ran(r.name));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  for (const Report& r : Reports()) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(round_->converted(r.name));
    EXPECT_GE(test_support::expectCalcAgrees(round_->ours(r.name), round_->theirs(r.name), r.name), 140);
    test_support::expectNamesAndChartsSurvive(round_->ours(r.name), round_->theirs(r.name), {"TavoxStat_DataForecast"});
  }
}

}  // namespace timeseries_libreoffice_test
