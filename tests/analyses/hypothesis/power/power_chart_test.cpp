// The power curve chart: its object, series linked to the curve table and the result, the
// looks of curves and design points, axes and size; drawn or not, the sheet's earlier add-in
// charts go.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/hypothesis/power/frmHypoEstiPower.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/sheet/application.h"
#include "power_fixture.h"

namespace power_power_chart_test {

using namespace Dorn_HypoEsti;
using power_testing::kTypes;
namespace ch = platform::chart;

class PowerChart : public power_testing::PowerTest {
 protected:
  std::vector<std::string> chartNames(platform::sheet::Worksheet& sheet) {
    std::vector<std::string> names;
    for (long i = 1; i <= sheet.chartObjects().Count(); ++i) names.push_back(sheet.chartObjects().Item(i).Name());
    return names;
  }
  ch::Chart& chart() { return data->chartObjects().Item(1).Chart(); }
};

TEST_F(PowerChart, OneSampleZCurveAndDesignPointLinkedToTheReport) {
  data->range("A1").entireRow().setRowHeight(13.5);
  auto form = power<frmHypoEstiOneZPower>({{"txtDiff", "1"}, {"txtStDev", "2"}});
  ASSERT_FALSE(form->isLoaded());
  ASSERT_EQ(chartNames(*data), std::vector<std::string>{"TavoxStat_PowerCurve"});
  ch::ChartObject& object = data->chartObjects().Item(1);
  ch::Chart& cht = object.Chart();
  EXPECT_EQ(cht.ChartType(), ch::xlXYScatter);
  EXPECT_EQ(cht.ChartTitle().Text(), "='Data'!R1C4");
  EXPECT_TRUE(cht.HasLegend());
  EXPECT_EQ(cht.Legend().Position(), ch::xlLegendPositionTop);
  ASSERT_EQ(cht.SeriesCollection().Count(), 2);
  ch::Series& curve = cht.SeriesCollection(1);
  EXPECT_EQ(curve.Name(), "='Data'!R6C5");
  EXPECT_EQ(curve.XValues().formula(), "='Data'!R7C4:R17C4");
  EXPECT_EQ(curve.Values().formula(), "='Data'!R7C5:R17C5");
  EXPECT_TRUE(curve.Smooth());
  EXPECT_EQ(curve.MarkerStyle(), ch::xlMarkerStyleNone);
  ch::Series& point = cht.SeriesCollection(2);
  EXPECT_EQ(point.Name(), "='Data'!R11C1");
  EXPECT_EQ(point.XValues().formula(), "='Data'!R4C5");
  EXPECT_EQ(point.Values().formula(), "='Data'!R12C2");
  EXPECT_EQ(point.MarkerStyle(), ch::xlMarkerStyleCircle);
  EXPECT_EQ(point.MarkerSize(), 7);
  EXPECT_EQ(point.MarkerForegroundColorIndex(), 3);
  EXPECT_EQ(point.MarkerBackgroundColorIndex(), platform::xl::xlColorIndexNone);
  ch::Axis& x = cht.Axes(ch::xlCategory, ch::xlPrimary);
  ch::Axis& y = cht.Axes(ch::xlValue, ch::xlPrimary);
  EXPECT_EQ(x.AxisTitle().Text(), "='Data'!R6C4");
  EXPECT_EQ(y.AxisTitle().Text(), "='Data'!R6C5");
  EXPECT_EQ(y.MinimumScale(), 0);
  EXPECT_EQ(y.MaximumScale(), 1);
  EXPECT_FALSE(y.MinimumScaleIsAuto());
  // 22 anchor rows high (13.5 points), height / 0.618 wide, from the top-left corner of G1, free floating.
  EXPECT_DOUBLE_EQ(object.Height(), 297);
  EXPECT_NEAR(object.Width(), 480.58, 0.005);
  EXPECT_DOUBLE_EQ(object.Left(), data->range("G1").left());
  EXPECT_DOUBLE_EQ(object.Top(), data->range("G1").top());
  EXPECT_EQ(object.Placement(), ch::xlFreeFloating);
}

TEST_F(PowerChart, ALowerTailedCurveCrossesAtTheDrawnMinimum) {
  auto form = power<frmHypoEstiOneTPower>({{"txtDiff", "1"}, {"txtStDev", "2"}, {"lstTail", kTypes[3]}});
  ASSERT_FALSE(form->isLoaded());
  ch::Axis& x = chart().Axes(ch::xlCategory, ch::xlPrimary);
  // The differences run from -1.5 to 0: the host draws the axis from below -1.5, and the Y
  // axis stands there, at the left edge, not at 0.
  EXPECT_TRUE(x.MinimumScaleIsAuto());
  EXPECT_LE(x.MinimumScale(), -1.5);
  EXPECT_EQ(x.Crosses(), ch::xlAxisCrossesCustom);
  EXPECT_EQ(x.CrossesAt(), x.MinimumScale());
  // The proportions leave the crossing to the host.
  auto prop = power<frmHypoEstiOnePropPower>({{"txtP0", "0.5"}, {"txtP1", "0.3"}, {"lstTail", kTypes[3]}});
  ASSERT_FALSE(prop->isLoaded());
  EXPECT_NE(chart().Axes(ch::xlCategory, ch::xlPrimary).Crosses(), ch::xlAxisCrossesCustom);
  EXPECT_EQ(chart().Axes(ch::xlCategory, ch::xlPrimary).AxisTitle().Text(), "='Data'!R6C4");
}

// One curve, the Welch design's at both sizes, with its design point.
TEST_F(PowerChart, TwoSampleTDrawsTheDesignsCurve) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  auto form = power<frmHypoEstiTwoTPower>({{"txtDiff", "1"}, {"txtStDev1", "1"}, {"txtStDev2", "2"}});
  ASSERT_FALSE(form->isLoaded());
  ch::Chart& cht = chart();
  ASSERT_EQ(cht.SeriesCollection().Count(), 2);
  const char* names[] = {"='Data'!R6C10", "='Data'!R13C1"};
  const char* values[] = {"='Data'!R7C10:R17C10", "='Data'!R14C2"};
  for (long k = 1; k <= 2; ++k) {
    EXPECT_EQ(cht.SeriesCollection(k).Name(), names[k - 1]);
    EXPECT_EQ(cht.SeriesCollection(k).Values().formula(), values[k - 1]);
  }
  EXPECT_EQ(cht.SeriesCollection(1).Border().ColorIndex(), 5);
  EXPECT_EQ(cht.SeriesCollection(1).Border().LineStyle(), platform::xl::xlContinuous);
  EXPECT_EQ(cht.SeriesCollection(2).MarkerForegroundColorIndex(), 3);
  EXPECT_DOUBLE_EQ(data->chartObjects().Item(1).Left(), data->range("M1").left());
  EXPECT_EQ(data->range("J6").text(), "功效值");
}

