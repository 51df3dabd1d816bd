// A workbook LibreOffice saved (libreoffice_cells/cells.ods, made by make_files.py with the
// programs versions.txt names): array formulas, a value under a merge, the dates before
// 1900-03-01, number formats, sheet names longer than a sheet's, and what the workbook does
// not keep, against the values LibreOffice computes of the same file (make_files.py prints
// them from its .csv copies).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "io_fixture.h"
#include "platform/io/open_budget.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/conditional_format.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_libreoffice_cells_test {

using formula::Value;

std::string fixture() {
  const char* src = std::getenv("TAVO_SOURCE_DIR");
  return std::string(src ? src : ".") + "/tests/platform/io/libreoffice_cells/cells.ods";
}

bool mentions(const std::vector<std::string>& lines, const std::string& what) {
  for (const std::string& line : lines)
    if (line.find(what) != std::string::npos) return true;
  return false;
}

struct Cell {
  const char* sheet;
  const char* address;
  Value value;
};

// The values LibreOffice computes (make_files.py's .csv copies): the array formulas of one
// cell and TRANSPOSE's block, the sum over a merge with a value under it, the sums over the
// sheets whose names are shortened here.
const Cell kComputed[] = {
    {"Data", "C1", Value(300.0)}, {"Data", "C2", Value(40.0)}, {"Data", "D1", Value(1.0)},
    {"Data", "E1", Value(2.0)},   {"Data", "F1", Value(3.0)},  {"Data", "G1", Value(4.0)},
    {"Data", "C4", Value(3.0)},   {"Data", "C5", Value(7.0)},  {"Data", "D5", Value(12.0)},
    {"Sum", "A1", Value(4.0)},    {"Sum", "A2", Value(12.0)},
};

void expectComputed(sheet::Workbook& book) {
  for (const Cell& c : kComputed) {
    SCOPED_TRACE(std::string(c.sheet) + "!" + c.address);
    EXPECT_EQ(book.worksheets().item(c.sheet).range(c.address).value(), c.value);
  }
}

// The conditional formats LibreOffice saves as .xlsx from the same file (make_files.py prints
// them): A1:A4 greater than 2 filled FFCCCC, between 0 and 1.5 in italic CC0000; B1:B4 the
// expression B1>A1*15 in italic CC0000. Its "duplicate" rule is no kind the workbook keeps.
void expectConditions(sheet::Worksheet& ws) {
  const auto& all = ws.conditions().all();
  ASSERT_EQ(all.size(), 3u);
  const sheet::Color red = sheet::Color::fromRgb(sheet::rgb(0xCC, 0, 0));
  EXPECT_EQ(all[0]->type, sheet::xlCellValue);
  EXPECT_EQ(all[0]->op, sheet::xlGreater);
  EXPECT_EQ(all[0]->formula1, "2");
  EXPECT_EQ(all[0]->format.interiorColor, sheet::Color::fromRgb(sheet::rgb(0xFF, 0xCC, 0xCC)));
  EXPECT_FALSE(all[0]->format.italic.has_value());
  EXPECT_EQ(all[1]->op, sheet::xlBetween);
  EXPECT_EQ(all[1]->formula1, "0");
  EXPECT_EQ(all[1]->formula2, "1.5");
  EXPECT_EQ(all[1]->format.italic, true);
  EXPECT_EQ(all[1]->format.fontColor, red);
  EXPECT_EQ(all[2]->type, sheet::xlExpression);
  EXPECT_EQ(all[2]->formula1, "=B1>A1*15");
  EXPECT_EQ(all[2]->format.fontColor, red);
  for (const auto& c : all) EXPECT_EQ(c->areas.size(), 1u);
  EXPECT_EQ(all[2]->areas.front(), (formula::Area{ws.id(), 0, 1, 3, 1}));
}

