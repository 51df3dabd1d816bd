#pragma once
// The arithmetic operators on two finite numbers, as the evaluator's numeric paths take them.

#include <cmath>

#include "platform/formula/ast.h"

namespace platform::formula {

// + - * / ^: the operators arithmeticStep takes.
inline bool isArithmetic(Op op) {
  return op == Op::Add || op == Op::Sub || op == Op::Mul || op == Op::Div || op == Op::Pow;
}

// `a op b` for + - * / ^ into `out`; false where the operator gives an error value instead
// (a zero divisor, 0^0, 0 to a negative power, a result that is not finite), which the
// general path then produces with its own error code.
inline bool arithmeticStep(Op op, double a, double b, double& out) {
  switch (op) {
    case Op::Add: out = a + b; break;
    case Op::Sub: out = a - b; break;
    case Op::Mul: out = a * b; break;
    case Op::Div:
      if (b == 0) return false;
      out = a / b;
      break;
    default:
      if (a == 0 && b <= 0) return false;
      out = std::pow(a, b);
      break;
  }
  return std::isfinite(out);
}

}  // namespace platform::formula
