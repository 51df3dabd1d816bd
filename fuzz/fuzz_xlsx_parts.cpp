// The .xlsx reader on any XML: mutations of whole packages rarely get past the checksums of
// their parts, so here the input is one part of an otherwise sound package, which is built
// around it. The first byte picks the part (0 the sheet, 1 the shared texts, 2 the styles,
// 3 the workbook, modulo 4); with its bit of 4 set, parts of more than 64 bytes count as large
// ones do, and the sheet is read as it unpacks, in pieces of 1 to 32 bytes (the byte's top
// five bits). The rest is its XML. seeds/xlsx_parts/ holds parts of the test workbooks
// (tests/platform/io/other_writers/make_workbooks.py).

#include <zip.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/open_budget.h"
#include "platform/io/readers.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace {

const char* const kNames[] = {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml",
                              "xl/workbook.xml"};

const char* const kParts[] = {
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><f>A1&amp;"!"</f></c></row></sheetData></worksheet>)",
    R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>a</t></si><si><t>b</t></si></sst>)",
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><fonts><font/></fonts><fills><fill/></fills><borders><border/></borders><cellXfs><xf/></cellXfs></styleSheet>)",
    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets><definedNames><definedName name="x">S!$A$1</definedName></definedNames></workbook>)",
};

const char* const kRels =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
    R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)";

const char* const kRoot =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";

// A package of the parts above, `part` replaced by `xml`.
std::string package(std::size_t part, std::string_view xml) {
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &err);
  zip_source_keep(out);
  zip_t* z = zip_open_from_source(out, ZIP_TRUNCATE, &err);
  auto add = [&](const char* name, std::string_view data) {
    zip_source_t* s = zip_source_buffer(z, data.data(), data.size(), 0);
    zip_file_add(z, name, s, 0);
  };
  add("_rels/.rels", kRoot);
  add("xl/_rels/workbook.xml.rels", kRels);
  for (std::size_t i = 0; i < 4; ++i) add(kNames[i], i == part ? xml : std::string_view(kParts[i]));
  zip_close(z);
  std::string bytes;
  zip_stat_t st;
  if (zip_source_stat(out, &st) == 0 && zip_source_open(out) == 0) {
    bytes.resize(st.size);
    zip_source_read(out, bytes.data(), st.size);
    zip_source_close(out);
  }
  zip_source_free(out);
  zip_error_fini(&err);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform;
  if (size < 1 || size > (1 << 16)) return 0;
  const std::string bytes =
      package(data[0] % 4, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  std::optional<io::detail::ScopedPartLimits> streamed;
  if (data[0] & 4) {
    io::detail::PartLimits limits;
    limits.streamAbove = 64;
    limits.piece = 1 + (data[0] >> 3);
    streamed.emplace(limits);
  }
  static sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  while (book.sheetList().size() > 1) book.removeSheet(*book.sheetList().back());
  try {
    io::WorkbookParts parts;
    io::detail::readSpreadsheet(book, bytes, io::FileFormat::Xlsx, &parts);
    app.calculate();
  } catch (const io::IoError&) {
  }
  app.workbooks().close(book);
  return 0;
}
