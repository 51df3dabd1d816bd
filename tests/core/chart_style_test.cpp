/*
 * Runs the chart styling and the removal of old charts, then reads back the properties and names
 * that are left. The styling tests need no workbook: each builds a bare chart, puts it in a state
 * the style must change or respect, and calls ApplyChartStyle. The removal tests use named sheets
 * of the fixture's workbook and tell charts apart by name.
 */
#include "core/chart_style.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/sheet/worksheet.h"

namespace core_chart_style_test {

using namespace Dorn_Func;
namespace ch = platform::chart;

TEST(ChartStyle, HouseStyleByLanguage) {
  struct Case {
    std::int32_t lang;
    const char* font;
    double size, titleSize;
  } cases[] = {{2052, "宋体", 9, 12}, {1033, "Arial", 8, 10}, {1028, "Arial", 8, 10}};
  // Title size 20 and the gridlines are set beforehand because the style must replace both; a size
  // of 9, 8, 12 or 10 can then only come from the styling. Of the three languages only 2052 gets
  // the larger sizes.
  for (const auto& c : cases) {
    ch::Chart chart;
    chart.HasTitle(true);
    chart.ChartTitle().Font().Size(20);
    chart.Axes(ch::xlValue).HasMajorGridlines(true);
    EXPECT_TRUE(ApplyChartStyle(chart, c.lang));
    EXPECT_FALSE(chart.ChartArea().AutoScaleFont());
    EXPECT_EQ(chart.ChartArea().Font().Name(), c.font);
    EXPECT_EQ(chart.ChartArea().Font().Size(), c.size);
    EXPECT_EQ(chart.Legend().Position(), ch::xlLegendPositionTop);
    EXPECT_FALSE(chart.Axes(ch::xlValue).HasMajorGridlines());
    EXPECT_EQ(chart.ChartArea().Fill().GradientStyle(), ch::msoGradientHorizontal);
    EXPECT_EQ(chart.ChartArea().Fill().GradientVariant(), 1);
    EXPECT_EQ(chart.ChartArea().Fill().Visible(), ch::msoTrue);
    EXPECT_EQ(chart.ChartArea().Fill().ForeColor().SchemeColor(), 2);
    EXPECT_EQ(chart.ChartArea().Fill().BackColor().SchemeColor(), 15);
    EXPECT_TRUE(chart.ChartTitle().Font().Bold());
    EXPECT_EQ(chart.ChartTitle().Font().Size(), c.titleSize);
    EXPECT_EQ(chart.ChartTitle().Font().Name(), c.font);
  }
}

TEST(ChartStyle, PieWithoutLegendOrTitleKeepsHavingNeither) {
  ch::Chart chart;
  chart.ChartType(ch::xlPie);
  // The style sets a legend position and a title font where those exist; here it must not bring
  // either into being by doing so.
  chart.HasLegend(false);
  chart.PlotArea().Fill().Visible(ch::msoTrue);
  EXPECT_TRUE(ApplyChartStyle(chart, 1033));
  EXPECT_FALSE(chart.HasLegend());
  EXPECT_FALSE(chart.HasTitle());
  EXPECT_EQ(chart.ChartArea().Font().Name(), "Arial");
  EXPECT_EQ(chart.ChartArea().Fill().GradientStyle(), ch::msoGradientHorizontal);
}

TEST(ChartStyle, TrendlineLabelsStackInTheTopLeftCorner) {
  ch::Chart chart;
  chart.ChartType(ch::xlXYScatter);
  for (int i = 0; i < 3; ++i) chart.SeriesCollection().NewSeries();
  // Series count from one and the first has no trendline, so this label is the first one placed
  // and takes the corner itself, 25 from the left and 50 from the top.
  chart.SeriesCollection(2).Trendlines().Add(ch::TrendlineOptions().DisplayEquation(true));
  chart.SeriesCollection(3).Trendlines().Add();  // no label: passed over
  EXPECT_TRUE(ApplyChartStyle(chart, 1033));
  auto& label = chart.SeriesCollection(2).Trendlines(1).DataLabel();
  EXPECT_EQ(label.Left(), 25);
  EXPECT_EQ(label.Top(), 50);
  EXPECT_EQ(label.HorizontalAlignment(), ch::xlLeft);

  ch::Chart empty;
  EXPECT_TRUE(ApplyChartStyle(empty, 2052));
}

class OldCharts : public core_testing::CoreTest {
 protected:
  ch::ChartObjects& objects(const std::string& sheet) { return book->worksheets().item(sheet).chartObjects(); }
  void addChart(const std::string& sheet, const std::string& name) { objects(sheet).Add(0, 0, 100, 100).Name(name); }
  std::vector<std::string> names(const std::string& sheet) {
    std::vector<std::string> out;
    for (ch::ChartObject& co : objects(sheet)) out.push_back(co.Name());
    return out;
  }
};

// Names must begin with TavoxStat in exactly this case, with or without an underscore after it:
// "TavoxStat" goes, while "tavoxstat_Lower" and "Tavox" stay. The first two matches are
// neighbours, so a forward loop by index that deletes as it goes would skip the second.
TEST_F(OldCharts, DeletesTheAddinsChartsOnlyAndAllOfThem) {
  addChart("Sheet1", "TavoxStat_Histogram");
  addChart("Sheet1", "TavoxStat_BoxWhiskerChart");
  addChart("Sheet1", "My chart");
  addChart("Sheet1", "TavoxStat");
  addChart("Sheet1", "tavoxstat_Lower");
  addChart("Sheet1", "Tavox");
  addChart("Sheet2", "TavoxStat_Other");
  EXPECT_TRUE(DeleteOldCharts("Sheet1"));
  EXPECT_EQ(names("Sheet1"), (std::vector<std::string>{"My chart", "tavoxstat_Lower", "Tavox"}));
  EXPECT_EQ(names("Sheet2").size(), 1u);
  // Having nothing to delete counts as success, unlike a sheet that does not exist.
  EXPECT_TRUE(DeleteOldCharts("Sheet3"));  // no chart objects
}

TEST_F(OldCharts, MissingSheetOrProtectedSheetGivesFalse) {
  addChart("Sheet1", "TavoxStat_Histogram");
  EXPECT_FALSE(DeleteOldCharts("No such sheet"));
  book->worksheets().item("Sheet1").protect();
  // A refused deletion is reported by the return value, not by an exception, and the chart stays.
  EXPECT_FALSE(DeleteOldCharts("Sheet1"));
  EXPECT_EQ(names("Sheet1").size(), 1u);
}

}  // namespace core_chart_style_test
