#pragma once
// Charts drawn from the chart model with Qt Charts: a chart object's view on the sheet and
// the same drawing written to PNG files. Series text is resolved when the chart is built,
// so a chart rebuilt after a change follows its data.

#include <QBarCategoryAxis>
#include <QChartView>
#include <QLegendMarker>
#include <QImage>
#include <QPen>
#include <QPieSeries>
#include <QXYSeries>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/chart/chart_fwd.h"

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
  // A bar's label, drawn at its bar where its position says; a label that would meet one drawn
  // before it is left out, as neighbouring segments too narrow for their labels have it.
  struct BarLabel {
    QAbstractSeries* series = nullptr;
    bool across = false;      // bars across the chart: the categories stand along y
    double at = 0;            // the bar's middle on the category axis, in categories
    double from = 0, to = 0;  // its ends on the value axis
    QString text;
    QFont font;
    QColor colour;
    int position = 0;  // an XlDataLabelPosition
    int angle = 0;     // Qt's degrees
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
  // A category axis whose labels are laid out for the room the axis has: across, wrapped at
  // spaces or turned upward where they do not fit across, and every few of them shown where
  // even so each would not have room (ChartView::fitCategories). They are drawn over the chart,
  // whole; Qt's own labels, transparent, keep their room.
  struct Categories {
    QBarCategoryAxis* axis = nullptr;
    QAbstractSeries* series = nullptr;  // the bars on the axis, to place the categories
    QStringList labels;                 // each category's text, its levels parted by "\n"
    bool turnable = true;               // the model leaves the labels' turn to the host
    int spacing = 1;                    // the model's label spacing: every spacing-th at least
    bool reversed = false;              // placed in reverse order: the first category last
    QFont font;
    QColor colour;
    // The axis' title, drawn under the labels (Qt's is hidden, as Qt would place it in the room
    // of its own labels).
    QString title;
    QFont titleFont;
    QColor titleColour;
    // As laid out: the turn in Qt's degrees, every stride-th shown, and each category's lines
    // (none where it is not shown).
    int angle = 0;
    int stride = 1;
    std::vector<QStringList> shown;
    double across = 0;  // how far the shown labels reach from the axis, in pixels
  };
  // A pie (not a doughnut) drawn over Qt's pie of no size, which keeps the legend: Qt cannot
  // tilt a 3-D pie and cuts the labels of its slices short. A disc tilted towards the viewer by
  // `elevation` degrees (90 for a flat pie), its rim `depth` of its diameter high, its slices
  // from `start` degrees clockwise from 12 o'clock, drawn in the plot area with the front of
  // its rim and each slice's label whole.
  struct Pie {
    struct Slice {
      double share = 0;  // of the whole disc
      QBrush brush;
      QPen edge;
      QString label;
      QFont font;
      QColor colour;
      bool outside = false;  // the label beyond the rim
    };
    QPieSeries* series = nullptr;
    double elevation = 90;
    double depth = 0;
    double start = 0;
    std::vector<Slice> slices;
  };
  std::vector<Bar> bars;
  std::vector<Label> labels;
  std::vector<Scale> scales;
  std::vector<Categories> categories;
  std::vector<Crossing> crossings;
  std::vector<PointLabel> pointLabels;
  // The markers of a series of markers alone with more points than Qt draws well (it keeps
  // one item for each marker): the series is given none of them, and its markers are drawn
  // here, each whole where its point lies in the plot. No image: a series showing nothing.
  struct Markers {
    QAbstractSeries* series = nullptr;
    std::vector<QPointF> at;  // in data values
    QImage image;
    // The points drawn, each the first at its pixel with how many stand there, and the image
    // drawn k times over at [k - 1] (ChartView::thinToPlot).
    std::vector<std::pair<QPointF, int>> shown;
    std::vector<QImage> images;
  };
  std::vector<Markers> markers;
  // Markers at one pixel: an image drawn there this often is as dark at its soft edges as any
  // number more would make it.
  static constexpr int kMostAtAPixel = 16;
  // A line of more points than Qt strokes well: `line` is given the points that draw it the
  // same at the plot's pixels (thinnedLine), anew whenever the plot is laid out, and where the
  // series shows markers, `dots[k - 1]` a point at each pixel where k of its markers stand (the
  // last, at least kMostAtAPixel), its marker the series' drawn k times over: one image a pixel,
  // each as dark as the markers there make it. The series the legend lists holds no points;
  // `at` keeps them all.
  struct Line {
    QXYSeries* line = nullptr;
    std::vector<QXYSeries*> dots;
    std::vector<QPointF> at;  // in data values
  };
  std::vector<Line> lines;
  std::vector<BarLabel> barLabels;
  std::vector<Pie> pies;
  Legend legend;
  // Where the model places the plot area, in pixels from the chart's top-left.
  std::optional<QRectF> plotPlace;
};

