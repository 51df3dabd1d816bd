// A workbook of the worksheet functions by category as xlsxwriter writes one
// (worksheet_functions/functions.xlsx, made once by make_workbook.py, with the values
// LibreOffice Calc computed for it in expected.tsv, or where a case says so the documented
// value, and functions.ods, the workbook as Calc saves it): every formula computes Calc's value
// when opened, and keeps it, and its "_xlfn." names, when saved and opened again.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "io_fixture.h"
#include "platform/formula/address.h"
#include "platform/formula/function.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_worksheet_functions_test {

using formula::Value;

std::string folder() {
  const char* src = std::getenv("TAVO_SOURCE_DIR");
  return std::string(src ? src : ".") + "/tests/platform/io/worksheet_functions/";
}

struct Case {
  std::string sheet, cell, formula;
  Value value;
  std::int32_t row = 0, col = 0;
};

using io_test::fromHex;
using io_test::unescape;

std::vector<Case> readCases() {
  std::vector<Case> out;
  std::ifstream in(folder() + "expected.tsv");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      f.push_back(unescape(line.substr(start, tab - start)));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (f.size() < 5) continue;
    Case c{f[0], f[1], f[2], Value()};
    if (f[3] == "n") c.value = fromHex(f[4]);
    else if (f[3] == "s") c.value = f[4];
    else if (f[3] == "b") c.value = Value::boolean(f[4] == "TRUE");
    else if (f[3] == "e") c.value = *formula::errorFromText(f[4]);
    formula::RefSpec spec;
    formula::scanRefBody(c.cell, 0, formula::Dialect::A1, {0, 0, 0}, spec);
    const auto area = spec.resolve({0, 0, 0});
    c.row = area->row1;
    c.col = area->col1;
    out.push_back(std::move(c));
  }
  return out;
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all = readCases();
  return all;
}

std::vector<std::string> categories() {
  std::vector<std::string> out;
  for (const Case& c : cases())
    if (out.empty() || out.back() != c.sheet) out.push_back(c.sheet);
  return out;
}

// Numbers agree to 10 significant digits, which every reference value holds (Calc's own
// distributions are good to about that much); everything else exactly.
::testing::AssertionResult agrees(const Value& got, const Value& want) {
  if (got.isNumber() && want.isNumber()) {
    const double g = got.asNumber(), w = want.asNumber();
    if (g == w || std::fabs(g - w) <= 1e-10 * std::fabs(w)) return ::testing::AssertionSuccess();
  } else if (got == want) {
    return ::testing::AssertionSuccess();
  }
  auto show = [](const Value& v) {
    char buf[64];
    if (v.isNumber()) return (std::snprintf(buf, sizeof buf, "%.17g", v.asNumber()), std::string(buf));
    if (v.isText()) return "\"" + v.asText() + "\"";
    if (v.isBoolean()) return std::string(v.asBoolean() ? "TRUE" : "FALSE");
    if (v.isError()) return std::string(formula::errorText(v.asError()));
    return std::string("(empty)");
  };
  return ::testing::AssertionFailure() << "got " << show(got) << ", want " << show(want);
}

// `differ` holds the cells whose value a file of its own makes another (sheet!cell: value).
void expectValues(sheet::Workbook& book, const std::string& category,
                  const std::map<std::string, Value>& differ = {}) {
  for (const Case& c : cases()) {
    if (c.sheet != category) continue;
    sheet::Worksheet* ws = book.worksheets().find(c.sheet);
    ASSERT_NE(ws, nullptr) << c.sheet;
    const auto other = differ.find(c.sheet + "!" + c.cell);
    const Value& want = other == differ.end() ? c.value : other->second;
    EXPECT_TRUE(agrees(ws->cells(c.row + 1, c.col + 1).value(), want)) << c.sheet << "!" << c.cell << " " << c.formula;
  }
}

class WorksheetFunctions : public ::testing::TestWithParam<std::string> {};

