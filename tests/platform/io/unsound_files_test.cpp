// Files that are unsound in some part open with nothing lost without a word, or are refused by
// name: bytes that are not UTF-8 read as U+FFFD and told, a sheet part that is no worksheet,
// array cells whose formula is not read, built-in number formats named by id alone, files
// that are no spreadsheet or text, a drawing the file lacks and merged ranges that overlap.
// Every saved file is read back by our reader and by openpyxl, whose XML parser refuses what
// is not well-formed.

#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <fstream>
#include <string>
#include <vector>

#include "io_fixture.h"
#include "platform/io/text_encoding.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/range.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "tests/support/libreoffice.h"

namespace platform::io {
namespace io_unsound_test {

using formula::Value;
namespace fs = std::filesystem;

// Debian's python3, into which scripts/setup.sh installs python3-openpyxl.
constexpr const char* kPython = "/usr/bin/python3";

bool haveOpenpyxl() {
  return ::access(kPython, X_OK) == 0 && test_support::runToEnd({kPython, "-c", "import openpyxl"}) == 0;
}

#define REQUIRE_OPENPYXL()                                                                       \
  do {                                                                                           \
    if (haveOpenpyxl()) break;                                                                   \
    if (test_support::onCi()) FAIL() << "python3-openpyxl is not installed and CI=true";         \
    GTEST_SKIP() << "python3-openpyxl is not installed; scripts/setup.sh installs it";           \
  } while (false)

// What openpyxl reads of `path`: a line per sheet ("sheet NAME"), then one per cell holding a
// value ("A1=VALUE"), its values as Python's repr gives them; empty when it refuses the file.
std::string openpyxlCells(const io_test::TempDir& dir, const std::string& path) {
  const std::string out = dir.file("openpyxl.txt");
  fs::remove(out);
  const char* script =
      "import sys, openpyxl\n"
      "wb = openpyxl.load_workbook(sys.argv[1])\n"
      "with open(sys.argv[2], 'w', encoding='utf-8') as f:\n"
      "  for ws in wb.worksheets:\n"
      "    f.write('sheet ' + ws.title + '\\n')\n"
      "    for row in ws.iter_rows():\n"
      "      for c in row:\n"
      "        if c.value is not None: f.write(c.coordinate + '=' + repr(c.value) + '\\n')\n";
  if (test_support::runToEnd({kPython, "-c", script, path, out}) != 0) return {};
  return io_test::readFile(out);
}

// Every part of the package at `path` that is XML holds UTF-8 alone.
void expectUtf8Parts(const std::string& path, const std::vector<std::string>& parts) {
  for (const std::string& part : parts) {
    const std::string xml = io_test::readPart(path, part);
    EXPECT_FALSE(xml.empty()) << part;
    EXPECT_TRUE(isValidUtf8(xml)) << part;
  }
}

const std::string kFffd = "\xEF\xBF\xBD";

void replaceOnce(std::string& xml, const std::string& from, const std::string& to) {
  const std::size_t at = xml.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  xml.replace(at, from.size(), to);
}

// Bad bytes spliced into a shared text, a text held in its cell, a sheet's name, a string in a
// formula and the document's title read as U+FFFD, each place named; the save holds UTF-8
// alone, and our reader and openpyxl read it back as the workbook showed it.
TEST(UnsoundXlsx, BytesThatAreNotUtf8) {
  REQUIRE_OPENPYXL();
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& made = app.workbooks().add();
  sheet::Worksheet& ws = made.worksheets().item(1);
  ws.setName("DataQQ");
  ws.range("A1").setValue(Value("caf\xC3\xA9 TEXTQQ"));
  ws.range("B1").setFormula("=\"abQQ\"&\"c\"");
  ws.range("A2").setValue(Value(5));
  ws.range("A2").addComment("NoteQQ");
  made.properties().title = "TitleQQ";
  const std::string good = dir.file("good.xlsx");
  saveXlsx(made, good);
  app.workbooks().close(made);

  const std::string bad = dir.file("bad.xlsx");
  io_test::repackage(good, bad, {},
                     {{"xl/sharedStrings.xml", [](std::string& x) { replaceOnce(x, "TEXTQQ", "T\xFF\xC3(T"); }},
                      {"xl/workbook.xml", [](std::string& x) { replaceOnce(x, "DataQQ", "Data\xE9"); }},
                      {"xl/worksheets/sheet1.xml",
                       [](std::string& x) {
                         replaceOnce(x, "abQQ", "ab\xED\xA0\x80");  // a surrogate, which UTF-8 holds none of
                         replaceOnce(x, "<c r=\"A2\"", "<c r=\"C2\" t=\"inlineStr\"><is><t>in\x80line</t></is></c>"
                                                         "<c r=\"D2\" t=\"inlineStr\"><is><t>_xD83D__xDE00_</t></is></c><c r=\"A2\"");
                       }},
                      {"docProps/core.xml", [](std::string& x) { replaceOnce(x, "TitleQQ", "Title\xF4\x90\x80\x80"); }},
                      {"xl/comments1.xml", [](std::string& x) { replaceOnce(x, "NoteQQ", "Note\xC1\xBF"); }}});

  sheet::Workbook& book = openWorkbook(app, bad);
  sheet::Worksheet& read = book.worksheets().item(1);
  EXPECT_EQ(read.name(), "Data" + kFffd);
  EXPECT_EQ(read.range("A1").value(), Value("caf\xC3\xA9 T" + kFffd + kFffd + "(T"));
  EXPECT_EQ(read.range("B1").value(), Value("ab" + kFffd + kFffd + kFffd + "c"));
  EXPECT_EQ(read.range("C2").value(), Value("in" + kFffd + "line"));
  // A character past U+FFFF escaped as its two UTF-16 halves is sound.
  EXPECT_EQ(read.range("D2").value(), Value("\xF0\x9F\x98\x80"));
  EXPECT_EQ(book.properties().title, "Title" + kFffd + kFffd + kFffd + kFffd);
  ASSERT_NE(read.comments().find(1, 0), nullptr);
  EXPECT_EQ(read.comments().find(1, 0)->text, "Note" + kFffd + kFffd);
  const std::vector<std::string> notes(book.notKept().begin(), book.notKept().end());
  const std::string sheet = "Data" + kFffd;
  EXPECT_NE(std::find(notes.begin(), notes.end(),
                      "bytes that are not UTF-8 (the cells " + sheet + "!A1, " + sheet + "!B1, " + sheet + "!C2 and the sheet name \"Data" +
                          kFffd + "\"): each bad sequence read as U+FFFD (" + kFffd + ")"),
            notes.end())
      << ::testing::PrintToString(notes);
  for (const std::string& where : {std::string("the document's title"), "the comments of the sheet \"" + sheet + "\""})
    EXPECT_NE(std::find(notes.begin(), notes.end(), "bytes that are not UTF-8 in " + where + ": each bad sequence read as U+FFFD (" + kFffd + ")"),
              notes.end())
        << ::testing::PrintToString(notes);

  const std::string saved = dir.file("saved.xlsx");
  saveXlsx(book, saved);
  expectUtf8Parts(saved, {"xl/workbook.xml", "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml", "docProps/core.xml",
                          "xl/comments1.xml"});
  sheet::Workbook& again = openWorkbook(app, saved);
  EXPECT_TRUE(again.notKept().empty()) << ::testing::PrintToString(std::vector<std::string>(again.notKept().begin(), again.notKept().end()));
  EXPECT_EQ(again.worksheets().item(1).range("B1").value(), read.range("B1").value());
  EXPECT_EQ(openpyxlCells(dir, saved), "sheet Data" + kFffd + "\nA1='caf\xC3\xA9 T" + kFffd + kFffd + "(T'\nB1='=\"ab" + kFffd +
                                           kFffd + kFffd + "\"&\"c\"'\nA2=5\nC2='in" + kFffd + "line'\nD2='\xF0\x9F\x98\x80'\nsheet Sheet2\nsheet Sheet3\n");
}

// Whatever the model holds, a save writes UTF-8 alone and says what it replaced.
TEST(UnsoundXlsx, WriterReplacesWhatIsNotUtf8) {
  REQUIRE_OPENPYXL();
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.cellStore().setText(0, 0, "a\xFF" "b");
  ws.cellStore().setText(1, 0, "\xE4\xB8");  // a character cut short
  book.properties().title = "t\xC0\xAF";      // an overlong '/'
  const std::string saved = dir.file("saved.xlsx");
  const std::vector<LocalText> notes = saveXlsx(book, saved);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].en, "4 sequences of bytes in texts that are not UTF-8: written as U+FFFD (" + kFffd + ")");
  expectUtf8Parts(saved, {"xl/sharedStrings.xml", "docProps/core.xml"});
  EXPECT_EQ(openpyxlCells(dir, saved), "sheet Sheet1\nA1='a" + kFffd + "b'\nA2='" + kFffd + "'\nsheet Sheet2\nsheet Sheet3\n");
}

