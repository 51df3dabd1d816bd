#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sheet/calculator.h"
#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_calc_recalc_test {

using formula::ErrorCode;
using formula::Value;
using testing::WorkbookTest;

using CalcTest = WorkbookTest;

TEST_F(CalcTest, AutomaticModeFollowsEveryChange) {
  put("A1", 2.0);
  put("A2", 3.0);
  formula("B1", "=A1+A2");
  formula("C1", "=B1*10");
  EXPECT_EQ(num("C1"), 50);
  put("A1", 7.0);
  EXPECT_EQ(num("B1"), 10);
  EXPECT_EQ(num("C1"), 100);
  at("A2").clearContents();
  EXPECT_EQ(num("C1"), 70);
}

TEST_F(CalcTest, ManualModeWaitsForCalculate) {
  put("A1", 1.0);
  formula("B1", "=A1*2");
  app.setCalculation(xlCalculationManual);
  put("A1", 5.0);
  EXPECT_EQ(num("B1"), 2);  // still the old value
  // A formula entered while manual shows its value at once.
  formula("C1", "=A1+1");
  EXPECT_EQ(num("C1"), 6);
  app.calculate();
  EXPECT_EQ(num("B1"), 10);
  put("A1", 6.0);
  sheet.calculate();
  EXPECT_EQ(num("B1"), 12);
  // Going back to automatic brings everything up to date.
  put("A1", 8.0);
  app.setCalculation(xlCalculationAutomatic);
  EXPECT_EQ(num("B1"), 16);
}

TEST_F(CalcTest, RangeCalculateComputesThatRangeAndWhatItNeeds) {
  app.setCalculation(xlCalculationManual);
  put("A1", 1.0);
  formula("B1", "=A1+1");
  formula("C1", "=B1+1");
  formula("D1", "=C1+1");
  put("A1", 10.0);
  at("C1").calculate();
  EXPECT_EQ(num("C1"), 12);  // B1 was computed on the way
  EXPECT_EQ(num("B1"), 11);
  EXPECT_EQ(num("D1"), 4);   // outside the range: waits for Calculate
  app.calculate();
  EXPECT_EQ(num("D1"), 13);
}

// RAND is (k + 0.5) / 2^53 from the top 53 bits k of std::mt19937_64. The C++ standard
// ([rand.predef]) fixes the 10000th output of a default-seeded (5489) mt19937_64 as
// 9981545732273789042, so after 9999 draws the next RAND is (that >> 11 + 0.5) / 2^53.
// What a front end shows comes first: the formulas of an area and what they read, computed
// without the others, which the next read brings up to date. Nothing in manual calculation;
// everything at once where a volatile formula is.
TEST_F(CalcTest, AnAreaComputedFirstLeavesTheRestForTheNextRead) {
  put("A1", 1.0);
  formula("B1", "=A1+1");
  formula("C1", "=B1+1");
  formula("Z100", "=A1*3");
  formula("C2:C50", "=$A$1*ROW()");  // a block, of which the area holds two rows
  EXPECT_EQ(num("Z100"), 3);
  auto shown = [&](const char* address) {
    const Range r = at(address);
    return sheet.cellStore().get(r.row() - 1, r.column() - 1).value();
  };
  const formula::CellRef z100{sheet.id(), 99, 25}, c50{sheet.id(), 49, 2};
  put("A1", 10.0);
  app.calculateFirst(formula::Area{sheet.id(), 0, 2, 2, 2});  // C1:C3
  EXPECT_EQ(shown("C1"), Value(12.0));
  EXPECT_EQ(shown("B1"), Value(11.0));
  EXPECT_EQ(shown("C3"), Value(30.0));
  EXPECT_TRUE(app.calculator().isDirty(z100));
  EXPECT_TRUE(app.calculator().isDirty(c50));
  EXPECT_EQ(num("Z100"), 30);
  EXPECT_EQ(shown("C50"), Value(500.0));

  app.setCalculation(xlCalculationManual);
  put("A1", 20.0);
  app.calculateFirst(formula::Area{sheet.id(), 0, 2, 0, 2});
  EXPECT_EQ(shown("C1"), Value(12.0));
  app.setCalculation(xlCalculationAutomatic);

  formula("Y1", "=RAND()");
  put("A1", 5.0);
  app.calculateFirst(formula::Area{sheet.id(), 0, 2, 0, 2});
  EXPECT_FALSE(app.calculator().isDirty(z100));
  EXPECT_EQ(shown("Z100"), Value(15.0));
}

