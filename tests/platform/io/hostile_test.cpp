// Hostile and damaged workbooks (hostile/make_hostile.py) are refused by name within what a
// workbook may cost, or read whole; saves leave no stray files and no text a cell cannot hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "io_fixture.h"
#include "platform/io/io_error.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/range.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_hostile_test {

std::string hostile(const std::string& name) {
  const char* src = std::getenv("TAVO_SOURCE_DIR");
  return std::string(src ? src : ".") + "/tests/platform/io/hostile/" + name;
}

// The message opening `path` is refused with; empty when it opens.
std::string refusal(sheet::Application& app, const std::string& path) {
  const std::size_t before = app.workbooks().count();
  try {
    sheet::Workbook& book = openWorkbook(app, path);
    app.workbooks().close(book);
    return {};
  } catch (const IoError& e) {
    EXPECT_EQ(app.workbooks().count(), before) << "a refused file left a workbook open";
    return e.what();
  }
}

TEST(Hostile, FilesOverTheBudgetOrDamagedAreRefusedByNameAndLimit) {
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      // 65 million cells: the sheet's part unpacks to 942 MB from 3 MB, as no sheet packs.
      {"cells65m.xlsx", "the part \"xl/worksheets/sheet1.xml\" unpacks to 942 MB from 2,916,237 bytes, more than 100 "
                        "times its packed size, as packed bombs do and no workbook does."},
      // Two parts whose directory claims 400 MB each, packed in 147 bytes.
      {"twoparts.xlsx", "the part \"xl/worksheets/sheet1.xml\" unpacks to 400 MB from 147 bytes, more than 100 times"},
      {"fullarray.xlsx", "the sheet \"Data\" has an array formula over 17,179,869,184 cells, more than the "
                         "1,048,576 an array formula may cover."},
      {"twice.xlsx", "the file is damaged: it holds the part \"XL/WORKSHEETS/SHEET1.XML\" twice."},
      {"twice_same.xlsx", "the file is damaged: it holds the part \"xl/worksheets/sheet1.xml\" twice."},
      // Styles and shared texts, each small in the file, counted in the budget.
      {"styles.xlsx", "its styles hold more than the 200,000 formats, fonts, fills and borders a workbook may hold."},
      {"strings.xlsx", "its shared texts number more than the 10,000,000 a workbook may hold."},
  };
  sheet::Application app;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string message = refusal(app, hostile(c.file));
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_TRUE(message.starts_with("'" + hostile(c.file) + "' cannot be opened: ")) << message;
  }
}

// A refusal holds a Chinese text beside its English one, naming the file and the same limit.
TEST(Hostile, RefusalsCarryAChineseText) {
  io_test::TempDir dir;
  const std::string damaged = dir.file("damaged.xlsx"), unknown = dir.file("notes.xlsx");
  io_test::writeFile(damaged, std::string("PK\x03\x04", 4) + std::string(200, 'x'));
  io_test::writeFile(unknown, "plain text, no workbook\n");
  struct Case {
    std::string path;
    const char* zh;  // a piece of the Chinese text
  };
  const Case cases[] = {
      {hostile("cells65m.xlsx"), "倍：压缩炸弹才会如此，工作簿不会。"},
      {hostile("styles.xlsx"), "超过一个工作簿最多可容纳的 200,000 项。"},
      {damaged, "文件已损坏，或不是有效的 .xlsx 工作簿。"},
      {unknown, "文件格式或文件扩展名无效，或文件已损坏。"},
  };
  sheet::Application app;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      app.workbooks().close(openWorkbook(app, c.path));
      ADD_FAILURE() << "the file opened";
    } catch (const IoError& e) {
      const LocalText text = e.text();
      EXPECT_EQ(text.en, e.what());
      EXPECT_NE(text.zh, text.en);
      EXPECT_TRUE(text.zh.starts_with("无法打开“" + c.path + "”：")) << text.zh;
      EXPECT_NE(text.zh.find(c.zh), std::string::npos) << text.zh;
    }
  }
}

// SUMPRODUCT over a whole sheet of four cells, one at XFD1048576, computed as the file opens.
TEST(Hostile, AWholeSheetSumProductReadsTheCellsThere) {
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, hostile("wholesheet.xlsx"));
  EXPECT_EQ(book.worksheets().item("Report").range("A1").value().asNumber(), 4 + 9 + 16);
}

// 20 rows, each a number followed by an empty cell repeated 2·10^9 times: read at once.
TEST(Hostile, RepeatedEmptyOdsCellsCostNothingPerRepeat) {
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, hostile("repeated.ods"));
  std::int32_t r1, c1, r2, c2;
  ASSERT_TRUE(book.worksheets().item(1).cellStore().usedBounds(r1, c1, r2, c2));
  EXPECT_EQ(std::tie(r1, c1, r2, c2), std::make_tuple(0, 0, 19, 0));
  EXPECT_EQ(book.worksheets().item(1).range("A20").value().asNumber(), 1);
}