// Long ASCII texts are checked eight bytes at a time: a sequence, whole or broken, at every
// place of a word and across two is told as the byte-by-byte reading tells it.
TEST(UnsoundXlsx, SequencesAtEveryPlaceOfALongText) {
  for (const std::string seq : {"\xC3\xA9", "\xF0\x9F\x98\x80", "\xFF", "\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80"}) {
    const bool whole = toValidUtf8(seq) == seq;
    for (std::size_t at = 0; at <= 17; ++at) {
      const std::string text = std::string(at, 'a') + seq + std::string(20 - at, 'b');
      EXPECT_EQ(isValidUtf8(text), whole) << at << " " << ::testing::PrintToString(seq);
      EXPECT_EQ(isValidUtf8(text.substr(0, at + seq.size())), whole) << at;  // at the end
    }
  }
}

// A sheet part holding another part (parts swapped) or a root of its own is refused by name,
// never opened as an empty sheet that a save over the file would keep.
TEST(UnsoundXlsx, SheetPartThatIsNoWorksheet) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& made = app.workbooks().add();
  made.worksheets().item(1).range("A1").setValue(Value("kept"));
  const std::string good = dir.file("good.xlsx");
  saveXlsx(made, good);
  app.workbooks().close(made);
  struct Case {
    const char* name;
    std::function<void(std::string&)> edit;
    const char* root;
  };
  const Case cases[] = {
      {"swapped.xlsx", [](std::string& x) { replaceOnce(x, "Target=\"worksheets/sheet1.xml\"", "Target=\"sharedStrings.xml\""); }, "sst"},
      {"foo.xlsx", nullptr, "foo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file(c.name);
    if (c.edit)
      io_test::repackage(good, path, {}, {{"xl/_rels/workbook.xml.rels", c.edit}});
    else
      io_test::repackage(good, path, {{"xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><foo/>"}});
    try {
      openWorkbook(app, path);
      ADD_FAILURE() << "opened";
    } catch (const IoError& e) {
      const std::string part = c.edit ? "xl/sharedStrings.xml" : "xl/worksheets/sheet1.xml";
      EXPECT_EQ(std::string(e.what()), "'" + path + "' cannot be opened: the part \"" + part +
                                           "\" should hold the sheet \"Sheet1\" but is no worksheet: its root element is <" +
                                           c.root + ">.");
    }
    EXPECT_EQ(app.workbooks().count(), 0u);
  }
}

