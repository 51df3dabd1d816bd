// The grid draws the characters of a text that look other than their cell: a subscript sits
// lower than the text's other characters.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/gui/sheet_painter.h"
#include "gui_fixture.h"
#include "platform/sheet/characters.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace gui_sheet_painter_test {

// The lowest row of dark pixels in the columns from `x1` to `x2` of the image.
int lowestInk(const QImage& image, int x1, int x2) {
  int lowest = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = x1; x < x2; ++x)
      if (qGray(image.pixel(x, y)) < 128) lowest = y;
  return lowest;
}

QImage paintCell(platform::sheet::Worksheet& ws) {
  QImage image(160, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  app::gui::SheetPainter(ws, 2.0).paint(p, platform::formula::Area{ws.id(), 0, 0, 0, 1}, QPoint(0, 0),
                                        image.rect(), false);
  return image;
}

TEST(SheetPainter, ASubscriptSitsBelowTheTextsOtherCharacters) {
  gui_test::qtApp();
  platform::sheet::Application app;
  platform::sheet::Worksheet& ws = app.workbooks().add().worksheets().item(1);
  ws.range("A1").setColumnWidth(30);
  ws.range("A1").setValue(platform::formula::Value("FYiYi"));
  const QImage plain = paintCell(ws);
  ws.range("A1").characters(3, 1).font().setSubscript(true);
  const QImage rich = paintCell(ws);
  ASSERT_NE(plain, rich);
  // None of the letters reaches below the line but the subscript "i".
  EXPECT_GT(lowestInk(rich, 0, rich.width()), lowestInk(plain, 0, plain.width()) + 1);
}

// A General number too wide for its column shows fewer digits, its exponent written as the
// whole number's is ("E", two digits at least), whatever the column's width.
TEST(SheetPainter, ANarrowedGeneralNumberKeepsItsExponentAsGeneralWritesIt) {
  gui_test::qtApp();
  platform::sheet::Application app;
  platform::sheet::Worksheet& ws = app.workbooks().add().worksheets().item(1);
  ws.range("A1").setColumnWidth(8);
  const double values[] = {6.26859779165342e38, -2.79812345e-221, 9.30012345e-6, 1.23456789e15};
  for (double v : values) {
    ws.range("A1").setValue(platform::formula::Value(v));
    const QString drawn = app::gui::SheetPainter(ws).drawnText(0, 0);
    const QString whole = app::gui::shownValue(platform::formula::Value(v), "General").text;
    ASSERT_NE(drawn, whole) << "the column is wide enough for " << whole.toStdString();
    EXPECT_FALSE(drawn.contains('e')) << drawn.toStdString();
    // The same exponent as the whole number shows.
    EXPECT_EQ(drawn.mid(drawn.indexOf('E')), whole.mid(whole.indexOf('E'))) << drawn.toStdString();
  }
}

}  // namespace gui_sheet_painter_test
