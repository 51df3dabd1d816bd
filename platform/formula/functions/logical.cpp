// IF, AND, OR, NOT and the logical constants.

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/formula/functions/categories.h"
#include "platform/formula/functions/common.h"

namespace platform::formula::functions {
namespace {

// A branch of IF: a left-out value_if_false is FALSE, an empty branch 0.
Operand branch(CallArgs& a, std::size_t i) {
  if (i >= a.size()) return Value::boolean(false);
  if (a.isMissing(i)) return 0.0;
  return a.evaluate(i);
}

// What an IF over an array picks, as an array of numbers, when every element it picks is a
// finite number; none otherwise.
std::optional<Array> pickedNumbers(const Operand& cond, const Operand& yes, const Operand& no, std::int32_t rows,
                                   std::int32_t cols) {
  std::vector<double> out = takeNumbers();
  out.reserve(static_cast<std::size_t>(rows) * cols);
  auto fail = [&]() -> std::optional<Array> {
    recycleNumbers(out);
    return std::nullopt;
  };
  bool b = false;
  ErrorCode e = ErrorCode::Value;
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t k = 0; k < cols; ++k) {
      if (!coerceToBoolean(elementAt(cond, r, k), b, e)) return fail();
      const Operand& picked = b ? yes : no;
      double x;
      if (picked.isArray() && picked.array().isNumbers()) {
        const Array& p = picked.array();
        const std::int32_t pr = p.rows() == 1 ? 0 : r, pc = p.cols() == 1 ? 0 : k;
        if (pr >= p.rows() || pc >= p.cols()) return fail();
        x = p.numbers()[static_cast<std::size_t>(pr) * p.cols() + pc];
      } else {
        const Value v = elementAt(picked, r, k);
        if (!v.isNumber() || !std::isfinite(v.asNumber())) return fail();
        x = v.asNumber();
      }
      out.push_back(x);
    }
  return Array::numbers(rows, cols, std::move(out));
}

// Only the chosen branch is computed, and it comes back as it is, so a reference stays a
// reference (OFFSET(IF(...), ...), SUM(IF(...))). A condition that is an array picks element
// by element, each branch computed once.
Operand IF(CallArgs& a) {
  Operand cond = scalarOrArray(a.takeOperand(0), a);
  bool b = false;
  ErrorCode e = ErrorCode::Value;
  if (cond.isValue()) {
    if (!coerceToBoolean(cond.value(), b, e)) return e;
    return branch(a, b ? 1 : 2);
  }
  const Array& c = cond.array();
  bool anyTrue = false, anyFalse = false;
  auto see = [&](const Value& v) {
    if (coerceToBoolean(v, b, e)) (b ? anyTrue : anyFalse) = true;
    return !(anyTrue && anyFalse);
  };
  // A condition alike in every element (ISNUMBER of a column of numbers) is read once.
  if (c.isFilled() && c.size() > 0) see(c.at(0, 0));
  else forEachValue(cond, a.context(), see);
  Operand yes = anyTrue ? scalarOrArray(branch(a, 1), a) : Operand();
  Operand no = anyFalse ? scalarOrArray(branch(a, 2), a) : Operand();
  std::int32_t rows = c.rows(), cols = c.cols();
  for (const Operand* op : {&yes, &no})
    if (op->isArray()) {
      rows = std::max(rows, op->array().rows());
      cols = std::max(cols, op->array().cols());
    }
  // Such a condition picks one branch whole: an array of the result's shape is the result.
  if (c.isFilled() && c.size() > 0 && coerceToBoolean(c.at(0, 0), b, e)) {
    Operand& picked = b ? yes : no;
    if (picked.isArray() && picked.array().rows() == rows && picked.array().cols() == cols) return std::move(picked);
  }
  if (std::optional<Array> numbers = pickedNumbers(cond, yes, no, rows, cols)) return std::move(*numbers);
  Array out(rows, cols);
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t k = 0; k < cols; ++k) {
      Value v = elementAt(cond, r, k);
      if (!coerceToBoolean(v, b, e)) {
        out.at(r, k) = e;
        continue;
      }
      out.at(r, k) = elementAt(b ? yes : no, r, k);
    }
  return out;
}

