// Saving keeps every value as it is: numbers to the bit whatever digits they need and
// whatever the locale, each cell of an array formula with its own result and type, error
// constants as error cells.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "io_fixture.h"
#include "support/decimal_comma.h"
#include "platform/formula/number_text.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_exact_values_test {

using formula::Value;

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Doubles of every magnitude, subnormals and the extremes among them.
std::vector<double> everyMagnitude(std::size_t n) {
  std::mt19937_64 random(2024);
  std::vector<double> out = {5e-324, 2.225073858507201e-308, 1.7976931348623157e308,
                             -1.7976931348623157e308, 0.1 + 0.2, 9007199254740993.0, -0.0};
  while (out.size() < n) {
    double x = std::bit_cast<double>(random());
    if (std::isfinite(x)) out.push_back(x);
  }
  return out;
}

// The numbers a sheet part holds, in order, each as its text says it.
std::vector<double> numbersIn(const std::string& xml) {
  std::vector<double> out;
  for (std::size_t at = xml.find("<v>"); at != std::string::npos; at = xml.find("<v>", at + 3)) {
    std::size_t end = xml.find("</v>", at);
    auto v = formula::parseDecimal(std::string_view(xml).substr(at + 3, end - at - 3));
    if (v) out.push_back(*v);
  }
  return out;
}

// 20,000 numbers and as many formulas over them: the file says each to the bit, in cells and
// in formula results, and opening it gives them back.
TEST(ExactValues, EveryNumberIsSavedToTheBit) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  const std::vector<double> numbers = everyMagnitude(20000);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    ws.cellStore().setNumber(static_cast<std::int32_t>(i), 0, numbers[i]);
    ws.cells(static_cast<std::int32_t>(i) + 1, 2).setFormula("=A" + std::to_string(i + 1) + "*1");
  }
  app.calculate();
  const std::string path = dir.file("numbers.xlsx");
  saveXlsx(book, path);

  // The file's own text, as any reader sees it: a cell, then its formula's result, row by row.
  std::vector<double> inFile = numbersIn(io_test::readPart(path, "xl/worksheets/sheet1.xml"));
  ASSERT_EQ(inFile.size(), 2 * numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    double cached = ws.cellStore().get(static_cast<std::int32_t>(i), 1).value().asNumber();
    ASSERT_EQ(bits(inFile[2 * i]), bits(numbers[i])) << formula::shortestNumberText(numbers[i]);
    ASSERT_EQ(bits(inFile[2 * i + 1]), bits(cached)) << formula::shortestNumberText(cached);
  }

  sheet::Workbook& back = openWorkbook(app, path);
  sheet::Worksheet& again = back.worksheets().item(1);
  for (std::size_t i = 0; i < numbers.size(); ++i)
    ASSERT_EQ(bits(again.cellStore().get(static_cast<std::int32_t>(i), 0).value().asNumber()), bits(numbers[i]));
}

// Where the desktop's locale writes a decimal comma, the file still says "1.5", and a file's
// numbers, bounds and sizes are still read with a point.
TEST(ExactValues, NumbersAreWrittenAndReadWithAPointInEveryLocale) {
  io_test::TempDir dir;
  test_support::DecimalCommaLocale locale;
  TAVO_REQUIRE_DECIMAL_COMMA(locale);

  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.range("A1").setValue(Value(1.5));
  ws.range("A2").setFormula("=A1/4+0.25");
  ws.validations().add({ws.range("B1").firstArea()}, sheet::xlValidateDecimal, std::nullopt, sheet::xlBetween,
                       "0.5", "2.5");
  ws.geometry().setColumnWidth(0, 0, 15);  // written in pixels: "15.714285714285714"
  const std::string path = dir.file("comma.xlsx");
  saveXlsx(book, path);
  const std::string xml = io_test::readPart(path, "xl/worksheets/sheet1.xml");
  EXPECT_NE(xml.find("<v>1.5</v>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<v>0.625</v>"), std::string::npos) << xml;

  sheet::Worksheet& back = openWorkbook(app, path).worksheets().item(1);
  EXPECT_EQ(back.range("A1").value(), Value(1.5));
  EXPECT_EQ(back.range("A2").formula(), "=A1/4+0.25");
  EXPECT_EQ(back.range("A2").value(), Value(0.625));
  ASSERT_NE(back.validations().find(0, 1), nullptr);
  EXPECT_EQ(back.validations().find(0, 1)->formula1, "0.5");
  EXPECT_NEAR(back.geometry().columnWidth(0), 15, 0.01);
}

// Each cell of an array formula is saved with its own result and type, so a program that
// does not recalculate (a viewer, pandas) sees what the formula shows; error constants are
// error cells, not formulas.
TEST(ExactValues, ArrayCellsAndErrorsKeepTheirOwnValuesAndTypes) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  sheet::Worksheet& ws = book.worksheets().item(1);
  ws.range("A1").setValue(Value("a"));
  ws.range("A2").setValue(Value("b"));
  ws.range("A3").setValue(Value("c"));
  ws.range("C1:E1").setFormulaArray("=TRANSPOSE(A1:A3)");
  ws.range("A5").setValue(Value(0));
  ws.range("A6").setValue(Value(2));
  ws.range("C5:C7").setFormulaArray("=1/A5:A7>0.4");  // #DIV/0!, TRUE, #DIV/0! (A7 empty)
  ws.range("G1").setValue(Value(formula::ErrorCode::NA));
  const std::string path = dir.file("arrays.xlsx");
  saveXlsx(book, path);

  const std::string xml = io_test::readPart(path, "xl/worksheets/sheet1.xml");
  for (const char* cell : {"<c r=\"C1\" t=\"str\"><f t=\"array\" ref=\"C1:E1\">TRANSPOSE(A1:A3)</f><v>a</v>",
                           "<c r=\"D1\" t=\"str\"><v>b</v>", "<c r=\"E1\" t=\"str\"><v>c</v>",
                           "<c r=\"C5\" t=\"e\"><f t=\"array\" ref=\"C5:C7\">", "<v>#DIV/0!</v>",
                           "<c r=\"C6\" t=\"b\"><v>1</v>", "<c r=\"C7\" t=\"e\"><v>#DIV/0!</v>",
                           "<c r=\"G1\" t=\"e\"><v>#N/A</v>"})
    EXPECT_NE(xml.find(cell), std::string::npos) << cell << "\n" << xml;

  std::map<std::pair<std::int32_t, std::int32_t>, Value> stored;
  for (FormulaResult& r : readFormulaResults(path)) stored[{r.row, r.col}] = r.value;
  EXPECT_EQ(stored[std::pair(0, 3)], Value("b"));
  EXPECT_EQ(stored[std::pair(5, 2)], Value::boolean(true));
  EXPECT_EQ(stored[std::pair(6, 2)], Value(formula::ErrorCode::Div0));

  sheet::Workbook& back = openWorkbook(app, path);
  sheet::Worksheet& again = back.worksheets().item(1);
  EXPECT_EQ(again.range("E1").value(), Value("c"));
  EXPECT_TRUE(again.range("D1").hasArray());
  EXPECT_FALSE(again.range("G1").hasFormula());
  EXPECT_EQ(again.range("G1").value(), Value(formula::ErrorCode::NA));
}

}  // namespace io_exact_values_test
}  // namespace platform::io
