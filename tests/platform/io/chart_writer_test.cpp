// Charts in the saved package: the chart parts, the chart objects' own names, series bound to
// names written as the ranges they resolve to with the names kept beside them, gradients,
// secondary axes, combined types, custom error bars, constants kept in a hidden sheet, titles
// linked to cells.

#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <string>
#include <vector>

#include "io_fixture.h"
#include "platform/chart/chart.h"
#include "platform/chart/shapes.h"
#include "platform/common/xl_constants.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_chart_writer_test {

using formula::Value;
namespace ch = chart;

// Whether `xml` is well-formed as far as elements go: every tag closed in order, attributes
// quoted, no stray '<' or '&'. Enough to catch what string building gets wrong.
bool wellFormed(const std::string& xml) {
  std::vector<std::string> open;
  std::size_t i = 0;
  if (xml.starts_with("<?xml")) i = xml.find("?>") + 2;
  while (i < xml.size()) {
    std::size_t lt = xml.find('<', i);
    std::string text = xml.substr(i, lt == std::string::npos ? std::string::npos : lt - i);
    for (std::size_t a = text.find('&'); a != std::string::npos; a = text.find('&', a + 1))
      if (text.find(';', a) == std::string::npos || text.find(';', a) > a + 6) return false;
    if (lt == std::string::npos) break;
    std::size_t gt = lt + 1;
    for (char quote = 0; gt < xml.size() && (quote || xml[gt] != '>'); ++gt) {
      if (xml[gt] == '"' || xml[gt] == '\'')
        quote = quote == xml[gt] ? 0 : (quote ? quote : xml[gt]);
      if (!quote && xml[gt] == '<') return false;
    }
    if (gt >= xml.size()) return false;
    std::string tag = xml.substr(lt + 1, gt - lt - 1);
    std::string name = tag.substr(tag[0] == '/', tag.find_first_of(" /", 1) - (tag[0] == '/'));
    if (tag[0] == '/') {
      if (open.empty() || open.back() != name) return false;
      open.pop_back();
    } else if (tag.back() != '/') {
      open.push_back(name);
    }
    i = gt + 1;
  }
  return open.empty();
}

// The text of element `tag` of the series with index `n`, or "" when missing.
std::string inSeries(const std::string& xml, int n, const std::string& tag) {
  std::size_t at = xml.find("<c:ser><c:idx val=\"" + std::to_string(n) + "\"/>");
  if (at == std::string::npos) return {};
  std::size_t end = xml.find("</c:ser>", at);
  std::size_t from = xml.find("<" + tag + ">", at);
  if (from == std::string::npos || from > end) return {};
  return xml.substr(from, xml.find("</" + tag + ">", from) - from);
}

TEST(ChartWriter, NativeChartsKeepTheirNamesRangesAndGradient) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  for (int i = 1; i <= 8; ++i) {
    ws.cells(i, 1).setValue(Value(i));
    ws.cells(i, 2).setValue(Value(i * i));
  }
  ws.range("D1").setValue(Value(5));  // the count cell the names follow
  ws.names().add("DataX", "=OFFSET(Sheet1!$A$1,0,0,Sheet1!$D$1,1)");
  ws.names().add("DataY", "=OFFSET(Sheet1!$B$1,0,0,Sheet1!$D$1,1)");

  WorkbookParts parts;
  auto& charts = parts.of(ws.id()).charts;
  chart::ChartObject& scatter = charts.Add(100, 20, 320, 216);
  scatter.Name("TavoxStat_Histogram");
  chart::Chart& c = scatter.Chart();
  c.ChartType(chart::xlXYScatterLines);
  chart::Series& s = c.SeriesCollection().NewSeries();
  s.Name("=\"Box-Whisker Plots\"");
  s.XValues(chart::SeriesData("=Sheet1!DataX"));
  s.Values(chart::SeriesData("=Sheet1!DataY"));
  s.Trendlines().Add(chart::TrendlineOptions().DisplayEquation(true).DisplayRSquared(true));
  c.HasTitle(true);
  c.ChartTitle().Text("Weights");
  c.ChartArea().Fill().TwoColorGradient(1, 1);
  c.ChartArea().Fill().ForeColor().SchemeColor(2);
  c.ChartArea().Fill().BackColor().SchemeColor(15);
  chart::Series& whisker = c.SeriesCollection().NewSeries();
  whisker.XValues(chart::SeriesData("={2,2}"));
  whisker.Values(chart::SeriesData("=Sheet1!$B$2,Sheet1!$B$7"));
  chart::ChartObject& columns = charts.Add(100, 260, 320, 216);
  columns.Name("User chart");
  columns.Chart().ChartType(chart::xlColumnStacked);
  columns.Chart().SeriesCollection().NewSeries().Values(chart::SeriesData("=Sheet1!$B$1:$B$8"));

  const std::string path = dir.file("charts.xlsx");
  saveXlsx(book, path, &parts);

  EXPECT_EQ(chartObjectNames(path),
            (std::vector<std::string>{"TavoxStat_Histogram", "User chart"}));
  const std::string first = io_test::readPart(path, "xl/charts/chart1.xml");
  // The names resolve to the first five rows now; the series text is that range.
  EXPECT_NE(first.find("<c:f>Sheet1!$A$1:$A$5</c:f>"), std::string::npos);
  EXPECT_NE(first.find("<c:f>Sheet1!$B$1:$B$5</c:f>"), std::string::npos);
  EXPECT_NE(first.find("Box-Whisker Plots"), std::string::npos);
  EXPECT_NE(first.find("<c:scatterChart>"), std::string::npos);
  EXPECT_NE(first.find("<c:dispRSqr val=\"1\"/>"), std::string::npos);
  EXPECT_NE(first.find("<c:dispEq val=\"1\"/>"), std::string::npos);
  // Scheme colours 2 and 15 of the host's palette: white to grey, top to bottom.
  EXPECT_NE(first.find("<a:gradFill"), std::string::npos);
  EXPECT_NE(first.find("<a:srgbClr val=\"FFFFFF\"/>"), std::string::npos);
  EXPECT_NE(first.find("<a:srgbClr val=\"C0C0C0\"/>"), std::string::npos);
  EXPECT_NE(first.find("<c:f>(Sheet1!$B$2,Sheet1!$B$7)</c:f>"), std::string::npos);
  // Constant x values stand in cells of the hidden constants sheet, with their cache.
  std::size_t secondSeries = first.find("<c:ser>", first.find("<c:ser>") + 1);
  ASSERT_NE(secondSeries, std::string::npos);
  EXPECT_NE(first.find("<c:xVal><c:numRef><c:f>TavoChartData!$A$1:$B$1</c:f><c:numCache>"
                       "<c:formatCode>General</c:formatCode><c:ptCount val=\"2\"/>"
                       "<c:pt idx=\"0\"><c:v>2</c:v></c:pt><c:pt idx=\"1\"><c:v>2</c:v></c:pt>",
                       secondSeries),
            std::string::npos);
  EXPECT_NE(io_test::readPart(path, "xl/workbook.xml")
                .find("name=\"TavoChartData\" sheetId=\"4\" state=\"hidden\""),
            std::string::npos);
  const std::string second = io_test::readPart(path, "xl/charts/chart2.xml");
  EXPECT_NE(second.find("<c:grouping val=\"stacked\"/>"), std::string::npos);
  EXPECT_EQ(second.find("<a:gradFill"), std::string::npos);

  // The saved workbook still opens with our reader.
  sheet::Workbook& back = openWorkbook(app, path);
  EXPECT_EQ(back.worksheets().item(1).names().item("DataY").refersTo(),
            "=OFFSET(Sheet1!$B$1,0,0,Sheet1!$D$1,1)");
}

