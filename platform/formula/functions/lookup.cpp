// References and lookups: ROW, COLUMN, ROWS, COLUMNS, OFFSET, INDEX, MATCH, VLOOKUP, HLOOKUP,
// LOOKUP, INDIRECT, CHOOSE, TRANSPOSE, ADDRESS.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/formula/address.h"
#include "platform/formula/functions/categories.h"
#include "platform/formula/functions/common.h"
#include "platform/formula/structured.h"

namespace platform::formula::functions {
namespace {

// ---- positions ----

// ROW() is the caller's row; ROW(A1:A3) is {1;2;3}, and a single row a plain number.
template <bool Row>
Operand rowOrColumn(CallArgs& a) {
  if (a.isMissing(0)) return static_cast<double>((Row ? a.caller().row : a.caller().col) + 1);
  const Reference& ref = a.operand(0).reference();
  if (ref.areas.empty()) return ErrorCode::Ref;
  const Area& area = ref.areas[0];
  std::int32_t first = Row ? area.row1 : area.col1;
  std::int32_t n = Row ? area.rows() : area.cols();
  if (n == 1) return static_cast<double>(first + 1);
  std::vector<double> numbers = takeNumbers();
  numbers.resize(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) numbers[static_cast<std::size_t>(i)] = double(first + i + 1);
  return Array::numbers(Row ? n : 1, Row ? 1 : n, std::move(numbers));
}

template <bool Rows>
Operand rowsOrColumns(CallArgs& a) {
  const Operand& op = a.operand(0);
  if (op.isValue()) return op.isError() ? op : Operand(1.0);
  if (op.isArray()) return static_cast<double>(Rows ? op.array().rows() : op.array().cols());
  const Reference& ref = op.reference();
  if (!ref.isSingleArea()) return ErrorCode::Ref;
  return static_cast<double>(Rows ? ref.areas[0].rows() : ref.areas[0].cols());
}

// OFFSET moves the top-left cell of a reference and sizes the result (by default the size
// of the reference); off the grid is #REF!. Offsets or sizes given as arrays give a reference
// array: one area per element, row by row, which COUNTIF, SUMIF and N take area by area.
Operand OFFSET(CallArgs& a) {
  const Reference& ref = a.operand(0).reference();
  if (!ref.isSingleArea()) return ErrorCode::Value;
  const Area& base = ref.areas[0];
  auto place = [&](const double (&v)[4], Area& out) -> std::optional<ErrorCode> {
    if (v[2] < 1 || v[3] < 1) return ErrorCode::Ref;
    double r1 = base.row1 + v[0], c1 = base.col1 + v[1];
    double r2 = r1 + v[2] - 1, c2 = c1 + v[3] - 1;
    if (r1 < 0 || c1 < 0 || r2 >= kMaxRows || c2 >= kMaxCols) return ErrorCode::Ref;
    out = Area{base.sheet, static_cast<std::int32_t>(r1), static_cast<std::int32_t>(c1),
               static_cast<std::int32_t>(r2), static_cast<std::int32_t>(c2)};
    return std::nullopt;
  };
  // Most calls give each offset and size as one value (a window down a column): read where
  // it stands, one area out.
  bool values = true;
  for (std::size_t k = 1; k <= 4 && values; ++k) values = a.isMissing(k) || a.operand(k).isValue();
  if (values) {
    double v[4];
    for (std::size_t k = 0; k < 4; ++k) {
      if (a.isMissing(k + 1)) {
        v[k] = k < 2 ? 0.0 : static_cast<double>(k == 2 ? base.rows() : base.cols());
        continue;
      }
      ErrorCode e = ErrorCode::Value;
      if (!coerceToNumber(a.operand(k + 1).value(), v[k], e)) return e;
      v[k] = std::trunc(v[k]);
    }
    Area area;
    if (auto e = place(v, area)) return *e;
    return Operand(area);
  }
  Operand parts[4];  // rows, columns, height, width
  std::int32_t rows = 1, cols = 1;
  bool many = false;
  for (std::size_t k = 0; k < 4; ++k) {
    if (a.isMissing(k + 1)) {
      parts[k] = k < 2 ? 0.0 : static_cast<double>(k == 2 ? base.rows() : base.cols());
      continue;
    }
    parts[k] = scalarOrArray(a.operand(k + 1), a);
    if (parts[k].isArray() && parts[k].array().size() > 1) {
      many = true;
      rows = std::max(rows, parts[k].array().rows());
      cols = std::max(cols, parts[k].array().cols());
    }
  }
  auto areaAt = [&](std::int32_t r, std::int32_t c, Area& out) -> std::optional<ErrorCode> {
    double v[4];
    for (std::size_t k = 0; k < 4; ++k) {
      ErrorCode e = ErrorCode::Value;
      if (!coerceToNumber(elementAt(parts[k], r, c), v[k], e)) return e;
      v[k] = std::trunc(v[k]);
    }
    return place(v, out);
  };
  Reference out;
  for (std::int32_t r = 0; r < (many ? rows : 1); ++r)
    for (std::int32_t c = 0; c < (many ? cols : 1); ++c) {
      Area area;
      if (auto e = areaAt(r, c, area)) return *e;
      out.areas.push_back(area);
    }
  out.elementwise = many;
  return out;
}

// INDEX picks a cell, or with row 0 or column 0 a whole column or row. Given a reference it
// returns a reference; given an array, values.
Operand INDEX(CallArgs& a) {
  const Operand& src = a.operand(0);
  if (src.isError()) return src;
  bool hasCol = a.size() > 2 && !a.isMissing(2);
  double row = a.isMissing(1) ? 0 : wholeNumber(a.number(1));
  double col = hasCol ? wholeNumber(a.number(2)) : 0;
  if (row < 0 || col < 0) return ErrorCode::Value;

  std::int32_t rows, cols;
  const Area* area = nullptr;
  if (src.isReference()) {
    const Reference& ref = src.reference();
    double n = a.size() > 3 && !a.isMissing(3) ? wholeNumber(a.number(3)) : 1;
    if (n < 1 || n > static_cast<double>(ref.areas.size())) return ErrorCode::Ref;
    area = &ref.areas[static_cast<std::size_t>(n) - 1];
    rows = area->rows();
    cols = area->cols();
  } else if (src.isArray()) {
    rows = src.array().rows();
    cols = src.array().cols();
  } else {
    rows = cols = 1;
  }
  // One index into a single row counts along the row.
  if (!hasCol && rows == 1 && cols > 1) std::swap(row, col);
  if (row > rows || col > cols) return ErrorCode::Ref;

  auto r1 = static_cast<std::int32_t>(row == 0 ? 0 : row - 1);
  auto r2 = static_cast<std::int32_t>(row == 0 ? rows - 1 : row - 1);
  auto c1 = static_cast<std::int32_t>(col == 0 ? 0 : col - 1);
  auto c2 = static_cast<std::int32_t>(col == 0 ? cols - 1 : col - 1);
  if (area)
    return Area{area->sheet, area->row1 + r1, area->col1 + c1, area->row1 + r2, area->col1 + c2};
  if (!src.isArray()) return src;
  const Array& arr = src.array();
  if (r1 == r2 && c1 == c2) return arr.at(r1, c1);
  Array out(r2 - r1 + 1, c2 - c1 + 1);
  for (std::int32_t r = r1; r <= r2; ++r)
    for (std::int32_t c = c1; c <= c2; ++c) out.at(r - r1, c - c1) = arr.at(r, c);
  return out;
}

// ---- matching ----

// Reads one row or column of a grid as a sequence.
struct Line {
  const Grid& g;
  bool across;  // along a row
  std::int32_t fixed;
  std::int32_t size() const { return across ? g.cols() : g.rows(); }
  Value at(std::int32_t i) const { return across ? g.at(fixed, i) : g.at(i, fixed); }
};

bool exactMatch(const Value& key, const Value& v, const Wildcard* pattern) {
  if (pattern) return v.isText() && pattern->matches(v.asText());
  return sameLookupType(key, v) && compareLookup(key, v) == 0;
}

// Lines shorter than this are scanned: the scan costs less than indexing them.
constexpr std::int32_t kIndexedLine = 256;

// The index of the line's cells that the calls of one recalculation share (criteriaIndex):
// many exact look-ups into one long range, one a row, each find their key at once instead of
// reading the range down to it. Null for an array, a short line, or when nothing is kept.
std::shared_ptr<const CriteriaIndex> lineIndex(const Line& line, EvalContext& ctx) {
  const std::optional<Area> a = line.g.area();
  if (!a || line.size() < kIndexedLine) return nullptr;
  // Keyed by the line as the reference gives it, not as cut to the used cells, so that a cell
  // written below the used ones forgets it too.
  const Area cells = line.across ? Area{a->sheet, a->row1 + line.fixed, a->col1, a->row1 + line.fixed, a->col2}
                                 : Area{a->sheet, a->row1, a->col1 + line.fixed, a->row2, a->col1 + line.fixed};
  return criteriaIndex(cells, ctx);
}

std::int32_t findExact(const Line& line, const Value& key, EvalContext& ctx) {
  std::optional<Wildcard> pattern;
  if (key.isText()) pattern.emplace(key.asText());
  const Wildcard* p = pattern ? &*pattern : nullptr;
  // A pattern with wildcards is matched cell by cell.
  if (!p || p->literal())
    if (auto index = lineIndex(line, ctx)) {
      const std::int64_t i = index->firstEqual(key, p ? p->upperCased() : std::u32string());
      return i >= 0 && i < line.size() ? static_cast<std::int32_t>(i) : -1;
    }
  for (std::int32_t i = 0; i < line.size(); ++i)
    if (exactMatch(key, line.at(i), p)) return i;
  return -1;
}

// The host's bisection for a sorted look-up, which workbooks rely on over unsorted data too:
// the last position whose value is <= key (>= key when `descending`), searched over positions
// lo = 0 to hi = size - 1 with mid = (lo + hi) / 2 rounded down. A cell of another type than
// the key (a blank, a text among numbers) is stepped over: the nearest cell of the key's type
// at or before mid, down to lo, stands for mid, and with none there the search goes on after
// mid. A value on the key's side is the best so far and lo moves past it; one beyond the key
// moves hi before it; a value equal to the key ends the search, at the last of the equal
// values that follow it (cells of other types between them stepped over). Over sorted values
// this is the last equal value or the last one below the key; over unsorted ones, what the
// probes met: {1,7,8,9,2,6,9,4,5,3} probes 2, 4 and then 5 at position 9, which ends it there,
// though 3 below 5 follows.
std::int32_t findSorted(const Line& line, const Value& key, bool descending) {
  std::int32_t lo = 0, hi = line.size() - 1, best = -1;
  while (lo <= hi) {
    std::int32_t mid = lo + (hi - lo) / 2;
    std::int32_t j = mid;
    Value v;
    for (; j >= lo; --j) {
      v = line.at(j);
      if (sameLookupType(key, v)) break;
    }
    if (j < lo) {
      lo = mid + 1;
      continue;
    }
    const int c = compareLookup(v, key);
    if (c == 0) {
      best = j;
      for (std::int32_t k = j + 1; k < line.size(); ++k) {
        const Value next = line.at(k);
        if (!sameLookupType(key, next)) continue;
        if (compareLookup(next, key) != 0) break;
        best = k;
      }
      return best;
    }
    if (descending ? c > 0 : c < 0) {
      best = j;
      lo = mid + 1;
    } else {
      hi = j - 1;
    }
  }
  return best;
}

Operand MATCH(CallArgs& a) {
  const Value& key = a.scalar(0);
  if (key.isError()) return key;
  if (key.isEmpty()) return ErrorCode::NA;
  auto g = Grid::from(a.operand(1), a.context());
  if (a.operand(1).isError()) return a.operand(1);
  if (!g || (g->fullRows() > 1 && g->fullCols() > 1)) return ErrorCode::NA;
  double type = a.size() > 2 ? a.number(2) : 1;
  Line line{*g, g->fullRows() == 1, 0};
  std::int32_t i = type == 0 ? findExact(line, key, a.context()) : findSorted(line, key, type < 0);
  if (i < 0) return ErrorCode::NA;
  return static_cast<double>(i + 1);
}

template <bool Vertical>
Operand lookupTable(CallArgs& a) {
  const Value& key = a.scalar(0);
  if (key.isError()) return key;
  auto g = Grid::from(a.operand(1), a.context());
  if (a.operand(1).isError()) return a.operand(1);
  if (!g) return ErrorCode::Value;
  double index = wholeNumber(a.number(2));
  if (index < 1) return ErrorCode::Value;
  if (index > (Vertical ? g->fullCols() : g->fullRows())) return ErrorCode::Ref;
  bool approximate = a.size() > 3 ? a.boolean(3) : true;
  if (key.isEmpty()) return ErrorCode::NA;
  Line line{*g, !Vertical, 0};
  std::int32_t i = approximate ? findSorted(line, key, false) : findExact(line, key, a.context());
  if (i < 0) return ErrorCode::NA;
  auto k = static_cast<std::int32_t>(index) - 1;
  return Vertical ? g->at(i, k) : g->at(k, i);
}

// LOOKUP searches a sorted vector and returns the value at the same position of the result
// vector; with an array alone it searches the first row or column (the longer side) and
// returns from the last. Its vectors are arrays in an ordinary cell too, as the host takes
// them: LOOKUP(1,0/(A1:A9=B9),C1:C9) finds the last C whose A equals B9, the errors of the
// other rows stepped over.
Operand LOOKUP(CallArgs& a) {
  const Value& key = a.scalar(0);
  if (key.isError()) return key;
  if (a.operand(1).isError()) return a.operand(1);
  auto g = Grid::from(a.operand(1), a.context());
  if (!g) return ErrorCode::Value;
  if (key.isEmpty()) return ErrorCode::NA;
  bool across = g->fullCols() > g->fullRows();
  Line line{*g, across, 0};
  std::int32_t i = findSorted(line, key, false);
  if (i < 0) return ErrorCode::NA;
  if (a.size() < 3) return across ? g->at(g->fullRows() - 1, i) : g->at(i, g->fullCols() - 1);
  if (a.operand(2).isError()) return a.operand(2);
  auto r = Grid::from(a.operand(2), a.context());
  if (!r) return ErrorCode::Value;
  // A result range of a row or a column shorter than the lookup vector reads on past its end,
  // as far as the sheet goes; an array or a single cell does not.
  const bool resultAcross = r->fullRows() == 1;
  const std::int32_t length = resultAcross ? r->fullCols() : r->fullRows();
  const auto area = r->area();
  const bool onSheet = area && length > 1 &&
                       (resultAcross ? area->col1 + i < kMaxCols : area->row1 + i < kMaxRows);
  if (i >= length && !onSheet) return ErrorCode::NA;
  return resultAcross ? r->at(0, i) : r->at(i, 0);
}

// ---- references from text and choices ----

Operand INDIRECT(CallArgs& a) {
  Dialect dialect = a.size() > 1 && !a.boolean(1) ? Dialect::R1C1 : Dialect::A1;
  const std::string& text = a.text(0);
  // The text names one area as a formula writes it: no space before it, no list of areas.
  if (text.empty() || text.front() == ' ') return ErrorCode::Ref;
  if (auto ref = parseAddress(text, a.context(), a.caller(), dialect))
    return ref->isSingleArea() ? Operand(*ref) : Operand(ErrorCode::Ref);
  // A table's part as a formula names it ("Costs[a+b]", "Costs[[#Totals],[v]]").
  if (const std::size_t bracket = text.find('[');
      bracket != std::string::npos && bracket > 0 && scanStructuredBody(text, bracket) == text.size() - bracket)
    if (auto table = a.context().findTable(std::string_view(text).substr(0, bracket), a.caller().sheet)) {
      const std::optional<StructuredArea> part = structuredArea(*table, std::string_view(text).substr(bracket), a.caller());
      if (part && part->area) return Operand(*part->area);
      return part && part->thisRowOutside ? ErrorCode::Value : ErrorCode::Ref;
    }
  // A defined name that refers to a range serves as well.
  if (auto def = a.context().findName(a.caller().sheet, text)) {
    Operand r = a.evaluateName(*def);
    if (r.isReference()) return r;
  }
  return ErrorCode::Ref;
}

// The value argument an index picks (its whole number part, from 1); 0 when none.
std::size_t chosenArgument(const Value& index, const CallArgs& a, ErrorCode& error) {
  double i = 0;
  if (!coerceToNumber(index, i, error)) return 0;
  i = wholeNumber(i);
  if (i < 1 || i >= static_cast<double>(a.size())) {
    error = ErrorCode::Value;
    return 0;
  }
  return static_cast<std::size_t>(i);
}

// Only the chosen value is computed, and it comes back as it is, so a reference stays a
// reference (SUM(CHOOSE(1,A1:A3,5))). An index that is an array picks element by element under
// the host's broadcasting, each chosen value computed once: CHOOSE({1,2},B2:B11,D2:D11) puts
// the two columns side by side, 10 x 2.
Operand CHOOSE(CallArgs& a) {
  Operand index = scalarOrArray(a.operand(0), a);
  ErrorCode error = ErrorCode::Value;
  auto value = [&a](std::size_t k) -> Operand { return a.isMissing(k) ? Operand(0.0) : a.evaluate(k); };
  if (index.isValue()) {
    const std::size_t k = chosenArgument(index.value(), a, error);
    return k == 0 ? Operand(error) : value(k);
  }
  const Array& indexes = index.array();
  std::vector<std::optional<Operand>> chosen(a.size());
  std::vector<std::size_t> picks;  // the argument each index picks, 0 for its error
  std::vector<ErrorCode> errors;
  std::int32_t rows = indexes.rows(), cols = indexes.cols();
  for (const Value& v : indexes.values()) {
    const std::size_t k = chosenArgument(v, a, error);
    picks.push_back(k);
    errors.push_back(error);
    if (k == 0 || chosen[k]) continue;
    // Under an array of indexes a chosen range is taken whole in any formula, so that
    // VLOOKUP(x,CHOOSE({1,2},B2:B9,A2:A9),2,0) looks to the left without being an array formula.
    Operand choice = value(k);
    chosen[k] = choice.isReference() && !a.arrayContext() ? Operand(resultArray(choice, a.context()))
                                                          : scalarOrArray(std::move(choice), a);
    if (chosen[k]->isArray()) {
      rows = std::max(rows, chosen[k]->array().rows());
      cols = std::max(cols, chosen[k]->array().cols());
    }
  }
  if (std::int64_t(rows) * cols > std::int64_t(4) * kMaxRows) return ErrorCode::Num;  // the evaluator's cap
  Array out(rows, cols);
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t c = 0; c < cols; ++c) {
      // The index of (r, c) under broadcasting; beyond the indexes' own rows or columns, #N/A.
      const std::int32_t ir = indexes.rows() == 1 ? 0 : r, ic = indexes.cols() == 1 ? 0 : c;
      if (ir >= indexes.rows() || ic >= indexes.cols()) {
        out.at(r, c) = ErrorCode::NA;
        continue;
      }
      const std::size_t at = static_cast<std::size_t>(ir) * static_cast<std::size_t>(indexes.cols()) + ic;
      out.at(r, c) = picks[at] == 0 ? Value(errors[at]) : elementAt(*chosen[picks[at]], r, c);
    }
  return out;
}

// A block of numbers transposed, kept as numbers: `at(k)` the number of row-major element k.
template <typename At>
Array transposedNumbers(std::int32_t rows, std::int32_t cols, At&& at) {
  std::vector<double> out = takeNumbers();
  out.resize(static_cast<std::size_t>(rows) * cols);
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t c = 0; c < cols; ++c)
      out[static_cast<std::size_t>(c) * rows + r] = at(static_cast<std::size_t>(r) * cols + c);
  return Array::numbers(cols, rows, std::move(out));
}

