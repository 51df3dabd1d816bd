// Our writer, then our reader: what the model held comes back.

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <functional>

#include "io_fixture.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/io/open_budget.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/characters.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_roundtrip_test {

using formula::Value;
using sheet::Application;
using sheet::Workbook;
using sheet::Worksheet;

// A small report: data, formulas over it, an array formula, names at both levels (one an
// OFFSET over a count cell), and the house styles.
void buildReport(Workbook& book) {
  // Sheets and cells count from 1 here, while the stores behind them (formats, geometry, merges)
  // count from 0. The second sheet is taken without being added, so the new workbook must already
  // hold at least two.
  Worksheet& data = book.worksheets().item(1);
  data.setName("Data");
  // Fills A2:A11 with 2, 0.5, 2, 6.5, 14, 24.5, 38, 54.5, 74 and 96.5, which sum to 312.5. Row 1
  // is left for the heading, hence i + 2.
  for (int i = 0; i < 10; ++i) data.cells(i + 2, 1).setValue(Value(1.5 * i * i - 3 * i + 2));
  data.range("A1").setValue(Value("x"));
  Worksheet& rep = book.worksheets().item(2);
  rep.setName("Report 1");
  rep.range("A1").setValue(Value("描述统计"));
  // Counts 10 cells. B6, B7, B8 and the name DataY all read this cell, so a wrong value here shows
  // up in several places at once.
  rep.range("B3").setFormula("=COUNT(Data!$A$2:$A$11)");
  rep.range("B4").setFormula("=IF(ISERROR(AVERAGE(Data!$A$2:$A$11)),\"\",AVERAGE(Data!$A$2:$A$11))");
  rep.range("B5").setFormula("=STDEV(Data!$A$2:$A$11)");
  // An array formula in one cell: each value less the mean in B4, squared, summed and divided by
  // the count in B3. Entered as a plain formula it would lose the array flag that the test
  // compares.
  rep.range("B6").setFormulaArray("=SUM((Data!$A$2:$A$11-$B$4)^2)/$B$3");
  // One array formula spread over three cells, so hasArray() and the extent given by
  // currentArray() are tested on a block as well as on the single cell B6.
  rep.range("D1:D3").setFormulaArray("=TRANSPOSE(Data!$A$2:$C$2)");
  // Gives the text Largest(10), and the next line a logical, so the cached results in this column
  // cover numbers, text and booleans.
  rep.range("B7").setFormula("=\"Largest(\"&B3&\")\"");
  rep.range("B8").setFormula("=B3>5");
  rep.range("B9").setValue(Value(0.95));
  book.names().add("AD", "=Data!$A$2:$A$11");
  // The height of the OFFSET comes from B3, so with a count of 10 the name covers A2:A11, the same
  // cells as AD. B10 and B11 therefore both come to 312.5, one through each level of name.
  rep.names().add("DataY", "=OFFSET(Data!$A$2,0,0,'Report 1'!$B$3,1)");
  rep.range("B10").setFormula("=SUM(DataY)");
  rep.range("B11").setFormula("=SUM(AD)");

  // The font is set over the whole block before A1 turns bold, so A1 must come back with all three
  // settings together: name, size and weight.
  auto cells = rep.range("A1:B11");
  cells.font().setName("宋体");
  cells.font().setSize(9);
  rep.range("A1").font().setBold(true);
  rep.range("B9").interior().setColorIndex(34);
  rep.range("B9").setNumberFormat("0.00%");
  rep.range("A3").setHorizontalAlignment(sheet::xlRight);
  rep.range("A3:B8").borders().setLineStyle(sheet::xlContinuous);
  // A frame of its own below the ruled block A3:B8. Only the four outer edges are set, so the
  // inner lines of A10:B11 stay without this double line.
  auto frame = rep.range("A10:B11");
  for (int edge : {sheet::xlEdgeLeft, sheet::xlEdgeTop, sheet::xlEdgeBottom, sheet::xlEdgeRight}) {
    frame.borders(edge).setLineStyle(sheet::xlDouble);
    // 255 is pure red, because the low byte of the colour value holds the red part.
    frame.borders(edge).setColor(255);
  }
}

// Saves the report with sheet parts held by the caller, opens the file in the same application and
// compares the two workbooks while both are open. Values, formulas, names, formats, sizes, merges,
// validation and comments are each compared with the model or with the constants it was built
// from.
TEST(RoundTrip, CellsFormulasNamesAndStylesComeBack) {
  io_test::TempDir dir;
  Application app;
  Workbook& book = app.workbooks().add();
  buildReport(book);
  WorkbookParts parts;
  Worksheet& rep = book.worksheets().item("Report 1");
  // Parts are looked up by sheet id. After the file is opened the sheet is another object, so its
  // parts are asked for with the id of rep2, not with this one.
  auto& rp = parts.of(rep.id());
  // Geometry takes a first and a last index counted from 0: this is column A alone, then column C,
  // then row 1.
  rp.geometry.setColumnWidth(0, 0, 20);
  rp.geometry.setColumnWidth(2, 2, 1);
  rp.geometry.setRowHeight(0, 0, 24);
  // The area is sheet, first row, first column, last row, last column, counted from 0: 12, 0, 12,
  // 2 is A13:C13. Its text goes into A13, the top left cell.
  rp.merges.merge({rep.id(), 12, 0, 12, 2});
  rep.range("A13").setValue(Value("merged title"));
  // The five rules differ in form: no alert style given, a bound that is a formula, a list without
  // an operator, and a comparison with one operand. Absent options must come back as the reader's
  // rule holds them, since whole rules are compared below.
  rp.validation.add({rep.range("B9").firstArea()}, sheet::xlValidateDecimal, std::nullopt,
                    sheet::xlBetween, "0", "1");
  // The upper bound is a formula that points at the validated cell itself, so it must be kept as
  // formula text and not as the number 10.
  rp.validation.add({rep.range("B3").firstArea()}, sheet::xlValidateWholeNumber, std::nullopt,
                    sheet::xlBetween, "0", "=$B$3");
  rp.validation.add({rep.range("C1:C2").firstArea()}, sheet::xlValidateList, sheet::xlValidAlertWarning,
                    std::nullopt, "甲,乙,丙");
  rp.validation.add({rep.range("B11").firstArea()}, sheet::xlValidateWholeNumber,
                    sheet::xlValidAlertStop, sheet::xlNotEqual, "0");
  // Adds the error texts to the rule already stored for B11. The characters <, > and & have to be
  // escaped in the XML and restored on reading.
  rp.validation.modify({rep.range("B11").firstArea()}, [](sheet::ValidationRule& r) {
    r.errorTitle = "^_^";
    r.errorMessage = "Order <> 0 & whole";
  });
  // Row 2, column 0 is cell A3. The text mixes Chinese with markup characters, so both the
  // encoding and the escaping of the comments part are exercised.
  rp.comments.add(2, 0, "输入数据 & <notes>", "Tavo");

  const std::string path = dir.file("report.xlsx");
  saveXlsx(book, path, &parts);

  WorkbookParts readParts;
  // Opening in the same application leaves the first workbook open, which is why the loops below
  // can compare the two cell by cell.
  Workbook& back = openWorkbook(app, path, &readParts);
  // The report fills two sheets and the third stays empty, so this also shows that an empty sheet
  // is written and read.
  ASSERT_EQ(back.sheetList().size(), 3u);
  Worksheet& rep2 = back.worksheets().item("Report 1");
  Worksheet& data2 = back.worksheets().item("Data");

  // Every cell of the used range: the same formula text and the same value.
  for (Worksheet* ws : {&book.worksheets().item("Data"), &rep}) {
    Worksheet& other = back.worksheets().item(ws->name());
    auto used = ws->usedRange();
    // item() on a range counts from 1 and runs through its cells, hence the inclusive upper bound.
    for (std::int64_t i = 1; i <= used.count(); ++i) {
      auto a = used.item(i);
      // The address is taken without dollar signs and looked up on the other sheet, so cells are
      // matched by position and not by their order in the file.
      auto b = other.range(a.address(false, false));
      SCOPED_TRACE(ws->name() + "!" + a.address(false, false));
      EXPECT_EQ(a.hasFormula(), b.hasFormula());
      EXPECT_EQ(a.hasArray(), b.hasArray());
      // currentArray() is asked for only inside an array. Comparing its address shows that D1:D3
      // came back as one block of three and not as three separate formulas.
      if (a.hasArray()) {
        EXPECT_EQ(a.currentArray().address(), b.currentArray().address());
      }
      EXPECT_EQ(a.formula(), b.formula());
      EXPECT_EQ(a.value(), b.value());
    }
  }
  // B10 depends on the sheet level name, the OFFSET and the count cell together, so it is right
  // only if all three were restored.
  EXPECT_EQ(rep2.range("B10").value(), rep.range("B10").value());
  EXPECT_EQ(data2.range("A1").value(), Value("x"));

  // Names at both levels, definitions as written.
  EXPECT_EQ(back.names().item("AD").refersTo(), "=Data!$A$2:$A$11");
  EXPECT_EQ(rep2.names().item("DataY").refersTo(), rep.names().item("DataY").refersTo());

  // Formats.
  const auto& f = rep2.formats().at(0, 0);
  EXPECT_EQ(f.font.name, "宋体");
  EXPECT_EQ(f.font.size, 9);
  EXPECT_TRUE(f.font.bold);
  const auto& in = rep2.formats().at(8, 1);
  EXPECT_TRUE(in.interior.hasFill());
  // The model was given a palette index, but the format holds the colour it resolves to, so the
  // comparison is with the palette entry 34 and not with the number 34.
  EXPECT_EQ(in.interior.color.value, sheet::paletteColor(34));
  EXPECT_EQ(in.numberFormat, "0.00%");
  EXPECT_EQ(rep2.formats().at(2, 0).alignment.horizontal, sheet::xlRight);
  // B5 lies inside A3:B8, so its top line is an inner one: setting the borders of a range reaches
  // the lines between its cells too.
  EXPECT_EQ(rep2.formats().at(4, 1).border(sheet::Side::Top).lineStyle, sheet::xlContinuous);
  const auto& edge = rep2.formats().at(9, 0).border(sheet::Side::Left);
  EXPECT_EQ(edge.lineStyle, sheet::xlDouble);
  EXPECT_EQ(edge.color.value, 255);

  // Sizes and merged cells.
  const SheetParts* p2 = readParts.find(rep2.id());
  ASSERT_NE(p2, nullptr);
  // Sizes are compared with a small tolerance because the file keeps them in its own units, and
  // the way there and back may round them.
  EXPECT_NEAR(p2->geometry.columnWidth(0), 20, 0.01);
  EXPECT_NEAR(p2->geometry.columnWidth(2), 1, 0.01);
  EXPECT_NEAR(p2->geometry.rowHeight(0), 24, 0.01);
  ASSERT_EQ(p2->merges.all().size(), 1u);
  EXPECT_EQ(p2->merges.all()[0].row1, 12);
  EXPECT_EQ(p2->merges.all()[0].col2, 2);
  EXPECT_EQ(rep2.range("A13").value(), Value("merged title"));

  // Validation and comments.
  ASSERT_EQ(p2->validation.entries().size(), rp.validation.entries().size());
  for (std::size_t i = 0; i < rp.validation.entries().size(); ++i) {
    SCOPED_TRACE(i);
    const auto& want = rp.validation.entries()[i];
    // The rule is looked up by the first cell of its area and not by index, so the order in which
    // the file lists the rules does not matter.
    const auto* got = p2->validation.find(want.areas.front().row1, want.areas.front().col1);
    ASSERT_NE(got, nullptr);
    // Compares the whole rule at once, which includes the formulas, the operator and the error
    // texts set through modify().
    EXPECT_EQ(*got, want.rule);
  }
  ASSERT_EQ(p2->comments.count(), 1u);
  // The last field is the one that shows the comment all the time; it was not set, so it must come
  // back false.
  EXPECT_EQ(*p2->comments.find(2, 0), (sheet::Comment{"输入数据 & <notes>", "Tavo", false}));
}

