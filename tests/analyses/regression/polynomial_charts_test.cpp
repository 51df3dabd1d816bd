// The charts of the polynomial regression and autoregression reports: names, types, texts and
// legends, series bound to the data block by sheet-qualified R1C1 texts, one column below the
// data, the smoothed hairlines of the fitted curve and its limits, fourteen charts of order 10
// saved and reopened, and the autoregression's charts in their own look.

#include <string>
#include <vector>

#include "analyses/regression/frmRegAuto.h"
#include "analyses/regression/frmRegPolynomial.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/constants.h"
#include "platform/chart/format.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "reg_fixture.h"

namespace regression_polynomial_charts_test {

using namespace reg_testing;
using Dorn_Regression::frmRegAuto;
using Dorn_Regression::frmRegPolynomial;
namespace ch = platform::chart;

// The object names of a polynomial report's charts of order p, in drawing order.
std::vector<std::string> PolynomialChartNames(std::int32_t p) {
  std::vector<std::string> names = {"TavoxStat_ScatterChart", "TavoxStat_ResidualsPredicted", "TavoxStat_ResidualsTime"};
  for (std::int32_t i = 1; i <= p; ++i) names.push_back("TavoxStat_ResidualsX" + std::to_string(i));
  names.push_back("TavoxStat_YPredictInterval");
  return names;
}

std::vector<std::string> ChartNames(platform::sheet::Worksheet& sheet) {
  std::vector<std::string> names;
  for (long i = 1; i <= sheet.chartObjects().Count(); ++i) names.push_back(sheet.chartObjects().Item(i).Name());
  return names;
}

// Series 2 to 4 of the last chart: smoothed hairlines without markers, green, red and red,
// as drawn, or as a file says them (the series' type says smoothed lines without markers; the
// widths are in points and the colours in RGB).
void ExpectCurveAndLimits(ch::Chart& band, bool fromFile) {
  ASSERT_EQ(band.SeriesCollection().Count(), 4);
  for (long s = 2; s <= 4; ++s) {
    SCOPED_TRACE(s);
    ch::Series& line = band.SeriesCollection(s);
    EXPECT_TRUE(line.Smooth());
    EXPECT_EQ(line.Format().Line().Weight(), 0.25);
    EXPECT_EQ(line.Format().Line().Visible(), ch::msoTrue);
    if (fromFile) {
      EXPECT_EQ(line.ChartType(), ch::xlXYScatterSmoothNoMarkers);
      EXPECT_EQ(line.Border().Color(), s == 2 ? 0x008000 : 255);
    } else {
      EXPECT_EQ(line.Border().Weight(), platform::xl::xlHairline);
      EXPECT_EQ(line.Border().LineStyle(), platform::xl::xlContinuous);
      EXPECT_EQ(line.MarkerStyle(), ch::xlMarkerStyleNone);
      if (s == 2) { EXPECT_EQ(line.Border().ColorIndex(), 10); }
      if (s > 2) { EXPECT_EQ(line.Border().Color(), 255); }
    }
  }
  EXPECT_FALSE(band.SeriesCollection(1).Smooth()) << "Y as the host's markers";
}

class PolynomialCharts : public RegTest {
 protected:
  PolynomialCharts() {
    data->setName("Bob's data");
    std::vector<double> x, y;
    for (int i = 1; i <= 30; ++i) x.push_back(0.3 * i), y.push_back(1.5 + 2 * i - 0.04 * i * i + (i % 3) * 0.7);
    column("A1", "y", y);
    column("B1", "x", x);
  }
  ch::Chart& chart(long i) { return data->chartObjects().Item(i).Chart(); }
};

TEST_F(PolynomialCharts, OrderTwoDrawsSixChartsBelowTheData) {
  run<frmRegPolynomial>("A1:B31", {});
  ASSERT_TRUE(messages().empty()) << messages().front();
  ASSERT_EQ(ChartNames(*data), PolynomialChartNames(2));
  // 18 rows of the anchor's height, unrounded. Two rows below the last observation (D33) they
  // would reach into the labels column M beside the sections' 85 rows, as the fitted data block
  // is narrower than a chart: they start one row below the sections.
  const double height = 18 * data->range("D1").height(), top = data->range("D87").top();
  ASSERT_LT(data->range("M1").left(), data->range("D1").left() + height / 0.618);
  for (long i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    const ch::ChartObject& o = data->chartObjects().Item(i);
    EXPECT_DOUBLE_EQ(o.Height(), height);
    EXPECT_DOUBLE_EQ(o.Width(), height / 0.618);
    EXPECT_DOUBLE_EQ(o.Top(), top + (i - 1) * height);
    EXPECT_EQ(o.Left(), data->range("D1").left());
    EXPECT_EQ(o.Placement(), ch::xlFreeFloating);
    EXPECT_EQ(chart(i).ChartType(), ch::xlXYScatter);
    EXPECT_TRUE(chart(i).HasTitle());
    EXPECT_EQ(chart(i).ChartTitle().Font().Size(), 10);
    EXPECT_EQ(chart(i).ChartArea().Font().Name(), "Arial");
    EXPECT_FALSE(chart(i).Axes(ch::xlValue, ch::xlPrimary).HasMajorGridlines());
    // The house style puts a legend at the top: the scatter chart keeps the host's, the
    // interval chart shows one; the residual charts have none.
    EXPECT_EQ(chart(i).HasLegend(), i == 1 || i == 6);
    if (chart(i).HasLegend()) { EXPECT_EQ(chart(i).Legend().Position(), ch::xlLegendPositionTop); }
  }
  const std::string at = "='Bob''s data'!";
  auto column = [&](int c) { return at + "R2C" + std::to_string(c) + ":R31C" + std::to_string(c); };
  struct One {
    long chart;
    const char* text;
    std::string values, x;  // x empty: the observation numbers
  } single[] = {{1, "X-Y Scatter Plot", column(7), column(5)},
                {2, "Residuals vs Predicted Values Plot", column(9), column(8)},
                {3, "Residuals vs Time Plot", column(9), ""},
                {4, "Residuals vs X^1 Plot", column(9), column(5)},
                {5, "Residuals vs X^2 Plot", column(9), column(6)}};
  for (const One& o : single) {
    SCOPED_TRACE(o.text);
    ch::Chart& c = chart(o.chart);
    EXPECT_EQ(c.ChartTitle().Text(), o.text);
    ASSERT_EQ(c.SeriesCollection().Count(), 1);
    EXPECT_EQ(c.SeriesCollection(1).Name(), o.text);
    EXPECT_EQ(c.SeriesCollection(1).Values().formula(), o.values);
    EXPECT_EQ(c.SeriesCollection(1).XValues().formula(), o.x);
  }
  ch::Chart& band = chart(6);
  EXPECT_EQ(band.ChartTitle().Text(), "Y/Predicted Value/Interval");
  const std::vector<std::pair<std::string, int>> series = {{"Y", 7},
                                                           {"Predicted Values", 8},
                                                           {"Lower Limit of Prediction Interval", 10},
                                                           {"Upper Limit of Prediction Interval", 11}};
  ASSERT_EQ(band.SeriesCollection().Count(), 4);
  for (long s = 1; s <= 4; ++s) {
    EXPECT_EQ(band.SeriesCollection(s).Name(), series[s - 1].first);
    EXPECT_EQ(band.SeriesCollection(s).Values().formula(), column(series[s - 1].second));
    EXPECT_EQ(band.SeriesCollection(s).XValues().formula(), column(5));
  }
  ExpectCurveAndLimits(band, false);
}

TEST_F(PolynomialCharts, ChineseTexts) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  run<frmRegPolynomial>("A1:B31", {});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(chart(1).ChartTitle().Text(), "X-Y散点图");
  EXPECT_EQ(chart(2).ChartTitle().Text(), "残差-Y预测值图");
  EXPECT_EQ(chart(5).SeriesCollection(1).Name(), "残差-X^2图");
  EXPECT_EQ(chart(6).ChartTitle().Text(), "Y/预测值/区间");
  EXPECT_EQ(chart(6).SeriesCollection(1).Name(), "Y");
  EXPECT_EQ(chart(6).SeriesCollection(3).Name(), "预测区间下限");
  EXPECT_EQ(chart(6).ChartArea().Font().Name(), "宋体");
  EXPECT_EQ(chart(6).ChartTitle().Font().Size(), 12);
}

