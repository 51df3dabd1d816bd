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

}  // namespace gui_print_preview_test
