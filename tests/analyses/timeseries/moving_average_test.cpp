// The moving-average reports against numpy and pandas (reference/moving_average.py), their
// cells and names as laid out, the live interval cell, the continued labels and the chart.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/timeseries/Dorn_TimeSeries.h"
#include "analyses/timeseries/frmTsMA.h"
#include "platform/sheet/application.h"
#include "platform/chart/axis.h"
#include "platform/chart/constants.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/workbook.h"
#include "ts_fixture.h"

namespace timeseries_moving_average_test {

using namespace ts_testing;
using Dorn_TimeSeries::frmTsMA1;
using Dorn_TimeSeries::frmTsMA2;
using platform::sheet::Worksheet;

constexpr double N_ = NAN;

// reference/moving_average.py, interval 3.
const std::vector<double> kSimpleM = {N_, N_, -3.533333333333333, -2.5, -2.1333333333333333, -0.7666666666666667,
                                      0.23333333333333325, 0.9666666666666667, 1.7, 2.233333333333333,
                                      2.7999999999999994, 3.5, 4.2, 4.966666666666666, 5.6000000000000005,
                                      6.099999999999999, 6.7, 7.3999999999999995, 8.166666666666666, 8.799999999999999};
const std::vector<double> kSimpleSE = {N_, N_, N_, N_, N_, 2.1511409547975715, 2.2414446399753163, 2.2068076490713913,
                                       1.8708286933869707, 1.4864823004764065, 1.4853606620266662, 1.5987263449152036,
                                       1.7163699851506162, 1.7185265006200325, 1.6135996107162718, 1.3724808573177638,
                                       1.3688329714408927, 1.5383974345619098, 1.7175564037317672, 1.7170172241850545};
const std::vector<double> kDoubleM2 = {N_, N_, N_, N_, -2.722222222222222, -1.8, -0.888888888888889,
                                       0.1444444444444444, 0.9666666666666667, 1.633333333333333, 2.244444444444444,
                                       2.8444444444444446, 3.5, 4.222222222222222, 4.922222222222222, 5.5555555555555545,
                                       6.133333333333333, 6.733333333333332, 7.422222222222222, 8.122222222222222};
const std::vector<double> kDoubleA = {N_, N_, N_, N_, -1.5444444444444447, 0.2666666666666666, 1.3555555555555554,
                                      1.788888888888889, 2.433333333333333, 2.833333333333333, 3.3555555555555547,
                                      4.155555555555555, 4.9, 5.7111111111111095, 6.2777777777777795, 6.644444444444443,
                                      7.2666666666666675, 8.066666666666666, 8.911111111111111, 9.477777777777776};
const std::vector<double> kDoubleB = {N_, N_, N_, N_, 0.5888888888888886, 1.0333333333333332, 1.1222222222222222,
                                      0.8222222222222223, 0.7333333333333333, 0.5999999999999999, 0.5555555555555554,
                                      0.6555555555555554, 0.7000000000000002, 0.7444444444444436, 0.6777777777777789,
                                      0.5444444444444443, 0.5666666666666673, 0.6666666666666679, 0.7444444444444445,
                                      0.6777777777777771};
const std::vector<double> kDoubleF = {N_, N_, N_, N_, N_, -0.9555555555555562, 1.2999999999999998, 2.477777777777778,
                                      2.611111111111111, 3.1666666666666665, 3.4333333333333327, 3.91111111111111,
                                      4.81111111111111, 5.6000000000000005, 6.455555555555553, 6.955555555555558,
                                      7.188888888888887, 7.833333333333335, 8.733333333333334, 9.655555555555555};
const std::vector<double> kDoubleSE = {N_, N_, N_, N_, N_, N_, N_, 1.5380630221425602, 1.2533740471453896,
                                       1.219829307360112, 0.8009510807439212, 0.977546268889064, 1.0611353497328584,
                                       1.006685471167675, 0.8526405366704445, 0.7256046152093915, 0.6103024953270864,
                                       0.8439082118091075, 0.923782704750801, 1.1549856144330646};

// The statistics block's values from B13 down: Total Standard Error, ME, MAE, MPE, MAPE, MSE,
// RMSE, SDE.
struct Statistics {
  double total, me, mae, mpe, mape, mse, rmse, sde;
};
constexpr Statistics kSimpleStatistics{25.80357223237383,  1.4215686274509804, 1.4450980392156862, 0.3928254952800274,
                                       0.7072646267126229, 2.9979738562091507, 1.7314658114468073, 1.7847541069352446};
constexpr Statistics kDoubleStatistics{12.968808725381475, -0.03185185185185168, 0.9222222222222222,
                                       -0.1852064564078282, 0.6752781376888727, 1.1454074074074074,
                                       1.0702370800002248, 1.1078006238589244};
constexpr Statistics kSimpleStatistics5{NAN, 2.1093333333333337, 2.1093333333333337, 0.9962695751489025,
                                        0.9962695751489025, 5.723200000000002, 2.3923210486889093, 2.4762875438849994};

class MovingAverageTest : public TsTest {
 protected:
  // A report of the 20 observations on a new sheet, at A1.
  template <class F>
  Worksheet& report(const std::vector<std::pair<std::string, std::string>>& entries = {}) {
    series(kSeries);
    auto typed = entries;
    typed.emplace_back("chkOutputToNewSheet", "1");
    run<F>("A1:B21", typed);
    EXPECT_TRUE(messages().empty()) << messages().front();
    return *app.activeSheet();
  }

