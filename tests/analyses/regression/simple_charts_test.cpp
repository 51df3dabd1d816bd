// The three charts of the simple regression reports: names, series bound to the data block by
// sheet-qualified R1C1 texts, size and place in one column below the data, their own look, the
// trendline of the families the host has one for, and the earlier add-in charts gone.

#include <string>
#include <vector>

#include "analyses/regression/frmRegCurve.h"
#include "analyses/regression/frmRegLinear.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "reg_fixture.h"

namespace regression_simple_charts_test {

using namespace reg_testing;
using Dorn_Regression::frmRegCurve;
using Dorn_Regression::frmRegLinear;
namespace ch = platform::chart;

class SimpleCharts : public RegTest {
 protected:
  SimpleCharts() {
    data->setName("Bob's data");
    std::vector<double> x, y;
    for (int i = 1; i <= 30; ++i) x.push_back(0.3 * i), y.push_back(1.5 + 2 * i + (i % 3) * 0.7);
    column("A1", "y", y);
    column("B1", "x", x);
  }
  std::vector<std::string> chartNames() {
    std::vector<std::string> names;
    for (long i = 1; i <= data->chartObjects().Count(); ++i) names.push_back(data->chartObjects().Item(i).Name());
    return names;
  }
  ch::Chart& chart(long i) { return data->chartObjects().Item(i).Chart(); }
};

TEST_F(SimpleCharts, LinearChartsBoundToTheDataBlock) {
  run<frmRegLinear>("A1:B31", {});
  ASSERT_TRUE(messages().empty());
  ASSERT_EQ(chartNames(), (std::vector<std::string>{"TavoxStat_XYScatterPlot", "TavoxStat_ResidualChart",
                                                    "TavoxStat_PredictionChart"}));
  // Rows 12.75 points high: charts 230 points high (229.5 to the even neighbour) and 372 wide.
  ASSERT_EQ(data->range("D1").height(), 12.75);
  // The fitted data block D:J is narrower than the charts, so two rows below the last
  // observation (D33) they would hide the labels of the sections in column K, which run
  // down to row 60: they start one row below the sections instead.
  ASSERT_LT(data->range("K1").left(), data->range("D1").left() + 372);
  ASSERT_FALSE(data->range("K60").text().empty());
  const double top = data->range("D62").top();
  for (long i = 1; i <= 3; ++i) {
    const ch::ChartObject& o = data->chartObjects().Item(i);
    EXPECT_EQ(o.Height(), 230);
    EXPECT_EQ(o.Width(), 372);
    EXPECT_EQ(o.Left(), data->range("D1").left());
    EXPECT_EQ(o.Top(), top + (i - 1) * 230);
    EXPECT_EQ(o.Placement(), ch::xlFreeFloating);
  }
  const std::string sheet = "='Bob''s data'!";
  ch::Chart& scatter = chart(1);
  ASSERT_EQ(scatter.SeriesCollection().Count(), 1);
  EXPECT_EQ(scatter.SeriesCollection(1).Name(), "Y");
  EXPECT_EQ(scatter.SeriesCollection(1).XValues().formula(), sheet + "R2C5:R31C5");
  EXPECT_EQ(scatter.SeriesCollection(1).Values().formula(), sheet + "R2C4:R31C4");
  EXPECT_EQ(scatter.ChartType(), ch::xlXYScatter);
  EXPECT_FALSE(scatter.HasLegend());
  ASSERT_EQ(scatter.SeriesCollection(1).Trendlines().Count(), 1);
  ch::Trendline& fit = scatter.SeriesCollection(1).Trendlines(1);
  EXPECT_EQ(fit.Type(), ch::xlLinear);
  EXPECT_TRUE(fit.DisplayEquation());
  EXPECT_TRUE(fit.DisplayRSquared());
  EXPECT_EQ(fit.Forward(), 0);
  EXPECT_EQ(fit.DataLabel().Left(), 100);
  EXPECT_EQ(fit.DataLabel().Top(), 25);
  EXPECT_EQ(fit.DataLabel().Font().Size(), 10);
  EXPECT_EQ(fit.DataLabel().HorizontalAlignment(), platform::xl::xlLeft);

  ch::Chart& residuals = chart(2);
  EXPECT_EQ(residuals.ChartTitle().Text(), "Residual plot");
  EXPECT_EQ(residuals.SeriesCollection(1).Name(), "Residuals");
  EXPECT_EQ(residuals.SeriesCollection(1).Values().formula(), sheet + "R2C7:R31C7");

  ch::Chart& prediction = chart(3);
  EXPECT_EQ(prediction.ChartTitle().Text(), "Y/Predicted Value/Interval");
  ASSERT_TRUE(prediction.HasLegend());
  EXPECT_EQ(prediction.Legend().Position(), ch::xlLegendPositionTop);
  EXPECT_EQ(prediction.Legend().Font().Size(), 8);
  const std::vector<std::pair<std::string, int>> series = {
      {"Y", 4}, {"Predicted Values", 6}, {"Lower Limit of Prediction Interval", 8}, {"Upper Limit of Prediction Interval", 9}};
  ASSERT_EQ(prediction.SeriesCollection().Count(), 4);
  for (long s = 1; s <= 4; ++s) {
    ch::Series& one = prediction.SeriesCollection(s);
    EXPECT_EQ(one.Name(), series[s - 1].first);
    EXPECT_EQ(one.XValues().formula(), sheet + "R2C5:R31C5");
    EXPECT_EQ(one.Values().formula(), sheet + "R2C" + std::to_string(series[s - 1].second) + ":R31C" +
                                          std::to_string(series[s - 1].second));
  }
  EXPECT_EQ(prediction.SeriesCollection(2).Border().ColorIndex(), 10);
  EXPECT_EQ(prediction.SeriesCollection(3).Border().Color(), 255);
  EXPECT_EQ(prediction.SeriesCollection(4).MarkerStyle(), ch::xlMarkerStyleNone);
  for (long i = 1; i <= 3; ++i) {
    ch::Chart& c = chart(i);
    EXPECT_FALSE(c.Axes(ch::xlValue, ch::xlPrimary).HasMajorGridlines());
    EXPECT_EQ(c.Axes(ch::xlCategory, ch::xlPrimary).TickLabels().Font().Name(), "Arial");
    EXPECT_TRUE(c.ChartTitle().Font().Bold());
    EXPECT_EQ(c.ChartTitle().Font().Size(), 10);
  }
}

// Families 1 to 3 draw the host's logarithmic, power and exponential trendlines; the others
// none. A report on the sheet of an earlier one takes the place of its charts; the curve's
// series read its own columns.
// Data longer than the sections: the charts keep their place two rows below the last
// observation, clear of the sections above them.
TEST_F(SimpleCharts, LongDataKeepTheChartsBelowTheObservations) {
  std::vector<double> x, y;
  for (int i = 1; i <= 80; ++i) x.push_back(0.3 * i), y.push_back(1.5 + 2 * i + (i % 3) * 0.7);
  column("A1", "y", y);
  column("B1", "x", x);
  run<frmRegLinear>("A1:B81", {});
  ASSERT_TRUE(messages().empty());
  ASSERT_EQ(data->chartObjects().Count(), 3);
  EXPECT_EQ(data->chartObjects().Item(1).Top(), data->range("D83").top());
}

TEST_F(SimpleCharts, CurveChartsReplaceTheEarlierOnes) {
  run<frmRegLinear>("A1:B31", {});
  data->chartObjects().Add(0, 0, 100, 100).Name("Mine");
  struct Case {
    const char* family;
    int trendline;  // 0: none
  } cases[] = {{"Logarithm", ch::xlLogarithmic}, {"Power Function", ch::xlPower}, {"Exponential 1", ch::xlExponential},
               {"Exponential 2", 0}, {"Exponential 3", 0}, {"Double Curve", 0}, {"S-Curve", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    ui.addAnswer("Yes");
    run<frmRegCurve>("A1:B31", {{"cmbCurveType", c.family}});
    ASSERT_EQ(chartNames(), (std::vector<std::string>{"Mine", "TavoxStat_ScatterChart", "TavoxStat_Residuals",
                                                      "TavoxStat_YPredictInterval"}));
    ch::Series& points = chart(2).SeriesCollection(1);
    EXPECT_EQ(points.Trendlines().Count(), c.trendline == 0 ? 0 : 1);
    if (c.trendline != 0) { EXPECT_EQ(points.Trendlines(1).Type(), c.trendline); }
  }
  EXPECT_EQ(chart(3).SeriesCollection(1).Values().formula(), "='Bob''s data'!R2C9:R31C9");
  EXPECT_EQ(chart(4).SeriesCollection(2).Values().formula(), "='Bob''s data'!R2C8:R31C8");
  EXPECT_EQ(chart(4).SeriesCollection(4).Values().formula(), "='Bob''s data'!R2C11:R31C11");
}

TEST_F(SimpleCharts, ChineseTexts) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  run<frmRegLinear>("A1:B31", {});
  EXPECT_EQ(chart(1).ChartTitle().Text(), "X-Y散点图");
  EXPECT_EQ(chart(1).SeriesCollection(1).Trendlines(1).DataLabel().Font().Name(), "宋体");
  EXPECT_EQ(chart(1).SeriesCollection(1).Trendlines(1).DataLabel().Font().Size(), 12);
  EXPECT_EQ(chart(2).SeriesCollection(1).Name(), "残差");
  EXPECT_EQ(chart(3).SeriesCollection(4).Name(), "预测区间上限");
  EXPECT_EQ(chart(3).Legend().Font().Size(), 9);
  EXPECT_EQ(chart(3).ChartTitle().Font().Size(), 12);
}

}  // namespace regression_simple_charts_test
