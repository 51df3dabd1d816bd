// Workbooks written by xlsxwriter with 3-D references and tables (spans_and_tables/, made once
// by make_workbooks.py): they compute as LibreOffice computes them, follow sheets inserted,
// deleted and renamed and rows inserted in a table, and keep their formulas and tables through
// save.

#include <gtest/gtest.h>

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
namespace io_spans_and_tables_test {

using formula::Value;

std::string fixture(const char* name) {
  const char* src = std::getenv("TAVO_SOURCE_DIR");
  return std::string(src ? src : ".") + "/tests/platform/io/spans_and_tables/" + name;
}

struct Expected {
  const char* cell;
  const char* formula;
  double value;
};

void expectSummary(sheet::Workbook& book, const std::vector<Expected>& cells, const char* sheet = "Summary") {
  sheet::Worksheet& ws = book.worksheets().item(sheet);
  for (const Expected& e : cells) {
    EXPECT_EQ(ws.range(e.cell).formula(), e.formula) << e.cell;
    EXPECT_EQ(ws.range(e.cell).value(), Value(e.value)) << e.cell;
  }
}

TEST(SpansAndTables, ThreeDimensionalReferencesFollowTheSheets) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, fixture("spans.xlsx"));
  // The file stores 42 for each; LibreOffice 7.4 recalculating on load (OOXMLRecalcMode 0)
  // computes 11, 16, 3, 4, 3.
  expectSummary(book, {{"A1", "=SUM(D:E!A1)", 11},
                       {"A2", "=SUM(D:E!A1:B2)", 16},
                       {"A3", "=COUNT(D:Tail!A1)", 3},
                       {"A4", "=AVERAGE(D:E!A1:B2)", 4},
                       {"A5", "=MAX(E:D!B2)", 3}});

  // A sheet inserted inside the span joins it; renamed, the span keeps it. The span's first
  // sheet renamed renames the reference.
  sheet::Worksheet& mid = book.insertSheet(2, "Mid");
  mid.range("A1").setValue(Value(100.0));
  mid.range("B2").setValue(Value(1.0));
  mid.setName("Middle");
  book.worksheets().item("D").setName("First");
  // LibreOffice 7.4 on the file saved below, recalculating on load: 111, 117, 4, 19.5, 3.
  const std::vector<Expected> edited{{"A1", "=SUM(First:E!A1)", 111},
                                     {"A2", "=SUM(First:E!A1:B2)", 117},
                                     {"A3", "=COUNT(First:Tail!A1)", 4},
                                     {"A4", "=AVERAGE(First:E!A1:B2)", 19.5},
                                     {"A5", "=MAX(E:First!B2)", 3}};
  expectSummary(book, edited);
  // Rows inserted on a sheet of the span leave the reference as it is.
  mid.insertRows(0, 1);
  expectSummary(book, {{"A1", "=SUM(First:E!A1)", 11}});
  mid.deleteRows(0, 1);
  // The formula's own cell moving keeps it reading the same cells.
  sheet::Worksheet& summary = book.worksheets().item("Summary");
  summary.insertRows(0, 1);
  EXPECT_EQ(summary.range("A2").formula(), "=SUM(First:E!A1)");
  EXPECT_EQ(summary.range("A2").value(), Value(111.0));
  summary.deleteRows(0, 1);

  const std::string saved = dir.file("saved.xlsx");
  saveXlsx(book, saved);
  EXPECT_NE(io_test::readPart(saved, "xl/worksheets/sheet1.xml").find("<f>SUM(First:E!A1)</f><v>111</v>"),
            std::string::npos);
  sheet::Application again;
  sheet::Workbook& reopened = openWorkbook(again, saved);
  expectSummary(reopened, edited);

  // A sheet deleted inside the span leaves it.
  reopened.worksheets().item("Middle").remove();
  expectSummary(reopened, {{"A1", "=SUM(First:E!A1)", 11}, {"A3", "=COUNT(First:Tail!A1)", 3}});
}

TEST(SpansAndTables, TablesAndTheirPartsFollowRowsInsertedAndAreSaved) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, fixture("tables.xlsx"));
  EXPECT_EQ(book.notKept(),
            std::vector<std::string>{"the style, totals functions and column formulas of a table on the sheet \"F\""});
  // The file stores 42 for each. LibreOffice 7.4 recalculating on load computes A1 12, A5 24
  // and A6 36; it gives #NAME? for Tbl[#All] and Tbl[#Totals] and 1 for COUNTA(Tbl[#Headers]),
  // so those three are the cells the parts name added by hand: 3+4+5+6+8+10+12+24 = 72, three
  // headers, 12+24 = 36.
  expectSummary(book, {{"A1", "=SUM(Tbl[val])", 12},
                       {"A2", "=SUM(Tbl[#All])", 72},
                       {"A3", "=COUNTA(Tbl[#Headers])", 3},
                       {"A4", "=SUM(Tbl[#Totals])", 36},
                       {"A5", "=SUM(Tbl[double])", 24},
                       {"A6", "=SUM(Tbl[[val]:[double]])", 36}}, "F");

  // A row inserted inside the table's data joins it.
  sheet::Worksheet& ws = book.worksheets().item("F");
  ws.insertRows(3, 1);
  ws.range("B4").setValue(Value("d"));
  ws.range("C4").setValue(Value(6.0));
  ws.range("D4").setValue(Value(12.0));
  // The formulas from row 4 down moved down with it. LibreOffice 7.4 on the file saved below:
  // A1 18, A6 36, A7 54 (the others as above, by hand: 90, 3, 36).
  const std::vector<Expected> edited{{"A1", "=SUM(Tbl[val])", 18},
                                     {"A2", "=SUM(Tbl[#All])", 90},
                                     {"A3", "=COUNTA(Tbl[#Headers])", 3},
                                     {"A5", "=SUM(Tbl[#Totals])", 36},
                                     {"A6", "=SUM(Tbl[double])", 36},
                                     {"A7", "=SUM(Tbl[[val]:[double]])", 54}};
  expectSummary(book, edited, "F");

  const std::string saved = dir.file("saved.xlsx");
  saveXlsx(book, saved);
  const std::string table = io_test::readPart(saved, "xl/tables/table1.xml");
  EXPECT_NE(table.find("name=\"Tbl\" displayName=\"Tbl\" ref=\"B2:D7\" totalsRowCount=\"1\""), std::string::npos) << table;
  EXPECT_NE(table.find("<tableColumn id=\"1\" name=\"key\"/><tableColumn id=\"2\" name=\"val\"/>"
                       "<tableColumn id=\"3\" name=\"double\"/>"),
            std::string::npos)
      << table;
  EXPECT_NE(io_test::readPart(saved, "xl/worksheets/sheet1.xml").find("<tableParts count=\"1\"><tablePart r:id=\"rId1\"/>"),
            std::string::npos);
  sheet::Application again;
  sheet::Workbook& reopened = openWorkbook(again, saved);
  expectSummary(reopened, edited, "F");
  // Formulas typed afterwards name the table's parts too; the header row stays out of the data.
  sheet::Worksheet& f = reopened.worksheets().item("F");
  f.range("F1").setFormula("=COUNT(Tbl[val])");
  EXPECT_EQ(f.range("F1").value(), Value(4.0));
  f.range("F4").setFormula("=Tbl[@val]*10");
  EXPECT_EQ(f.range("F4").value(), Value(60.0));
}

}  // namespace io_spans_and_tables_test
}  // namespace platform::io
