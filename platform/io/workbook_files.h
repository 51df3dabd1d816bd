#pragma once
// The host's file commands as a front end offers them to the add-in: open a workbook
// (read-only if asked), add a workbook from a template file, save a workbook under a new name.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/common/local_text.h"

namespace platform::sheet {
class Application;
class Workbook;
}  // namespace platform::sheet

namespace platform::io {

// Workbooks.Open(file, ReadOnly): opens `file` as a new active workbook. Throws IoError.
sheet::Workbook& openWorkbookFile(sheet::Application& app, const std::filesystem::path& file, bool readOnly);

// Workbooks.Add(template): a new workbook holding the template's contents, tied to no file
// and named after the template with a number ("Report1"). Throws IoError.
sheet::Workbook& addWorkbookFromTemplate(sheet::Application& app, const std::filesystem::path& templateFile);

// Workbook.SaveAs: writes `book` to `file` (an .xlsx package whatever the extension) and
// renames the workbook after it; with `createBackup`, a file already there is first copied
// to "Backup of <name>.xlk" beside it. What the file could not keep as it is (saveXlsx's
// notes) is shown to the user, where a front end answers, in Chinese when `chinese`, and
// returned. Throws IoError; the workbook keeps its name then.
std::vector<LocalText> saveWorkbookAs(sheet::Workbook& book, const std::filesystem::path& file, bool createBackup,
                                      bool chinese = false);

}  // namespace platform::io
