// Chart pictures for the runner: the workbench's renderer without its window.

#include <gif_lib.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/gui/chart_view.h"
#include "app/gui/entry.h"
#include "app/gui/qt_convert.h"
#include "app/gui/series_source.h"
#include "platform/chart/chart_error.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/chart_picture.h"
#include "platform/sheet/application.h"

namespace app::gui {
namespace {

namespace fs = std::filesystem;

// A file name from a sheet and a chart name: letters, digits and a few marks stay, the
// rest becomes "_", so that no name reaches outside the folder.
std::string safeName(const std::string& text) {
  std::string out;
  for (unsigned char ch : text) {
    bool keep = std::isalnum(ch) || ch == '-' || ch == '_' || ch >= 0x80;
    out += keep ? static_cast<char>(ch) : '_';
  }
  return out.empty() ? std::string("chart") : out;
}

// A Qt application for drawing while none runs (the runner): on the offscreen platform, as no
// window system is needed to draw pictures.
std::unique_ptr<QApplication> ensureApplication() {
  if (QApplication::instance()) return nullptr;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "tavostat";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QApplication>(argc, argv);
}

// `image` with at most 256 colours: the picture's own where it has no more, else the 256 it
// uses most, each pixel taking the nearest of them. A chart holds few colours beside the steps
// of its gradient, which keep their shades (a fixed colour cube would make them bands).
QImage indexedColours(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::unordered_map<QRgb, std::size_t> uses;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) ++uses[line[x] | 0xFF000000u];
  }
  std::vector<std::pair<std::size_t, QRgb>> ranked;
  for (const auto& [colour, count] : uses) ranked.emplace_back(count, colour);
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
  if (ranked.size() > 256) ranked.resize(256);
  QList<QRgb> table;
  for (const auto& entry : ranked) table << entry.second;
  std::unordered_map<QRgb, uchar> nearest;
  auto indexOf = [&](QRgb c) {
    auto found = nearest.find(c);
    if (found != nearest.end()) return found->second;
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < table.size(); ++i) {
      const long dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]), db = qBlue(c) - qBlue(table[i]);
      const long distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) bestDistance = distance, best = i;
    }
    return nearest[c] = static_cast<uchar>(best);
  };
  QImage indexed(rgb.size(), QImage::Format_Indexed8);
  indexed.setColorTable(table);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x) out[x] = indexOf(line[x] | 0xFF000000u);
  }
  return indexed;
}

// `image` reduced to at most 256 colours and written as a GIF file by giflib.
void writeGif(const QImage& image, const fs::path& file) {
  const QImage indexed = indexedColours(image);
  const QList<QRgb> colours = indexed.colorTable();
  ColorMapObject* map = GifMakeMapObject(256, nullptr);
  if (!map) throw platform::chart::ChartError("the picture " + file.string() + " cannot be written");
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
    map->Colors[i] = GifColorType{static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                                  static_cast<GifByteType>(qBlue(c))};
  }
  int error = 0;
  GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
  bool ok = gif && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < indexed.height(); ++y)
    ok = EGifPutLine(gif, const_cast<GifPixelType*>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
  if (gif && EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  GifFreeMapObject(map);
  if (!ok) {
    std::error_code ec;
    fs::remove(file, ec);
    throw platform::chart::ChartError("the picture " + file.string() + " cannot be written");
  }
}

// One chart object at its size on the sheet, in the format `filter` names.
void writeChartPicture(const platform::chart::ChartObject& object, const fs::path& file, std::string_view filter) {
  std::string kind(filter);
  std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
  if (kind != "jpg" && kind != "jpeg" && kind != "gif")
    throw platform::chart::ChartError("The export filter \"" + std::string(filter) + "\" is not available");
  std::unique_ptr<QApplication> own = ensureApplication();
  ChartView view(object.Chart(), object.Chart().dataSource(), qs(object.Name()));
  const QSize size(std::max(40, pointsToPixels(object.Width())), std::max(30, pointsToPixels(object.Height())));
  const QImage image = view.picture(size);
  if (kind == "gif") return writeGif(image, file);
  if (!image.convertToFormat(QImage::Format_RGB32).save(qs(file.string()), "JPG", 90))
    throw platform::chart::ChartError("the picture " + file.string() + " cannot be written");
}

}  // namespace

void installChartPictureWriter() { platform::chart::setPictureWriter(writeChartPicture); }

std::vector<fs::path> exportChartPictures(platform::sheet::Workbook& book, const fs::path& folder) {
  std::unique_ptr<QApplication> own = ensureApplication();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) throw ChartExportError("the folder " + folder.string() + " cannot be made");

  std::vector<fs::path> written;
  for (const auto& ws : book.sheetList()) {
    for (const auto& obj : ws->chartObjects()) {
      WorkbookSeriesSource source(book.application(), ws->id());
      ChartView view(obj.Chart(), &source, qs(obj.Name()));
      QSize size(std::max(40, pointsToPixels(obj.Width())), std::max(30, pointsToPixels(obj.Height())));
      QImage image = view.picture(size);
      fs::path file = folder / (safeName(ws->name()) + "_" + safeName(obj.Name()) + ".png");
      if (!image.save(qs(file.string()), "PNG")) throw ChartExportError("the picture " + file.string() + " cannot be written");
      written.push_back(file);
    }
  }
  return written;
}

}  // namespace app::gui
