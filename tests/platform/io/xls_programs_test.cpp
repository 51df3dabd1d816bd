// .xls workbooks other programs wrote (LibreOffice, Gnumeric's BIFF8 and its Excel 95 BIFF7,
// xlwt) and ones written record by record (Excel 95 in the code pages 1251 and 936, a BIFF8
// file with a DIMENSION smaller than its cells, a BOOLERR record longer than it needs and an
// older "Book" stream beside its "Workbook"), compared with what xlrd, an independent reader,
// reads of them (xls_programs/make_files.py wrote both, dump_xlrd.py xlrd's view): every number
// bit for bit, constants and the values formulas last showed, texts, logical values, errors,
// number formats, sheet names and states, merged cells, hidden rows and columns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/io/io_error.h"
#include "platform/io/workbook_io.h"
#include "platform/io/xls_records.h"
#include "io_fixture.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_xls_programs_test {

using formula::ErrorCode;
using formula::Value;

std::string fixture(const std::string& name) {
  const char* src = std::getenv("TAVO_SOURCE_DIR");
  return std::string(src ? src : ".") + "/tests/platform/io/xls_programs/" + name;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::string field;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == '\t') {
      out.push_back(field);
      field.clear();
    } else if (line[i] == '\\' && i + 1 < line.size()) {
      const char c = line[++i];
      field += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      field += line[i];
    }
  }
  return out;
}

std::string hexBits(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof x);
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(bits));
  return out;
}

// xlrd's error codes are the file's: #NULL! 0x00, #DIV/0! 0x07, #VALUE! 0x0F ...
ErrorCode errorOfCode(int code) { return detail::xlsErrorCode(static_cast<std::uint8_t>(code)).value_or(ErrorCode::Unknown); }

// The number format xlrd names: a built-in one by its id, of those the files use.
std::string formatOf(const std::string& xlrd) {
  static const std::map<std::string, std::string> builtIn = {
      {"builtin:0", "General"}, {"builtin:2", "0.00"}, {"builtin:9", "0%"}, {"builtin:21", "h:mm:ss"}};
  const auto at = builtIn.find(xlrd);
  return at != builtIn.end() ? at->second : xlrd;
}

// The stored value of each cell as our walk reads it: sheet, row, column.
using Stored = std::map<std::tuple<int, int, int>, detail::XlsCell>;

void compare(const std::string& name) {
  SCOPED_TRACE(name);
  const std::string bytes = readFile(fixture(name + ".xls"));
  ASSERT_FALSE(bytes.empty());
  const detail::XlsRecords walk = detail::walkXlsRecords(bytes);
  ASSERT_EQ(walk.damage.en, "");
  Stored stored;
  for (std::size_t s = 0; s < walk.sheets.size(); ++s)
    for (const detail::XlsCell& c : walk.sheets[s].cells) stored[{int(s), c.row, c.col}] = c;

  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, fixture(name + ".xls"));
  std::istringstream reference(readFile(fixture(name + ".xlrd.txt")));
  std::map<int, std::size_t> cellsOn;  // the cells xlrd reads on each sheet
  std::size_t sheets = 0;
  for (std::string line; std::getline(reference, line);) {
    if (line.empty()) continue;
    SCOPED_TRACE(line);
    const std::vector<std::string> f = fields(line);
    const int s = std::stoi(f[1]);
    ASSERT_LT(s, static_cast<int>(book.sheetList().size()));
    sheet::Worksheet& ws = *book.sheetList()[static_cast<std::size_t>(s)];
    if (f[0] == "sheet") {
      ++sheets;
      EXPECT_EQ(ws.name(), f[3]);
      const int state = std::stoi(f[2]);
      EXPECT_EQ(ws.visible(), state == 0 ? sheet::xlSheetVisible : state == 1 ? sheet::xlSheetHidden : sheet::xlSheetVeryHidden);
    } else if (f[0] == "cell") {
      const int row = std::stoi(f[2]), col = std::stoi(f[3]);
      ++cellsOn[s];
      const auto at = stored.find({s, row, col});
      ASSERT_NE(at, stored.end());
      const detail::XlsCell& c = at->second;
      const Value v = ws.cellStore().get(row, col).value();
      const bool plain = !ws.cells(row + 1, col + 1).hasFormula();  // a formula computes afresh
      const std::string& kind = f[4];
      if (kind == "n") {
        ASSERT_EQ(c.kind, detail::XlsCell::Kind::Number);
        EXPECT_EQ(hexBits(c.number), f[5]);  // as stored, bit for bit
        if (plain) {
          ASSERT_TRUE(v.isNumber());
          EXPECT_EQ(hexBits(v.asNumber()), f[5]);
        }
      } else if (kind == "s") {
        ASSERT_EQ(c.kind, detail::XlsCell::Kind::Text);
        EXPECT_EQ(c.text, f[5]);
        if (plain) {
          EXPECT_EQ(v, Value(f[5]));
        }
      } else if (kind == "b") {
        ASSERT_EQ(c.kind, detail::XlsCell::Kind::Logical);
        EXPECT_EQ(c.number, std::stod(f[5]));
        if (plain) {
          EXPECT_EQ(v, Value::boolean(f[5] == "1"));
        }
      } else if (kind == "e") {
        ASSERT_EQ(c.kind, detail::XlsCell::Kind::Error);
        EXPECT_EQ(c.error, errorOfCode(std::stoi(f[5])));
        if (plain) {
          EXPECT_EQ(v, Value(errorOfCode(std::stoi(f[5]))));
        }
      }
      if (kind == "n" || kind == "s") {
        EXPECT_EQ(ws.formats().at(row, col).numberFormat, formatOf(f[6]));
      }
    } else if (f[0] == "merge") {
      const formula::Area area{ws.id(), std::stoi(f[2]), std::stoi(f[4]), std::stoi(f[3]), std::stoi(f[5])};
      const std::vector<formula::Area> merged = ws.merges().touching(area);
      ASSERT_EQ(merged.size(), 1u);
      EXPECT_EQ(merged.front(), area);
    } else if (f[0] == "hiddenrow") {
      EXPECT_TRUE(ws.geometry().rowHidden(std::stoi(f[2])));
    } else if (f[0] == "hiddencol") {
      EXPECT_TRUE(ws.geometry().columnHidden(std::stoi(f[2])));
    }
  }
  // No sheet or cell xlrd does not read.
  EXPECT_EQ(book.sheetList().size(), sheets);
  for (std::size_t s = 0; s < book.sheetList().size(); ++s) {
    std::size_t ours = 0;
    const sheet::Worksheet& ws = *book.sheetList()[s];
    std::int32_t r1, c1, r2, c2;
    if (ws.cellStore().usedBounds(r1, c1, r2, c2))
      for (std::int32_t r = r1; r <= r2; ++r)
        for (std::int32_t c = c1; c <= c2; ++c) ours += !ws.cellStore().get(r, c).value().isEmpty();
    EXPECT_EQ(ours, cellsOn[static_cast<int>(s)]) << "sheet " << s;
  }
}

