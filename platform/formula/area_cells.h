#pragma once
// The one way the formula engine reads the cells of an area: through EvalContext::visitArea,
// in place. List arguments, arrays of a range, paired samples and criteria all go through it,
// so a run of numbers down a column arrives as the sheet keeps it, without a Value per cell.
// What a result shows of its cells (resultValue, resultArray) is read here too: the evaluator
// and the worksheet functions both ask it.

#include <cstddef>
#include <cstdint>

#include "platform/formula/eval_context.h"
#include "platform/formula/operand.h"

namespace platform::formula {

// Calls onCell(index, value) for each stored, non-empty cell of `area`, row by row, where
// index counts row-major from the area's top-left cell; and onNumbers(index, values, n) for a
// run of n numbers down a one-column area (rows index .. index + n - 1). Either returns false
// to stop. Returns false when stopped.
template <typename OnCell, typename OnNumbers>
bool visitAreaCells(const Area& area, EvalContext& ctx, OnCell&& onCell, OnNumbers&& onNumbers) {
  struct Visitor final : CellVisitor {
    const Area& area;
    OnCell& cellFn;
    OnNumbers& numbersFn;
    Visitor(const Area& a, OnCell& c, OnNumbers& n) : area(a), cellFn(c), numbersFn(n) {}
    std::int64_t index(std::int32_t r, std::int32_t c) const {
      return std::int64_t(r - area.row1) * area.cols() + (c - area.col1);
    }
    bool cell(std::int32_t r, std::int32_t c, const Value& v) override {
      return !area.contains(r, c) || cellFn(index(r, c), v);
    }
    bool numbers(std::int32_t r, std::int32_t c, const double* values, std::size_t n) override {
      if (!area.contains(r, c) || !area.contains(r + static_cast<std::int32_t>(n) - 1, c))
        return CellVisitor::numbers(r, c, values, n);
      return numbersFn(index(r, c), values, n);
    }
  } visitor(area, onCell, onNumbers);
  return ctx.visitArea(area, visitor);
}

// The same with runs of numbers handed to onCell one by one.
template <typename OnCell>
bool visitAreaCells(const Area& area, EvalContext& ctx, OnCell&& onCell) {
  return visitAreaCells(area, ctx, onCell, [&](std::int64_t index, const double* values, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k)
      if (!onCell(index + static_cast<std::int64_t>(k), Value(values[k]))) return false;
    return true;
  });
}

// Every cell of `area` as an array, row-major, empty cells Empty.
Array areaValues(const Area& area, EvalContext& ctx);

// The cell of a one-area reference in the row or column of `caller`, as a formula outside an
// array formula meets a range where it wants one value; #VALUE! when there is none.
Value implicitIntersection(const Reference& ref, EvalContext& ctx, const CellRef& caller);

// The value a cell shows for a result: references are dereferenced (implicit intersection
// with the caller outside array formulas), arrays give their top-left value.
Value resultValue(const Operand& result, EvalContext& ctx, CellRef caller);
// The same inside an array formula: a reference shows its top-left cell.
Value resultValue(const Operand& result, EvalContext& ctx, CellRef caller, bool arrayContext);
// The values a result spreads over the cells of a multi-cell array formula: an array as it
// is, a single-area reference as its cell values (empty cells Empty), a value as 1 x 1.
Array resultArray(const Operand& result, EvalContext& ctx);

}  // namespace platform::formula
