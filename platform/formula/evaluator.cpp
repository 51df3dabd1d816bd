// The evaluator: walks the formula tree for one caller cell. Operands stay references as long
// as an operator or a function wants them so; scalar operators meet a multi-cell reference by
// implicit intersection outside array formulas and element by element inside them.

#include "platform/formula/evaluator.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <memory>
#include <new>
#include <type_traits>
#include <variant>

#include "platform/formula/area_cells.h"
#include "platform/formula/ast.h"
#include "platform/formula/number_format.h"
#include "platform/formula/number_text.h"
#include "platform/formula/pieces.h"
#include "platform/formula/scalar_operators.h"
#include "platform/formula/structured.h"
#include "platform/formula/shared_results.h"
#include "platform/formula/text_chars.h"

namespace platform::formula {
namespace {

// Names referring to names are followed this deep on the call stack; a name needed deeper is
// evaluated first on its own (NameState), however long the chain.
constexpr std::size_t kMaxNameDepth = 64;

// The names evaluated for one formula (a cell's, or one evaluated on its own): each name's
// result is kept while the formula is evaluated, so a name used many times, or by many names,
// is evaluated once. A name needed deeper than kMaxNameDepth cuts the evaluation short: it is
// evaluated first, then the formula again, the chain's names waiting meanwhile; a name met
// again while it is evaluated or waits is a circle.
struct NameState {
  struct Kept {
    const Formula* def;
    bool array;
    Operand result;
  };
  std::vector<Kept> kept;
  std::vector<const Formula*> open;     // being evaluated, innermost last
  std::vector<const Formula*> waiting;  // the chains cut short
  const Formula* deep = nullptr;        // the name that cut the evaluation short
  bool deepArray = false;
  bool cut = false;
  std::uint64_t volatileSeen = 0;  // volatile names evaluated: their users are not kept
  // While a name kept for other cells is evaluated: what its calls resolved to.
  std::vector<Area>* resolvedSink = nullptr;

  const Operand* find(const Formula* def, bool array) const {
    for (const Kept& k : kept)
      if (k.def == def && k.array == array) return &k.result;
    return nullptr;
  }
  bool meets(const Formula* def) const {
    return std::find(open.begin(), open.end(), def) != open.end() ||
           std::find(waiting.begin(), waiting.end(), def) != waiting.end();
  }
};
thread_local NameState* nameState = nullptr;

Operand evaluateOnce(const Formula& f, EvalContext& ctx, CellRef caller, bool arrayContext);

bool isSingleCell(const Reference& r) { return r.areas.size() == 1 && r.areas[0].count() == 1; }

// Element (r, c) of a value or an array under the host's broadcasting: one row or one column
// stretches, positions beyond the array are #N/A.
const Value& elementAt(const Operand& op, std::int32_t r, std::int32_t c) {
  static const Value na(ErrorCode::NA);
  if (op.isValue()) return op.value();
  const Array& a = op.array();
  std::int32_t rr = a.rows() == 1 ? 0 : r;
  std::int32_t cc = a.cols() == 1 ? 0 : c;
  if (rr >= a.rows() || cc >= a.cols()) return na;
  return a.at(rr, cc);
}

// elementAt, an array of numbers read in place: its element goes into `held`.
const Value& element(const Operand& op, std::int32_t r, std::int32_t c, Value& held) {
  if (!op.isArray() || !op.array().isNumbers()) return elementAt(op, r, c);
  const Array& a = op.array();
  const std::int32_t rr = a.rows() == 1 ? 0 : r;
  const std::int32_t cc = a.cols() == 1 ? 0 : c;
  if (rr >= a.rows() || cc >= a.cols()) return elementAt(op, r, c);
  held = Value(a.numbers()[static_cast<std::size_t>(rr) * a.cols() + cc]);
  return held;
}

void growShape(const Operand& op, std::int32_t& rows, std::int32_t& cols) {
  if (!op.isArray()) return;
  rows = std::max(rows, op.array().rows());
  cols = std::max(cols, op.array().cols());
}

// An arithmetic operator on two values read as numbers, the left one's error first.
Value arithmeticOnValues(Op op, const Value& x, const Value& y) {
  double a = 0, b = 0, r = 0;
  ErrorCode e = ErrorCode::Value;
  if (!coerceToNumber(x, a, e) || !coerceToNumber(y, b, e)) return Value(e);
  if (const auto error = numberStep(op, a, b, r)) return Value(*error);
  return Value(r);
}

// A comparison of two values in the host's order, the left one's error first.
Value comparisonOnValues(Op op, const Value& x, const Value& y) {
  if (x.isError()) return x;
  if (y.isError()) return y;
  return Value::boolean(comparisonHolds(op, compareValues(x, y)));
}

[[gnu::noinline]] Value scalarBinary(Op op, const Value& x, const Value& y) {
  if (isArithmetic(op)) return arithmeticOnValues(op, x, y);
  if (op != Op::Concat) return comparisonOnValues(op, x, y);
  std::string a, b;
  ErrorCode e;
  if (!coerceToText(x, a, e)) return Value(e);
  if (!coerceToText(y, b, e)) return Value(e);
  a += b;
  // A join longer than a cell holds is #VALUE!, as a text function's result.
  if (textTooLong(a)) return Value(ErrorCode::Value);
  return Value(std::move(a));
}

// Numbers of a list argument ('N' or 'A'); false with the error met.
struct NumberCollector {
  std::vector<double>& out;
  bool countA;
  ErrorCode error = ErrorCode::Value;
  bool failed = false;
  NumberCollector(std::vector<double>& o, bool a) : out(o), countA(a) {}

  bool take(const Value& v) {
    switch (v.type()) {
      case ValueType::Number: out.push_back(v.asNumber()); return true;
      case ValueType::Error: error = v.asError(); failed = true; return false;
      case ValueType::Text: if (countA) out.push_back(0); return true;
      case ValueType::Boolean: if (countA) out.push_back(v.asBoolean() ? 1 : 0); return true;
      case ValueType::Empty: return true;
    }
    return true;
  }
  // The numbers of one area, read where the sheet keeps them.
  bool takeArea(const Area& a, EvalContext& ctx) {
    return visitAreaCells(
        a, ctx, [&](std::int64_t, const Value& v) { return take(v); },
        [&](std::int64_t, const double* values, std::size_t n) {
          out.insert(out.end(), values, values + n);
          return true;
        });
  }
};

// Large number buffers are handed back after use and taken again by the next list argument or
// arithmetic result (value.h).
std::vector<double> takeBuffer() { return takeNumbers(); }
void giveBack(std::vector<double>& v) {
  if (v.capacity() != 0) recycleNumbers(v);
}

// An arithmetic result inside an array formula kept as plain doubles: a scalar, or a block
// of rows x cols numbers, row-major. Arithmetic over a column of a million numbers then runs
// over contiguous buffers and reaches a list argument (SUM, AVERAGE) without building Values.
// It holds only finite numbers, so it always means what the general path would compute; or,
// with `error` set, a block whose every element is that error value (arithmetic over a column
// of numbers and one error value, while a cell it reads is still an error), held without
// its elements.
struct Dense {
  std::int32_t rows = 0;  // 0: a scalar in `scalar`
  std::int32_t cols = 0;
  double scalar = 0;
  std::vector<double> v;
  std::optional<ErrorCode> error;  // only on a block: every element this error, `v` empty
  // Only on a block of numbers: the few elements that are error values, by position in
  // ascending order, `v` holding 0 there (a LN of 0 among a million logarithms).
  std::vector<std::pair<std::size_t, ErrorCode>> holes;

  Dense() = default;
  Dense(Dense&&) = default;
  Dense& operator=(Dense&&) = default;
  ~Dense() { giveBack(v); }

