// The 3 + k charts of the multiple regression report: names, types, series bound to the data
// block by sheet-qualified R1C1 texts, one column below the data, their looks and texts.

#include <string>
#include <vector>

#include "analyses/regression/frmRegMulti.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "reg_fixture.h"

namespace regression_multi_charts_test {

using namespace reg_testing;
using Dorn_Regression::frmRegMulti;
namespace ch = platform::chart;

class MultiCharts : public RegTest {
 protected:
  // Y and two X columns of 20 observations from B2, the report at F3.
  void report() {
    std::vector<double> y, a, b;
    for (int i = 1; i <= 20; ++i) {
      a.push_back(i % 7 + 0.5 * i);
      b.push_back((i * 3) % 5);
      y.push_back(1 + a.back() - 0.4 * b.back() + (i % 3) * 0.2);
    }
    column("B2", "y", y);
    column("C2", "a", a);
    column("D2", "b", b);
    run<frmRegMulti>("B2:D22", {{"txtTargetRange", "$F$3"}});
    ASSERT_TRUE(messages().empty()) << messages().front();
  }
  ch::Chart& chart(long i) { return data->chartObjects().Item(i).Chart(); }
};

TEST_F(MultiCharts, ThreePlusKChartsBelowTheData) {
  report();
  const std::vector<std::string> names = {"TavoxStat_DataPredicted", "TavoxStat_ResidualPredicted",
                                          "TavoxStat_ResidualTime", "TavoxStat_ResidualX1", "TavoxStat_ResidualX2"};
  ASSERT_EQ(data->chartObjects().Count(), 5);
  // 18 rows of the anchor's height, unrounded. Two rows below the last observation (row 23)
  // they would reach into the labels column O while the sections (85 rows from row 3) run
  // beside them, as the fitted data block is narrower than a chart: they start at row 89.
  const double height = 18 * data->range("F3").height();
  ASSERT_LT(data->range("O3").left(), data->range("F3").left() + height / 0.618);
  const double top = data->range("F89").top();
  for (long i = 1; i <= 5; ++i) {
    const ch::ChartObject& o = data->chartObjects().Item(i);
    EXPECT_EQ(o.Name(), names[i - 1]);
    EXPECT_DOUBLE_EQ(o.Height(), height);
    EXPECT_DOUBLE_EQ(o.Width(), height / 0.618);
    EXPECT_DOUBLE_EQ(o.Top(), top + (i - 1) * height);
    EXPECT_EQ(o.Left(), data->range("F3").left());
    EXPECT_FALSE(chart(i).HasLegend());
    EXPECT_FALSE(chart(i).Axes(ch::xlValue, ch::xlPrimary).HasMajorGridlines());
  }
  const std::string at = "='Data'!";
  ch::Chart& first = chart(1);
  EXPECT_EQ(first.ChartType(), ch::xlXYScatterLines);
  EXPECT_EQ(first.ChartTitle().Text(), "Data vs Predicted Values Plot");
  const std::vector<std::pair<std::string, int>> series = {
      {"Data", 9}, {"Predicted Values", 10}, {"PI Lower Limit", 12}, {"PI Upper Limit", 13}};
  ASSERT_EQ(first.SeriesCollection().Count(), 4);
  for (long s = 1; s <= 4; ++s) {
    ch::Series& one = first.SeriesCollection(s);
    const std::string column = std::to_string(series[s - 1].second);
    EXPECT_EQ(one.Name(), series[s - 1].first);
    EXPECT_EQ(one.Values().formula(), at + "R4C" + column + ":R23C" + column);
    EXPECT_TRUE(one.XValues().formula().empty());
    EXPECT_TRUE(one.Smooth());
  }
  struct Residual {
    long chart;
    const char* title;
    std::string x;  // empty: the observation numbers
  } residuals[] = {{2, "Residuals vs Predicted Values Plot", at + "R4C10:R23C10"},
                   {3, "Residuals vs Time Plot", ""},
                   {4, "Residuals vs X1 Plot", at + "R4C7:R23C7"},
                   {5, "Residuals vs X2 Plot", at + "R4C8:R23C8"}};
  for (const Residual& r : residuals) {
    SCOPED_TRACE(r.title);
    ch::Chart& c = chart(r.chart);
    EXPECT_EQ(c.ChartType(), ch::xlXYScatter);
    EXPECT_EQ(c.ChartTitle().Text(), r.title);
    ASSERT_EQ(c.SeriesCollection().Count(), 1);
    EXPECT_EQ(c.SeriesCollection(1).Name(), r.title);
    EXPECT_EQ(c.SeriesCollection(1).Values().formula(), at + "R4C11:R23C11");
    EXPECT_EQ(c.SeriesCollection(1).XValues().formula(), r.x);
    EXPECT_EQ(c.Axes(ch::xlCategory, ch::xlPrimary).TickLabels().Font().Size(), 8);
    EXPECT_EQ(c.ChartTitle().Font().Size(), 10);
  }
}

TEST_F(MultiCharts, ChineseTexts) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  report();
  EXPECT_EQ(chart(1).ChartTitle().Text(), "数据-预测值图");
  EXPECT_EQ(chart(1).SeriesCollection(3).Name(), "预测值下限");
  EXPECT_EQ(chart(2).ChartTitle().Text(), "残差-Y预测值图");
  EXPECT_EQ(chart(5).ChartTitle().Text(), "残差-X2图");
  EXPECT_EQ(chart(5).SeriesCollection(1).Name(), "残差-X2图");
  EXPECT_EQ(chart(4).ChartTitle().Font().Name(), "宋体");
  EXPECT_EQ(chart(4).ChartTitle().Font().Size(), 12);
}

}  // namespace regression_multi_charts_test
