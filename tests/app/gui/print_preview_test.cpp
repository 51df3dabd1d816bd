// Print Preview against the printed file: the preview's pages, drawn as the preview window
// draws them, and the pages of the PDF the same sheet prints to (rasterised by poppler's
// pdftoppm) agree, charts cut at the page edges included, and the preview draws nothing
// past the paper.

#include <gtest/gtest.h>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "gui_fixture.h"
#include "platform/chart/constants.h"

namespace gui_print_preview_test {

using namespace gui_test;
namespace fs = std::filesystem;
using platform::formula::Value;

bool havePdfToPpm() { return std::system("command -v pdftoppm >/dev/null 2>&1") == 0; }

// The pages of a PDF as grey pictures `width` pixels wide, through pdftoppm.
std::vector<QImage> pdfPages(const fs::path& pdf, const fs::path& folder, int width) {
  const fs::path prefix = folder / "page";
  const std::string command = "pdftoppm -gray -png -scale-to-x " + std::to_string(width) + " -scale-to-y -1 '" +
                              pdf.string() + "' '" + prefix.string() + "'";
  std::vector<QImage> pages;
  if (std::system(command.c_str()) != 0) return pages;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind("page-", 0) == 0) files.push_back(entry.path());
  // page-1.png ... page-N.png, with as many digits as N needs.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) pages.push_back(QImage(QString::fromStdString(f.string())).convertToFormat(QImage::Format_Grayscale8));
  return pages;
}

// The share of `a`'s cells of 6 x 6 pixels whose mean grey differs from `b`'s by more than a
// quarter of the scale: lines and letters drawn at other resolutions differ by their edges
// only, a chart drawn where the other has paper differs by whole cells.
double differingCells(const QImage& a, const QImage& b) {
  constexpr int kCell = 6;
  const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
  int cells = 0, differing = 0;
  for (int y = 0; y + kCell <= h; y += kCell)
    for (int x = 0; x + kCell <= w; x += kCell) {
      int sa = 0, sb = 0;
      for (int j = 0; j < kCell; ++j)
        for (int i = 0; i < kCell; ++i) sa += qGray(a.pixel(x + i, y + j)), sb += qGray(b.pixel(x + i, y + j));
      ++cells;
      if (std::abs(sa - sb) > kCell * kCell * 64) ++differing;
    }
  return cells ? double(differing) / cells : 1.0;
}

class PrintPreview : public ::testing::Test {
 protected:
  PrintPreview() { bench.window.newWorkbook(); }
  sheet::Worksheet& ws() { return *bench.app.activeSheet(); }

  // An area chart of solid dark fill at `left`, `top` (points), 300 x 200 points.
  void addChart(double left, double top) {
    auto& object = ws().chartObjects().Add(left, top, 300, 200);
    auto& chart = object.Chart();
    chart.ChartType(platform::chart::xlArea);
    chart.SeriesCollection().NewSeries().Values("=Sheet1!$A$2:$A$40");
    chart.HasLegend(false);
  }

  Bench bench;
  TempFolder temp;
};