  bool isScalar() const { return rows == 0; }
};

// Deepest chain of arithmetic taken by the numeric path; deeper parts evaluate generally.
constexpr int kMaxDenseDepth = 64;
// Most error elements a block of numbers holds on the numeric path (Dense::holes).
constexpr std::size_t kMaxHoles = 1024;


// Element-wise `a op b` under the host's broadcasting; false when an element would be an
// error value (or #N/A beyond a smaller array), which the general path then produces.
bool denseCombine(Op op, const Dense& a, const Dense& b, Dense& out) {
  if (a.isScalar() && b.isScalar()) return !numberStep(op, a.scalar, b.scalar, out.scalar);
  const std::int32_t rows = std::max(a.rows, b.rows), cols = std::max(a.cols, b.cols);
  auto fits = [&](const Dense& d) {
    return d.isScalar() || ((d.rows == 1 || d.rows == rows) && (d.cols == 1 || d.cols == cols));
  };
  if (!fits(a) || !fits(b)) return false;
  if (std::int64_t(rows) * cols > kMaxArrayCells) return false;
  if (a.error || b.error) {
    // The left block's own error elements come first: element by element then.
    if (!a.error && !a.holes.empty()) return false;
    // An error element gives itself against a number, the left one first.
    out.rows = rows;
    out.cols = cols;
    out.error = a.error ? a.error : b.error;
    return true;
  }
  const std::size_t n = static_cast<std::size_t>(rows) * cols;
  auto same = [&](const Dense& d) { return !d.isScalar() && d.v.size() == n; };
  const bool holes = !a.holes.empty() || !b.holes.empty();
  // Elements that are error values are followed position by position, in blocks of one shape.
  if (holes && !((same(a) || a.isScalar()) && (same(b) || b.isScalar()))) return false;
  out.v = takeBuffer();
  out.rows = rows;
  out.cols = cols;
  bool ok = true;
  auto run = [&](auto x, auto y) {
    out.v.resize(n);
    double* o = out.v.data();
    // The operator fixed at compile time, so each loop holds one operation.
    withOperator(op, [&](auto fixed) {
      ok = inPieces(n, [&](std::size_t from, std::size_t to) {
        bool fine = true;
        for (std::size_t i = from; i < to; ++i)
          fine &= !numberStep<decltype(fixed)::value>(x(i), y(i), o[i]).has_value();
        return fine;
      });
    });
  };
  if (same(a) && same(b)) {
    const double *x = a.v.data(), *y = b.v.data();
    run([x](std::size_t i) { return x[i]; }, [y](std::size_t i) { return y[i]; });
  } else if (same(a) && b.isScalar()) {
    const double* x = a.v.data();
    const double y = b.scalar;
    run([x](std::size_t i) { return x[i]; }, [y](std::size_t) { return y; });
  } else if (a.isScalar() && same(b)) {
    const double x = a.scalar;
    const double* y = b.v.data();
    run([x](std::size_t) { return x; }, [y](std::size_t i) { return y[i]; });
  } else {
    auto at = [cols](const Dense& d, std::size_t i) {
      if (d.isScalar()) return d.scalar;
      const std::int32_t r = d.rows == 1 ? 0 : static_cast<std::int32_t>(i / cols);
      const std::int32_t c = d.cols == 1 ? 0 : static_cast<std::int32_t>(i % cols);
      return d.v[static_cast<std::size_t>(r) * d.cols + c];
    };
    run([&](std::size_t i) { return at(a, i); }, [&](std::size_t i) { return at(b, i); });
  }
  if (!holes) return ok;
  // An error element gives itself, the left one first; the arithmetic must hold everywhere
  // else.
  std::size_t i = 0, k = 0;
  while (i < a.holes.size() || k < b.holes.size()) {
    if (k == b.holes.size() || (i < a.holes.size() && a.holes[i].first <= b.holes[k].first)) {
      if (k < b.holes.size() && b.holes[k].first == a.holes[i].first) ++k;
      out.holes.push_back(a.holes[i++]);
    } else {
      out.holes.push_back(b.holes[k++]);
    }
  }
  if (ok) return true;
  auto number = [](const Dense& d, std::size_t j) { return d.isScalar() ? d.scalar : d.v[j]; };
  std::size_t h = 0;
  for (std::size_t j = 0; j < n; ++j) {
    if (h < out.holes.size() && out.holes[h].first == j) {
      ++h;
      continue;
    }
    double r = 0;
    if (numberStep(op, number(a, j), number(b, j), r)) return false;
  }
  return true;
}

// The numbers of one area, blanks 0 and logicals 0/1 as arithmetic reads them; `ok` false when
// a cell holds text or an error (the general path decides what those give), and a logical too
// without `logicals` (a comparison does not read TRUE as 1). Cells arrive row by row, so the
// buffer grows at its end and is never cleared first.
struct DenseFill {
  const Area& area;
  std::vector<double>& out;
  bool logicals;
  bool ok = true;
  DenseFill(const Area& a, std::vector<double>& o, bool withLogicals = true) : area(a), out(o), logicals(withLogicals) {
    out.reserve(static_cast<std::size_t>(a.count()));
  }
  // Pads blanks up to position i; false when i lies behind what is filled already.
  bool reach(std::int64_t i) {
    if (static_cast<std::size_t>(i) < out.size()) return false;
    out.resize(static_cast<std::size_t>(i), 0.0);
    return true;
  }
  bool fill(EvalContext& ctx) {
    // A tall block of several columns is read column by column, where the sheet hands over
    // runs of numbers, into its row-major places.
    if (area.cols() > 1 && area.rows() > area.cols()) return fillByColumn(ctx);
    visitAreaCells(
        area, ctx,
        [&](std::int64_t i, const Value& v) {
          if (!reach(i)) ok = false;
          else if (v.isNumber()) out.push_back(v.asNumber());
          else if (v.isBoolean() && logicals) out.push_back(v.asBoolean() ? 1 : 0);
          else if (v.isEmpty()) out.push_back(0);
          else ok = false;
          return ok;
        },
        [&](std::int64_t i, const double* values, std::size_t n) {
          if (!reach(i)) return ok = false;
          out.insert(out.end(), values, values + n);
          return true;
        });
    if (ok) out.resize(static_cast<std::size_t>(area.count()), 0.0);
    return ok;
  }
  bool fillByColumn(EvalContext& ctx) {
    const std::size_t cols = static_cast<std::size_t>(area.cols());
    out.assign(static_cast<std::size_t>(area.count()), 0.0);
    for (std::int32_t c = area.col1; c <= area.col2 && ok; ++c) {
      const std::size_t at = static_cast<std::size_t>(c - area.col1);
      visitAreaCells(
          Area{area.sheet, area.row1, c, area.row2, c}, ctx,
          [&](std::int64_t i, const Value& v) {
            double& x = out[static_cast<std::size_t>(i) * cols + at];
            if (v.isNumber()) x = v.asNumber();
            else if (v.isBoolean() && logicals) x = v.asBoolean() ? 1 : 0;
            else if (!v.isEmpty()) ok = false;
            return ok;
          },
          [&](std::int64_t i, const double* values, std::size_t n) {
            for (std::size_t k = 0; k < n; ++k) out[(static_cast<std::size_t>(i) + k) * cols + at] = values[k];
            return true;
          });
    }
    return ok;
  }
};

class Evaluator;

class Args final : public CallArgs {
 public:
  struct Slot {
    bool missing = false;
    Operand op;
    Value scalar;
    double num = 0;
    std::string text;
    bool b = false;
    std::vector<double> nums;
    std::shared_ptr<const KeptNumbers> kept;  // the numbers, when the context keeps them
    std::int32_t node = -1;                   // a lazy argument's node
    std::int32_t refNode = -1;                // a reference argument's node
  };

  // The slots of one call, sized once: those of a call of a few arguments, most calls, in
  // place rather than on the heap, since a formula down a column makes its calls in every
  // cell.
  class Slots {
   public:
    static constexpr std::size_t kInPlace = 4;
    Slots() = default;
    ~Slots() {
      if (data_ == inPlace()) std::destroy_n(data_, size_);
    }
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;

    void resize(std::size_t n) {
      if (size_ != 0) return;  // sized once
      if (n <= kInPlace) {
        data_ = inPlace();
        std::uninitialized_default_construct_n(data_, n);
      } else {
        heap_.resize(n);
        data_ = heap_.data();
      }
      size_ = n;
    }
    std::size_t size() const { return size_; }
    Slot& operator[](std::size_t i) { return data_[i]; }
    const Slot& operator[](std::size_t i) const { return data_[i]; }
    Slot* begin() { return data_; }
    Slot* end() { return data_ + size_; }

   private:
    Slot* inPlace() { return std::launder(reinterpret_cast<Slot*>(storage_)); }
    alignas(Slot) unsigned char storage_[kInPlace * sizeof(Slot)];
    std::vector<Slot> heap_;
    Slot* data_ = nullptr;
    std::size_t size_ = 0;
  };

  explicit Args(Evaluator& ev) : ev_(ev) {}
  ~Args() override {
    for (Slot& s : slots) giveBack(s.nums);
  }
  Args(const Args&) = delete;
  Args& operator=(const Args&) = delete;

  Slots slots;

  std::size_t size() const override { return slots.size(); }
  bool isMissing(std::size_t i) const override { return i >= slots.size() || slots[i].missing; }
  double number(std::size_t i) const override { return i < slots.size() ? slots[i].num : 0; }
  const std::string& text(std::size_t i) const override {
    static const std::string empty;
    return i < slots.size() ? slots[i].text : empty;
  }
  bool boolean(std::size_t i) const override { return i < slots.size() && slots[i].b; }
  const Value& scalar(std::size_t i) const override {
    static const Value empty;
    return i < slots.size() ? slots[i].scalar : empty;
  }
  const std::vector<double>& numbers(std::size_t i) const override {
    static const std::vector<double> empty;
    if (i >= slots.size()) return empty;
    return slots[i].kept ? slots[i].kept->values() : slots[i].nums;
  }
  std::shared_ptr<const std::vector<double>> keptSorted(std::size_t i) override;
  const Operand& operand(std::size_t i) const override {
    static const Operand empty;
    return i < slots.size() ? slots[i].op : empty;
  }
  Operand takeOperand(std::size_t i) override { return i < slots.size() ? std::move(slots[i].op) : Operand(); }
  Operand evaluate(std::size_t i) override;
  Operand evaluateName(const Formula& def) override;
  EvalContext& context() const override;
  const CellRef& caller() const override;
  bool arrayContext() const override;

 private:
  Evaluator& ev_;
};

class Evaluator {
 public:
  Evaluator(const Formula& f, EvalContext& ctx, const CellRef& caller, bool arrayCtx)
      : f_(f), ctx_(ctx), caller_(caller), array_(arrayCtx) {}

  EvalContext& ctx() { return ctx_; }
  const CellRef& caller() const { return caller_; }
  bool arrayContext() const { return array_; }

  // A thin dispatcher: the handlers stay out of line so that deep formula trees recurse
  // through small stack frames.
  Operand eval(std::int32_t i) {
    const Node& n = f_.node(i);
    switch (n.kind) {
      case NodeKind::Paren: return eval(n.kids[0]);
      case NodeKind::Ref: return reference(n);
      case NodeKind::Name: return name(n);
      case NodeKind::Unary:
        if (denseOn() && n.op == Op::Neg) return numeric(i);
        return unary(n);
      case NodeKind::Percent: return denseOn() ? numeric(i) : percent(n);
      case NodeKind::Binary: return denseOn() && isArithmetic(n.op) ? numeric(i) : binary(n);
      case NodeKind::Call: return callNode(i);
      default: return literal(n);
    }
  }

  // A value or an array for scalar operators: references by implicit intersection, or as
  // arrays inside array formulas.
  Operand scalarOperand(Operand op) {
    if (!op.isReference()) return op;
    const Reference& r = op.reference();
    if (isSingleCell(r)) return Operand(ctx_.cellValue(CellRef{r.areas[0].sheet, r.areas[0].row1, r.areas[0].col1}));
    if (!array_) return Operand(implicitIntersection(r, ctx_, caller_));
    if (r.areas.size() != 1) return Operand(ErrorCode::Value);
    if (r.areas[0].count() > kMaxArrayCells) return Operand(ErrorCode::Num);
    return Operand(areaValues(r.areas[0], ctx_));
  }

 private:
  using Mixed = std::variant<Operand, Dense>;