// Array formulas whose text is not read, legacy and dynamic, keep the results the file stored
// in every cell, and their dependents compute from them; a plain cell's formula alike.
TEST(UnsoundXlsx, UnreadArrayFormulasKeepTheirResults) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& made = app.workbooks().add();
  made.worksheets().item(1).range("Z1").setValue(Value(0));
  const std::string good = dir.file("good.xlsx");
  saveXlsx(made, good);
  app.workbooks().close(made);
  const std::string path = dir.file("arrays.xlsx");
  io_test::repackage(good, path, {},
                     {{"xl/worksheets/sheet1.xml", [](std::string& x) {
                        replaceOnce(x, "<c r=\"Z1\"",
                                    "<c r=\"A1\"><f t=\"array\" ref=\"A1:B2\">SUM((X1</f><v>1</v></c>"
                                    "<c r=\"B1\"><v>2</v></c><c r=\"D1\"><f>A2+E2</f><v>0</v></c>"
                                    "<c r=\"E1\" cm=\"1\"><f t=\"array\" ref=\"E1:E2\">SEQ((2</f><v>10</v></c><c r=\"Z1\"");
                        replaceOnce(x, "</row>", "</row><row r=\"2\"><c r=\"A2\"><v>3</v></c><c r=\"B2\" t=\"str\"><v>4</v></c>"
                                                 "<c r=\"E2\"><v>20</v></c></row>");
                      }}});
  sheet::Workbook& book = openWorkbook(app, path);
  sheet::Worksheet& ws = book.worksheets().item(1);
  EXPECT_EQ(ws.range("A1").value(), Value(1));
  EXPECT_EQ(ws.range("B1").value(), Value(2));
  EXPECT_EQ(ws.range("A2").value(), Value(3));
  EXPECT_EQ(ws.range("B2").value(), Value("4"));
  EXPECT_EQ(ws.range("E1").value(), Value(10));
  EXPECT_EQ(ws.range("E2").value(), Value(20));
  EXPECT_EQ(ws.range("D1").value(), Value(23));
  const std::vector<std::string> notes(book.notKept().begin(), book.notKept().end());
  EXPECT_NE(std::find_if(notes.begin(), notes.end(),
                         [](const std::string& n) {
                           return n.starts_with("formulas the program cannot read (") &&
                                  n.ends_with("their cells (Sheet1!A1, Sheet1!B1, Sheet1!A2 and 3 more) hold the values the file stored");
                         }),
            notes.end())
      << ::testing::PrintToString(notes);
}

