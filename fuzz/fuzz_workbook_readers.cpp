// The .csv, .xlsx, .ods and .xls readers on any bytes, files up to 1 MB: they either fill the
// workbook or refuse with IoError, never crash, hang or throw anything else. The first byte
// picks the reader (readInput, fuzz_workbook.h); the rest is the file. seeds/workbook_readers/
// holds workbooks of other programs to start from, each behind the byte of its reader
// (tests/platform/io/other_writers/make_workbooks.py, tests/platform/io/xls/make_xls.py).

#include "fuzz_workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform;
  if (size < 1 || size > fuzzing::kMaxFile) return 0;
  static sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  try {
    io::WorkbookParts parts;
    fuzzing::readInput(book, data, size, parts);
    app.calculate();
  } catch (const io::IoError&) {
  }
  app.workbooks().close(book);
  return 0;
}
