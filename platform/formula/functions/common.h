#pragma once
// Routines shared by the core worksheet functions: results, text by characters, the host's
// lookup order, wildcard patterns, COUNTIF/SUMIF criteria and a cell grid over a reference
// or an array. Internal to the functions folder.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/formula/area_cells.h"
#include "platform/formula/coercion.h"
#include "platform/formula/formula.h"
#include "platform/formula/function.h"
#include "platform/formula/number_text.h"
#include "platform/formula/text_chars.h"

namespace platform::formula {
class CriteriaIndex;
}

namespace platform::formula::functions {

// A number result; infinities and NaN are the host's #NUM!.
inline Operand numberResult(double x) {
  if (!std::isfinite(x)) return ErrorCode::Num;
  return x == 0 ? 0.0 : x;  // the host has no negative zero
}

// The whole number part of an argument that counts (a position, a count, an index, a part
// of a date), cut from its 15 digits as TRUNC cuts: 0.3/0.1 (2.9999999999999996) counts 3.
inline double wholeNumber(double x) {
  const double t = std::trunc(x);
  return t == x ? t : std::trunc(fifteenDigits(x));
}

// The host's order for sorted lookups and criteria: numbers < text < logicals; text compares
// without case. Returns <0, 0, >0. Errors and empties sort after everything.
int compareLookup(const Value& a, const Value& b);
// True when a and b are the same lookup key type (number, text or logical).
bool sameLookupType(const Value& a, const Value& b);

// A pattern with the host's wildcards: ? one character, * any run, ~ escapes the next one.
class Wildcard {
 public:
  Wildcard() = default;  // the empty pattern
  explicit Wildcard(std::string_view pattern);
  // Whole-text match, without case.
  bool matches(std::string_view text) const;
  // First position (in characters) at or after `from` where the pattern matches a prefix of
  // the rest of `text`, or npos. Used by SEARCH.
  std::size_t find(const std::u32string& text, std::size_t from) const;
  // Whether the pattern holds no wildcard, and its upper-cased text then.
  bool literal() const;
  const std::u32string& upperCased() const { return pat_; }

 private:
  // `starred` is set when the match got as far as a '*'.
  bool matchAt(const std::u32string& t, std::size_t ti, std::size_t pi, bool whole,
               std::size_t* end, bool* starred = nullptr) const;
  std::u32string pat_;       // upper-cased pattern with escapes removed
  std::vector<char> kinds_;  // per pattern character: 'c' literal, '?' or '*'; none when all are literal
};

// A COUNTIF/SUMIF criterion: a number, logical, error or text, or text with a leading
// comparison operator ("<>0", ">="&x), wildcard text ("a*"), "" for empty cells and empty
// text, "=" for empty cells alone.
class Criterion {
 public:
  explicit Criterion(const Value& criterion);
  // The same with a text's number read by `readNumber` (given `reader`) where textAsNumber
  // reads it otherwise.
  using ReadNumber = std::optional<double> (*)(std::string_view text, void* reader);
  Criterion(const Value& criterion, ReadNumber readNumber, void* reader);
  bool matches(const Value& cell) const;
  // Whether an empty cell meets the criterion (to count cells that are not stored).
  bool matchesEmpty() const { return matchesEmpty_; }
  // Whether the criterion compares with a number, or with a text.
  bool comparesNumber() const { return kind_ == Kind::Number; }
  bool comparesText() const { return kind_ == Kind::Text; }
  // How many of `sorted` (numbers in ascending order) meet a comparison with a number, by
  // binary search; none for a criterion of another kind.
  std::optional<double> countSorted(const std::vector<double>& sorted) const;
  // The number of an equality with a number ("=5" or 5); none for any other criterion.
  std::optional<double> equalsNumber() const {
    if (kind_ != Kind::Number || op_ != Op::Eq) return std::nullopt;
    return number_;
  }

 private:
  friend class EqualityCounts;
  friend class formula::CriteriaIndex;
  enum class Op { Eq, Ne, Lt, Le, Gt, Ge };
  enum class Kind { Number, Boolean, Error, Text, Empty };
  bool compare(int c) const;
  Op op_ = Op::Eq;
  Kind kind_ = Kind::Empty;
  double number_ = 0;
  bool boolean_ = false;
  ErrorCode error_ = ErrorCode::NA;
  std::string text_;
  Wildcard pattern_;
  bool matchesEmpty_ = false;
  bool blankOnly_ = false;  // "=": empty cells, not empty text
};

// The criteria of a call, a text criterion read once for the many cells that give the same
// text (a category, ">"&C2 giving ">17") and kept for the calls after. What `read` returns
// lives while the KeptCriteria does: a kept criterion in use by a call in progress is never
// put out for another text.
class KeptCriteria {
 public:
  KeptCriteria();
  ~KeptCriteria();
  KeptCriteria(const KeptCriteria&) = delete;
  KeptCriteria& operator=(const KeptCriteria&) = delete;
  // The criterion of `v` for a call of `a`: found among the texts read before, or read and
  // kept. A criterion of another kind, or a text read by the clock (a date without its
  // year), is built into `own`.
  const Criterion& read(const Value& v, CallArgs& a, std::optional<Criterion>& own);

