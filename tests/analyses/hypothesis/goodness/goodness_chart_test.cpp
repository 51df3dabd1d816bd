// The goodness-of-fit charts: their names, series bound to the class rows, the histogram's
// touching columns and probability line on a secondary axis, labels, sizes and stacking.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/hypothesis/goodness/frmHypoEstiGoodness.h"
#include "goodness_fixture.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"

namespace goodness_goodness_chart_test {

using namespace Dorn_HypoEsti;
using namespace goodness_testing;
namespace ch = platform::chart;

class GoodnessCharts : public GoodnessTest {
 protected:
  std::vector<std::string> chartNames() {
    std::vector<std::string> names;
    for (long i = 1; i <= data->chartObjects().Count(); ++i) names.push_back(data->chartObjects().Item(i).Name());
    return names;
  }
  ch::Chart& chart(long i) { return data->chartObjects().Item(i).Chart(); }
};

TEST_F(GoodnessCharts, NormalHistogramContributionsAndObservedExpected) {
  data->range("C1").entireRow().setRowHeight(12.75);
  auto form = report<frmHypoEstiGoodnessNormal>(kDiameters, {{"txtIntervals", "6"}});
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  ASSERT_EQ(chartNames(), (std::vector<std::string>{"TavoxStat_Histogram", "TavoxStat_ChiContribution", "TavoxStat_ObvExp"}));
  // Classes in rows 3 to 8; from C1: centres in J, observed K, probability L, expected M,
  // contributions P.
  ch::Chart& hist = chart(1);
  EXPECT_EQ(hist.ChartType(), ch::xlColumnClustered);
  EXPECT_FALSE(hist.HasTitle());
  EXPECT_EQ(hist.Legend().Position(), ch::xlLegendPositionTop);
  EXPECT_EQ(hist.SeriesCollection(1).Name(), "='Data'!R2C11");
  EXPECT_EQ(hist.SeriesCollection(1).Values().formula(), "='Data'!R3C11:R8C11");
  EXPECT_EQ(hist.SeriesCollection(1).XValues().formula(), "='Data'!R3C10:R8C10");
  EXPECT_TRUE(hist.SeriesCollection(1).HasDataLabels());
  EXPECT_EQ(hist.SeriesCollection(1).DataLabels().Position(), ch::xlLabelPositionInsideEnd);
  EXPECT_EQ(hist.SeriesCollection(1).DataLabels().Orientation(), ch::xlTickLabelOrientationUpward);
  EXPECT_EQ(hist.ChartGroups(1).GapWidth(), 0);
  ch::Series& curve = hist.SeriesCollection(2);
  EXPECT_EQ(curve.Values().formula(), "='Data'!R3C12:R8C12");
  EXPECT_EQ(curve.ChartType(), ch::xlLineMarkers);
  EXPECT_EQ(curve.AxisGroup(), ch::xlSecondary);
  EXPECT_TRUE(curve.Smooth());
  EXPECT_FALSE(curve.HasDataLabels());
  EXPECT_EQ(chart(2).SeriesCollection(1).Values().formula(), "='Data'!R3C16:R8C16");
  EXPECT_EQ(chart(3).SeriesCollection(2).Name(), "='Data'!R2C13");
  EXPECT_EQ(chart(3).Axes(ch::xlCategory).TickLabels().Orientation(), ch::xlTickLabelOrientationUpward);
  // 230 x 372 points from a 12.75-point row, stacked from H10 (the second row below the table).
  for (long i = 1; i <= 3; ++i) {
    ch::ChartObject& o = data->chartObjects().Item(i);
    EXPECT_EQ(o.Height(), 230);
    EXPECT_EQ(o.Width(), 372);
    EXPECT_DOUBLE_EQ(o.Left(), data->range("H10").left());
    EXPECT_DOUBLE_EQ(o.Top(), data->range("H10").top() + (i - 1) * 230);
  }
}

TEST_F(GoodnessCharts, CountsAndUniformChartsStandRightOfTheTable) {
  auto form = report<frmHypoEstiGoodnessPoisson>(kDefects);
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  ASSERT_EQ(chartNames(), (std::vector<std::string>{"TavoxStat_ChiContribution", "TavoxStat_ObvExp"}));
  // Classes 0 to 6 in rows 3 to 9; from C1: values H, observed I, expected K, contributions N.
  EXPECT_EQ(chart(1).SeriesCollection(1).XValues().formula(), "='Data'!R3C8:R9C8");
  EXPECT_EQ(chart(2).SeriesCollection(1).Values().formula(), "='Data'!R3C9:R9C9");
  EXPECT_EQ(chart(2).SeriesCollection(2).Values().formula(), "='Data'!R3C11:R9C11");
  EXPECT_DOUBLE_EQ(data->chartObjects().Item(1).Left(), data->range("O1").left());
  // Twice on one sheet: one set of charts.
  form = report<frmHypoEstiGoodnessPoisson>(kDefects);
  EXPECT_EQ(chartNames().size(), 2u);

  auto uniform = report<frmHypoEstiGoodnessUniform>(kShifts);
  ASSERT_FALSE(uniform->isLoaded()) << lastMessage();
  ASSERT_EQ(chartNames(), (std::vector<std::string>{"TavoxStat_ChiContribution", "TavoxStat_ObvExp"}));
  ch::Series& observed = chart(2).SeriesCollection(1);
  EXPECT_EQ(observed.Name(), "='Data'!R2C3");  // the "Data" header of the copied counts
  EXPECT_EQ(observed.Values().formula(), "='Data'!R3C3:R8C3");
  EXPECT_TRUE(observed.XValues().formula().empty());
  EXPECT_DOUBLE_EQ(data->chartObjects().Item(1).Left(), data->range("M1").left());
}

}  // namespace goodness_goodness_chart_test
