// Charts written through our own chart part, as LibreOffice Calc reads them: the workbook is
// saved, Calc loads it and writes it out again, and the chart Calc wrote keeps the series,
// the secondary axis, the constant x values, the custom error bars, the linked title and a
// scatter series' automatic line.
// Skipped when LibreOffice is not installed.

#include <gtest/gtest.h>

#include <zip.h>

#include <string>

#include "io_fixture.h"
#include "platform/chart/chart.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/libreoffice.h"

namespace platform::io {
namespace io_libreoffice_charts_test {

using formula::Value;

TEST(LibreOfficeCharts, CalcKeepsSecondaryAxesConstantsErrorBarsAndLinkedTitles) {
  const std::string soffice = test_support::findSoffice();
  TAVO_REQUIRE_SOFFICE(soffice);
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.setName("Data & 数据");
  for (int i = 1; i <= 4; ++i) {
    ws.cells(i, 1).setValue(Value(i * 10));
    ws.cells(i, 2).setValue(Value(i * 0.5));
    ws.cells(i, 3).setValue(Value(i));
  }
  ws.range("E1").setValue(Value("Yield by batch"));

  WorkbookParts parts;
  auto& charts = parts.of(ws.id()).charts;
  chart::Chart& combined = charts.Add(10, 10, 400, 250).Chart();
  chart::Series& bars = combined.SeriesCollection().NewSeries();
  bars.Values("='Data & 数据'!$A$1:$A$4");
  bars.ErrorBar(chart::xlY, chart::xlErrorBarIncludeBoth, chart::xlErrorBarTypeCustom,
                chart::SeriesData("='Data & 数据'!$C$1:$C$4"), chart::SeriesData("={1,2,3,4}"));
  chart::Series& line = combined.SeriesCollection().NewSeries();
  line.Values("='Data & 数据'!$B$1:$B$4");
  line.ChartType(chart::xlLine);
  line.AxisGroup(chart::xlSecondary);
  combined.HasTitle(true);
  combined.ChartTitle().Text("='Data & 数据'!$E$1");

  // A box of a box-whisker chart: vertical lines at constant x, horizontal lines between.
  chart::Chart& box = charts.Add(10, 280, 300, 200).Chart();
  box.ChartType(chart::xlXYScatterLinesNoMarkers);
  const char* xs[] = {"={1,1}", "={3,3}", "={1,3}", "={1,3}"};
  const char* ys[] = {
      "='Data & 数据'!$A$1,'Data & 数据'!$A$3", "='Data & 数据'!$A$1,'Data & 数据'!$A$3",
      "='Data & 数据'!$A$1,'Data & 数据'!$A$1", "='Data & 数据'!$A$3,'Data & 数据'!$A$3"};
  for (int k = 0; k < 4; ++k) {
    chart::Series& s = box.SeriesCollection().NewSeries();
    s.XValues(xs[k]);
    s.Values(ys[k]);
  }

  // A markers-only scatter: one series joined by its automatic line, one of dots alone.
  chart::Chart& scatter = charts.Add(10, 500, 300, 200).Chart();
  scatter.ChartType(chart::xlXYScatter);
  for (bool joined : {true, false}) {
    chart::Series& s = scatter.SeriesCollection().NewSeries();
    s.XValues("={1,2,3,4}");
    s.Values(joined ? "='Data & 数据'!$B$1:$B$4" : "='Data & 数据'!$C$1:$C$4");
    if (joined) s.Border().LineStyle(xl::xlAutomatic);
  }

  const std::string path = dir.file("charts.xlsx");
  saveXlsx(book, path, &parts);
  const std::string out = (dir.path() / "calc").string();
  ASSERT_EQ(test_support::convertWithCalc(soffice, dir.path(), path, out), 0);
  const std::string back = out + "/charts.xlsx";

  const std::string first = io_test::readPart(back, "xl/charts/chart1.xml");
  const std::string second = io_test::readPart(back, "xl/charts/chart2.xml");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  // Columns and a line, the line on a value axis of its own.
  EXPECT_EQ(io_test::count(first, "<c:ser>"), 2u);
  EXPECT_NE(first.find("<c:barChart>"), std::string::npos);
  EXPECT_NE(first.find("<c:lineChart>"), std::string::npos);
  EXPECT_EQ(io_test::count(first, "<c:valAx>"), 2u) << first;
  // Error bars with amounts from cells, both ways; the title still follows its cell.
  EXPECT_NE(first.find("<c:errValType val=\"cust\"/>"), std::string::npos) << first;
  EXPECT_NE(first.find("<c:plus>"), std::string::npos);
  EXPECT_NE(first.find("<c:minus>"), std::string::npos);
  EXPECT_NE(first.find("Yield by batch"), std::string::npos);
  // Every line of the box keeps its constant x values: Calc took them from the cells.
  EXPECT_EQ(io_test::count(second, "<c:ser>"), 4u);
  EXPECT_EQ(io_test::count(second, "<c:xVal>"), 4u) << second;
  EXPECT_NE(second.find("<c:pt idx=\"1\"><c:v>3</c:v></c:pt>"), std::string::npos);
  // The automatic line is drawn, in the colour the workbench gives it; the dots stay apart.
  const std::string third = io_test::readPart(back, "xl/charts/chart3.xml");
  const std::size_t dots = third.find("<c:ser>", third.find("<c:ser>") + 1);
  ASSERT_NE(dots, std::string::npos) << third;
  const std::string joined = third.substr(0, dots);
  EXPECT_NE(joined.find("<a:solidFill><a:srgbClr val=\"000080\"/></a:solidFill></a:ln>"), std::string::npos) << third;
  EXPECT_NE(third.find("<a:noFill/></a:ln>", dots), std::string::npos) << third;
}

}  // namespace io_libreoffice_charts_test
}  // namespace platform::io