// A chart whose caches span several megabytes goes to the package in pieces as it is written:
// the part reads back whole, every point of both series in order, the second series and the
// group's end after the first one's cache, and the workbook opens with its chart again.
TEST(ChartWriter, AChartOfManyPointsIsWrittenInPiecesThatJoinExactly) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  constexpr int kPoints = 40000;
  for (int r = 0; r < kPoints; ++r) {
    ws.cellStore().setNumber(r, 0, r + 1);
    ws.cellStore().setNumber(r, 1, 1000 + r / 8.0);
  }
  chart::ChartObject& obj = ws.chartObjects().Add(10, 10, 400, 250);
  chart::Chart& c = obj.Chart();
  c.ChartType(chart::xlLineMarkers);
  for (const char* values : {"=Sheet1!$B$1:$B$40000", "=Sheet1!$A$1:$A$40000"}) {
    chart::Series& s = c.SeriesCollection().NewSeries();
    s.XValues(chart::SeriesData("=Sheet1!$A$1:$A$40000"));
    s.Values(chart::SeriesData(values));
  }
  const std::string path = dir.file("points.xlsx");
  saveXlsx(book, path);
  const std::string xml = io_test::readPart(path, "xl/charts/chart1.xml");
  ASSERT_GT(xml.size(), std::size_t(3) << 20);
  EXPECT_TRUE(xml.starts_with("<?xml"));
  EXPECT_TRUE(xml.ends_with("</c:chartSpace>"));
  EXPECT_EQ(io_test::count(xml, "<c:pt idx="), 4u * kPoints);
  const std::size_t second = xml.find("<c:ser><c:idx val=\"1\"/>");
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(xml.rfind("<c:pt idx=\"39999\"><c:v>5999.875</c:v></c:pt>", second), std::string::npos);
  EXPECT_NE(xml.find("<c:pt idx=\"39999\"><c:v>40000</c:v></c:pt></c:numCache>", second), std::string::npos);
  EXPECT_NE(xml.find("</c:lineChart>", second), std::string::npos);
  sheet::Workbook& back = openWorkbook(app, path);
  ASSERT_EQ(back.worksheets().item(1).chartObjects().Count(), 1);
  EXPECT_EQ(back.worksheets().item(1).chartObjects().Item(1).Chart().SeriesCollection().Count(), 2);
}