Operand TRANSPOSE(CallArgs& a) {
  const Operand& op = a.operand(0);
  if (op.isValue()) return op;
  if (op.isArray() && op.array().isNumbers()) {
    const std::vector<double>& v = op.array().numbers();
    return transposedNumbers(op.array().rows(), op.array().cols(), [&](std::size_t k) { return v[k]; });
  }
  if (op.isReference() && op.reference().isSingleArea()) {
    // A block that holds a number in every cell is read as numbers.
    const Area& area = op.reference().areas[0];
    if (area.count() <= std::int64_t(1) << 24 && clipToUsed(area, a.context()) == area) {
      std::vector<double> v(static_cast<std::size_t>(area.count()));
      std::int64_t filled = 0;
      const bool numbers = visitAreaCells(
          area, a.context(),
          [&](std::int64_t i, const Value& x) {
            if (!x.isNumber()) return false;
            v[static_cast<std::size_t>(i)] = x.asNumber();
            ++filled;
            return true;
          },
          [&](std::int64_t i, const double* x, std::size_t n) {
            std::copy(x, x + n, v.begin() + i);
            filled += static_cast<std::int64_t>(n);
            return true;
          });
      if (numbers && filled == area.count())
        return transposedNumbers(area.rows(), area.cols(), [&](std::size_t k) { return v[k]; });
    }
  }
  Array src;
  if (op.isArray()) {
    src = op.array();
  } else {
    if (!op.reference().isSingleArea()) return ErrorCode::Value;
    const Area& area = op.reference().areas[0];
    // An area larger than any array may be is #NUM!, as its array would be, before its
    // memory is asked for.
    if (area.count() > kMaxArrayCells) return ErrorCode::Num;
    Array used = readArea(area, a.context());
    src = Array(area.rows(), area.cols());
    for (std::int32_t r = 0; r < used.rows(); ++r)
      for (std::int32_t c = 0; c < used.cols(); ++c) src.at(r, c) = used.at(r, c);
  }
  Array out(src.cols(), src.rows());
  for (std::int32_t r = 0; r < src.rows(); ++r)
    for (std::int32_t c = 0; c < src.cols(); ++c) out.at(c, r) = src.at(r, c);
  return out;
}