TEST_F(CalcTest, RandIsTheGeneratorsTop53BitsCentredAndASeedRepeatsIt) {
  app.calculator().seedRandom(5489);
  for (int i = 0; i < 9999; ++i) app.calculator().random();
  EXPECT_EQ(app.calculator().random(), (static_cast<double>(9981545732273789042ull >> 11) + 0.5) / 9007199254740992.0);
  app.calculator().seedRandom(7);
  formula("A1", "=RAND()");
  formula("A2", "=RAND()");
  const double a1 = num("A1"), a2 = num("A2");
  app.calculator().seedRandom(7);
  app.calculate();
  EXPECT_EQ(std::minmax(num("A1"), num("A2")), std::minmax(a1, a2));
}

TEST_F(CalcTest, VolatileFunctionsChangeAtEveryRecalculation) {
  formula("A1", "=RAND()");
  formula("A2", "=A1*1");
  const double first = num("A1");
  EXPECT_EQ(num("A1"), first);  // reading twice does not recalculate
  app.calculate();
  const double second = num("A1");
  EXPECT_NE(first, second);
  EXPECT_EQ(num("A2"), second);
  put("B1", 1.0);  // any change recalculates volatile cells in automatic mode
  EXPECT_NE(num("A1"), second);
}

// A circle is named to the front ends by the cell whose formula closes it, once for each
// computation that meets it; the calculator tells its cells whole, in the order they read
// each other.
TEST_F(CalcTest, CircularReferencesShowZeroAndNeverHang) {
  std::vector<formula::CellRef> told;
  app.calculator().setCircularNotice([&](const formula::CellRef& cell) { told.push_back(cell); });
  put("A1", 5.0);
  formula("B1", "=C1+A1");
  formula("C1", "=B1+1");
  EXPECT_EQ(num("B1"), 0);
  EXPECT_EQ(num("C1"), 0);
  EXPECT_TRUE(app.calculator().metCircularReference());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].col == 1 || told[0].col == 2);
  EXPECT_EQ(told[0].row, 0);
  const auto& circle = app.calculator().lastCircle();
  ASSERT_EQ(circle.cells.size(), 2u);
  EXPECT_EQ(circle.cells.back(), told[0]);
  EXPECT_EQ(circle.cells.front(), (formula::CellRef{sheet.id(), 0, told[0].col == 1 ? 2 : 1}));
  EXPECT_TRUE(circle.names.empty());
  formula("D1", "=D1+1");  // a cell reading itself
  EXPECT_EQ(num("D1"), 0);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1], (formula::CellRef{sheet.id(), 0, 3}));
  EXPECT_EQ(app.calculator().lastCircle().cells, std::vector<formula::CellRef>{told[1]});
  app.calculator().setCircularNotice({});
  // Breaking the cycle brings real values back.
  formula("C1", "=A1+1");
  EXPECT_EQ(num("B1"), 11);
}

