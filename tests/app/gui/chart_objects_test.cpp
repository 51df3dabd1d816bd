// Charts as objects on the sheet, driven with the mouse and keys as a person would.

#include <gtest/gtest.h>

#include <QTest>

#include "app/gui/chart_view.h"
#include "app/gui/edit_history.h"
#include "app/gui/sheet_view.h"
#include "app/gui/workbench.h"
#include "gui_fixture.h"
#include "platform/chart/chart.h"
#include "platform/chart/series.h"
#include "platform/chart/shapes.h"

namespace gui_chart_objects_test {

using namespace gui_test;
namespace chart = platform::chart;

chart::ChartObject& addChart(sheet::Worksheet& ws, const std::string& name, double left, double top) {
  chart::ChartObject& o = ws.chartObjects().Add(left, top, 150, 90);
  o.Name(name);
  o.Chart().ChartType(chart::xlColumnClustered);
  o.Chart().SeriesCollection().NewSeries().Values("=Sheet1!$A$1:$A$4");
  return o;
}

struct ChartBench : Bench {
  sheet::Workbook& book = window.newWorkbook();
  sheet::Worksheet& ws = *book.activeSheet();
  app::gui::SheetView* view = window.sheetView();

  ChartBench() {
    for (int i = 1; i <= 4; ++i) ws.cells(i, 1).setValue(platform::formula::Value(double(i)));
  }
  void show() {
    window.refreshFromModel();
    QCoreApplication::processEvents();
  }
  // Undo and Redo as the Edit menu runs them.
  void undo() {
    window.history().undo();
    show();
  }
  void redo() {
    window.history().redo();
    show();
  }
  QRect viewOf(const QString& name) const {
    for (app::gui::ChartView* v : view->chartViews())
      if (v->objectNameInModel() == name) return v->geometry();
    return {};
  }
  // A chart's rectangle in the viewport's pixels.
  QRect onScreen(const QString& name) const {
    return viewOf(name).translated(view->rowHeaderWidth(), app::gui::SheetView::kColumnHeaderHeight);
  }
  void drag(QPoint from, QPoint to) {
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(view->viewport(), (from + to) / 2);
    QTest::mouseMove(view->viewport(), to);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
  }
  struct Place {
    double left, top, width, height;
  };
  Place placeOf(const std::string& name) {
    const chart::ChartObject& o = ws.chartObjects().Item(name);
    return {o.Left(), o.Top(), o.Width(), o.Height()};
  }
};

// A chart as the chart wizard makes it: a click selects it (the cells stay as they were), a
// drag moves it, its corner handle sizes it, Delete removes it, and each of the three is
// undone and redone in turn.
TEST(ChartObjectsOnSheet, ClickSelectsDragMovesHandleSizesDeleteRemovesAndUndoPutsBack) {
  ChartBench b;
  addChart(b.ws, "Made", 100, 40);
  addChart(b.ws, "Other", 400, 40);
  b.show();
  ASSERT_EQ(b.view->chartViews().size(), 2u);
  auto* frame = b.view->viewport()->findChild<QWidget*>(QStringLiteral("chartFrame"));

  QTest::mouseClick(b.view->viewport(), Qt::LeftButton, {}, b.onScreen("Made").center());
  EXPECT_EQ(b.view->selectedChart(), "Made");
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(frame->geometry().contains(b.viewOf("Made")));
  EXPECT_EQ(b.view->activeCell().row, 0);
  EXPECT_EQ(b.view->activeCell().col, 0);

  // 40 by 20 pixels at 100% are 30 by 15 points.
  const QRect before = b.viewOf("Made");
  b.drag(b.onScreen("Made").center(), b.onScreen("Made").center() + QPoint(40, 20));
  EXPECT_DOUBLE_EQ(b.placeOf("Made").left, 130);
  EXPECT_DOUBLE_EQ(b.placeOf("Made").top, 55);
  EXPECT_EQ(b.viewOf("Made").topLeft(), before.topLeft() + QPoint(40, 20));

  const QRect moved = b.onScreen("Made");
  const QPoint corner(moved.right() + 1, moved.bottom() + 1);
  b.drag(corner, corner + QPoint(20, -12));
  EXPECT_DOUBLE_EQ(b.placeOf("Made").width, 165);
  EXPECT_DOUBLE_EQ(b.placeOf("Made").height, 81);
  EXPECT_DOUBLE_EQ(b.placeOf("Made").left, 130);
  EXPECT_EQ(b.viewOf("Made").size(), QSize(220, 108));

  QTest::keyClick(b.view, Qt::Key_Delete);
  EXPECT_EQ(b.ws.chartObjects().find("Made"), nullptr);
  EXPECT_EQ(b.view->chartViews().size(), 1u);
  EXPECT_TRUE(b.view->selectedChart().isEmpty());
  EXPECT_FALSE(frame->isVisible());

  app::gui::EditHistory& history = b.window.history();
  EXPECT_EQ(history.undoCaption(), "Delete Chart");
  b.undo();
  ASSERT_NE(b.ws.chartObjects().find("Made"), nullptr);
  EXPECT_EQ(b.ws.chartObjects().Item("Made").Index(), 1);  // back under the other chart
  EXPECT_DOUBLE_EQ(b.placeOf("Made").width, 165);
  EXPECT_EQ(b.ws.chartObjects().Item("Made").Chart().SeriesCollection().Count(), 1);
  EXPECT_EQ(b.view->chartViews().size(), 2u);
  b.undo();  // the size
  b.undo();  // the move
  EXPECT_DOUBLE_EQ(b.placeOf("Made").left, 100);
  EXPECT_DOUBLE_EQ(b.placeOf("Made").top, 40);
  EXPECT_DOUBLE_EQ(b.placeOf("Made").width, 150);
  EXPECT_DOUBLE_EQ(b.placeOf("Made").height, 90);
  EXPECT_EQ(b.viewOf("Made"), before);
  b.redo();
  b.redo();
  b.redo();
  EXPECT_EQ(b.ws.chartObjects().find("Made"), nullptr);

  // A click off the charts goes to the cells again.
  QTest::mouseClick(b.view->viewport(), Qt::LeftButton, {}, b.onScreen("Other").center());
  EXPECT_EQ(b.view->selectedChart(), "Other");
  QTest::mouseClick(b.view->viewport(), Qt::LeftButton, {}, cellCentre(b.view, 2, 0));
  EXPECT_TRUE(b.view->selectedChart().isEmpty());
  EXPECT_EQ(b.view->activeCell().row, 2);
}

// Charts the add-in groups, free floating: a click on one selects the group, a drag moves
// both, Delete removes both and undo brings them back grouped.
TEST(ChartObjectsOnSheet, AGroupOfTheAddinsChartsMovesAndGoesAsOne) {
  ChartBench b;
  for (auto [name, left] : {std::pair{"Hist", 40.0}, std::pair{"Chart", 190.0}})
    addChart(b.ws, name, left, 30).Placement(chart::xlFreeFloating);
  b.ws.shapes().Range({"Hist", "Chart"}).Group();
  b.show();
  const std::string group = b.ws.chartObjects().groups().front()->name;

  b.drag(b.onScreen("Chart").center(), b.onScreen("Chart").center() + QPoint(0, 40));
  EXPECT_EQ(b.view->selectedChart().toStdString(), group);
  EXPECT_DOUBLE_EQ(b.placeOf("Hist").top, 60);
  EXPECT_DOUBLE_EQ(b.placeOf("Chart").top, 60);

  QTest::keyClick(b.view, Qt::Key_Delete);
  EXPECT_EQ(b.ws.chartObjects().Count(), 0);
  b.undo();
  ASSERT_EQ(b.ws.chartObjects().Count(), 2);
  ASSERT_NE(b.ws.chartObjects().findGroup(group), nullptr);
  EXPECT_EQ(b.ws.chartObjects().Item(1).Name(), "Hist");
  EXPECT_EQ(b.ws.chartObjects().Item("Chart").Placement(), chart::xlFreeFloating);
  EXPECT_DOUBLE_EQ(b.placeOf("Chart").left, 190);
}

// A chart that moves and sizes with its cells is drawn further right once a column left of
// it is widened, and wider once a column under it is; a free-floating chart stays.
TEST(ChartObjectsOnSheet, AChartMovesWithAWidenedColumn) {
  ChartBench b;
  addChart(b.ws, "Cells", 100, 40);
  addChart(b.ws, "Free", 100, 200).Placement(chart::xlFreeFloating);
  b.show();
  const QRect cells = b.viewOf("Cells"), free = b.viewOf("Free");
  b.ws.geometry().setColumnWidth(0, 0, 20);  // A: 145 pixels, 81 more
  b.ws.geometry().setColumnWidth(3, 3, 20);  // D, under the chart
  b.show();
  EXPECT_EQ(b.viewOf("Cells").left(), cells.left() + 81);
  EXPECT_EQ(b.viewOf("Cells").width(), cells.width() + 81);
  EXPECT_EQ(b.viewOf("Cells").top(), cells.top());
  EXPECT_EQ(b.viewOf("Free"), free);
}

}  // namespace gui_chart_objects_test