  struct Tables;

 private:
  Tables& tables_;
  std::uint64_t stamp_;  // this call's, given to the kept criteria it reads
};

// The cells of one area counted by value once, so that each of many equality criteria (an
// array of criteria against one range) costs one look-up instead of a walk of the range.
class EqualityCounts {
 public:
  EqualityCounts() = default;
  EqualityCounts(const Area& area, EvalContext& ctx) { add(area, ctx, 1); }
  // Counts the cells of `area` in (sign 1) or out again (sign -1): a window moved down a
  // range counts only the rows it gained and lost.
  void add(const Area& area, EvalContext& ctx, double sign);
  // Whether `crit` is a plain equality, which count answers.
  static bool answers(const Criterion& crit);
  // How many cells meet `crit`; none for a criterion that is no plain equality (a comparison,
  // a wildcard), which the caller counts by walking the range.
  std::optional<double> count(const Criterion& crit) const;

 private:
  std::unordered_map<double, double> numbers_;  // numbers, and texts that read as numbers
  std::unordered_map<std::u32string, double> texts_;  // upper-cased
  std::unordered_map<int, double> errors_;
  double trues_ = 0, falses_ = 0, emptyTexts_ = 0, empties_ = 0;
};

// A rectangle of values read cell by cell: an array, a single value or one area of a
// reference. Whole-row and whole-column areas are cut down to the sheet's used area, since
// cells beyond it are empty.
class Grid {
 public:
  // Null when the operand is a reference of several areas.
  static std::optional<Grid> from(const Operand& op, EvalContext& ctx);

  std::int32_t rows() const { return rows_; }
  std::int32_t cols() const { return cols_; }
  // Full size before cutting to the used area (what ROWS/INDEX see).
  std::int32_t fullRows() const { return fullRows_; }
  std::int32_t fullCols() const { return fullCols_; }
  Value at(std::int32_t r, std::int32_t c) const;
  // For one area of a reference, the area cut to the used part of its sheet, whose stored
  // cells are all the grid holds; none for an array or a single value.
  std::optional<Area> cutArea() const {
    if (scalar_ || array_) return std::nullopt;
    return Area{area_.sheet, area_.row1, area_.col1, area_.row1 + rows_ - 1, area_.col1 + cols_ - 1};
  }
  // For one area of a reference, that area as the reference gives it; none otherwise.
  std::optional<Area> area() const {
    if (scalar_ || array_) return std::nullopt;
    return area_;
  }

 private:
  EvalContext* ctx_ = nullptr;
  const Array* array_ = nullptr;
  std::optional<Value> scalar_;
  Area area_;
  std::int32_t rows_ = 0, cols_ = 0, fullRows_ = 0, fullCols_ = 0;
};

// The area cut to the used part of its sheet (keeping at least its top-left cell).
Area clipToUsed(const Area& a, EvalContext& ctx);

// An area's cells, row-major, cut to the used area; missing cells are empty values.
Array readArea(const Area& a, EvalContext& ctx);

// ---- arguments taken untouched ----

// An untouched operand as the scalar kinds see it: a reference becomes its value by implicit
// intersection, or inside an array formula (when it has several cells) its array of values.
inline Operand scalarOrArray(const Operand& op, CallArgs& a) {
  if (!op.isReference()) return op;
  const Reference& r = op.reference();
  bool single = r.isSingleArea() && r.areas[0].count() == 1;
  if (single || !a.arrayContext()) return resultValue(op, a.context(), a.caller());
  return resultArray(op, a.context());
}
// The same for an operand the caller hands over: a value or an array is moved, not copied.
inline Operand scalarOrArray(Operand&& op, CallArgs& a) {
  if (!op.isReference()) return std::move(op);
  return scalarOrArray(static_cast<const Operand&>(op), a);
}

// Element (r, c) of a value or an array under the host's broadcasting: one row or one column
// stretches, positions beyond the array are #N/A.
inline Value elementAt(const Operand& op, std::int32_t r, std::int32_t c) {
  if (op.isValue()) return op.value();
  const Array& arr = op.array();
  std::int32_t rr = arr.rows() == 1 ? 0 : r, cc = arr.cols() == 1 ? 0 : c;
  if (rr >= arr.rows() || cc >= arr.cols()) return ErrorCode::NA;
  if (arr.isNumbers()) return arr.numbers()[static_cast<std::size_t>(rr) * arr.cols() + cc];
  return arr.at(rr, cc);
}

// Applies f(double) -> Value to the elements of argument i (kind 'a') the way the registry
// lifts a number argument, converting each by the registry's rules. For functions that
// answer many elements from one costly preparation (SMALL and LARGE sort once).
template <typename F>
Operand mapNumbers(CallArgs& a, std::size_t i, F&& f) {
  auto one = [&](const Value& v) -> Value {
    double x = 0;
    ErrorCode e = ErrorCode::Value;
    if (!coerceToNumber(v, x, e)) return Value(e);
    return f(x);
  };
  Operand op = a.operand(i).isArray() ? a.takeOperand(i) : scalarOrArray(a.operand(i), a);
  if (op.isValue()) return one(op.value());
  Array& arr = op.array();
  std::size_t k = 0;
  if (arr.isNumbers()) {
    // An array of numbers keeps the results as numbers while each is one.
    std::vector<double>& numbers = arr.numbers();
    for (; k < numbers.size(); ++k) {
      Value v = f(numbers[k]);
      if (!v.isNumber()) {
        std::vector<Value>& values = arr.values();
        values[k++] = std::move(v);
        break;
      }
      numbers[k] = v.asNumber();
    }
    if (arr.isNumbers()) return op;
  }
  std::vector<Value>& values = arr.values();
  for (; k < values.size(); ++k) values[k] = one(values[k]);
  return op;
}

// ---- logical lists (AND, OR) ----

// Folds the logicals of one argument: references and arrays give their logicals and
// numbers (text and empties skipped); a direct value converts as a logical. Returns an
// error when one is met or when a direct text is no logical. `seen` tells whether any
// logical was found.
std::optional<ErrorCode> forEachLogical(const Operand& op, EvalContext& ctx, bool& seen,
                                        const std::function<void(bool)>& f);

}  // namespace platform::formula::functions

