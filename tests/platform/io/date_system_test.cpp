// Workbooks whose dates count from 1904 (Macintosh workbooks, and openpyxl's epoch 1904 writes
// them so): their serials keep their dates through opening, computing and saving.

#include <gtest/gtest.h>

#include <string>

#include "io_fixture.h"
#include "platform/chart/chart_objects.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/range.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_date_system_test {

using formula::DateSystem;
using formula::ErrorCode;
using formula::Value;

// A workbook saved by us and given the setting as openpyxl writes it: 43831 is 2024-01-02
// there (45293 in the 1900 system, 1,462 days later). The results stored are those of the
// 1900 system: opening computes them afresh.
std::string date1904Workbook(io_test::TempDir& dir) {
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.range("A1").setValue(Value(43831.0));
  ws.range("A1:A2").setNumberFormat("yyyy-mm-dd");
  ws.range("A6").setNumberFormat("yyyy-mm-dd");
  const char* formulas[][2] = {
      {"A2", "=A1+1"},          {"A3", "=YEAR(A1)"},          {"A4", "=DATE(2024,1,2)"},
      {"A5", "=TEXT(A1,\"yyyy-mm-dd dddd\")"}, {"A6", "=EOMONTH(A1,1)"}, {"A7", "=WEEKDAY(A1)"},
      {"A8", "=DATEVALUE(\"2024-01-02\")"}, {"A9", "=DATE(1903,12,31)"}, {"A10", "=DAYS(\"2024-01-12\",A1)"},
      {"A11", "=MONTH(0)&\"/\"&DAY(0)&\"/\"&YEAR(0)"},
      // Dates typed as text where a number is wanted read in the workbook's system too.
      {"A12", "=\"2024-01-02\"+0"},   {"A13", "=YEAR(\"2024-03-05\")"}, {"A14", "=VALUE(\"2024-01-02\")"},
      {"A15", "=TEXT(\"2024-01-02\",\"yyyy-mm-dd\")"}, {"A16", "=\"1903-12-31\"+0"},
      {"A17", "=COUNTIF(A1:A2,\">=\"&\"2024-01-03\")"},
  };
  for (const auto& [cell, text] : formulas) ws.range(cell).setFormula(text);
  const std::string plain = dir.file("plain.xlsx");
  saveXlsx(book, plain);
  const std::string path = dir.file("mac.xlsx");
  io_test::repackage(plain, path, {}, {{"xl/workbook.xml", [](std::string& xml) {
                                          const std::size_t views = xml.find("<bookViews>");
                                          xml.insert(views, "<workbookPr date1904=\"1\"/>");
                                        }}});
  return path;
}

void expectDates(sheet::Workbook& book) {
  EXPECT_EQ(book.dateSystem(), DateSystem::D1904);
  sheet::Worksheet& ws = book.worksheets().item(1);
  EXPECT_EQ(ws.range("A1").value(), Value(43831.0));
  EXPECT_EQ(ws.range("A1").text(), "2024-01-02");
  EXPECT_EQ(ws.range("A2").text(), "2024-01-03");
  EXPECT_EQ(ws.range("A3").value(), Value(2024.0));
  EXPECT_EQ(ws.range("A4").value(), Value(43831.0));
  EXPECT_EQ(ws.range("A5").value(), Value("2024-01-02 Tuesday"));
  EXPECT_EQ(ws.range("A6").text(), "2024-02-29");
  EXPECT_EQ(ws.range("A7").value(), Value(3.0));  // Tuesday, Sunday being 1
  EXPECT_EQ(ws.range("A8").value(), Value(43831.0));
  EXPECT_EQ(ws.range("A9").value(), Value(ErrorCode::Num));  // before the system's first day
  EXPECT_EQ(ws.range("A10").value(), Value(10.0));
  EXPECT_EQ(ws.range("A11").value(), Value("1/1/1904"));
  EXPECT_EQ(ws.range("A12").value(), Value(43831.0));
  EXPECT_EQ(ws.range("A13").value(), Value(2024.0));
  EXPECT_EQ(ws.range("A14").value(), Value(43831.0));
  EXPECT_EQ(ws.range("A15").value(), Value("2024-01-02"));
  EXPECT_EQ(ws.range("A16").value(), Value(ErrorCode::Value));  // before the system's first day
  EXPECT_EQ(ws.range("A17").value(), Value(1.0));  // a date criterion in the same system
}