  // ---- calls written twice ----
  // A formula such as IF(ISERROR(X),"",X) names the same call twice (Node::twin). Calls are
  // pure apart from the volatile functions, and within one evaluation the same caller reads
  // the same cells, so a call written again yields what it yielded before: its result is kept
  // and given again, an array too (FIND over a column of a million values in
  // IF(ISERROR(FIND(".",X)),0,LEN(X)-FIND(".",X)) is copied, not computed, the second time).
  // A reference worked out (OFFSET) is the same the second time, and so is a name, which the
  // evaluation keeps once computed unless it met a volatile call; subtrees with a volatile
  // call, and calls whose names met one or cut the evaluation short, are left out. A call is
  // kept for the context it was asked in (inside an array formula or not).

  // True when the subtree at i may be kept: no volatile call, not too deep.
  bool pure(std::int32_t i, int depth) const {
    if (depth > kMaxMemoDepth) return false;
    const Node& n = f_.node(i);
    if (n.kind == NodeKind::Call && (!n.fn || (n.fn->flags & kVolatile))) return false;
    for (std::int32_t k : n.kids)
      if (!pure(k, depth + 1)) return false;
    return true;
  }

  Operand memoCall(std::int32_t i) {
    // The calls alike are known from the formula's analysis; without it they are compared.
    const bool known = f_.twinOf.size() == f_.nodes.size();
    const std::int32_t alike = known ? f_.twinOf[static_cast<std::size_t>(i)] : i;
    for (const Memo& m : memo_) {
      if (m.array != array_) continue;
      if (known ? m.alike == alike : sameSubtree(f_, i, f_, m.node, kMaxMemoDepth)) return m.result;
    }
    const std::uint64_t volatileBefore = nameState ? nameState->volatileSeen : 0;
    Operand r = call(f_.node(i));
    const bool namesKept = !nameState || (!nameState->cut && nameState->volatileSeen == volatileBefore);
    if (memo_.size() < kMaxMemo && namesKept && pure(i, 0)) memo_.push_back({i, alike, array_, r});
    return r;
  }

  // Arithmetic node i of an array formula through the numeric path, as an operand.
  [[gnu::noinline]] Operand numeric(std::int32_t i) { return materialize(mixed(i, 0)); }

  static Operand materialize(Mixed m) {
    if (auto* op = std::get_if<Operand>(&m)) return std::move(*op);
    Dense& d = std::get<Dense>(m);
    if (d.isScalar()) return Operand(d.scalar);
    if (d.error) return Operand(Array::filled(d.rows, d.cols, Value(*d.error)));
    if (!d.holes.empty()) {
      Array out(d.rows, d.cols);
      std::vector<Value>& values = out.values();
      for (std::size_t i = 0; i < d.v.size(); ++i) values[i] = Value(d.v[i]);
      for (const auto& [at, e] : d.holes) values[at] = Value(e);
      return Operand(std::move(out));
    }
    return Operand(Array::numbers(d.rows, d.cols, std::move(d.v)));
  }

  // The numeric path serves array formulas, up to a depth: below it (a chain such as
  // A1:A9+1+1+...+1) the general path goes on in its small stack frames.
  bool denseOn() const { return array_ && denseOff_ == 0; }

  // Node i evaluated with arithmetic kept numeric where every element is a finite number;
  // anything else is the general path's operand. Under arithmetic (`asNumber`) a comparison of
  // numbers is kept numeric too, as the 1 and 0 that arithmetic reads TRUE and FALSE as:
  // (B6:D55=0)*(E6:G55=1) never builds its logical arrays.
  Mixed mixed(std::int32_t i, int depth, bool asNumber = false) {
    const Node& n = f_.node(i);
    if (depth > kMaxDenseDepth) {
      ++denseOff_;
      Operand r = eval(i);
      --denseOff_;
      return r;
    }
    switch (n.kind) {
      case NodeKind::Paren: return mixed(n.kids[0], depth + 1, asNumber);
      case NodeKind::Unary:
      case NodeKind::Percent: {
        Mixed m = mixed(n.kids[0], depth + 1, true);
        if (n.kind == NodeKind::Unary && n.op == Op::Plus) return m;
        Dense d;
        if (toDense(m, d)) {
          const bool negate = neg(n);
          if (d.isScalar()) d.scalar = signStep(negate, d.scalar);
          else if (negate) for (double& x : d.v) x = signStep(true, x);
          else for (double& x : d.v) x = signStep(false, x);
          return d;
        }
        Operand op = materialize(std::move(m));
        return neg(n) ? unaryOn(std::move(op)) : percentOn(std::move(op));
      }
      case NodeKind::Binary: {
        const bool compare = asNumber && isComparison(n.op);
        if (!isArithmetic(n.op) && !compare) return binary(n);
        // A comparison's sides are read as they stand: a logical or a text is no number there.
        Mixed a = mixed(n.kids[0], depth + 1, !compare);
        Mixed b = mixed(n.kids[1], depth + 1, !compare);
        Dense x, y;
        const bool ax = toDense(a, x, !compare);
        const bool by = ax && toDense(b, y, !compare);
        if (by) {
          Dense out;
          if (denseCombine(n.op, x, y, out)) return out;
        }
        if (Dense out; errorAgainstBlock(ax, x, a, b, compare, out)) return out;
        // Some element is an error value or not a number: the general path says which. A
        // comparison keeps its references as they are (a blank compares equal to "" there).
        if (ax && (!compare || !isReference(a))) a = std::move(x);
        if (by && (!compare || !isReference(b))) b = std::move(y);
        if (compare) {
          Dense out;
          if (compareToDense(n.op, a, b, out)) return out;
        }
        return combine(n.op, materialize(std::move(a)), materialize(std::move(b)));
      }
      case NodeKind::Call:
        if (Dense d; asNumber && numberTest(n, d)) return d;
        if (!sameEverywhere(n) && !n.twin && comparedToNumbers(n)) return numbersOfComparison(n, depth);
        return eval(i);
      default: return eval(i);
    }
  }

  // N of a comparison (SUM(N(OFFSET(X,1-K,,K-1)>=OFFSET(X,2-K,,K-1)))): N reads TRUE and FALSE
  // as 1 and 0 and keeps numbers and error values, which is what the comparison under
  // arithmetic gives on the numeric path, without the arrays of logicals and their copy. A
  // call kept for other cells or written twice goes through callNode as before.
  bool comparedToNumbers(const Node& n) const {
    static const FunctionSpec* const toN = findFunction("N");
    if (n.fn != toN || n.kids.size() != 1) return false;
    const Node* kid = &f_.node(n.kids[0]);
    while (kid->kind == NodeKind::Paren) kid = &f_.node(kid->kids[0]);
    return kid->kind == NodeKind::Binary && isComparison(kid->op);
  }

  Mixed numbersOfComparison(const Node& n, int depth) {
    Mixed m = mixed(n.kids[0], depth + 1, true);
    if (std::holds_alternative<Dense>(m)) return m;
    // The general path's comparison: N takes its result as N would have taken it.
    Args args(*this);
    args.slots.resize(1);
    args.slots[0].op = std::get<Operand>(std::move(m));
    return n.fn->impl(args);
  }

  // A block of numbers against one error value, or a block of one error against one value:
  // every element is that error (the left one first), as the general path would fill them.
  // `ax` says whether `a` was taken into `x`; `b` is as toDense left it (a hollow Dense when it
  // was taken, which is then no operand here).
  bool errorAgainstBlock(bool ax, Dense& x, Mixed& a, Mixed& b, bool compare, Dense& out) {
    auto scalarError = [](const Mixed& m) -> std::optional<ErrorCode> {
      const auto* op = std::get_if<Operand>(&m);
      if (op && op->isValue() && op->value().isError()) return op->value().asError();
      return std::nullopt;
    };
    auto block = [&](const Dense& d, std::optional<ErrorCode> e) {
      out.rows = d.rows;
      out.cols = d.cols;
      out.error = e;
      return true;
    };
    if (ax) {
      if (x.isScalar() || !x.holes.empty()) return false;
      if (x.error) {
        // Any one value on the right gives the left's error in every element.
        const auto* op = std::get_if<Operand>(&b);
        if (op && (op->isValue() || (op->isReference() && isSingleCell(op->reference())))) return block(x, x.error);
        return false;
      }
      if (auto e = scalarError(b)) return block(x, e);
      return false;
    }
    const auto e = scalarError(a);
    if (!e) return false;
    Dense y;
    if (!toDense(b, y, !compare)) return false;
    if (y.isScalar()) {
      b = std::move(y);  // given back for the general path
      return false;
    }
    return block(y, e);
  }

  // A range compared with one value under arithmetic (($B$2:$B$100001=$F5)*($C$2:$C$100001=G$4)
  // with texts in the ranges): the 1 and 0 each cell compares to, the cells read in place, as
  // the general path compares them. False where that path is needed: another shape, or a
  // comparison giving an error value.
  bool compareToDense(Op op, const Mixed& a, const Mixed& b, Dense& out) {
    const bool rangeFirst = std::holds_alternative<Operand>(a) && std::get<Operand>(a).isReference() &&
                            !isSingleCell(std::get<Operand>(a).reference());
    const Mixed& range = rangeFirst ? a : b;
    const Mixed& other = rangeFirst ? b : a;
    const auto* rangeOp = std::get_if<Operand>(&range);
    if (!rangeOp || !rangeOp->isReference()) return false;
    const Reference& r = rangeOp->reference();
    if (r.areas.size() != 1 || isSingleCell(r) || r.areas[0].count() > kMaxArrayCells) return false;
    Value value;
    if (const auto* d = std::get_if<Dense>(&other)) {
      if (!d->isScalar()) return false;
      value = Value(d->scalar);
    } else {
      const Operand& o = std::get<Operand>(other);
      if (o.isReference() && !isSingleCell(o.reference())) return false;
      Operand v = scalarOperand(o);
      if (!v.isValue()) return false;
      value = v.value();
    }
    if (value.isError()) return false;
    bool ok = true;
    auto compare = [&](const Value& cell) {
      const Value result = rangeFirst ? scalarBinary(op, cell, value) : scalarBinary(op, value, cell);
      if (!result.isBoolean()) ok = false;
      return ok && result.asBoolean() ? 1.0 : 0.0;
    };
    const Area& area = r.areas[0];
    out.v = takeBuffer();
    out.rows = area.rows();
    out.cols = area.cols();
    if (std::shared_ptr<const KeptKeys> keys = areaKeys(area, ctx_)) {
      // Each distinct value compared once.
      std::vector<double> byKey(keys->values.size());
      for (std::size_t k = 0; k < byKey.size() && ok; ++k) byKey[k] = compare(keys->values[k]);
      out.v.resize(keys->keys.size());
      for (std::size_t i = 0; i < out.v.size(); ++i) out.v[i] = byKey[keys->keys[i]];
      return ok;
    }
    out.v.assign(static_cast<std::size_t>(area.count()), compare(Value()));
    visitAreaCells(area, ctx_, [&](std::int64_t i, const Value& cell) {
      out.v[static_cast<std::size_t>(i)] = compare(cell);
      return ok;
    });
    return ok;
  }

