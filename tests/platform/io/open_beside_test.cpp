// A workbook opened beside another computes its own formulas and what finds it by name; the
// other's cells stay as they were computed, OFFSET windows and names over OFFSET among them,
// and only its volatile cells are computed again, as at every calculation.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "io_fixture.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/names.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_open_beside_test {

using formula::Value;

TEST(OpenBeside, OpeningAWorkbookComputesItAndLeavesTheOpenOneAsItWas) {
  io_test::TempDir dir;
  // The small workbooks: one saved with a formula and a name, one of text.
  {
    sheet::Application other;
    sheet::Workbook& small = other.workbooks().add();
    sheet::Worksheet& data = small.worksheets().item(1);
    data.setName("Data");
    data.range("A1").setValue(Value(5.0));
    data.range("A2").setFormula("=A1*2");
    small.names().add("Scale", "=Data!$A$1");
    saveXlsx(small, dir.file("small.xlsx"));
  }
  io_test::writeFile(dir.file("small.csv"), "7\n8\n");

  // The open report: windows down a column, a name over OFFSET, calls that name the small
  // workbooks by text and a volatile cell.
  sheet::Application app;
  sheet::Workbook& report = app.workbooks().add();
  sheet::Worksheet& ws = report.worksheets().item(1);
  for (int r = 1; r <= 200; ++r) ws.cells(r, 1).setValue(Value(double(r)));
  ws.range("B5:B200").setFormula("=SUM(OFFSET(A5,-4,0,5,1))");
  report.names().add("Window", "=OFFSET(Sheet1!$A$1,0,0,10,1)");
  ws.range("C1").setFormula("=SUM(Window)");
  ws.range("D1").setFormula("=IFERROR(INDIRECT(\"[small.xlsx]Data!A2\"),-1)");
  ws.range("D2").setFormula("=IFERROR(INDIRECT(\"[small.csv]small!A2\"),-1)");
  ws.range("E1").setFormula("=RAND()");
  EXPECT_EQ(ws.range("D1").value(), Value(-1.0));

  struct Case {
    const char* file;
    std::uint64_t own;  // formulas of the opened workbook
    double d1, d2;
  };
  const Case cases[] = {{"small.xlsx", 1, 10, -1}, {"small.csv", 0, 10, 8}};
  sheet::Calculator& calc = app.calculator();
  for (const Case& c : cases) {
    const std::uint64_t before = calc.cellsComputed();
    openWorkbook(app, dir.file(c.file));
    // Its own, the two INDIRECT calls and RAND.
    EXPECT_EQ(calc.cellsComputed() - before, c.own + 2 + 1) << c.file;
    EXPECT_FALSE(calc.hasDirty()) << c.file;
    EXPECT_EQ(ws.range("D1").value(), Value(c.d1)) << c.file;
    EXPECT_EQ(ws.range("D2").value(), Value(c.d2)) << c.file;
  }
  EXPECT_EQ(ws.range("B200").value(), Value(196.0 + 197 + 198 + 199 + 200));
  EXPECT_EQ(ws.range("C1").value(), Value(55.0));
  // The windows still follow their cells.
  ws.range("A200").setValue(Value(0.0));
  EXPECT_EQ(ws.range("B200").value(), Value(196.0 + 197 + 198 + 199));
}

}  // namespace io_open_beside_test
}  // namespace platform::io
