// Workbooks written by xlsxwriter with 3-D references (spans_and_tables/, made once by
// make_workbooks.py): they compute as LibreOffice computes them, follow sheets inserted,
// deleted and renamed, and keep their formulas through save.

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

void expectSummary(sheet::Workbook& book, const std::vector<Expected>& cells) {
  sheet::Worksheet& ws = book.worksheets().item("Summary");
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

}  // namespace io_spans_and_tables_test
}  // namespace platform::io