// Built-in number formats that a file names by id alone, as openpyxl writes them, show as the
// programs that write them mean: currency and accounting formats, East Asian dates and times.
TEST(UnsoundXlsx, BuiltInNumberFormatsById) {
  REQUIRE_OPENPYXL();
  io_test::TempDir dir;
  const std::string path = dir.file("formats.xlsx");
  // openpyxl names a format of its built-in table by its id, with no code in the file.
  const char* script =
      "import sys, datetime, openpyxl\n"
      "from openpyxl.styles.numbers import BUILTIN_FORMATS\n"
      "wb = openpyxl.Workbook(); ws = wb.active\n"
      "for row, (id, value) in enumerate([(8, -1234.5), (7, 1234.5), (5, -12), (42, 1234), (44, 0), (3, 1234)], 1):\n"
      "  c = ws.cell(row, 1, value); c.number_format = BUILTIN_FORMATS[id]\n"
      "wb.save(sys.argv[1])\n";
  ASSERT_EQ(test_support::runToEnd({kPython, "-c", script, path}), 0);
  const std::string styles = io_test::readPart(path, "xl/styles.xml");
  EXPECT_NE(styles.find("numFmtId=\"8\""), std::string::npos);
  EXPECT_EQ(styles.find("<numFmt "), std::string::npos) << styles;
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, path);
  sheet::Worksheet& ws = book.worksheets().item(1);
  // The texts Excel shows for these formats (en-US), the closing parenthesis's room a space.
  struct Shown {
    const char* cell;
    const char* format;
    const char* text;
  };
  const Shown shown[] = {
      {"A1", "\"$\"#,##0.00_);[Red](\"$\"#,##0.00)", "($1,234.50)"},
      {"A2", "\"$\"#,##0.00_);(\"$\"#,##0.00)", "$1,234.50 "},
      {"A3", "\"$\"#,##0_);(\"$\"#,##0)", "($12)"},
      {"A4", "_(\"$\"* #,##0_);_(\"$\"* \\(#,##0\\);_(\"$\"* \"-\"_);_(@_)", nullptr},
      {"A5", "_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)", nullptr},
      {"A6", "#,##0", "1,234"},
  };
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.cell);
    EXPECT_EQ(ws.range(s.cell).numberFormat(), std::optional<std::string>(s.format));
    if (s.text) {
      EXPECT_EQ(ws.range(s.cell).text(), s.text);
    }
  }
  const std::string saved = dir.file("saved.xlsx");
  saveXlsx(book, saved);
  EXPECT_NE(openpyxlCells(dir, saved).find("A1=-1234.5"), std::string::npos);
  sheet::Workbook& back = openWorkbook(app, saved);
  EXPECT_EQ(back.worksheets().item(1).range("A1").numberFormat(), std::optional<std::string>(shown[0].format));

  // The East Asian ids as Excel's Chinese version names them, by hand in place of two of
  // openpyxl's: 12:00 of 1234.5, and 1234 as 18 May 1903, as that version shows them.
  const std::string eastAsian = dir.file("east_asian.xlsx");
  io_test::repackage(path, eastAsian, {}, {{"xl/styles.xml", [](std::string& x) {
                                              replaceOnce(x, "numFmtId=\"7\"", "numFmtId=\"35\"");
                                              replaceOnce(x, "numFmtId=\"3\"", "numFmtId=\"31\"");
                                            }}});
  sheet::Worksheet& asian = openWorkbook(app, eastAsian).worksheets().item(1);
  EXPECT_EQ(asian.range("A2").text(), "下午12时00分00秒");
  EXPECT_EQ(asian.range("A6").text(), "1903年5月18日");
}