  // ISNUMBER of a range under arithmetic (ISNUMBER($C$3:$C$100002)*($C$3:$C$100002>=H3)): 1
  // where a cell holds a number, else 0, the cells read in place. So is ISNUMBER of a
  // reference worked out (ISNUMBER(OFFSET(X,-4,,5))), whatever it gives: ISNUMBER takes it as
  // a scalar argument inside an array formula, element by element. False for any other call.
  bool numberTest(const Node& n, Dense& out) {
    static const FunctionSpec* const isNumber = findFunction("ISNUMBER");
    if (n.fn != isNumber || n.kids.size() != 1) return false;
    const Node& kid = f_.node(n.kids[0]);
    const bool worksOut =
        kid.kind == NodeKind::Call && kid.fn && (kid.fn->flags & kResolves) && !(kid.fn->flags & kVolatile);
    if (kid.kind != NodeKind::Ref && !worksOut) return false;
    const Operand op = kid.kind == NodeKind::Ref ? reference(kid) : eval(n.kids[0]);
    if (worksOut && !(op.isReference() && op.reference().isSingleArea() && !isSingleCell(op.reference()) &&
                      op.reference().areas[0].count() <= kMaxArrayCells))
      return numberTestOf(scalarOperand(op), out);
    if (!op.isReference() || !op.reference().isSingleArea() || isSingleCell(op.reference())) return false;
    const Area& area = op.reference().areas[0];
    if (area.count() > kMaxArrayCells) return false;
    out.v = takeBuffer();
    out.v.assign(static_cast<std::size_t>(area.count()), 0.0);
    out.rows = area.rows();
    out.cols = area.cols();
    visitAreaCells(
        area, ctx_,
        [&](std::int64_t i, const Value& v) {
          if (v.isNumber()) out.v[static_cast<std::size_t>(i)] = 1;
          return true;
        },
        [&](std::int64_t i, const double*, std::size_t k) {
          std::fill_n(out.v.begin() + i, k, 1.0);
          return true;
        });
    return true;
  }

  // ISNUMBER of a value or of each element of an array, as 1 and 0.
  static bool numberTestOf(const Operand& op, Dense& out) {
    if (op.isValue()) {
      out.scalar = op.value().isNumber() ? 1 : 0;
      return true;
    }
    const Array& a = op.array();
    if (a.size() == 0) return false;
    out.v = takeBuffer();
    out.rows = a.rows();
    out.cols = a.cols();
    if (a.isNumbers()) {
      out.v.assign(a.size(), 1.0);
      return true;
    }
    out.v.resize(a.size());
    for (std::size_t k = 0; k < a.size(); ++k) out.v[k] = a.values()[k].isNumber() ? 1 : 0;
    return true;
  }

  static bool neg(const Node& n) { return n.kind == NodeKind::Unary; }
  static bool isReference(const Mixed& m) {
    const auto* op = std::get_if<Operand>(&m);
    return op && op->isReference();
  }

  // Turns a mixed result into numbers when every element is a finite number as arithmetic
  // reads it (references read in place, without building Values); `m` keeps the operand
  // otherwise. Without `coerce` only numbers (and blank cells, 0) are taken: no logical, no
  // text that reads as a number.
  bool toDense(Mixed& m, Dense& out, bool coerce = true) {
    if (auto* d = std::get_if<Dense>(&m)) {
      out = std::move(*d);  // `m` is left hollow: callers go on with `out`
      return true;
    }
    Operand& op = std::get<Operand>(m);
    if (op.isReference()) {
      const Reference& r = op.reference();
      if (r.areas.size() == 1 && r.areas[0].count() > 1 && r.areas[0].count() <= kMaxArrayCells) {
        const Area& a = r.areas[0];
        std::vector<double> v = takeBuffer();
        if (!DenseFill(a, v, coerce).fill(ctx_)) {
          giveBack(v);
          return false;
        }
        out.rows = a.rows();
        out.cols = a.cols();
        out.v = std::move(v);
        return true;
      }
      op = scalarOperand(std::move(op));
    }
    ErrorCode e;
    if (op.isValue()) {
      if (!coerce && !op.value().isNumber()) return false;
      if (!coerceToNumber(op.value(), out.scalar, e) || !std::isfinite(out.scalar)) return false;
      out.rows = out.cols = 0;
      return true;
    }
    Array& arr = op.array();
    if (arr.size() == 0) return false;
    if (arr.isNumbers()) {
      // Numbers kept as such: taken over, `m` left hollow as above.
      out.rows = arr.rows();
      out.cols = arr.cols();
      out.v = std::move(arr.numbers());
      return true;
    }
    std::vector<double> v(arr.size());
    std::vector<std::pair<std::size_t, ErrorCode>> holes;
    for (std::size_t k = 0; k < v.size(); ++k) {
      const Value& x = arr.values()[k];
      // Under arithmetic a few error values among numbers are followed where they are.
      if (coerce && x.isError() && holes.size() < kMaxHoles) {
        holes.emplace_back(k, x.asError());
        continue;
      }
      if (!coerce && !x.isNumber()) return false;
      if (!coerceToNumber(x, v[k], e) || !std::isfinite(v[k])) return false;
    }
    if (!holes.empty() && holes.size() == v.size()) return false;
    out.rows = arr.rows();
    out.cols = arr.cols();
    out.v = std::move(v);
    out.holes = std::move(holes);
    return true;
  }

  [[gnu::noinline]] static Operand literal(const Node& n) {
    switch (n.kind) {
      case NodeKind::Number: return Operand(n.number);
      case NodeKind::Text: return Operand(Value(n.text));
      case NodeKind::Boolean: return Operand(Value::boolean(n.boolean));
      case NodeKind::Error: return Operand(n.error);
      case NodeKind::ArrayConst: return Operand(*n.array);
      default: return Operand(Value());
    }
  }

  [[gnu::noinline]] Operand reference(const Node& n) {
    if (n.namesTablePart()) return tablePart(n);
    SheetId sheet = n.sheet == kCallerSheet ? caller_.sheet : n.sheet;
    if (sheet == kNoSheet) return Operand(ErrorCode::Ref);
    CellRef at = caller_;
    at.sheet = sheet;
    auto area = n.ref.resolve(at, f_.wraps);
    if (!area) return Operand(ErrorCode::Ref);
    if (n.spansSheets()) return sheetSpan(n, *area);
    return Operand(*area);
  }

  // A table's part: the cells it names in the table as it stands, read by the formula.
  Operand tablePart(const Node& n) {
    const std::size_t bracket = n.text.find('[');
    const std::optional<TableShape> table = ctx_.findTable(std::string_view(n.text).substr(0, bracket), caller_.sheet);
    if (!table) return Operand(ErrorCode::Ref);
    // A table's name alone is its data.
    const std::string_view body = bracket == std::string::npos ? std::string_view("[]") : std::string_view(n.text).substr(bracket);
    const std::optional<StructuredArea> part = structuredArea(*table, body, caller_);
    if (!part) return Operand(ErrorCode::Ref);
    if (!part->area) return Operand(part->thisRowOutside ? ErrorCode::Value : ErrorCode::Ref);
    tellResolved(*part->area);
    return Operand(*part->area);
  }

  // A 3-D reference: the area on each sheet of the span, in tab order; its cells count as
  // read by the formula, since sheets come into the span and leave it.
  Operand sheetSpan(const Node& n, const Area& area) {
    const std::vector<SheetId> sheets = ctx_.sheetSpan(n.sheet, n.lastSheet);
    if (sheets.empty()) return Operand(ErrorCode::Ref);
    Reference out;
    out.spansSheets = sheets.size() > 1;
    out.areas.reserve(sheets.size());
    for (SheetId s : sheets) {
      Area a = area;
      a.sheet = s;
      tellResolved(a);
      out.areas.push_back(a);
    }
    return Operand(std::move(out));
  }

  [[gnu::noinline]] Operand name(const Node& n) {
    SheetId scope = n.sheet == kCallerSheet ? caller_.sheet : n.sheet;
    auto def = findName(n, scope);
    if (!def) return Operand(ErrorCode::Name);
    if (const Node* range = rangeOf(*def)) return Evaluator(*def, ctx_, caller_, array_).reference(*range);
    return sharedName(def);
  }

