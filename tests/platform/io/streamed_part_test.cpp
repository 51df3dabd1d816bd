// A sheet part larger than what a part may be held in whole is read as it unpacks, a piece at
// a time, into the same workbook; packed bombs and parts held whole past their limit are
// still refused by name. The limits are made small here (a megabyte, pieces of 1,000 bytes,
// which split rows, tags and texts anywhere) so that a small workbook shows it.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "io_fixture.h"
#include "platform/io/io_error.h"
#include "platform/io/open_budget.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/range.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_streamed_part_test {

using formula::Value;

constexpr int kRows = 12000;

detail::PartLimits smallLimits() {
  detail::PartLimits limits;
  limits.held = 1 << 20;
  limits.streamAbove = 256 << 10;
  limits.piece = 1000;
  return limits;
}

// Numbers, shared texts, a shared formula down a column, one-cell array formulas, a merged
// range (after the cells in the part), a column width (before them) and row heights.
void buildSheet(sheet::Workbook& book) {
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.setName("Data");
  ws.range("A1").setValue(Value("x"));
  for (int r = 2; r <= kRows; ++r) {
    ws.cells(r, 1).setValue(Value(0.25 * r - 7));
    ws.cells(r, 2).setValue(Value("kind " + std::to_string(r % 7)));
  }
  ws.range("C2:C" + std::to_string(kRows)).setFormula("=A2*2+LEN(B2)");
  for (int r = 2; r <= kRows; r += 50) ws.cells(r, 4).setFormulaArray("=SUM(A" + std::to_string(r) + ":A" + std::to_string(r + 1) + "*2)");
  ws.range("F1:G2").merge();
  ws.range("B:B").setColumnWidth(17);
  ws.range("5:5").setRowHeight(30);
  ws.range(std::to_string(kRows) + ":" + std::to_string(kRows)).setRowHeight(24);
}

// What `path` opens to, cell by cell: values, formulas and array formulas, then the sizes and
// merges the part holds beside its cells.
std::string contents(sheet::Application& app, const std::string& path) {
  sheet::Workbook& book = openWorkbook(app, path);
  sheet::Worksheet& ws = book.worksheets().item(1);
  std::string out;
  for (int r = 1; r <= kRows + 1; ++r)
    for (int c = 1; c <= 7; ++c) {
      sheet::Range cell = ws.cells(r, c);
      out += cell.text() + "|" + cell.formula() + (cell.hasArray() ? "{}" : "") + "\n";
    }
  out += std::to_string(ws.range("B1").columnWidth().value_or(-1)) + " " +
         std::to_string(ws.range("A5").rowHeight().value_or(-1)) + " " +
         std::to_string(ws.range("A" + std::to_string(kRows)).rowHeight().value_or(-1)) + " " +
         std::to_string(ws.range("G2").mergeCells().value_or(false));
  app.workbooks().close(book);
  return out;
}

TEST(StreamedPart, ASheetPastTheHeldLimitStreamsAndReadsAsWhole) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  buildSheet(book);
  const std::string path = dir.file("large.xlsx");
  saveXlsx(book, path);
  app.workbooks().close(book);
  const std::string part = io_test::readPart(path, "xl/worksheets/sheet1.xml");
  ASSERT_GT(part.size(), smallLimits().held);  // held whole, it would be refused
  const std::string whole = contents(app, path);
  EXPECT_NE(whole.find("kind 3|kind 3\n-6.5|=A3*2+LEN(B3)\n"), std::string::npos);
  EXPECT_TRUE(whole.ends_with("17.000000 30.000000 24.000000 1")) << whole.substr(whole.size() - 40);
  std::string streamed;
  {
    detail::ScopedPartLimits limits(smallLimits());
    streamed = contents(app, path);
    // Saved again, the sheet comes back byte for byte.
    sheet::Workbook& again = openWorkbook(app, path);
    saveXlsx(again, dir.file("again.xlsx"));
    app.workbooks().close(again);
  }
  EXPECT_TRUE(streamed == whole);
  EXPECT_TRUE(io_test::readPart(dir.file("again.xlsx"), "xl/worksheets/sheet1.xml") == part);
}

TEST(StreamedPart, BombsAndPartsPastWhatIsHeldAreRefusedByName) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  buildSheet(book);
  const std::string path = dir.file("large.xlsx");
  saveXlsx(book, path);
  app.workbooks().close(book);
  std::mt19937 rng(7);
  std::string letters(1200 << 10, 'a');
  for (char& c : letters) c = static_cast<char>('a' + rng() % 26);
  struct Case {
    const char* name;
    std::string part;
    std::function<void(std::string&)> edit;
    const char* message;
  };
  const Case cases[] = {
      // The rows made 4 MB of spaces, which pack a thousandfold.
      {"bomb.xlsx", "xl/worksheets/sheet1.xml",
       [](std::string& xml) {
         const std::size_t open = xml.find("<sheetData>") + 11;
         xml.replace(open, xml.find("</sheetData>") - open, std::string(4 << 20, ' '));
       },
       "the part \"xl/worksheets/sheet1.xml\" unpacks to 5 MB from "},
      // One row longer than a part held whole: no row of a sheet is.
      {"row.xlsx", "xl/worksheets/sheet1.xml",
       [&](std::string& xml) {
         xml.insert(xml.find("<row r=\"3\""), "<row r=\"2\"><c r=\"Z2\" t=\"inlineStr\"><is><t>" + letters + "</t></is></c></row>");
       },
       "the part \"xl/worksheets/sheet1.xml\" holds a row, or text beside its cells, of more than the 1 MB a part may "
       "hold in one piece."},
      // Shared texts are held whole, within the limit.
      {"strings.xlsx", "xl/sharedStrings.xml",
       [&](std::string& xml) { xml.insert(xml.find("</sst>"), "<si><t>" + letters + "</t></si>"); },
       "the part \"xl/sharedStrings.xml\" unpacks to 2 MB, more than the 1 MB a workbook may hold."},
  };
  detail::ScopedPartLimits limits(smallLimits());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = dir.file(c.name);
    io_test::repackage(path, file, {}, {{c.part, c.edit}});
    try {
      openWorkbook(app, file);
      ADD_FAILURE() << "opened";
    } catch (const IoError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(app.workbooks().count(), 0);
  }
}

}  // namespace io_streamed_part_test
}  // namespace platform::io
