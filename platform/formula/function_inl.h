/*
 * Branches on the operand's shape and feeds its values to the callback one at a time.
 */
#pragma once
// Template definitions of function.h.

#include "platform/formula/area_cells.h"

namespace platform::formula {

template <typename F>
void forEachValue(const Operand& op, EvalContext& ctx, F&& f) {
  if (op.isValue()) {
    f(op.value());
    return;
  }
  if (op.isArray() && op.array().isNumbers()) {
    // The array holds plain doubles here, so f gets a temporary Value and must not keep its
    // address.
    for (double x : op.array().numbers())
      if (!f(Value(x))) return;
    return;
  }
  if (op.isArray()) {
    for (const Value& v : op.array().values())
      if (!f(v)) return;
    return;
  }
  for (const Area& a : op.reference().areas)
    if (!visitAreaCells(a, ctx, [&](std::int64_t, const Value& v) { return f(v); })) return;
}

}  // namespace platform::formula