// Without parts of the caller's, the worksheet's own stores are saved and filled.
TEST(RoundTrip, TheWorksheetsOwnPartsComeBack) {
  io_test::TempDir dir;
  Application app;
  Workbook& book = app.workbooks().add();
  Worksheet& ws = book.worksheets().item(1);
  ws.range("A1").setValue(Value("title"));
  ws.range("B2").setValue(Value(0.5));
  // Row 0, columns 0 to 3, which is A1:D1. The check below looks at the last column, 3.
  ws.merges().merge({ws.id(), 0, 0, 0, 3});
  ws.geometry().setColumnWidth(1, 1, 15);
  ws.validations().add({ws.range("B2").firstArea()}, sheet::xlValidateDecimal, std::nullopt,
                       sheet::xlBetween, "0", "1");
  ws.comments().add(1, 1, "a share", "Tavo");
  chart::ChartObject& obj = ws.chartObjects().Add(10, 40, 200, 150);
  obj.Name("TavoxStat_Pie");
  obj.Chart().ChartType(chart::xlPie);
  // Relies on the first sheet of a new workbook being called Sheet1, as this test does not name
  // it.
  obj.Chart().SeriesCollection().NewSeries().Values(chart::SeriesData("=Sheet1!$B$2"));
  const std::string path = dir.file("own.xlsx");
  // No parts are passed, so the merges, sizes, validation, comments and charts come from the
  // worksheet itself, and the open below puts them back there.
  saveXlsx(book, path);

  Workbook& back = openWorkbook(app, path);
  Worksheet& b = back.worksheets().item(1);
  ASSERT_EQ(b.merges().all().size(), 1u);
  EXPECT_EQ(b.merges().all()[0].col2, 3);
  EXPECT_NEAR(b.geometry().columnWidth(1), 15, 0.01);
  ASSERT_NE(b.validations().find(1, 1), nullptr);
  // The second operand is the one most easily lost: it is the upper bound of the between rule, 1,
  // kept as text.
  EXPECT_EQ(b.validations().find(1, 1)->formula2, "1");
  ASSERT_NE(b.comments().find(1, 1), nullptr);
  EXPECT_EQ(b.comments().find(1, 1)->text, "a share");
  // Takes the path and not the workbook, so the chart's name is checked in the file and not in the
  // model that was read.
  EXPECT_EQ(chartObjectNames(path), std::vector<std::string>{"TavoxStat_Pie"});
}

// The rows a file hides are hidden when its formulas are computed on open: SUBTOTAL 101 to 111
// and AGGREGATE's options 1, 3, 5 and 7 leave them out at once (LibreOffice gives the same).
TEST(RoundTrip, HiddenRowsAreLeftOutWhenTheFileIsComputed) {
  io_test::TempDir dir;
  Application app;
  Workbook& book = app.workbooks().add();
  Worksheet& ws = book.worksheets().item(1);
  // With powers of two, each set of rows has a sum of its own, so a wrong total tells which rows
  // were counted.
  for (int i = 0; i < 8; ++i) ws.cells(i + 1, 1).setValue(Value(double(1 << i)));  // 1, 2, 4 ... 128
  ws.range("B1").setFormula("=SUBTOTAL(109,A1:A8)");
  // Function 9 leaves out filtered rows but keeps rows hidden by hand, so it should still give the
  // full 255 and serves as the contrast to 109.
  ws.range("B2").setFormula("=SUBTOTAL(9,A1:A8)");
  // Function 14 is LARGE, option 5 ignores hidden rows and the last argument asks for the largest.
  // Row 8 holds 128 but is hidden, so the answer is 64 from row 7.
  ws.range("B3").setFormula("=AGGREGATE(14,5,A1:A8,1)");
  // Function 102 counts numbers in visible rows: 8 less the 3 hidden ones leaves 5.
  ws.range("B4").setFormula("=SUBTOTAL(102,A1:A8)");
  // Row indexes count from 0 here, so 2, 5 and 7 carry the values 4, 32 and 128.
  for (int row : {2, 5, 7}) ws.geometry().setRowHidden(row, row, true);  // rows 3, 6 and 8
  const std::string path = dir.file("hidden.xlsx");
  saveXlsx(book, path);

  // The results are read from the opened workbook, so they depend on the hidden rows being known
  // by the time its formulas are computed.
  Worksheet& b = openWorkbook(app, path).worksheets().item(1);
  EXPECT_EQ(b.range("B1").value().asNumber(), 91.0);  // 255 less 4, 32 and 128
  EXPECT_EQ(b.range("B2").value().asNumber(), 255.0);
  EXPECT_EQ(b.range("B3").value().asNumber(), 64.0);
  EXPECT_EQ(b.range("B4").value().asNumber(), 5.0);
}

// Charts keep the cells they are tied to and their placement through the file: each
// placement's corners come back in the same cells at the same offsets (whole pixels, as the
// file keeps them) on a sheet of its own widths and heights, and a chart that moves with its
// cells still moves when a column is widened after the file is opened.
TEST(RoundTrip, ChartsKeepTheirCellAnchorsAndPlacement) {
  io_test::TempDir dir;
  Application app;
  Workbook& book = app.workbooks().add();
  Worksheet& ws = book.worksheets().item(1);
  ws.setName("Sheet1");
  ws.range("A1").setValue(Value(1.0));
  // Columns B and C and row 4 get sizes that are not the default, so a reader that placed charts
  // by default sizes would land in other cells.
  ws.geometry().setColumnWidth(1, 2, 20);
  ws.geometry().setRowHeight(3, 3, 30);
  const int placements[] = {chart::xlMoveAndSize, chart::xlMove, chart::xlFreeFloating};
  for (int p : placements) {
    // The corner is 15 points into column C and 6 points into row 4. At 0.75 points to a pixel
    // that is 20 and 8 pixels, both whole, so from() can be compared exactly.
    chart::ChartObject& o = ws.chartObjects().Add(ws.geometry().left(2) + 15, ws.geometry().top(3) + 6, 240, 90);
    // The name ends in the number of the placement, which makes Placed1 the chart that moves and
    // sizes, Placed2 the one that only moves and Placed3 the free one. The lines at the end use
    // these names directly.
    o.Name("Placed" + std::to_string(p));
    o.Placement(p);
    o.Chart().SeriesCollection().NewSeries().Values(chart::SeriesData("=Sheet1!$A$1"));
  }
  const std::string path = dir.file("anchors.xlsx");
  saveXlsx(book, path);

  Workbook& back = openWorkbook(app, path);
  Worksheet& b = back.worksheets().item(1);
  ASSERT_EQ(b.chartObjects().Count(), 3);
  for (int p : placements) {
    SCOPED_TRACE(p);
    const chart::ChartObject& was = ws.chartObjects().Item("Placed" + std::to_string(p));
    const chart::ChartObject& o = b.chartObjects().Item("Placed" + std::to_string(p));
    EXPECT_EQ(o.Placement(), p);
    EXPECT_EQ(o.from(), was.from());
    EXPECT_EQ(o.to().col, was.to().col);
    EXPECT_EQ(o.to().row, was.to().row);
    // The far corner may differ by up to 0.75 points, which is one pixel, because its offset
    // follows from the width and is rounded to whole pixels in the file.
    EXPECT_NEAR(o.to().colOffset, was.to().colOffset, 0.75);
    EXPECT_NEAR(o.to().rowOffset, was.to().rowOffset, 0.75);
    EXPECT_DOUBLE_EQ(o.Left(), was.Left());
    EXPECT_DOUBLE_EQ(o.Top(), was.Top());
  }
  // Copies of the numbers, taken before the columns change; the checks below compare the moved
  // charts with them.
  const double left = b.chartObjects().Item("Placed1").Left(), width = b.chartObjects().Item("Placed1").Width();
  b.geometry().setColumnWidth(0, 0, 20);  // A: 145 pixels
  // The chart starts 15 points into C, which is 108.75 wide, so 146.25 of its 240 points lie
  // beyond C and cover all of D at its default 48.
  b.geometry().setColumnWidth(3, 3, 20);  // D, under the charts
  // What each widened column gains in points: 145 pixels are 108.75, less the default 48, which
  // leaves 60.75.
  const double wider = 145 * 0.75 - 48;
  // Column A lies to the left of the chart, so widening it moves the chart by 60.75. D lies under
  // it and stretches it by the same amount, from 240 to 300.75.
  EXPECT_DOUBLE_EQ(b.chartObjects().Item("Placed1").Left(), left + wider);
  EXPECT_NEAR(b.chartObjects().Item("Placed1").Width(), width + wider, 1e-9);
  // Placed2 moves but does not size, so D leaves its width alone. Placed3 is free of the cells and
  // keeps even its left edge.
  EXPECT_NEAR(b.chartObjects().Item("Placed2").Width(), 240, 1e-9);
  EXPECT_DOUBLE_EQ(b.chartObjects().Item("Placed3").Left(), left);
}

// A data-collection sheet: gridlines hidden, protected with its input cells unlocked. The
// file keeps both, and the sheet read back still takes input in its unlocked cells only.
TEST(RoundTrip, ProtectionWithUnlockedCellsAndHiddenGridlinesComeBack) {
  io_test::TempDir dir;
  Application app;
  Workbook& book = app.workbooks().add();
  Worksheet& ws = book.worksheets().item(1);
  ws.range("A1").setFormula("=SUM(B1:B3)");
  // Cells are locked unless told otherwise, so the input cells are unlocked one range at a time,
  // and before protect(), while formats may still be changed.
  ws.range("B1:B3").format().setLocked(false);
  ws.setDisplayGridlines(false);
  ws.protect();
  // Placed after ws, so it is sheet 2 in the file. It is neither protected nor without gridlines,
  // which shows below that the settings of one sheet do not spill over to the next.
  Worksheet& open = book.worksheets().add(nullptr, &ws);
  const std::string path = dir.file("protected.xlsx");
  saveXlsx(book, path);

  Workbook& back = openWorkbook(app, path);
  Worksheet& b = back.worksheets().item(1);
  EXPECT_TRUE(b.protectContents());
  EXPECT_FALSE(b.displayGridlines());
  EXPECT_EQ(b.range("B2").format().locked(), false);
  // Writing to an unlocked cell of the protected sheet must succeed, and A1 then recalculates to 5
  // although A1 itself is locked.
  b.range("B2").setValue(Value(5.0));
  EXPECT_EQ(b.range("A1").value(), Value(5.0));
  // A1 was never unlocked, so protection must refuse the write with an exception and not drop it
  // silently.
  EXPECT_THROW(b.range("A1").setValue(Value(1.0)), std::runtime_error);
  EXPECT_FALSE(back.worksheets().item(2).protectContents());
  EXPECT_TRUE(back.worksheets().item(2).displayGridlines());
  (void)open;
}

namespace ch = platform::chart;

// The host's colour value of red, green and blue.
constexpr long rgb(long r, long g, long b) { return r | g << 8 | b << 16; }