// A chart of what the library cannot write: columns with a line on the secondary axis, custom
// error bars from a range and from constants, constant values, a title linked to a cell on a
// sheet whose name needs quoting and escaping, and a trendline label placed by hand.
TEST(ChartWriter, OwnChartPartSaysWhatTheModelHolds) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.setName("R&D 数据's");
  for (int i = 1; i <= 4; ++i) {
    ws.cells(i, 1).setValue(Value(i * 10));
    ws.cells(i, 2).setValue(Value(i * 0.5));
    ws.cells(i, 3).setValue(Value(i));
  }
  ws.range("E1").setValue(Value("Yield <by> batch & \"lot\""));

  WorkbookParts parts;
  chart::ChartObject& obj = parts.of(ws.id()).charts.Add(10, 10, 400, 250);
  obj.Name("TavoxStat_Combined");
  chart::Chart& c = obj.Chart();
  chart::Series& bars = c.SeriesCollection().NewSeries();
  bars.Name("Counts");
  bars.Values("='R&D 数据''s'!$A$1:$A$4");
  bars.ErrorBar(chart::xlY, chart::xlErrorBarIncludeBoth, chart::xlErrorBarTypeCustom,
                chart::SeriesData("='R&D 数据''s'!$C$1:$C$4"), chart::SeriesData("={1,2,3,4}"));
  chart::Series& line = c.SeriesCollection().NewSeries();
  line.Name("=\"Rate\"");
  line.Values("='R&D 数据''s'!$B$1:$B$4");
  line.ChartType(chart::xlLineMarkers);
  line.AxisGroup(chart::xlSecondary);
  line.Trendlines().Add(chart::TrendlineOptions().DisplayEquation(true));
  line.Trendlines(1).DataLabel().Left(25);
  line.Trendlines(1).DataLabel().Top(50);
  chart::Series& fixed = c.SeriesCollection().NewSeries();
  fixed.Values("={7,8.5,9,10}");
  fixed.Border().ColorIndex(1);
  c.HasTitle(true);
  c.ChartTitle().Text("='R&D 数据''s'!$E$1");
  c.Axes(chart::xlValue, chart::xlSecondary).MaximumScale(3);

  const std::string path = dir.file("own.xlsx");
  std::vector<LocalText> notes = saveXlsx(book, path, &parts);
  const std::string xml = io_test::readPart(path, "xl/charts/chart1.xml");
  ASSERT_TRUE(wellFormed(xml)) << xml;
  EXPECT_EQ(chartObjectNames(path), std::vector<std::string>{"TavoxStat_Combined"});

  // Two chart groups, each on its own pair of axes; the secondary value axis stands right.
  ASSERT_NE(xml.find("<c:barChart>"), std::string::npos);
  ASSERT_NE(xml.find("<c:lineChart>"), std::string::npos);
  EXPECT_LT(xml.find("<c:barChart>"), xml.find("<c:lineChart>"));
  EXPECT_NE(xml.find("<c:valAx><c:axId val=\"50000022\"/><c:scaling><c:orientation val=\"minMax\"/>"
                     "<c:max val=\"3\"/></c:scaling><c:delete val=\"0\"/><c:axPos val=\"r\"/>"),
            std::string::npos);
  EXPECT_NE(xml.find("<c:catAx><c:axId val=\"50000021\"/><c:scaling><c:orientation val=\"minMax\"/>"
                     "</c:scaling><c:delete val=\"1\"/>"),
            std::string::npos);
  EXPECT_NE(xml.find("<c:crosses val=\"max\"/>"), std::string::npos);

  // Sheet names are quoted as formulas want them and escaped as XML wants them.
  const std::string sheetRef = "'R&amp;D 数据''s'!";
  EXPECT_TRUE(
      inSeries(xml, 0, "c:val")
          .starts_with("<c:val><c:numRef><c:f>" + sheetRef + "$A$1:$A$4</c:f><c:numCache>"));
  EXPECT_NE(inSeries(xml, 0, "c:val").find("<c:pt idx=\"3\"><c:v>40</c:v></c:pt>"),
            std::string::npos);
  // Custom error bars: plus from the range, minus from the constants, each with its numbers.
  const std::string bars0 = inSeries(xml, 0, "c:errBars");
  EXPECT_NE(bars0.find("<c:errBarType val=\"both\"/><c:errValType val=\"cust\"/>"),
            std::string::npos);
  EXPECT_NE(bars0.find("<c:plus><c:numRef><c:f>" + sheetRef + "$C$1:$C$4</c:f>"),
            std::string::npos);
  EXPECT_NE(bars0.find("<c:minus><c:numRef><c:f>TavoChartData!$A$1:$D$1</c:f>"), std::string::npos);
  EXPECT_NE(bars0.find("<c:pt idx=\"3\"><c:v>4</c:v></c:pt>"), std::string::npos);
  // A literal name, and constant values referred to in the constants sheet.
  EXPECT_NE(inSeries(xml, 1, "c:tx").find("<c:v>Rate</c:v>"), std::string::npos);
  EXPECT_NE(inSeries(xml, 2, "c:val").find("<c:f>TavoChartData!$A$2:$D$2</c:f>"),
            std::string::npos);
  EXPECT_NE(inSeries(xml, 2, "c:val").find("<c:pt idx=\"1\"><c:v>8.5</c:v></c:pt>"),
            std::string::npos);
  EXPECT_NE(inSeries(xml, 2, "c:spPr").find("<a:srgbClr val=\"000000\"/>"), std::string::npos);
  // The trendline label at 25, 50 points of a 400 by 250 chart.
  EXPECT_NE(inSeries(xml, 1, "c:trendline").find("<c:x val=\"0.0625\"/><c:y val=\"0.2\"/>"),
            std::string::npos);
  // The title follows its cell and carries the cell's text.
  EXPECT_NE(xml.find("<c:title><c:tx><c:strRef><c:f>" + sheetRef +
                     "$E$1</c:f><c:strCache>"
                     "<c:ptCount val=\"1\"/><c:pt idx=\"0\"><c:v>Yield &lt;by&gt; batch &amp; "
                     "&quot;lot&quot;</c:v></c:pt></c:strCache></c:strRef></c:tx>"),
            std::string::npos);

  // The constants stand in the hidden sheet, one constant per row.
  const std::string constants = io_test::readPart(path, "xl/worksheets/sheet4.xml");
  EXPECT_NE(constants.find("<c r=\"D1\"><v>4</v></c>"), std::string::npos);
  EXPECT_NE(constants.find("<c r=\"B2\"><v>8.5</v></c>"), std::string::npos);
}