// A remaining balance down 1,000 rows, each cell reading the one below through a call the
// dependency graph cannot see: computed to the end, however deep, with no circle told. A true
// circle of that length shows 0 in every cell, as its note says, until it is broken.
TEST_F(CalcTest, ChainsThroughResolvedReferencesComputeAtAnyDepth) {
  const int n = 1000;
  const std::string last = std::to_string(n);
  bool told = false;
  app.calculator().setCircularNotice([&](const formula::CellRef&) { told = true; });
  for (const char* below : {"OFFSET(B1,1,0)", "INDEX(B2:B2,1)", "INDIRECT(\"B\"&ROW()+1)"}) {
    SCOPED_TRACE(below);
    app.setCalculation(xlCalculationManual);
    sheet.range("A1:A" + last).setValue(Value(1.0));
    sheet.range("B1:B" + last).setFormula(std::string("=") + below + "+A1");
    app.setCalculation(xlCalculationAutomatic);
    for (int r : {1, 2, 200, 201, 799, 800, n}) EXPECT_EQ(sheet.cells(r, 2).value(), Value(double(n + 1 - r))) << r;
    EXPECT_FALSE(app.calculator().metCircularReference());
    put("A" + last, 5.0);
    EXPECT_EQ(num("B1"), n + 4);
  }
  EXPECT_FALSE(told);

  // Circles closed by a plain reference to their first cell, shorter and longer than what
  // one pass computes.
  for (auto [col, length] : {std::pair{"C", 1000}, std::pair{"D", 50}}) {
    SCOPED_TRACE(length);
    const std::string c = col, end = std::to_string(length);
    told = false;
    app.setCalculation(xlCalculationManual);
    sheet.range(c + "1:" + c + std::to_string(length - 1)).setFormula("=OFFSET(" + c + "1,1,0)+1");
    formula(c + end, "=" + c + "1+1");
    app.setCalculation(xlCalculationAutomatic);
    EXPECT_TRUE(app.calculator().metCircularReference());
    EXPECT_TRUE(told);
    for (int r = 1; r <= length; ++r) EXPECT_EQ(num(c + std::to_string(r)), 0) << r;
    formula(c + end, "=7");
    EXPECT_EQ(num(c + "1"), 7 + length - 1);
    EXPECT_FALSE(app.calculator().metCircularReference());
  }
  app.calculator().setCircularNotice({});
}

TEST_F(CalcTest, LongChainsComputeWithoutDeepRecursion) {
  const int n = 20000;
  app.setCalculation(xlCalculationManual);
  put("A1", 1.0);
  for (int r = 2; r <= n; ++r) sheet.cells(r, 1).setFormula("=A" + std::to_string(r - 1) + "+1");
  put("A1", 2.0);
  // Reading the last cell first forces the whole chain.
  sheet.cells(n, 1).calculate();
  EXPECT_EQ(sheet.cells(n, 1).value(), Value(double(n + 1)));
  app.setCalculation(xlCalculationAutomatic);
  put("A1", 0.0);
  EXPECT_EQ(sheet.cells(n, 1).value(), Value(double(n - 1)));
}

// A front end hears of a long run every so many cells written, computed or measured to fit
// their columns, and may read the cells at each call.
TEST_F(CalcTest, AProgressHookHearsOfLongRuns) {
  const int n = 1000;
  int calls = 0;
  app.calculator().setProgress([&] {
    ++calls;
    EXPECT_TRUE(sheet.cells(1, 2).value().isNumber());
  });
  app.setCalculation(xlCalculationManual);
  put("A1", 1.0);
  formula("B1", "=A1*2");
  for (int r = 2; r <= n; ++r) sheet.cells(r, 1).setFormula("=A" + std::to_string(r - 1) + "+1");
  const int whileWriting = calls;
  EXPECT_GE(whileWriting, n / 64);
  put("A1", 2.0);
  app.calculate();
  EXPECT_GE(calls - whileWriting, n / 64);
  EXPECT_EQ(sheet.cells(n, 1).value(), Value(double(n + 1)));
  const int beforeFitting = calls;
  at("A:B").entireColumn().autoFit();
  EXPECT_GE(calls - beforeFitting, n / 64);
  app.calculator().setProgress({});
}