  // ---- names kept for other cells ----
  // A name whose definition reads the same cells from every cell using it (no relative
  // reference, no volatile call, no position or property of the cell using it), such as a
  // window's positions OFFSET($G$5,,,N-1) in every row of a block, is computed once and given
  // again to the next cells (SharedResults::findName) until a cell it reads changes or a name
  // does. Each cell given it reads what its OFFSET calls resolved to, as if it computed it.
  Operand sharedName(const std::shared_ptr<const Formula>& def) {
    SharedResults* shared = ctx_.sharedResults();
    const std::uint64_t changes = ctx_.nameChanges();
    NameState* state = nameState;
    // Within one formula the evaluation's own names keep it (evaluateName).
    if (!shared || changes == 0 || !state || state->find(def.get(), array_))
      return evaluateName(*def, ctx_, caller_, array_);
    if (const KeptName* kept = shared->findName(*def, caller_.sheet, array_, changes)) {
      if (!kept->fixed) return evaluateName(*def, ctx_, caller_, array_);
      for (const Area& a : kept->resolved) tellResolved(a);
      return kept->result;
    }
    KeptName kept{def, caller_.sheet, array_, changes, true, Operand(), {}, {}};
    if (!readsFixedCells(*def, def->root, array_, true, kMaxFixedDepth, kept.reads)) {
      kept.fixed = false;
      kept.reads.clear();
      shared->keepName(std::move(kept));
      return evaluateName(*def, ctx_, caller_, array_);
    }
    // What its calls resolve to is heard of here, and handed on to a name kept around it.
    std::vector<Area> resolved;
    struct Sink {
      NameState& state;
      std::vector<Area>& mine;
      std::vector<Area>* outer;
      ~Sink() {
        state.resolvedSink = outer;
        if (outer) outer->insert(outer->end(), mine.begin(), mine.end());
      }
    } sink{*state, resolved, std::exchange(state->resolvedSink, &resolved)};
    const std::uint64_t circular = shared->circularCount();
    const std::uint64_t volatileBefore = state->volatileSeen;
    Operand r = evaluateName(*def, ctx_, caller_, array_);
    const bool whole = !state->cut && state->volatileSeen == volatileBefore && shared->circularCount() == circular &&
                       ctx_.nameChanges() == changes;
    if (whole && (!r.isArray() || r.array().size() <= kKeptArray)) {
      kept.result = r;
      kept.resolved = resolved;
      kept.reads.insert(kept.reads.end(), resolved.begin(), resolved.end());
      shared->keepName(std::move(kept));
    }
    return r;
  }

  static constexpr int kMaxFixedDepth = 8;

  // True when subtree i of `f`, a name's definition, reads the same cells from every cell of
  // the caller's sheet, in an array formula (`array`) or an ordinary cell, its absolute areas
  // and those of the names it uses added to `reads`. In an ordinary cell a multi-cell range
  // given to a scalar meets the caller's row, so there only single cells are read, and calls
  // that may hand over a reference (IF, INDEX, OFFSET) stand only at the top (`top`), whose
  // reference the caller takes. Names are followed `depth` deep: a circle of names is none.
  bool readsFixedCells(const Formula& f, std::int32_t i, bool array, bool top, int depth, std::vector<Area>& reads) {
    if (depth <= 0) return false;
    const Node& n = f.node(i);
    switch (n.kind) {
      case NodeKind::Ref: {
        if (n.namesTablePart() || n.spansSheets()) return false;
        if (!n.ref.fixed()) return false;
        const SheetId sheet = n.sheet == kCallerSheet ? caller_.sheet : n.sheet;
        if (sheet == kNoSheet) return true;  // #REF! wherever it is used
        const std::optional<Area> a = n.ref.resolve(CellRef{sheet, 0, 0});
        if (!a) return true;
        if (!array && !top && a->count() != 1) return false;
        reads.push_back(*a);
        return true;
      }
      case NodeKind::Name: {
        const std::shared_ptr<const Formula> def = ctx_.findName(n.sheet == kCallerSheet ? caller_.sheet : n.sheet, n.text);
        // An unknown name is #NAME? everywhere, until a name is defined.
        return !def || def->root < 0 || readsFixedCells(*def, def->root, array, top, depth - 1, reads);
      }
      case NodeKind::Call: {
        if (!n.fn || (n.fn->flags & kVolatile) || readsPositionOrCell(n)) return false;
        // OFFSET moves a reference of its own; INDIRECT reads text that may name cells from the
        // caller (R1C1 style).
        if ((n.fn->flags & kResolves) && n.fn->name != "OFFSET") return false;
        if (!array && !top && handsOverReference(*n.fn)) return false;
        const bool asArray = array || (n.fn->flags & kArrayArgs);
        for (std::size_t k = 0; k < n.kids.size(); ++k) {
          const ArgKind kind = n.fn->kind(k);
          // A list or reference argument takes a range whole in an ordinary cell too.
          const bool whole = kind == ArgKind::Numbers || kind == ArgKind::NumbersA || kind == ArgKind::Reference;
          const Node& kid = f.node(n.kids[k]);
          if (!readsFixedCells(f, n.kids[k], asArray, whole && kid.kind == NodeKind::Ref, depth, reads)) return false;
        }
        return true;
      }
      default:
        if (n.kind == NodeKind::Binary && (n.op == Op::Range || n.op == Op::Union || n.op == Op::Intersect))
          return false;
        for (std::int32_t k : n.kids)
          if (!readsFixedCells(f, k, array, top && n.kind == NodeKind::Paren, depth, reads)) return false;
        return true;
    }
  }

  // ROW() and COLUMN() give the caller's place; the information functions read what is no
  // cell's value (a format, a file's name, hidden rows, a formula's text).
  static bool readsPositionOrCell(const Node& n) {
    const std::string_view name = n.fn->name;
    if (n.kids.empty() && (name == "ROW" || name == "COLUMN")) return true;
    for (std::string_view info : {"CELL", "INFO", "SHEET", "SHEETS", "ISFORMULA", "FORMULATEXT", "SUBTOTAL", "AGGREGATE"})
      if (name == info) return true;
    return false;
  }

  // A function that may give a reference of its arguments back (IF, CHOOSE, INDEX, OFFSET):
  // one taking an argument as it stands, or evaluating it itself.
  static bool handsOverReference(const FunctionSpec& fn) {
    for (std::size_t k = 0; k < fn.args.size(); ++k) {
      const ArgKind kind = fn.kind(k);
      if (kind == ArgKind::Array || kind == ArgKind::Reference || kind == ArgKind::Lazy) return true;
    }
    return (fn.flags & kResolves) != 0;
  }

  // The reference a name's definition is, when it is one to a range of one sheet (a report's
  // cells by name): it reads no name and no value, so nothing of the evaluation's names is
  // needed to work it out. Null for any other definition.
  static const Node* rangeOf(const Formula& def) {
    if (def.root < 0) return nullptr;
    const Node& root = def.node(def.root);
    return root.kind == NodeKind::Ref && !root.namesTablePart() && !root.spansSheets() ? &root : nullptr;
  }

  // The definition of name node `n` from `scope`: as the formula resolved it before while no
  // name has changed since, else looked up by its text and kept.
  std::shared_ptr<const Formula> findName(const Node& n, SheetId scope) {
    const std::uint64_t changes = ctx_.nameChanges();
    if (changes == 0) return ctx_.findName(scope, n.text);
    const auto node = static_cast<std::int32_t>(&n - f_.nodes.data());
    std::vector<ResolvedNames::Entry>& kept = f_.names.entries;
    auto it = std::find_if(kept.begin(), kept.end(), [&](const ResolvedNames::Entry& e) {
      return e.node == node && e.scope == scope;
    });
    if (it != kept.end() && it->changes == changes)
      if (auto def = it->def.lock()) return def;
    auto def = ctx_.findName(scope, n.text);
    if (!def) return def;
    if (it == kept.end()) {
      kept.push_back({node, scope, changes, def});
    } else {
      it->changes = changes;
      it->def = def;
    }
    return def;
  }

  template <typename F>
  Operand elementwise(Operand op, F&& f) {
    op = scalarOperand(std::move(op));
    if (op.isValue()) return Operand(f(op.value()));
    Array out = std::move(op.array());
    for (Value& v : out.values()) v = f(v);
    return Operand(std::move(out));
  }

  [[gnu::noinline]] Operand unary(const Node& n) {
    Operand op = eval(n.kids[0]);
    if (n.op == Op::Plus) return op;
    return unaryOn(std::move(op));
  }

  Operand unaryOn(Operand op) {
    return elementwise(std::move(op), [](const Value& v) { return applySign(true, v); });
  }

  [[gnu::noinline]] Operand percent(const Node& n) { return percentOn(eval(n.kids[0])); }

  Operand percentOn(Operand op) {
    return elementwise(std::move(op), [](const Value& v) { return applySign(false, v); });
  }

  [[gnu::noinline]] Operand binary(const Node& n) {
    if (n.op == Op::Range || n.op == Op::Union || n.op == Op::Intersect)
      return referenceOperator(n.op, eval(n.kids[0]), eval(n.kids[1]));
    Operand a = scalarEval(n.kids[0]);
    Operand b = scalarEval(n.kids[1]);
    return combine(n.op, std::move(a), std::move(b));
  }

  // Node i as a scalar reads it: a reference to one cell goes straight to the cell's value.
  Operand scalarEval(std::int32_t i) {
    const Node* n = &f_.node(i);
    while (n->kind == NodeKind::Paren) n = &f_.node(n->kids[0]);
    // A name for one cell reads that cell; its definition is held while its node is read.
    std::shared_ptr<const Formula> def;
    if (n->kind == NodeKind::Name) {
      def = findName(*n, n->sheet == kCallerSheet ? caller_.sheet : n->sheet);
      const Node* range = def ? rangeOf(*def) : nullptr;
      if (!range) return eval(i);
      if (range->ref.shape != RefShape::Cell) return Evaluator(*def, ctx_, caller_, array_).reference(*range);
      n = range;
    }
    if (n->kind != NodeKind::Ref || n->ref.shape != RefShape::Cell || n->spansSheets() || n->namesTablePart())
      return eval(i);
    const SheetId sheet = n->sheet == kCallerSheet ? caller_.sheet : n->sheet;
    if (sheet == kNoSheet) return Operand(ErrorCode::Ref);
    // A name's reference wraps round the sheet's edges (RefSpec::resolve): the name's own, or
    // one inside a name's expression (Sheet1!XFD1*2, a cell left of the caller, doubled).
    if (def ? def->wraps : f_.wraps) {
      const std::optional<Area> a = n->ref.resolve(CellRef{sheet, caller_.row, caller_.col}, true);
      return a ? Operand(ctx_.cellValue(CellRef{sheet, a->row1, a->col1})) : Operand(ErrorCode::Ref);
    }
    const RefCoord& r = n->ref.row1;
    const RefCoord& c = n->ref.col1;
    const std::int32_t row = r.at(caller_.row);
    const std::int32_t col = c.at(caller_.col);
    if (row < 0 || row >= kMaxRows || col < 0 || col >= kMaxCols) return Operand(ErrorCode::Ref);
    return Operand(ctx_.cellValue(CellRef{sheet, row, col}));
  }