TEST_F(PrintPreview, ShowsThePagesAsTheyPrintChartsCutAtThePageEdges) {
  if (!havePdfToPpm()) {
    if (std::getenv("CI")) FAIL() << "pdftoppm (poppler-utils) is needed to read the printed pages";
    GTEST_SKIP() << "pdftoppm is not installed";
  }
  ws().range("A1").setValue(Value("Weight"));
  for (int i = 2; i <= 140; ++i) ws().cells(i, 1).setValue(Value(10.0 + (i % 7)));
  // One chart across the first page break down the rows, one across the page's right edge.
  addChart(60, 680);
  addChart(450, 80);
  bench.window.sheetView()->refresh();

  // The preview's pages, each drawn as the preview window draws it: the paper and, around
  // it, a band as wide as a twentieth of the paper that must stay empty.
  std::vector<QImage> previewPages, surrounds;
  QPageLayout layout;
  Script script;
  script.add("preview", [] { return visibleTopLevel<QPrintPreviewDialog>() != nullptr; }, [&] {
    auto* preview = visibleTopLevel<QPrintPreviewDialog>();
    auto* view = preview->findChild<QPrintPreviewWidget*>()->findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    layout = preview->printer()->pageLayout();
    const QSizeF paper = layout.fullRectPixels(preview->printer()->resolution()).size();
    std::vector<QGraphicsItem*> pages;
    for (QGraphicsItem* item : view->scene()->items())
      if (!item->parentItem()) pages.push_back(item);
    std::sort(pages.begin(), pages.end(), [](auto* a, auto* b) {
      return a->pos().y() != b->pos().y() ? a->pos().y() < b->pos().y() : a->pos().x() < b->pos().x();
    });
    const double band = paper.width() / 20;
    for (QGraphicsItem* page : pages) {
      QImage shot((paper + QSizeF(2 * band, 2 * band)).toSize(), QImage::Format_RGB32);
      shot.fill(Qt::magenta);
      {
        QPainter p(&shot);
        view->scene()->render(&p, QRectF(QPointF(0, 0), shot.size()),
                              QRectF(page->pos() - QPointF(band, band), paper + QSizeF(2 * band, 2 * band)));
      }
      previewPages.push_back(shot.copy(QRectF(QPointF(band, band), paper).toRect()));
      surrounds.push_back(shot);
    }
    preview->reject();
  });
  script.start();
  QTest::mouseClick(toolButton(bench.window, bench.bars.item("Standard").findControl({.id = 109})), Qt::LeftButton);
  ASSERT_TRUE(script.done()) << script.failure();

  // Printed on paper of the same size and margins, at the printer's resolution.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageLayout(layout);
  const fs::path pdf = temp.path() / "sheet.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  bench.window.printActiveSheet(printer);

  ASSERT_GT(previewPages.size(), 1u);
  const int width = previewPages.front().width();
  std::vector<QImage> printed = pdfPages(pdf, temp.path(), width);
  ASSERT_EQ(printed.size(), previewPages.size());
  for (std::size_t i = 0; i < printed.size(); ++i) {
    QImage shown = previewPages[i].convertToFormat(QImage::Format_Grayscale8);
    EXPECT_LT(differingCells(shown, printed[i]), 0.01) << "page " << i + 1;
    shown.save(QString::fromStdString((screenshotFolder() / ("preview_page_" + std::to_string(i + 1) + ".png")).string()));
    printed[i].save(QString::fromStdString((screenshotFolder() / ("printed_page_" + std::to_string(i + 1) + ".png")).string()));
    // Left of the paper and right of it beyond its shadow, the preview's background only.
    const QImage& around = surrounds[i];
    const QRgb background = around.pixel(1, around.height() / 2);
    const int band = (around.width() - width) / 2, shadow = width / 100 + 2;
    int drawn = 0;
    for (int y = band; y < band + previewPages[i].height(); ++y) {
      for (int x = 0; x < band - 1; ++x) drawn += around.pixel(x, y) != background;
      for (int x = band + width + shadow; x < around.width(); ++x) drawn += around.pixel(x, y) != background;
    }
    EXPECT_EQ(drawn, 0) << "page " << i + 1 << " is drawn past the paper";
  }
}

// The share of the cells of 4 x 4 pixels where the printed page has a line or letter (a pixel
// darker than light grey) and the preview shows no trace of one in the cell or around it (the
// two may place a line a pixel apart; a line thinner than a pixel may show faint): a line the
// preview drops, or draws in dashes, leaves such cells.
double missingInk(const QImage& shown, const QImage& printed) {
  constexpr int kCell = 4, kInk = 200, kTrace = 250;
  const int w = std::min(shown.width(), printed.width()), h = std::min(shown.height(), printed.height());
  auto darkest = [](const QImage& image, int x1, int y1, int x2, int y2) {
    int d = 255;
    for (int y = std::max(0, y1); y < std::min(image.height(), y2); ++y)
      for (int x = std::max(0, x1); x < std::min(image.width(), x2); ++x) d = std::min(d, qGray(image.pixel(x, y)));
    return d;
  };
  int inked = 0, missing = 0;
  for (int y = 0; y + kCell <= h; y += kCell)
    for (int x = 0; x + kCell <= w; x += kCell) {
      if (darkest(printed, x, y, x + kCell, y + kCell) >= kInk) continue;
      ++inked;
      if (darkest(shown, x - 1, y - 1, x + kCell + 1, y + kCell + 1) >= kTrace) ++missing;
    }
  return inked ? double(missing) / inked : 0.0;
}

