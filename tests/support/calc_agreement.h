#pragma once
// The families' agreement checks: every formula cell of a workbook we saved against the value
// LibreOffice Calc computed for it when it recalculated the file from scratch.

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

// Compares each formula cell of `book` (our workbook, read back and recalculated by our engine)
// with Calc's result in `theirs` (Calc's output file), numbers to a relative 1e-9; `skip`
// names cells ("sheet!A1") whose difference is known and justified. Returns how many cells
// were compared.
inline int ExpectCalcAgrees(platform::sheet::Workbook& book, const std::string& theirs,
                            const std::function<bool(const std::string& where)>& skip = {}) {
  using platform::formula::Value;
  std::map<std::tuple<std::string, int, int>, Value> calc;
  for (const platform::io::FormulaResult& r : platform::io::readFormulaResults(theirs))
    calc[{r.sheet, r.row, r.col}] = r.value;
  int compared = 0;
  for (const auto& ws : book.sheetList()) {
    std::int32_t r1, c1, r2, c2;
    if (!ws->cellStore().usedBounds(r1, c1, r2, c2)) continue;
    ws->cellStore().visit(platform::formula::Area{ws->id(), r1, c1, r2, c2},
                          [&](std::int32_t row, std::int32_t col, const platform::sheet::CellView& v) {
      if (v.kind != platform::sheet::CellKind::Formula) return true;
      auto cell = ws->cells(row + 1, col + 1);
      const std::string where = ws->name() + "!" + cell.address(false, false);
      if (skip && skip(where)) return true;
      SCOPED_TRACE(where + " " + cell.formula());
      auto it = calc.find({ws->name(), row, col});
      if (it == calc.end()) {
        ADD_FAILURE() << "Calc's output has no formula result";
        return true;
      }
      const Value mine = cell.value();
      const Value& other = it->second;
      ++compared;
      if (mine.isNumber() && other.isNumber()) {
        const double scale = std::max(std::fabs(mine.asNumber()), std::fabs(other.asNumber()));
        EXPECT_LE(scale == 0 ? 0 : std::fabs(mine.asNumber() - other.asNumber()) / scale, 1e-9)
            << "ours " << DescribeValue(mine) << " Calc " << DescribeValue(other);
      } else if (mine.isError() && other.isText()) {
        EXPECT_EQ(platform::formula::errorText(mine.asError()), other.asText());
      } else if ((mine.isError() || mine == Value("")) && other.isEmpty()) {
        // The reader reports no result for a stored error, and Calc stores an empty text
        // result as nothing: the two agree in kind only.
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
