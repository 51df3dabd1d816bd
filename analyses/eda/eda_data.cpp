/*
 * Scans a range's values column by column and returns a bilingual refusal for the first column
 * that fails, or nullopt when the range passes. Both checks find the fault in `values` and use
 * `data` just to name the sheet column, so the two must share the same shape and origin.
 */
#include "analyses/eda/eda_data.h"

#include "core/range_checks.h"

namespace Dorn_EDA {

namespace {

namespace fm = platform::formula;

// `j` counts from 0 and cells() from 1: j = 0 over a range starting in column C reads its first
// cell and names C.
std::string Column(const Range& data, std::int32_t j) { return Dorn_Func::GetColumnLetters(data.cells(1, j + 1), false); }

// A cell holding a text of no characters counts as blank here, so it passes among numbers.
bool IsEmptyValue(const fm::Value& v) { return v.isEmpty() || (v.isText() && v.asText().empty()); }

}  // namespace

std::optional<ColumnRefusal> TextAmongNumbers(const Range& data, const fm::Array& values) {
  for (std::int32_t j = 0; j < values.cols(); ++j)
    for (std::int32_t i = 0; i < values.rows(); ++i) {
      const fm::Value& v = values.at(i, j);
      if (v.isNumber() || IsEmptyValue(v)) continue;
      const std::string c = Column(data, j);
      return ColumnRefusal{"数据范围的" + c + "列中含有非数值的数据！",
                           "Column " + c + " of the data range holds a value that is not a number!"};
    }
  return std::nullopt;
}

std::optional<ColumnRefusal> ColumnWithoutBox(const Range& data, const fm::Array& values) {
  for (std::int32_t j = 0; j < values.cols(); ++j) {
    bool number = false;
    for (std::int32_t i = 0; i < values.rows(); ++i) {
      const fm::Value& v = values.at(i, j);
      if (v.isError()) {
        const std::string c = Column(data, j);
        return ColumnRefusal{"数据范围的" + c + "列中含有错误值！", "Column " + c + " of the data range holds an error value!"};
      }
      // Judged after the last row, so an error value below the numbers still refuses the column; a
      // text beside a number passes here, unlike in TextAmongNumbers.
      number = number || v.isNumber();
    }
    if (!number) {
      const std::string c = Column(data, j);
      return ColumnRefusal{"数据范围的" + c + "列中没有数值！", "Column " + c + " of the data range holds no number!"};
    }
  }
  return std::nullopt;
}

}  // namespace Dorn_EDA
