#pragma once
// The check that LibreOffice Calc, recalculating a workbook we saved, computes every formula
// cell to the value our engine computes: cell by cell, numbers to a relative 1e-9, texts and
// error values alike, with the few ways Calc's file reports a result told apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "platform/formula/value.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace test_support {

inline std::string DescribeValue(const platform::formula::Value& v) {
  using platform::formula::ValueType;
  switch (v.type()) {
    case ValueType::Empty: return "(empty)";
    case ValueType::Number: {
      std::ostringstream o;
      o.precision(17);
      o << v.asNumber();
      return o.str();
    }
    case ValueType::Text: return "\"" + v.asText() + "\"";
    case ValueType::Boolean: return v.asBoolean() ? "TRUE" : "FALSE";
    case ValueType::Error: return std::string(platform::formula::errorText(v.asError()));
  }
  return {};
}

// Compares every formula cell of our saved workbook `ours` (read back and recalculated by our
// engine) with the result Calc stored for it in `theirs`; `skip` names cells ("Sheet!A1") where
// a difference is known and justified. Returns the number of cells compared.
inline int CompareWithCalc(const std::string& ours, const std::string& theirs,
                           const std::function<bool(const std::string& cell)>& skip = {}) {
  using platform::formula::Value;
  std::map<std::tuple<std::string, int, int>, Value> calc;
  for (const platform::io::FormulaResult& r : platform::io::readFormulaResults(theirs))
    calc[{r.sheet, r.row, r.col}] = r.value;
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
      SCOPED_TRACE(where + " " + cell.formula());
      auto it = calc.find({ws->name(), row, col});
      if (it == calc.end()) {
        ADD_FAILURE() << "Calc's output has no formula result";
        return true;
      }
      if (skip && skip(where)) return true;
      const Value mine = cell.value();
      const Value& other = it->second;
      ++compared;
      if (mine.isNumber() && other.isNumber()) {
        EXPECT_LE(relDiff(mine.asNumber(), other.asNumber()), 1e-9)
            << "ours " << mine.asNumber() << " Calc " << other.asNumber();
      } else if (mine.isError() && other.isText()) {
        EXPECT_EQ(platform::formula::errorText(mine.asError()), other.asText());
      } else if (mine.isError() && other.isEmpty()) {
        // The reader reports no result for a stored error: the two agree in kind only.
      } else if (mine == Value("") && other.isEmpty()) {
        // Calc stores an empty text result as an empty string, read as no result.
      } else if (mine.isBoolean() && other.isNumber()) {
        EXPECT_EQ(mine.asBoolean() ? 1.0 : 0.0, other.asNumber());
      } else {
        EXPECT_EQ(DescribeValue(mine), DescribeValue(other));
      }
      return true;
    });
  }
  return compared;
}

}  // namespace test_support
