/*
 * Reads what a formula's result shows: one value for an ordinary cell, or an array to spread over
 * a multi-cell array formula. Whole areas are read in one visit and single cells through
 * cellValue, while a reference of more than one area ends as #VALUE!.
 */
#include "platform/formula/area_cells.h"

#include <vector>

namespace platform::formula {

Array areaValues(const Area& a, EvalContext& ctx) {
  Array out(a.rows(), a.cols());
  // The visit reports only stored, non-empty cells, so the slots it skips keep what the new array
  // holds.
  std::vector<Value>& values = out.values();
  visitAreaCells(a, ctx, [&](std::int64_t i, const Value& v) {
    values[static_cast<std::size_t>(i)] = v;
    return true;
  });
  return out;
}

Value implicitIntersection(const Reference& ref, EvalContext& ctx, const CellRef& caller) {
  if (ref.areas.size() != 1) return Value(ErrorCode::Value);
  const Area& a = ref.areas[0];
  std::int32_t row, col;
  // A1:A10 used in C5 gives A5, since row 4 lies in 0 to 9; used in C12 it gives #VALUE!. A block
  // needs both the row and the column to meet.
  if (a.row1 == a.row2) row = a.row1;
  else if (caller.row >= a.row1 && caller.row <= a.row2) row = caller.row;
  else return Value(ErrorCode::Value);
  if (a.col1 == a.col2) col = a.col1;
  else if (caller.col >= a.col1 && caller.col <= a.col2) col = caller.col;
  else return Value(ErrorCode::Value);
  return ctx.cellValue(CellRef{a.sheet, row, col});
}

Value resultValue(const Operand& result, EvalContext& ctx, CellRef caller) {
  return resultValue(result, ctx, caller, false);
}

Value resultValue(const Operand& result, EvalContext& ctx, CellRef caller, bool arrayContext) {
  Value v;
  if (result.isValue()) {
    v = result.value();
  } else if (result.isArray()) {
    const Array& a = result.array();
    v = a.size() == 0 ? Value(ErrorCode::Value) : a.at(0, 0);
  } else {
    const Reference& r = result.reference();
    if (r.areas.size() != 1) return Value(ErrorCode::Value);
    const Area& a = r.areas[0];
    if (a.count() == 1 || arrayContext)
      v = ctx.cellValue(CellRef{a.sheet, a.row1, a.col1});
    else
      v = implicitIntersection(r, ctx, caller);
  }
  // A single cell shows 0 for an empty result, while resultArray passes empties on.
  if (v.isEmpty()) return Value(0.0);
  return v;
}

Array resultArray(const Operand& result, EvalContext& ctx) {
  if (result.isArray()) return result.array();
  if (result.isValue()) return Array(1, 1, result.value());
  const Reference& r = result.reference();
  if (r.areas.size() != 1) return Array(1, 1, Value(ErrorCode::Value));
  // Checked before areaValues allocates an array of that size.
  if (r.areas[0].count() > kMaxArrayCells) return Array(1, 1, Value(ErrorCode::Num));
  return areaValues(r.areas[0], ctx);
}

}  // namespace platform::formula
