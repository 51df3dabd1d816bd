/*
 * Computes one formula for many rows at once from columns of input values. ColumnFormula::of
 * accepts or refuses the tree through take, which gives each distinct cell reference an input
 * slot; compute then expects one ColumnValues per input, in slot order. A purely arithmetic
 * formula runs as loops over doubles, and any other is walked row by row, with its arithmetic
 * subtrees computed ahead as columns. Rows the doubles cannot answer are flagged and walked again
 * with values, so texts, empties and errors follow the scalar operators.
 */
#include "platform/formula/column_eval.h"

#include <algorithm>
#include <string_view>

#include "platform/formula/evaluator.h"
#include "platform/formula/pieces.h"
#include "platform/formula/scalar_operators.h"

namespace platform::formula {
namespace {

// Deepest tree taken: the walk recurses once a level.
constexpr int kMaxColumnDepth = 64;
// Rows walked on another core come at least this many at a time.
constexpr std::size_t kPieceRows = std::size_t{1} << 14;

// The calls taken, each as the evaluator computes it for single values.
enum class ColumnCall : std::uint8_t { None, If, IsError, IsErr, IsNA, IsNumber, IsBlank, IsText, IsNonText, IsLogical };

// Matches the name exactly; None makes take refuse the whole formula. It runs once per call node,
// as take keeps the answer for the row walk.
ColumnCall columnCall(const Node& n) {
  if (!n.fn) return ColumnCall::None;
  static constexpr std::pair<std::string_view, ColumnCall> kCalls[] = {
      {"IF", ColumnCall::If},           {"ISERROR", ColumnCall::IsError},   {"ISERR", ColumnCall::IsErr},
      {"ISNA", ColumnCall::IsNA},       {"ISNUMBER", ColumnCall::IsNumber}, {"ISBLANK", ColumnCall::IsBlank},
      {"ISTEXT", ColumnCall::IsText},   {"ISNONTEXT", ColumnCall::IsNonText}, {"ISLOGICAL", ColumnCall::IsLogical},
  };
  for (const auto& [name, call] : kCalls)
    if (n.fn->name == name) return call;
  return ColumnCall::None;
}

// Errors are tested here, not passed on. The default serves IsLogical alone: rowValue handles If
// itself and take never lets None through.
bool passesTest(const Value& v, ColumnCall call) {
  switch (call) {
    case ColumnCall::IsError: return v.isError();
    case ColumnCall::IsErr: return v.isError() && v.asError() != ErrorCode::NA;
    case ColumnCall::IsNA: return v.isError() && v.asError() == ErrorCode::NA;
    case ColumnCall::IsNumber: return v.isNumber();
    case ColumnCall::IsBlank: return v.isEmpty();
    case ColumnCall::IsText: return v.isText();
    case ColumnCall::IsNonText: return !v.isText();
    default: return v.isBoolean();
  }
}

}  // namespace

// A single column keeps one value that stands for every row. All rows start out empty, which set
// relies on.
void ColumnValues::reset(std::size_t n, bool single) {
  single_ = single;
  if (single) n = 1;
  numbers_.assign(n, 0.0);
  kinds_.assign(n, kEmpty);
  others_.clear();
}

// Numbers stay in a plain array so that the column loops can read them without building a Value.
void ColumnValues::set(std::size_t i, const Value& v) {
  if (single_) i = 0;
  if (v.isNumber()) {
    numbers_[i] = v.asNumber();
    kinds_[i] = kNumber;
    return;
  }
  // Nothing is written for an empty value: the row keeps the kind reset gave it, so reset must
  // come before each new filling.
  if (v.isEmpty()) return;
  // Room for texts, logicals and errors is made when the first one arrives; a column of numbers
  // never pays for it.
  if (others_.empty()) others_.resize(numbers_.size());
  others_[i] = v;
  kinds_[i] = kOther;
}

// Copies a whole run without checking bounds: i + n must stay within the size given to reset. A
// single column takes the run's first number only.
void ColumnValues::setNumbers(std::size_t i, const double* x, std::size_t n) {
  if (single_) {
    if (n > 0) set(0, Value(x[0]));
    return;
  }
  std::copy(x, x + n, numbers_.begin() + static_cast<std::ptrdiff_t>(i));
  std::fill_n(kinds_.begin() + static_cast<std::ptrdiff_t>(i), n, kNumber);
}

// A row of kind kOther can index others_ directly, because set sizes it before marking any row so.
Value ColumnValues::at(std::size_t i) const {
  if (single_) i = 0;
  switch (kinds_[i]) {
    case kNumber: return Value(numbers_[i]);
    case kOther: return others_[i];
    default: return Value();
  }
}

// Volatile formulas and those that find their cells only while computing are refused, since the
// inputs must be known before any row is computed.
std::optional<ColumnFormula> ColumnFormula::of(const Formula& f) {
  if (f.root < 0 || f.isVolatile || f.resolves) return std::nullopt;
  ColumnFormula c(f);
  // One entry per node with two meanings: the input's index for a reference, the ColumnCall for a
  // call, and -1 for the rest.
  c.slot_.assign(f.nodes.size(), -1);
  if (!c.take(f.root, 0)) return std::nullopt;
  // Column by column only under an operator: a lone reference, or one under a unary plus,
  // shows what the cell holds, a logical or a text too.
  const Node* root = &f.node(f.root);
  while (root->kind == NodeKind::Paren) root = &f.node(root->kids[0]);
  const bool underOperator = (root->kind == NodeKind::Binary) || root->kind == NodeKind::Percent ||
                             (root->kind == NodeKind::Unary && root->op == Op::Neg);
  // So =(A1*2) keeps the column arithmetic, while =A1 and =+A1 are walked with values.
  c.arithmetic_ = c.arithmetic_ && underOperator;
  if (!c.arithmetic_) {
    // Sized only on this path; rowValue looks at it only when compute hands it parts, which the
    // arithmetic path does not do.
    c.part_.assign(f.nodes.size(), -1);
    c.findParts(f.root, 0);
  }
  return c;
}

// True when the subtree can be computed wholly in doubles. A reference needs no look at its shape,
// as take has already refused anything but a single cell.
bool ColumnFormula::arithmeticOnly(std::int32_t i, int depth) const {
  if (depth > kMaxColumnDepth) return false;
  const Node& n = f_->node(i);
  switch (n.kind) {
    case NodeKind::Number:
    case NodeKind::Ref: return true;
    case NodeKind::Paren:
    case NodeKind::Unary:
    case NodeKind::Percent: return arithmeticOnly(n.kids[0], depth + 1);
    case NodeKind::Binary:
      return isArithmetic(n.op) && arithmeticOnly(n.kids[0], depth + 1) && arithmeticOnly(n.kids[1], depth + 1);
    default: return false;
  }
}

// Picks the topmost arithmetic subtrees and does not look inside them, so parts never nest. In
// =IF(A1>0,B1*2+C1,0) the comparison is no part, B1*2+C1 becomes part 0, and B1*2 gets no part of
// its own.
void ColumnFormula::findParts(std::int32_t i, int depth) {
  if (depth > kMaxColumnDepth) return;
  const Node& n = f_->node(i);
  // As for the whole formula: only under an operator does a part read its cells as numbers.
  const bool underOperator = n.kind == NodeKind::Binary || n.kind == NodeKind::Percent ||
                             (n.kind == NodeKind::Unary && n.op == Op::Neg);
  if (underOperator && arithmeticOnly(i, depth)) {
    part_[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(parts_.size());
    parts_.push_back(i);
    return;
  }
  for (std::int32_t k : n.kids)
    if (k >= 0 && f_->node(k).kind != NodeKind::Missing) findParts(k, depth + 1);
}

// Checks the tree and fills slot_, inputs_ and the two flags on the way. `coerced` tells that the
// value found here will be read as a number. After a false the object is half filled, and of()
// drops it.
bool ColumnFormula::take(std::int32_t i, int depth, bool coerced) {
  if (depth > kMaxColumnDepth) return false;
  const Node& n = f_->node(i);
  switch (n.kind) {
    case NodeKind::Number: return true;
    case NodeKind::Text:
      // The date system for reading text is kept per thread (TextReading), so a formula such as
      // "5"+A1 must be computed on the calling thread.
      readsText_ = readsText_ || coerced;
      arithmetic_ = false;
      return true;
    case NodeKind::Boolean:
    case NodeKind::Error:
      arithmetic_ = false;
      return true;
    case NodeKind::Ref: {
      // Only a one-cell reference gives exactly one value per row.
      if (n.ref.shape != RefShape::Cell) return false;
      // A reference written twice shares one input: A1*A1+B1 has two inputs, with slots 0, 0 and
      // 1.
      auto same = [&](const Input& in) { return in.sheet == n.sheet && in.ref == n.ref; };
      auto it = std::find_if(inputs_.begin(), inputs_.end(), same);
      if (it == inputs_.end()) it = inputs_.insert(inputs_.end(), Input{n.sheet, n.ref});
      slot_[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(it - inputs_.begin());
      return true;
    }
    case NodeKind::Paren: return take(n.kids[0], depth + 1, coerced);
    case NodeKind::Unary:
    case NodeKind::Percent: return take(n.kids[0], depth + 1, true);
    case NodeKind::Binary:
      // These operators give references, not values, which a column cannot hold.
      if (n.op == Op::Range || n.op == Op::Union || n.op == Op::Intersect) return false;
      // Comparisons and & give logicals and texts, so the formula as a whole cannot run in
      // doubles, though its arithmetic operands still may as parts.
      if (!isArithmetic(n.op)) arithmetic_ = false;
      // A comparison reads a text as a text; & joins texts.
      return take(n.kids[0], depth + 1, isArithmetic(n.op)) && take(n.kids[1], depth + 1, isArithmetic(n.op));
    case NodeKind::Call: {
      arithmetic_ = false;
      const ColumnCall call = columnCall(n);
      if (call == ColumnCall::None) return false;
      slot_[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(call);
      const std::size_t args = n.kids.size();
      if (call == ColumnCall::If ? (args < 2 || args > 3) : args != 1) return false;
      for (std::size_t k = 0; k < args; ++k) {
        // An IF branch may be left empty (it gives 0); nothing else may.
        if (call == ColumnCall::If && k > 0 && f_->node(n.kids[k]).kind == NodeKind::Missing) continue;
        // IF's branches are read as IF itself is; its condition and the tests' values as written.
        if (!take(n.kids[k], depth + 1, call == ColumnCall::If && k > 0 && coerced)) return false;
      }
      return true;
    }
    default: return false;
  }
}

// Computes the subtree for one row with the scalar operators. It changes no member and recurses
// only as deep as take allowed, so several threads may walk different rows together.
Value ColumnFormula::rowValue(std::int32_t i, const std::vector<ColumnValues>& in, std::size_t row,
                              const Parts* parts) const {
  if (parts && part_[static_cast<std::size_t>(i)] >= 0) {
    const auto k = static_cast<std::size_t>(part_[static_cast<std::size_t>(i)]);
    // The flags are kept per part and row: a text in one row sends only that part of that row back
    // to values.
    if (!parts->bad[k][row]) {
      const Numbers& x = parts->numbers[k];
      return Value(x.single ? x.value : x.rows[row]);
    }
    parts = nullptr;  // this row's part walked with values
  }
  const Node& n = f_->node(i);
  switch (n.kind) {
    case NodeKind::Number: return Value(n.number);
    case NodeKind::Text: return Value(n.text);
    case NodeKind::Boolean: return Value::boolean(n.boolean);
    case NodeKind::Error: return Value(n.error);
    case NodeKind::Ref: return in[static_cast<std::size_t>(slot_[static_cast<std::size_t>(i)])].at(row);
    case NodeKind::Paren: return rowValue(n.kids[0], in, row, parts);
    case NodeKind::Unary:
    case NodeKind::Percent: {
      Value v = rowValue(n.kids[0], in, row, parts);
      // A unary plus leaves a text or a logical as it is.
      if (n.kind == NodeKind::Unary && n.op == Op::Plus) return v;
      return applySign(n.kind == NodeKind::Unary, v);
    }
    case NodeKind::Binary: {
      const Value a = rowValue(n.kids[0], in, row, parts);
      const Value b = rowValue(n.kids[1], in, row, parts);
      return applyOperator(n.op, a, b);
    }
    case NodeKind::Call: {
      const auto call = static_cast<ColumnCall>(slot_[static_cast<std::size_t>(i)]);
      // An error in the argument is an answer for the test, not a result to return.
      if (call != ColumnCall::If) return Value::boolean(passesTest(rowValue(n.kids[0], in, row, parts), call));
      bool yes = false;
      ErrorCode e = ErrorCode::Value;
      // An error in the condition, or text that is no logical, becomes the result, and neither
      // branch is computed.
      if (!coerceToBoolean(rowValue(n.kids[0], in, row, parts), yes, e)) return Value(e);
      // A left-out value_if_false is FALSE, an empty branch 0.
      const std::size_t k = yes ? 1 : 2;
      if (k >= n.kids.size()) return Value::boolean(false);
      if (f_->node(n.kids[k]).kind == NodeKind::Missing) return Value(0.0);
      return rowValue(n.kids[k], in, row, parts);
    }
    // Not reached for an accepted formula, as take refuses the remaining kinds.
    default: return Value(ErrorCode::Value);
  }
}

// Computes an arithmetic subtree for n rows. The result is either one value for all rows or a
// pointer to rows, which belong to an input column or to `own`. The inputs must therefore outlive
// it, and it must be moved, not copied, or `rows` would point into another object's buffer. `bad`
// only gains marks, and the numbers of a marked row mean nothing.
ColumnFormula::Numbers ColumnFormula::numbers(std::int32_t i, const std::vector<ColumnValues>& in, std::size_t n,
                                              std::vector<std::uint8_t>& bad) const {
  const Node& node = f_->node(i);
  Numbers out;
  switch (node.kind) {
    case NodeKind::Number: out.value = node.number; return out;
    case NodeKind::Ref: {
      const ColumnValues& values = in[static_cast<std::size_t>(slot_[static_cast<std::size_t>(i)])];
      if (values.single()) {
        out.value = values.numberRows()[0];
        // One input serves all rows, so without a number in it no row can use the arithmetic.
        if (!values.holdsNumber(0)) std::fill(bad.begin(), bad.end(), std::uint8_t{1});
        return out;
      }
      out.single = false;
      // Borrowed, not copied; the operators below must not write through it.
      out.rows = values.numberRows();
      for (std::size_t r = 0; r < n; ++r)
        if (!values.holdsNumber(r)) bad[r] = 1;
      return out;
    }
    case NodeKind::Paren: return numbers(node.kids[0], in, n, bad);
    case NodeKind::Unary:
    case NodeKind::Percent: {
      out = numbers(node.kids[0], in, n, bad);
      if (node.kind == NodeKind::Unary && node.op == Op::Plus) return out;
      // Plus has already returned, so a unary node here is a negation and anything else a percent.
      const bool negate = node.kind == NodeKind::Unary;
      if (out.single) {
        out.value = signStep(negate, out.value);
        return out;
      }
      // Input rows are copied before they are changed, because another reference may share them:
      // in -A1+A1 both sides read the same input.
      if (out.own.empty()) out.own.assign(out.rows, out.rows + n);
      for (double& x : out.own) x = signStep(negate, x);
      out.rows = out.own.data();
      return out;
    }
    default: break;  // Binary, the only other kind the column form takes here
  }
  Numbers a = numbers(node.kids[0], in, n, bad);
  Numbers b = numbers(node.kids[1], in, n, bad);
  // A row whose arithmetic meets an error value is walked with values, which give it.
  if (a.single && b.single) {
    // Two constants that fail together fail in every row.
    if (numberStep(node.op, a.value, b.value, out.value)) std::fill(bad.begin(), bad.end(), std::uint8_t{1});
    return out;
  }
  // The result takes the place of an operand's own rows where it has them (a moved vector
  // keeps its buffer, so x and y stay valid).
  const double* x = a.single ? nullptr : a.rows;
  const double* y = b.single ? nullptr : b.rows;
  out.single = false;
  // Any `own` buffer already holds n rows. The output may thus be the very array x or y points to,
  // which works because each step reads index k before writing index k.
  if (!a.own.empty()) out.own = std::move(a.own);
  else if (!b.own.empty()) out.own = std::move(b.own);
  else out.own.resize(n);
  double* o = out.own.data();
  std::uint8_t* failed = bad.data();
  // The operator fixed at compile time, so each loop holds one operation.
  withArithmetic(node.op, [&](auto op) {
    constexpr Op kOp = decltype(op)::value;
    double r = 0;
    if (x && y) {
      for (std::size_t k = 0; k < n; ++k) {
        // Or-ed in, so a mark left by an operand stays. The number stored for a failed row is
        // never shown.
        failed[k] |= numberStep<kOp>(x[k], y[k], r).has_value();
        o[k] = r;
      }
    } else if (x) {
      const double yv = b.value;
      for (std::size_t k = 0; k < n; ++k) {
        failed[k] |= numberStep<kOp>(x[k], yv, r).has_value();
        o[k] = r;
      }
    } else {
      // Only y has rows here, as two single operands returned above.
      const double xv = a.value;
      for (std::size_t k = 0; k < n; ++k) {
        failed[k] |= numberStep<kOp>(xv, y[k], r).has_value();
        o[k] = r;
      }
    }
  });
  // Set again after the move, so that it points at the buffer this result now owns.
  out.rows = o;
  return out;
}

// Overwrites `out` with n shown values. Every column in `in` that is not single must hold at least
// n rows.
void ColumnFormula::compute(const std::vector<ColumnValues>& in, std::size_t n, std::vector<Value>& out) const {
  out.resize(n);
  // A formula that ends on an empty cell, such as =A1, shows 0.
  auto shown = [](Value v) { return v.isEmpty() ? Value(0.0) : v; };
  if (!arithmetic_) {
    Parts parts;
    parts.bad.resize(parts_.size());
    for (std::size_t k = 0; k < parts_.size(); ++k) {
      // Parts are finished for all rows before the walk starts and only read during it, so pieces
      // on several cores can share them, each writing its own rows of `out`.
      parts.bad[k].assign(n, 0);
      parts.numbers.push_back(numbers(parts_[k], in, n, parts.bad[k]));
    }
    const Parts* with = parts_.empty() ? nullptr : &parts;
    auto rows = [&](std::size_t from, std::size_t to) {
      for (std::size_t r = from; r < to; ++r) out[r] = shown(rowValue(f_->root, in, r, with));
      return true;
    };
    // Rows of numbers alone, with no text read as a number, go on several cores at once.
    const bool numbers =
        !readsText_ && std::all_of(in.begin(), in.end(), [](const ColumnValues& v) { return v.numbersOnly(); });
    if (numbers) inPieces(n, rows, kPieceRows);
    else rows(0, n);
    return;
  }
  // Rows whose inputs are all numbers take the column's arithmetic; the others, and those
  // whose arithmetic meets an error value, are walked with values.
  std::vector<std::uint8_t> bad(n, 0);
  const Numbers result = numbers(f_->root, in, n, bad);
  // For =A1/B1 with rows 6, 2 and "x", 3, the first takes 3 straight from the column; the second
  // holds a text, is marked, and gets its result from rowValue.
  for (std::size_t r = 0; r < n; ++r)
    out[r] = bad[r] ? shown(rowValue(f_->root, in, r)) : Value(result.single ? result.value : result.rows[r]);
}

}  // namespace platform::formula