// The autoregression of order 2: five charts in the engine's own look, without legends; the
// first plots the data, the predicted values and the limits against the observation number as
// smoothed lines with markers.
TEST_F(PolynomialCharts, AutoregressionChartsOfOrderTwo) {
  run<frmRegAuto>("A1:A31", {{"txtOrder", "2"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  ASSERT_EQ(ChartNames(*data), (std::vector<std::string>{"TavoxStat_DataPredicted", "TavoxStat_ResidualsPredicted",
                                                         "TavoxStat_ResidualsTime", "TavoxStat_ResidualsX1",
                                                         "TavoxStat_ResidualsX2"}));
  // The report at C1 of 28 observations: the charts from row 31.
  const double height = 18 * data->range("C1").height(), top = data->range("C31").top();
  const std::string at = "='Bob''s data'!";
  auto column = [&](int c) { return at + "R2C" + std::to_string(c) + ":R29C" + std::to_string(c); };
  for (long i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(data->chartObjects().Item(i).Top(), top + (i - 1) * height);
    EXPECT_FALSE(chart(i).HasLegend());
    EXPECT_EQ(chart(i).Axes(ch::xlCategory, ch::xlPrimary).TickLabels().Font().Name(), "Arial");
    EXPECT_EQ(chart(i).ChartTitle().Font().Size(), 10);
    EXPECT_TRUE(chart(i).ChartTitle().Font().Bold());
  }
  ch::Chart& first = chart(1);
  EXPECT_EQ(first.ChartType(), ch::xlXYScatterLines);
  EXPECT_EQ(first.ChartTitle().Text(), "Data vs Predicted Values Plot");
  const std::vector<std::pair<std::string, int>> series = {
      {"Data", 6}, {"Predicted Values", 7}, {"PI Lower Limit", 9}, {"PI Upper Limit", 10}};
  ASSERT_EQ(first.SeriesCollection().Count(), 4);
  for (long s = 1; s <= 4; ++s) {
    EXPECT_EQ(first.SeriesCollection(s).Name(), series[s - 1].first);
    EXPECT_EQ(first.SeriesCollection(s).Values().formula(), column(series[s - 1].second));
    EXPECT_TRUE(first.SeriesCollection(s).XValues().formula().empty());
    EXPECT_TRUE(first.SeriesCollection(s).Smooth());
  }
  EXPECT_EQ(chart(4).ChartTitle().Text(), "Residuals vs X1 Plot");
  EXPECT_EQ(chart(5).SeriesCollection(1).XValues().formula(), column(5)) << "lag 2";
  EXPECT_EQ(chart(3).SeriesCollection(1).XValues().formula(), "");
}

// Order 10 through the runner: fourteen charts stacked below the data come back from the saved
// file in their order and places, the fitted curve and its limits as smoothed hairlines.
class PolynomialChartsSaved : public RegRunnerTest {};

TEST_F(PolynomialChartsSaved, FourteenChartsOfOrderTenSavedAndReopened) {
  std::string csv = "y,x\n", printed;
  for (int i = 1; i <= 40; ++i) csv += std::to_string(2 + 0.5 * i + (i % 4) * 0.3) + "," + std::to_string(0.05 * i) + "\n";
  ASSERT_EQ(run(csv, "data!A1:B41", "ShowfrmRegPolynomial", {"txtX=10"}, printed), 0) << printed;
  ASSERT_EQ(printed.find("[message]"), std::string::npos) << printed;
  platform::sheet::Application host;
  platform::sheet::Worksheet& sheet = saved(host);
  ASSERT_EQ(ChartNames(sheet), PolynomialChartNames(10));
  const double height = sheet.chartObjects().Item(1).Height(), top = sheet.range("D43").top();
  EXPECT_NEAR(height, 18 * sheet.range("D1").height(), 0.01);
  for (long i = 1; i <= 14; ++i)
    EXPECT_NEAR(sheet.chartObjects().Item(i).Top(), top + (i - 1) * height, 0.01) << i;
  ch::Chart& band = sheet.chartObjects().Item(14).Chart();
  EXPECT_EQ(band.SeriesCollection(4).Values().formula(), "=data!$S$2:$S$41");
  ExpectCurveAndLimits(band, true);
}

}  // namespace regression_polynomial_charts_test