// Charts of the kinds the reports draw, on a sheet with their data.
void buildCharts(Worksheet& ws) {
  // The series formulas below spell out Sheet1, so the sheet is named here and does not depend on
  // a default.
  ws.setName("Sheet1");
  ws.range("A1").setValue(Value("x"));
  ws.range("B1").setValue(Value("Freq"));
  ws.range("C1").setValue(Value("Fit"));
  for (int i = 0; i < 5; ++i) {
    // The columns hold x = 1 to 5, Freq = 1, 3, 5, 7, 9 and Fit = 0, 1.5, 3, 4.5, 6, in rows 2 to
    // 6 below the headings.
    ws.cells(i + 2, 1).setValue(Value(i + 1.0));
    ws.cells(i + 2, 2).setValue(Value(2.0 * i + 1));
    ws.cells(i + 2, 3).setValue(Value(i * 1.5));
  }

  ch::ChartObject& sc = ws.chartObjects().Add(12, 30, 300, 180);
  sc.Name("TavoxStat_Scatter");
  ch::Chart& s = sc.Chart();
  s.ChartType(ch::xlXYScatterLines);
  ch::Series& s1 = s.SeriesCollection().NewSeries();
  // This name is a reference to a cell, while the second series has a plain text for a name. The
  // file stores the two differently, and both must come back as they were given.
  s1.Name("=Sheet1!$B$1");
  s1.XValues(ch::SeriesData("=Sheet1!$A$2:$A$6"));
  s1.Values(ch::SeriesData("=Sheet1!$B$2:$B$6"));
  // rgb() puts red in the low byte, so this is 255, while the blue of the markers below is 255
  // shifted by 16 bits, 16711680. Swapped bytes would show as exchanged red and blue.
  s1.Border().Color(rgb(255, 0, 0));
  s1.MarkerStyle(ch::xlMarkerStyleSquare);
  s1.MarkerSize(7);
  s1.MarkerBackgroundColor(rgb(0, 0, 255));
  // Asks for both the equation and R squared on a trendline whose kind is left at its default.
  s1.Trendlines().Add(ch::TrendlineOptions().DisplayEquation(true).DisplayRSquared(true));
  ch::Series& s2 = s.SeriesCollection().NewSeries();
  s2.Name("Constant x");
  // Constant x values inside the formula instead of cells. The reader must give back the same
  // array text and no reference to where the file keeps them.
  s2.XValues(ch::SeriesData("={1,2,3,4,5}"));
  s2.Values(ch::SeriesData("=Sheet1!$C$2:$C$6"));
  s.HasTitle(true);
  s.ChartTitle().Text("Fitted line");
  // Minimum and maximum are both fixed on the two axes, but the major unit only on the value axis,
  // so the category axis tests a unit that stays automatic beside fixed limits.
  s.Axes(ch::xlCategory).MinimumScale(0);
  s.Axes(ch::xlCategory).MaximumScale(6);
  s.Axes(ch::xlValue).MinimumScale(-1);
  s.Axes(ch::xlValue).MaximumScale(10);
  s.Axes(ch::xlValue).MajorUnit(2.5);
  s.Axes(ch::xlValue).HasTitle(true);
  s.Axes(ch::xlValue).AxisTitle().Text("Frequency");
  s.Legend().Position(ch::xlLegendPositionBottom);

  // 330.75 points are 441 whole pixels, so a position that is not a whole number of points can
  // still come back exactly.
  ch::ChartObject& hist = ws.chartObjects().Add(330.75, 45, 240, 160);
  hist.Name("TavoxStat_Histogram");
  ch::Chart& h = hist.Chart();
  h.ChartType(ch::xlColumnClustered);
  ch::Series& h1 = h.SeriesCollection().NewSeries();
  h1.XValues(ch::SeriesData("=Sheet1!$A$2:$A$6"));
  h1.Values(ch::SeriesData("=Sheet1!$B$2:$B$6"));
  h1.Interior().Color(rgb(153, 204, 255));
  h1.Border().Color(rgb(0, 0, 128));
  // Turned off explicitly, so the comparison covers a chart without a legend beside others that
  // place theirs at the bottom and the top.
  h.HasLegend(false);
  // The gradient is made first and its two colours set afterwards. They are the fill colours 0 and
  // 1 that expectSameChart() compares.
  h.ChartArea().Fill().TwoColorGradient(ch::msoGradientHorizontal, 1);
  h.ChartArea().Fill().ForeColor().RGB(rgb(255, 255, 255));
  h.ChartArea().Fill().BackColor().RGB(rgb(192, 192, 192));

  ch::ChartObject& line = ws.chartObjects().Add(20, 250, 260, 170);
  line.Name("TavoxStat_Line");
  ch::Chart& l = line.Chart();
  l.ChartType(ch::xlLineMarkers);
  ch::Series& l1 = l.SeriesCollection().NewSeries();
  l1.Name("=Sheet1!$C$1");
  l1.XValues(ch::SeriesData("=Sheet1!$A$2:$A$6"));
  l1.Values(ch::SeriesData("=Sheet1!$C$2:$C$6"));
  l1.MarkerStyle(ch::xlMarkerStyleDiamond);
  // Only the maximum is fixed; the minimum and the unit must come back as automatic and not as the
  // numbers worked out for them.
  l.Axes(ch::xlValue).MaximumScale(8);
  l.Legend().Position(ch::xlLegendPositionTop);

  ch::ChartObject& pie = ws.chartObjects().Add(300, 250, 200, 170);
  pie.Name("TavoxStat_Pie");
  ch::Chart& p = pie.Chart();
  p.ChartType(ch::xlPie);
  ch::Series& p1 = p.SeriesCollection().NewSeries();
  p1.XValues(ch::SeriesData("=Sheet1!$A$2:$A$6"));
  p1.Values(ch::SeriesData("=Sheet1!$B$2:$B$6"));
  // Turning labels on shows the values; ShowPercent is then added to that, and the comparison
  // looks at both flags.
  p1.HasDataLabels(true);
  p1.DataLabels().ShowPercent(true);
  p.HasTitle(true);
  p.ChartTitle().Text("Shares");
}

// What a chart object holds that a save and an open must keep.
void expectSameChart(ch::ChartObject& want, ch::ChartObject& got) {
  // Puts the chart's name on every failure below, since one caller runs this helper over all the
  // charts of a sheet.
  SCOPED_TRACE(want.Name());
  EXPECT_EQ(got.Name(), want.Name());
  // Positions and sizes may differ by one point, as the file holds cells and offsets and the
  // points are worked out again from them.
  EXPECT_NEAR(got.Left(), want.Left(), 1);
  EXPECT_NEAR(got.Top(), want.Top(), 1);
  EXPECT_NEAR(got.Width(), want.Width(), 1);
  EXPECT_NEAR(got.Height(), want.Height(), 1);
  ch::Chart& a = want.Chart();
  ch::Chart& b = got.Chart();
  EXPECT_EQ(b.ChartType(), a.ChartType());
  // An ASSERT in this helper leaves the helper and not the test, so a wrong count stops the series
  // loop from reaching past the end while the caller goes on to its next chart.
  ASSERT_EQ(b.SeriesCollection().Count(), a.SeriesCollection().Count());
  for (long i = 1; i <= a.SeriesCollection().Count(); ++i) {
    SCOPED_TRACE("series " + std::to_string(i));
    ch::Series& x = a.SeriesCollection(i);
    ch::Series& y = b.SeriesCollection(i);
    // Compared series by series, because one chart may mix types and axis groups, as in the test
    // with a column series on a line chart.
    EXPECT_EQ(y.ChartType(), x.ChartType());
    EXPECT_EQ(y.AxisGroup(), x.AxisGroup());
    EXPECT_EQ(y.Name(), x.Name());
    EXPECT_EQ(y.Values(), x.Values());
    EXPECT_EQ(y.XValues(), x.XValues());
    EXPECT_EQ(y.Border().colorValue(), x.Border().colorValue());
    EXPECT_EQ(y.Fill().colorOf(0), x.Fill().colorOf(0));
    EXPECT_EQ(y.MarkerStyle(), x.MarkerStyle());
    // With an automatic style the host picks the marker, so its size means something only when a
    // style was set.
    if (x.MarkerStyle() != ch::xlMarkerStyleAutomatic) {
      EXPECT_EQ(y.MarkerSize(), x.MarkerSize());
    }
    EXPECT_EQ(y.marker().background(), x.marker().background());
    EXPECT_EQ(y.HasDataLabels(), x.HasDataLabels());
    if (x.HasDataLabels()) {
      EXPECT_EQ(y.DataLabels().ShowPercent(), x.DataLabels().ShowPercent());
      EXPECT_EQ(y.DataLabels().ShowValue(), x.DataLabels().ShowValue());
    }
    ASSERT_EQ(y.Trendlines().Count(), x.Trendlines().Count());
    for (long t = 1; t <= x.Trendlines().Count(); ++t) {
      ch::Trendline& tx = x.Trendlines(t);
      ch::Trendline& ty = y.Trendlines(t);
      EXPECT_EQ(ty.Type(), tx.Type());
      EXPECT_EQ(ty.DisplayEquation(), tx.DisplayEquation());
      EXPECT_EQ(ty.DisplayRSquared(), tx.DisplayRSquared());
    }
  }
  EXPECT_EQ(b.HasTitle(), a.HasTitle());
  if (a.HasTitle()) {
    EXPECT_EQ(b.title().Text(), a.title().Text());
  }
  EXPECT_EQ(b.HasLegend(), a.HasLegend());
  if (a.HasLegend()) {
    EXPECT_EQ(b.legend().Position(), a.legend().Position());
  }
  // Goes through all four pairs of group and axis type, so an axis that should not be there is
  // noticed as well as one that is lost.
  for (int group : {int(ch::xlPrimary), int(ch::xlSecondary)})
    for (int type : {int(ch::xlCategory), int(ch::xlValue)}) {
      SCOPED_TRACE("axis " + std::to_string(type) + " of group " + std::to_string(group));
      ASSERT_EQ(b.HasAxis(type, group), a.HasAxis(type, group));
      const ch::Axis* x = a.axis(type, group);
      const ch::Axis* y = b.axis(type, group);
      // No axis in the original, for instance on the secondary group of most charts here, and the
      // line above has already checked that the other chart has none either.
      if (!x) continue;
      EXPECT_EQ(y->MinimumScaleIsAuto(), x->MinimumScaleIsAuto());
      EXPECT_EQ(y->MaximumScaleIsAuto(), x->MaximumScaleIsAuto());
      EXPECT_EQ(y->MajorUnitIsAuto(), x->MajorUnitIsAuto());
      // An automatic limit is worked out from the data, so only the flag is compared. The number
      // itself counts when someone fixed it.
      if (!x->MinimumScaleIsAuto()) {
        EXPECT_EQ(y->MinimumScale(), x->MinimumScale());
      }
      if (!x->MaximumScaleIsAuto()) {
        EXPECT_EQ(y->MaximumScale(), x->MaximumScale());
      }
      if (!x->MajorUnitIsAuto()) {
        EXPECT_EQ(y->MajorUnit(), x->MajorUnit());
      }
      EXPECT_EQ(y->HasTitle(), x->HasTitle());
      if (x->HasTitle()) {
        EXPECT_EQ(y->title().Text(), x->title().Text());
      }
    }
  const ch::FillFormat& fa = a.ChartArea().Fill();
  const ch::FillFormat& fb = b.ChartArea().Fill();
  EXPECT_EQ(fb.Type(), fa.Type());
  // Style and the two colours belong to a gradient; for other fills the type alone is compared
  // here.
  if (fa.Type() == ch::msoFillGradient) {
    EXPECT_EQ(fb.GradientStyle(), fa.GradientStyle());
    EXPECT_EQ(fb.colorOf(0), fa.colorOf(0));
    EXPECT_EQ(fb.colorOf(1), fa.colorOf(1));
  }
}

// Saves the four charts of buildCharts() on a sheet with uneven columns and rows, and compares
// each with its original.
TEST(RoundTrip, ChartsComeBackAsTheModelHeldThem) {
  io_test::TempDir dir;
  Application app;
  Workbook& book = app.workbooks().add();
  Worksheet& ws = book.worksheets().item(1);
  buildCharts(ws);
  // Wider columns and a taller row: anchors are cells and offsets, placed back through them.
  ws.geometry().setColumnWidth(1, 2, 14);
  // Row 4 lies above the top edge of some charts and under others, so both the anchor cell and the
  // far corner depend on this height.
  ws.geometry().setRowHeight(3, 3, 30);
  const std::string path = dir.file("charts.xlsx");
  saveXlsx(book, path);

  Workbook& back = openWorkbook(app, path);
  ch::ChartObjects& charts = back.worksheets().item(1).chartObjects();
  ASSERT_EQ(charts.Count(), ws.chartObjects().Count());
  // Charts are paired by index, which also requires the file to keep their order.
  // expectSameChart() then checks the names.
  for (long i = 1; i <= charts.Count(); ++i) expectSameChart(ws.chartObjects().Item(i), charts.Item(i));
}

