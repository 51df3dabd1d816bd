#include "platform/chart/auto_scale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/series.h"

namespace chart_auto_scale_test {

using namespace platform::chart;
using platform::formula::Value;

class TableSource : public SeriesDataSource {
 public:
  std::map<std::string, std::vector<Value>> table;
  ResolvedData resolve(std::string_view text) const override {
    auto it = table.find(std::string(text));
    if (it == table.end()) return {{}, "Reference is not valid."};
    return {it->second, {}};
  }
};

TEST(AutomaticScale, ZeroTakenInHeadroomAndRoundSteps) {
  struct Case {
    double lo, hi;
    bool zeroBased;
    double min, max, major;
  } const cases[] = {
      {0, 9, true, 0, 10, 1},          // counts of a histogram: a twentieth over 9 rounds to 10
      {1, 1, true, 0, 1.1, 0.1},       // one column of height 1
      {20.1, 20.9, false, 20, 21, 0.1},  // a narrow spread keeps the axis off zero
      {2, 10, false, 0, 11, 1},        // a wide one takes zero in
      {-4.1, -3.9, false, -4.12, -3.88, 0.02},
  };
  for (const Case& c : cases) {
    ScaleRequest r;
    r.zeroBased = c.zeroBased;
    r.data.add(c.lo);
    r.data.add(c.hi);
    AxisScale s = automaticScale(r);
    EXPECT_NEAR(s.minimum, c.min, 1e-12) << c.lo << ".." << c.hi;
    EXPECT_NEAR(s.maximum, c.max, 1e-12) << c.lo << ".." << c.hi;
    EXPECT_NEAR(s.majorUnit, c.major, 1e-12) << c.lo << ".." << c.hi;
  }
}

// An axis left automatic reads back the scale the host gives it over its series; a value
// set fixes it; without data the last value given stands.
TEST(AutomaticScale, AnAutomaticAxisReadsBackTheScaleOfItsSeries) {
  TableSource source;
  source.table["=counts"] = {Value(3.0), Value(7.0), Value(2.0)};
  source.table["=xs"] = {Value(20.0), Value(22.0)};
  source.table["=ys"] = {Value(0.5), Value(0.5)};
  Chart chart;
  EXPECT_EQ(chart.Axes(xlValue).MaximumScale(), 1);  // no data source: the stored default
  chart.dataSource(&source);
  Series& bars = chart.SeriesCollection().NewSeries();
  bars.Values("=counts");
  EXPECT_DOUBLE_EQ(chart.Axes(xlValue).MaximumScale(), 8);
  EXPECT_DOUBLE_EQ(chart.Axes(xlValue).MinimumScale(), 0);

  // A scatter series on the secondary axes: its x values scale the secondary x axis.
  Series& marks = chart.SeriesCollection().NewSeries();
  marks.ChartType(xlXYScatter);
  marks.AxisGroup(xlSecondary);
  marks.Values("=ys");
  marks.XValues("=xs");
  chart.HasAxis(xlCategory, xlSecondary, true);
  EXPECT_NEAR(chart.Axes(xlCategory, xlSecondary).MaximumScale(), 22.2, 1e-12);
  EXPECT_NEAR(chart.Axes(xlCategory, xlSecondary).MinimumScale(), 19.8, 1e-12);
  EXPECT_DOUBLE_EQ(chart.Axes(xlValue).MaximumScale(), 8);  // the primary keeps its own

  chart.Axes(xlValue).MaximumScale(20);
  EXPECT_EQ(chart.Axes(xlValue).MaximumScale(), 20);
  EXPECT_FALSE(chart.Axes(xlValue).MaximumScaleIsAuto());
}

// A short axis takes fewer steps, so that its labels (one more than the steps) keep apart: 0
// to 100 steps by 20 where six labels have room, by 50 where four have (25 rounds up).
TEST(AutomaticScale, FewerStepsOnAShortAxis) {
  struct Case {
    double length, room;
    int steps;
    double major;
  } const cases[] = {
      {400, 20, 10, 10},  // room for 20 labels: the ten steps of a long axis
      {120, 20, 5, 20},
      {80, 20, 3, 50},
      {30, 20, 1, 100},  // never fewer than one step
      {100, 0, 10, 10},  // no labels to make room for
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stepsWithRoom(c.length, c.room), c.steps) << c.length << "/" << c.room;
    ScaleRequest r;
    r.zeroBased = true;
    r.data.add(0);
    r.data.add(100);
    r.max = 100;
    EXPECT_DOUBLE_EQ(automaticScale(r, stepsWithRoom(c.length, c.room)).majorUnit, c.major) << c.length;
  }
}

}  // namespace chart_auto_scale_test
