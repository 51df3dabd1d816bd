#pragma once
// The evaluator's entry points: a formula or a defined name computed for a cell, and a scalar
// operator applied as a formula applies it. What it shares with the worksheet functions lies
// below both: the coercions (coercion.h) and what a result shows (area_cells.h), included here
// for the evaluator's callers.

#include <cstdint>

#include "platform/formula/area_cells.h"
#include "platform/formula/coercion.h"
#include "platform/formula/operand.h"
#include "platform/formula/value.h"

namespace platform::formula {

enum class Op : std::uint8_t;  // ast.h
class EvalContext;
class Formula;

// Evaluates a formula for cell `caller`. `arrayContext` is true for array formulas. The result
// is not dereferenced: a formula such as =A1:B2 yields the reference.
Operand evaluateFormula(const Formula& f, EvalContext& ctx, CellRef caller, bool arrayContext);
// The definition of a name, used by the formula being evaluated for `caller`: evaluated once
// for that formula however often it is used; a name that reads itself through names is a
// circle (EvalContext::nameCircle), 0.
Operand evaluateName(const Formula& def, EvalContext& ctx, CellRef caller, bool arrayContext);

// A scalar operator (arithmetic, "&", a comparison) applied to two values as a formula
// applies it: the left error first, then the right, numeric text read as a number.
Value applyOperator(Op op, const Value& x, const Value& y);
// Unary minus (`negate`) or the percent sign applied to a value read as a number.
Value applySign(bool negate, const Value& v);

}  // namespace platform::formula
