#include "platform/io/workbook_files.h"

#include <system_error>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui.h"

namespace platform::io {

namespace ui = platform::ui;

sheet::Workbook& openWorkbookFile(sheet::Application& app, const std::filesystem::path& file, bool readOnly) {
  sheet::Workbook& book = openWorkbook(app, file.string());
  book.setReadOnly(readOnly);
  return book;
}

sheet::Workbook& addWorkbookFromTemplate(sheet::Application& app, const std::filesystem::path& templateFile) {
  sheet::Workbook& book = openWorkbook(app, templateFile.string());
  // The host numbers workbooks made from one template; one per template is enough here
  // unless that name is taken.
  const std::string stem = templateFile.stem().string();
  std::string name;
  for (int n = 1;; ++n) {
    name = stem + std::to_string(n);
    bool taken = false;
    for (std::size_t i = 1; i <= app.workbooks().count(); ++i)
      taken = taken || (&app.workbooks().item(i) != &book && app.workbooks().item(i).name() == name);
    if (!taken) break;
  }
  book.setFileName("", name);
  book.setReadOnly(false);
  return book;
}

std::vector<LocalText> saveWorkbookAs(sheet::Workbook& book, const std::filesystem::path& file, bool createBackup,
                                      bool chinese) {
  std::error_code ec;
  if (createBackup && std::filesystem::is_regular_file(file, ec)) {
    std::filesystem::path backup = file.parent_path() / ("Backup of " + file.stem().string() + ".xlk");
    std::filesystem::copy_file(file, backup, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
      throw IoError(LocalText{"无法写入备份副本 " + backup.string() + "：" + ec.message() + "。",
                              "The backup copy " + backup.string() + " cannot be written: " + ec.message() + "."});
  }
  std::vector<LocalText> notes = saveXlsx(book, file.string());
  book.setFileName(file.parent_path().string(), file.filename().string());
  book.setReadOnly(false);
  book.setSaved(true);
  if (!notes.empty() && ui::hasCurrent()) {
    std::string text = chinese ? "工作簿已保存，但文件未能原样保留全部内容：" :
                                 "The workbook was saved, but the file does not keep everything as it is:";
    for (const LocalText& note : notes) text += "\n" + note.in(chinese);
    ui::current().msgBox(text, ui::vbOKOnly | ui::vbExclamation, chinese ? "另存为" : "Save As");
  }
  return notes;
}

}  // namespace platform::io