// Every chart the library cannot take whole still lands in the file: a chart whose series are
// all constants, and series whose text is a union, an R1C1 reference or a name.
TEST(ChartWriter, ChartsOfConstantsUnionsAndNamesAllLand) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  for (int i = 1; i <= 5; ++i) ws.cells(i, 1).setValue(Value(i * 2));
  ws.names().add("Five", "=Sheet1!$A$1:$A$5");
  WorkbookParts parts;
  auto& charts = parts.of(ws.id()).charts;
  chart::Chart& constants = charts.Add(0, 0, 200, 150).Chart();
  constants.ChartType(chart::xlXYScatterLines);
  for (const char* y : {"={2,2,2}", "={1,1,1}"}) {
    chart::Series& s = constants.SeriesCollection().NewSeries();
    s.XValues("=Sheet1!$A$1,Sheet1!$A$3,Sheet1!$A$5");
    s.Values(y);
  }
  chart::Chart& mixed = charts.Add(0, 200, 200, 150).Chart();
  mixed.ChartType(chart::xlXYScatterLinesNoMarkers);
  chart::Series& s1 = mixed.SeriesCollection().NewSeries();
  s1.Name("=(Sheet1!$A$1,Sheet1!$A$2)");
  s1.XValues("={1,1}");
  s1.Values("=R1C1,R5C1");
  chart::Series& s2 = mixed.SeriesCollection().NewSeries();
  s2.Values("=Sheet1!Five");
  // A series that refers to nothing: the library would drop the whole chart.
  charts.Add(0, 400, 200, 150).Chart().SeriesCollection().NewSeries().Values("=Sheet1!Nowhere");

  const std::string path = dir.file("land.xlsx");
  std::vector<LocalText> notes = saveXlsx(book, path, &parts);
  EXPECT_EQ(chartObjectNames(path).size(), 3u);
  const std::string first = io_test::readPart(path, "xl/charts/chart1.xml");
  const std::string second = io_test::readPart(path, "xl/charts/chart2.xml");
  EXPECT_TRUE(wellFormed(first));
  EXPECT_TRUE(wellFormed(second));
  EXPECT_NE(inSeries(first, 0, "c:xVal").find("<c:f>(Sheet1!$A$1,Sheet1!$A$3,Sheet1!$A$5)</c:f>"),
            std::string::npos);
  EXPECT_NE(inSeries(first, 1, "c:yVal").find("<c:f>TavoChartData!$A$2:$C$2</c:f>"),
            std::string::npos);
  EXPECT_NE(inSeries(second, 0, "c:tx")
                .find("<c:f>(Sheet1!$A$1,Sheet1!$A$2)</c:f><c:strCache>"
                      "<c:ptCount val=\"1\"/><c:pt idx=\"0\"><c:v>2 4</c:v>"),
            std::string::npos);
  EXPECT_NE(inSeries(second, 0, "c:yVal").find("<c:f>(Sheet1!$A$1,Sheet1!$A$5)</c:f>"),
            std::string::npos);
  EXPECT_NE(inSeries(second, 0, "c:yVal").find("<c:pt idx=\"1\"><c:v>10</c:v></c:pt>"),
            std::string::npos);
  EXPECT_NE(inSeries(second, 1, "c:yVal").find("<c:f>Sheet1!$A$1:$A$5</c:f>"), std::string::npos);
  EXPECT_EQ(inSeries(io_test::readPart(path, "xl/charts/chart3.xml"), 0, "c:val"),
            "<c:val><c:numLit><c:ptCount val=\"0\"/></c:numLit>");
  // The series bound to a name keeps the name beside the range, for our reader.
  EXPECT_NE(inSeries(second, 1, "c:yVal").find("<tavo:seriesText>=Sheet1!Five</tavo:seriesText>"), std::string::npos);
  EXPECT_NE(std::find_if(notes.begin(), notes.end(),
                         [&](const LocalText& n) {
                           return n.en.find("refers to nothing") != std::string::npos &&
                                  n.zh.find("不引用任何内容") != std::string::npos;
                         }),
            notes.end());
}

// A chart is anchored to the cell under its corner in the sheet's own rows and columns, so it
// covers the same cells in a program that gives unset rows another height.
TEST(ChartWriter, ChartsAnchorToTheCellsUnderThem) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.range("A1:A2").setValue(formula::Array(2, 1, Value(1)));
  ws.geometry().setRowHeight(5, 5, 30);
  const double top = ws.geometry().top(40);  // 39 rows of 12.75 pt and one of 30
  chart::Chart& c = ws.chartObjects().Add(ws.geometry().left(3) + 6, top + 3, 200, 120).Chart();
  c.ChartType(chart::xlLine);
  c.SeriesCollection().NewSeries().Values(chart::SeriesData("=Sheet1!$A$1:$A$2"));
  const std::string path = dir.file("anchor.xlsx");
  saveXlsx(book, path);
  const std::string xml = io_test::readPart(path, "xl/drawings/drawing1.xml");
  // 6 pt and 3 pt are 8 and 4 pixels, 76200 and 38100 EMU.
  EXPECT_NE(xml.find("<xdr:from><xdr:col>3</xdr:col><xdr:colOff>76200</xdr:colOff><xdr:row>40</xdr:row>"
                     "<xdr:rowOff>38100</xdr:rowOff></xdr:from>"),
            std::string::npos)
      << xml;
}

// A plot area of a given place and size, and axis titles of several lines moved by hand and
// turned horizontal, are said in the chart part and read back as they were.
TEST(ChartWriter, PlacedPlotAreaAndAxisTitlesComeBack) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.range("A1:A3").setValue(formula::Array(3, 1, Value(1)));
  chart::ChartObject& obj = ws.chartObjects().Add(0, 0, 450, 280);
  obj.Name("Placed");
  chart::Chart& c = obj.Chart();
  c.ChartType(chart::xlXYScatterLines);
  c.SeriesCollection().NewSeries().Values("={1,2,3}");
  c.PlotArea().Left(5);
  c.PlotArea().Top(65);
  c.PlotArea().Width(430);
  c.PlotArea().Height(205);
  chart::Axis& y = c.Axes(chart::xlValue);
  y.HasTitle(true);
  y.AxisTitle().Text("Overall\nPp        1.5");
  y.AxisTitle().Orientation(xl::xlHorizontal);
  y.AxisTitle().HorizontalAlignment(xl::xlLeft);
  y.AxisTitle().Left(20);
  y.AxisTitle().Top(3);
  chart::Axis& x = c.Axes(chart::xlCategory);
  x.HasTitle(true);
  x.AxisTitle().Text("Within");
  const std::string path = dir.file("placed.xlsx");
  saveXlsx(book, path);
  const std::string xml = io_test::readPart(path, "xl/charts/chart1.xml");
  ASSERT_TRUE(wellFormed(xml)) << xml;
  EXPECT_NE(xml.find("<c:plotArea><c:layout><c:manualLayout><c:xMode val=\"edge\"/><c:yMode val=\"edge\"/>"
                     "<c:x val=\"0.011111111111111112\"/>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<a:bodyPr rot=\"0\" vert=\"horz\"/>"), std::string::npos);
  EXPECT_NE(xml.find("<a:pPr algn=\"l\">"), std::string::npos);

  // Back in points of the chart's size as its drawing anchor gives it, to a pixel's rounding.
  sheet::Application other;
  sheet::Workbook& back = openWorkbook(other, path);
  chart::Chart& r = back.worksheets().item(1).chartObjects().Item("Placed").Chart();
  EXPECT_NEAR(r.PlotArea().Left(), 5, 0.5);
  EXPECT_NEAR(r.PlotArea().Top(), 65, 0.5);
  EXPECT_NEAR(r.PlotArea().Width(), 430, 0.5);
  EXPECT_NEAR(r.PlotArea().Height(), 205, 0.5);
  const chart::AxisTitle& t = r.Axes(chart::xlValue).AxisTitle();
  EXPECT_EQ(t.Text(), "Overall\nPp        1.5");
  EXPECT_TRUE(t.orientationSet());
  EXPECT_EQ(t.Orientation(), xl::xlHorizontal);
  EXPECT_EQ(t.HorizontalAlignment(), xl::xlLeft);
  EXPECT_NEAR(t.Left(), 20, 0.5);
  EXPECT_NEAR(t.Top(), 3, 0.5);
  EXPECT_FALSE(r.Axes(chart::xlCategory).AxisTitle().orientationSet());
  EXPECT_FALSE(r.Axes(chart::xlCategory).AxisTitle().positionSet());
}

