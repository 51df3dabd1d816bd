// The charts of the one-sample report: names, series bound to the report's cells, their
// places from row 28 down, the histogram's secondary axes; a Chinese run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/hypothesis/one_sample/frmHypoEstiOneT.h"
#include "analyses/hypothesis/one_sample/frmHypoEstiOneZ.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "hypothesis_fixture.h"

namespace hypothesis_one_sample_charts_test {

using Dorn_HypoEsti::frmHypoEstiOneT;
using Dorn_HypoEsti::frmHypoEstiOneZ;
using platform::formula::Value;
namespace ch = platform::chart;

class OneSampleCharts : public tests_testing::HypoTest {
 protected:
  OneSampleCharts() { column("A1", "x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 30}); }
  std::vector<std::string> chartNames(platform::sheet::Worksheet& sheet) {
    std::vector<std::string> names;
    for (long i = 1; i <= sheet.chartObjects().Count(); ++i) names.push_back(sheet.chartObjects().Item(i).Name());
    return names;
  }
};

TEST_F(OneSampleCharts, ThreeChartsBoundToTheReportOneBelowTheOther) {
  run<frmHypoEstiOneT>("A1:A11", {{"txtU0", "5"}, {"chkIncludeFormula", "1"}});
  ASSERT_TRUE(messages().empty());
  ch::ChartObjects& objects = data->chartObjects();
  ASSERT_EQ(chartNames(*data),
            (std::vector<std::string>{"TavoxStat_IndivadualPlot", "TavoxStat_Histogram", "TavoxStat_BoxWhiskerPlot"}));
  const platform::sheet::Range slot = data->range("C29");  // 28 rows below the anchor C1
  const double height = 22 * data->range("C1").height();
  for (long i = 1; i <= 3; ++i) {
    EXPECT_DOUBLE_EQ(objects.Item(i).Left(), slot.left());
    EXPECT_DOUBLE_EQ(objects.Item(i).Top(), slot.top() + (i - 1) * height);
    EXPECT_DOUBLE_EQ(objects.Item(i).Height(), height);
    EXPECT_DOUBLE_EQ(objects.Item(i).Width(), height / 0.618);
    EXPECT_EQ(objects.Item(i).Placement(), ch::xlFreeFloating);
  }

  // The individual value plot: data column F5:F14 at the heights in H5:H14, H0 at D5, the
  // interval from the "CI on Chart" cells R4:R6, named by the caption in C21.
  ch::Chart& plot = objects.Item(1).Chart();
  EXPECT_EQ(plot.ChartTitle().Text(), "='Data'!R3C8");
  ASSERT_EQ(plot.SeriesCollection().Count(), 3);
  EXPECT_EQ(plot.SeriesCollection(1).Name(), "='Data'!R4C8");
  EXPECT_EQ(plot.SeriesCollection(1).Values().formula(), "='Data'!R5C8:R14C8");
  EXPECT_EQ(plot.SeriesCollection(1).XValues().formula(), "='Data'!R5C6:R14C6");
  EXPECT_EQ(plot.SeriesCollection(2).Name(), "=\"H0\"");
  EXPECT_EQ(plot.SeriesCollection(2).XValues().formula(), "='Data'!R5C4");
  EXPECT_EQ(plot.SeriesCollection(2).MarkerStyle(), ch::xlMarkerStyleCircle);
  EXPECT_TRUE(plot.SeriesCollection(2).HasDataLabels());
  EXPECT_EQ(plot.SeriesCollection(3).Name(), "='Data'!R21C3");
  EXPECT_EQ(plot.SeriesCollection(3).XValues().formula(), "='Data'!R4C18:R6C18");
  EXPECT_EQ(plot.SeriesCollection(3).Values().formula(), "={0.5,0.5,0.5}");
  EXPECT_EQ(plot.Axes(ch::xlValue).MaximumScale(), 1.2);
  EXPECT_EQ(plot.Axes(ch::xlValue).TickLabelPosition(), ch::xlTickLabelPositionNone);

  // The histogram: touching columns over the class centres; the marks on secondary axes scaled
  // like the columns and from the first to the last centre.
  ch::Chart& hist = objects.Item(2).Chart();
  EXPECT_EQ(hist.SeriesCollection(1).Values().formula(), "='Data'!R9C13:R17C13");
  EXPECT_EQ(hist.SeriesCollection(1).XValues().formula(), "='Data'!R9C12:R17C12");
  EXPECT_EQ(hist.ChartGroups(1).GapWidth(), 0);
  for (long k : {2L, 3L}) {
    EXPECT_EQ(hist.SeriesCollection(k).ChartType(), ch::xlXYScatter);
    EXPECT_EQ(hist.SeriesCollection(k).AxisGroup(), ch::xlSecondary);
  }
  const double primaryMax = hist.Axes(ch::xlValue, ch::xlPrimary).MaximumScale();
  EXPECT_GT(primaryMax, 1);  // the host's scale over counts up to 5, read back
  EXPECT_EQ(hist.Axes(ch::xlValue, ch::xlSecondary).MaximumScale(), primaryMax);
  EXPECT_FALSE(hist.Axes(ch::xlValue, ch::xlSecondary).MaximumScaleIsAuto());
  EXPECT_EQ(hist.Axes(ch::xlCategory, ch::xlSecondary).MinimumScale(), number("L9"));
  EXPECT_EQ(hist.Axes(ch::xlCategory, ch::xlSecondary).MaximumScale(), number("L17"));
  EXPECT_EQ(hist.Axes(ch::xlCategory, ch::xlSecondary).TickLabelPosition(), ch::xlTickLabelPositionNone);

  // The box-whisker plot: a ninth series for the one value beyond the whiskers.
  ch::Chart& box = objects.Item(3).Chart();
  ASSERT_EQ(box.SeriesCollection().Count(), 9);
  EXPECT_FALSE(box.HasLegend());
  EXPECT_EQ(box.SeriesCollection(1).XValues().formula(), "=('Data'!R4C16,'Data'!R4C16)");
  EXPECT_EQ(box.SeriesCollection(6).XValues().formula(), "=('Data'!R7C16,'Data'!R8C16)");
  EXPECT_EQ(box.SeriesCollection(9).Values().formula(), "={1.5}");
  EXPECT_EQ(box.SeriesCollection(9).XValues().formula(), "='Data'!R10C16");
  EXPECT_EQ(box.SeriesCollection(9).MarkerStyle(), ch::xlMarkerStyleStar);
}

// Without values beyond the whiskers the box plot has 8 series; the charts asked for move up;
// a report that asks for none still removes the charts of the report before it.
TEST_F(OneSampleCharts, ChartsLeftOutTakeNoRoom) {
  data->range("A11").setValue(Value(10.0));
  run<frmHypoEstiOneT>("A1:A11", {{"txtU0", "5"}, {"chkIndiPlot", "0"}, {"chkHistgram", "0"}});
  ASSERT_EQ(data->chartObjects().Count(), 1);
  ch::ChartObject& box = data->chartObjects().Item(1);
  EXPECT_EQ(box.Chart().SeriesCollection().Count(), 8);
  EXPECT_DOUBLE_EQ(box.Top(), data->range("C29").top());
  ui.addAnswer("Yes");
  run<frmHypoEstiOneT>("A1:A11", {{"txtU0", "5"}, {"chkBoxWhisker", "0"}, {"chkIndiPlot", "0"}, {"chkHistgram", "0"}});
  EXPECT_EQ(data->chartObjects().Count(), 0);
}

// The charts go to the data's sheet while the report goes to the target's; their series name
// the report's sheet.
TEST_F(OneSampleCharts, ChartsStayOnTheSheetOfTheData) {
  platform::sheet::Worksheet& other = book->worksheets().item(2);
  auto form = open<frmHypoEstiOneT>("A1:A11");
  form->userSetValue("txtTargetRange", "'" + other.name() + "'!B2");
  form->userSetValue("txtU0", "5");
  form->userClick("cmdOK");
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(other.range("B2").value(), Value("One Sample t Test"));
  ASSERT_EQ(data->chartObjects().Count(), 3);
  EXPECT_EQ(other.chartObjects().Count(), 0);
  EXPECT_EQ(data->chartObjects().Item(1).Chart().SeriesCollection(1).XValues().formula(),
            "='" + other.name() + "'!R6C5:R15C5");
}

TEST_F(OneSampleCharts, AChineseReport) {
  Dorn_Func::UILanguage = 2052;
  auto form = run<frmHypoEstiOneZ>("A1:A11", {{"txtU0", "5"}, {"txtSigma", "2"}, {"chkIncludeFormula", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(text("C1"), "单样本的Z检验");
  EXPECT_EQ(text("D4"), "1、不等于（双尾）");
  EXPECT_EQ(data->range("D4").validation().formula1(), "1、不等于（双尾）,2、大于（上尾）,3、小于（下尾）");
  EXPECT_EQ(text("C21"), "95%置信区间");
  EXPECT_EQ(text("C9"), "标准偏差");
  const std::string conclusion = text("D27");
  EXPECT_TRUE(conclusion == "拒绝零假设" || conclusion == "接受零假设") << conclusion;
  EXPECT_EQ(text("H3"), "单值图");
  EXPECT_EQ(text("J3"), "直方图");
  EXPECT_EQ(text("O3"), "箱线图");
  ch::Chart& plot = data->chartObjects().Item(1).Chart();
  EXPECT_EQ(plot.SeriesCollection(3).displayName(), "95%置信区间");
  EXPECT_EQ(plot.SeriesCollection(2).displayName(), "H0");
  data->range("D4").setValue(Value("3、小于（下尾）"));
  EXPECT_EQ(text("D7"), "＜5");
  EXPECT_EQ(data->range("D22").value(), Value(""));
}

}  // namespace hypothesis_one_sample_charts_test