namespace platform::formula {

// A window down one range from a fixed first row, with its cells counted by value
// (SharedResults::findWindow): each COUNTIF($A$2:A2,A2) down a column moves it by a row.
struct KeptWindow {
  Area covered;  // the rows counted; none when row2 < row1
  functions::EqualityCounts counts;
};

// The cells of one area indexed once for the criteria of the *IFS functions, shared by every
// call of a recalculation that reads the area (SharedResults::findIndex): the cells of each
// number (numeric text too), text (by its upper-cased characters), logical and error, and the
// numbers in ascending order, so that an equality or a comparison of a number gives its cells
// without a walk; and each cell's number or error, for the area as the range summed.
class CriteriaIndex {
 public:
  CriteriaIndex(const Area& area, EvalContext& ctx);
  // The cells meeting `crit` as row-major indices from the area's top-left cell, ascending
  // (`scratch` may hold them); none for a criterion the index does not answer (one that empty
  // cells meet, a wildcard, "<>", an order of texts or logicals), which the caller answers by
  // walking the range as before.
  std::optional<std::span<const std::uint32_t>> matching(const functions::Criterion& crit,
                                                         std::vector<std::uint32_t>& scratch) const;
  // Whether `crit` is an order of a number ("<5", ">="&x), which meets the numbers alone, and
  // then the cells of `cells` that meet it, in their order, into `out`.
  static bool orders(const functions::Criterion& crit);
  void keepOrdered(const functions::Criterion& crit, std::span<const std::uint32_t> cells,
                   std::vector<std::uint32_t>& out) const;
  // The first cell an exact look-up of `key` (a number, text or logical) finds: the first
  // number of the same value, the first text equal without case to `upper` (the key's
  // characters upper-cased, escapes of wildcards removed), the first of the same logical;
  // -1 when no cell holds it.
  std::int64_t firstEqual(const Value& key, const std::u32string& upper) const;
  // Cells from index cells() on are empty.
  std::size_t cells() const { return numbers_.size(); }
  bool isNumber(std::size_t i) const { return kinds_[i] == kNumber; }
  double number(std::size_t i) const { return numbers_[i]; }
  std::optional<ErrorCode> error(std::size_t i) const {
    if (kinds_[i] < kError) return std::nullopt;
    return static_cast<ErrorCode>(kinds_[i] - kError);
  }

 private:
  static constexpr std::uint8_t kOther = 0, kNumber = 1, kError = 2;  // kError + the error code
  using Cells = std::vector<std::uint32_t>;
  std::vector<double> numbers_;      // per cell, 0 where it holds no number
  std::vector<std::uint8_t> kinds_;  // per cell
  std::unordered_map<double, Cells> byNumber_;      // numbers, and texts that read as numbers
  std::unordered_map<std::u32string, Cells> byText_;  // each character upper-cased
  std::unordered_map<int, Cells> byError_;
  Cells trues_, falses_;
  std::vector<std::pair<double, std::uint32_t>> sorted_;  // the numbers (not texts), ascending
};

// The index of `area` as `ctx` keeps it, built once a second call asks for it; null when the
// context keeps nothing, the area is shorter than kKeyedArea cells or too large to index.
std::shared_ptr<const CriteriaIndex> criteriaIndex(const Area& area, EvalContext& ctx);

}  // namespace platform::formula
