// A report-like workbook saved by us, loaded, recalculated and saved again by LibreOffice
// Calc: every formula cell must show what our engine computed, and the names and the chart
// must survive. Calc runs headless with a profile of its own that forces recalculation of
// every formula on load, so the values compared are Calc's, never our cached ones; a
// sentinel cell whose cached value we leave stale proves it.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "io_fixture.h"
#include "support/libreoffice.h"
#include "platform/chart/chart.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace {

using formula::Value;
namespace fs = std::filesystem;

// The descriptive statistics report over 24 values, with the standardised block, the house
// style, validation on the input cells, sheet-level OFFSET names and the box-whisker chart.
void buildReport(sheet::Workbook& book, WorkbookParts& parts) {
  // The code takes sheets 1 and 2 by position, so a newly added workbook has to start with at
  // least two worksheets. Positions count from 1, as do the row and column arguments of cells().
  sheet::Worksheet& data = book.worksheets().item(1);
  data.setName("Data");
  data.range("A1").setValue(Value("Weight"));
  // Only 12.6 occurs twice, which gives Mode in B9 a result; with no repeated value the formula
  // would fall back to its empty text. The values sum to 305.7, so the mean in B4 is 12.7375.
  const double xs[] = {12.1, 13.4, 11.8, 12.9, 14.2, 12.5, 13.1, 12.2, 11.5, 13.8, 12.7, 12.0,
                       13.3, 12.6, 14.9, 12.4, 11.9, 13.0, 12.8, 13.6, 12.3, 10.9, 13.2, 12.6};
  // The first value lands in A2 and the last, at i = 23, in A25. That is the range D spells out
  // below, so a change in the number of values must be made in both places and in the expected
  // names at the end of the test.
  for (int i = 0; i < 24; ++i) data.cells(i + 2, 1).setValue(Value(xs[i]));
  sheet::Worksheet& rep = book.worksheets().item(2);
  rep.setName("Report");
  const std::string D = "Data!$A$2:$A$25";
  // The array flag decides how a formula is entered; rows that leave it out are plain formulas.
  struct Row {
    const char* cell;
    std::string formula;
    bool array = false;
  };
  // The gaps in the cell addresses are inputs such as B7, B19 and B38, filled in after this table.
  // B63 and B64 take both branches of the whisker rule: the quartiles are 12.175 and 13.225, so
  // the lower fence is 10.6 and gives way to the minimum 10.9, while the upper fence 14.8 stays
  // because the maximum is 14.9.
  const std::vector<Row> rows = {
      {"B3", "=Count(" + D + ")"},
      {"B4", "=IF(IsError(Average(" + D + ")),\"\",Average(" + D + "))"},
      {"B5", "=IF(IsError(GEOMEAN(" + D + ")),\"\",GEOMEAN(" + D + "))"},
      {"B6", "=IF(IsError(HarMean(" + D + ")),\"\",HarMean(" + D + "))"},
      {"B8", "=IF(IsError(TrimMean(" + D + ",$B$7)),\"\",TrimMean(" + D + ",$B$7))"},
      {"B9", "=IF(IsError(Mode(" + D + ")),\"\",Mode(" + D + "))"},
      {"B10", "=IF(IsError(Sum(" + D + ")),\"\",Sum(" + D + "))"},
      {"B12", "=IF(IsError(Min(" + D + ")),\"\",Min(" + D + "))"},
      {"B13", "=IF(IsError(Quartile(" + D + ",1)),\"\",Quartile(" + D + ",1))"},
      {"B14", "=IF(IsError(Median(" + D + ")),\"\",Median(" + D + "))"},
      {"B15", "=IF(IsError(Quartile(" + D + ",3)),\"\",Quartile(" + D + ",3))"},
      {"B16", "=IF(IsError(Max(" + D + ")),\"\",Max(" + D + "))"},
      {"B17", "=$B$16-$B$12"},
      {"B18", "=$B$15-$B$13"},
      {"A20", "=\"Largest(\"&$B$19&\")\""},
      {"B20", "=IF(IsError(Large(" + D + ",$B$19)),\"\",Large(" + D + ",$B$19))"},
      {"B24", "=IF(IsError(Percentile(" + D + ",$B$23)),\"\",Percentile(" + D + ",$B$23))"},
      {"B25", "=If(IsError(Percentile(" + D + ",0.9)-Percentile(" + D + ",0.1)),\"\",Percentile(" +
                  D + ",0.9)-Percentile(" + D + ",0.1))"},
      {"B27", "=IF(IsError(StDev(" + D + ")),\"\",StDev(" + D + "))"},
      {"B28", "=IF(IsError(Var(" + D + ")),\"\",Var(" + D + "))"},
      {"B29", "=IF(IsError(StDevP(" + D + ")),\"\",StDevP(" + D + "))"},
      {"B30", "=IF(IsError(VarP(" + D + ")),\"\",VarP(" + D + "))"},
      {"B31", "=IF(IsError($B$27/$B$3^0.5),\"\",$B$27/$B$3^0.5)"},
      {"B32", "=IF(IsError(Kurt(" + D + ")),\"\",Kurt(" + D + "))"},
      {"B33", "=If($B$32>=0,\"Peaked Distribution\",\"Flat Distribution\")"},
      {"B34", "=IF(IsError(Skew(" + D + ")),\"\",Skew(" + D + "))"},
      {"B36", "=IF(IsError($B$27/$B$4),\"\",$B$27/$B$4)"},
      {"B40", "=IF(IsError(Tinv(1-$B$38,$B$3-1)*($B$28/$B$3)^0.5),\"\",Tinv(1-$B$38,$B$3-1)*($B$28/$B$3)^0.5)"},
      {"B41", "=IF(IsError($B$4-$B$40),\"\",$B$4-$B$40)"},
      {"B45", "=IF(IsError(Confidence(1-$B$38,$B$44^0.5,$B$3)),\"\",Confidence(1-$B$38,$B$44^0.5,$B$3))"},
      {"B49", "=If(IsError(AveDev(" + D + ")),\"\",AveDev(" + D + "))"},
      {"B50", "=If(IsError((Average((" + D + ")^2))^0.5),\"\",(Average((" + D + ")^2))^0.5)", true},
      {"B52", "=If(IsError(Sum((" + D + ")^$B$51)/$B$3),\"\",Sum((" + D + ")^$B$51)/$B$3)", true},
      {"B54", "=If(IsError(Sum((" + D + "-$B$4)^$B$53)/$B$3),\"\",Sum((" + D + "-$B$4)^$B$53)/$B$3)", true},
      {"B56", "=NORMSDIST(($B$55-$B$4)/$B$27)"},
      {"B57", "=SUM(DataY)/COUNT(DataY)"},
      {"B59", "=ROUND(CHIINV(0.05,$B$3-1),6)"},
      {"B60", "=TDIST(2.1,$B$3-1,2)"},
      {"B63", "=If($B$13-1.5*($B$15-$B$13)<$B$12,$B$12,$B$13-1.5*($B$15-$B$13))"},
      {"B64", "=If($B$15+1.5*($B$15-$B$13)>$B$16,$B$16,$B$15+1.5*($B$15-$B$13))"},
      {"D4", "=(Data!A2-$B$4)/$B$27"},
      {"D5", "=(Data!A3-$B$4)/$B$27"},
  };
  rep.range("A1").setValue(Value("Descriptive statistics"));
  rep.range("B7").setValue(Value("10/100"));
  // B19 is the rank used by Large, and A20 builds its label from it: "Largest(3)". The third
  // largest value is 13.8.
  rep.range("B19").setFormula("3");
  rep.range("B23").setValue(Value(0.9));
  rep.range("B38").setValue(Value(0.95));
  rep.range("B44").setValue(Value(0.8));
  // B51 and B53 are exponents: 3 makes B52 the third moment about zero and B54 the third moment
  // about the mean.
  rep.range("B51").setValue(Value(3));
  rep.range("B53").setValue(Value(3));
  rep.range("B55").setValue(Value(13));
  // DataY belongs to the Report sheet, while AD below belongs to the whole workbook, so both
  // scopes go through the file. DataY takes its height from B3, the count of 24, and so resolves
  // to A2:A25; B57, which uses it, therefore depends on B3 as well and must equal the mean in B4.
  rep.names().add("DataY", "=OFFSET(Data!$A$2,0,0,Report!$B$3,1)");
  book.names().add("AD", "=" + D);
  for (const Row& r : rows) {
    // The moment formulas raise a whole range to a power element by element, which needs array
    // entry. Entered plainly, a range in that position is reduced to a single cell under the usual
    // spreadsheet rules.
    if (r.array)
      rep.range(r.cell).setFormulaArray(r.formula);
    else
      rep.range(r.cell).setFormula(r.formula);
  }
  // Array formulas that fill a block: F2:F4 hold 24.2, 26.8 and 23.6, and the matrix product in
  // G2:G3 gives 3 and 7.
  rep.range("F2:F4").setFormulaArray("=Data!$A$2:$A$4*2");
  rep.range("G2:G3").setFormulaArray("=MMULT({1,2;3,4},{1;1})");
  // An error that no IsError catches, so that the comparison also meets an error value.
  rep.range("H5").setFormula("=1/0");

  auto block = rep.range("A1:D64");
  block.font().setName("Arial");
  block.font().setSize(8);
  rep.range("A3:B10").borders().setLineStyle(sheet::xlContinuous);
  for (const char* input : {"B7", "B19", "B23", "B38", "B44", "B51"})
    rep.range(input).interior().setColorIndex(34);
  rep.range("B7").setNumberFormat("0.00%");

  // Validation, column widths and charts live in the parts, keyed by the sheet's id, and not in
  // the workbook. They reach the file only because the caller passes the parts to saveXlsx.
  SheetParts& p = parts.of(rep.id());
  p.validation.add({rep.range("B7").firstArea()}, sheet::xlValidateDecimal, std::nullopt,
                   sheet::xlBetween, "0", "1");
  // The upper bound is a formula, so the permitted rank follows the count in B3, here 24.
  p.validation.add({rep.range("B19").firstArea()}, sheet::xlValidateWholeNumber, std::nullopt,
                   sheet::xlBetween, "0", "=$B$3");
  p.validation.add({rep.range("B51").firstArea()}, sheet::xlValidateWholeNumber,
                   sheet::xlValidAlertStop, sheet::xlNotEqual, "0");
  p.geometry.setColumnWidth(2, 2, 1);

  chart::ChartObject& obj = p.charts.Add(200, 10, 320, 230);
  obj.Name("TavoxStat_BoxWhiskerChart");
  chart::Chart& c = obj.Chart();
  c.ChartType(chart::xlXYScatterLinesNoMarkers);
  c.HasTitle(false);
  c.HasLegend(false);
  struct S {
    const char* name;
    const char* x;
    const char* y;
  };
  // Repeating one x value over two cells makes a vertical line: the first series runs at x = 2
  // from B63 to B64, that is from 10.9 to 14.8.
  rep.range("H1:H2").setValue(formula::Array(2, 1, Value(2)));
  rep.range("I1:I2").setValue(formula::Array(2, 1, Value(1)));
  rep.range("J1:J2").setValue(formula::Array(2, 1, Value(3)));
  // The two series cover different kinds of reference: a union of two separate cells, and the
  // sheet-level name DataY.
  for (const S& s : {S{"=Report!$A$1", "=Report!$H$1:$H$2", "=(Report!$B$63,Report!$B$64)"},
                     S{"=Report!$A$3", "=Report!$I$1:$I$2", "=Report!DataY"}}) {
    chart::Series& series = c.SeriesCollection().NewSeries();
    series.Name(s.name);
    series.XValues(chart::SeriesData(s.x));
    series.Values(chart::SeriesData(s.y));
    series.Border().ColorIndex(1);
    series.Border().Weight(sheet::xlThick);
  }
  c.ChartArea().Fill().TwoColorGradient(1, 1);
  c.ChartArea().Fill().ForeColor().SchemeColor(2);
  c.ChartArea().Fill().BackColor().SchemeColor(15);
}