// At the zooms a person reads a page at, the preview draws the lines the printed page has:
// the series of a line chart, its gridlines and the borders of a table.
TEST_F(PrintPreview, ThinLinesShowAtSmallZooms) {
  if (!havePdfToPpm()) {
    if (std::getenv("CI")) FAIL() << "pdftoppm (poppler-utils) is needed to read the printed pages";
    GTEST_SKIP() << "pdftoppm is not installed";
  }
  for (int i = 1; i <= 30; ++i) ws().cells(i, 1).setValue(Value(10.0 + (i * 7 % 11)));
  ws().range("C2:E12").borders().setLineStyle(sheet::xlContinuous);
  auto& chart = ws().chartObjects().Add(200, 20, 320, 220).Chart();
  chart.ChartType(platform::chart::xlLine);
  chart.SeriesCollection().NewSeries().Values("=Sheet1!$A$1:$A$30");
  chart.Axes(platform::chart::xlValue).HasMajorGridlines(true);
  bench.window.sheetView()->refresh();

  for (double zoom : {0.51, 0.75}) {
    QImage shown;
    QPageLayout layout;
    Script script;
    script.add("preview", [] { return visibleTopLevel<QPrintPreviewDialog>() != nullptr; }, [&] {
      auto* preview = visibleTopLevel<QPrintPreviewDialog>();
      auto* widget = preview->findChild<QPrintPreviewWidget*>();
      auto* view = widget->findChild<QGraphicsView*>();
      layout = preview->printer()->pageLayout();
      preview->resize(1200, 1000);
      widget->setZoomFactor(zoom);
      QCoreApplication::processEvents();
      QGraphicsItem* page = nullptr;
      for (QGraphicsItem* item : view->scene()->items())
        if (!item->parentItem() && (!page || item->pos().y() < page->pos().y())) page = item;
      ASSERT_NE(page, nullptr);
      const QSizeF paper = layout.fullRectPixels(preview->printer()->resolution()).size();
      // The page as the window shows it: the scene through the view's own scaling.
      const QRect onScreen = view->mapFromScene(QRectF(page->pos(), paper)).boundingRect();
      shown = QImage(onScreen.size(), QImage::Format_RGB32);
      shown.fill(Qt::white);
      QPainter p(&shown);
      p.setRenderHints(view->renderHints());
      view->render(&p, QRectF(QPointF(0, 0), onScreen.size()), onScreen);
      p.end();
      preview->reject();
    });
    script.start();
    bench.window.runCommand(109);
    ASSERT_TRUE(script.done()) << script.failure();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(layout);
    const fs::path pdf = temp.path() / ("zoom" + std::to_string(int(zoom * 100)) + ".pdf");
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    bench.window.printActiveSheet(printer);
    TempFolder pages;
    std::vector<QImage> printed = pdfPages(pdf, pages.path(), shown.width());
    ASSERT_FALSE(printed.empty());
    const QImage grey = shown.convertToFormat(QImage::Format_Grayscale8);
    const std::string name = "preview_zoom_" + std::to_string(int(zoom * 100));
    grey.save(QString::fromStdString((screenshotFolder() / (name + ".png")).string()));
    printed.front().save(QString::fromStdString((screenshotFolder() / (name + "_printed.png")).string()));
    EXPECT_LT(missingInk(grey, printed.front()), 0.01) << zoom;
  }
}

}  // namespace gui_print_preview_test
