#pragma once
// The agreement check of a family's reports with LibreOffice Calc: each report saved by our
// runner, all of them converted by Calc in one run (Calc recalculating every formula on load,
// see libreoffice.h), then every formula cell of each report compared with what Calc
// computed, and the report's names and chart objects found again in Calc's file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/formula/value.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/names.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace test_support {

// A cell where Calc is known to compute otherwise than the host, with the reason; a
// difference found is listed with its justification, never skipped silently.
struct KnownDifference {
  const char* report;
  const char* cell;  // "sheet!A1"
  const char* why;
};

inline std::string describeValue(const platform::formula::Value& v) {
  using platform::formula::ValueType;
  switch (v.type()) {
    case ValueType::Empty:
      return "(empty)";
    case ValueType::Number: {
      std::ostringstream o;
      o.precision(17);
      o << v.asNumber();
      return o.str();
    }
    case ValueType::Text:
      return "\"" + v.asText() + "\"";
    case ValueType::Boolean:
      return v.asBoolean() ? "TRUE" : "FALSE";
    case ValueType::Error:
      return std::string(platform::formula::errorText(v.asError()));
  }
  return {};
}

// Compares every formula cell of `ours` (read back and recalculated by our engine) with the
// result Calc stored in `theirs`; numbers agree to a relative 1e-9. Returns how many cells
// were compared.
inline int expectCalcAgrees(const std::string& ours, const std::string& theirs, std::string_view report,
                            const std::vector<KnownDifference>& known = {}) {
  using platform::formula::Value;
  std::map<std::tuple<std::string, int, int>, Value> calc;
  for (const platform::io::FormulaResult& r : platform::io::readFormulaResults(theirs))
    calc[{r.sheet, r.row, r.col}] = r.value;
  auto knownDifference = [&](const std::string& where) {
    return std::any_of(known.begin(), known.end(),
                       [&](const KnownDifference& k) { return report == k.report && where == k.cell; });
  };
  auto relDiff = [](double a, double b) {
    double scale = std::max(std::abs(a), std::abs(b));
    return scale == 0 ? 0 : std::abs(a - b) / scale;
  };
  platform::sheet::Application app;
  platform::sheet::Workbook& book = platform::io::openWorkbook(app, ours);
  int compared = 0;
  for (const auto& ws : book.sheetList()) {
    std::int32_t r1, c1, r2, c2;
    if (!ws->cellStore().usedBounds(r1, c1, r2, c2)) continue;
    ws->cellStore().visit(platform::formula::Area{ws->id(), r1, c1, r2, c2},
                          [&](std::int32_t row, std::int32_t col, const platform::sheet::CellView& v) {
                            if (v.kind != platform::sheet::CellKind::Formula) return true;
                            auto cell = ws->cells(row + 1, col + 1);
                            const std::string where = ws->name() + "!" + cell.address(false, false);
                            SCOPED_TRACE(std::string(report) + " " + where + " " + cell.formula());
                            auto it = calc.find({ws->name(), row, col});
                            if (it == calc.end()) {
                              ADD_FAILURE() << "Calc's output has no formula result";
                              return true;
                            }
                            if (knownDifference(where)) return true;
                            const Value mine = cell.value();
                            const Value& other = it->second;
                            ++compared;
                            if (mine.isNumber() && other.isNumber()) {
                              EXPECT_LE(relDiff(mine.asNumber(), other.asNumber()), 1e-9)
                                  << "ours " << mine.asNumber() << " Calc " << other.asNumber();
                            } else if (mine.isError() && other.isText()) {
                              EXPECT_EQ(platform::formula::errorText(mine.asError()), other.asText());
                            } else if (mine.isError() && other.isEmpty()) {
                              // The reader reports no result for a stored error: they agree in kind only.
                            } else if (mine == Value("") && other.isEmpty()) {
                              // Calc stores an empty text result as an empty string, which the
                              // reader reports as no result.
                            } else if (mine.isBoolean() && other.isNumber()) {
                              EXPECT_EQ(mine.asBoolean() ? 1.0 : 0.0, other.asNumber());
                            } else {
                              EXPECT_EQ(describeValue(mine), describeValue(other));
                            }
                            return true;
                          });
  }
  return compared;
}

// The names of `ours`, at both levels, and its chart objects (`charts`, in drawing order) are
// found again in `theirs`.
inline void expectNamesAndChartsSurvive(const std::string& ours, const std::string& theirs,
                                        const std::vector<std::string>& charts) {
  platform::sheet::Application app;
  platform::sheet::Workbook& book = platform::io::openWorkbook(app, ours);
  platform::sheet::Workbook& back = platform::io::openWorkbook(app, theirs);
  std::set<std::pair<std::string, std::string>> before, after;
  for (std::size_t i = 1; i <= book.names().count(); ++i)
    before.insert({book.names().item(i).name(), book.names().item(i).refersTo()});
  for (std::size_t i = 1; i <= back.names().count(); ++i)
    after.insert({back.names().item(i).name(), back.names().item(i).refersTo()});
  EXPECT_EQ(before, after);
  EXPECT_EQ(platform::io::chartObjectNames(ours), charts);
  EXPECT_EQ(platform::io::chartObjectNames(theirs), charts);
}

}  // namespace test_support
