#pragma once
// Charts drawn from the chart model with Qt Charts: a chart object's view on the sheet and
// the same drawing written to PNG files. Series text is resolved when the chart is built,
// so a chart rebuilt after a change follows its data.

#include <QChartView>
#include <QLegendMarker>
#include <QImage>
#include <QPen>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::chart {
class Chart;
class ChartObject;
class SeriesDataSource;
}  // namespace platform::chart

namespace app::gui {

// What Qt Charts cannot do by itself: error bars and the labels of trendlines (equation,
// R²) drawn over the chart, and the value axes whose step the host chooses for the room
// the chart has.
struct ChartOverlay {
  struct Bar {
    QAbstractSeries* series = nullptr;
    QPointF from, to;  // in data values
    bool cap = true;
    bool vertical = true;
    QPen pen;
  };
  struct Label {
    QString text;
    QFont font;
    QColor color;
    std::optional<QPointF> position;  // pixels from the chart's top-left; else stacked top left
  };
  // A category axis drawn where the value axis says it crosses instead of at the plot's
  // edge: its line, tick marks and labels.
  struct Crossing {
    QAbstractSeries* series = nullptr;  // a series on the axes, to place values
    QAbstractAxis* axis = nullptr;      // the category axis, a value axis of Qt's
    double at = 0;                      // the value where it crosses
    QPen pen;
    QFont font;
    QColor colour;
    QString format;  // the axis' number format code
  };
  // A point's own label whose text the series' cells give (an XY point's category name),
  // drawn at its point where its position says.
  struct PointLabel {
    QAbstractSeries* series = nullptr;
    QPointF at;  // in data values
    QString text;
    QFont font;
    QColor colour;
    int position = 0;  // an XlDataLabelPosition
  };
  // The label of a bar that the host puts inside it (at its end, centre or base): drawn in the
  // bar where it fits, else just beyond its end, so that a short bar's label is not cut.
  struct BarLabel {
    QAbstractSeries* series = nullptr;  // the bar series (clustered, not stacked)
    int set = 0, sets = 1;              // the bar's place among its category's bars
    double barWidth = 1;                // the series' share of a category
    int category = 0;
    double value = 0;
    bool horizontal = false;
    QString text;
    QFont font;
    QColor colour;
    int position = 0;  // an XlDataLabelPosition
  };
  // A legend above or below the plot whose entries do not all fit in one row (Qt would cut
  // their texts short): its entries are drawn in as many rows as they need, each whole, in
  // the room Qt's legend keeps for them.
  struct LegendEntry {
    QLegendMarker* marker = nullptr;
    QString text;
    QPen line;      // an XY series' line, or none
    QBrush box;     // a filled box: bars, areas and slices
    QPen boxEdge;
    QImage symbol;  // an XY series' marker, if it shows one
  };
  struct Legend {
    QFont font;
    QColor colour;
    std::vector<LegendEntry> entries;
    std::vector<std::vector<const LegendEntry*>> rows;  // empty while one row holds them all
  };
  struct Scale {
    Qt::Orientation orientation;
    // Scales the axis again for `length` pixels of it.
    std::function<void(double length)> fit;
  };
  std::vector<Bar> bars;
  std::vector<Label> labels;
  std::vector<Scale> scales;
  std::vector<Crossing> crossings;
  std::vector<PointLabel> pointLabels;
  std::vector<BarLabel> barLabels;
  Legend legend;
};

// Builds the Qt chart of a model chart. The caller owns the result.
QChart* buildChart(const platform::chart::Chart& model, const platform::chart::SeriesDataSource* source,
                   ChartOverlay& overlay);

class ChartView : public QChartView {
  Q_OBJECT
 public:
  // Draws `model` at `source`'s data; the view shows the chart object `name`.
  ChartView(const platform::chart::Chart& model, const platform::chart::SeriesDataSource* source,
            const QString& name, QWidget* parent = nullptr);
  const QString& objectNameInModel() const { return name_; }
  // What is drawn over Qt's chart, as laid out at the view's size.
  const ChartOverlay& overlay() const { return overlay_; }
  // The chart as a picture of `size` pixels.
  QImage picture(QSize size);
  // The chart drawn at `place` of a painter (a printed page), as lines and text.
  void drawOn(QPainter& painter, const QRect& place);
  // Where a bar's label is drawn, in scene pixels, as the chart is laid out now.
  QRectF barLabelBox(const ChartOverlay::BarLabel& label) const;

 protected:
  void drawForeground(QPainter* painter, const QRectF& rect) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Fits the chart to `size`: the legend's rows, and fewer, wider steps on a small chart, so
  // that every label has room.
  void fitToSize(QSizeF size);
  // Lays the chart out now, as its axes' labels stand.
  void layOut();
  // Rows of legend entries where one row is too narrow for them (ChartOverlay::Legend).
  void fitLegend(QSizeF size);

  ChartOverlay overlay_;
  QString name_;
};

}  // namespace app::gui
