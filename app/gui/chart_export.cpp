// Chart pictures for the runner: the workbench's renderer without its window.

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <memory>

#include "app/gui/chart_view.h"
#include "app/gui/entry.h"
#include "app/gui/qt_convert.h"
#include "app/gui/series_source.h"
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

}  // namespace

std::vector<fs::path> exportChartPictures(platform::sheet::Workbook& book, const fs::path& folder) {
  std::unique_ptr<QApplication> own;
  if (!QApplication::instance()) {
    // No window system is needed to draw pictures.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "tavostat";
    static char* argv[] = {name, nullptr};
    own = std::make_unique<QApplication>(argc, argv);
  }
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