// The cell budget counts cells as the file repeats them, before any is stored.
TEST(Hostile, ARepeatedValuePastTheCellBudgetIsRefused) {
  io_test::TempDir dir;
  const std::string path = dir.file("many.ods");
  // repeated.ods with its empty runs made numbers repeated over 1,048,576 rows and 20 columns.
  io_test::repackage(hostile("repeated.ods"), path, {},
                     {{"content.xml", [](std::string& xml) {
                         const std::string empty = "<table:table-cell table:number-columns-repeated=\"2000000000\"/>";
                         const std::string many =
                             "<table:table-cell office:value-type=\"float\" office:value=\"2\" "
                             "table:number-columns-repeated=\"20\"/>";
                         for (std::size_t at; (at = xml.find(empty)) != std::string::npos;) xml.replace(at, empty.size(), many);
                         const std::string row = "<table:table-row>";
                         xml.replace(xml.find(row), row.size(), "<table:table-row table:number-rows-repeated=\"1048000\">");
                       }}});
  sheet::Application app;
  const std::string message = refusal(app, path);
  EXPECT_NE(message.find("the sheet \"Data\" holds more than the 20,000,000 cells a sheet may hold."), std::string::npos)
      << message;
}

// A cell's text past the format's 32,767 characters (UTF-16 units) is cut on save, never
// inside a character, with a note naming the cell.
TEST(Hostile, TextsPastWhatACellHoldsAreCutWithANote) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.setName("Data");
  const std::string emoji = "\xF0\x9F\x98\x80";  // one character, two UTF-16 units
  struct Case {
    const char* cell;
    std::string text;
    std::size_t savedBytes;
  };
  const Case cases[] = {
      {"A1", std::string(32767, 'a'), 32767},                      // at the limit: kept whole
      {"A2", std::string(40000, 'b'), 32767},                      // cut
      {"A3", std::string(32766, 'c') + emoji, 32766},              // the pair would pass it
      {"A4", std::string(32765, 'd') + emoji + "e", 32765 + 4},    // the pair fits, "e" does not
      {"A5", std::string(10000, 'f') + std::string(30000, '\x01'), 32767},  // escaped in the file
  };
  for (const Case& c : cases) ws.range(c.cell).setValue(formula::Value(c.text));
  const std::vector<LocalText> notes = saveXlsx(book, dir.file("long.xlsx"));
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].en, "the sheet \"Data\": 4 texts longer than 32,767 characters, the first in A2, are cut to that "
                         "length, the most a cell of the file holds");
  EXPECT_EQ(notes[0].zh, "工作表“Data”：4 个长于 32,767 个字符的文本（第一个在 A2），已截断为文件中单元格最多能容纳的长度");
  sheet::Workbook& back = openWorkbook(app, dir.file("long.xlsx"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const std::string text = back.worksheets().item(1).range(c.cell).value().asText();
    EXPECT_EQ(text.size(), c.savedBytes);
    EXPECT_EQ(text, c.text.substr(0, c.savedBytes));
  }

  sheet::Workbook& one = app.workbooks().add();
  one.worksheets().item(1).setName("One");
  one.worksheets().item(1).range("C3").setValue(formula::Value(std::string(33000, 'x')));
  const std::vector<LocalText> oneNotes = saveXlsx(one, dir.file("one.xlsx"));
  const LocalText cut{"One!C3：长于 32,767 个字符的文本，已截断为文件中单元格最多能容纳的长度",
                      "One!C3: a text longer than 32,767 characters is cut to that length, the most a cell of the file holds"};
  EXPECT_EQ(oneNotes, std::vector<LocalText>{cut});
}

// How many cells the first sheet of `book` holds.
std::size_t cellCount(sheet::Workbook& book) {
  std::size_t n = 0;
  for (const auto& [col, column] : book.worksheets().item(1).cellStore().columns())
    column.forEachRun(0, formula::kMaxRows - 1, [&](const sheet::CellRun& r) {
      n += static_cast<std::size_t>(r.count);
      return true;
    });
  return n;
}

