#pragma once
// The workbench's entry points for the program's main and the headless runner. No Qt
// here: callers build without it and reach the workbench only when tavo_gui is linked
// (the compile definition TAVO_HAVE_WORKBENCH says so).

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sheet/sheet_fwd.h"

namespace app::gui {

// Starts the desktop workbench: a new workbook, or the files named on the command line,
// with the add-in loaded from its folder (TAVOSTAT_ADDIN_DIR, else "addin" beside the
// program's folder). Returns the exit status when the last window closes.
int runWorkbench(int argc, char** argv);

class ChartExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Draws every chart object of every worksheet of `book` with the workbench's chart
// renderer and writes each as a PNG file into `folder` (created when missing), named
// "<sheet>_<chart object>.png". Works without a display: when no Qt application runs,
// one is started on the offscreen platform for the call. Returns the files written;
// throws ChartExportError when the folder or a file cannot be written.
std::vector<std::filesystem::path> exportChartPictures(platform::sheet::Workbook& book,
                                                       const std::filesystem::path& folder);

// Installs the workbench's renderer as the host's chart export (platform/chart/chart_picture.h):
// a chart object drawn at its size on the sheet, written as JPEG ("jpg", through Qt) or GIF
// ("gif", through giflib from the picture reduced to 256 colours).
void installChartPictureWriter();

}  // namespace app::gui