// ADDRESS(row, column, abs, a1, sheet): abs 1 $A$1, 2 A$1, 3 $A1, 4 A1.
Operand ADDRESS(CallArgs& a) {
  double row = wholeNumber(a.number(0)), col = wholeNumber(a.number(1));
  double abs = a.size() > 2 && !a.isMissing(2) ? wholeNumber(a.number(2)) : 1;
  bool a1 = a.size() > 3 && !a.isMissing(3) ? a.boolean(3) : true;
  if (abs < 1 || abs > 4) return ErrorCode::Value;
  bool rowAbs = abs == 1 || abs == 2, colAbs = abs == 1 || abs == 3;
  std::string out;
  if (a.size() > 4 && !a.isMissing(4)) out = sheetPrefix("", a.text(4));
  if (a1) {
    if (row < 1 || row > kMaxRows || col < 1 || col > kMaxCols) return ErrorCode::Value;
    out += (colAbs ? "$" : "") + columnLetters(static_cast<std::int32_t>(col) - 1);
    out += (rowAbs ? "$" : "") + std::to_string(static_cast<long>(row));
  } else {
    auto part = [](char letter, double v, bool absolute) {
      std::string s(1, letter);
      s += absolute ? std::to_string(static_cast<long>(v))
                    : "[" + std::to_string(static_cast<long>(v)) + "]";
      return s;
    };
    out += part('R', row, rowAbs) + part('C', col, colAbs);
  }
  return Value(out);
}