// A scatter series labelled with its points' text categories: each label's text is written
// into the part as it stands (other programs take no label text from cells), points without
// text carry no label, and reading the file back keeps the labels the series' own, live.
TEST(ChartWriter, TextCategoryLabelsOfAScatterSeriesAreWrittenPointByPoint) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  const char* marks[] = {"", "AE", "", "B"};
  for (int i = 1; i <= 4; ++i) {
    ws.cells(i, 1).setValue(Value(10 + i));
    ws.cells(i, 2).setFormula("=\"" + std::string(marks[i - 1]) + "\"");
  }
  ch::Chart& c = ws.chartObjects().Add(10, 10, 300, 200).Chart();
  c.ChartType(ch::xlXYScatterLines);
  ch::Series& s = c.SeriesCollection().NewSeries();
  s.Values("=Sheet1!$A$1:$A$4");
  s.XValues("=Sheet1!$B$1:$B$4");
  s.HasDataLabels(true);
  s.DataLabels().ShowCategoryName(true);
  s.DataLabels().ShowValue(false);
  s.DataLabels().Position(ch::xlLabelPositionAbove);
  s.DataLabels().Font().Bold(true);
  const std::string path = dir.file("labels.xlsx");
  saveXlsx(book, path);
  const std::string xml = io_test::readPart(path, "xl/charts/chart1.xml");
  ASSERT_TRUE(wellFormed(xml));
  const std::string labels = inSeries(xml, 0, "c:dLbls");
  EXPECT_NE(labels.find("<c:dLbl><c:idx val=\"0\"/><c:delete val=\"1\"/></c:dLbl>"), std::string::npos);
  EXPECT_NE(labels.find("<c:dLbl><c:idx val=\"1\"/><c:tx><c:rich>"), std::string::npos);
  EXPECT_NE(labels.find("<a:t>AE</a:t>"), std::string::npos);
  EXPECT_NE(labels.find("<a:t>B</a:t>"), std::string::npos);
  EXPECT_NE(labels.find("<c:delete val=\"1\"/></c:dLbl><c:dLbl><c:idx val=\"3\"/>"), std::string::npos);

  sheet::Application back;
  sheet::Workbook& read = openWorkbook(back, path);
  ch::Series& again = read.worksheets().item(1).chartObjects().Item(1).Chart().SeriesCollection(1);
  EXPECT_TRUE(again.HasDataLabels());
  EXPECT_TRUE(again.DataLabels().ShowCategoryName());
  EXPECT_TRUE(again.formattedPoints().empty());
}

// Whether a series' points are joined: the markers-only scatter joins them once its line is
// given a style (automatic included) or a colour, types with lines unless the line is none.
// The saved part says so (no line is "<a:ln><a:noFill/>", a line has its colour), and the
// series read back joins its points or not as it did.
TEST(ChartWriter, ASeriesLineIsSavedAndReadBackAsItsChartTypeDrawsIt) {
  enum Given { Nothing, Automatic, None, Dashed, Coloured };
  struct Case {
    int type;
    Given line;
    bool joined;
  } const cases[] = {
      {ch::xlXYScatter, Nothing, false},           {ch::xlXYScatter, Automatic, true},
      {ch::xlXYScatter, None, false},              {ch::xlXYScatter, Dashed, true},
      {ch::xlXYScatter, Coloured, true},           {ch::xlXYScatterLinesNoMarkers, Nothing, true},
      {ch::xlXYScatterLines, Automatic, true},     {ch::xlXYScatterLines, None, false},
      {ch::xlLine, Nothing, true},                 {ch::xlLineMarkers, Automatic, true},
      {ch::xlLineMarkers, None, false},
  };
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  for (int i = 1; i <= 3; ++i) ws.cells(i, 1).setValue(Value(i * i));
  for (const Case& k : cases) {
    ch::Chart& c = ws.chartObjects().Add(10, 10, 300, 200).Chart();
    c.ChartType(k.type);
    ch::Series& s = c.SeriesCollection().NewSeries();
    s.Values("=Sheet1!$A$1:$A$3");
    s.XValues("={1,2,3}");
    if (k.line == Automatic) s.Border().LineStyle(xl::xlAutomatic);
    if (k.line == None) s.Border().LineStyle(xl::xlLineStyleNone);
    if (k.line == Dashed) s.Border().LineStyle(xl::xlDash);
    if (k.line == Coloured) s.Border().ColorIndex(3);
    EXPECT_EQ(s.drawsLine(), k.joined) << k.type << " " << k.line;
  }
  const std::string path = dir.file("lines.xlsx");
  saveXlsx(book, path);
  sheet::Application back;
  sheet::Workbook& read = openWorkbook(back, path);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& k = cases[i];
    SCOPED_TRACE(std::to_string(k.type) + " " + std::to_string(k.line));
    const std::string xml = io_test::readPart(path, "xl/charts/chart" + std::to_string(i + 1) + ".xml");
    const std::string line = inSeries(xml, 0, "c:spPr");
    EXPECT_EQ(line.find("<a:ln><a:noFill/></a:ln>") == std::string::npos, k.joined) << xml;
    // A joining line of the automatic colour is written in the workbench's colour of the
    // first series, palette entry 25.
    if (k.joined) {
      EXPECT_NE(line.find(k.line == Coloured ? "FF0000" : "000080"), std::string::npos) << line;
    }
    const ch::Series& again = read.worksheets().item(1).chartObjects().Item(static_cast<long>(i + 1)).Chart().SeriesCollection(1);
    EXPECT_EQ(again.drawsLine(), k.joined);
  }
}

