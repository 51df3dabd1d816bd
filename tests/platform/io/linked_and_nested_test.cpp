// Valid files the reader once refused: formulas that refer to other workbooks or to programs
// (external and DDE links) open with the values the file stored and a note, and an .ods text
// with a span inside another span is read whole. The files are made by make_workbooks.py.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "io_fixture.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/range.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_linked_and_nested_test {

using formula::Value;

std::string fixture(const std::string& name) {
  const char* src = std::getenv("TAVO_SOURCE_DIR");
  return std::string(src ? src : ".") + "/tests/platform/io/other_writers/" + name;
}

// Each kind of formula the file holds with a link: plain, in a function, in a quoted sheet
// name, shared, an array and a DDE link. They hold the values stored, no formula; the
// workbook's own formula is computed; the name for the other workbook's cells is left out.
// Saved over, the file is asked about first (the note is in the loss list) and the values stay.
TEST(LinkedFormulas, FormulasReferringOutsideHoldTheirStoredValuesAndAreTold) {
  io_test::TempDir dir;
  const std::string path = dir.file("links.xlsx");
  io_test::writeFile(path, io_test::readFile(fixture("external_links.xlsx")));
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, path);
  sheet::Worksheet& ws = book.worksheets().item("Data");
  const std::pair<const char*, Value> held[] = {{"B1", Value(42.0)}, {"B2", Value(12.0)},     {"B3", Value("linked!")},
                                                {"B4", Value(4.0)},  {"B5", Value(5.0)},      {"B6", Value(6.0)},
                                                {"B7", Value(7.0)},  {"B8", Value(9.0)}};
  for (const auto& [cell, value] : held) {
    EXPECT_EQ(ws.range(cell).value(), value) << cell;
    EXPECT_FALSE(ws.range(cell).hasFormula()) << cell;
  }
  EXPECT_TRUE(ws.range("C1").hasFormula());
  EXPECT_EQ(ws.range("C1").value(), Value(10.0));
  EXPECT_EQ(book.names().count(), 0u);
  const std::vector<std::string> notKept = {
      "the name \"Outside\", which refers to another workbook",
      "formulas that refer to other workbooks or programs, which are not read: their cells (Data!B1, Data!B2, "
      "Data!B3 and 5 more) hold the values the file stored",
      "links to other workbooks"};
  EXPECT_EQ(book.notKept(), notKept);
  EXPECT_EQ(lossOnSave(book, path), notKept);
  saveXlsx(book, path);
  sheet::Application again;
  EXPECT_EQ(openWorkbook(again, path).worksheets().item("Data").range("B3").value(), Value("linked!"));
}

// A formula that cannot be read and refers to nothing outside holds the value the file
// stored, and opening says so, naming its cell.
TEST(LinkedFormulas, AnUnreadableFormulaOfTheWorkbookKeepsItsStoredValue) {
  io_test::TempDir dir;
  const std::string path = dir.file("bad.xlsx");
  io_test::writeFile(path, io_test::readFile(fixture("external_links.xlsx")));
  io_test::writeFile(path, io_test::editPart(path, "xl/worksheets/sheet1.xml",
                                             [](std::string& xml) { xml.replace(xml.find("A1*2"), 4, "A1*(2"); }));
  const std::vector<FormulaResult> stored = readFormulaResults(path);
  const auto c1 = std::find_if(stored.begin(), stored.end(), [](const FormulaResult& r) {
    return r.sheet == "Data" && r.row == 0 && r.col == 2;
  });
  ASSERT_NE(c1, stored.end());
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, path);
  EXPECT_EQ(book.worksheets().item("Data").range("C1").value(), c1->value);
  const std::vector<std::string> told(book.notKept().begin(), book.notKept().end());
  EXPECT_NE(std::find_if(told.begin(), told.end(), [](const std::string& line) {
              return line.starts_with("formulas the program cannot read (\"") &&
                     line.find("is no formula the program reads): their cells (Data!C1) hold the values the file stored") !=
                         std::string::npos;
            }),
            told.end());
}

// Spans two deep are read as their text: liborcus refuses them, so they reach it flattened.
TEST(NestedSpans, AnOdsTextWithASpanInsideASpanIsRead) {
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, fixture("nested_spans.ods"));
  sheet::Worksheet& ws = book.worksheets().item("Spans");
  EXPECT_EQ(ws.range("A1").value(), Value("plain italic both italic plain"));
  EXPECT_EQ(ws.range("B1").value(), Value(2.0));
}

}  // namespace io_linked_and_nested_test
}  // namespace platform::io