  [[gnu::noinline]] Operand combine(Op op, Operand a, Operand b) {
    if (op == Op::Range || op == Op::Union || op == Op::Intersect)
      return referenceOperator(op, a, b);
    if (Operand out; compareInPlace(op, a, b, out)) return out;
    a = scalarOperand(std::move(a));
    b = scalarOperand(std::move(b));
    if (a.isValue() && b.isValue()) return Operand(scalarBinary(op, a.value(), b.value()));
    std::int32_t rows = 1, cols = 1;
    growShape(a, rows, cols);
    growShape(b, rows, cols);
    if (std::int64_t(rows) * cols > kMaxArrayCells) return Operand(ErrorCode::Num);
    Array out(rows, cols);
    std::vector<Value>& values = out.values();
    Value x, y;
    for (std::int32_t r = 0; r < rows; ++r)
      for (std::int32_t c = 0; c < cols; ++c)
        values[static_cast<std::size_t>(r) * cols + c] =
            scalarBinary(op, element(a, r, c, x), element(b, r, c, y));
    return Operand(std::move(out));
  }

  // A range compared with one value in an array formula (OFFSET(...)="A", $C$3:$C$99=""):
  // element by element as the general path compares them, the cells read in place rather than
  // every value of the range copied first. False where the general path is needed.
  bool compareInPlace(Op op, const Operand& a, const Operand& b, Operand& out) {
    if (!array_) return false;
    if (op != Op::Eq && op != Op::Ne && op != Op::Lt && op != Op::Gt && op != Op::Le && op != Op::Ge) return false;
    const bool rangeFirst = a.isReference();
    const Operand& range = rangeFirst ? a : b;
    const Operand& other = rangeFirst ? b : a;
    if (!range.isReference() || !other.isValue()) return false;
    const Reference& r = range.reference();
    if (r.areas.size() != 1 || isSingleCell(r) || r.areas[0].count() > kMaxArrayCells) return false;
    const Area& area = r.areas[0];
    const Value& value = other.value();
    auto compare = [&](const Value& cell) {
      return rangeFirst ? scalarBinary(op, cell, value) : scalarBinary(op, value, cell);
    };
    if (std::shared_ptr<const KeptKeys> keys = areaKeys(area, ctx_)) {
      // Each distinct value compared once.
      std::vector<Value> byKey;
      byKey.reserve(keys->values.size());
      for (const Value& v : keys->values) byKey.push_back(compare(v));
      Array result(area.rows(), area.cols());
      std::vector<Value>& values = result.values();
      for (std::size_t i = 0; i < values.size(); ++i) values[i] = byKey[keys->keys[i]];
      out = Operand(std::move(result));
      return true;
    }
    Array result(area.rows(), area.cols(), compare(Value()));
    visitAreaCells(area, ctx_, [&](std::int64_t i, const Value& cell) {
      result.values()[static_cast<std::size_t>(i)] = compare(cell);
      return true;
    });
    out = Operand(std::move(result));
    return true;
  }

  static Operand referenceOperator(Op op, const Operand& a, const Operand& b) {
    if (a.isError()) return a;
    if (b.isError()) return b;
    if (!a.isReference() || !b.isReference()) return Operand(ErrorCode::Value);
    const auto& x = a.reference().areas;
    const auto& y = b.reference().areas;
    if (x.empty() || y.empty()) return Operand(ErrorCode::Ref);
    SheetId sheet = x[0].sheet;
    auto sameSheet = [&](const std::vector<Area>& v) {
      return std::all_of(v.begin(), v.end(), [&](const Area& r) { return r.sheet == sheet; });
    };
    if (op == Op::Range) {
      if (!sameSheet(x) || !sameSheet(y)) return Operand(ErrorCode::Value);
      Area box = x[0];
      for (const auto* v : {&x, &y})
        for (const Area& r : *v) {
          box.row1 = std::min(box.row1, r.row1);
          box.col1 = std::min(box.col1, r.col1);
          box.row2 = std::max(box.row2, r.row2);
          box.col2 = std::max(box.col2, r.col2);
        }
      return Operand(box);
    }
    if (op == Op::Union) {
      if (!sameSheet(x) || !sameSheet(y)) return Operand(ErrorCode::Value);
      Reference r{x};
      r.areas.insert(r.areas.end(), y.begin(), y.end());
      return Operand(std::move(r));
    }
    Reference r;
    for (const Area& p : x)
      for (const Area& q : y) {
        if (p.sheet != q.sheet) continue;
        Area i{p.sheet, std::max(p.row1, q.row1), std::max(p.col1, q.col1),
               std::min(p.row2, q.row2), std::min(p.col2, q.col2)};
        if (i.row1 <= i.row2 && i.col1 <= i.col2) r.areas.push_back(i);
      }
    if (r.areas.empty()) return Operand(ErrorCode::Null);
    return Operand(std::move(r));
  }

  // Coerces one scalar for a scalar kind; false with `error` when a non-'s' kind fails.
  static bool coerceSlot(ArgKind kind, const Value& v, Args::Slot& s, ErrorCode& error) {
    switch (kind) {
      case ArgKind::Number: return coerceToNumber(v, s.num, error);
      case ArgKind::Text: return coerceToText(v, s.text, error);
      case ArgKind::Boolean: return coerceToBoolean(v, s.b, error);
      default: s.scalar = v; return true;
    }
  }

  static bool isScalarKind(ArgKind k) {
    return k == ArgKind::Number || k == ArgKind::Text || k == ArgKind::Boolean || k == ArgKind::Scalar;
  }

  // A 3-D reference given to a function that does not take one.
  bool refusesSpans(const Operand& op) const {
    return !takesSpans_ && op.isReference() && op.reference().spansSheets;
  }

  bool collectNumbers(const Operand& op, bool countA, std::vector<double>& out, ErrorCode& error) {
    if (refusesSpans(op)) {
      error = ErrorCode::Value;
      return false;
    }
    if (op.isValue()) {
      double x;
      if (!coerceToNumber(op.value(), x, error)) return false;
      out.push_back(x);
      return true;
    }
    NumberCollector c(out, countA);
    if (op.isArray() && op.array().isNumbers()) {
      const std::vector<double>& numbers = op.array().numbers();
      out.insert(out.end(), numbers.begin(), numbers.end());
      return true;
    }
    if (op.isArray()) {
      for (const Value& v : op.array().values())
        if (!c.take(v)) break;
    } else {
      for (const Area& a : op.reference().areas)
        if (!c.takeArea(a, ctx_)) break;
    }
    error = c.error;
    return !c.failed;
  }

  // True when node n gives the same in every cell here (see SharedResults).
  bool sameEverywhere(const Node& n) const { return n.free & (array_ ? kFreeInArray : kFreeInCell); }

  // An array result is kept up to this size (MINVERSE of X'X over a whole design, written in
  // each row's prediction limits; the first occurrences of a column of 20 000 keys, MATCH of
  // the column in itself, written in each row of a list of distinct keys): given again as a
  // copy it costs a pass over its elements, where computing it may cost a pass per element.
  static constexpr std::size_t kKeptArray = 1 << 16;

  // A call node: a result kept from another cell when it is the same everywhere.
  [[gnu::noinline]] Operand callNode(std::int32_t i) {
    const Node& n = f_.node(i);
    SharedResults* shared = sameEverywhere(n) ? ctx_.sharedResults() : nullptr;
    if (shared)
      if (const Operand* kept = shared->findResult(f_, i, caller_.sheet, array_)) return *kept;
    const std::uint64_t circular = shared ? shared->circularCount() : 0;
    Operand r = n.twin ? memoCall(i) : call(n);
    if (shared && shared->circularCount() == circular &&
        (r.isValue() || r.isReference() || (r.isArray() && r.array().size() <= kKeptArray)))
      shared->keepResult(f_, i, caller_.sheet, array_, r);
    return r;
  }

  // The context's kept results for argument node n, taken whole (a list or a reference), when
  // it reads the same from every cell here: a call, or an absolute range of at least
  // kKeptRange cells (shorter ones read as fast as they are found).
  static constexpr std::int64_t kKeptRange = 1000;
  SharedResults* sharedFor(const Node& n) {
    if (n.kind == NodeKind::Call) return sameEverywhere(n) ? ctx_.sharedResults() : nullptr;
    // A range taken whole is the same everywhere when it is absolute, as in an array.
    if (n.kind != NodeKind::Ref || !(n.free & kFreeInArray)) return nullptr;
    const std::optional<Area> a = n.ref.resolve(CellRef{n.sheet == kCallerSheet ? caller_.sheet : n.sheet, 0, 0});
    return a && a->count() >= kKeptRange ? ctx_.sharedResults() : nullptr;
  }

  // The area of reference argument node n when its numbers are kept by area: a range that
  // sharedFor leaves (relative, or absolute and shorter) of at least kKeptArea cells, read
  // the same from a stretch of cells (a group's range in each row of the group). Smaller
  // ones read about as fast as they are found.
  static constexpr std::int64_t kKeptArea = 64;
  std::optional<Area> keptArea(const Node& n) {
    if (n.kind != NodeKind::Ref || n.spansSheets() || n.namesTablePart() || !ctx_.sharedResults()) return std::nullopt;
    CellRef at = caller_;
    at.sheet = n.sheet == kCallerSheet ? caller_.sheet : n.sheet;
    if (at.sheet == kNoSheet) return std::nullopt;
    std::optional<Area> a = n.ref.resolve(at);
    if (!a || a->count() < kKeptArea) return std::nullopt;
    return a;
  }

