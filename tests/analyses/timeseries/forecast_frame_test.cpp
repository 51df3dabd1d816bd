// The statistics of the forecast frame with a fixed first-error offset, as the
// exponential-smoothing reports write them: the error rows named from the first of them.

#include <gtest/gtest.h>

#include <string>

#include "analyses/timeseries/Dorn_TimeSeries.h"
#include "platform/sheet/workbook.h"
#include "ts_fixture.h"

namespace timeseries_forecast_frame_test {

using namespace ts_testing;
using namespace Dorn_TimeSeries;

using ForecastFrameTest = TsTest;

// Statistics from row 5 (Count in B7), the forecast in column K, the errors from M, k = 3: the
// Brown double smoothing's report.
TEST_F(ForecastFrameTest, FixedFirstErrorOffset) {
  series(kSeries);
  platform::sheet::Worksheet& out = book->worksheets().add();
  SmoothingOptions o;
  o.forecast.output.target = out.range("A1");
  o.forecast.output.hasLabel = true;
  o.forecast.ChartOutput = false;
  ASSERT_TRUE(TsBrownEs2(data->range("A1:A21"), data->range("B1:B21"), o));
  const std::pair<const char*, const char*> cells[] = {
      {"A6", "Basic Statistics"},
      {"B7", "=COUNT(F2:F1048576)"},
      {"B10", "=$B$9-$B$8"},
      {"A14", "ES Statistics"},
      {"B15", "=IF(COUNT(M2:M1048576)=0,\"\",SUM(M2:M1048576))"},
      {"B16", "=IF(COUNT(N2:N1048576)=0,\"\",AVERAGE(N2:N1048576))"},
      {"B20", "=IF($B$7-3<1,\"\",AVERAGE(OFFSET($N$2,3,,$B$7-3)^2))"},
      {"B21", "=IF(B20=\"\",\"\",B20^0.5)"},
      {"B22", "=IF($B$7-4<1,\"\",SQRT(SUMXMY2(OFFSET(F5,,,$B$7-3),OFFSET(K5,,,$B$7-3))/($B$7-4)))"},
  };
  for (auto [address, want] : cells) {
    platform::sheet::Range cell = out.range(address);
    EXPECT_EQ(want[0] == '=' ? cell.formula() : cell.text(), want) << address;
  }
  EXPECT_EQ(shown(out, "B7"), 20);
}

}  // namespace timeseries_forecast_frame_test