// The array formulas stay array formulas over their blocks and compute afresh (after an edit
// too), as they do through a save as .xlsx; the covered cell keeps its value; the conditional
// formats are kept; the sheets whose names pass 31 characters are shortened apart, the
// formulas on them follow, and the note says so, with the hyperlink and the conditional
// format the workbook does not keep.
TEST(LibreOfficeCells, ArraysCoveredCellsAndLongSheetNamesKeepWhatLibreOfficeComputes) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, fixture());
  ASSERT_EQ(book.worksheets().count(), 4);
  EXPECT_EQ(book.worksheets().item(2).name(), "Measurements of the second prod");
  EXPECT_EQ(book.worksheets().item(3).name(), "Measurements of the second (2)");
  expectComputed(book);
  sheet::Worksheet& data = book.worksheets().item("Data");
  EXPECT_TRUE(data.range("C1").hasArray());
  EXPECT_TRUE(data.range("D1:G1").hasArray());
  EXPECT_EQ(data.range("C2").formula(), "=MAX(IF(A1:A4>2,B1:B4))");
  const std::vector<std::string>& notes = book.notKept();
  EXPECT_TRUE(mentions(notes, "a hyperlink (its text is kept)"));
  EXPECT_TRUE(mentions(notes, "a conditional format of a kind the program does not keep"));  // "duplicate"
  expectConditions(data);
  EXPECT_TRUE(mentions(notes, "the sheet name \"Measurements of the second production line\", longer than the 31 "
                              "characters a sheet's name holds: the sheet is named \"Measurements of the second prod\""));
  EXPECT_TRUE(mentions(book.notKept(true), "该工作表改名为“Measurements of the second (2)”"));
  EXPECT_EQ(data.range("C3").value(), Value("site"));
  saveXlsx(book, dir.file("saved.xlsx"));
  data.range("A1").setValue(Value(5.0));
  app.calculate();
  EXPECT_EQ(data.range("C1").value(), Value(340.0));
  EXPECT_EQ(data.range("D1").value(), Value(5.0));
  app.workbooks().close(book);
  sheet::Workbook& again = openWorkbook(app, dir.file("saved.xlsx"));
  expectComputed(again);
  expectConditions(again.worksheets().item("Data"));
}

// A validation's bounds and conditional formats that name a sheet whose name is shortened
// (libreoffice_cells/make_files.py, bounds.ods as LibreOffice saved it) name it by its new name,
// as formulas do, and keep doing so through a save as .xlsx.
TEST(LibreOfficeCells, BoundsAndConditionsFollowAShortenedSheetName) {
  const char* src = std::getenv("TAVO_SOURCE_DIR");
  const std::string bounds = std::string(src ? src : ".") + "/tests/platform/io/libreoffice_cells/bounds.ods";
  io_test::TempDir dir;
  sheet::Application app;
  auto check = [](sheet::Workbook& book) {
    ASSERT_EQ(book.worksheets().item(2).name(), "Measurements of the second prod");
    sheet::Worksheet& data = book.worksheets().item("Data");
    const auto& rules = data.validations().entries();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].rule.formula1, "='Measurements of the second prod'!$A$1");
    EXPECT_EQ(rules[0].rule.formula2, "='Measurements of the second prod'!$A$2");
    const auto& all = data.conditions().all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->formula1, "=A1>'Measurements of the second prod'!$A$1*10");
    EXPECT_EQ(all[1]->formula1, "='Measurements of the second prod'!$A$2");
  };
  sheet::Workbook& book = openWorkbook(app, bounds);
  check(book);
  saveXlsx(book, dir.file("saved.xlsx"));
  app.workbooks().close(book);
  check(openWorkbook(app, dir.file("saved.xlsx")));
}

// content.xml unpacked a few bytes at a time, so that its pieces break tags, texts and
// characters everywhere, reads as it does in one piece.
TEST(LibreOfficeCells, ContentReadInSmallPiecesReadsTheSame) {
  detail::PartLimits small = detail::partLimits();
  small.piece = 7;
  detail::ScopedPartLimits limits(small);
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, fixture());
  expectComputed(book);
  expectConditions(book.worksheets().item("Data"));
  EXPECT_EQ(book.worksheets().item("Data").range("A14").text(), "123-45-6789");
  EXPECT_TRUE(mentions(book.notKept(), "a hyperlink (its text is kept)"));
}