TEST(XlsPrograms, EveryValueFormatAndLayoutIsWhatAnIndependentReaderReads) {
  for (const char* name : {"lo_ms", "lo_kinds", "gnumeric_biff8", "gnumeric_biff7", "xlwt_formats", "biff5_cp1251",
                           "biff5_cp936", "biff8_odd", "lo_names"})
    compare(name);
}

// The formulas of an Excel 95 workbook are not read: each cell holds the value its formula last
// showed, which the opening note says; a text formula's result whose bytes go on in CONTINUE
// records is read whole.
TEST(XlsPrograms, AnExcel95WorkbookKeepsItsFormulasLastValuesAndSaysSo) {
  for (const char* name : {"biff5_cp1251", "gnumeric_biff7"}) {
    SCOPED_TRACE(name);
    sheet::Application app;
    sheet::Workbook& book = openWorkbook(app, fixture(std::string(name) + ".xls"));
    const std::vector<std::string> notes = book.notKept();
    EXPECT_NE(std::find(notes.begin(), notes.end(),
                        "the formulas of the Excel 5.0/95 workbook: each cell holds the value its formula last showed"),
              notes.end());
    const std::vector<std::string> zh = book.notKept(true);
    EXPECT_NE(std::find(zh.begin(), zh.end(), "Excel 5.0/95 工作簿的公式：每个单元格保留其公式最后显示的值"), zh.end());
  }
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, fixture("biff5_cp1251.xls"));
  const sheet::Worksheet& ws = book.worksheets().item(1);
  EXPECT_EQ(ws.range("A4").value(), Value(63.0));
  EXPECT_FALSE(ws.range("A4").hasFormula());
  std::string text;
  for (int i = 0; i < 40; ++i) text += "длинный текст ";
  EXPECT_EQ(ws.range("B4").value(), Value(text));
}

// An Excel 95 workbook in a code page iconv does not read is refused by name; one whose record
// runs past its stream is damage, said where, as in BIFF8.
TEST(XlsPrograms, AnExcel95WorkbookInAnUnknownCodePageOrDamagedIsRefused) {
  const std::string bytes = readFile(fixture("biff5_cp1251.xls"));
  const std::size_t codePage = bytes.find(std::string_view("\x42\x00\x02\x00\xE3\x04", 6));  // CODEPAGE 1251
  const std::size_t label = bytes.find(std::string_view("\x04\x02\x0E\x00", 4));  // the LABEL of A1, 14 bytes
  ASSERT_NE(codePage, std::string::npos);
  ASSERT_NE(label, std::string::npos);
  std::string unknown = bytes, runs = bytes;
  unknown[codePage + 5] = '\x7F';  // code page 0x7FE3
  runs[label + 3] = '\x7F';
  const std::size_t at = label - 512;  // the stream's first sector follows the header
  const std::pair<std::string, std::string> cases[] = {
      {unknown, "its texts are in a code page the program does not read."},
      {runs, "the sheet \"Данные\" is damaged: a record at byte " + std::to_string(at) +
                 " of the workbook stream runs past its end; none of its cells can be read."},
  };
  io_test::TempDir dir;
  sheet::Application app;
  for (const auto& [file, message] : cases) {
    io_test::writeFile(dir.file("refused.xls"), file);
    try {
      openWorkbook(app, dir.file("refused.xls"));
      ADD_FAILURE() << "opened: " << message;
    } catch (const IoError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + dir.file("refused.xls") + "' cannot be opened: " + message);
    }
    EXPECT_EQ(app.workbooks().count(), 0);
  }
}