// A marker's look through a save: hollow (no fill), without an edge, coloured, and automatic;
// a hollow one is written as no fill, so that no program fills it with its own colour.
TEST(ChartWriter, MarkerLooksComeBackHollowOnesIncluded) {
  struct Case {
    int background, foreground;
  } const cases[] = {{xl::xlColorIndexNone, 3}, {3, xl::xlColorIndexNone}, {5, 3}, {xl::xlColorIndexAutomatic, 3}};
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  for (int i = 1; i <= 3; ++i) ws.cells(i, 1).setValue(Value(i * i));
  for (const Case& k : cases) {
    ch::Chart& c = ws.chartObjects().Add(10, 10, 300, 200).Chart();
    c.ChartType(ch::xlXYScatter);
    ch::Series& s = c.SeriesCollection().NewSeries();
    s.Values("=Sheet1!$A$1:$A$3");
    s.MarkerStyle(ch::xlMarkerStyleCircle);
    s.MarkerBackgroundColorIndex(k.background);
    s.MarkerForegroundColorIndex(k.foreground);
  }
  const std::string path = dir.file("markers.xlsx");
  saveXlsx(book, path);
  sheet::Application back;
  sheet::Workbook& read = openWorkbook(back, path);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const ch::Series& again = read.worksheets().item(1).chartObjects().Item(static_cast<long>(i + 1)).Chart().SeriesCollection(1);
    EXPECT_EQ(again.MarkerStyle(), ch::xlMarkerStyleCircle);
    // A palette colour comes back as its colour; none and automatic as themselves.
    auto expect = [](const ch::ColorValue& got, int index) {
      if (index > 0)
        EXPECT_EQ(got, ch::ColorValue::rgb(sheet::paletteColor(index)));
      else
        EXPECT_EQ(got.colorIndex(), index);
    };
    expect(again.marker().background(), cases[i].background);
    expect(again.marker().foreground(), cases[i].foreground);
  }
  const std::string hollow = inSeries(io_test::readPart(path, "xl/charts/chart1.xml"), 0, "c:marker");
  EXPECT_NE(hollow.find("<a:noFill/>"), std::string::npos) << hollow;
}

// Categories spanning two columns are written as a reference of two levels with each level's
// texts cached (an outer level where its group begins), read back as the same reference, and
// a file that holds only the cache gives the levels as a constant of a column per level.
TEST(ChartWriter, CategoriesOfTwoColumnsAreTwoLevels) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  const char* outer[] = {"a", "a", "b", "b"};
  for (int i = 1; i <= 4; ++i) {
    ws.cells(i, 1).setValue(Value(std::string(outer[i - 1])));
    ws.cells(i, 2).setValue(Value(static_cast<double>(i % 2 + 1)));
    ws.cells(i, 3).setValue(Value(10.0 * i));
  }
  ch::Chart& c = ws.chartObjects().Add(10, 10, 300, 200).Chart();
  c.ChartType(ch::xlColumnClustered);
  ch::Series& s = c.SeriesCollection().NewSeries();
  s.Values("='Sheet1'!R1C3:R4C3");
  s.XValues("='Sheet1'!R1C1:R4C2");
  const std::string path = dir.file("levels.xlsx");
  saveXlsx(book, path);
  const std::string xml = io_test::readPart(path, "xl/charts/chart1.xml");
  ASSERT_TRUE(wellFormed(xml));
  EXPECT_EQ(inSeries(xml, 0, "c:cat"),
            "<c:cat><c:multiLvlStrRef><c:f>Sheet1!$A$1:$B$4</c:f><c:multiLvlStrCache><c:ptCount val=\"4\"/>"
            "<c:lvl><c:pt idx=\"0\"><c:v>2</c:v></c:pt><c:pt idx=\"1\"><c:v>1</c:v></c:pt><c:pt idx=\"2\"><c:v>2</c:v>"
            "</c:pt><c:pt idx=\"3\"><c:v>1</c:v></c:pt></c:lvl><c:lvl><c:pt idx=\"0\"><c:v>a</c:v></c:pt>"
            "<c:pt idx=\"2\"><c:v>b</c:v></c:pt></c:lvl></c:multiLvlStrCache></c:multiLvlStrRef>");

  sheet::Application back;
  sheet::Workbook& read = openWorkbook(back, path);
  ch::Series& again = read.worksheets().item(1).chartObjects().Item(1).Chart().SeriesCollection(1);
  EXPECT_EQ(again.XValues().formula(), "=Sheet1!$A$1:$B$4");

  // The same part without the reference.
  const std::string edited = dir.file("cache.xlsx");
  io_test::writeFile(edited, io_test::editPart(path, "xl/charts/chart1.xml", [](std::string& part) {
    const std::string ref = "<c:f>Sheet1!$A$1:$B$4</c:f>";
    part.erase(part.find(ref), ref.size());
  }));
  sheet::Application third;
  sheet::Workbook& cached = openWorkbook(third, edited);
  EXPECT_EQ(cached.worksheets().item(1).chartObjects().Item(1).Chart().SeriesCollection(1).XValues().formula(),
            "={\"a\",\"2\";\"a\",\"1\";\"b\",\"2\";\"b\",\"1\"}");
}

