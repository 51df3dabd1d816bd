#include "app/gui/sheet_print.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/gui/chart_view.h"
#include "app/gui/qt_convert.h"
#include "app/gui/series_source.h"
#include "app/gui/sheet_painter.h"
#include "platform/chart/chart_objects.h"
#include "platform/sheet/application.h"

namespace app::gui {
namespace {

namespace formula = platform::formula;

// The first index of each page along one direction: as many lines as fit in `room` pixels,
// at least one per page.
std::vector<std::int32_t> pageStarts(std::int32_t first, std::int32_t last, int room,
                                     const std::function<int(std::int32_t)>& edge) {
  std::vector<std::int32_t> starts{first};
  for (std::int32_t i = first + 1; i <= last; ++i)
    if (edge(i + 1) - edge(starts.back()) > room) starts.push_back(i);
  return starts;
}

// A chart's picture of a page: at most 300 pixels per inch and 16 million pixels.
constexpr double kMostPictureScale = 300.0 / 96.0;
constexpr double kMostPicturePixels = 16e6;

// Draws a chart at `place` of a page whose cells fill `clip`. A chart wholly on the page is
// drawn as lines and text. One crossing the page's edge is drawn as a picture cut at the edge:
// the chart's own drawing sets clips of its own, which would let it run past the page, and a
// preview, which plays the page back, would show it there.
void drawChart(QPainter& p, ChartView& view, const QRect& place, const QRect& clip, double scale) {
  if (clip.contains(place)) {
    view.drawOn(p, place);
    return;
  }
  const double most = std::sqrt(kMostPicturePixels / (double(place.width()) * place.height()));
  const double k = std::max(1.0, std::min({scale, kMostPictureScale, most}));
  QImage picture(QSize(int(std::ceil(place.width() * k)), int(std::ceil(place.height() * k))),
                 QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.scale(k, k);
    view.drawOn(painter, QRect(QPoint(0, 0), place.size()));
  }
  const QRect part = place.intersected(clip);
  const QRectF source((part.left() - place.left()) * k, (part.top() - place.top()) * k, part.width() * k,
                      part.height() * k);
  p.drawImage(QRectF(part), picture, source);
}

}  // namespace

int printSheet(QPrinter& printer, platform::sheet::Application& app, platform::sheet::Worksheet& ws) {
  try {
    app.ensureCalculated();
  } catch (const std::exception&) {
    // A failed recalculation prints the values the cells have.
  }
  SheetPainter sheet(ws);
  // What is printed: the used cells and every chart.
  std::int32_t r1 = 0, c1 = 0, r2 = 0, c2 = 0;
  bool any = ws.cellStore().usedBounds(r1, c1, r2, c2);
  for (const auto& obj : ws.chartObjects()) {
    if (!obj.Visible()) continue;
    std::int32_t top = sheet.rowAt(sheet.pixels(obj.Top())), left = sheet.columnAt(sheet.pixels(obj.Left()));
    std::int32_t bottom = sheet.rowAt(sheet.pixels(obj.Top() + obj.Height()));
    std::int32_t right = sheet.columnAt(sheet.pixels(obj.Left() + obj.Width()));
    if (!any) r1 = top, c1 = left, r2 = bottom, c2 = right;
    r1 = std::min(r1, top), c1 = std::min(c1, left), r2 = std::max(r2, bottom), c2 = std::max(c2, right);
    any = true;
  }

  QPainter p;
  if (!p.begin(&printer)) return 0;
  // A preview plays the pages back scaled down, where lines become thinner than a pixel:
  // smoothed, they show as fainter lines, as the printed page shows them scaled, rather than
  // breaking into dashes or vanishing.
  p.setRenderHint(QPainter::Antialiasing);
  // The sheet is drawn in screen pixels (96 per inch); the painter maps them to the page.
  const double scale = printer.resolution() / 96.0;
  // The room of a page in screen pixels, from its size in points: the same pages whatever the
  // printer's resolution (a preview's and a printer's).
  const QRectF paper = printer.pageLayout().paintRect(QPageLayout::Point);
  const int roomX = std::max(1, int(paper.width() * 96 / 72)), roomY = std::max(1, int(paper.height() * 96 / 72));
  if (!any) {
    p.end();
    return 1;
  }
  auto columns = pageStarts(c1, c2, roomX, [&](std::int32_t c) { return sheet.columnX(c); });
  auto rows = pageStarts(r1, r2, roomY, [&](std::int32_t r) { return sheet.rowY(r); });

  WorkbookSeriesSource source(app, ws.id());
  int pages = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::int32_t colFrom = columns[i];
    const std::int32_t colTo = i + 1 < columns.size() ? columns[i + 1] - 1 : c2;
    for (std::size_t j = 0; j < rows.size(); ++j) {
      const std::int32_t rowFrom = rows[j];
      const std::int32_t rowTo = j + 1 < rows.size() ? rows[j + 1] - 1 : r2;
      if (pages++ > 0) printer.newPage();
      p.save();
      p.scale(scale, scale);
      const QPoint origin(-sheet.columnX(colFrom), -sheet.rowY(rowFrom));
      const QRect clip(0, 0, sheet.columnX(colTo + 1) - sheet.columnX(colFrom),
                       sheet.rowY(rowTo + 1) - sheet.rowY(rowFrom));
      p.setClipRect(clip);
      sheet.paint(p, formula::Area{ws.id(), rowFrom, colFrom, rowTo, colTo}, origin, clip, false);
      // The charts over this page, each cut at the page's edges.
      for (const auto& obj : ws.chartObjects()) {
        if (!obj.Visible()) continue;
        QRect place(sheet.pixels(obj.Left()) + origin.x(), sheet.pixels(obj.Top()) + origin.y(),
                    std::max(40, sheet.pixels(obj.Width())), std::max(30, sheet.pixels(obj.Height())));
        if (!place.intersects(clip)) continue;
        ChartView view(obj.Chart(), &source, qs(obj.Name()));
        drawChart(p, view, place, clip, scale);
      }
      p.restore();
    }
  }
  p.end();
  return pages;
}

}  // namespace app::gui
