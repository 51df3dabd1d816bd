// What the chart pictures show of the chart model: every category, repeated or empty; value
// axes with the steps their length has room for and their labels whole; legends in rows
// rather than cut short; percentages as a hundred times the value; axis titles linked to
// cells as the cells' texts; lines where the series joins its points, past #N/A.

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QValueAxis>
#include <QXYSeries>
#include <memory>

#include "app/gui/chart_view.h"
#include "app/gui/series_source.h"
#include "gui_fixture.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"

namespace gui_chart_view_test {

namespace chart = platform::chart;
namespace sheet = platform::sheet;
using platform::formula::Value;

struct Sheet {
  sheet::Application app;
  sheet::Worksheet& ws = *app.workbooks().add().activeSheet();
  app::gui::WorkbookSeriesSource source{app, ws.id()};
  Sheet() { gui_test::qtApp(); }
  chart::Chart& add(int type, double width = 400, double height = 260) {
    chart::Chart& c = ws.chartObjects().Add(0, 0, width, height).Chart();
    c.ChartType(type);
    return c;
  }
};

// The texts the scene shows (axis labels, legend entries, titles).
QStringList shownTexts(QGraphicsScene* scene) {
  QStringList texts;
  for (QGraphicsItem* item : scene->items())
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
      texts << text->toPlainText();
  return texts;
}

// A Gantt chart's tasks: each a plan row and an "Act." row, two rows left empty; the first,
// invisible segment shows no labels where the others do.
TEST(ChartView, RepeatedAndEmptyCategoriesEachKeepTheirRow) {
  Sheet s;
  const char* tasks[] = {"Design Plan", "Act.", "Build Plan", "Act.", nullptr, nullptr};
  for (int r = 1; r <= 6; ++r) {
    if (tasks[r - 1]) s.ws.cells(r, 1).setValue(Value(std::string(tasks[r - 1])));
    s.ws.cells(r, 2).setValue(Value(10.0 * r));
    s.ws.cells(r, 3).setValue(Value(5.0));
  }
  chart::Chart& c = s.add(chart::xlBarStacked);
  chart::Series& start = c.SeriesCollection().NewSeries();
  start.Values("=Sheet1!$B$1:$B$6");
  start.XValues("=Sheet1!$A$1:$A$6");
  start.Interior().ColorIndex(platform::xl::xlColorIndexNone);
  chart::Series& days = c.SeriesCollection().NewSeries();
  days.Values("=Sheet1!$C$1:$C$6");
  days.XValues("=Sheet1!$A$1:$A$6");
  days.HasDataLabels(true);
  app::gui::ChartOverlay overlay;
  std::unique_ptr<QChart> q(app::gui::buildChart(c, &s.source, overlay));
  auto* bars = qobject_cast<QAbstractBarSeries*>(q->series().front());
  ASSERT_TRUE(bars);
  auto* axis = qobject_cast<QBarCategoryAxis*>(q->axes(Qt::Vertical, bars).front());
  ASSERT_TRUE(axis);
  QStringList shown = axis->categories();
  for (QString& label : shown) label.remove(QChar(0x200B));
  EXPECT_EQ(shown, (QStringList{"Design Plan", "Act.", "Build Plan", "Act.", "", ""}));
  EXPECT_EQ(bars->barSets()[0]->labelColor(), QColor(Qt::transparent));
  EXPECT_NE(bars->barSets()[1]->labelColor(), QColor(Qt::transparent));
}

// A small line chart: its value axis steps by what the plot's height has room for (Qt gives
// each label an equal share of the axis, less 4 pixels either side, and cuts what does not
// fit to "…"), and its legend above the plot takes two rows rather than cut its names short.
TEST(ChartView, ASmallChartTakesFewerStepsAndWrapsItsLegendCuttingNoText) {
  Sheet s;
  chart::Chart& c = s.add(chart::xlLineMarkers, 180, 120);
  for (int k = 1; k <= 4; ++k) {
    chart::Series& line = c.SeriesCollection().NewSeries();
    line.Name("=\"Group " + std::to_string(k) + "\"");
    line.Values("={1234.5,2345.5,3456.5,4567.5}");
  }
  c.HasLegend(true);
  c.Legend().Position(chart::xlLegendPositionTop);
  app::gui::ChartView view(c, &s.source, "small");
  const QImage image = view.picture(QSize(240, 160));
  EXPECT_TRUE(image.save(QString::fromStdString((gui_test::screenshotFolder() / "chart_small.png").string())));
  auto* y = qobject_cast<QValueAxis*>(view.chart()->axes(Qt::Vertical).front());
  ASSERT_TRUE(y);
  const double share = view.chart()->plotArea().height() / (y->tickCount() - 1);
  EXPECT_GE(share, QFontMetricsF(y->labelsFont()).lineSpacing() + 8) << y->tickCount() << " ticks";
  for (const QString& text : shownTexts(view.scene())) EXPECT_FALSE(text.contains(QChar(0x2026))) << text.toStdString();
  const app::gui::ChartOverlay::Legend& legend = view.overlay().legend;
  ASSERT_GE(legend.rows.size(), 2u);
  QStringList listed;
  for (const auto& row : legend.rows)
    for (const auto* entry : row) listed << entry->text;
  EXPECT_EQ(listed, (QStringList{"Group 1", "Group 2", "Group 3", "Group 4"}));
  for (QLegendMarker* marker : view.chart()->legend()->markers()) EXPECT_FALSE(marker->isVisible());
}

// The cumulative axis of a Pareto chart, "0.00%" from 0 to 1, reads 0.00% to 100.00%.
TEST(ChartView, PercentAxisShowsAHundredTimesItsValues) {
  Sheet s;
  chart::Chart& c = s.add(chart::xlColumnClustered);
  c.SeriesCollection().NewSeries().Values("={50,25,10}");
  chart::Series& cumulative = c.SeriesCollection().NewSeries();
  cumulative.Values("={0.5,0.75,0.85}");
  cumulative.ChartType(chart::xlLineMarkers);
  cumulative.AxisGroup(chart::xlSecondary);
  chart::Axis& right = c.Axes(chart::xlValue, chart::xlSecondary);
  right.MinimumScale(0);
  right.MaximumScale(1);
  right.MajorUnit(0.25);
  right.TickLabels().NumberFormat("0.00%");
  app::gui::ChartOverlay overlay;
  std::unique_ptr<QChart> q(app::gui::buildChart(c, &s.source, overlay));
  QCategoryAxis* percent = nullptr;
  for (QAbstractAxis* a : q->axes(Qt::Vertical))
    if (a->alignment() == Qt::AlignRight) percent = qobject_cast<QCategoryAxis*>(a);
  ASSERT_TRUE(percent);
  EXPECT_EQ(percent->categoriesLabels(), (QStringList{"0.00%", "25.00%", "50.00%", "75.00%", "100.00%"}));
  EXPECT_DOUBLE_EQ(percent->endValue("100.00%"), 1);
}

// An axis whose number format follows its data shows the format of the first cell of its first
// series: the dates of a Gantt chart's start column, not their serial numbers.
TEST(ChartView, ALinkedAxisShowsItsDataCellsFormat) {
  Sheet s;
  s.ws.range("A1").setValue(Value(46027.0));
  s.ws.range("A2").setValue(Value(46057.0));
  s.ws.range("A1:A2").setNumberFormat("yyyy-mm-dd");
  chart::Chart& c = s.add(chart::xlBarStacked);
  c.SeriesCollection().NewSeries().Values("='Sheet1'!R1C1:R2C1");
  chart::Axis& dates = c.Axes(chart::xlValue);
  dates.MinimumScale(46020);
  dates.MaximumScale(46060);
  dates.MajorUnit(20);
  app::gui::ChartOverlay overlay;
  std::unique_ptr<QChart> q(app::gui::buildChart(c, &s.source, overlay));
  QCategoryAxis* steps = nullptr;
  for (QAbstractAxis* a : q->axes()) steps = steps ? steps : qobject_cast<QCategoryAxis*>(a);
  ASSERT_TRUE(steps);
  EXPECT_EQ(steps->categoriesLabels(), (QStringList{"2025-12-29", "2026-01-18", "2026-02-07"}));
}

// A power curve: axis titles linked to cells show the cells' texts; the curve, whose line
// style is automatic on the markers-only scatter, is drawn as a line, its design point alone.
TEST(ChartView, LinkedAxisTitlesAndAnAutomaticLineOnTheScatter) {
  Sheet s;
  s.ws.range("E6").setValue(Value(std::string("Differences")));
  s.ws.range("F6").setValue(Value(std::string("Power Value")));
  chart::Chart& c = s.add(chart::xlXYScatter);
  chart::Series& curve = c.SeriesCollection().NewSeries();
  curve.XValues("={0,0.5,1}");
  curve.Values("={0.05,0.4,0.9}");
  curve.Border().LineStyle(platform::xl::xlAutomatic);
  curve.MarkerStyle(chart::xlMarkerStyleNone);
  chart::Series& point = c.SeriesCollection().NewSeries();
  point.XValues("={0.8}");
  point.Values("={0.8}");
  chart::Axis& x = c.Axes(chart::xlCategory);
  x.HasTitle(true);
  x.AxisTitle().Text("='Sheet1'!R6C5");
  chart::Axis& y = c.Axes(chart::xlValue);
  y.HasTitle(true);
  y.AxisTitle().Text("=Sheet1!$F$6");
  app::gui::ChartOverlay overlay;
  std::unique_ptr<QChart> q(app::gui::buildChart(c, &s.source, overlay));
  EXPECT_EQ(q->axes(Qt::Horizontal).front()->titleText(), "Differences");
  EXPECT_EQ(q->axes(Qt::Vertical).front()->titleText(), "Power Value");
  ASSERT_EQ(q->series().size(), 2);
  EXPECT_NE(qobject_cast<QXYSeries*>(q->series()[0])->pen().style(), Qt::NoPen);
  EXPECT_EQ(qobject_cast<QXYSeries*>(q->series()[1])->pen().style(), Qt::NoPen);
}

// A group's points among the rows of all groups (#N/A in the others' rows): its line runs on
// past the #N/A, where an empty cell would break it.
TEST(ChartView, ALineRunsOnPastNotAvailable) {
  Sheet s;
  const char* cells[] = {"=1", "=NA()", "=3", "", "=5"};
  for (int r = 1; r <= 5; ++r)
    if (*cells[r - 1]) s.ws.cells(r, 1).setFormula(cells[r - 1]);
  s.app.calculate();
  chart::Chart& c = s.add(chart::xlXYScatterLines);
  c.SeriesCollection().NewSeries().Values("=Sheet1!$A$1:$A$5");
  app::gui::ChartOverlay overlay;
  std::unique_ptr<QChart> q(app::gui::buildChart(c, &s.source, overlay));
  ASSERT_EQ(q->series().size(), 2);
  EXPECT_EQ(qobject_cast<QXYSeries*>(q->series()[0])->points(), (QList<QPointF>{{1, 1}, {3, 3}}));
  EXPECT_EQ(qobject_cast<QXYSeries*>(q->series()[1])->points(), QList<QPointF>{QPointF(5, 5)});
}

// Labels the host puts inside the end of a bar (the Pareto chart's counts): inside a bar tall
// enough to hold one, just beyond the end of a short bar instead of cut off below it; columns
// and horizontal bars alike.
TEST(ChartView, AShortBarsLabelStandsBeyondItsEnd) {
  for (int type : {chart::xlColumnClustered, chart::xlBarClustered}) {
    Sheet s;
    const double values[] = {120, 60, 2};
    for (int r = 1; r <= 3; ++r) s.ws.cells(r, 1).setValue(Value(values[r - 1]));
    chart::Chart& c = s.add(type);
    chart::Series& bars = c.SeriesCollection().NewSeries();
    bars.Values("=Sheet1!$A$1:$A$3");
    bars.HasDataLabels(true);
    bars.DataLabels().ShowValue(true);
    bars.DataLabels().Position(chart::xlLabelPositionInsideEnd);
    app::gui::ChartView view(c, &s.source, "bars");
    view.picture(QSize(400, 260));
    const bool across = type == chart::xlBarClustered;
    QChart* q = view.chart();
    EXPECT_FALSE(qobject_cast<QAbstractBarSeries*>(q->series().front())->isLabelsVisible()) << type;
    ASSERT_EQ(view.overlay().barLabels.size(), 3u) << type;
    const QRectF plot = q->mapRectToScene(q->plotArea());
    for (const app::gui::ChartOverlay::BarLabel& label : view.overlay().barLabels) {
      const QPointF end = q->mapToScene(q->mapToPosition(
          across ? QPointF(label.value, label.category) : QPointF(label.category, label.value), label.series));
      const QRectF box = view.barLabelBox(label);
      EXPECT_EQ(label.text, QString::number(values[label.category])) << type;
      EXPECT_TRUE(plot.contains(box)) << type << " " << label.category;
      // Along the bar: before its end for the tall ones, past it for the short one.
      const double past = across ? box.left() - end.x() : end.y() - box.bottom();
      if (label.value > 10) EXPECT_LT(past, 0) << type << " " << label.category;
      else EXPECT_GE(past, 0) << type << " " << label.category;
      // Across the bar: centred on it.
      const double centre = across ? box.center().y() : box.center().x();
      EXPECT_NEAR(centre, across ? end.y() : end.x(), 1) << type << " " << label.category;
    }
  }
}

}  // namespace gui_chart_view_test