Operand AREAS(CallArgs& a) { return static_cast<double>(a.operand(0).reference().areas.size()); }

// HYPERLINK shows its friendly name, or the link itself without one.
Operand HYPERLINK(CallArgs& a) {
  if (a.size() > 1 && !a.isMissing(1)) return a.scalar(1);
  return Value(a.text(0));
}

// FORMULATEXT: the formula of a reference's first cell as the host shows it; #N/A without one.
Operand FORMULATEXT(CallArgs& a) {
  const Reference& r = a.operand(0).reference();
  if (r.areas.empty()) return ErrorCode::Ref;
  const CellRef cell{r.areas[0].sheet, r.areas[0].row1, r.areas[0].col1};
  const auto f = a.context().formulaAt(cell);
  if (!f || !f->formula) return ErrorCode::NA;
  const std::string text = renderFormula(*f->formula, a.context(), f->array ? f->origin : cell);
  return Value(f->array ? "{" + text + "}" : text);
}

const FunctionSpec kLookup[] = {
    {"ROW", 0, 1, "r", rowOrColumn<true>},
    {"COLUMN", 0, 1, "r", rowOrColumn<false>},
    {"ROWS", 1, 1, "a", rowsOrColumns<true>},
    {"COLUMNS", 1, 1, "a", rowsOrColumns<false>},
    {"OFFSET", 3, 5, "raaaa", OFFSET, kResolves},
    {"INDEX", 2, 4, "annn", INDEX},
    {"MATCH", 2, 3, "san", MATCH},
    {"VLOOKUP", 3, 4, "sanb", lookupTable<true>},
    {"HLOOKUP", 3, 4, "sanb", lookupTable<false>},
    {"LOOKUP", 2, 3, "saa", LOOKUP, kArrayArgs},
    {"INDIRECT", 1, 2, "tb", INDIRECT, kResolves | kByName},
    {"CHOOSE", 2, 255, "al", CHOOSE},
    {"TRANSPOSE", 1, 1, "a", TRANSPOSE, kArrayArgs},
    {"ADDRESS", 2, 5, "nnnbt", ADDRESS},
    {"AREAS", 1, 1, "r", AREAS},
    {"HYPERLINK", 1, 2, "ts", HYPERLINK},
    {"FORMULATEXT", 1, 1, "r", FORMULATEXT, kFilePrefix},
};

}  // namespace

void registerLookupFunctions() { registerFunctions(kLookup); }

}  // namespace platform::formula::functions
