// Workbooks of the legacy .xls format (BIFF in an OLE compound file) through libfreexl: every
// worksheet with its cells' values and types, shared texts and dates. FreeXL reads what the
// cells show: a formula arrives as the value it last showed, and formats, names, comments and
// charts are not read at all; the opening note says so.

#include <freexl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/formula/number_text.h"
#include "platform/io/io_error.h"
#include "platform/io/readers.h"
#include "platform/io/workbook_import.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

namespace {

// FreeXL opens files by name only: the bytes are handed to it as an anonymous in-memory file.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view bytes) : fd_(memfd_create("xls", MFD_CLOEXEC)) {
    for (std::size_t at = 0; fd_ >= 0 && at < bytes.size();) {
      const ssize_t n = ::write(fd_, bytes.data() + at, bytes.size() - at);
      if (n > 0) {
        at += static_cast<std::size_t>(n);
        continue;
      }
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~MemoryFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  bool ok() const { return fd_ >= 0; }
  std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
};

struct Handle {
  const void* h = nullptr;
  ~Handle() {
    if (h) freexl_close(h);
  }
};

std::string damaged(int rc) {
  switch (rc) {
    case FREEXL_INSUFFICIENT_MEMORY: return "the file is too large to read.";
    case FREEXL_UNSUPPORTED_CHARSET: return "its texts are in a code page the program does not read.";
    default: return "the file is damaged or is not a valid .xls workbook.";
  }
}

// A sheet name as the host allows it: a workbook of another program may hold one the host
// refuses; it is made valid, and distinct, rather than the file refused.
std::string validName(const std::string& name, sheet::Workbook& book, std::size_t index) {
  std::string out = sheet::isValidSheetName(name) ? name : "Sheet" + std::to_string(index + 1);
  if (index == 0) return out;  // the first takes the new workbook's only sheet
  std::string unique = out;
  for (int n = 2; book.worksheets().find(unique); ++n) unique = "Sheet" + std::to_string(index + 1) + "_" + std::to_string(n);
  return unique;
}

}  // namespace

void readXls(sheet::Workbook& book, std::string_view bytes, std::vector<std::string>* notKept) {
  MemoryFile file(bytes);
  if (!file.ok()) throw IoError("the file cannot be read.");
  Handle xls;
  if (int rc = freexl_open(file.path().c_str(), &xls.h); rc != FREEXL_OK) throw IoError(damaged(rc));
  unsigned int info = 0;
  if (freexl_get_info(xls.h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info != FREEXL_BIFF_PLAIN)
    throw IoError("the workbook is protected with a password, which the program does not read.");
  unsigned int sheets = 0;
  if (freexl_get_info(xls.h, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
    throw IoError("The file holds no worksheet.");
  for (unsigned int s = 0; s < sheets; ++s) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(xls.h, static_cast<unsigned short>(s), &name) != FREEXL_OK ||
        freexl_select_active_worksheet(xls.h, static_cast<unsigned short>(s)) != FREEXL_OK)
      throw IoError(damaged(FREEXL_CRAFTED_FILE));
    const std::string sheetName = validName(name ? name : "", book, s);
    // The new workbook's first sheet takes the first name; the others go at the end.
    sheet::Worksheet& ws = s == 0 ? *book.sheetList().front() : book.insertSheet(book.sheetList().size(), sheetName);
    if (s == 0) ws.setName(sheetName);
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_worksheet_dimensions(xls.h, &rows, &cols) != FREEXL_OK) throw IoError(damaged(FREEXL_CRAFTED_FILE));
    if (rows > static_cast<unsigned int>(formula::kMaxRows) || cols > formula::kMaxCols)
      throw IoError("the sheet \"" + sheetName + "\" has cells outside a worksheet's 1048576 rows and 16384 columns.");
    auto& cells = ws.cellStore();
    for (unsigned short c = 0; c < cols; ++c)
      for (unsigned int r = 0; r < rows; ++r) {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(xls.h, r, c, &v) != FREEXL_OK) throw IoError(damaged(FREEXL_CRAFTED_FILE));
        const auto row = static_cast<std::int32_t>(r), col = static_cast<std::int32_t>(c);
        const char* format = nullptr;
        switch (v.type) {
          case FREEXL_CELL_INT: cells.setNumber(row, col, v.value.int_value); break;
          case FREEXL_CELL_DOUBLE:
            if (std::isfinite(v.value.double_value)) cells.setNumber(row, col, v.value.double_value);
            else cells.setError(row, col, formula::ErrorCode::Num);
            break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT: cells.setText(row, col, v.value.text_value ? v.value.text_value : ""); break;
          case FREEXL_CELL_DATE: format = "m/d/yyyy"; break;
          case FREEXL_CELL_DATETIME: format = "m/d/yyyy h:mm"; break;
          case FREEXL_CELL_TIME: format = "h:mm:ss"; break;
          default: continue;
        }
        if (!format) continue;
        // Dates come as text, "2024-02-29 12:00:00": the host keeps them as serial numbers
        // shown in a date format.
        std::string text = v.value.text_value ? v.value.text_value : "";
        if (text.size() > 10 && text[10] == ' ') text[10] = 'T';
        if (auto serial = fileDate(text)) {
          cells.setNumber(row, col, *serial);
          ws.formats().modify(formula::Area{ws.id(), row, col, row, col},
                              [&](sheet::CellFormat& f) { f.numberFormat = format; });
        } else {
          cells.setText(row, col, text);
        }
      }
  }
  if (notKept) {
    notKept->push_back("the formulas of the .xls workbook: each cell holds the value its formula last showed");
    notKept->push_back("formats, names, comments, charts and pictures: of a .xls workbook only the cells' values are read");
  }
}

}  // namespace platform::io::detail