// A file that is no spreadsheet or text is refused, saying what it seems to be; text files in
// the encodings the text reader reads still open.
TEST(UnsoundFiles, NeitherSpreadsheetNorText) {
  io_test::TempDir dir;
  sheet::Application app;
  std::string binary = "\x7F" "ELF\x02\x01\x01";
  for (int i = 0; i < 64; ++i) binary += std::string("\x03\0\x3E\0\x01\0\0\0", 8);
  const std::string fods =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document "
      "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" office:version=\"1.3\" "
      "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\"><office:body/></office:document>";
  const std::string spreadsheet2003 =
      "<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet/></Workbook>";
  struct Case {
    const char* name;
    std::string bytes;
    const char* en;  // empty: the file opens
  };
  const Case cases[] = {
      {"program.csv", binary, "it is a binary file, not a spreadsheet or text."},
      {"zeros", std::string(600, '\0'), "it is a binary file, not a spreadsheet or text."},
      {"flat.fods", fods, "it is a flat OpenDocument spreadsheet (.fods), which the program does not read; save it as .ods."},
      {"old.xml", spreadsheet2003, "it is an XML spreadsheet (2003), which the program does not read; save it as .xlsx."},
      {"feed.txt", "\xEF\xBB\xBF  <rss xmlns:a=\"urn:x\"><item>1</item></rss>", "it is an XML file, not a spreadsheet or text of separated fields."},
      {"utf16.txt", std::string("\xFF\xFE" "a\0\t\0" "1\0\n\0", 10), ""},
      {"gbk.csv", "\xD1\xF9\xB1\xBE,1\n", ""},
      {"markup.csv", "<b>bold</b>,2\n", ""},
      {"nul.csv", std::string("a,b\0c\n", 6), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file(c.name);
    io_test::writeFile(path, c.bytes);
    if (std::string_view(c.en).empty()) {
      EXPECT_NO_THROW(app.workbooks().close(openWorkbook(app, path)));
      continue;
    }
    try {
      openWorkbook(app, path);
      ADD_FAILURE() << "opened";
    } catch (const IoError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + path + "' cannot be opened: " + c.en);
      EXPECT_NE(e.text().zh.find("无法打开"), std::string::npos);
    }
    EXPECT_EQ(app.workbooks().count(), 0u);
  }
}