TEST_F(CalcTest, DependentsThroughNamesAndOffset) {
  for (int r = 1; r <= 5; ++r) sheet.cells(r, 1).setValue(double(r));
  put("B1", 3.0);
  book.names().add("Data", "=Sheet1!$A$1:$A$5");
  book.names().add("Top", "=OFFSET(Sheet1!$A$1,0,0,Sheet1!$B$1,1)");
  book.names().add("Alias", "=Data");
  formula("C1", "=SUM(Data)");
  formula("C2", "=SUM(Top)");
  formula("C3", "=SUM(Alias)");
  EXPECT_EQ(num("C1"), 15);
  EXPECT_EQ(num("C2"), 6);
  EXPECT_EQ(num("C3"), 15);
  put("A2", 20.0);
  EXPECT_EQ(num("C1"), 33);
  EXPECT_EQ(num("C3"), 33);
  EXPECT_EQ(num("C2"), 24);
  put("B1", 5.0);
  EXPECT_EQ(num("C2"), 33);
  // Redefining a name recomputes its readers; deleting it leaves #NAME?.
  book.names().add("Data", "=Sheet1!$A$1:$A$2");
  EXPECT_EQ(num("C1"), 21);
  EXPECT_EQ(num("C3"), 21);
  book.names().item("Data").remove();
  EXPECT_EQ(get("C1"), Value(ErrorCode::Name));
  // Defining a name a formula already uses brings it to life.
  formula("D1", "=Later*2");
  EXPECT_EQ(get("D1"), Value(ErrorCode::Name));
  book.names().add("Later", "=4");
  EXPECT_EQ(num("D1"), 8);
}

TEST_F(CalcTest, WholeColumnReferencesFollowChanges) {
  formula("B1", "=SUM(A:A)");
  formula("B2", "=COUNT(A:A)");
  for (int r = 1; r <= 100; ++r) sheet.cells(r, 1).setValue(double(r));
  EXPECT_EQ(num("B1"), 5050);
  EXPECT_EQ(num("B2"), 100);
  sheet.cells(1000000, 1).setValue(1.0);
  EXPECT_EQ(num("B1"), 5051);
  // One precedent entry serves every formula over the same column.
  for (int r = 3; r <= 500; ++r) sheet.cells(r, 2).setFormula("=MAX(A:A)");
  EXPECT_LE(app.calculator().dependencies().areaCount(), 2u);
}

TEST_F(CalcTest, WholeRowReferencesFollowChanges) {
  // Short whole-row areas are indexed by row, tall ones apart: each must still hear an edit
  // anywhere in its rows, and only there.
  formula("A1", "=SUM(3:3)");
  formula("B1", "=SUM(4:6)");
  formula("C1", "=SUM(10:200)");
  for (int r = 8; r <= 300; ++r) sheet.cells(r, 1).setFormula("=ROW(" + std::to_string(r) + ":" +
                                                               std::to_string(r) + ")*0");
  sheet.range("XFD3").setValue(2.0);
  sheet.range("D6").setValue(3.0);
  sheet.range("Z150").setValue(5.0);
  sheet.range("E7").setValue(100.0);
  EXPECT_EQ(num("A1"), 2);
  EXPECT_EQ(num("B1"), 3);
  EXPECT_EQ(num("C1"), 5);
  sheet.range("Z150").setValue(6.0);
  sheet.range("B4").setValue(1.0);
  EXPECT_EQ(num("B1"), 4);
  EXPECT_EQ(num("C1"), 6);
  // A formula replaced by a value stops listening; the others keep their entries.
  sheet.range("A1").setValue(0.0);
  sheet.range("XFD3").setValue(7.0);
  EXPECT_EQ(num("A1"), 0);
  EXPECT_EQ(num("A9"), 0);
}