// Each chart type the reports draw comes back as itself, markers and lines included.
TEST(RoundTrip, ChartTypesComeBack) {
  const int types[] = {ch::xlLine, ch::xlLineStacked, ch::xlXYScatterLinesNoMarkers,
                       ch::xlXYScatterSmoothNoMarkers, ch::xlRadar,
                       ch::xlLineMarkers, ch::xlLineMarkersStacked100, ch::xlXYScatter,
                       ch::xlXYScatterLines, ch::xlXYScatterSmooth, ch::xlColumnClustered,
                       ch::xlColumnStacked, ch::xlColumnStacked100, ch::xlBarClustered,
                       ch::xlBarStacked, ch::xlBarStacked100, ch::xlPie, ch::xlDoughnut,
                       ch::xlArea, ch::xlAreaStacked, ch::xlAreaStacked100, ch::xlRadarMarkers,
                       ch::xlRadarFilled};
  io_test::TempDir dir;
  Application app;
  Workbook& book = app.workbooks().add();
  Worksheet& ws = book.worksheets().item(1);
  ws.setName("Sheet1");
  for (int i = 0; i < 4; ++i) ws.cells(i + 1, 1).setValue(Value(i + 1.0));
  for (int type : types) {
    // The charts lie on top of each other and get no names; they are told apart by their index
    // alone, which matches the index in types.
    ch::Chart& c = ws.chartObjects().Add(0, 0, 200, 150).Chart();
    c.ChartType(type);
    ch::Series& s = c.SeriesCollection().NewSeries();
    // The same cells serve as x and y, since only the type is compared here.
    s.XValues(ch::SeriesData("=Sheet1!$A$1:$A$4"));
    s.Values(ch::SeriesData("=Sheet1!$A$1:$A$4"));
  }
  const std::string path = dir.file("types.xlsx");
  saveXlsx(book, path);
  Workbook& back = openWorkbook(app, path);
  ch::ChartObjects& charts = back.worksheets().item(1).chartObjects();
  // Has to hold before the loop, which uses the chart's index to look into types.
  ASSERT_EQ(charts.Count(), static_cast<long>(std::size(types)));
  for (long i = 1; i <= charts.Count(); ++i) {
    SCOPED_TRACE("chart type " + std::to_string(types[i - 1]));
    // The table counts from 0 and the charts from 1, hence i - 1.
    EXPECT_EQ(charts.Item(i).Chart().ChartType(), types[i - 1]);
    // Whether a line has markers is part of the chart type. If the reader also set a marker style
    // on the series, xlLine and xlLineMarkers would differ in two places at once.
    EXPECT_EQ(charts.Item(i).Chart().SeriesCollection(1).MarkerStyle(), ch::xlMarkerStyleAutomatic);
  }
}

// A series on the secondary axis comes back there, with its own value axis.
TEST(RoundTrip, SecondaryAxisSeriesComesBack) {
  io_test::TempDir dir;
  Application app;
  Workbook& book = app.workbooks().add();
  Worksheet& ws = book.worksheets().item(1);
  buildCharts(ws);
  // Starts from the line chart, so the added column series makes it a mixed chart: the file needs
  // one plot group for each type, each with its axes.
  ch::Chart& c = ws.chartObjects().Item("TavoxStat_Line").Chart();
  ch::Series& s = c.SeriesCollection().NewSeries();
  s.Name("=Sheet1!$B$1");
  s.XValues(ch::SeriesData("=Sheet1!$A$2:$A$6"));
  s.Values(ch::SeriesData("=Sheet1!$B$2:$B$6"));
  s.ChartType(ch::xlColumnClustered);
  // The series goes to the secondary group before that group's value axis is asked for in the next
  // line.
  s.AxisGroup(ch::xlSecondary);
  c.Axes(ch::xlValue, ch::xlSecondary).MaximumScale(20);
  const std::string path = dir.file("secondary.xlsx");
  EXPECT_TRUE(saveXlsx(book, path).empty());

  Workbook& back = openWorkbook(app, path);
  // find() returns a pointer, so a chart that was lost fails the check below and not the
  // comparison.
  ch::ChartObject* got = back.worksheets().item(1).chartObjects().find("TavoxStat_Line");
  ASSERT_NE(got, nullptr);
  expectSameChart(ws.chartObjects().Item("TavoxStat_Line"), *got);
}

// Turned texts come back: value labels read upward, category labels at 45 degrees.
TEST(RoundTrip, TurnedLabelsComeBack) {
  io_test::TempDir dir;
  Application app;
  Workbook& book = app.workbooks().add();
  Worksheet& ws = book.worksheets().item(1);
  buildCharts(ws);
  ch::Chart& c = ws.chartObjects().Item("TavoxStat_Line").Chart();
  ch::Series& s = c.SeriesCollection(1);
  s.HasDataLabels(true);
  s.DataLabels().ShowValue(true);
  // One of the three turned texts. The two named orientations and the plain angle of 45 take
  // different forms, so each kind is set once and read back.
  s.DataLabels().Orientation(ch::xlTickLabelOrientationUpward);
  c.Axes(ch::xlCategory).TickLabels().Orientation(45);
  c.Axes(ch::xlValue).TickLabels().Orientation(ch::xlTickLabelOrientationDownward);
  const std::string path = dir.file("turned.xlsx");
  EXPECT_TRUE(saveXlsx(book, path).empty());

  Workbook& back = openWorkbook(app, path);
  ch::Chart& got = back.worksheets().item(1).chartObjects().Item("TavoxStat_Line").Chart();
  EXPECT_EQ(got.SeriesCollection(1).DataLabels().Orientation(), ch::xlTickLabelOrientationUpward);
  EXPECT_EQ(got.Axes(ch::xlCategory).TickLabels().Orientation(), 45);
  EXPECT_EQ(got.Axes(ch::xlValue).TickLabels().Orientation(), ch::xlTickLabelOrientationDownward);
}

// What a series' labels show and where, its points' labels of their own, and where its
// trendlines' labels stand.
void expectSameLabels(ch::Series& x, ch::Series& y) {
  EXPECT_EQ(y.HasDataLabels(), x.HasDataLabels());
  if (x.HasDataLabels()) {
    const ch::DataLabels& a = x.DataLabels();
    const ch::DataLabels& b = y.DataLabels();
    EXPECT_EQ(b.ShowValue(), a.ShowValue());
    EXPECT_EQ(b.ShowCategoryName(), a.ShowCategoryName());
    EXPECT_EQ(b.ShowSeriesName(), a.ShowSeriesName());
    EXPECT_EQ(b.ShowPercent(), a.ShowPercent());
    // Whether a position was set is compared apart from the position itself, so a default written
    // into the file as if it had been chosen would be noticed.
    EXPECT_EQ(b.positionSet(), a.positionSet());
    EXPECT_EQ(b.Position(), a.Position());
    EXPECT_EQ(b.NumberFormat(), a.NumberFormat());
    EXPECT_EQ(b.Orientation(), a.Orientation());
  }
  // Walks the points formatted in the original and asks for the same index in the other series.
  // Indexes count from 1, and the label is read only where the point has one.
  for (const auto& [index, point] : x.formattedPoints()) {
    SCOPED_TRACE("point " + std::to_string(index));
    ASSERT_EQ(y.Points(index).HasDataLabel(), point->HasDataLabel());
    if (point->HasDataLabel()) {
      EXPECT_EQ(y.Points(index).label().captionSet(), point->label().captionSet());
    }
  }
  ASSERT_EQ(y.Trendlines().Count(), x.Trendlines().Count());
  for (long t = 1; t <= x.Trendlines().Count(); ++t) {
    const ch::DataLabel& a = x.Trendlines(t).label();
    const ch::DataLabel& b = y.Trendlines(t).label();
    // The two sides must agree on whether a place was set before the optionals are read, as
    // reading an empty one is undefined.
    ASSERT_EQ(b.leftSet().has_value(), a.leftSet().has_value());
    ASSERT_EQ(b.topSet().has_value(), a.topSet().has_value());
    if (a.leftSet()) { EXPECT_NEAR(*b.leftSet(), *a.leftSet(), 0.5); }
    // Half a point is allowed, since the file keeps a label's place relative to the chart and the
    // points are computed from it.
    if (a.topSet()) { EXPECT_NEAR(*b.topSet(), *a.topSet(), 0.5); }
    EXPECT_EQ(b.HorizontalAlignment(), a.HorizontalAlignment());
  }
}

// The labels of every chart kind the reports label, set as the reports set them, come back
// from a save: counts on a horizontal histogram (labels turned on and nothing more show the
// values), values inside turned columns with a number format, values above a line, a
// series' name below a mark with the second point's label emptied, and a trendline's
// equation placed by hand.
TEST(RoundTrip, DataLabelsAndTrendlineLabelsComeBack) {
  // The name serves as chart name, series name and trace. The function sets up the labels and runs
  // after the series has its type and data.
  struct Case {
    const char* name;
    int type;
    std::function<void(ch::Series&)> label;
  };
  const Case cases[] = {
      {"ZoneHistogram", ch::xlBarClustered, [](ch::Series& s) { s.HasDataLabels(true); }},
      {"Counts", ch::xlColumnClustered,
       [](ch::Series& s) {
         s.HasDataLabels(true);
         s.DataLabels().ShowValue(true);
         s.DataLabels().Position(ch::xlLabelPositionInsideEnd);
         s.DataLabels().Orientation(ch::xlTickLabelOrientationUpward);
         s.DataLabels().NumberFormat("0.0%");
       }},
      {"Cumulative", ch::xlLineMarkers,
       [](ch::Series& s) {
         s.HasDataLabels(true);
         s.DataLabels().ShowValue(true);
         s.DataLabels().Position(ch::xlLabelPositionAbove);
       }},
      {"Whisker", ch::xlXYScatterLines,
       [](ch::Series& s) {
         s.HasDataLabels(true);
         // Turning labels on also turns on the values, so they are switched off here to leave the
         // series name alone.
         s.DataLabels().ShowValue(false);
         s.DataLabels().ShowSeriesName(true);
         s.DataLabels().Position(ch::xlLabelPositionBelow);
         // The caption of point 2 is an empty text, which is not the same as having no caption:
         // the point must come back with a label of its own.
         s.Points(2).DataLabel().Caption("");
       }},
      {"Fitted", ch::xlXYScatter,
       [](ch::Series& s) {
         s.Trendlines().Add(ch::TrendlineOptions().DisplayEquation(true).DisplayRSquared(true));
         // Left and Top are points inside the chart. They are set on the label of the trendline
         // and not on the series' labels, which stay off in this case.
         s.Trendlines(1).DataLabel().Left(25);
         s.Trendlines(1).DataLabel().Top(50);
         s.Trendlines(1).DataLabel().HorizontalAlignment(ch::xlLeft);
       }},
  };
  io_test::TempDir dir;
  Application app;
  Workbook& book = app.workbooks().add();
  Worksheet& ws = book.worksheets().item(1);
  ws.setName("Sheet1");
  for (int i = 0; i < 5; ++i) {
    ws.cells(i + 1, 1).setValue(Value(i + 1.0));
    ws.cells(i + 1, 2).setValue(Value(0.1 * i + 0.05));
  }
  // All five charts share the same cells, so they differ only in their type and their labels.
  for (const Case& c : cases) {
    ch::ChartObject& obj = ws.chartObjects().Add(10, 10, 300, 200);
    obj.Name(c.name);
    obj.Chart().ChartType(c.type);
    ch::Series& s = obj.Chart().SeriesCollection().NewSeries();
    s.Name(c.name);
    s.XValues(ch::SeriesData("=Sheet1!$A$1:$A$5"));
    s.Values(ch::SeriesData("=Sheet1!$B$1:$B$5"));
    c.label(s);
  }
  // Checks the model before the save: HasDataLabels(true) alone already shows the values. Without
  // this, the comparison after the save could pass with both sides wrong.
  EXPECT_TRUE(ws.chartObjects().Item("ZoneHistogram").Chart().SeriesCollection(1).DataLabels().ShowValue());
  const std::string path = dir.file("labels.xlsx");
  EXPECT_TRUE(saveXlsx(book, path).empty());

  Workbook& back = openWorkbook(app, path);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ch::ChartObject* got = back.worksheets().item(1).chartObjects().find(c.name);
    ASSERT_NE(got, nullptr);
    // The charts are found by name, so their order in the file plays no part here.
    expectSameLabels(ws.chartObjects().Item(c.name).Chart().SeriesCollection(1), got->Chart().SeriesCollection(1));
  }
}