// Sheet names a sheet's name here cannot be (xls_programs/make_files.py, Gnumeric's file): the
// one of 42 characters is cut to 31, "Line:2" is named by its place; the formulas and names
// naming them follow, and compute what Gnumeric stored (xlrd: 3, 77.5, 7.75, 77.5); the note
// says so in both languages, and openpyxl reads the saved copy's formula with the new name.
TEST(XlsPrograms, SheetNamesTheHostRefusesAreRenamedWithTheirFormulasAndNames) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, fixture("gnumeric_sheet_names.xls"));
  ASSERT_EQ(book.sheetList().size(), 3u);
  EXPECT_EQ(book.worksheets().item(2).name(), "Measurements of the second prod");
  EXPECT_EQ(book.worksheets().item(3).name(), "Sheet3");
  struct Formula {
    const char* sheet;
    const char* cell;
    const char* text;
    double value;
  };
  const Formula formulas[] = {{"Data", "A1", "='Measurements of the second prod'!A1*2", 3},
                              {"Data", "A2", "=SUM(Sheet3!A1:A3)", 77.5},
                              {"Data", "A3", "=Total", 7.75},
                              {"Sheet3", "B1", "=SUM(Local)", 77.5}};
  for (const Formula& f : formulas) {
    const sheet::Range cell = book.worksheets().item(f.sheet).range(f.cell);
    EXPECT_EQ(cell.formula(), f.text) << f.cell;
    EXPECT_EQ(cell.value(), Value(f.value)) << f.cell;
  }
  EXPECT_EQ(book.names().item("Total").refersTo(), "=SUM('Measurements of the second prod'!$A$1:$A$3)");
  EXPECT_EQ(book.names().item("Sheet3!Local").refersTo(), "=Sheet3!$A$1:$A$3");
  const std::vector<std::string> notes = book.notKept(), zh = book.notKept(true);
  for (const std::string& line :
       {std::string("the sheet name \"Measurements of the second production line\", longer than the 31 characters a sheet's "
                    "name holds: the sheet is named \"Measurements of the second prod\""),
        std::string("the sheet name \"Line:2\", which a sheet's name cannot be (it holds one of : \\ / ? * [ ], or an "
                    "apostrophe at either end): the sheet is named \"Sheet3\"")})
    EXPECT_NE(std::find(notes.begin(), notes.end(), line), notes.end()) << ::testing::PrintToString(notes);
  EXPECT_NE(std::find(zh.begin(), zh.end(),
                      "工作表名称“Line:2”不能用作工作表名称（含有 : \\ / ? * [ ] 之一，或首尾是撇号）：该工作表改名为“Sheet3”"),
            zh.end())
      << ::testing::PrintToString(zh);
  const std::string saved = dir.file("saved.xlsx");
  saveXlsx(book, saved);
  if (const auto read = io_test::openpyxlCell(saved, "A1")) {
    EXPECT_EQ(*read, "='Measurements of the second prod'!A1*2");
  }
}

// A sheet's name used from another sheet, and the workbook's from any, is written as an
// external name of the workbook's own: read as the name it is, with its sheet before it.
TEST(XlsPrograms, NamesOfTheWorkbookItselfUsedFromAnotherSheetAreRead) {
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, fixture("lo_names.xls"));
  struct Formula {
    const char* sheet;
    const char* cell;
    const char* text;
    double value;  // LibreOffice's, as xlrd reads it (lo_names.xlrd.txt)
  };
  const Formula formulas[] = {{"Data", "A1", "=SUM(Line2!Local)", 7.75},
                              {"Data", "A2", "=Glob*2", 4.5},
                              {"Data", "A3", "=SUM(Local)", 775},
                              {"Line2", "B1", "=SUM(Local)", 7.75},
                              {"Line2", "B2", "=SUM(Data!Local)", 775}};
  for (const Formula& f : formulas) {
    const sheet::Range cell = book.worksheets().item(f.sheet).range(f.cell);
    EXPECT_EQ(cell.formula(), f.text) << f.sheet << "!" << f.cell;
    EXPECT_EQ(cell.value(), Value(f.value)) << f.sheet << "!" << f.cell;
  }
  for (const std::string& line : book.notKept()) EXPECT_EQ(line.find("cannot read"), std::string::npos) << line;
}

}  // namespace io_xls_programs_test
}  // namespace platform::io