// table.xls holds 2000 rows by 10 columns of numbers. Changed in one byte of a record's type,
// length, row or column, it opens whole, or is refused saying where the sheet stops, or opens
// with a note saying where a cell may be missing: never as part of itself, or as an empty
// sheet, without a word.
TEST(Hostile, ADamagedXlsIsRefusedWhereItsSheetStopsOrReadWhole) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& whole = openWorkbook(app, hostile("table.xls"));
  EXPECT_EQ(cellCount(whole), 20000u);
  EXPECT_EQ(whole.worksheets().item(1).range("J2000").value().asNumber(), 19999.5);
  app.workbooks().close(whole);

  // The file make_hostile.py changed: the length of the NUMBER record of row 501, column A.
  EXPECT_NE(refusal(app, hostile("table_cut.xls"))
                .find("the sheet \"Data\" is damaged: a cell record at byte 130,593 of the workbook stream has a "
                      "length (13) no such record has; its cells can be read up to row 500."),
            std::string::npos);

  const std::string bytes = io_test::readFile(hostile("table.xls"));
  // The length of a record that frames the sheet changed: the sheet's beginning (BOF), its
  // dimension, the record of row 151. Every record after it would be read astray.
  const std::pair<std::string_view, std::string> framing[] = {
      {std::string_view("\x09\x08\x10\x00\x00\x06\x10\x00", 8), "(20) no such record has; none of its cells"},
      {std::string_view("\x00\x02\x0E\x00", 4), "(18) no such record has; none of its cells"},
      {std::string_view("\x08\x02\x10\x00\x96\x00", 6), "(20) no such record has; none of its cells"},
  };
  for (const auto& [head, message] : framing) {
    std::string damaged = bytes;
    const std::size_t at = damaged.find(head);
    ASSERT_NE(at, std::string::npos);
    damaged[at + 2] = static_cast<char>(damaged[at + 2] + 4);
    const std::string path = dir.file("framing.xls");
    io_test::writeFile(path, damaged);
    const std::string why = refusal(app, path);
    EXPECT_NE(why.find("the sheet \"Data\" is damaged: a record at byte "), std::string::npos) << why;
    EXPECT_NE(why.find(message), std::string::npos) << why;
  }
  // The NUMBER record (type 0x0203, length 14) of a cell.
  auto number = [&](std::uint16_t row, std::uint16_t col) {
    const char head[] = {0x03, 0x02, 0x0E, 0x00, static_cast<char>(row & 0xFF), static_cast<char>(row >> 8),
                         static_cast<char>(col & 0xFF), static_cast<char>(col >> 8)};
    const std::size_t at = bytes.find(std::string_view(head, sizeof head));
    EXPECT_NE(at, std::string::npos);
    return at;
  };
  const std::size_t cells[] = {number(500, 0), number(1234, 7), number(1999, 9)};
  std::size_t refused = 0, noted = 0;
  for (std::size_t record : cells)
    for (std::size_t offset = 0; offset < 8; ++offset)  // type, length, row, column
      for (unsigned char change : {0x01, 0x80}) {
        std::string damaged = bytes;
        damaged[record + offset] = static_cast<char>(damaged[record + offset] ^ change);
        const std::string path = dir.file("damaged.xls");
        io_test::writeFile(path, damaged);
        SCOPED_TRACE(std::to_string(record) + "+" + std::to_string(offset) + " ^ " + std::to_string(change));
        try {
          sheet::Workbook& book = openWorkbook(app, path);
          // A cell record whose type no longer is one: the cell is missing, and the
          // workbook says where.
          const bool told = std::any_of(book.notKept().begin(), book.notKept().end(), [](const std::string& line) {
            return line.starts_with("the sheet \"Data\": a record of a kind no .xls workbook holds, the first at byte ");
          });
          told ? ++noted : 0u;
          EXPECT_EQ(cellCount(book), told ? 19999u : 20000u);
          app.workbooks().close(book);
        } catch (const IoError& e) {
          ++refused;
          EXPECT_NE(std::string(e.what()).find("the sheet \"Data\" "), std::string::npos) << e.what();
        }
      }
  EXPECT_GT(refused, 0u);
  EXPECT_GT(noted, 0u);

  // The type of a cell record changed into another known one, which no sheet holds among its
  // cells (a column width, a row height, a formula's text without its formula, a block's index
  // that points at no row, the window): its cell is missing, and the workbook says where.
  for (std::uint16_t type : {0x0000, 0x0055, 0x0225, 0x0207, 0x00D7, 0x023E}) {
    SCOPED_TRACE(type);
    std::string damaged = bytes;
    const std::size_t record = number(1234, 7);
    damaged[record] = static_cast<char>(type & 0xFF);
    damaged[record + 1] = static_cast<char>(type >> 8);
    const std::string path = dir.file("retyped.xls");
    io_test::writeFile(path, damaged);
    sheet::Workbook& book = openWorkbook(app, path);
    EXPECT_EQ(cellCount(book), 19999u);
    EXPECT_TRUE(std::any_of(book.notKept().begin(), book.notKept().end(), [](const std::string& line) {
      return line.starts_with("the sheet \"Data\": a record of a kind that does not stand among its cells, the "
                              "first at byte ") &&
             line.ends_with(", where a cell may be missing");
    }));
    app.workbooks().close(book);
  }
}