  // The numbers of list argument `node` (kind N or A) into `slot`; false with the error met.
  // An argument that is the same in every cell keeps its numbers for the next cell, which
  // shares them rather than copying them.
  bool listNumbers(std::int32_t node, ArgKind kind, Args::Slot& slot, ErrorCode& error) {
    std::vector<double>& out = slot.nums;
    const char list = static_cast<char>(kind);
    SharedResults* shared = sharedFor(f_.node(node));
    std::optional<Area> area;  // set when the numbers are kept by the area read
    std::optional<Operand> named;  // a name's reference, evaluated to find its area
    if (shared) {
      if ((slot.kept = shared->findNumbers(f_, node, caller_.sheet, array_, list))) return true;
    } else if ((area = keptArea(f_.node(node)))) {
      shared = ctx_.sharedResults();
      if ((slot.kept = shared->findAreaNumbers(*area, list, array_))) return true;
    } else if (f_.node(node).kind == NodeKind::Name && ctx_.sharedResults()) {
      // A name standing for one long range (a report's data by name, asked for its quartiles
      // and its median in turn) is kept by that range, as the range itself would be.
      named = eval(node);
      if (named->isReference() && named->reference().isSingleArea() && named->reference().areas[0].count() >= kKeptArea) {
        area = named->reference().areas[0];
        shared = ctx_.sharedResults();
        if ((slot.kept = shared->findAreaNumbers(*area, list, array_))) return true;
      }
    }
    const std::uint64_t circular = shared ? shared->circularCount() : 0;
    if (named) {
      if (!collectNumbers(*named, kind == ArgKind::NumbersA, out, error)) return false;
    } else if (denseOn()) {
      // Arithmetic over a range hands its numbers over as they are.
      Mixed m = mixed(node, 0);
      if (auto* d = std::get_if<Dense>(&m)) {
        if (d->error) {
          error = *d->error;
          return false;
        }
        // The first error value in order, as a list reads the elements.
        if (!d->holes.empty()) {
          error = d->holes.front().second;
          return false;
        }
        if (d->isScalar()) out.push_back(d->scalar);
        else std::swap(out, d->v);
      } else if (!collectNumbers(std::get<Operand>(m), kind == ArgKind::NumbersA, out, error)) {
        return false;
      }
    } else if (!collectNumbers(eval(node), kind == ArgKind::NumbersA, out, error)) {
      return false;
    }
    if (!shared || shared->circularCount() != circular) return true;
    if (!area)
      slot.kept = shared->keepNumbers(f_, node, caller_.sheet, array_, list, std::move(out));
    else if (shared->askedAgain(*area, list, array_))
      slot.kept = shared->keepAreaNumbers(*area, list, array_, std::move(out));
    return true;
  }

 public:
  // The numbers of reference argument `node` in ascending order, kept as listNumbers keeps
  // them, when it reads the same cells from every cell here and every cell of it that holds
  // anything holds a number; null otherwise.
  std::shared_ptr<const std::vector<double>> sortedNumbersOnly(std::int32_t node) {
    SharedResults* shared = node < 0 ? nullptr : sharedFor(f_.node(node));
    if (!shared) return nullptr;
    if (auto kept = shared->findNumbers(f_, node, caller_.sheet, array_, 'C'))
      return kept->values().empty() ? nullptr : kept->sorted();
    const std::uint64_t circular = shared->circularCount();
    Operand op = eval(node);
    if (!op.isReference() || op.reference().areas.size() != 1) return nullptr;
    std::vector<double> values;
    bool only = visitAreaCells(
        op.reference().areas.front(), ctx_, [&](std::int64_t, const Value& v) {
          if (v.isNumber()) values.push_back(v.asNumber());
          return v.isNumber();
        },
        [&](std::int64_t, const double* x, std::size_t k) {
          values.insert(values.end(), x, x + k);
          return true;
        });
    if (shared->circularCount() != circular) return nullptr;
    // A range holding anything else is kept empty, so that the next cell need not look again.
    if (!only) values.clear();
    auto kept = shared->keepNumbers(f_, node, caller_.sheet, array_, 'C', std::move(values));
    return kept->values().empty() ? nullptr : kept->sorted();
  }

 private:
  // ISNUMBER of a written range inside an array formula (IF(ISNUMBER($A$2:$A$100001),...)):
  // TRUE where a cell holds a number, the cells read in place rather than each value of the
  // range copied and tested alone; one value held once when every cell answers alike. None
  // for any other call.
  std::optional<Operand> numberTestOfRange(const Node& n) {
    static const FunctionSpec* const isNumber = findFunction("ISNUMBER");
    if (!array_ || n.fn != isNumber || n.kids.size() != 1) return std::nullopt;
    const Node& kid = f_.node(n.kids[0]);
    if (kid.kind != NodeKind::Ref) return std::nullopt;
    const Operand op = reference(kid);
    if (!op.isReference() || !op.reference().isSingleArea() || op.reference().spansSheets ||
        isSingleCell(op.reference()))
      return std::nullopt;
    const Area& area = op.reference().areas[0];
    if (area.count() > kMaxArrayCells) return std::nullopt;
    std::vector<std::uint8_t> holds(static_cast<std::size_t>(area.count()), 0);
    std::size_t count = 0;
    visitAreaCells(
        area, ctx_,
        [&](std::int64_t i, const Value& v) {
          if (v.isNumber()) holds[static_cast<std::size_t>(i)] = 1, ++count;
          return true;
        },
        [&](std::int64_t i, const double*, std::size_t k) {
          std::fill_n(holds.begin() + i, k, std::uint8_t{1});
          count += k;
          return true;
        });
    if (count == 0 || count == holds.size())
      return Operand(Array::filled(area.rows(), area.cols(), Value::boolean(count != 0)));
    Array out(area.rows(), area.cols(), Value::boolean(false));
    std::vector<Value>& values = out.values();
    for (std::size_t i = 0; i < holds.size(); ++i)
      if (holds[i]) values[i] = Value::boolean(true);
    return Operand(std::move(out));
  }

  [[gnu::noinline]] Operand call(const Node& n) {
    const FunctionSpec* fn = n.fn;
    if (!fn) return Operand(ErrorCode::Name);
    if (std::optional<Operand> tested = numberTestOfRange(n)) return std::move(*tested);
    Args args(*this);
    // Functions that take their arguments as arrays evaluate them as an array formula would.
    struct ArrayScope {
      bool& flag;
      bool saved;
      ~ArrayScope() { flag = saved; }
    } scope{array_, array_}, spans{takesSpans_, takesSpans_};
    if (fn->flags & kArrayArgs) array_ = true;
    takesSpans_ = (fn->flags & kSheetSpans) != 0;
    args.slots.resize(n.kids.size());
    std::vector<std::size_t> lifted;
    for (std::size_t i = 0; i < n.kids.size(); ++i) {
      Args::Slot& s = args.slots[i];
      ArgKind kind = fn->kind(i);
      const Node& arg = f_.node(n.kids[i]);
      if (arg.kind == NodeKind::Missing) {
        // An empty argument is no reference.
        if (kind == ArgKind::Reference) return Operand(ErrorCode::Value);
        s.missing = true;
        if (kind == ArgKind::Numbers || kind == ArgKind::NumbersA) s.nums.push_back(0);
        continue;
      }
      if (kind == ArgKind::Lazy) {
        s.node = n.kids[i];
        continue;
      }
      ErrorCode error = ErrorCode::Value;
      if (kind == ArgKind::Numbers || kind == ArgKind::NumbersA) {
        s.nums = takeBuffer();
        if (!listNumbers(n.kids[i], kind, s, error)) return Operand(error);
        continue;
      }
      const bool scalar = kind != ArgKind::Reference && kind != ArgKind::Array;
      Operand op = scalar ? scalarEval(n.kids[i]) : eval(n.kids[i]);
      if (refusesSpans(op)) return Operand(ErrorCode::Value);
      switch (kind) {
        case ArgKind::Reference:
          if (op.isError()) return op;
          if (!op.isReference()) return Operand(ErrorCode::Value);
          s.op = std::move(op);
          s.refNode = n.kids[i];
          break;
        case ArgKind::Array:
          s.op = std::move(op);
          break;
        default: {
          op = scalarOperand(std::move(op));
          if (op.isArray()) {
            lifted.push_back(i);
            s.op = std::move(op);
            break;
          }
          if (!coerceSlot(kind, op.value(), s, error)) return Operand(error);
          break;
        }
      }
    }
    if (lifted.empty()) return resolved(*fn, fn->impl(args));
    return liftedCall(*fn, args, lifted);
  }

  // What a call that works out a reference resolved to is read by the caller: the context
  // hears of it.
  Operand resolved(const FunctionSpec& fn, Operand r) {
    if ((fn.flags & kResolves) && r.isReference())
      for (const Area& a : r.reference().areas) tellResolved(a);
    return r;
  }

  // The context hears what the formula reads by a reference worked out; so does a name being
  // kept for other cells.
  void tellResolved(const Area& a) {
    ctx_.readsResolved(a);
    if (nameState && nameState->resolvedSink) nameState->resolvedSink->push_back(a);
  }