  // Column `col` of periods 1 to 20 (sheet rows 2 to 21) against `want` (NaN: empty text).
  void expectColumn(Worksheet& s, const char* col, const std::vector<double>& want) {
    for (std::size_t i = 0; i < want.size(); ++i) {
      const std::string address = col + std::to_string(i + 2);
      if (std::isnan(want[i]))
        EXPECT_TRUE(std::isnan(shown(s, address))) << address;
      else
        EXPECT_NEAR(shown(s, address), want[i], 1e-12) << address;
    }
  }
  void expectStatistics(Worksheet& s, const Statistics& want) {
    const double values[] = {want.total, want.me, want.mae, want.mpe, want.mape, want.mse, want.rmse, want.sde};
    for (int i = 0; i < 8; ++i)
      if (!std::isnan(values[i])) {
        EXPECT_NEAR(shown(s, "B" + std::to_string(13 + i)), values[i], 1e-12) << "B" << 13 + i;
      }
  }
  // Period p's errors in the four error columns from `error`, as the forecast gives them.
  void expectErrors(Worksheet& s, char error, std::size_t firstWithError, const std::vector<double>& forecast) {
    for (std::size_t p = firstWithError; p <= kSeries.size(); ++p) {
      const std::string row = std::to_string(p + 1);
      const double x = kSeries[p - 1], e = x - forecast[p - 1];
      EXPECT_NEAR(shown(s, std::string(1, error) + row), e, 1e-12) << p;
      EXPECT_NEAR(shown(s, std::string(1, char(error + 1)) + row), std::fabs(e), 1e-12) << p;
      EXPECT_NEAR(shown(s, std::string(1, char(error + 2)) + row), e / x, 1e-12) << p;
      // |e / x|: a negative observation gives a positive percentage.
      EXPECT_NEAR(shown(s, std::string(1, char(error + 3)) + row), std::fabs(e / x), 1e-12) << p;
    }
  }
};

TEST_F(MovingAverageTest, SimpleAgreesWithNumpy) {
  Worksheet& s = report<frmTsMA1>();
  std::vector<double> forecast(1, N_);
  forecast.insert(forecast.end(), kSimpleM.begin(), kSimpleM.end() - 1);
  expectColumn(s, "G", kSimpleM);
  expectColumn(s, "H", forecast);
  expectColumn(s, "J", kSimpleSE);
  expectErrors(s, 'K', 4, forecast);
  for (int row = 2; row <= 4; ++row) EXPECT_EQ(s.range("K" + std::to_string(row)).value(), Value(""));
  EXPECT_NEAR(shown(s, "H22"), 8.799999999999999, 1e-12);  // the average of the last three
  expectStatistics(s, kSimpleStatistics);
  EXPECT_EQ(shown(s, "B5"), 20);
  EXPECT_EQ(shown(s, "B6"), -4.2);
  EXPECT_EQ(shown(s, "B7"), 9.4);
  EXPECT_NEAR(shown(s, "B8"), 13.6, 1e-12);
}

TEST_F(MovingAverageTest, DoubleAgreesWithNumpy) {
  Worksheet& s = report<frmTsMA2>();
  expectColumn(s, "G", kSimpleM);
  expectColumn(s, "H", kDoubleM2);
  expectColumn(s, "I", kDoubleA);
  expectColumn(s, "J", kDoubleB);
  expectColumn(s, "K", kDoubleF);
  expectColumn(s, "M", kDoubleSE);
  expectErrors(s, 'N', 6, kDoubleF);
  // Past the data: a + T·b of period 20, T = 1 in the report and 2, 3 where its row is filled on.
  EXPECT_NEAR(shown(s, "K22"), 10.155555555555553, 1e-12);
  s.range("D21:D22").autoFill(s.range("D21:D24"), platform::sheet::xlFillSeries);
  s.range("K22").autoFill(s.range("K22:K24"));
  EXPECT_NEAR(shown(s, "K23"), 10.83333333333333, 1e-12);
  EXPECT_NEAR(shown(s, "K24"), 11.511111111111108, 1e-12);
  expectStatistics(s, kDoubleStatistics);
}

// Ten observations, interval 3, at A1: the cells and formulas of the simple report.
TEST_F(MovingAverageTest, SimpleCellMapAtA1) {
  series(std::vector<double>(kSeries.begin(), kSeries.begin() + 10));
  run<frmTsMA1>("A1:B11", {{"chkOutputToNewSheet", "1"}});
  Worksheet& s = *app.activeSheet();
  const std::pair<const char*, const char*> cells[] = {
      {"A1", "Moving Average"},
      {"A2", "Interval"},
      {"B2", "3"},
      {"A4", "Basic Statistics"},
      {"A7", "Maximun"},
      {"A12", "MA Statistics"},
      {"A20", "SDE"},
      {"D1", "No."},
      {"H1", "Forecast"},
      {"N1", "Absolute Percentage Error"},
      {"B5", "=COUNT(F2:F1048576)"},
      {"B8", "=$B$7-$B$6"},
      {"B13", "=IF(COUNT(J2:J1048576)=0,\"\",SUM(J2:J1048576))"},
      {"B16", "=IF(COUNT(M2:M1048576)=0,\"\",AVERAGE(M2:M1048576))"},
      {"B18", "=IF($B$5-$B$2<1,\"\",AVERAGE(OFFSET($K$2,$B$2,,$B$5-$B$2)^2))"},
      {"B19", "=IF(B18=\"\",\"\",B18^0.5)"},
      {"B20",
       "=IF($B$5-$B$2<2,\"\",SQRT(SUMXMY2(OFFSET(F2,$B$2,,$B$5-$B$2),OFFSET(H2,$B$2,,$B$5-$B$2))/($B$5-$B$2-1)))"},
      {"G4", "=IF(D4>$B$2-1,AVERAGE(OFFSET(F4,1-$B$2,,$B$2)),\"\")"},
      {"H5", "=IF(D5>$B$2,G4,\"\")"},
      {"J7", "=IF(D7>($B$2-1)*2+1,SQRT(SUMXMY2(OFFSET(F7,1-$B$2,,$B$2),OFFSET(H7,1-$B$2,,$B$2))/$B$2),\"\")"},
      {"M5", "=IF(D5>$B$2,IF(F5=0,\"\",(F5-H5)/F5),\"\")"},
      {"N5", "=IF(D5>$B$2,IF(F5=0,\"\",ABS((F5-H5)/F5)),\"\")"},
      {"D12", "11"},
      {"E12", "11"},
      {"H12", "=IF(D12>$B$2,G11,\"\")"},
  };
  for (auto [address, want] : cells) {
    platform::sheet::Range cell = s.range(address);
    EXPECT_EQ(want[0] == '=' ? cell.formula() : cell.text(), want) << address;
  }
  EXPECT_TRUE(s.range("B18").hasArray());
  // First periods with a value: G from 3, H and K to N from 4, J from 6.
  EXPECT_TRUE(std::isnan(shown(s, "G3")));
  EXPECT_FALSE(std::isnan(shown(s, "G4")));
  EXPECT_TRUE(std::isnan(shown(s, "K4")));
  EXPECT_FALSE(std::isnan(shown(s, "K5")));
  EXPECT_TRUE(std::isnan(shown(s, "J6")));
  EXPECT_FALSE(std::isnan(shown(s, "J7")));
  EXPECT_NEAR(shown(s, "H12"), (2.8 + 3.5 + 0.4) / 3, 1e-12);
  EXPECT_TRUE(s.range("A1").font().bold().value_or(false));
  EXPECT_FALSE(s.range("D1").font().bold().value_or(true));
  EXPECT_EQ(s.range("M5").numberFormat().value_or(""), "0.00%");
  EXPECT_EQ(s.range("B16").numberFormat().value_or(""), "0.00%");
  EXPECT_EQ(s.range("L5").numberFormat().value_or(""), "General");
  EXPECT_DOUBLE_EQ(s.range("C1").columnWidth().value_or(0), 1);
  EXPECT_DOUBLE_EQ(s.range("I1").columnWidth().value_or(0), 1);
  EXPECT_EQ(s.range("B2").interior().colorIndex(), 34);
  EXPECT_EQ(s.range("B2").validation().formula1(), "2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,"
                                                   "25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,"
                                                   "47,48,49,50");
  const std::pair<const char*, const char*> names[] = {
      {"XAxesSource1", "=OFFSET($E$2,,,$B$5)"},
      {"ChartSource1", "=OFFSET($F$2,,,$B$5)"},
      {"ChartSource2", "=OFFSET($G$2,$B$2-1,,$B$5-$B$2+1)"},
      {"XAxesSource2", "=OFFSET($E$2,$B$2-1,,$B$5-$B$2+1)"},
      {"ChartSource3", "=OFFSET($H$2,$B$2,,$B$5-$B$2+1)"},
      {"XAxesSource3", "=OFFSET($E$2,$B$2,,$B$5-$B$2+1)"},
  };
  for (auto [name, want] : names) EXPECT_EQ(refersTo(s, name), want) << name;
}

// Twenty observations, interval 3: the row after the data forecasts a + b of period 20, and
// the forecasts' names cover rows 7 to 22.
TEST_F(MovingAverageTest, DoubleCellMapAtA1) {
  Worksheet& s = report<frmTsMA2>();
  const std::pair<const char*, const char*> cells[] = {
      {"I1", "at"},
      {"Q1", "Absolute Percentage Error"},
      {"B13", "=IF(COUNT(M2:M1048576)=0,\"\",SUM(M2:M1048576))"},
      {"B18", "=IF($B$5-(2*$B$2-1)<1,\"\",AVERAGE(OFFSET($N$2,2*$B$2-1,,$B$5-(2*$B$2-1))^2))"},
      {"H6", "=IF(D6>=2*$B$2-1,AVERAGE(OFFSET(G6,1-$B$2,,$B$2)),\"\")"},
      {"K2", "=IF(D2>$B$5,IF(ISNUMBER(OFFSET($I$1,$B$5,)),OFFSET($I$1,$B$5,)+(D2-$B$5)*OFFSET($J$1,$B$5,),\"\"),"
             "IF(D2>2*$B$2-1,I1+J1,\"\"))"},
      {"D22", "21"},
      {"E22", "21"},
  };
  for (auto [address, want] : cells) {
    platform::sheet::Range cell = s.range(address);
    EXPECT_EQ(want[0] == '=' ? cell.formula() : cell.text(), want) << address;
  }
  EXPECT_NEAR(shown(s, "K22"), shown(s, "I21") + shown(s, "J21"), 1e-12);
  EXPECT_TRUE(s.range("F22").value().isEmpty());
  EXPECT_EQ(refersTo(s, "ChartSource4"), "=OFFSET($K$2,$B$2*2-1,,$B$5-$B$2*2+2)");
  EXPECT_EQ(refersTo(s, "ChartSource3"), "=OFFSET($H$2,($B$2-1)*2,,$B$5-($B$2-1)*2)");
  ch::Chart& chart = s.chartObjects().Item("TavoxStat_DataForecast").Chart();
  const std::vector<Value> forecasts = resolved(s, chart.SeriesCollection(4).Values());
  ASSERT_EQ(forecasts.size(), 16u);  // rows 7 to 22
  EXPECT_EQ(forecasts.front(), s.range("K7").value());
  EXPECT_EQ(forecasts.back(), s.range("K22").value());
  EXPECT_EQ(resolved(s, chart.SeriesCollection(4).XValues()).back(), Value(21.0));
}

// At H10 every reference moves by 7 columns and 9 rows; the whole columns still end at the
// sheet's last row.
TEST_F(MovingAverageTest, AnchoredAtH10) {
  series(std::vector<double>(kSeries.begin(), kSeries.begin() + 10));
  run<frmTsMA1>("A1:B11", {{"txtTargetRange", "H10"}});
  ASSERT_TRUE(messages().empty());
  EXPECT_EQ(data->range("I14").formula(), "=COUNT(M11:M1048576)");
  EXPECT_EQ(data->range("I27").formula(), "=IF($I$14-$I$11<1,\"\",AVERAGE(OFFSET($R$11,$I$11,,$I$14-$I$11)^2))");
  EXPECT_EQ(data->range("N13").formula(), "=IF(K13>$I$11-1,AVERAGE(OFFSET(M13,1-$I$11,,$I$11)),\"\")");
  EXPECT_EQ(refersTo(*data, "ChartSource3"), "=OFFSET($O$11,$I$11,,$I$14-$I$11+1)");
  EXPECT_NEAR(shown(*data, "O21"), (2.8 + 3.5 + 0.4) / 3, 1e-12);
}

// Choosing 5 in the interval cell: averages from period 5, forecasts and errors from 6, the
// standard error from 10, the next forecast the mean of the last five, the statistics and the
// names over the new windows.
TEST_F(MovingAverageTest, IntervalCellRecomputesTheReport) {
  Worksheet& s = report<frmTsMA1>();
  s.range("B2").setValue(Value(5.0));
  EXPECT_TRUE(std::isnan(shown(s, "G5")));
  EXPECT_FALSE(std::isnan(shown(s, "G6")));
  EXPECT_TRUE(std::isnan(shown(s, "H6")));
  EXPECT_FALSE(std::isnan(shown(s, "H7")));
  EXPECT_TRUE(std::isnan(shown(s, "J10")));
  EXPECT_FALSE(std::isnan(shown(s, "J11")));
  EXPECT_NEAR(shown(s, "H22"), 7.94, 1e-12);
  expectStatistics(s, kSimpleStatistics5);
  ch::Chart& chart = s.chartObjects().Item("TavoxStat_DataForecast").Chart();
  EXPECT_EQ(resolved(s, chart.SeriesCollection(2).Values()).size(), 16u);  // periods 5 to 20
  EXPECT_EQ(resolved(s, chart.SeriesCollection(3).Values()).size(), 16u);  // periods 6 to 21
}

// The labels of the period after the data, as the host's series fill continues them.
TEST_F(MovingAverageTest, LabelsContinueAfterTheData) {
  struct Case {
    std::vector<Value> labels;  // the last two of 20, the rest before them in the same pattern
    Value next;
  };
  auto numbered = [](const std::string& prefix, int first) {
    std::vector<Value> v;
    for (int i = 0; i < 20; ++i) v.emplace_back(prefix + std::to_string(first + i));
    return v;
  };
  auto counted = [](double first, double step) {
    std::vector<Value> v;
    for (int i = 0; i < 20; ++i) v.emplace_back(first + step * i);
    return v;
  };
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::vector<Value> monthly;
  for (int i = 0; i < 20; ++i) monthly.emplace_back(months[i % 12]);
  const Case cases[] = {
      {counted(2001, 1), Value(2021.0)},
      {counted(45292, 7), Value(45292 + 7 * 20.0)},  // weekly dates
      {numbered("Week ", 11), Value("Week 31")},
      {monthly, Value("Sep")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next.isText() ? c.next.asText() : std::to_string(c.next.asNumber()));
    series(kSeries);
    for (int i = 0; i < 20; ++i) data->range("A" + std::to_string(i + 2)).setValue(c.labels[i]);
    run<frmTsMA1>("A1:B21", {{"chkOutputToNewSheet", "1"}});
    ASSERT_TRUE(messages().empty());
    EXPECT_EQ(app.activeSheet()->range("E22").value(), c.next);
    // The chart's X values: numeric labels (dates too) as they are; text labels would be taken
    // as 1, 2, 3 ... for each series and shift the forecasts left, so the period numbers stand in.
    EXPECT_EQ(refersTo(*app.activeSheet(), "XAxesSource1"),
              c.next.isText() ? "=OFFSET($D$2,,,$B$5)" : "=OFFSET($E$2,,,$B$5)");
  }
}

// The chart on a sheet named "Data 1": its name, type, series and their texts, its place below
// the row after the data; the series follow the names.
TEST_F(MovingAverageTest, ChartOfTheReport) {
  data->setName("Data 1");
  series(kSeries);
  run<frmTsMA2>("A1:B21", {{"txtTargetRange", "D3"}});
  ASSERT_TRUE(messages().empty());
  ASSERT_EQ(data->chartObjects().Count(), 1);
  ch::ChartObject& object = data->chartObjects().Item("TavoxStat_DataForecast");
  ch::Chart& chart = object.Chart();
  EXPECT_EQ(chart.ChartType(), 74);
  EXPECT_FALSE(chart.HasTitle());
  EXPECT_TRUE(chart.HasLegend());
  EXPECT_EQ(chart.Legend().Position(), ch::xlLegendPositionTop);
  EXPECT_EQ(chart.Axes(ch::xlCategory, ch::xlPrimary).TickLabels().Orientation(), 90);
  ASSERT_EQ(chart.SeriesCollection().Count(), 4);
  const char* names[] = {"Original Data", "Simple Moving Average", "Quadratic Moving Average", "Forecast"};
  for (long i = 1; i <= 4; ++i) {
    ch::Series& series = chart.SeriesCollection(i);
    EXPECT_EQ(series.Name(), names[i - 1]);
    EXPECT_EQ(series.Smooth(), i > 1);
    EXPECT_EQ(series.Values().formula(), "='Data 1'!ChartSource" + std::to_string(i));
    EXPECT_EQ(series.XValues().formula(), "='Data 1'!XAxesSource" + std::to_string(i));
  }
  // The anchor D3 and 20 periods: the top at row offset 23, the left at column offset 3.
  EXPECT_DOUBLE_EQ(object.Top(), data->range("G26").top());
  EXPECT_DOUBLE_EQ(object.Left(), data->range("G3").left());
  EXPECT_DOUBLE_EQ(object.Width(), 450);
  EXPECT_DOUBLE_EQ(object.Height(), 280);
  EXPECT_EQ(resolved(*data, chart.SeriesCollection(1).Values()).size(), 20u);
}

// "Chart Output" cleared: no chart, the names defined, the sheet's earlier chart kept.
TEST_F(MovingAverageTest, ChartOutputCleared) {
  series(kSeries);
  run<frmTsMA1>("A1:B21", {{"txtTargetRange", "D1"}});
  ASSERT_EQ(data->chartObjects().Count(), 1);
  ui.addAnswer("Yes");  // to the cover question; the names are this report's own and go unasked
  run<frmTsMA1>("A1:B21", {{"txtTargetRange", "D1"}, {"cmbML", "4"}, {"chkChart", "0"}});
  EXPECT_EQ(messages(), std::vector<std::string>{"Target range have data, are you sure to cover them?"});
  EXPECT_EQ(data->chartObjects().Count(), 1);
  EXPECT_EQ(refersTo(*data, "ChartSource3"), "=OFFSET($K$2,$E$2,,$E$5-$E$2+1)");
  EXPECT_EQ(shown(*data, "E2"), 4);
}

// An interval longer than the series: the names have no rows, the chart's series are empty,
// and the run succeeds.
TEST_F(MovingAverageTest, IntervalLongerThanTheSeries) {
  Worksheet& s = report<frmTsMA2>({{"cmbML", "12"}});
  EXPECT_TRUE(std::isnan(shown(s, "K21")));
  EXPECT_EQ(s.range("K22").value(), Value(""));  // no level to forecast from
  // No error inside the data: every error statistic is empty.
  for (int row = 13; row <= 20; ++row) EXPECT_EQ(s.range("B" + std::to_string(row)).value(), Value("")) << row;
  ch::Chart& chart = s.chartObjects().Item("TavoxStat_DataForecast").Chart();
  EXPECT_EQ(chart.SeriesCollection().Count(), 4);
  EXPECT_TRUE(resolved(s, chart.SeriesCollection(4).Values()).empty());
  EXPECT_EQ(resolved(s, chart.SeriesCollection(1).Values()).size(), 20u);
}

// Grouped by row: the ranges are read along their row, like columns.
TEST_F(MovingAverageTest, GroupedByRow) {
  data->range("A1").setValue(Value("Period"));
  data->range("A2").setValue(Value("Sales"));
  for (int i = 0; i < 20; ++i) {
    data->cells(1, i + 2).setValue(Value(double(i + 1)));
    data->cells(2, i + 2).setValue(Value(kSeries[i]));
  }
  run<frmTsMA1>("A1:A2", {{"txtTimeSeriesRange", "A1:U1"}, {"txtDataRange", "A2:U2"}, {"opbGrpByRow", "True"},
                          {"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty());
  Worksheet& s = *app.activeSheet();
  EXPECT_EQ(shown(s, "F21"), 8.1);
  EXPECT_EQ(shown(s, "E21"), 20);
  EXPECT_NEAR(shown(s, "B17"), kSimpleStatistics.mape, 1e-12);
}

// The Chinese report: labels, headers and series names in Chinese, the formulas the same.
TEST_F(MovingAverageTest, ChineseReport) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  Worksheet& s = report<frmTsMA2>();
  EXPECT_EQ(s.range("A1").text(), "移动平均");
  EXPECT_EQ(s.range("A2").text(), "移动长度");
  EXPECT_EQ(s.range("A12").text(), "移动平均统计量");
  EXPECT_EQ(s.range("G1").text(), "1次移动平均");
  EXPECT_EQ(s.range("Q1").text(), "误差绝对值百分比");
  EXPECT_EQ(s.range("A1").font().name().value_or(""), "宋体");
  EXPECT_NEAR(shown(s, "B20"), kDoubleStatistics.sde, 1e-12);
  ch::Chart& chart = s.chartObjects().Item("TavoxStat_DataForecast").Chart();
  EXPECT_EQ(chart.SeriesCollection(1).Name(), "原始数据");
  EXPECT_EQ(chart.SeriesCollection(4).Name(), "预测值");
}

}  // namespace timeseries_moving_average_test

namespace timeseries_moving_average_test {

using namespace ts_testing;
using Dorn_TimeSeries::frmTsMA1;
using Dorn_TimeSeries::frmTsMA2;

using MovingAverageSheetTest = TsTest;

// "Include formula" cleared: the block holds values only, the names stay on the Count and
// interval cells.
TEST_F(MovingAverageSheetTest, FrozenReportKeepsItsNames) {
  series(kSeries);
  run<frmTsMA2>("A1:B21", {{"chkOutputToNewSheet", "1"}, {"chkIncludeFormula", "0"}});
  ASSERT_TRUE(messages().empty());
  platform::sheet::Worksheet& s = *app.activeSheet();
  EXPECT_FALSE(s.range("K22").hasFormula());
  EXPECT_FALSE(s.range("B18").hasFormula());
  EXPECT_NEAR(shown(s, "K22"), 10.155555555555553, 1e-12);
  EXPECT_EQ(refersTo(s, "ChartSource4"), "=OFFSET($K$2,$B$2*2-1,,$B$5-$B$2*2+2)");
  EXPECT_EQ(s.chartObjects().Count(), 1);
}

// A second report on the sheet of another whose names it redefines asks first; No leaves the
// first report and its names as they were.
TEST_F(MovingAverageSheetTest, RedefiningAnotherReportsNamesIsAsked) {
  series(kSeries);
  run<frmTsMA1>("A1:B21", {{"txtTargetRange", "D1"}});
  ASSERT_TRUE(messages().empty());
  ui.addAnswer("Yes");  // the first report's chart would go
  ui.addAnswer("No");
  run<frmTsMA2>("A1:B21", {{"txtTargetRange", "D40"}});
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_NE(messages().back().find("This sheet holds another report that uses the names XAxesSource1"),
            std::string::npos);
  EXPECT_EQ(refersTo(*data, "ChartSource2"), "=OFFSET($J$2,$E$2-1,,$E$5-$E$2+1)");
  EXPECT_TRUE(data->range("D40").value().isEmpty());
}

// An observation of 0 has no percentage errors: its two cells are empty and MPE and MAPE run
// over the other periods (numpy from the definitions: python3 -c, x[9] = 0, m = 3).
TEST_F(MovingAverageSheetTest, ZeroObservationHasNoPercentageError) {
  std::vector<double> x = kSeries;
  x[9] = 0;
  series(x);
  run<frmTsMA1>("A1:B21", {{"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty());
  platform::sheet::Worksheet& s = *app.activeSheet();
  for (const char* cell : {"M11", "N11"}) EXPECT_EQ(s.range(cell).value(), Value("")) << cell;
  EXPECT_NEAR(shown(s, "K11"), -1.7, 1e-12);  // 0 less the mean of periods 7 to 9
  EXPECT_NEAR(shown(s, "B14"), 1.4215686274509802, 1e-12);
  EXPECT_NEAR(shown(s, "B16"), 0.44785823952867987, 1e-12);
  EXPECT_NEAR(shown(s, "B17"), 0.7740133087393045, 1e-12);
}

// The refusals speak the user's language.
TEST_F(MovingAverageSheetTest, RefusalsInChinese) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  series(kSeries);
  data->range("B9").setValue(Value("n/a"));
  run<frmTsMA1>("A1:B21", {{"txtTimeSeriesRange", "A1:A15"}});
  run<frmTsMA1>("A1:B21", {{"txtDataRange", "B1:C21"}});
  run<frmTsMA1>("A1:B21");
  EXPECT_EQ(messages(), (std::vector<std::string>{"时间序列的单元格数必须与数据范围相同！",
                                                  "数据范围必须按分组方式为一列或一行！", "单元格$B$9不是数值！"}));
}

}  // namespace timeseries_moving_average_test