// A group of charts is written as one drawing group holding both frames, each at its own
// place, and read back as the same group of the same charts, with nothing noted as not kept.
TEST(ChartWriter, AGroupOfChartsIsOneDrawingGroupBothWays) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  for (int i = 1; i <= 4; ++i) ws.cells(i, 1).setValue(Value(i * 2));
  auto add = [&](const char* name, double left, double top, double width) {
    ch::ChartObject& o = ws.chartObjects().Add(left, top, width, 247.5);
    o.Name(name);
    o.Placement(ch::xlFreeFloating);
    o.Chart().ChartType(ch::xlColumnClustered);
    o.Chart().SeriesCollection().NewSeries().Values("=Sheet1!$A$1:$A$4");
  };
  add("Alone", 600, 10, 200);
  add("Hist", 100, 30, 133.5);
  add("Chart", 233.5, 30, 400.5);
  ws.shapes().Range({"Hist", "Chart"}).Group();
  const std::string path = dir.file("group.xlsx");
  saveXlsx(book, path);
  const std::string xml = io_test::readPart(path, "xl/drawings/drawing1.xml");
  ASSERT_TRUE(wellFormed(xml));
  const std::size_t group = xml.find("<xdr:grpSp>");
  ASSERT_NE(group, std::string::npos);
  const std::string inside = xml.substr(group, xml.find("</xdr:grpSp>") - group);
  EXPECT_NE(inside.find("name=\"Group 4\""), std::string::npos);
  EXPECT_NE(inside.find("name=\"Hist\""), std::string::npos);
  EXPECT_NE(inside.find("name=\"Chart\""), std::string::npos);
  EXPECT_EQ(inside.find("name=\"Alone\""), std::string::npos);
  EXPECT_NE(inside.find("<a:off x=\"2965450\" y=\"381000\"/>"), std::string::npos);  // Chart at 233.5, 30 pt

  sheet::Application back;
  sheet::Workbook& again = openWorkbook(back, path);
  EXPECT_TRUE(again.notKept().empty());  // the group is kept, not a shape left out
  sheet::Worksheet& read = again.worksheets().item(1);
  ASSERT_EQ(read.chartObjects().Count(), 3);
  ASSERT_EQ(read.chartObjects().groups().size(), 1u);
  const ch::ShapeGroup& g = *read.chartObjects().groups().front();
  EXPECT_EQ(g.name, "Group 4");
  ASSERT_EQ(g.items.size(), 2u);
  EXPECT_EQ(g.items[0]->Name(), "Hist");
  // The anchor's cells place a drawing to the pixel (0.75 pt).
  EXPECT_NEAR(g.items[1]->Left(), 233.5, 0.75);
  EXPECT_NEAR(g.items[1]->Top(), 30, 0.75);
  EXPECT_NEAR(g.items[1]->Width(), 400.5, 0.75);
  EXPECT_NEAR(g.items[0]->Height(), 247.5, 0.75);
  EXPECT_EQ(g.items[0]->Placement(), ch::xlFreeFloating);
  EXPECT_EQ(read.shapes().Count(), 2);
}

}  // namespace io_chart_writer_test
}  // namespace platform::io

namespace platform::io {
namespace io_chart_writer_test {

// A 3-D pie is written as one, seen from above, and a series' shadow is written and read
// back; a series without one comes back without.
TEST(ChartWriter, ThreeDPieAndSeriesShadowComeBack) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  for (int i = 1; i <= 3; ++i) ws.cells(i, 1).setValue(Value(i * 10));
  WorkbookParts parts;
  auto& charts = parts.of(ws.id()).charts;
  chart::ChartObject& pie = charts.Add(10, 10, 300, 200);
  pie.Name("TavoxStat_PieChart");
  pie.Chart().ChartType(chart::xl3DPie);
  pie.Chart().SeriesCollection().NewSeries().Values("=Sheet1!$A$1:$A$3");
  chart::ChartObject& bars = charts.Add(10, 220, 300, 200);
  bars.Name("TavoxStat_GanttChart");
  bars.Chart().ChartType(chart::xlBarStacked);
  bars.Chart().SeriesCollection().NewSeries().Values("=Sheet1!$A$1:$A$3");
  chart::Series& shadowed = bars.Chart().SeriesCollection().NewSeries();
  shadowed.Values("=Sheet1!$A$1:$A$3");
  shadowed.Shadow(true);

  const std::string path = dir.file("pie.xlsx");
  EXPECT_TRUE(saveXlsx(book, path, &parts).empty());
  const std::string pieXml = io_test::readPart(path, "xl/charts/chart1.xml");
  ASSERT_TRUE(wellFormed(pieXml)) << pieXml;
  EXPECT_NE(pieXml.find("<c:view3D><c:rotX val=\"30\"/>"), std::string::npos);
  EXPECT_NE(pieXml.find("<c:pie3DChart>"), std::string::npos);
  EXPECT_EQ(pieXml.find("<c:barChart>"), std::string::npos);
  const std::string barXml = io_test::readPart(path, "xl/charts/chart2.xml");
  ASSERT_TRUE(wellFormed(barXml)) << barXml;
  EXPECT_EQ(inSeries(barXml, 0, "c:spPr").find("outerShdw"), std::string::npos);
  EXPECT_NE(inSeries(barXml, 1, "c:spPr").find("<a:effectLst><a:outerShdw"), std::string::npos);

  sheet::Application other;
  sheet::Worksheet& back = openWorkbook(other, path).worksheets().item(1);
  EXPECT_EQ(back.chartObjects().Item("TavoxStat_PieChart").Chart().ChartType(), chart::xl3DPie);
  chart::Chart& gantt = back.chartObjects().Item("TavoxStat_GanttChart").Chart();
  EXPECT_FALSE(gantt.SeriesCollection(1).Shadow());
  EXPECT_TRUE(gantt.SeriesCollection(2).Shadow());
}

// What the host draws in its automatic colours is written out in the colours the workbench
// draws (a file without a theme leaves other programs no colour to take): bars and areas in
// their series' fill with a black edge, a pie's slices point by point, a trendline and
// markers in the series' line colour, error bars black. Colours the model sets stay
// theirs; reading back gives the automatic look again, with no point formatted that was not,
// and saving that again writes the same part.
TEST(ChartWriter, AutomaticLooksAreWrittenOutAndReadBackAutomatic) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  for (int i = 1; i <= 3; ++i) ws.cells(i, 1).setValue(Value(i * 10));
  auto add = [&](int type, int n) -> ch::Chart& {
    ch::Chart& c = ws.chartObjects().Add(10, 10, 300, 200).Chart();
    c.ChartType(type);
    for (int k = 0; k < n; ++k) c.SeriesCollection().NewSeries().Values("=Sheet1!$A$1:$A$3");
    return c;
  };
  ch::Chart& columns = add(ch::xlColumnClustered, 2);
  columns.SeriesCollection(2).Fill().ForeColor().RGB(0x0000FF);  // red
  columns.SeriesCollection(1).Points(2).Border().LineStyle(xl::xlDash);
  columns.SeriesCollection(1).ErrorBar(ch::xlY, ch::xlErrorBarIncludeBoth, ch::xlErrorBarTypeFixedValue,
                                       ch::SeriesData(1.0), {});
  ch::Chart& pie = add(ch::xlPie, 1);
  ch::Interior(pie.SeriesCollection(1).Points(3).Fill()).Color(0x00FF00);  // green
  add(ch::xlAreaStacked, 2);
  ch::Chart& scatter = add(ch::xlXYScatter, 1);
  scatter.SeriesCollection(1).XValues("={1,2,3}");
  scatter.SeriesCollection(1).Trendlines().Add(ch::TrendlineOptions().Type(ch::xlLinear));