// The difference is measured against the larger magnitude, so the order of arguments does not
// matter. Two zeros give 0 instead of a division by zero, but zero against any other finite number
// gives 1, however small that number is.
double relDiff(double a, double b) {
  double scale = std::max(std::abs(a), std::abs(b));
  return scale == 0 ? 0 : std::abs(a - b) / scale;
}

TEST(LibreOfficeAgreement, CalcRecomputesEveryFormulaToOurValues) {
  const std::string soffice = test_support::findSoffice();
  if (soffice.empty())
    GTEST_SKIP() << "soffice (LibreOffice Calc) is not installed; scripts/setup.sh installs "
                    "libreoffice-calc-nogui";
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  WorkbookParts parts;
  buildReport(book, parts);
  sheet::Worksheet& rep = book.worksheets().item("Report");

  // The sentinel: computed once, then its input changes while calculation is manual, so
  // the value saved with it is stale. Only a real recalculation shows 10.
  rep.range("K1").setValue(Value(1));
  rep.range("K2").setFormula("=K1*2");
  app.setCalculation(sheet::xlCalculationManual);
  rep.range("K1").setValue(Value(5));
  const std::string input = dir.file("report.xlsx");
  // The save must come before automatic calculation is restored: the file then holds K1 = 5 beside
  // K2 = 2, while the workbook in memory goes on to 10, the value Calc is later compared with.
  saveXlsx(book, input, &parts);
  app.setCalculation(sheet::xlCalculationAutomatic);
  app.calculate();
  ASSERT_EQ(rep.range("K2").value(), Value(10));
  // Results are addressed from zero, so row 1 and column 10 mean K2. This confirms that the stale
  // 2 really reached the file.
  for (const FormulaResult& r : readFormulaResults(input))
    if (r.sheet == "Report" && r.row == 1 && r.col == 10) {
      ASSERT_EQ(r.value, Value(2));
    }

  // Calc's output keeps the input's file name, so it needs a directory of its own.
  const std::string outDir = dir.file("calc");
  ASSERT_EQ(test_support::convertWithCalc(soffice, dir.path(), input, outDir), 0);
  const std::string output = outDir + "/report.xlsx";
  ASSERT_TRUE(fs::exists(output)) << "Calc wrote no output";

  // The keys are zero-based, like the coordinates visit() passes, so they match directly; only
  // cells() needs the + 1.
  std::map<std::tuple<std::string, int, int>, Value> calc;
  for (const FormulaResult& r : readFormulaResults(output))
    calc[{r.sheet, r.row, r.col}] = r.value;

  int compared = 0;
  for (const auto& ws : book.sheetList()) {
    std::int32_t r1, c1, r2, c2;
    if (!ws->cellStore().usedBounds(r1, c1, r2, c2)) continue;
    ws->cellStore().visit(formula::Area{ws->id(), r1, c1, r2, c2},
                          [&](std::int32_t row, std::int32_t col, const sheet::CellView& v) {
      // Returning true carries the visit on. Constants are passed over, and a missing result is
      // recorded as a failure without ending the loop, so one run reports every disagreement.
      if (v.kind != sheet::CellKind::Formula) return true;
      const std::string where = ws->name() + "!" + ws->cells(row + 1, col + 1).address(false, false);
      SCOPED_TRACE(where + " " + ws->cells(row + 1, col + 1).formula());
      auto it = calc.find({ws->name(), row, col});
      if (it == calc.end()) {
        ADD_FAILURE() << "Calc's output has no formula result at " << where;
        return true;
      }
      const Value ours = ws->cells(row + 1, col + 1).value();
      const Value& theirs = it->second;
      ++compared;
      // The tolerance is relative: around the mean of 12.7375 it allows a difference of about
      // 1.3e-8.
      if (ours.isNumber() && theirs.isNumber()) {
        EXPECT_LE(relDiff(ours.asNumber(), theirs.asNumber()), 1e-9)
            << "ours " << ours.asNumber() << " Calc " << theirs.asNumber();
      } else if (ours.isError() && theirs.isText()) {
        EXPECT_EQ(formula::errorText(ours.asError()), theirs.asText());
      } else if (ours.isError() && theirs.isEmpty()) {
        // The reader's library reports no result for a cell whose stored result is an
        // error, so an error can be seen to agree only in kind: Calc stored no number.
      } else if (ours.isBoolean() && theirs.isNumber()) {
        EXPECT_EQ(ours.asBoolean() ? 1.0 : 0.0, theirs.asNumber());
      } else {
        // Text must match exactly, and pairs of kinds not handled above, such as a number against
        // a text, fail here.
        EXPECT_EQ(ours, theirs);
      }
      return true;
    });
  }
  // Guards against a loop that passes by comparing almost nothing. The report writes formulas to
  // 49 cells: 42 from the table, five in the two array blocks, H5 and K2.
  EXPECT_GE(compared, 44);

  // Names and the chart survived Calc's round.
  WorkbookParts backParts;
  sheet::Workbook& back = openWorkbook(app, output, &backParts);
  EXPECT_EQ(back.names().item("AD").refersTo(), "=Data!$A$2:$A$25");
  // The lookup goes through the sheet, so it also checks that the name kept its sheet scope.
  EXPECT_EQ(back.worksheets().item("Report").names().item("DataY").refersTo(),
            "=OFFSET(Data!$A$2,0,0,Report!$B$3,1)");
  auto charts = chartObjectNames(output);
  ASSERT_EQ(charts.size(), 1u);
  EXPECT_EQ(charts[0], "TavoxStat_BoxWhiskerChart");

  // The same workbook as .ods: its formulas, in OpenDocument syntax, are read and computed by
  // our engine to the same values.
  ASSERT_EQ(test_support::convertWithCalc(soffice, dir.path(), input, outDir, "ods"), 0);
  sheet::Workbook& ods = openWorkbook(app, outDir + "/report.ods");
  int odsCompared = 0;
  for (const auto& ws : book.sheetList()) {
    sheet::Worksheet& other = ods.worksheets().item(ws->name());
    std::int32_t r1, c1, r2, c2;
    if (!ws->cellStore().usedBounds(r1, c1, r2, c2)) continue;
    ws->cellStore().visit(formula::Area{ws->id(), r1, c1, r2, c2},
                          [&](std::int32_t row, std::int32_t col, const sheet::CellView& v) {
      // The reader's library does not tell array formulas in .ods files from plain ones.
      if (v.kind != sheet::CellKind::Formula || v.formula->array) return true;
      auto a = ws->cells(row + 1, col + 1);
      auto b = other.cells(row + 1, col + 1);
      SCOPED_TRACE(ws->name() + "!" + a.address(false, false) + " " + a.formula());
      // Without this check a plain stored number would pass the value comparison even if its
      // formula had been lost.
      EXPECT_TRUE(b.hasFormula()) << b.formula();
      Value x = a.value(), y = b.value();
      // Both values come from our own engine here, so the tolerance is tighter than the one used
      // against Calc.
      if (x.isNumber() && y.isNumber())
        EXPECT_LE(relDiff(x.asNumber(), y.asNumber()), 1e-12);
      else
        EXPECT_EQ(x, y) << b.formula();
      ++odsCompared;
      return true;
    });
  }
  // Without the array formulas 41 cells remain: 39 from the table, H5 and K2.
  EXPECT_GE(odsCompared, 38);
}

}  // namespace
}  // namespace platform::io