TEST_F(PowerChart, OldChartsGoWhetherOrNotACurveIsDrawn) {
  data->chartObjects().Add(0, 0, 100, 100).Name("TavoxStat_Histogram");
  data->chartObjects().Add(0, 0, 100, 100).Name("Mine");
  auto form = power<frmHypoEstiOneZPower>({{"txtDiff", "1"}, {"txtStDev", "2"}, {"chkPowerCurve", "0"}});
  ASSERT_FALSE(form->isLoaded());
  EXPECT_EQ(chartNames(*data), std::vector<std::string>{"Mine"});
  // A second report at the same place replaces its chart.
  for (int run = 0; run < 2; ++run) {
    form = power<frmHypoEstiOneZPower>({{"txtDiff", "1"}, {"txtStDev", "2"}});
    ASSERT_FALSE(form->isLoaded());
  }
  EXPECT_EQ(chartNames(*data), (std::vector<std::string>{"Mine", "TavoxStat_PowerCurve"}));
  // On a new sheet the chart goes with the report.
  auto prop = power<frmHypoEstiTwoPropPower>({{"txtP1", "0.5"}, {"txtP2", "0.6"}, {"chkOutputToNewSheet", "1"}});
  ASSERT_FALSE(prop->isLoaded());
  EXPECT_EQ(chartNames(*app.activeSheet()), std::vector<std::string>{"TavoxStat_PowerCurve"});
  EXPECT_EQ(app.activeSheet()->chartObjects().Item(1).Chart().ChartTitle().Text().find("'Data'"), std::string::npos);
}

}  // namespace power_power_chart_test