// SUMPRODUCT over whole sheets reads the cells they hold: four cells, one at the sheet's last
// cell, are a sum of four products (texts count 0), and the error a walk row by row meets
// first is the result.
TEST_F(CalcTest, SumProductOverWholeSheetsReadsTheCellsTheyHold) {
  Worksheet& data = book.worksheets().item(2);
  data.range("A1").setValue(2.0);
  data.range("C5").setValue(3.0);
  data.range("B2").setValue(formula::Value(std::string("x")));
  data.range("XFD1048576").setValue(4.0);
  Worksheet& other = book.worksheets().item(3);
  other.range("A1").setValue(10.0);
  other.range("XFD1048576").setValue(0.5);
  const std::string s = "'" + data.name() + "'!A:XFD", t = "'" + other.name() + "'!A:XFD";
  formula("A1", "=SUMPRODUCT(" + s + "," + s + ")");
  formula("A2", "=SUMPRODUCT(" + s + "," + t + ")");
  formula("A3", "=SUMPRODUCT(" + s + ")");
  EXPECT_EQ(num("A1"), 4 + 9 + 16);
  EXPECT_EQ(num("A2"), 2 * 10 + 4 * 0.5);
  EXPECT_EQ(num("A3"), 2 + 3 + 4);
  data.range("D3").setFormula("=1/0");
  other.range("B9").setValue(formula::Value(formula::ErrorCode::NA));
  other.range("E2").setValue(formula::Value(formula::ErrorCode::Num));
  EXPECT_EQ(get("A1"), formula::Value(formula::ErrorCode::Div0));
  EXPECT_EQ(get("A2"), formula::Value(formula::ErrorCode::Num));  // E2 comes before D3
  // A full column of numbers beside one with gaps and a text: the sum in the order of the rows.
  Worksheet& full = book.worksheets().add();
  double want = 0;
  for (int r = 1; r <= 70000; ++r) {
    full.cells(r, 1).setValue(r / 7.0);
    if (r % 3) full.cells(r, 2).setValue(r % 11 - 5.5);
    want += (r / 7.0) * (r % 3 && r != 10 ? r % 11 - 5.5 : 0);
  }
  full.range("B10").setValue(formula::Value(std::string("n/a")));
  formula("A4", "=SUMPRODUCT('" + full.name() + "'!A1:A70000,'" + full.name() + "'!B1:B70000)");
  EXPECT_EQ(num("A4"), want);
}

TEST_F(CalcTest, AReferenceOnlyMeasuredIsNoPrecedent) {
  // ROW, COLUMN, ROWS and COLUMNS read where a reference lies, never its cells: editing those
  // cells leaves the formula up to date, while what it reads for real still reaches it.
  app.setCalculation(xlCalculationManual);
  put("C1", 1.0);
  formula("A1", "=ROW(B5)+ROWS(B1:B9)+COLUMN(D:D)+COLUMNS(1:1)*0+C1");
  EXPECT_EQ(num("A1"), 5 + 9 + 4 + 1);
  put("B5", 7.0);
  put("B2", 7.0);
  put("D3", 7.0);
  EXPECT_FALSE(app.calculator().isDirty(formula::CellRef{sheet.id(), 0, 0}));
  put("C1", 2.0);
  EXPECT_TRUE(app.calculator().isDirty(formula::CellRef{sheet.id(), 0, 0}));
  app.calculate();
  EXPECT_EQ(num("A1"), 20);
}

TEST_F(CalcTest, ArrayFormulasFillTheirAreaAndShowNaBeyondTheResult) {
  put("A1", 1.0);
  put("A2", 2.0);
  put("A3", 3.0);
  at("B1:B4").setFormulaArray("=A1:A3*10");
  EXPECT_EQ(num("B1"), 10);
  EXPECT_EQ(num("B3"), 30);
  EXPECT_EQ(get("B4"), Value(ErrorCode::NA));
  EXPECT_EQ(at("B2").formula(), "=A1:A3*10");
  EXPECT_TRUE(at("B2").hasArray());
  EXPECT_EQ(at("B3").currentArray().address(), "$B$1:$B$4");
  put("A2", 5.0);
  EXPECT_EQ(num("B2"), 50);
  EXPECT_THROW(put("B2", 1.0), HostError);
  EXPECT_THROW(at("B1:B2").clearContents(), HostError);
  // A single-cell array formula sums the squares, as the statistics table does.
  at("C1").setFormulaArray("=SUM((A1:A3)^2)");
  EXPECT_EQ(num("C1"), 1 + 25 + 9);
  formula("D1", "=B2+1");
  EXPECT_EQ(num("D1"), 51);
  at("B1:B4").clearContents();
  EXPECT_EQ(num("D1"), 1);
}