  // liftedCall of a function that reads only its arguments (kPureNumbers) over large arrays
  // of numbers: the elements shared among the cores, each piece calling with slots of its own.
  // None when an argument is no array of numbers, and liftedCall goes element by element.
  std::optional<Array> liftedInPieces(const FunctionSpec& fn, Args& args, const std::vector<std::size_t>& lifted,
                                      std::int32_t rows, std::int32_t cols) {
    const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    if (!(fn.flags & kPureNumbers) || cells < 2 * kPieceElements) return std::nullopt;
    for (std::size_t i : lifted)
      if (!args.slots[i].op.isArray() || !args.slots[i].op.array().isNumbers()) return std::nullopt;
    std::vector<double> nums(cells);
    // The results that are no numbers (an error value), each piece's by position.
    std::vector<std::vector<std::pair<std::size_t, Value>>> others(std::min<std::size_t>(cells / kPieceElements, 64));
    std::atomic<std::size_t> piecesSeen{0};
    const bool numbers = inPieces(cells, [&](std::size_t from, std::size_t to) {
      std::vector<std::pair<std::size_t, Value>>& mine = others[piecesSeen++];
      Args own(*this);
      own.slots.resize(args.slots.size());
      for (std::size_t i = 0; i < args.slots.size(); ++i) {
        const Args::Slot& s = args.slots[i];
        own.slots[i].missing = s.missing;
        own.slots[i].num = s.num;
        own.slots[i].b = s.b;
        own.slots[i].text = s.text;
        own.slots[i].scalar = s.scalar;
      }
      try {
        // The arguments of the element before, bit for bit, and its result: a run of equal
        // arguments (a sorted sample of readings to a few decimals) gives that result again.
        std::vector<std::uint64_t> last(lifted.size()), these(lifted.size());
        bool seen = false, lastNumber = true;
        double lastResult = 0;
        for (std::size_t at = from; at < to; ++at) {
          const std::int32_t r = static_cast<std::int32_t>(at / static_cast<std::size_t>(cols));
          const std::int32_t c = static_cast<std::int32_t>(at % static_cast<std::size_t>(cols));
          for (std::size_t k = 0; k < lifted.size(); ++k) {
            const Array& a = args.slots[lifted[k]].op.array();
            const std::int32_t ar = a.rows() == 1 ? 0 : r, ac = a.cols() == 1 ? 0 : c;
            if (ar >= a.rows() || ac >= a.cols()) return false;  // #N/A beyond a smaller array
            these[k] = std::bit_cast<std::uint64_t>(a.numbers()[static_cast<std::size_t>(ar) * a.cols() + ac]);
          }
          if (seen && lastNumber && these == last) {
            nums[at] = lastResult;
            continue;
          }
          for (std::size_t k = 0; k < lifted.size(); ++k) {
            ErrorCode error = ErrorCode::Value;
            if (!coerceSlot(fn.kind(lifted[k]), Value(std::bit_cast<double>(these[k])), own.slots[lifted[k]], error))
              return false;
          }
          const Operand res = fn.impl(own);
          if (!res.isValue()) return false;
          seen = true;
          last.swap(these);
          lastNumber = res.value().isNumber();
          if (lastNumber) nums[at] = lastResult = res.value().asNumber();
          else mine.emplace_back(at, res.value());
        }
      } catch (...) {
        return false;  // the element by element path meets it again and says what it gives
      }
      return true;
    });
    if (!numbers) return std::nullopt;
    if (std::all_of(others.begin(), others.end(), [](const auto& o) { return o.empty(); }))
      return Array::numbers(rows, cols, std::move(nums));
    Array out(rows, cols);
    std::vector<Value>& values = out.values();
    for (std::size_t i = 0; i < cells; ++i) values[i] = Value(nums[i]);
    for (const auto& piece : others)
      for (const auto& [at, v] : piece) values[at] = v;
    return out;
  }

  // A call whose scalar arguments hold arrays: one call per element, results in an array.
  Operand liftedCall(const FunctionSpec& fn, Args& args, const std::vector<std::size_t>& lifted) {
    std::int32_t rows = 1, cols = 1;
    for (std::size_t i : lifted) growShape(args.slots[i].op, rows, cols);
    if (std::int64_t(rows) * cols > kMaxArrayCells) return Operand(ErrorCode::Num);
    // The arrays stay in their slots: a call reads only the element coerced for it. An
    // argument array of the result's own shape takes the results in place, element by
    // element after its element was read, so a chain such as LN(NORMDIST(...)) over a
    // million values holds one array, not one per step. The results stay numbers while each
    // is one (a number takes a fifth of a value's room), and arrays of numbers are read in
    // place, never turned into values.
    std::vector<const Operand*> arrays;
    for (std::size_t i : lifted) arrays.push_back(&args.slots[i].op);
    std::size_t reuse = lifted.size();
    for (std::size_t k = 0; k < lifted.size() && reuse == lifted.size(); ++k) {
      const Operand& op = *arrays[k];
      if (op.isArray() && op.array().rows() == rows && op.array().cols() == cols) reuse = k;
    }
    const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    if (std::optional<Array> numbers = liftedInPieces(fn, args, lifted, rows, cols))
      return Operand(std::move(*numbers));
    std::vector<double> nums;  // the results while all are numbers
    Array out;                 // the results once one is not
    bool numeric = true;
    bool reusedNumbers = false;  // the reused argument's numbers are `nums`, read before written
    if (reuse < lifted.size()) {
      Array& a = args.slots[lifted[reuse]].op.array();
      if (a.isNumbers()) {
        nums = std::move(a.numbers());
        reusedNumbers = true;
      } else {
        out = std::move(a);
        numeric = false;
      }
    } else {
      nums = takeNumbers();
      nums.resize(cells);
    }
    // The first result that is no number turns those before it into values.
    auto toValues = [&](std::size_t done) {
      if (reuse < lifted.size() && !reusedNumbers) return;  // `out` holds the argument already
      out = Array(rows, cols);
      std::vector<Value>& values = out.values();
      for (std::size_t i = 0; i < done; ++i) values[i] = Value(nums[i]);
    };
    Value held;
    for (std::int32_t r = 0; r < rows; ++r)
      for (std::int32_t c = 0; c < cols; ++c) {
        const std::size_t at = static_cast<std::size_t>(r) * cols + c;
        bool ok = true;
        Value result;
        for (std::size_t k = 0; k < lifted.size() && ok; ++k) {
          std::size_t i = lifted[k];
          ErrorCode error = ErrorCode::Value;
          const Value& arg = k != reuse        ? element(*arrays[k], r, c, held)
                             : reusedNumbers ? (held = Value(nums[at]))
                                             : out.at(r, c);
          if (!coerceSlot(fn.kind(i), arg, args.slots[i], error)) {
            result = Value(error);
            ok = false;
          }
        }
        if (ok) {
          Operand res = scalarOperand(resolved(fn, fn.impl(args)));
          result = elementAt(res, r, c);
        }
        if (numeric && result.isNumber()) {
          nums[at] = result.asNumber();
          continue;
        }
        if (numeric) {
          toValues(at);
          numeric = false;
        }
        out.at(r, c) = std::move(result);
      }
    if (numeric) return Operand(Array::numbers(rows, cols, std::move(nums)));
    recycleNumbers(nums);
    return Operand(std::move(out));
  }

  static constexpr int kMaxMemoDepth = kTwinDepth;
  static constexpr std::size_t kMaxMemo = 32;

  const Formula& f_;
  EvalContext& ctx_;
  CellRef caller_;
  bool array_;
  bool takesSpans_ = true;  // the function whose arguments are evaluated takes 3-D references
  int denseOff_ = 0;  // > 0 below the numeric path's depth
  struct Memo {
    std::int32_t node;
    std::int32_t alike;  // Formula::twinOf of the node, when known
    bool array;
    Operand result;
  };
  std::vector<Memo> memo_;
};

std::shared_ptr<const std::vector<double>> Args::keptSorted(std::size_t i) {
  if (i >= slots.size()) return nullptr;
  if (slots[i].kept) return slots[i].kept->sorted();
  return ev_.sortedNumbersOnly(slots[i].refNode);
}

Operand Args::evaluateName(const Formula& def) {
  return formula::evaluateName(def, ev_.ctx(), ev_.caller(), ev_.arrayContext());
}

Operand Args::evaluate(std::size_t i) {
  if (i >= slots.size() || slots[i].missing || slots[i].node < 0) return Operand(Value());
  return ev_.eval(slots[i].node);
}
EvalContext& Args::context() const { return ev_.ctx(); }
const CellRef& Args::caller() const { return ev_.caller(); }
bool Args::arrayContext() const { return ev_.arrayContext(); }

}  // namespace

Value applyOperator(Op op, const Value& x, const Value& y) { return scalarBinary(op, x, y); }

Value applySign(bool negate, const Value& v) {
  double x;
  ErrorCode e;
  if (!coerceToNumber(v, x, e)) return Value(e);
  return Value(signStep(negate, x));
}

namespace {

Operand evaluateOnce(const Formula& f, EvalContext& ctx, CellRef caller, bool arrayContext) {
  const TextReading reading(ctx, caller.sheet);
  return Evaluator(f, ctx, caller, arrayContext).eval(f.root);
}

}  // namespace

Operand evaluateName(const Formula& def, EvalContext& ctx, CellRef caller, bool arrayContext) {
  NameState* state = nameState;
  if (!state) return evaluateFormula(def, ctx, caller, arrayContext);
  if (const Operand* kept = state->find(&def, arrayContext)) return *kept;
  // Whatever an evaluation cut short computes is thrown away.
  if (state->cut) return Operand(ErrorCode::Name);
  if (state->meets(&def)) {
    // The chain from the name's first evaluation to this one; a chain cut short and waiting
    // is told from its name alone.
    std::vector<const Formula*> chain(std::find(state->open.begin(), state->open.end(), &def), state->open.end());
    chain.push_back(&def);
    ctx.nameCircle(chain);
    return Operand(Value(0.0));
  }
  if (state->open.size() >= kMaxNameDepth) {
    state->cut = true;
    state->deep = &def;
    state->deepArray = arrayContext;
    return Operand(ErrorCode::Name);
  }
  const std::uint64_t volatileBefore = state->volatileSeen;
  if (def.isVolatile) ++state->volatileSeen;
  state->open.push_back(&def);
  Operand r = evaluateOnce(def, ctx, caller, arrayContext);
  state->open.pop_back();
  if (!state->cut && state->volatileSeen == volatileBefore) state->kept.push_back({&def, arrayContext, r});
  return r;
}

Operand evaluateFormula(const Formula& f, EvalContext& ctx, CellRef caller, bool arrayContext) {
  // Each formula has names of its own: one read while a name is evaluated (a cell it reads
  // computed on the way) starts afresh, and the names go on after it.
  NameState state;
  NameState* outer = std::exchange(nameState, &state);
  struct Restore {
    NameState* outer;
    ~Restore() { nameState = outer; }
  } restore{outer};
  for (;;) {
    Operand r = evaluateOnce(f, ctx, caller, arrayContext);
    if (!state.cut) return r;
    // The names too deep, deepest last, each evaluated on its own before the one that needs
    // it, the chains between them waiting.
    std::vector<std::pair<const Formula*, bool>> deep;
    std::vector<std::size_t> waitingFrom;
    for (;;) {
      if (state.cut) {
        deep.emplace_back(state.deep, state.deepArray);
        waitingFrom.push_back(state.waiting.size());
        state.waiting.insert(state.waiting.end(), state.open.begin(), state.open.end());
        state.open.clear();
        state.cut = false;
      } else if (!deep.empty()) {
        deep.pop_back();
        state.waiting.resize(waitingFrom.back());
        waitingFrom.pop_back();
      }
      if (deep.empty()) break;
      evaluateName(*deep.back().first, ctx, caller, deep.back().second);
    }
  }
}

}  // namespace platform::formula