TEST_P(WorksheetFunctions, ComputeWhatCalcComputesOpenedAndSavedAgain) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, folder() + "functions.xlsx");
  app.ensureCalculated();
  expectValues(book, GetParam());
  // The same workbook as Calc saves it, the functions in OpenFormula's names.
  sheet::Application calcs;
  sheet::Workbook& ods = openWorkbook(calcs, folder() + "functions.ods");
  calcs.ensureCalculated();
  // Calc's file gives every column 0.8299 in: 80 pixels, 10.71 characters.
  expectValues(ods, GetParam(), {{"Information!H45", Value(11.0)}});
  const std::string saved = dir.file("saved.xlsx");
  saveXlsx(book, saved);
  sheet::Application again;
  sheet::Workbook& reopened = openWorkbook(again, saved);
  again.ensureCalculated();
  expectValues(reopened, GetParam());
}

INSTANTIATE_TEST_SUITE_P(ByCategory, WorksheetFunctions, ::testing::ValuesIn(categories()),
                         [](const auto& info) { return info.param; });

// The formula texts of a sheet part, their XML entities read (a shared formula's later cells
// have none of their own).
std::vector<std::string> formulasOf(const std::string& xml) {
  std::vector<std::string> out;
  static const std::regex f("<f[^>]*>([^<]*)</f>");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), f); it != std::sregex_iterator(); ++it) {
    std::string text = (*it)[1];
    for (const auto& [entity, c] : {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&apos;", "'"}, {"&amp;", "&"}})
      text = std::regex_replace(text, std::regex(entity), c);
    out.push_back(text);
  }
  return out;
}

// The names of the calls in formula texts, outside quoted text.
std::multiset<std::string> callsIn(const std::vector<std::string>& formulas) {
  std::multiset<std::string> out;
  static const std::regex call("([A-Za-z_][A-Za-z0-9_.]*)\\(");
  for (const std::string& f : formulas) {
    const std::string unquoted = std::regex_replace(f, std::regex("\"[^\"]*\""), "\"\"");
    for (auto it = std::sregex_iterator(unquoted.begin(), unquoted.end(), call); it != std::sregex_iterator(); ++it)
      out.insert((*it)[1]);
  }
  return out;
}

// A saved file writes the functions added since 2010 with "_xlfn.", as xlsxwriter did, the
// others without; read again, every cell holds the formula it held and the value computed
// beside it.
TEST(WorksheetFunctionsFile, SavedFormulasKeepTheirFileNames) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, folder() + "functions.xlsx");
  const std::string saved = dir.file("saved.xlsx");
  saveXlsx(book, saved);
  std::set<std::string> theirNames, ourNames;
  for (int sheet = 1; sheet <= static_cast<int>(categories().size()); ++sheet) {
    const std::string part = "xl/worksheets/sheet" + std::to_string(sheet) + ".xml";
    for (const std::string& name : callsIn(formulasOf(io_test::readPart(folder() + "functions.xlsx", part))))
      theirNames.insert(name);
    for (const std::string& name : callsIn(formulasOf(io_test::readPart(saved, part)))) {
      ourNames.insert(name);
      const formula::FunctionSpec* fn = formula::findFunction(name);
      ASSERT_NE(fn, nullptr) << name;
      EXPECT_EQ(name.starts_with("_xlfn."), (fn->flags & formula::kFilePrefix) != 0) << name;
    }
  }
  EXPECT_EQ(ourNames, theirNames);
  EXPECT_TRUE(theirNames.count("_xlfn.STDEV.S"));
  sheet::Application again;
  sheet::Workbook& reopened = openWorkbook(again, saved);
  for (const Case& c : cases()) {
    if (c.formula.empty()) continue;
    const sheet::Worksheet* before = book.worksheets().find(c.sheet);
    const sheet::Worksheet* after = reopened.worksheets().find(c.sheet);
    EXPECT_EQ(after->cells(c.row + 1, c.col + 1).formula(), before->cells(c.row + 1, c.col + 1).formula());
  }
  // The stored results are ours as computed.
  for (const FormulaResult& r : readFormulaResults(saved)) {
    sheet::Worksheet* ws = book.worksheets().find(r.sheet);
    ASSERT_NE(ws, nullptr);
    EXPECT_TRUE(agrees(r.value, ws->cells(r.row + 1, r.col + 1).value())) << r.sheet << " row " << r.row + 1;
  }
}

}  // namespace io_worksheet_functions_test
}  // namespace platform::io