TEST(DateSystem1904, KeptThroughOpenComputeAndSave) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, date1904Workbook(dir));
  expectDates(book);
  // A fill of month ends goes on by months in the workbook's calendar.
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.range("B1").setValue(Value(43860.0));  // 2024-01-31
  ws.range("B2").setValue(Value(43889.0));  // 2024-02-29
  ws.range("B1:B4").setNumberFormat("yyyy-mm-dd");
  ws.range("B1:B2").autoFill(ws.range("B1:B4"), sheet::xlFillDefault);
  EXPECT_EQ(ws.range("B3").text(), "2024-03-31");
  EXPECT_EQ(ws.range("B4").text(), "2024-04-30");
  ws.range("B1:B4").clearContents();
  // A chart of the workbook says its date axis counts from 1904 too.
  chart::Chart& line = ws.chartObjects().Add(10, 10, 300, 200).Chart();
  line.ChartType(chart::xlLine);
  line.SeriesCollection().NewSeries().Values(chart::SeriesData("=Sheet1!$A$1:$A$2"));
  EXPECT_EQ(book.notKept(), std::vector<std::string>());
  const std::string saved = dir.file("saved.xlsx");
  EXPECT_TRUE(saveXlsx(book, saved).empty());
  EXPECT_NE(io_test::readPart(saved, "xl/workbook.xml").find("<workbookPr date1904=\"1\"/>"), std::string::npos);
  EXPECT_NE(io_test::readPart(saved, "xl/charts/chart1.xml").find("<c:date1904 val=\"1\"/><c:lang"), std::string::npos);
  sheet::Application again;
  expectDates(openWorkbook(again, saved));
}

// A workbook of its own, and one from a file without the setting, count from 1900 and say
// nothing of it in the file.
TEST(DateSystem1904, The1900SystemIsTheDefault) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  EXPECT_EQ(book.dateSystem(), DateSystem::D1900);
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.range("A1").setValue(Value(45293.0));
  ws.range("A1").setNumberFormat("yyyy-mm-dd");
  ws.range("A2").setFormula("=DATE(2024,1,2)");
  EXPECT_EQ(ws.range("A1").text(), "2024-01-02");
  EXPECT_EQ(ws.range("A2").value(), Value(45293.0));
  const std::string saved = dir.file("own.xlsx");
  saveXlsx(book, saved);
  EXPECT_EQ(io_test::readPart(saved, "xl/workbook.xml").find("date1904"), std::string::npos);
  EXPECT_EQ(openWorkbook(app, saved).dateSystem(), DateSystem::D1900);
}

// Cells copied from a workbook counting from 1904 into one counting from 1900 (and back) show
// the dates they showed: a date's serial moves by the 1,462 days between the systems, a time,
// a plain number and a formula (computed afresh) do not; pasted as values, a formula's date
// moves too.
TEST(DateSystem1904, CopiedDatesKeepTheirDatesBetweenSystems) {
  sheet::Application app;
  sheet::Workbook& mac = app.workbooks().add();
  mac.setDateSystem(DateSystem::D1904);
  sheet::Worksheet& from = mac.worksheets().item(1);
  from.range("A1").setValue(Value(43831.0));  // 2024-01-02
  from.range("A1").setNumberFormat("yyyy-mm-dd");
  from.range("A2").setValue(Value(0.75));
  from.range("A2").setNumberFormat("h:mm");
  from.range("A3").setValue(Value(43831.0));
  from.range("A4").setFormula("=DATE(2024,1,2)");
  from.range("A4").setNumberFormat("yyyy-mm-dd");
  sheet::Workbook& pc = app.workbooks().add();
  sheet::Worksheet& to = pc.worksheets().item(1);
  from.range("A1:A4").copy(to.range("B1"));
  EXPECT_EQ(to.range("B1").text(), "2024-01-02");
  EXPECT_EQ(to.range("B1").value(), Value(45293.0));
  EXPECT_EQ(to.range("B2").value(), Value(0.75));
  EXPECT_EQ(to.range("B3").value(), Value(43831.0));
  EXPECT_EQ(to.range("B4").text(), "2024-01-02");
  from.range("A4").copy();
  to.range("C4").pasteSpecial(sheet::xlPasteValues, sheet::xlPasteSpecialOperationNone, false, false);
  EXPECT_EQ(to.range("C4").value(), Value(45293.0));
  // And back into the 1904 workbook.
  to.range("B1").copy(from.range("C1"));
  EXPECT_EQ(from.range("C1").value(), Value(43831.0));
  EXPECT_EQ(from.range("C1").text(), "2024-01-02");
}

}  // namespace io_date_system_test
}  // namespace platform::io