// A damaged .ods: a number past any double reads as #NUM! (the largest written with 16 digits
// as the largest double), a repeat that is no whole number from 1 as one cell or row, covered
// cells no cell spans as the cells they stand for, and a text of 3,000,000 spaces as the
// 32,767 characters a cell holds, with a note.
TEST(Hostile, ADamagedOdsReadsAsItsCellsStand) {
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, hostile("damaged.ods"));
  sheet::Worksheet& ws = book.worksheets().item(1);
  using formula::Value;
  const std::pair<const char*, Value> cells[] = {
      {"A1", Value(formula::ErrorCode::Num)}, {"B1", Value(formula::ErrorCode::Num)},
      {"C1", Value(std::numeric_limits<double>::max())}, {"D1", Value(2.0)},
      {"A2", Value(5.0)}, {"B2", Value(7.0)}, {"C2", Value()},
      {"A3", Value(9.0)}, {"B3", Value(8.0)}, {"C3", Value(3.0)}, {"D3", Value(4.0)},
      {"B4", Value(6.0)}, {"C4", Value()},
      {"A5", Value(1.0)}, {"A6", Value(10.0)}, {"A7", Value()},
  };
  for (const auto& [cell, value] : cells) EXPECT_EQ(ws.range(cell).value(), value) << cell;
  const std::string text = ws.range("A4").value().asText();
  EXPECT_EQ(text.size(), 32767u);
  EXPECT_EQ(text.substr(0, 3), "a  ");
  EXPECT_EQ(book.notKept(), std::vector<std::string>{"a text longer than 32,767 characters (Data!A4), cut to what a cell holds"});

  // D1 repeated to the last column fits; once more, and it is refused, not cut.
  io_test::TempDir dir;
  for (const char* repeat : {"16381", "16382"}) {
    const std::string path = dir.file(std::string("wide") + repeat + ".ods");
    io_test::repackage(hostile("damaged.ods"), path, {}, {{"content.xml", [&](std::string& xml) {
                                                            const std::string d1 = "office:value=\"2\"/>";
                                                            xml.replace(xml.find(d1), d1.size(),
                                                                        "office:value=\"2\" table:number-columns-repeated=\"" +
                                                                            std::string(repeat) + "\"/>");
                                                          }}});
    EXPECT_EQ(refusal(app, path).find("The sheet \"Data\" has cells outside the worksheet's 1048576 rows and 16384 columns: "
                                      "the value of D1 is repeated past them."),
              std::string(repeat) == "16381" ? std::string::npos : std::string("'" + path + "' cannot be opened: ").size());
  }
}

// A balance down 1,000 rows read through OFFSET from the row below opens computed to its end,
// deeper than one pass of the calculator goes, with no circle where there is none.
TEST(Hostile, AChainReadThroughOffsetOpensComputed) {
  sheet::Application app;
  bool circle = false;
  app.calculator().setCircularNotice([&](const formula::CellRef&) { circle = true; });
  sheet::Worksheet& ws = openWorkbook(app, hostile("offset_chain.xlsx")).worksheets().item(1);
  for (int row : {1, 200, 201, 800, 1000}) EXPECT_EQ(ws.cells(row, 2).value().asNumber(), 1001 - row) << row;
  EXPECT_FALSE(circle);
}

// 10,000 merged ranges, conditional formats and validations open, each as the file has it,
// and are saved again whole.
TEST(Hostile, ManyMergesConditionsAndValidationsOpenAndSaveWhole) {
  io_test::TempDir dir;
  sheet::Application app;
  for (const std::string& path : {hostile("stores.xlsx"), dir.file("again.xlsx")}) {
    SCOPED_TRACE(path);
    sheet::Workbook& book = openWorkbook(app, path);
    sheet::Worksheet& ws = book.worksheets().item(1);
    EXPECT_EQ(ws.merges().all().size(), 10000u);
    EXPECT_EQ(ws.conditions().all().size(), 10000u);
    EXPECT_EQ(ws.validations().entries().size(), 10000u);
    EXPECT_EQ(ws.range("A19999").mergeArea().address(), "$A$19999:$B$19999");
    EXPECT_EQ(ws.conditions().count(19998, 2), 1u);
    ASSERT_NE(ws.validations().find(19998, 3), nullptr);
    EXPECT_EQ(ws.validations().find(19998, 3)->formula2, "9999");
    EXPECT_EQ(ws.validations().find(19997, 3), nullptr);
    if (path == hostile("stores.xlsx")) saveXlsx(book, dir.file("again.xlsx"));
    app.workbooks().close(book);
  }
}

}  // namespace io_hostile_test
}  // namespace platform::io
