#include "app/gui/workbook_files.h"

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"

namespace app::gui {

platform::sheet::Workbook& openWorkbookFile(platform::sheet::Application& app, const std::string& path) {
  return platform::io::openWorkbook(app, path);
}

std::vector<platform::LocalText> saveWorkbookFile(platform::sheet::Workbook& book, const std::string& path) {
  // No parts of our own: each sheet's stores and chart objects are written once, from the sheet.
  return platform::io::saveXlsx(book, path);
}

}  // namespace app::gui