template <bool All>
Operand combine(CallArgs& a) {
  bool seen = false, result = All;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (const Operand& op = a.operand(i); op.isArray() && op.array().isNumbers()) {
      // Numbers read as logicals: TRUE unless 0.
      for (double x : op.array().numbers()) result = All ? (result && x != 0) : (result || x != 0);
      seen = seen || op.array().size() > 0;
      continue;
    }
    auto err = forEachLogical(a.operand(i), a.context(), seen,
                              [&](bool b) { result = All ? (result && b) : (result || b); });
    if (err) return *err;
  }
  if (!seen) return ErrorCode::Value;
  return Value::boolean(result);
}

Operand NOT(CallArgs& a) { return Value::boolean(!a.boolean(0)); }
Operand TRUE_(CallArgs&) { return Value::boolean(true); }
Operand FALSE_(CallArgs&) { return Value::boolean(false); }

// IFERROR gives the fallback for any error value, IFNA only for #N/A.
template <bool OnlyNA>
Operand onError(CallArgs& a) {
  auto caught = [](const Value& v) { return v.isError() && (!OnlyNA || v.asError() == ErrorCode::NA); };
  Operand v = scalarOrArray(a.takeOperand(0), a);
  auto fallback = [&] { return a.isMissing(1) ? Operand(0.0) : scalarOrArray(a.evaluate(1), a); };
  if (v.isValue()) return caught(v.value()) ? fallback() : v;
  if (v.array().isNumbers()) return v;  // numbers hold no error
  Array out = std::move(v.array());
  std::optional<Operand> other;
  for (std::int32_t r = 0; r < out.rows(); ++r)
    for (std::int32_t k = 0; k < out.cols(); ++k) {
      if (!caught(out.at(r, k))) continue;
      if (!other) other = fallback();
      out.at(r, k) = elementAt(*other, r, k);
    }
  return out;
}

// A lazy argument as one value: a reference by implicit intersection, an array by its first
// element.
Value lazyValue(CallArgs& a, std::size_t i) {
  if (a.isMissing(i)) return Value();
  const Operand op = scalarOrArray(a.evaluate(i), a);
  if (op.isValue()) return op.value();
  return op.array().size() == 0 ? Value(ErrorCode::Value) : op.array().at(0, 0);
}

// IFS: the value beside the first condition that holds; #N/A when none does.
Operand IFS(CallArgs& a) {
  if (a.size() % 2 != 0) return ErrorCode::NA;
  for (std::size_t i = 0; i < a.size(); i += 2) {
    bool b = false;
    ErrorCode e = ErrorCode::Value;
    if (!coerceToBoolean(lazyValue(a, i), b, e)) return e;
    if (b) return branch(a, i + 1);
  }
  return ErrorCode::NA;
}

// SWITCH: the result beside the first value equal to the expression (texts without case), the
// last argument when it stands alone as the default; #N/A when nothing matches.
Operand SWITCH(CallArgs& a) {
  const Value x = lazyValue(a, 0);
  if (x.isError()) return x;
  const std::size_t pairsEnd = a.size() - (a.size() - 1) % 2;
  for (std::size_t i = 1; i + 1 < a.size() && i < pairsEnd; i += 2) {
    const Value v = lazyValue(a, i);
    if (v.isError()) return v;
    if (sameLookupType(x, v) && compareValues(x, v) == 0) return branch(a, i + 1);
  }
  if (pairsEnd < a.size()) return branch(a, a.size() - 1);
  return ErrorCode::NA;
}

// XOR: TRUE when an odd number of the logicals are TRUE.
Operand XOR(CallArgs& a) {
  bool seen = false, odd = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto err = forEachLogical(a.operand(i), a.context(), seen, [&](bool b) { odd = odd != b; });
    if (err) return *err;
  }
  if (!seen) return ErrorCode::Value;
  return Value::boolean(odd);
}

const FunctionSpec kLogical[] = {
    {"IF", 2, 3, "all", IF},
    {"AND", 1, 255, "a", combine<true>},
    {"OR", 1, 255, "a", combine<false>},
    {"NOT", 1, 1, "b", NOT},
    {"TRUE", 0, 0, "", TRUE_},
    {"FALSE", 0, 0, "", FALSE_},
    {"IFERROR", 2, 2, "al", onError<false>},
    {"IFNA", 2, 2, "al", onError<true>, kFilePrefix},
    {"IFS", 2, 254, "l", IFS, kFilePrefix},
    {"SWITCH", 3, 254, "l", SWITCH, kFilePrefix},
    {"XOR", 1, 255, "a", XOR, kFilePrefix},
};

}  // namespace

void registerLogicalFunctions() { registerFunctions(kLogical); }

}  // namespace platform::formula::functions
