// What a reader takes from any bytes is saved as .xlsx and read back (fuzz_workbook.h picks the
// reader): the saved file opens, with the same sheets, and every number the first reading
// holds in a cell comes back. A save that fails, a file of ours that cannot be read or a number
// lost stops the run. seeds/workbook_readers/ are its seeds too.

#include <cstdio>
#include <stdlib.h>
#include <unistd.h>
#include <filesystem>
#include <string>

#include "fuzz_workbook.h"
#include "platform/io/workbook_io.h"

namespace {

using namespace platform;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "round trip: %s\n", what.c_str());
  std::abort();
}

// Every number a constant cell of `from` holds is in `to` at the same place.
void compareNumbers(sheet::Worksheet& from, sheet::Worksheet& to) {
  for (const auto& entry : from.cellStore().columns()) {
    const std::int32_t col = entry.first;
    entry.second.forEachRun(0, formula::kMaxRows - 1, [&](const sheet::CellRun& run) {
      if (run.kind != sheet::CellKind::Number) return true;
      for (std::int32_t i = 0; i < run.count; ++i) {
        const formula::Value back = to.cellStore().get(run.row + i, col).value();
        if (!back.isNumber() || back.asNumber() != run.numbers[i])
          fail(from.name() + ": the number of row " + std::to_string(run.row + i + 1) + ", column " +
               std::to_string(col + 1) + " is lost");
      }
      return true;
    });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > fuzzing::kMaxFile) return 0;
  static sheet::Application app;
  // The folder of the saved file, removed when the run ends (by the process that made it: the
  // .xls reader's child, which ends its own way, leaves it).
  static const struct Folder {
    std::string path;
    pid_t owner = ::getpid();
    Folder() : path((std::filesystem::temp_directory_path() / "fuzz_roundtrip.XXXXXX").string()) {
      if (!::mkdtemp(path.data())) fail("no folder for the saved files");
    }
    ~Folder() {
      std::error_code ec;
      if (::getpid() == owner) std::filesystem::remove_all(path, ec);
    }
  } folder;
  const std::string path = folder.path + "/saved.xlsx";
  sheet::Workbook& book = app.workbooks().add();
  io::WorkbookParts parts;
  try {
    fuzzing::readInput(book, data, size, parts);
    app.calculate();
  } catch (const io::IoError&) {
    app.workbooks().close(book);
    return 0;
  }
  try {
    io::saveXlsx(book, path, &parts);
  } catch (const io::IoError& e) {
    fail(std::string("the save failed: ") + e.what());
  }
  sheet::Workbook* back = nullptr;
  try {
    back = &io::openWorkbook(app, path);
  } catch (const io::IoError& e) {
    fail(std::string("the saved file cannot be read: ") + e.what());
  }
  const auto& sheets = book.sheetList();
  if (back->sheetList().size() != sheets.size()) fail("the sheets are not the same number");
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    sheet::Worksheet& again = *back->sheetList()[i];
    if (again.name() != sheets[i]->name()) fail("the sheet \"" + sheets[i]->name() + "\" is named otherwise");
    compareNumbers(*sheets[i], again);
  }
  app.workbooks().close(*back);
  app.workbooks().close(book);
  return 0;
}