// Conditional formats and a comment shown all the time come back into the sheet's stores.
TEST(RoundTrip, ConditionalFormatsAndCommentVisibilityComeBack) {
  io_test::TempDir dir;
  Application app;
  Workbook& book = app.workbooks().add();
  Worksheet& ws = book.worksheets().item(1);
  ws.range("A1:A5").setValue(Value(3.0));
  // Turns an address on this sheet into the list of areas that add() takes, with a single area in
  // it.
  auto areas = [&](const char* a) { return std::vector<formula::Area>{ws.range(a).firstArea()}; };
  // The formula refers to a cell outside the formatted range, so it must be kept as text and not
  // replaced by the value of C9.
  auto& above = ws.conditions().add(areas("A1:A5"), sheet::xlCellValue, sheet::xlGreater, "=$C$9");
  above.setFontBold(true);
  above.setFontColor(rgb(255, 0, 0));
  // Covers the same cells as the first condition, so their order matters to what is shown; the
  // loop below compares them by index.
  auto& inside = ws.conditions().add(areas("A1:A5"), sheet::xlCellValue, sheet::xlBetween, "1", "2.5");
  inside.setInteriorColor(rgb(255, 255, 153));
  // A formula condition has no operator. It holds for odd rows, so for B1 and B3 of this range.
  auto& odd = ws.conditions().add(areas("B1:B3"), sheet::xlExpression, std::nullopt, "=MOD(ROW(),2)=1");
  odd.setFontItalic(true);
  // add() returns the stored comment, so setting the flag on it changes the store. The second
  // comment keeps the default and is the counterpart for the checks at the end.
  ws.comments().add(0, 0, "shown", "Tavo").visible = true;
  ws.comments().add(1, 0, "hidden", "Tavo");
  const std::string path = dir.file("conditions.xlsx");
  saveXlsx(book, path);

  WorkbookParts parts;
  Workbook& back = openWorkbook(app, path, &parts);
  Worksheet& b = back.worksheets().item(1);
  // Opening with parts fills two places, the sheet's own store and the caller's, and both must
  // hold the same conditions.
  for (const sheet::ConditionalFormatStore* store : {&b.conditions(), &parts.of(b.id()).conditions}) {
    const auto& want = ws.conditions().all();
    const auto& got = store->all();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i]->type, want[i]->type);
      // The operator says something only for conditions on the cell's value; for a formula
      // condition it is left out of the comparison.
      if (want[i]->type == sheet::xlCellValue) {
        EXPECT_EQ(got[i]->op, want[i]->op);
      }
      EXPECT_EQ(got[i]->formula1, want[i]->formula1);
      EXPECT_EQ(got[i]->formula2, want[i]->formula2);
      ASSERT_EQ(got[i]->areas.size(), want[i]->areas.size());
      for (std::size_t k = 0; k < want[i]->areas.size(); ++k) {
        const formula::Area& x = want[i]->areas[k];
        const formula::Area& y = got[i]->areas[k];
        // Compares the corners only. The sheet id is left out because the two sheets belong to
        // different workbooks.
        EXPECT_EQ(std::tie(y.row1, y.col1, y.row2, y.col2), std::tie(x.row1, x.col1, x.row2, x.col2));
      }
      EXPECT_EQ(got[i]->format.bold, want[i]->format.bold);
      EXPECT_EQ(got[i]->format.italic, want[i]->format.italic);
      // A colour that was not set must stay not set, so the presence is checked first and the
      // value only where there is one.
      EXPECT_EQ(got[i]->format.fontColor.has_value(), want[i]->format.fontColor.has_value());
      if (want[i]->format.fontColor) {
        EXPECT_EQ(got[i]->format.fontColor->value, want[i]->format.fontColor->value);
      }
      EXPECT_EQ(got[i]->format.interiorColor.has_value(), want[i]->format.interiorColor.has_value());
      if (want[i]->format.interiorColor) {
        EXPECT_EQ(got[i]->format.interiorColor->value, want[i]->format.interiorColor->value);
      }
    }
  }
  ASSERT_NE(b.comments().find(0, 0), nullptr);
  EXPECT_TRUE(b.comments().find(0, 0)->visible);
  ASSERT_NE(b.comments().find(1, 0), nullptr);
  EXPECT_FALSE(b.comments().find(1, 0)->visible);
}

// Replaces (or, with nullopt, removes) one part of a saved package.
void replacePart(const std::string& path, const std::string& part, std::optional<std::string> bytes) {
  // Changes the archive in place through libzip: locate the entry, queue a replacement or a
  // deletion, then close. The ASSERT macros return from this helper only.
  int err = 0;
  // Without flags, zip_open expects an archive that exists and does not create one, so a wrong
  // path fails at the check below.
  zip_t* z = zip_open(path.c_str(), 0, &err);
  ASSERT_NE(z, nullptr);
  // Gives -1 for a name that is not in the archive, so a mistyped part name is reported with that
  // name instead of leaving the file unchanged.
  zip_int64_t idx = zip_name_locate(z, part.c_str(), 0);
  ASSERT_GE(idx, 0) << part;
  if (bytes) {
    // The last argument, 0, leaves the buffer with the caller, and libzip reads it only at
    // zip_close. It stays valid because bytes is a parameter that lives to the end of this
    // function.
    zip_source_t* src = zip_source_buffer(z, bytes->data(), bytes->size(), 0);
    // Once this succeeds the archive owns the source, so it is not freed here.
    ASSERT_EQ(zip_file_replace(z, idx, src, 0), 0);
  } else {
    // Removes only the entry itself. Relationships in other parts still name it, which is how a
    // chart missing from the package comes about.
    ASSERT_EQ(zip_delete(z, idx), 0);
  }
  // The file on disk is written here; until then the changes are only queued, so a failure in this
  // call must not go unnoticed.
  ASSERT_EQ(zip_close(z), 0);
}

// A workbook with one chart, saved: its chart part is what the tests below replace.
std::string savedWithOneChart(Application& app, const io_test::TempDir& dir) {
  Workbook& book = app.workbooks().add();
  Worksheet& ws = book.worksheets().item(1);
  ws.setName("Sheet1");
  // The chart does not use this cell. The tests read it to see that the cells survive a broken
  // chart part, and the title of the hand written chart refers to it.
  ws.range("A1").setValue(Value("Title"));
  for (int i = 0; i < 3; ++i) ws.cells(i + 2, 2).setValue(Value(i + 1.0));
  ch::ChartObject& o = ws.chartObjects().Add(10, 20, 300, 200);
  o.Chart().SeriesCollection().NewSeries().Values(ch::SeriesData("=Sheet1!$B$2:$B$4"));
  const std::string path = dir.file("hand.xlsx");
  saveXlsx(book, path);
  // Closed so that the tests work with the workbook read from the file and not with this one. The
  // path remains valid as long as the caller's directory object does.
  app.workbooks().close(book);
  return path;
}

// Only the XML declaration and the opening tag with its namespaces. Whoever uses it has to add the
// content and the closing chartSpace tag.
constexpr const char* kChartHead =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" )"
    R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)";

// A chart part as another spreadsheet program writes one (the cached points of a reference,
// which the reader leaves out, among them): stacked bars of literal values
// with custom error bars and a point filled with a gradient running right to left, and a dashed line without markers on a secondary axis pair whose
// category axis is hidden; a title linked to a cell; no legend.
const std::string kHandChart = std::string(kChartHead) + R"(<c:chart>
<c:title><c:tx><c:strRef><c:f>Sheet1!$A$1</c:f></c:strRef></c:tx><c:overlay val="0"/></c:title>
<c:autoTitleDeleted val="0"/>
<c:plotArea><c:layout/>
 <c:barChart><c:barDir val="bar"/><c:grouping val="stacked"/><c:varyColors val="0"/>
  <c:ser><c:idx val="0"/><c:order val="0"/><c:tx><c:v>Counts</c:v></c:tx>
   <c:spPr><a:solidFill><a:srgbClr val="4F81BD"/></a:solidFill></c:spPr>
   <c:dPt><c:idx val="1"/><c:spPr><a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="FF0000"/></a:gs>
    <a:gs pos="100000"><a:srgbClr val="0000FF"/></a:gs></a:gsLst><a:lin ang="10800000" scaled="1"/></a:gradFill></c:spPr></c:dPt>
   <c:errBars><c:errDir val="y"/><c:errBarType val="plus"/><c:errValType val="cust"/><c:noEndCap val="1"/>
    <c:plus><c:numRef><c:f>Sheet1!$C$2:$C$4</c:f></c:numRef></c:plus></c:errBars>
   <c:cat><c:strLit><c:ptCount val="3"/><c:pt idx="0"><c:v>a</c:v></c:pt><c:pt idx="1"><c:v>b "q"</c:v></c:pt><c:pt idx="2"><c:v>c</c:v></c:pt></c:strLit></c:cat>
   <c:val><c:numLit><c:formatCode>General</c:formatCode><c:ptCount val="3"/><c:pt idx="0"><c:v>1</c:v></c:pt><c:pt idx="1"><c:v>2.5</c:v></c:pt><c:pt idx="2"><c:v>-3</c:v></c:pt></c:numLit></c:val>
  </c:ser>
  <c:gapWidth val="50"/><c:overlap val="100"/><c:axId val="10"/><c:axId val="20"/>
 </c:barChart>
 <c:lineChart><c:grouping val="standard"/><c:varyColors val="0"/>
  <c:ser><c:idx val="1"/><c:order val="1"/><c:tx><c:strRef><c:f>Sheet1!$B$1</c:f></c:strRef></c:tx>
   <c:spPr><a:ln w="28575"><a:solidFill><a:srgbClr val="C0504D"/></a:solidFill><a:prstDash val="dash"/></a:ln></c:spPr>
   <c:marker><c:symbol val="none"/></c:marker>
   <c:dLbls><c:numFmt formatCode="0.0" sourceLinked="0"/><c:dLblPos val="t"/><c:showLegendKey val="0"/><c:showVal val="1"/><c:showCatName val="0"/><c:showSerName val="0"/><c:showPercent val="0"/></c:dLbls>
   <c:trendline><c:name>Quadratic</c:name><c:trendlineType val="poly"/><c:order val="2"/><c:dispRSqr val="0"/><c:dispEq val="1"/></c:trendline>
   <c:cat><c:strRef><c:f>Sheet1!$A$2:$A$4</c:f></c:strRef></c:cat>
   <c:val><c:numRef><c:f>Sheet1!$B$2:$B$4</c:f><c:numCache><c:formatCode>General</c:formatCode><c:ptCount val="3"/><c:pt idx="0"><c:v>9</c:v></c:pt><c:pt idx="1"><c:v>9</c:v></c:pt><c:pt idx="2"><c:v>9</c:v></c:pt></c:numCache></c:numRef></c:val>
   <c:smooth val="0"/>
  </c:ser>
  <c:marker val="1"/><c:axId val="30"/><c:axId val="40"/>
 </c:lineChart>
 <c:catAx><c:axId val="10"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/><c:axPos val="l"/><c:numFmt formatCode="General" sourceLinked="1"/><c:tickLblPos val="low"/><c:crossAx val="20"/><c:crosses val="autoZero"/></c:catAx>
 <c:valAx><c:axId val="20"/><c:scaling><c:orientation val="minMax"/><c:max val="12"/><c:min val="-4"/></c:scaling><c:delete val="0"/><c:axPos val="b"/><c:majorGridlines/>
  <c:title><c:tx><c:rich><a:bodyPr/><a:p><a:r><a:rPr b="1"/><a:t>Count</a:t></a:r></a:p></c:rich></c:tx></c:title>
  <c:numFmt formatCode="0.00" sourceLinked="0"/><c:majorTickMark val="cross"/><c:tickLblPos val="nextTo"/><c:crossAx val="10"/><c:crossesAt val="2"/><c:crossBetween val="between"/><c:majorUnit val="4"/></c:valAx>
 <c:catAx><c:axId val="30"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="1"/><c:axPos val="b"/><c:crossAx val="40"/><c:crosses val="max"/></c:catAx>
 <c:valAx><c:axId val="40"/><c:scaling><c:orientation val="maxMin"/></c:scaling><c:delete val="0"/><c:axPos val="r"/><c:crossAx val="30"/></c:valAx>
 <c:spPr><a:noFill/></c:spPr>
</c:plotArea>
<c:plotVisOnly val="1"/>
</c:chart>
<c:spPr><a:solidFill><a:srgbClr val="FFFFCC"/></a:solidFill><a:ln><a:noFill/></a:ln></c:spPr>
</c:chartSpace>)";

