// The host's chart export as the workbench serves it: a chart object written as JPEG and as
// GIF, each decoding at the chart's size on the sheet, a GIF of 256 colours at most; an
// unknown filter is refused and writes nothing.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <set>

#include "app/gui/entry.h"
#include "gui_fixture.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_error.h"
#include "platform/chart/chart_picture.h"
#include "platform/chart/series.h"
#include "platform/formula/value.h"

namespace gui_chart_picture_test {

namespace fs = std::filesystem;
namespace ch = platform::chart;

TEST(ChartPicture, JpegAndGifAtTheChartsPixelSize) {
  gui_test::qtApp();
  app::gui::installChartPictureWriter();
  platform::sheet::Application app;
  platform::sheet::Worksheet& ws = *app.workbooks().add().activeSheet();
  for (int r = 1; r <= 5; ++r) ws.cells(r, 1).setValue(platform::formula::Value(static_cast<double>(r * r)));
  ch::ChartObject& object = ws.chartObjects().Add(0, 0, 300, 180);  // 400 x 240 pixels
  object.Chart().ChartType(ch::xlColumnClustered);
  object.Chart().SeriesCollection().NewSeries().Values("=Sheet1!$A$1:$A$5");
  gui_test::TempFolder temp;
  for (const char* filter : {"jpg", "gif"}) {
    SCOPED_TRACE(filter);
    const fs::path file = temp.path() / (std::string("chart.") + filter);
    ch::ExportChart(object, file, filter);
    QImageReader reader(QString::fromStdString(file.string()));
    EXPECT_EQ(reader.format().toStdString(), filter == std::string("jpg") ? "jpeg" : "gif");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(400, 240));
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 2u);  // the chart is drawn, not a blank
    if (filter == std::string("gif")) { EXPECT_LE(colours.size(), 256u); }
  }
  EXPECT_THROW(ch::ExportChart(object, temp.path() / "chart.bmp", "bmp"), ch::ChartError);
  EXPECT_FALSE(fs::exists(temp.path() / "chart.bmp"));
}

// The house gradient behind a chart, white to grey from top to bottom, keeps its shades in a
// GIF: the picture's own colours are its palette, not a fixed cube that leaves two bands.
TEST(ChartPicture, AGifKeepsTheGradientsShades) {
  gui_test::qtApp();
  app::gui::installChartPictureWriter();
  platform::sheet::Application app;
  platform::sheet::Worksheet& ws = *app.workbooks().add().activeSheet();
  ch::ChartObject& object = ws.chartObjects().Add(0, 0, 300, 180);
  ch::Chart& chart = object.Chart();
  chart.ChartType(ch::xlColumnClustered);
  chart.SeriesCollection().NewSeries().Values("={1,4,9}");
  ch::FillFormat& fill = chart.ChartArea().Fill();
  fill.TwoColorGradient(ch::msoGradientHorizontal, 1);
  fill.ForeColor().SchemeColor(2);
  fill.BackColor().SchemeColor(15);
  gui_test::TempFolder temp;
  const fs::path file = temp.path() / "chart.gif";
  ch::ExportChart(object, file, "gif");
  const QImage image(QString::fromStdString(file.string()));
  ASSERT_FALSE(image.isNull());
  // Down the chart's left edge, inside its border: every shade from white to grey in turn.
  std::set<QRgb> shades;
  for (int y = 2; y < image.height() - 2; ++y) shades.insert(image.pixel(1, y));
  EXPECT_GE(shades.size(), 30u);
}

}  // namespace gui_chart_picture_test