// Dates before 1900-03-01 take the 1900 date system's serials, 1899-12-31 its day 0 and the
// days before it negative serials, so that no two dates share one; the number formats of
// LibreOffice's hidden values, engineering notation and digits with texts among them are
// kept as their format codes, shown as LibreOffice shows them.
TEST(LibreOfficeCells, EarlyDatesAndFormatsKeepTheirSerialsAndCodes) {
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, fixture());
  sheet::Worksheet& data = book.worksheets().item("Data");
  const std::pair<const char*, double> dates[] = {{"A7", -1}, {"A8", 0}, {"A9", 1}, {"A10", 59}, {"A11", 61}};
  for (const auto& [address, serial] : dates) EXPECT_EQ(data.range(address).value(), Value(serial)) << address;
  EXPECT_EQ(data.range("A9").text(), "1900-01-01");
  EXPECT_EQ(data.range("A11").text(), "1900-03-01");
  EXPECT_TRUE(mentions(book.notKept(), "a date before 1900-01-01 (Data!A7)"));
  // LibreOffice's texts of the cells (content.xml's text:p).
  const struct {
    const char* address;
    const char* code;
    const char* shown;
  } formats[] = {{"A12", ";;;", ""}, {"A13", "##0.0E+0", "12.3E+3"}, {"A14", "000\\-00\\-0000", "123-45-6789"}};
  for (const auto& f : formats) {
    SCOPED_TRACE(f.address);
    EXPECT_EQ(data.range(f.address).numberFormat().value_or("?"), f.code);
    EXPECT_EQ(data.range(f.address).text(), f.shown);
  }
  EXPECT_FALSE(mentions(book.notKept(), "number format"));
}

// Bytes that are not UTF-8 in a cell's text, a string in a formula, a sheet's name and the
// title open as U+FFFD, each sequence one character, and the note names where; the workbook
// saved as .xlsx opens again.
TEST(LibreOfficeCells, BytesThatAreNotUtf8AreReplacedAndTold) {
  io_test::TempDir dir;
  const std::string bad = dir.file("bad.ods");
  auto replace = [](std::string& xml, const std::string& from, const std::string& to) {
    const std::size_t at = xml.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    xml.replace(at, from.size(), to);
  };
  io_test::repackage(fixture(), bad, {},
                     {{"content.xml",
                       [&](std::string& xml) {
                         replace(xml, ">site<", ">s\xFFte<");
                         replace(xml, "LEN(&quot;abc&quot;)", "LEN(&quot;a\xC3\xC3" "c&quot;)");
                         replace(xml, "table:name=\"Sum\"", "table:name=\"S\xE2\x82m\"");
                       }},
                      {"meta.xml", [&](std::string& xml) { replace(xml, ">Title<", ">Ti\xF0\x9F\x98tle<"); }}});
  const std::string fffd = "\xEF\xBF\xBD";
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, bad);
  sheet::Worksheet& data = book.worksheets().item("Data");
  EXPECT_EQ(data.range("C3").value(), Value("s" + fffd + "te"));
  EXPECT_EQ(data.range("C4").value(), Value(4.0));  // "a", two replacements, "c"
  EXPECT_EQ(book.worksheets().item(4).name(), "S" + fffd + "m");
  EXPECT_EQ(book.worksheets().item(4).range("A2").value(), Value(12.0));
  EXPECT_EQ(book.properties().title, "Ti" + fffd + "tle");
  // The one note of every reader, as for an .xlsx file.
  EXPECT_TRUE(mentions(book.notKept(), "bytes that are not UTF-8 (the cells Data!C3, Data!C4, the sheet name \"S" + fffd +
                                           "m\" and the document's properties): each bad sequence read as U+FFFD (" + fffd + ")"))
      << ::testing::PrintToString(book.notKept());
  EXPECT_TRUE(mentions(book.notKept(true), "不是 UTF-8 的字节（单元格 Data!C3、Data!C4、工作表名称“S" + fffd + "m”、文档属性）"))
      << ::testing::PrintToString(book.notKept(true));
  EXPECT_FALSE(mentions(book.notKept(), "texts holding bytes"));
  saveXlsx(book, dir.file("saved.xlsx"));
  app.workbooks().close(book);
  sheet::Workbook& again = openWorkbook(app, dir.file("saved.xlsx"));
  EXPECT_EQ(again.worksheets().item("Data").range("C3").value(), Value("s" + fffd + "te"));
  EXPECT_EQ(again.properties().title, "Ti" + fffd + "tle");
}

}  // namespace io_libreoffice_cells_test
}  // namespace platform::io