// Anchors as other programs write them: a chart placed in absolute points, a frame whose
// chart is missing from the package and a plain shape.
constexpr const char* kHandDrawing =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" )"
    R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
    R"(xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart">)"
    R"(<xdr:absoluteAnchor><xdr:pos x="127000" y="254000"/><xdr:ext cx="3810000" cy="2540000"/>)"
    R"(<xdr:graphicFrame macro=""><xdr:nvGraphicFramePr><xdr:cNvPr id="2" name="TavoxStat_Hand"/>)"
    R"(<xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr><xdr:xfrm/><a:graphic>)"
    R"(<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart r:id="rId1"/>)"
    R"(</a:graphicData></a:graphic></xdr:graphicFrame><xdr:clientData/></xdr:absoluteAnchor>)"
    R"(<xdr:oneCellAnchor><xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>1</xdr:row>)"
    R"(<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx="100" cy="100"/><xdr:graphicFrame macro="">)"
    R"(<xdr:nvGraphicFramePr><xdr:cNvPr id="3" name="Lost"/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr>)"
    R"(<xdr:xfrm/><a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/chart">)"
    R"(<c:chart r:id="rId9"/></a:graphicData></a:graphic></xdr:graphicFrame><xdr:clientData/></xdr:oneCellAnchor>)"
    R"(<xdr:twoCellAnchor><xdr:from><xdr:col>0</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>0</xdr:row>)"
    R"(<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff>)"
    R"(<xdr:row>1</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to><xdr:sp><xdr:nvSpPr><xdr:cNvPr id="4" name="Box"/>)"
    R"(<xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr/></xdr:sp><xdr:clientData/></xdr:twoCellAnchor></xdr:wsDr>)";

