#include <gtest/gtest.h>

#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace sheet_sheet_charts_test {

using platform::formula::Value;
namespace ch = platform::chart;

// A sheet's chart reads its cells as the host's does: series names and linked titles show
// the cells' texts, and an automatic value axis reads back the scale over the current values.
TEST(SheetCharts, ChartsReadTheirCellsThroughTheSheet) {
  platform::sheet::Application app;
  platform::sheet::Worksheet& sheet = app.workbooks().add().worksheets().item(1);
  sheet.setName("Data");
  sheet.range("A1").setValue(Value("Counts"));
  for (int r = 2; r <= 4; ++r) sheet.range("A" + std::to_string(r)).setValue(Value(double(r)));
  ch::Chart& c = sheet.chartObjects().Add(0, 0, 200, 100).Chart();
  ch::Series& s = c.SeriesCollection().NewSeries();
  s.Name("='Data'!R1C1");
  s.Values("='Data'!$A$2:$A$4");
  c.HasTitle(true);
  c.ChartTitle().Caption("=Data!R1C1");
  EXPECT_EQ(s.displayName(), "Counts");
  EXPECT_EQ(ch::displayText(c.ChartTitle().Text(), c.dataSource()), "Counts");
  EXPECT_EQ(c.Axes(ch::xlValue).MaximumScale(), 4.5);
  sheet.range("A4").setValue(Value(9.0));
  EXPECT_EQ(c.Axes(ch::xlValue).MaximumScale(), 10);
  s.Name("=\"He said \"\"yes\"\"\"");
  EXPECT_EQ(s.displayName(), "He said \"yes\"");
}

// A chart is tied to the cells under its corners: widening a column left of it, a column
// under it, a taller row and rows inserted above or inside it move and size it as its
// placement says; a free-floating chart keeps its points.
TEST(SheetCharts, ChartsMoveAndSizeWithTheirCellsAsTheirPlacementSays) {
  struct Case {
    int placement;
    bool moves, sizes;
  };
  for (const Case& k : {Case{ch::xlMoveAndSize, true, true}, Case{ch::xlMove, true, false},
                        Case{ch::xlFreeFloating, false, false}}) {
    SCOPED_TRACE(k.placement);
    platform::sheet::Application app;
    platform::sheet::Worksheet& sheet = app.workbooks().add().worksheets().item(1);
    // Columns are 48 points and rows 12.75: the chart starts 10 points into C3 and ends 18
    // points into G11.
    ch::ChartObject& o = sheet.chartObjects().Add(106, 30.5, 200, 100);
    o.Placement(k.placement);
    EXPECT_EQ(o.from(), (ch::CellAnchor{2, 2, 10, 5}));
    EXPECT_EQ(o.to().col, 6);
    EXPECT_EQ(o.to().row, 10);

    platform::sheet::SheetGeometry& g = sheet.geometry();
    g.setColumnWidth(1, 1, 20);  // B: 145 pixels
    g.setColumnWidth(3, 3, 20);  // D, under the chart
    g.setRowHeight(4, 4, 30);    // row 5, under the chart
    const double wider = 145 * 0.75 - 48, taller = 30 - 12.75;
    EXPECT_DOUBLE_EQ(o.Left(), k.moves ? 106 + wider : 106);
    EXPECT_DOUBLE_EQ(o.Top(), 30.5);
    EXPECT_DOUBLE_EQ(o.Width(), k.sizes ? 200 + wider : 200);
    EXPECT_DOUBLE_EQ(o.Height(), k.sizes ? 100 + taller : 100);

    sheet.insertRows(0, 2);  // above the chart
    sheet.insertRows(6, 1);  // inside it
    EXPECT_DOUBLE_EQ(o.Top(), k.moves ? 30.5 + 2 * 12.75 : 30.5);
    EXPECT_DOUBLE_EQ(o.Height(), k.sizes ? 100 + taller + 12.75 : 100);

    // Setting a place ties the chart to the cells there, whatever its placement.
    o.Left(g.left(5));
    o.Top(g.top(7) + 1);
    EXPECT_EQ(o.from(), (ch::CellAnchor{5, 7, 0, 1}));
    EXPECT_DOUBLE_EQ(o.Left(), g.left(5));
    EXPECT_DOUBLE_EQ(o.Top(), g.top(7) + 1);
  }
}

// An offset into a cell made narrower ends at the cell's edge; a chart whose rows are
// deleted keeps its place at the row after them.
TEST(SheetCharts, AnchorsInsideCellsThatShrinkOrGo) {
  platform::sheet::Application app;
  platform::sheet::Worksheet& sheet = app.workbooks().add().worksheets().item(1);
  ch::ChartObject& o = sheet.chartObjects().Add(96 + 40, 12.75 * 4, 100, 12.75 * 4);
  sheet.geometry().setColumnWidth(2, 2, 1);  // C: 12 pixels, 9 points
  EXPECT_DOUBLE_EQ(o.Left(), 96 + 9);
  sheet.chartObjects().shift(true, 2, -3);  // rows 3 to 5 go: the top was in row 5
  EXPECT_EQ(o.from().row, 2);
  EXPECT_DOUBLE_EQ(o.from().rowOffset, 0);
  EXPECT_EQ(o.to().row, 5);
}

}  // namespace sheet_sheet_charts_test
