#pragma once
// Opening and saving workbooks for the workbench. The readers put everything a file
// holds into the worksheets (merged cells, sizes, comments, validation, conditional
// formats, charts) and the writer takes it from there, so the workbench keeps nothing
// of its own beside them.

#include <string>
#include <vector>

#include "platform/common/local_text.h"
#include "platform/sheet/sheet_fwd.h"

namespace app::gui {

// Opens a file as a new, active workbook. Throws io::IoError.
platform::sheet::Workbook& openWorkbookFile(platform::sheet::Application& app, const std::string& path);
// Saves a workbook as .xlsx at `path`; returns what the file could not say as the model
// has it, one line each. Throws io::IoError.
std::vector<platform::LocalText> saveWorkbookFile(platform::sheet::Workbook& book, const std::string& path);

}  // namespace app::gui