  const std::string path = dir.file("looks.xlsx");
  saveXlsx(book, path);
  auto part = [&](const std::string& where, int n) { return io_test::readPart(where, "xl/charts/chart" + std::to_string(n) + ".xml"); };
  const std::string fill = "<a:solidFill><a:srgbClr val=\"";
  const std::string edge = "<a:ln><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill></a:ln>";
  const std::string bar = part(path, 1);
  ASSERT_TRUE(wellFormed(bar)) << bar;
  EXPECT_EQ(inSeries(bar, 0, "c:spPr"), "<c:spPr>" + fill + "9999FF\"/></a:solidFill>" + edge);
  EXPECT_EQ(inSeries(bar, 1, "c:spPr"), "<c:spPr>" + fill + "FF0000\"/></a:solidFill>" + edge);
  // The dashed point keeps its series' fill; the error bars are black.
  EXPECT_NE(inSeries(bar, 0, "c:dPt").find(fill + "9999FF\"/></a:solidFill><a:ln><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill><a:prstDash"), std::string::npos) << bar;
  EXPECT_NE(inSeries(bar, 0, "c:errBars").find(edge), std::string::npos) << bar;
  const std::string slices = part(path, 2);
  ASSERT_TRUE(wellFormed(slices)) << slices;
  EXPECT_EQ(inSeries(slices, 0, "c:spPr"), "<c:spPr>" + edge);
  for (const char* colour : {"9999FF", "993366", "00FF00"}) EXPECT_NE(slices.find(fill + colour), std::string::npos) << colour;
  EXPECT_EQ(io_test::count(slices, "<c:dPt>"), 3u);
  const std::string areas = part(path, 3);
  EXPECT_EQ(inSeries(areas, 1, "c:spPr"), "<c:spPr>" + fill + "993366\"/></a:solidFill>" + edge);
  const std::string points = part(path, 4);
  EXPECT_NE(inSeries(points, 0, "c:trendline").find("<a:ln><a:solidFill><a:srgbClr val=\"000080\"/>"), std::string::npos) << points;
  // The markers of points that no line joins are in the line colour too.
  EXPECT_NE(inSeries(points, 0, "c:marker").find(fill + "000080"), std::string::npos) << points;

  sheet::Application other;
  sheet::Workbook& read = openWorkbook(other, path);
  sheet::Worksheet& back = read.worksheets().item(1);
  ch::Chart& bars = back.chartObjects().Item(1L).Chart();
  EXPECT_EQ(bars.SeriesCollection(1).Fill().colorOf(0).kind, ch::ColorValue::Kind::Automatic);
  EXPECT_EQ(bars.SeriesCollection(1).Border().colorValue().kind, ch::ColorValue::Kind::Automatic);
  EXPECT_EQ(bars.SeriesCollection(2).Fill().colorOf(0), ch::ColorValue::rgb(0x0000FF));
  EXPECT_EQ(bars.SeriesCollection(1).formattedPoints().size(), 1u);
  EXPECT_EQ(bars.SeriesCollection(1).errorBars(ch::xlY)->Border().colorValue().kind, ch::ColorValue::Kind::Automatic);
  const ch::Series& pieBack = back.chartObjects().Item(2L).Chart().SeriesCollection(1);
  ASSERT_EQ(pieBack.formattedPoints().size(), 1u);
  EXPECT_EQ(pieBack.formattedPoints().begin()->first, 3);
  const ch::Series& fitted = back.chartObjects().Item(4L).Chart().SeriesCollection(1);
  EXPECT_EQ(const_cast<ch::Series&>(fitted).Trendlines(1).Border().colorValue().kind, ch::ColorValue::Kind::Automatic);
  const std::string again = dir.file("again.xlsx");
  saveXlsx(read, again);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(part(again, n), part(path, n)) << n;
}

// A font set on the whole chart and then on its parts: the parts' own fonts come back, whatever
// the order the file lists them in.
TEST(ChartWriter, FontsOfLabelsAndAxesSetAfterTheChartsComeBack) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  for (int i = 1; i <= 3; ++i) ws.cells(i, 1).setValue(Value(i * 10));
  ch::Chart& c = ws.chartObjects().Add(10, 10, 300, 200).Chart();
  c.ChartType(ch::xlLineMarkers);
  ch::Series& s = c.SeriesCollection().NewSeries();
  s.Values("=Sheet1!$A$1:$A$3");
  c.ChartArea().Font().Bold(false);
  c.ChartArea().Font().Size(10);
  s.HasDataLabels(true);
  s.DataLabels().ShowValue(true);
  s.DataLabels().Font().Bold(true);
  s.DataLabels().Font().Size(8);
  c.Axes(ch::xlValue).TickLabels().Font().Bold(true);
  const std::string path = dir.file("fonts.xlsx");
  saveXlsx(book, path);

  sheet::Application other;
  sheet::Workbook& read = openWorkbook(other, path);
  ch::Chart& back = read.worksheets().item(1).chartObjects().Item(1L).Chart();
  EXPECT_TRUE(back.SeriesCollection(1).DataLabels().Font().Bold());
  EXPECT_EQ(back.SeriesCollection(1).DataLabels().Font().Size(), 8);
  EXPECT_TRUE(back.Axes(ch::xlValue).TickLabels().Font().Bold());
  EXPECT_FALSE(back.ChartArea().Font().Bold());
  EXPECT_FALSE(back.Axes(ch::xlCategory).TickLabels().Font().Bold());
}

}  // namespace io_chart_writer_test
}  // namespace platform::io