// A drawing part the file lacks is told as a missing chart part is; merged ranges that
// overlap keep the first, and the later one is told, never joined into one that hides cells.
TEST(UnsoundXlsx, MissingDrawingAndOverlappingMerges) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& made = app.workbooks().add();
  made.worksheets().item(1).range("C4").setValue(Value(9));
  const std::string good = dir.file("good.xlsx");
  saveXlsx(made, good);
  app.workbooks().close(made);
  const std::string path = dir.file("unsound.xlsx");
  io_test::repackage(
      good, path,
      {{"xl/worksheets/_rels/sheet1.xml.rels",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
        "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/drawing\" Target=\"../drawings/drawing1.xml\"/></Relationships>"}},
      {{"xl/worksheets/sheet1.xml", [](std::string& x) {
         replaceOnce(x, "</sheetData>", "</sheetData><mergeCells count=\"3\"><mergeCell ref=\"A1:B3\"/>"
                                        "<mergeCell ref=\"B2:C5\"/><mergeCell ref=\"E1:F1\"/></mergeCells>");
         replaceOnce(x, "</worksheet>", "<drawing r:id=\"rId1\"/></worksheet>");
       }}});
  sheet::Workbook& book = openWorkbook(app, path);
  sheet::Worksheet& ws = book.worksheets().item(1);
  ASSERT_EQ(ws.merges().all().size(), 2u);
  EXPECT_EQ(ws.range("C4").mergeArea().address(), "$C$4");
  EXPECT_EQ(ws.range("A1").mergeArea().address(), "$A$1:$B$3");
  const std::vector<std::string> notes(book.notKept().begin(), book.notKept().end());
  EXPECT_NE(std::find(notes.begin(), notes.end(),
                      "the merged range Sheet1!B2:C5, which overlaps one before it: left unmerged, their cells shown as they are"),
            notes.end())
      << ::testing::PrintToString(notes);
  EXPECT_NE(std::find(notes.begin(), notes.end(), "a drawing that cannot be read on the sheet \"Sheet1\""), notes.end())
      << ::testing::PrintToString(notes);
}

// The same in an .ods file: a span overlapping one before it is left out, and told.
TEST(UnsoundOds, OverlappingSpansKeepTheFirst) {
  const char* src = std::getenv("TAVO_SOURCE_DIR");
  const std::string from = std::string(src ? src : ".") + "/tests/platform/io/other_programs/dates1899.ods";
  io_test::TempDir dir;
  const std::string path = dir.file("spans.ods");
  const std::string content =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
      "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\"><office:body>"
      "<office:spreadsheet><table:table table:name=\"S\">"
      "<table:table-row><table:table-cell table:number-columns-spanned=\"2\" table:number-rows-spanned=\"3\" "
      "office:value-type=\"float\" office:value=\"1\"/><table:covered-table-cell/><table:table-cell/></table:table-row>"
      "<table:table-row><table:covered-table-cell/><table:table-cell table:number-columns-spanned=\"2\" "
      "table:number-rows-spanned=\"4\" office:value-type=\"float\" office:value=\"2\"/><table:covered-table-cell/>"
      "</table:table-row>"
      "<table:table-row><table:covered-table-cell/><table:covered-table-cell/><table:covered-table-cell/></table:table-row>"
      "<table:table-row><table:table-cell/><table:covered-table-cell/><table:covered-table-cell/></table:table-row>"
      "</table:table></office:spreadsheet></office:body></office:document-content>";
  io_test::repackage(from, path, {{"content.xml", content}});
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, path);
  sheet::Worksheet& ws = book.worksheets().item(1);
  EXPECT_EQ(ws.range("A1").mergeArea().address(), "$A$1:$B$3");
  EXPECT_EQ(ws.range("C4").mergeArea().address(), "$C$4");
  EXPECT_EQ(ws.range("B2").value(), Value(2.0));
  const std::vector<std::string> notes(book.notKept().begin(), book.notKept().end());
  EXPECT_NE(std::find(notes.begin(), notes.end(),
                      "the merged range S!B2:C5, which overlaps one before it: left unmerged, their cells shown as they are"),
            notes.end())
      << ::testing::PrintToString(notes);
}

}  // namespace io_unsound_test
}  // namespace platform::io