TEST_F(CalcTest, ReferencesAcrossSheetsAndWorkbooks) {
  Worksheet& s2 = book.worksheets().item(2);
  s2.range("A1").setValue(4.0);
  formula("A1", "=Sheet2!A1+1");
  EXPECT_EQ(num("A1"), 5);
  s2.range("A1").setValue(9.0);
  EXPECT_EQ(num("A1"), 10);
  Workbook& other = app.workbooks().add();
  other.worksheets().item(1).range("B2").setValue(7.0);
  formula("A2", "=[Book2]Sheet1!B2*2");
  EXPECT_EQ(num("A2"), 14);
  other.worksheets().item(1).range("B2").setValue(8.0);
  EXPECT_EQ(num("A2"), 16);
}

TEST_F(CalcTest, BadFormulaIsRefusedAndChangesNothing) {
  put("A1", 1.0);
  EXPECT_THROW(formula("A1", "=SUM(1,"), HostError);
  EXPECT_EQ(num("A1"), 1);
  formula("A2", "=NOSUCHFUNCTION(1)");
  EXPECT_EQ(get("A2"), Value(ErrorCode::Name));
}

}  // namespace sheet_calc_recalc_test
}  // namespace platform::sheet

namespace platform::sheet {
namespace sheet_calc_recalc_test {

TEST_F(CalcTest, LoadedFormulasKeepTheirRecordedValueUntilRecalculated) {
  put("A1", 2.0);
  auto f = formula::parseFormula("=A1*3", app.calculator(), formula::CellRef{sheet.id(), 0, 1});
  sheet.loadCellFormula(0, 1, f, Value(99.0));
  EXPECT_EQ(num("B1"), 99);
  put("A1", 4.0);  // a change reaches it as it reaches any formula
  EXPECT_EQ(num("B1"), 12);
}

// Order statistics of a large column share one sort and sums of powers run over plain numbers;
// after a cell of the column changes, a recalculation sees the new numbers. The column holds
// 1..5000 in scrambled order, so the expected values follow from the sorted list by hand:
// quartile 1 interpolates between the 1250th and 1251st values, the trimmed mean drops 500
// values at each end, and the sum of (x-1)^2 is 4999 * 5000 * 9999 / 6.
TEST_F(CalcTest, StatisticsOfALargeColumnFollowAnEdit) {
  app.setCalculation(xlCalculationManual);
  for (int r = 0; r < 5000; ++r) sheet.cellStore().setNumber(r, 0, (r * 1237) % 5000 + 1);
  struct Stat {
    const char* cell;
    const char* formula;
    Value before, after;
  };
  const Stat stats[] = {
      {"B1", "=MEDIAN(A1:A5000)", 2500.5, 2501.5},
      {"B2", "=QUARTILE(A1:A5000,1)", 1250.75, 1251.75},
      {"B3", "=LARGE(A1:A5000,2)", 4999, 5000},
      {"B4", "=SMALL(A1:A5000,1)", 1, 2},
      {"B5", "=MODE(A1:A5000)", Value(ErrorCode::NA), 5000},
      {"B6", "=TRIMMEAN(A1:A5000,0.2)", 2500.5, 2501.5},
      {"B7", "=IF(ISERROR(MEDIAN(A1:A5000)),\"\",MEDIAN(A1:A5000))", 2500.5, 2501.5},
      {"B8", "=PERCENTILE(A1:A5000,1)", 5000, 5000},
  };
  for (const Stat& s : stats) formula(s.cell, s.formula);
  at("C1").setFormulaArray("=SUM((A1:A5000-1)^2)");
  app.calculate();
  for (const Stat& s : stats) EXPECT_EQ(get(s.cell), s.before) << s.formula;
  EXPECT_EQ(num("C1"), 41654167500.0);
  // A1 holds 1; it becomes a second 5000.
  put("A1", 5000.0);
  app.calculate();
  for (const Stat& s : stats) EXPECT_EQ(get(s.cell), s.after) << s.formula;
  EXPECT_EQ(num("C1"), 41654167500.0 + 4999.0 * 4999.0);
}

}  // namespace sheet_calc_recalc_test
}  // namespace platform::sheet
