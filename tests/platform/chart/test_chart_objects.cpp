#include <gtest/gtest.h>

#include "platform/chart/chart_error.h"
#include "platform/chart/chart_objects.h"

namespace platform::chart {
namespace chart_test_chart_objects {

std::vector<std::string> names(const ChartObjects& objs) {
  std::vector<std::string> out;
  for (ChartObject& o : objs) out.push_back(o.Name());
  return out;
}

TEST(ChartObjects, DefaultNamesCountUpAndAreNeverReused) {
  ChartObjects objs;
  objs.Add(0, 0, 100, 50);
  objs.Add(10, 10, 100, 50);
  objs.Item(2).Delete();
  objs.Item(1).Name("Chart 3");  // the next default name is taken: it is passed over
  ChartObject& c = objs.Add(0, 0, 100, 50);
  EXPECT_EQ(c.Name(), "Chart 4");
  EXPECT_EQ(names(objs), (std::vector<std::string>{"Chart 3", "Chart 4"}));
  EXPECT_EQ(c.Index(), 2);
}

TEST(ChartObjects, NamesAreUniquePerSheetWithoutRegardToCase) {
  ChartObjects objs;
  ChartObject& a = objs.Add(0, 0, 100, 50);
  ChartObject& b = objs.Add(0, 0, 100, 50);
  a.Name("TavoxStat_Histogram");
  EXPECT_THROW(b.Name("tavoxstat_histogram"), ChartError);
  EXPECT_THROW(b.Name(""), ChartError);
  EXPECT_EQ(b.Name(), "Chart 2");
  a.Name("TAVOXSTAT_Histogram");  // a new spelling of its own name is fine
  EXPECT_EQ(&objs.Item("tavoxstat_histogram"), &a);
  EXPECT_THROW(objs.Item("Chart 9"), ChartError);
  EXPECT_THROW(objs.Item(3), ChartError);
  EXPECT_THROW(objs.Item(0), ChartError);

  // Another sheet may use the same name.
  ChartObjects other;
  EXPECT_NO_THROW(other.Add(0, 0, 1, 1).Name("TavoxStat_Histogram"));
}

TEST(ChartObjects, GeometryAndPlacement) {
  ChartObjects objs;
  ChartObject& o = objs.Add(12.5, 30, 280, 153);
  EXPECT_EQ(o.Left(), 12.5);
  EXPECT_EQ(o.Top(), 30);
  EXPECT_EQ(o.Width(), 280);
  EXPECT_EQ(o.Height(), 153);
  EXPECT_EQ(o.Placement(), xlMoveAndSize);
  o.Placement(xlFreeFloating);
  EXPECT_EQ(o.Placement(), 3);
  EXPECT_THROW(o.Placement(0), ChartError);
  EXPECT_THROW(o.Width(-1), ChartError);
  EXPECT_THROW(objs.Add(0, 0, -5, 10), ChartError);
}

// The add-in removes its own charts (names beginning "TavoxStat", letter case counting) and
// leaves the user's, walking the sheet's list from the end so that neighbours are all caught.
void deleteAddinCharts(ChartObjects& objs) {
  for (long i = objs.Count(); i >= 1; --i) {
    if (objs.Item(i).Name().rfind("TavoxStat", 0) == 0) objs.Item(i).Delete();
  }
}

TEST(ChartObjects, DeletionByNamePrefix) {
  ChartObjects objs;
  for (const char* n : {"TavoxStat_Histogram", "TavoxStat_BoxWhiskerChart", "My chart",
                        "tavoxstat_Lower", "Tavox", "TavoxStat"}) {
    objs.Add(0, 0, 100, 50).Name(n);
  }
  deleteAddinCharts(objs);
  EXPECT_EQ(names(objs), (std::vector<std::string>{"My chart", "tavoxstat_Lower", "Tavox"}));

  ChartObjects empty;
  EXPECT_NO_THROW(deleteAddinCharts(empty));
}

TEST(ChartObjects, ProtectedSheetRefusesChanges) {
  ChartObjects objs;
  objs.Add(0, 0, 100, 50).Name("TavoxStat_A");
  objs.protect(true);
  EXPECT_THROW(objs.Item(1).Delete(), ChartError);
  EXPECT_THROW(objs.Add(0, 0, 1, 1), ChartError);
  EXPECT_THROW(objs.Delete(), ChartError);
  EXPECT_EQ(objs.Count(), 1);
  ChartSheets sheets;
  EXPECT_THROW(sheets.Add().Location(xlLocationAsObject, objs), ChartError);
  EXPECT_EQ(sheets.Count(), 1);  // the chart stays where it was
  objs.protect(false);
  objs.Delete();
  EXPECT_EQ(objs.Count(), 0);
}

TEST(ChartSheets, AddMakesTheSelectedChartOnANewChartSheet) {
  ChartSheets sheets;
  Chart& a = sheets.Add();
  Chart& b = sheets.Add();
  EXPECT_TRUE(a.isSelected());
  EXPECT_EQ(sheets.Item(1).Name(), "Chart1");
  EXPECT_EQ(&sheets.Item("CHART2").Chart(), &b);
  EXPECT_EQ(a.chartSheet(), &sheets.Item(1));
  EXPECT_THROW(a.Parent(), ChartError);
  EXPECT_THROW(sheets.Add("chart1"), ChartError);
  EXPECT_EQ(sheets.Add("Summary").chartSheet()->Name(), "Summary");
}

TEST(Location, MovesAChartSheetsChartOntoAWorksheet) {
  ChartSheets sheets;
  ChartObjects report;
  report.Add(0, 0, 10, 10).Name("Users chart");

  Chart& chart = sheets.Add();
  chart.ChartType(xlXYScatter);
  chart.SeriesCollection().NewSeries().Values("='Report'!DataY");
  Chart& moved = chart.Location(xlLocationAsObject, report);

  EXPECT_EQ(&moved, &chart);  // the same chart, with everything set before the move
  EXPECT_EQ(sheets.Count(), 0);
  ASSERT_EQ(report.Count(), 2);
  EXPECT_EQ(&report.Item(2).Chart(), &chart);
  EXPECT_EQ(&chart.Parent(), &report.Item(2));
  EXPECT_EQ(chart.chartSheet(), nullptr);
  EXPECT_TRUE(chart.isSelected());
  EXPECT_EQ(chart.ChartType(), xlXYScatter);
  EXPECT_EQ(chart.SeriesCollection(1).Values().formula(), "='Report'!DataY");

  chart.Parent().Name("TavoxStat_Scatter");
  EXPECT_EQ(report.Item("TavoxStat_Scatter").Name(), "TavoxStat_Scatter");
  chart.Deselect();
  EXPECT_FALSE(chart.isSelected());

  // Onto another worksheet: the rectangle goes with it; back to a chart sheet by name.
  report.Item(2).Left(40);
  ChartObjects other;
  chart.Location(xlLocationAsObject, other);
  EXPECT_EQ(report.Count(), 1);
  EXPECT_EQ(other.Item(1).Left(), 40);
  chart.Location(xlLocationAsNewSheet, sheets, "Scatter");
  EXPECT_EQ(other.Count(), 0);
  EXPECT_EQ(chart.chartSheet()->Name(), "Scatter");

  EXPECT_THROW(chart.Location(xlLocationAsNewSheet, other), ChartError);
  EXPECT_THROW(chart.Location(xlLocationAutomatic, other), ChartError);
}

}  // namespace chart_test_chart_objects
}  // namespace platform::chart