// Puts a chart and a drawing written by hand into a saved workbook and checks what the reader
// makes of each element. The cases are ones our own writer might not produce, such as a deleted
// axis, literal points or an absolute anchor.
TEST(ChartReader, ReadsAChartPartAsOtherProgramsWriteIt) {
  io_test::TempDir dir;
  Application app;
  const std::string path = savedWithOneChart(app, dir);
  replacePart(path, "xl/charts/chart1.xml", kHandChart);
  // The new drawing refers to its chart as rId1, which the relationships written by our save
  // resolve to the chart part replaced above.
  replacePart(path, "xl/drawings/drawing1.xml", kHandDrawing);

  Workbook& back = openWorkbook(app, path);
  ch::ChartObjects& charts = back.worksheets().item(1).chartObjects();
  // Of the three anchors in the drawing only the first gives a chart: rId9 of the second leads
  // nowhere and the third holds a shape. Neither may stop the reading.
  ASSERT_EQ(charts.Count(), 1);
  ch::ChartObject& o = charts.Item(1);
  EXPECT_EQ(o.Name(), "TavoxStat_Hand");
  // An absolute anchor is tied to no cell, so the chart neither moves nor sizes with them.
  EXPECT_EQ(o.Placement(), ch::xlFreeFloating);
  // The drawing counts in EMU, 12700 to the point: 127000 is 10, 254000 is 20, 3810000 is 300 and
  // 2540000 is 200.
  EXPECT_DOUBLE_EQ(o.Left(), 10);
  EXPECT_DOUBLE_EQ(o.Top(), 20);
  EXPECT_DOUBLE_EQ(o.Width(), 300);
  EXPECT_DOUBLE_EQ(o.Height(), 200);

  ch::Chart& c = o.Chart();
  // The chart as a whole takes the type of its first plot group, horizontal stacked bars, although
  // a line group follows.
  EXPECT_EQ(c.ChartType(), ch::xlBarStacked);
  ASSERT_EQ(c.SeriesCollection().Count(), 2);
  ch::Series& bars = c.SeriesCollection(1);
  EXPECT_EQ(bars.Name(), "Counts");
  // The literal points become an array constant, so the quotation marks inside the second text are
  // doubled as in a formula.
  EXPECT_EQ(bars.XValues(), ch::SeriesData(R"(={"a","b ""q""","c"})"));
  EXPECT_EQ(bars.Values(), ch::SeriesData("={1,2.5,-3}"));
  EXPECT_EQ(bars.Fill().colorOf(0), ch::ColorValue::rgb(rgb(0x4F, 0x81, 0xBD)));
  // The file counts points from 0 and the model from 1: idx 1 is point 2.
  ASSERT_EQ(bars.formattedPoints().count(2), 1u);
  const ch::FillFormat& point = bars.formattedPoints().at(2)->Fill();
  EXPECT_EQ(point.Type(), ch::msoFillGradient);
  EXPECT_EQ(point.GradientStyle(), ch::msoGradientVertical);  // left to right, from the fore colour
  // The angle 10800000 is in 60000ths of a degree, so 180 degrees: red at position 0 starts on the
  // right. Seen from the left the gradient runs from blue to red, so the two colours change
  // places.
  EXPECT_EQ(point.colorOf(0), ch::ColorValue::rgb(rgb(0, 0, 255)));
  EXPECT_EQ(point.colorOf(1), ch::ColorValue::rgb(rgb(255, 0, 0)));
  const ch::ErrorBars* eb = bars.errorBars(ch::xlY);
  ASSERT_NE(eb, nullptr);
  EXPECT_EQ(eb->Include(), ch::xlErrorBarIncludePlusValues);
  EXPECT_EQ(eb->Type(), ch::xlErrorBarTypeCustom);
  EXPECT_EQ(eb->Amount(), ch::SeriesData("=Sheet1!$C$2:$C$4"));
  // The file's noEndCap element is a negative, so its value 1 means no cap.
  EXPECT_EQ(eb->EndStyle(), ch::xlNoCap);
  EXPECT_EQ(c.chartGroup(ch::ChartFamily::Bar, ch::xlPrimary).GapWidth(), 50);
  EXPECT_EQ(c.chartGroup(ch::ChartFamily::Bar, ch::xlPrimary).Overlap(), 100);

  ch::Series& line = c.SeriesCollection(2);
  // The group has no type of its own for lines without markers; the marker symbol none on the
  // series is what makes it xlLine and not xlLineMarkers.
  EXPECT_EQ(line.ChartType(), ch::xlLine);
  EXPECT_EQ(line.AxisGroup(), ch::xlSecondary);
  EXPECT_EQ(line.Name(), "=Sheet1!$B$1");
  EXPECT_EQ(line.XValues(), ch::SeriesData("=Sheet1!$A$2:$A$4"));
  EXPECT_EQ(line.Values(), ch::SeriesData("=Sheet1!$B$2:$B$4"));  // its cells, not the points cached
  EXPECT_EQ(line.Border().colorValue(), ch::ColorValue::rgb(rgb(0xC0, 0x50, 0x4D)));
  EXPECT_EQ(line.Border().LineStyle(), ch::xlDash);
  // Line widths are in EMU too: 28575 divided by 12700 is 2.25 points.
  EXPECT_DOUBLE_EQ(line.Border().weightPoints().value_or(0), 2.25);
  EXPECT_EQ(line.MarkerStyle(), ch::xlMarkerStyleAutomatic);  // the type says: no markers
  ASSERT_TRUE(line.HasDataLabels());
  EXPECT_TRUE(line.DataLabels().ShowValue());
  EXPECT_EQ(line.DataLabels().NumberFormat(), "0.0");
  EXPECT_EQ(line.DataLabels().Position(), ch::xlLabelPositionAbove);
  ASSERT_EQ(line.Trendlines().Count(), 1);
  EXPECT_EQ(line.Trendlines(1).Type(), ch::xlPolynomial);
  EXPECT_EQ(line.Trendlines(1).Order(), 2);
  EXPECT_EQ(line.Trendlines(1).Name(), "Quadratic");
  EXPECT_TRUE(line.Trendlines(1).DisplayEquation());
  EXPECT_FALSE(line.Trendlines(1).DisplayRSquared());

  ASSERT_TRUE(c.HasTitle());
  // A title linked to a cell comes back as the reference and not as the text that the cell holds.
  EXPECT_EQ(c.ChartTitle().Text(), "=Sheet1!$A$1");
  // The part has no legend element, and a missing one means no legend, not a default one.
  EXPECT_FALSE(c.HasLegend());
  ch::Axis& cat = c.Axes(ch::xlCategory);
  EXPECT_EQ(cat.TickLabelPosition(), ch::xlTickLabelPositionLow);
  // The file writes crossesAt 2 on the value axis, as the place where that axis meets the category
  // axis. The model keeps it on the category axis, whose scale the 2 belongs to.
  EXPECT_EQ(cat.Crosses(), ch::xlAxisCrossesCustom);  // where the value axis crosses it
  EXPECT_EQ(cat.CrossesAt(), 2);
  ch::Axis& val = c.Axes(ch::xlValue);
  EXPECT_EQ(val.MinimumScale(), -4);
  EXPECT_EQ(val.MaximumScale(), 12);
  EXPECT_EQ(val.MajorUnit(), 4);
  EXPECT_TRUE(val.HasMajorGridlines());
  ASSERT_TRUE(val.HasTitle());
  EXPECT_EQ(val.AxisTitle().Text(), "Count");
  EXPECT_TRUE(val.AxisTitle().Font().Bold());
  EXPECT_EQ(val.TickLabels().NumberFormat(), "0.00");
  // sourceLinked is 0 in the part, so the format belongs to the axis and does not follow the
  // cells.
  EXPECT_FALSE(val.TickLabels().NumberFormatLinked());
  EXPECT_EQ(val.MajorTickMark(), ch::xlTickMarkCross);
  // Axis 30 is in the part but marked as deleted, which the model takes as not having the axis.
  // Its partner, axis 40, must still be there.
  EXPECT_FALSE(c.HasAxis(ch::xlCategory, ch::xlSecondary));
  ASSERT_TRUE(c.HasAxis(ch::xlValue, ch::xlSecondary));
  EXPECT_TRUE(c.Axes(ch::xlValue, ch::xlSecondary).ReversePlotOrder());
  // The setting is written on the deleted category axis 30, yet it says where axis 40 is crossed,
  // so it has to survive on the value axis even though axis 30 is gone.
  EXPECT_EQ(c.Axes(ch::xlValue, ch::xlSecondary).Crosses(), ch::xlAxisCrossesMaximum);
  EXPECT_EQ(c.ChartArea().Fill().colorOf(0), ch::ColorValue::rgb(rgb(0xFF, 0xFF, 0xCC)));
  EXPECT_EQ(c.ChartArea().Border().LineStyle(), ch::xlLineStyleNone);
  // The plot area has its own noFill, apart from the pale yellow fill of the chart area around it.
  EXPECT_EQ(c.PlotArea().Fill().Visible(), ch::msoFalse);
}

// A chart part larger than what is held whole is read as it unpacks, in pieces that split its
// tags anywhere, to the same chart: saved again, the same part.
TEST(ChartReader, ALargeChartPartReadAsItUnpacksReadsTheSame) {
  io_test::TempDir dir;
  Application app;
  const std::string path = savedWithOneChart(app, dir);
  replacePart(path, "xl/charts/chart1.xml", kHandChart);
  replacePart(path, "xl/drawings/drawing1.xml", kHandDrawing);
  // Opens the same file, saves it under a new name, closes it and returns the chart part just
  // written. Only the limits in force differ between the two calls.
  auto savedAgain = [&](const std::string& name) {
    Workbook& back = openWorkbook(app, path);
    saveXlsx(back, dir.file(name));
    app.workbooks().close(back);
    return io_test::readPart(dir.file(name), "xl/charts/chart1.xml");
  };
  // Has to be read before the limits below are set, since it is the result of holding the part
  // whole.
  const std::string whole = savedAgain("whole.xlsx");
  detail::PartLimits small;
  small.streamAbove = 64;
  // Pieces of 7 are shorter than a tag such as <c:chart>, so tags, attribute values and texts are
  // all cut somewhere.
  small.piece = 7;
  // The limits hold while this object lives, so the second save and open fall under them and later
  // tests do not.
  detail::ScopedPartLimits limits(small);
  // Makes sure that the first result has the series in it; two parts that were equally empty would
  // pass the comparison below.
  EXPECT_NE(whole.find("<c:f>Sheet1!$B$2:$B$4</c:f>"), std::string::npos);
  // Compared inside EXPECT_TRUE, so a difference fails without printing both parts in full.
  EXPECT_TRUE(savedAgain("streamed.xlsx") == whole);
}

// A chart part that cannot be understood is left out; the workbook opens with its cells. A
// part with values the model refuses keeps the chart and leaves those values to the host.
TEST(ChartReader, AChartNeverFailsAWorkbook) {
  // A chart that is well formed but holds three values the model refuses: a gap width of 9999, a
  // maximum of 1 below the minimum of 5, and a negative major unit.
  const std::string plot = std::string(kChartHead) +
                           R"(<c:chart><c:plotArea><c:barChart><c:barDir val="col"/>)"
                           R"(<c:ser><c:idx val="0"/><c:val><c:numRef><c:f>Sheet1!$B$2:$B$4</c:f>)"
                           R"(</c:numRef></c:val></c:ser><c:gapWidth val="9999"/><c:axId val="1"/>)"
                           R"(<c:axId val="2"/></c:barChart><c:catAx><c:axId val="1"/></c:catAx>)"
                           R"(<c:valAx><c:axId val="2"/><c:scaling><c:min val="5"/><c:max val="1"/>)"
                           R"(</c:scaling><c:majorUnit val="-1"/></c:valAx></c:plotArea></c:chart></c:chartSpace>)";
  // An absent part removes the chart from the package, which is not the same as the empty text
  // that leaves a part of no length. The last field is the number of charts expected after
  // opening.
  struct Case {
    const char* what;
    std::optional<std::string> part;
    long charts;
  };
  const Case cases[] = {
      {"truncated", kHandChart.substr(0, kHandChart.size() / 2), 0},
      {"not a chart", R"(<?xml version="1.0"?><worksheet/>)", 0},
      {"empty", "", 0},
      {"no plot the model knows",
       std::string(kChartHead) + "<c:chart><c:plotArea><c:layout/></c:plotArea></c:chart></c:chartSpace>", 0},
      {"missing from the package", std::nullopt, 0},
      {"values out of range", plot, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    io_test::TempDir dir;
    Application app;
    const std::string path = savedWithOneChart(app, dir);
    replacePart(path, "xl/charts/chart1.xml", k.part);
    Workbook* back = nullptr;
    // Goes through a pointer because the assignment happens inside the macro, and a reference
    // declared there could not be used after it.
    ASSERT_NO_THROW(back = &openWorkbook(app, path));
    Worksheet& ws = back->worksheets().item(1);
    // The cells must be read whatever became of the chart.
    EXPECT_EQ(ws.range("A1").value(), Value("Title"));
    ASSERT_EQ(ws.chartObjects().Count(), k.charts);
    // Only the last case keeps its chart; the checks below are for its values.
    if (k.charts == 0) continue;
    ch::Chart& c = ws.chartObjects().Item(1).Chart();
    EXPECT_EQ(c.ChartType(), ch::xlColumnClustered);
    EXPECT_EQ(c.SeriesCollection(1).Values(), ch::SeriesData("=Sheet1!$B$2:$B$4"));
    // The refused 9999 leaves the default gap of 150.
    EXPECT_EQ(c.chartGroup(ch::ChartFamily::Column, ch::xlPrimary).GapWidth(), 150);
    ch::Axis& v = c.Axes(ch::xlValue);
    // Of the two limits that contradict each other the minimum stays, and the maximum goes back to
    // automatic.
    EXPECT_EQ(v.MinimumScale(), 5);
    EXPECT_TRUE(v.MaximumScaleIsAuto());
    EXPECT_TRUE(v.MajorUnitIsAuto());
  }
}

// How a chart plots empty cells is saved in its word and read back; a part written by
// another program may leave the element out (a gap), give it without a value (the format's
// zero) or with a word the model does not know (a gap).
TEST(RoundTrip, HowAChartPlotsEmptyCellsComesBack) {
  // Pairs each setting of the model with the word expected in the file, so a swap made alike in
  // writing and reading would still be found.
  struct Saved {
    int setting;
    const char* word;
  };
  for (const Saved& k : {Saved{ch::xlNotPlotted, "gap"}, Saved{ch::xlZero, "zero"}, Saved{ch::xlInterpolated, "span"}}) {
    SCOPED_TRACE(k.word);
    io_test::TempDir dir;
    Application app;
    Workbook& book = app.workbooks().add();
    ch::Chart& c = book.worksheets().item(1).chartObjects().Add(10, 20, 300, 200).Chart();
    c.SeriesCollection().NewSeries().Values(ch::SeriesData("={1,2,3}"));
    c.DisplayBlanksAs(k.setting);
    const std::string path = dir.file("blanks.xlsx");
    saveXlsx(book, path);
    // Looks for the whole element in the saved text, before any reader of ours is involved.
    EXPECT_NE(io_test::readPart(path, "xl/charts/chart1.xml").find(std::string("<c:dispBlanksAs val=\"") + k.word + "\"/>"),
              std::string::npos);
    Workbook& back = openWorkbook(app, path);
    EXPECT_EQ(back.worksheets().item(1).chartObjects().Item(1).Chart().DisplayBlanksAs(), k.setting);
  }

  // Holds an element to put into the part and the setting it should be read as.
  struct Hand {
    const char* element;
    int read;
  };
  const Hand hands[] = {{"", ch::xlNotPlotted},
                        {"<c:dispBlanksAs/>", ch::xlZero},
                        {R"(<c:dispBlanksAs val="span"/>)", ch::xlInterpolated},
                        {R"(<c:dispBlanksAs val="dotted"/>)", ch::xlNotPlotted}};
  for (const Hand& h : hands) {
    SCOPED_TRACE(h.element);
    io_test::TempDir dir;
    Application app;
    const std::string path = savedWithOneChart(app, dir);
    std::string part = io_test::readPart(path, "xl/charts/chart1.xml");
    // Rests on the writer giving the default setting in words. The check below fails clearly if it
    // does not, as replace() would otherwise throw.
    const std::string written = R"(<c:dispBlanksAs val="gap"/>)";
    const std::size_t at = part.find(written);
    ASSERT_NE(at, std::string::npos);
    // The empty text of the first case removes the element, and the others put their own form in
    // its place.
    part.replace(at, written.size(), h.element);
    replacePart(path, "xl/charts/chart1.xml", part);
    Workbook& back = openWorkbook(app, path);
    ASSERT_EQ(back.worksheets().item(1).chartObjects().Count(), 1);
    EXPECT_EQ(back.worksheets().item(1).chartObjects().Item(1).Chart().DisplayBlanksAs(), h.read);
  }
}

}  // namespace io_roundtrip_test
}  // namespace platform::io

namespace platform::io {
namespace io_roundtrip_test {

// A sheet's name whose text names no sheet is saved with its sheet's references, as the file
// format wants them, and comes back meaning the same cells, whatever the sheet's name holds.
TEST(RoundTrip, SheetLevelNamesKeepTheirSheetInTheFile) {
  // The saved texts show the quoting: a plain name stands as it is, while a space or an apostrophe
  // calls for quotes, with the apostrophe doubled inside them.
  struct Case {
    const char* sheet;
    const char* saved;
  } cases[] = {
      {"Report", "OFFSET(Report!$A$1,,,Report!$B$1)"},
      {"Bob's data", "OFFSET('Bob''s data'!$A$1,,,'Bob''s data'!$B$1)"},
      {"数据 2", "OFFSET('数据 2'!$A$1,,,'数据 2'!$B$1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    io_test::TempDir dir;
    sheet::Application app;
    sheet::Workbook& book = app.workbooks().add();
    // The second sheet is used, so a name bound by mistake to the first one would sum empty cells.
    sheet::Worksheet& ws = book.worksheets().item(2);
    ws.setName(c.sheet);
    for (int i = 1; i <= 4; ++i) ws.cells(i, 1).setValue(formula::Value(i * 1.5));
    ws.range("B1").setValue(formula::Value(3));
    // The range starts at A1 and takes its height from B1. With the values 1.5, 3, 4.5 and 6 and a
    // height of 3, the sum is 9.
    ws.names().add("Head", "=OFFSET($A$1,,,$B$1)");
    ws.range("C1").setFormula("=SUM(Head)");
    const std::string path = dir.file("names.xlsx");
    EXPECT_TRUE(saveXlsx(book, path).empty());
    // Searches the workbook part, where names of both levels are kept, for the definition with the
    // sheet put in.
    EXPECT_NE(io_test::readPart(path, "xl/workbook.xml").find(c.saved), std::string::npos);
    sheet::Workbook& back = openWorkbook(app, path);
    sheet::Worksheet& rep = back.worksheets().item(c.sheet);
    EXPECT_EQ(rep.range("C1").value(), formula::Value(9.0));
    // Changing the height after opening shows that the name still reads B1 of this sheet: the
    // fourth value joins in and 9 becomes 15.
    rep.range("B1").setValue(formula::Value(4));
    EXPECT_EQ(rep.range("C1").value(), formula::Value(15.0));
  }
}

}  // namespace io_roundtrip_test
}  // namespace platform::io

namespace platform::io {
namespace io_roundtrip_test {

// What a formula shows is stored with its own type, array formulas included, so a program
// that reads the file without recalculating sees text, logicals and errors, never 0.
TEST(RoundTrip, FormulaResultsAreStoredWithTheirType) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.setName("Sheet1");
  ws.range("A1").setValue(formula::Value(2));
  // A1 is 2, doubled it is 4, more than 3, so the result is the text big. The file must mark it as
  // a string, type str.
  ws.range("B1").setFormulaArray("=IF(SUM(A1:A1*2)>3,\"big\",\"small\")");
  ws.range("B2").setFormula("=A1>1");
  // 2 is not more than 5, so the result is FALSE. The file stores it as 0, and only the type b
  // tells it from the number 0.
  ws.range("B3").setFormulaArray("=A1:A1>5");
  ws.range("B4").setFormula("=NA()");
  ws.range("B5").setFormula("=A1*3");
  // An XML reader turns a bare carriage return into a line feed. The formula therefore stores it
  // as a character reference and the value as _x000D_, which the expected text below spells out.
  ws.range("B6").setFormula("=\"a\r\nb\"");  // a line break held in a string constant
  const std::string path = dir.file("typed.xlsx");
  saveXlsx(book, path);
  // The cells as the file holds them.
  const std::string xml = io_test::readPart(path, "xl/worksheets/sheet1.xml");
  // Fragments of the sheet's XML that must all occur. B5 has no type attribute, since a number is
  // what a cell without one holds.
  for (const char* cell : {"<c r=\"B1\" t=\"str\"><f t=\"array\" ref=\"B1\">",
                           "<v>big</v>",
                           "<c r=\"B2\" t=\"b\"><f>A1&gt;1</f><v>1</v>",
                           "<c r=\"B3\" t=\"b\"><f t=\"array\" ref=\"B3\">A1:A1&gt;5</f><v>0</v>",
                           "<c r=\"B4\" t=\"e\"><f>NA()</f><v>#N/A</v>",
                           "<c r=\"B5\"><f>A1*3</f><v>6</v>",
                           "<f>&quot;a&#13;\nb&quot;</f><v>a_x000D_\nb</v>"})
    EXPECT_NE(xml.find(cell), std::string::npos) << cell << "\n" << xml;
  // And the workbook still opens as it was.
  sheet::Workbook& back = openWorkbook(app, path);
  EXPECT_EQ(back.worksheets().item(1).range("B1").value(), formula::Value("big"));
  EXPECT_TRUE(back.worksheets().item(1).range("B1").hasArray());
  // Both characters of the line break must come back, so the reader has to undo what the writer
  // did to the carriage return.
  EXPECT_EQ(back.worksheets().item(1).range("B6").formula(), "=\"a\r\nb\"");
}

}  // namespace io_roundtrip_test
}  // namespace platform::io

namespace platform::io {
namespace io_roundtrip_test {

// The hidden sheet of chart constants is dropped on opening only when it holds nothing but
// what the charts refer to; a sheet of that name with anything else in it is kept as it is.
TEST(RoundTrip, OnlyOurOwnChartConstantsSheetIsDropped) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.setName("Sheet1");
  ws.range("A1").setValue(formula::Value(2));
  ws.range("A2").setValue(formula::Value(5));
  ch::Chart& c = ws.chartObjects().Add(10, 10, 200, 150).Chart();
  c.ChartType(ch::xlXYScatterLinesNoMarkers);
  ch::Series& s = c.SeriesCollection().NewSeries();
  // Constant x values beside y values from cells. These constants are what the save puts on an
  // extra sheet.
  s.XValues(ch::SeriesData("={1,1}"));
  s.Values(ch::SeriesData("=Sheet1!$A$1:$A$2"));
  const std::string path = dir.file("constants.xlsx");
  saveXlsx(book, path);
  // Counted after the save, so the extra sheet is in the file only and the open workbook does not
  // gain it.
  const std::size_t sheets = book.sheetList().size();
  // The constants sheet follows the workbook's own sheets, so its part carries the next number.
  const std::string part = "xl/worksheets/sheet" + std::to_string(sheets + 1) + ".xml";
  ASSERT_NE(io_test::readPart(path, part).find("<sheetData>"), std::string::npos);

  sheet::Workbook& ours = openWorkbook(app, path);
  EXPECT_EQ(ours.sheetList().size(), sheets);
  // With the sheet gone, the series must hold the constants themselves and not a reference to
  // cells that no longer exist.
  EXPECT_EQ(ours.worksheets().item(1).chartObjects().Item(1).Chart().SeriesCollection(1).XValues().formula(),
            "={1,1}");

  const std::string edited = dir.file("someones.xlsx");
  io_test::writeFile(edited, io_test::editPart(path, part, [](std::string& xml) {
    // Replacing nothing at that place inserts the row just before the end of the data. One foreign
    // cell far from the constants is enough to make the sheet someone's own.
    xml.replace(xml.find("</sheetData>"), 0, "<row r=\"50\"><c r=\"Z50\"><v>7</v></c></row>");
  }));
  sheet::Workbook& theirs = openWorkbook(app, edited);
  ASSERT_EQ(theirs.sheetList().size(), sheets + 1);
  // Being the last sheet in the list, it still has the cell that was added.
  EXPECT_EQ(theirs.sheetList().back()->range("Z50").value(), formula::Value(7.0));
}

}  // namespace io_roundtrip_test
}  // namespace platform::io

namespace platform::io {
namespace io_roundtrip_test {

// A workbook of ours holding 1 in A1, with `rows` of the sheet's part written by hand after
// it, as other writers write them.
std::string withRows(const io_test::TempDir& dir, sheet::Application& app, const std::string& rows) {
  sheet::Workbook& book = app.workbooks().add();
  // Gives the part a row 1 of our own, so rows passed in by callers should start at 2 to keep the
  // rows in ascending order.
  book.worksheets().item(1).range("A1").setValue(formula::Value(1));
  const std::string path = dir.file("plain.xlsx");
  saveXlsx(book, path);
  app.workbooks().close(book);
  const std::string edited = dir.file("rows.xlsx");
  io_test::writeFile(edited, io_test::editPart(path, "xl/worksheets/sheet1.xml", [&](std::string& xml) {
    // The text goes in unchanged just before the closing tag, so callers must pass well formed XML
    // with its escapes in place.
    xml.replace(xml.find("</sheetData>"), 0, rows);
  }));
  return edited;
}

// Text stored inline in its cell, as streaming writers store it, is read like shared text.
TEST(RoundTrip, InlineTextIsRead) {
  io_test::TempDir dir;
  sheet::Application app;
  // B3 holds its text in two runs, which are joined with the space at the end of the first one
  // kept. C3 has an empty text element, which must not upset the reading.
  const std::string edited = withRows(
      dir, app,
      "<row r=\"3\"><c r=\"B3\" s=\"0\" t=\"inlineStr\"><is><r><t>Shaft </t></r><r><t>&amp; 轴</t></r></is></c>"
      "<c r=\"C3\" t=\"inlineStr\"><is><t/></is></c></row>");
  sheet::Workbook& back = openWorkbook(app, edited);
  EXPECT_EQ(back.worksheets().item(1).range("B3").value(), formula::Value("Shaft & 轴"));
  // The cell written by our own save stands before the inserted row and must be read as before.
  EXPECT_EQ(back.worksheets().item(1).range("A1").value(), formula::Value(1.0));
}

// Characters of a text that look other than their cell (a subscript, a bold word) are kept
// as a rich text of the file, each stretch in the cell's font as the run changes it, and come
// back as such.
TEST(RoundTrip, TheLooksOfCharactersComeBack) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.range("A1").setValue(formula::Value("1-F(YN+1-i)"));
  ws.range("A1").font().setName("Arial");
  ws.range("A1").font().setSize(8);
  // Counts from 1: the five characters from the sixth on are N+1-i, so the runs around them keep
  // the cell's own look.
  ws.range("A1").characters(6, 5).font().setSubscript(true);
  ws.range("A2").setValue(formula::Value("数据 bold x2"));
  // Positions are characters and not bytes: the two Chinese ones and the space are 1 to 3, so bold
  // starts at 4, and the 2 to be raised is character 10.
  ws.range("A2").characters(4, 4).font().setBold(true);
  ws.range("A2").characters(10, 1).font().setSuperscript(true);
  ws.range("A3").setValue(formula::Value("plain"));
  const std::string path = dir.file("rich.xlsx");
  saveXlsx(book, path);
  const std::string strings = io_test::readPart(path, "xl/sharedStrings.xml");
  EXPECT_NE(strings.find("<vertAlign val=\"subscript\"/>"), std::string::npos) << strings;
  // A run in the file replaces the font of the cell, so the subscript run has to repeat the name
  // Arial or it would be shown in another font.
  EXPECT_NE(strings.find("<rFont val=\"Arial\"/>"), std::string::npos);

  sheet::Workbook& back = openWorkbook(app, path);
  sheet::Worksheet& ws2 = back.worksheets().item(1);
  for (const char* cell : {"A1", "A2", "A3"}) {
    const auto& a = ws.range(cell).firstArea();
    const std::vector<sheet::TextRun>* mine = ws.richText().find(a.row1, a.col1);
    const std::vector<sheet::TextRun>* theirs = ws2.richText().find(a.row1, a.col1);
    // Either both cells have runs or neither has. A3 is the plain case, where the lookup gives
    // null on both sides.
    ASSERT_EQ(mine == nullptr, theirs == nullptr) << cell;
    if (mine) { EXPECT_EQ(*mine, *theirs) << cell; }
    EXPECT_EQ(ws2.range(cell).value(), ws.range(cell).value());
  }
}

}  // namespace io_roundtrip_test
}  // namespace platform::io

namespace platform::io {
namespace io_roundtrip_test {

// The direct reader takes rows in the shapes writers use and leaves any other row to the
// scanner: every row here reads the same whichever of the two took it, even the row whose
// comment looks like its end.
// Formats down columns come back cell for cell however their runs meet: a run of one format
// broken by another and taken up again, two columns beside each other, a column formatted
// every other row and unformatted cells between.
TEST(RoundTrip, RunsOfFormatsDownColumnsComeBackCellForCell) {
  io_test::TempDir dir;
  Application app;
  Workbook& book = app.workbooks().add();
  Worksheet& ws = book.worksheets().item(1);
  for (int r = 1; r <= 12; ++r) {
    const std::string row = std::to_string(r);
    ws.range("A" + row).setValue(Value(double(r)));
    ws.range("B" + row).setValue(Value(double(-r)));
    ws.range("C" + row).setValue(Value(double(r) / 2));
    // Column A is bold in rows 1 to 4 and 6 to 12 and italic in row 5, so the same format has to
    // be applied again after the break.
    if (r != 5) ws.range("A" + row).font().setBold(true);  // a bold run broken at row 5
    if (r == 5) ws.range("A" + row).font().setItalic(true);
    // The run in B ends at row 8 while those beside it go on, so a run may not be carried to the
    // end of its neighbour.
    if (r <= 8) ws.range("B" + row).setNumberFormat("0.00");
    if (r % 2 == 0) ws.range("C" + row).font().setBold(true);
  }
  const std::string path = dir.file("runs.xlsx");
  saveXlsx(book, path);
  Workbook& back = openWorkbook(app, path);
  Worksheet& ws2 = back.worksheets().item(1);
  for (int row = 0; row < 12; ++row)
    for (int col = 0; col < 3; ++col) {
      SCOPED_TRACE("row " + std::to_string(row + 1) + " column " + std::to_string(col + 1));
      // Rows and columns count from 0 here, so row 11 is the sheet's row 12.
      const auto& a = ws.formats().at(row, col);
      const auto& b = ws2.formats().at(row, col);
      EXPECT_EQ(a.font.bold, b.font.bold);
      EXPECT_EQ(a.font.italic, b.font.italic);
      EXPECT_EQ(a.numberFormat, b.numberFormat);
    }
  // The loop would pass if both models were wrong in the same way, so the corners are checked
  // against fixed values: A12 after the break, A5 in it, B8 as the last row of its run and B9 as
  // the first one after it.
  EXPECT_TRUE(ws2.formats().at(11, 0).font.bold);
  EXPECT_TRUE(ws2.formats().at(4, 0).font.italic);
  EXPECT_EQ(ws2.formats().at(7, 1).numberFormat, "0.00");
  EXPECT_NE(ws2.formats().at(8, 1).numberFormat, "0.00");
}

// Every row inserted here has one feature that could mislead a reader: a comment between cells, a
// spans attribute, inline text, an end tag inside a comment, and a cell without an address.
TEST(RoundTrip, RowsOfEveryShapeReadAlike) {
  io_test::TempDir dir;
  sheet::Application app;
  const std::string edited =
      withRows(dir, app,
               "<row r=\"2\"><c r=\"A2\"><v>2.5</v></c><!-- a note --><c r=\"B2\" t=\"b\"><v>1</v></c></row>\n"
               "<row r=\"3\" spans=\"1:2\"><c r=\"A3\" t=\"str\"><f>\"a&amp;b\"</f><v>a&amp;b</v></c>"
               "<c r=\"B3\"><v>-3e2</v></c></row>"
               "<row r=\"4\"><c r=\"A4\" t=\"inlineStr\"><is><t>inline</t></is></c></row>"
               "<row r=\"5\"><!-- </row> --><c r=\"A5\"><v>5</v></c></row>"
               "<row r=\"6\"><c r=\"A6\" s=\"0\"><v>6</v></c><c><v>7</v></c></row>");
  sheet::Workbook& back = openWorkbook(app, edited);
  sheet::Worksheet& ws = back.worksheets().item(1);
  // B6 is the cell without an address: it takes the column after A6. B3 is written as -3e2, so the
  // number is read with its exponent.
  const std::pair<const char*, formula::Value> cells[] = {
      {"A1", formula::Value(1.0)},      {"A2", formula::Value(2.5)}, {"B2", formula::Value::boolean(true)},
      {"A3", formula::Value("a&b")},    {"B3", formula::Value(-300.0)}, {"A4", formula::Value("inline")},
      {"A5", formula::Value(5.0)},      {"A6", formula::Value(6.0)}, {"B6", formula::Value(7.0)}};
  for (const auto& [address, value] : cells) EXPECT_EQ(ws.range(address).value(), value) << address;
  // The ampersand is escaped in the file, in the formula as well as in the stored value, and must
  // come back as a single character in both.
  EXPECT_EQ(ws.range("A3").formula(), "=\"a&b\"");
}

}  // namespace io_roundtrip_test
}  // namespace platform::io

namespace platform::io {
namespace io_roundtrip_test {

// A sheet part of several megabytes is packed in pieces on several cores; the pieces join into
// one stream that any unzip reads whole, checksum and all, and every number comes back.
TEST(RoundTrip, LargeSheetsArePackedInPiecesThatJoinExactly) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  // Enough rows to take the part past 3 MiB, which the size check below confirms.
  constexpr std::int32_t kRows = 150000;
  for (std::int32_t r = 0; r < kRows; ++r) {
    // Writes to the cell store directly, with rows and columns from 0. Most sevenths have no short
    // decimal form, so they come back equal only if the file has enough digits.
    ws.cellStore().setNumber(r, 0, r / 7.0);
    // The texts repeat every 1000 rows, so the table of shared texts stays small while each row
    // still has a text to check.
    ws.cellStore().setText(r, 1, "t" + std::to_string(r % 1000));
  }
  const std::string path = dir.file("large.xlsx");
  saveXlsx(book, path);
  const std::string xml = io_test::readPart(path, "xl/worksheets/sheet1.xml");
  EXPECT_GT(xml.size(), std::size_t(3) << 20);
  // The end tag is the last thing written, so finding it at the very end shows that no piece was
  // lost or put after it.
  EXPECT_TRUE(xml.ends_with("</worksheet>"));
  sheet::Workbook& back = openWorkbook(app, path);
  const sheet::CellStore& cells = back.worksheets().item(1).cellStore();
  // Steps of 997 share no factor with 1000, so the 151 rows looked at fall on different texts and
  // are spread over the whole part.
  for (std::int32_t r = 0; r < kRows; r += 997) {
    ASSERT_EQ(cells.get(r, 0).value(), formula::Value(r / 7.0)) << r;
    ASSERT_EQ(cells.get(r, 1).value(), formula::Value("t" + std::to_string(r % 1000))) << r;
  }
  // The stride stops at index 149550, so the last row, 149999, is looked at on its own.
  EXPECT_EQ(cells.get(kRows - 1, 0).value(), formula::Value((kRows - 1) / 7.0));
}

}  // namespace io_roundtrip_test
}  // namespace platform::io
