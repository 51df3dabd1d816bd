// Series text read from the workbook's cells as the charts read it: runs of numbers and of
// formulas down a column taken as the sheet stores them, every other cell as it shows, and the
// reference alone where only the cells' place is asked (their number format, their levels).

#include <gtest/gtest.h>

#include <QXYSeries>

#include "app/gui/chart_view.h"
#include "app/gui/series_source.h"
#include "app/gui/sheet_view.h"
#include "app/gui/workbench.h"
#include "gui_fixture.h"
#include "platform/chart/chart.h"
#include "platform/chart/series.h"

namespace gui_series_reading_test {

namespace chart = platform::chart;
namespace sheet = platform::sheet;
using platform::formula::ErrorCode;
using platform::formula::Value;

// Numbers, a blank, a text, an error and a logical down A; formulas over them down B; a block
// of mixed cells in C1:D3; numbers down E below a text.
struct Cells {
  sheet::Application app;
  sheet::Worksheet& ws = *app.workbooks().add().activeSheet();
  app::gui::WorkbookSeriesSource source{app, ws.id()};
  Cells() {
    for (int r = 1; r <= 4; ++r) ws.cells(r, 1).setValue(Value(double(r)));
    ws.cells(6, 1).setValue(Value("x"));
    ws.cells(7, 1).setFormula("=1/0");
    ws.cells(8, 1).setValue(Value::boolean(true));
    ws.range("A1").setNumberFormat("0.00");
    ws.range("B1:B5").setFormula("=A1*2");
    ws.cells(1, 3).setValue(Value(1.0));
    ws.cells(1, 4).setValue(Value("a"));
    ws.cells(2, 4).setValue(Value(5.0));
    ws.cells(3, 3).setFormula("=NA()");
    ws.cells(3, 4).setValue(Value(7.0));
    ws.cells(1, 5).setValue(Value("t"));
    for (int r = 2; r <= 4; ++r) ws.cells(r, 5).setValue(Value(r + 0.5));
  }
};

TEST(SeriesReading, ReadsEachCellAsItShowsAndOnlyTheReferenceWhereAsked) {
  Cells s;
  const Value none, div0(ErrorCode::Div0), na(ErrorCode::NA), yes = Value::boolean(true);
  struct Case {
    const char* text;
    std::vector<Value> values;
    std::string format;  // of the first cell
    std::size_t levels;  // lists of categories
  } cases[] = {
      {"=Sheet1!$A$1:$A$9", {1.0, 2.0, 3.0, 4.0, none, "x", div0, yes, none}, "0.00", 0},
      {"=Sheet1!$B$1:$B$6", {2.0, 4.0, 6.0, 8.0, 0.0, none}, "General", 0},
      {"=(Sheet1!$A$2:$A$3,Sheet1!$B$4:$B$6)", {2.0, 3.0, 8.0, 0.0, none}, "General", 0},
      {"=Sheet1!$E$1:$E$5", {"t", 2.5, 3.5, 4.5, none}, "General", 0},
      {"=Sheet1!$C$1:$D$3", {1.0, "a", none, 5.0, na, 7.0}, "General", 2},
      {"=Sheet1!$A:$A", {1.0, 2.0, 3.0, 4.0, none, "x", div0, yes}, "0.00", 0},
      {"={1,\"a\";TRUE,#N/A}", {1.0, "a", yes, na}, "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const chart::SeriesReading all = s.source.read(c.text);
    ASSERT_TRUE(all.ok()) << all.error;
    EXPECT_EQ(all.values, c.values);
    EXPECT_EQ(s.source.resolve(c.text).values, c.values);
    // The reference alone names the same cells and reads none of them.
    const chart::SeriesReading place = s.source.read(c.text, false);
    EXPECT_EQ(place.reference.areas, all.reference.areas);
    if (!all.literal) {
      EXPECT_TRUE(place.values.empty());
    }
    EXPECT_EQ(s.source.numberFormat(c.text), c.format);
    EXPECT_EQ(chart::categoryLevels(chart::SeriesData(std::string(c.text)), &s.source).size(), c.levels);
  }
  // The block's levels are its columns.
  const auto levels = chart::categoryLevels(chart::SeriesData("=Sheet1!$C$1:$D$3"), &s.source);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0], (std::vector<Value>{1.0, none, na}));
  EXPECT_EQ(levels[1], (std::vector<Value>{"a", 5.0, 7.0}));
}

// A chart on the workbench's sheet follows an edit of one of its cells, and of a cell its
// formulas read: it is drawn with the new values.
TEST(SeriesReading, AChartShowsTheValueOfACellChangedAfterItWasDrawn) {
  gui_test::Bench b;
  sheet::Workbook& book = b.window.newWorkbook();
  sheet::Worksheet& ws = *book.activeSheet();
  for (int r = 1; r <= 3; ++r) ws.cells(r, 1).setValue(Value(double(r)));
  ws.range("B1:B3").setFormula("=A1*10");
  chart::ChartObject& o = ws.chartObjects().Add(150, 10, 200, 120);
  o.Chart().ChartType(chart::xlLine);
  o.Chart().SeriesCollection().NewSeries().Values("=Sheet1!$A$1:$A$3");
  o.Chart().SeriesCollection().NewSeries().Values("=Sheet1!$B$1:$B$3");
  b.window.refreshFromModel();
  QCoreApplication::processEvents();
  app::gui::SheetView* view = b.window.sheetView();
  auto ys = [&](int series) {
    std::vector<double> out;
    for (app::gui::ChartView* v : view->chartViews())
      if (auto* xy = qobject_cast<QXYSeries*>(v->chart()->series().value(series)))
        for (const QPointF& q : xy->points()) out.push_back(q.y());
    return out;
  };
  EXPECT_EQ(ys(0), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(ys(1), (std::vector<double>{10, 20, 30}));
  ASSERT_TRUE(view->enterText(1, 0, "7"));
  QCoreApplication::processEvents();
  EXPECT_EQ(ys(0), (std::vector<double>{1, 7, 3}));
  EXPECT_EQ(ys(1), (std::vector<double>{10, 70, 30}));
}

}  // namespace gui_series_reading_test
