#include <gtest/gtest.h>

#include "platform/chart/chart_error.h"
#include "platform/chart/shapes.h"

namespace platform::chart {
namespace chart_shapes_test {

// Two control charts with their histograms beside them, as a report draws them.
class ShapesTest : public ::testing::Test {
 protected:
  ShapesTest() {
    for (auto [name, left, top] : {std::tuple{"Hist", 10.0, 20.0}, std::tuple{"Chart", 110.0, 20.0},
                                   std::tuple{"Other", 10.0, 300.0}}) {
      ChartObject& o = charts.Add(left, top, 100, 200);
      o.Name(name);
    }
  }
  ChartObjects charts;
  Shapes shapes{charts};
};

TEST_F(ShapesTest, GroupingMakesOneShapeThatMovesAndSizesItsCharts) {
  EXPECT_EQ(shapes.Count(), 3);
  Shape group = shapes.Range({"Hist", "Chart"}).Group();
  EXPECT_EQ(group.Type(), msoGroup);
  EXPECT_EQ(group.Name(), "Group 4");  // shapes are numbered on from the charts
  EXPECT_EQ(shapes.Count(), 2);
  EXPECT_EQ(shapes.Item(1).Name(), "Group 4");  // at the place of its first chart
  EXPECT_EQ(shapes.Item(2).Type(), msoChart);
  EXPECT_DOUBLE_EQ(group.Left(), 10);
  EXPECT_DOUBLE_EQ(group.Width(), 200);
  EXPECT_DOUBLE_EQ(group.Height(), 200);
  // The charts stay chart objects of the sheet, now known as the group's items.
  EXPECT_EQ(charts.Count(), 3);
  ShapeRange items = group.GroupItems();
  ASSERT_EQ(items.Count(), 2);
  EXPECT_EQ(items.Item(1).Name(), "Hist");
  EXPECT_EQ(charts.groupOf(charts.Item("Chart")), group.group());

  group.Left(50);
  group.Top(40);
  EXPECT_DOUBLE_EQ(charts.Item("Hist").Left(), 50);
  EXPECT_DOUBLE_EQ(charts.Item("Chart").Left(), 150);
  EXPECT_DOUBLE_EQ(charts.Item("Chart").Top(), 40);
  group.Width(100);  // half as wide: places and widths from the group's left edge
  EXPECT_DOUBLE_EQ(charts.Item("Chart").Left(), 100);
  EXPECT_DOUBLE_EQ(charts.Item("Chart").Width(), 50);
  EXPECT_DOUBLE_EQ(charts.Item("Other").Left(), 10);  // not in the group
}

TEST_F(ShapesTest, TheHostRefusesWhatAGroupCannotBe) {
  EXPECT_THROW(shapes.Range({"Hist"}).Group(), ChartError);         // one chart
  EXPECT_THROW(shapes.Range({"Hist", "Nothing"}), ChartError);      // a name not held
  Shape group = shapes.Range({"Hist", "Chart"}).Group();
  EXPECT_THROW(charts.group({&charts.Item("Hist"), &charts.Item("Other")}), ChartError);  // grouped already
  EXPECT_THROW(group.Name("Other"), ChartError);                    // a name taken
  EXPECT_THROW(charts.Item("Other").Name("group 4"), ChartError);   // any letter case
  EXPECT_THROW(shapes.Item(1).Ungroup().Item(1).GroupItems(), ChartError);  // a chart has no items
  charts.protect(true);
  EXPECT_THROW(shapes.Range({"Hist", "Chart"}).Group(), ChartError);
}

TEST_F(ShapesTest, DeletingAGroupDeletesItsChartsAndAChartLeavesItsGroup) {
  Shape group = shapes.Range({"Hist", "Chart"}).Group();
  group.Delete();
  EXPECT_EQ(charts.Count(), 1);
  EXPECT_TRUE(charts.groups().empty());

  ChartObject& a = charts.Add(0, 0, 10, 10);
  ChartObject& b = charts.Add(20, 0, 10, 10);
  charts.group({&a, &b}, "Pair");
  b.Delete();  // a group of one is no group
  EXPECT_TRUE(charts.groups().empty());
  EXPECT_EQ(shapes.Count(), 2);
  // A group taken into a new one gives its charts to it.
  ChartObject& c = charts.Add(40, 0, 10, 10);
  Shape pair = shapes.Range({a.Name(), c.Name()}).Group();
  Shape all = shapes.Range({pair.Name(), "Other"}).Group();
  EXPECT_EQ(all.GroupItems().Count(), 3);
  EXPECT_EQ(charts.groups().size(), 1u);
  charts.Delete();
  EXPECT_TRUE(charts.groups().empty());
}

}  // namespace chart_shapes_test
}  // namespace platform::chart