// The points of a line through `points`, in their order, that draw it the same at a resolution of
// one pixel column, `column(p)` the column a point falls in. Of each run of consecutive points in
// one column the first, the lowest, the highest and the last are kept, in their order: the line
// between them covers in that column what the run's line covers, and each line from one column
// to the next is kept as it was. A line in x order thus keeps at most four points a column; one
// whose x goes back and forth is thinned only where consecutive points share a column, and
// otherwise drawn in full. A point whose y is not a number is kept as it stands and ends the run,
// as it breaks the line.
std::vector<QPointF> thinnedLine(const std::vector<QPointF>& points, const std::function<double(QPointF)>& column);

// Of `points`, the first to fall on each pixel that `pixel(p)` names, in their order, each with
// how many fall there.
std::vector<std::pair<QPointF, int>> pointsAtPixels(const std::vector<QPointF>& points,
                                                    const std::function<QPoint(QPointF)>& pixel);

// `marker` drawn `times` times over itself: drawn once, it shows what drawing it that often at
// one place shows.
QImage markerDrawn(const QImage& marker, int times);

// Builds the Qt chart of a model chart. The caller owns the result. `progress`, when given, is
// called every so many points while a chart of many points is built, so that a long build can
// show that it goes on.
QChart* buildChart(const platform::chart::Chart& model, const platform::chart::SeriesDataSource* source,
                   ChartOverlay& overlay, const std::function<void()>& progress = {});

// Where a bar's label stands at its bar, in scene coordinates of the chart; `middle` its centre.
QRectF barLabelBox(QChart& c, const ChartOverlay::BarLabel& l, QPointF* middle);

class ChartView : public QChartView {
  Q_OBJECT
 public:
  // Draws `model` at `source`'s data; the view shows the chart object `name`.
  // `progress` is called every so many points while the chart is built and thinned.
  ChartView(const platform::chart::Chart& model, const platform::chart::SeriesDataSource* source,
            const QString& name, QWidget* parent = nullptr, std::function<void()> progress = {});
  const QString& objectNameInModel() const { return name_; }
  // What is drawn over Qt's chart, as laid out at the view's size.
  const ChartOverlay& overlay() const { return overlay_; }
  // Where a bar's label of the overlay is drawn, in scene coordinates.
  QRectF barLabelBox(const ChartOverlay::BarLabel& l) const { return app::gui::barLabelBox(*chart(), l, nullptr); }
  // The chart as a picture of `size` pixels.
  QImage picture(QSize size);
  // The chart drawn at `place` of a painter (a printed page), as lines and text.
  void drawOn(QPainter& painter, const QRect& place);

 protected:
  void drawForeground(QPainter* painter, const QRectF& rect) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Fits the chart to `size`: the legend's rows, and fewer, wider steps on a small chart, so
  // that every label has room.
  void fitToSize(QSizeF size);
  // Lays the chart out now, as its axes' labels stand.
  void layOut();
  // The overlay's lines and markers of many points thinned to the plot's pixels as laid out,
  // `pixels` device pixels to a pixel of the view (its device pixel ratio unless given).
  void thinToPlot(double pixels = 0);
  // Rows of legend entries where one row is too narrow for them (ChartOverlay::Legend).
  void fitLegend(QSizeF size);
  // The labels of a category axis `length` pixels long, in a chart of `size`.
  void fitCategories(ChartOverlay::Categories& c, double length, QSizeF size);
  // The chart's margins grown where labels as laid out would reach past its edges: category
  // labels and their title across their axis, a value axis' end labels along it.
  QMarginsF labelOverflow(QSizeF size) const;

  ChartOverlay overlay_;
  QString name_;
  bool fitting_ = false;  // inside fitToSize, which thins once it has laid the chart out
  std::vector<double> thinnedFor_;  // the plot and the axes' mapping the overlay was thinned for
  std::function<void()> progress_;
};

}  // namespace app::gui
