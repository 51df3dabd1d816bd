// Arithmetic, rounding and the core aggregates (SUM, COUNT, AVERAGE, MIN, MAX, LARGE, SMALL,
// COUNTIF, SUMIF, AVERAGEIF, SUMPRODUCT).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include <boost/container/small_vector.hpp>

#include "platform/formula/area_cells.h"
#include "platform/formula/ast.h"
#include "platform/formula/functions/categories.h"
#include "platform/formula/functions/common.h"
#include "platform/formula/functions/stat_kernels.h"
#include "platform/formula/number_format.h"
#include "platform/formula/number_text.h"
#include "platform/formula/shared_results.h"

namespace platform::formula::functions {
namespace {

// A number cut to the host's 15 significant digits, so that 0.1*3 divides 0.1 three times.
double to15(double x) { return fifteenDigits(x); }

int places(double d) { return static_cast<int>(std::clamp(std::trunc(d), -400.0, 400.0)); }

// ---- aggregates ----

// The numbers of every list argument, copied only when there are several.
class AllNumbers {
 public:
  explicit AllNumbers(CallArgs& a) {
    if (a.size() == 1) {
      sample_ = a.numbers(0);
      return;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
      const auto& v = a.numbers(i);
      joined_.insert(joined_.end(), v.begin(), v.end());
    }
    sample_ = joined_;
  }
  stat::Sample sample() const { return sample_; }

 private:
  std::vector<double> joined_;
  stat::Sample sample_;
};

// Sums are compensated, as the statistical functions' are, so SUM, AVERAGE and STDEV agree.
Operand SUM(CallArgs& a) { return numberResult(stat::compensatedSum(AllNumbers(a).sample())); }

Operand SUMSQ(CallArgs& a) {
  std::vector<double> squares;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (double x : a.numbers(i)) squares.push_back(x * x);
  return numberResult(stat::compensatedSum(squares));
}

Operand AVERAGE(CallArgs& a) { return stat::average(AllNumbers(a).sample()); }

template <bool Max>
Operand extreme(CallArgs& a) {
  bool any = false;
  double m = 0;  // no numbers at all gives 0
  for (std::size_t i = 0; i < a.size(); ++i)
    for (double x : a.numbers(i)) {
      if (!any || (Max ? x > m : x < m)) m = x;
      any = true;
    }
  return numberResult(m);
}

// LARGE and SMALL: k is cut to its whole number part (0.99 is 0, #NUM!). Given many k at once
// (ranks from ROW(OFFSET(...)) in an array formula), or many numbers, the numbers are sorted
// once; a large sort is shared with the other order statistics of the same numbers.
template <bool Largest>
Operand kth(CallArgs& a) {
  const std::vector<double>& numbers = a.numbers(0);
  const Operand& k = a.operand(1);
  const bool many = k.isArray() || (k.isReference() && a.arrayContext());
  // Numbers the context keeps come sorted once for every formula that reads them.
  std::shared_ptr<const std::vector<double>> sorted = a.keptSorted(0);
  return mapNumbers(a, 1, [&](double kd) -> Value {
    const double kc = wholeNumber(kd);
    if (numbers.empty() || kc < 1 || kc > static_cast<double>(numbers.size())) return ErrorCode::Num;
    auto rank = static_cast<std::size_t>(kc) - 1;
    std::size_t idx = Largest ? numbers.size() - 1 - rank : rank;
    if (!sorted && !many && numbers.size() < stat::kSharedSortMin) {
      std::vector<double> v = numbers;
      std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(idx), v.end());
      return v[idx];
    }
    if (!sorted) sorted = stat::sortedSample(numbers);
    return (*sorted)[idx];
  });
}

Operand PRODUCT(CallArgs& a) {
  double p = 1;
  bool any = false;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (double x : a.numbers(i)) {
      p *= x;
      any = true;
    }
  return numberResult(any ? p : 0);
}

// COUNT counts numbers in references and arrays, and direct arguments that are numbers,
// logicals or numeric text.
Operand COUNT(CallArgs& a) {
  double n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Operand& op = a.operand(i);
    if (op.isValue()) {
      double x;
      ErrorCode e;
      if (!a.isMissing(i) && coerceToNumber(op.value(), x, e)) ++n;
      continue;
    }
    forEachValue(op, a.context(), [&](const Value& v) {
      if (v.isNumber()) ++n;
      return true;
    });
  }
  return n;
}

Operand COUNTA(CallArgs& a) {
  double n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Operand& op = a.operand(i);
    if (op.isValue()) {
      if (!a.isMissing(i)) ++n;
      continue;
    }
    forEachValue(op, a.context(), [&](const Value& v) {
      if (!v.isEmpty()) ++n;
      return true;
    });
  }
  return n;
}

// Empty cells and cells holding empty text.
Operand COUNTBLANK(CallArgs& a) {
  const Reference& ref = a.operand(0).reference();
  double n = 0;
  for (const Area& area : ref.areas) {
    double filled = 0;
    visitAreaCells(
        area, a.context(),
        [&](std::int64_t, const Value& v) {
          if (!v.isEmpty() && !(v.isText() && v.asText().empty())) ++filled;
          return true;
        },
        [&](std::int64_t, const double*, std::size_t k) {
          filled += static_cast<double>(k);
          return true;
        });
    n += static_cast<double>(area.count()) - filled;
  }
  return n;
}

// `sorted`, when given, holds the numbers of `area` in ascending order, its other cells empty:
// a comparison with a number counts in it by binary search.
double countIf(const Area& area, const Criterion& crit, EvalContext& ctx, const std::vector<double>* sorted = nullptr) {
  if (sorted)
    if (std::optional<double> n = crit.countSorted(*sorted)) {
      const double empties = static_cast<double>(area.count()) - static_cast<double>(sorted->size());
      return *n + (crit.matchesEmpty() ? empties : 0);
    }
  double count = 0, stored = 0;
  visitAreaCells(area, ctx, [&](std::int64_t, const Value& v) {
    if (v.isEmpty()) return true;
    ++stored;
    if (crit.matches(v)) ++count;
    return true;
  });
  if (crit.matchesEmpty()) count += static_cast<double>(area.count()) - stored;
  return count;
}

// The criteria functions run over one range, or over each area of a reference array (what
// OFFSET gives for array arguments: one area per element, taken down a column), with one
// criterion or an array of them paired with the areas element by element.
template <typename F>
Operand byCriteria(CallArgs& a, F&& f) {
  const AreaList& areas = a.operand(0).reference().areas;
  if (areas.empty()) return ErrorCode::Ref;
  Operand crit = scalarOrArray(a.operand(1), a);
  if (crit.isValue() && areas.size() == 1) return f(areas[0], Criterion(crit.value()), 0);
  auto n = static_cast<std::int32_t>(areas.size());
  std::int32_t rows = n, cols = 1;
  if (crit.isArray()) {
    rows = std::max(rows, crit.array().rows());
    cols = crit.array().cols();
  }
  Array out(rows, cols);
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t c = 0; c < cols; ++c) {
      std::int32_t k = n == 1 ? 0 : r;
      Value v = elementAt(crit, r, c);
      auto i = static_cast<std::size_t>(k);
      out.at(r, c) = k >= n ? Value(ErrorCode::NA) : f(areas[i], Criterion(v), i).value();
    }
  return out;
}

// Arrays of criteria at least this long against one range are counted through one hashed
// copy of the range.
constexpr std::int64_t kHashedCriteria = 8;

// A window at least this long down a range from a fixed first row is counted through the
// window the cell before kept (windowCount).
constexpr std::int32_t kWindowRows = 32;

// The counts of a window from a fixed first row, as COUNTIF($A$2:A2,A2) down a column asks
// (stack heights): the window the cell before counted is moved by the rows between, so the
// column costs one pass instead of a square. Null when nothing is kept.
std::shared_ptr<KeptWindow> movedWindow(const Area& area, EvalContext& ctx) {
  SharedResults* shared = ctx.sharedResults();
  if (!shared || area.rows() < kWindowRows) return nullptr;
  std::shared_ptr<KeptWindow> window = shared->findWindow(area);
  if (!window) {
    if (!shared->windowAskedAgain(area)) return nullptr;
    window = std::make_shared<KeptWindow>();
    window->covered = area;
    window->covered.row2 = area.row1 - 1;
  }
  const std::uint64_t circular = shared->circularCount();
  Area between = area;
  if (area.row2 > window->covered.row2) {
    between.row1 = window->covered.row2 + 1;
    window->counts.add(between, ctx, 1);
  } else if (area.row2 < window->covered.row2) {
    between.row1 = area.row2 + 1;
    between.row2 = window->covered.row2;
    window->counts.add(between, ctx, -1);
  }
  if (shared->circularCount() != circular) {
    shared->forgetWindow(area);
    return nullptr;
  }
  window->covered = area;
  shared->keepWindow(area, window);
  return window;
}

// An equality counted in a window from a fixed first row (movedWindow); none when nothing is
// kept.
std::optional<double> windowCount(const Area& area, const Criterion& crit, EvalContext& ctx) {
  if (!EqualityCounts::answers(crit)) return std::nullopt;
  std::shared_ptr<KeptWindow> window = movedWindow(area, ctx);
  if (!window) return std::nullopt;
  return window->counts.count(crit);
}

// COUNTIF of one range with a range of criteria that the context keeps by value (areaKeys):
// each distinct criterion counted once, the counts spread to the criteria's places. None when
// the criteria are not kept so.
std::optional<Array> countByKeys(const Area& range, const Operand& criteria, EvalContext& ctx) {
  if (!criteria.isReference() || !criteria.reference().isSingleArea()) return std::nullopt;
  const Area& area = criteria.reference().areas[0];
  if (area.count() < kHashedCriteria) return std::nullopt;
  std::shared_ptr<const KeptKeys> keys = areaKeys(area, ctx);
  if (!keys) return std::nullopt;
  std::shared_ptr<KeptWindow> window = movedWindow(range, ctx);
  std::optional<EqualityCounts> own;
  if (!window) own.emplace(range, ctx);
  const EqualityCounts& counts = window ? window->counts : *own;
  std::vector<double> byKey(keys->values.size());
  for (std::size_t k = 0; k < byKey.size(); ++k) {
    const Criterion crit(keys->values[k]);
    std::optional<double> n = counts.count(crit);
    byKey[k] = n ? *n : countIf(range, crit, ctx);
  }
  std::vector<double> out = takeNumbers();
  out.resize(keys->keys.size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = byKey[keys->keys[i]];
  return Array::numbers(area.rows(), area.cols(), std::move(out));
}

Operand COUNTIF(CallArgs& a) {
  const AreaList& areas = a.operand(0).reference().areas;
  if (areas.size() == 1 && a.arrayContext())
    if (std::optional<Array> counts = countByKeys(areas[0], a.operand(1), a.context())) return std::move(*counts);
  const Operand many = areas.size() == 1 ? scalarOrArray(a.operand(1), a) : Operand(Value());
  if (many.isArray() && static_cast<std::int64_t>(many.array().rows()) * many.array().cols() >= kHashedCriteria) {
    // Each distinct-value cell of a report counts a column against the whole data column as
    // criteria: one pass over the range, then one look-up per criterion.
    const EqualityCounts counts(areas[0], a.context());
    const Array& criteria = many.array();
    Array out(criteria.rows(), criteria.cols());
    auto countOf = [&](const Value& v) {
      const Criterion crit(v);
      std::optional<double> n = counts.count(crit);
      return n ? *n : countIf(areas[0], crit, a.context());
    };
    // A column of criteria repeats its values (a data column given whole): each text or
    // number is made a criterion and counted once.
    std::unordered_map<std::string, double> byText;
    std::unordered_map<double, double> byNumber;
    for (std::int32_t r = 0; r < criteria.rows(); ++r)
      for (std::int32_t c = 0; c < criteria.cols(); ++c) {
        const Value& v = criteria.at(r, c);
        double n;
        if (v.isText()) {
          auto it = byText.find(v.asText());
          n = it != byText.end() ? it->second : byText.emplace(v.asText(), countOf(v)).first->second;
        } else if (v.isNumber()) {
          auto it = byNumber.find(v.asNumber());
          n = it != byNumber.end() ? it->second : byNumber.emplace(v.asNumber(), countOf(v)).first->second;
        } else {
          n = countOf(v);
        }
        out.at(r, c) = Value(n);
      }
    return out;
  }
  // A range the context keeps sorted (one that many cells count in, such as a report's column
  // of values with a COUNTIF per row) serves comparisons with a number.
  std::shared_ptr<const std::vector<double>> sorted;
  bool asked = false;
  const bool oneArea = a.operand(0).reference().areas.size() == 1;
  return byCriteria(a, [&](const Area& area, const Criterion& crit, std::size_t) {
    if (oneArea)
      if (std::optional<double> n = windowCount(area, crit, a.context())) return Operand(*n);
    if (oneArea && !asked && crit.comparesNumber()) {
      sorted = a.keptSorted(0);
      asked = true;
    }
    return Operand(countIf(area, crit, a.context(), oneArea ? sorted.get() : nullptr));
  });
}

// The summed area: the criteria range's shape from the sum range's top-left cell, cut at the
// sheet's edge; the criteria range itself without one.
Area summedArea(const Area& range, const Area* sumStart) {
  Area sum = range;
  if (sumStart) {
    sum.sheet = sumStart->sheet;
    sum.row1 = sumStart->row1;
    sum.col1 = sumStart->col1;
    sum.row2 = std::min(kMaxRows - 1, sum.row1 + range.rows() - 1);
    sum.col2 = std::min(kMaxCols - 1, sum.col1 + range.cols() - 1);
  }
  return sum;
}

// The sum of the numbers of the summed area whose criteria cells match, or with `average`
// their mean (#DIV/0! when none matches).
Operand sumIf(const Area& range, const Criterion& crit, const Area* sumStart, EvalContext& ctx, bool average) {
  // Walk the numbers of the summed area and test the criterion on the matching range cell;
  // only numbers add, so the cells to look at are the stored ones there.
  const Area sum = summedArea(range, sumStart);
  double total = 0, count = 0;
  std::optional<ErrorCode> err;
  auto result = [&]() -> Operand {
    if (err) return *err;
    if (average) return count == 0 ? Operand(ErrorCode::Div0) : numberResult(total / count);
    return numberResult(total);
  };
  if (sumStart && !crit.matchesEmpty() && range.cols() == 1) {
    // Walk the criteria column for the rows that match, then the summed column's stored cells
    // beside them: a key met by some rows of a long column (a part's mean in each row of its
    // datasheet) costs the column's stored cells, read in order, not a look-up per cell.
    const std::optional<double> equal = crit.equalsNumber();
    std::vector<std::int64_t> rows;
    visitAreaCells(
        range, ctx,
        [&](std::int64_t i, const Value& key) {
          if (crit.matches(key)) rows.push_back(i);
          return true;
        },
        [&](std::int64_t i, const double* keys, std::size_t n) {
          for (std::size_t k = 0; k < n; ++k)
            if (equal ? keys[k] == *equal : crit.matches(Value(keys[k]))) rows.push_back(i + static_cast<std::int64_t>(k));
          return true;
        });
    if (rows.empty() || sum.row1 + rows.front() > sum.row2) return result();
    // Only the rows from the first match to the last one are read.
    Area between = sum;
    between.row1 = sum.row1 + static_cast<std::int32_t>(rows.front());
    between.row2 = std::min(sum.row2, sum.row1 + static_cast<std::int32_t>(rows.back()));
    const std::int64_t skipped = rows.front();
    std::size_t next = 0;
    auto matched = [&](std::int64_t j) {
      j += skipped;
      while (next < rows.size() && rows[next] < j) ++next;
      return next < rows.size() && rows[next] == j;
    };
    visitAreaCells(
        between, ctx,
        [&](std::int64_t j, const Value& v) {
          if (!matched(j)) return next < rows.size();
          if (v.isError()) {
            err = v.asError();
            return false;
          }
          if (v.isNumber()) {
            total += v.asNumber();
            ++count;
          }
          return true;
        },
        [&](std::int64_t j, const double* x, std::size_t n) {
          for (std::size_t k = 0; k < n && next < rows.size(); ++k)
            if (matched(j + static_cast<std::int64_t>(k))) {
              total += x[k];
              ++count;
            }
          return next < rows.size();
        });
    return result();
  }
  visitAreaCells(sum, ctx, [&](std::int64_t i, const Value& v) {
    if (!v.isNumber() && !v.isError()) return true;
    Value key = v;
    if (sumStart) {
      const auto r = static_cast<std::int32_t>(i / sum.cols()), c = static_cast<std::int32_t>(i % sum.cols());
      key = ctx.cellValue({range.sheet, range.row1 + r, range.col1 + c});
    }
    if (!crit.matches(key)) return true;
    if (v.isError()) {
      err = v.asError();
      return false;
    }
    total += v.asNumber();
    ++count;
    return true;
  });
  return result();
}

// SUMIF and AVERAGEIF of an equality with a number over long ranges that many cells read
// alike (a rank per row: SUMIF($B$2:$B$20001,$B$7,$C$2:$C$20001); a part's mean in each row of
// its datasheet): the numbers of both ranges paired and ordered by key once, kept by the
// context, and each sum taken over its key's stretch in sheet order, so it adds what the walk
// adds in the same order. Null where it does not serve: a short range, no context keeping
// results, a key range holding anything but numbers and empty cells, an error among the
// numbers to sum.
constexpr std::int64_t kIndexedRange = 1000;

std::shared_ptr<const KeptPairs> keptPairs(const Area& range, const Area& sum, EvalContext& ctx) {
  SharedResults* shared = ctx.sharedResults();
  if (!shared || range.count() < kIndexedRange) return nullptr;
  if (auto kept = shared->findPairs(range, sum)) return kept->keys.empty() && range.count() > 0 ? nullptr : kept;
  const std::uint64_t circular = shared->circularCount();
  std::vector<std::pair<double, std::int64_t>> keys;  // the key and its cell's index
  bool usable = visitAreaCells(range, ctx, [&](std::int64_t i, const Value& v) {
    if (!v.isNumber()) return false;
    keys.push_back({v.asNumber(), i});
    return true;
  });
  std::vector<double> sums(static_cast<std::size_t>(range.count()), 0.0);
  std::vector<std::uint8_t> numbers(sums.size(), 0);
  if (usable)
    usable = visitAreaCells(sum, ctx, [&](std::int64_t i, const Value& v) {
      if (v.isError()) return false;
      if (v.isNumber()) {
        sums[static_cast<std::size_t>(i)] = v.asNumber();
        numbers[static_cast<std::size_t>(i)] = 1;
      }
      return true;
    });
  if (shared->circularCount() != circular) return nullptr;
  KeptPairs pairs;
  if (usable) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    pairs.keys.reserve(keys.size());
    pairs.sums.reserve(keys.size());
    pairs.numbers.reserve(keys.size());
    for (const auto& [key, i] : keys) {
      pairs.keys.push_back(key);
      pairs.sums.push_back(sums[static_cast<std::size_t>(i)]);
      pairs.numbers.push_back(numbers[static_cast<std::size_t>(i)]);
    }
    pairs.runSums.assign(pairs.keys.size(), 0.0);
    pairs.runCounts.assign(pairs.keys.size(), 0.0);
    for (std::size_t from = 0, to = 0; from < pairs.keys.size(); from = to) {
      double total = 0, count = 0;
      for (to = from; to < pairs.keys.size() && pairs.keys[to] == pairs.keys[from]; ++to) {
        total += pairs.sums[to];
        count += pairs.numbers[to];
      }
      pairs.runSums[from] = total;
      pairs.runCounts[from] = count;
    }
  }
  // Ranges it cannot serve are kept empty, so that the next cell need not look again.
  auto kept = shared->keepPairs(range, sum, std::move(pairs));
  return usable ? kept : nullptr;
}

// SUMIF, and AVERAGEIF: the mean of the numbers SUMIF would add. The sum range takes the
// shape of the criteria range from its top-left cell; with reference arrays on both sides the
// areas pair up.
template <bool Average>
Operand criteriaSum(CallArgs& a) {
  const AreaList* sums = nullptr;
  if (!a.isMissing(2)) {
    sums = &a.operand(2).reference().areas;
    if (sums->empty()) return ErrorCode::Ref;
  }
  const bool oneArea = a.operand(0).reference().areas.size() == 1 && (!sums || sums->size() == 1);
  return byCriteria(a, [&](const Area& area, const Criterion& crit, std::size_t k) {
    const Area* start = nullptr;
    if (sums) start = &(*sums)[k < sums->size() ? k : 0];
    if (std::optional<double> key = crit.equalsNumber(); key && oneArea) {
      const Area sum = summedArea(area, start);
      if (sum.rows() == area.rows() && sum.cols() == area.cols())
        if (std::shared_ptr<const KeptPairs> pairs = keptPairs(area, sum, a.context())) {
          const auto from = std::lower_bound(pairs->keys.begin(), pairs->keys.end(), *key) - pairs->keys.begin();
          // The keys equal to `key` are one run, whose sum and count are kept at its start.
          const bool found = from < static_cast<std::ptrdiff_t>(pairs->keys.size()) &&
                             pairs->keys[static_cast<std::size_t>(from)] == *key;
          const double total = found ? pairs->runSums[static_cast<std::size_t>(from)] : 0;
          const double count = found ? pairs->runCounts[static_cast<std::size_t>(from)] : 0;
          if (!Average) return numberResult(total);
          return count == 0 ? Operand(ErrorCode::Div0) : numberResult(total / count);
        }
    }
    return sumIf(area, crit, start, a.context(), Average);
  });
}

// SUMPRODUCT of areas alone, read by the cells they hold: a whole sheet of four cells costs
// four cells, not the rows times the columns of its used area. The products are those of the
// positions where any area holds a number, taken and added in the order of a walk of every
// position (row by row), and the error met first in that walk is the result, as the walk's.
Operand sumProductOfCells(const std::vector<Grid>& grids, std::int32_t cols, EvalContext& ctx) {
  struct Error {
    std::int64_t at;
    std::size_t grid;
    ErrorCode code;
  };
  std::optional<Error> first;
  std::vector<std::vector<std::pair<std::int64_t, double>>> numbers(grids.size());
  for (std::size_t k = 0; k < grids.size(); ++k) {
    const Area area = *grids[k].cutArea();
    const std::int32_t width = area.cols();
    visitAreaCells(area, ctx, [&](std::int64_t i, const Value& v) {
      const std::int64_t at = i / width * cols + i % width;
      if (v.isNumber()) numbers[k].emplace_back(at, v.asNumber());
      else if (v.isError() && (!first || std::tie(at, k) < std::tie(first->at, first->grid)))
        first = Error{at, k, v.asError()};
      return true;
    });
    std::sort(numbers[k].begin(), numbers[k].end());
  }
  if (first) return first->code;
  std::vector<std::size_t> next(grids.size(), 0);
  double total = 0;
  for (;;) {
    std::int64_t at = INT64_MAX;
    for (std::size_t k = 0; k < grids.size(); ++k)
      if (next[k] < numbers[k].size()) at = std::min(at, numbers[k][next[k]].first);
    if (at == INT64_MAX) break;
    double p = 1;
    for (std::size_t k = 0; k < grids.size(); ++k) {
      const bool here = next[k] < numbers[k].size() && numbers[k][next[k]].first == at;
      p *= here ? numbers[k][next[k]++].second : 0;
    }
    total += p;
  }
  return numberResult(total);
}

// SUMPRODUCT multiplies same-shaped arrays element by element; what is not a number counts 0.
Operand SUMPRODUCT(CallArgs& a) {
  std::vector<Grid> grids;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Operand& op = a.operand(i);
    if (op.isError()) return op;
    auto g = Grid::from(op, a.context());
    if (!g) return ErrorCode::Value;
    if (!grids.empty() &&
        (g->fullRows() != grids[0].fullRows() || g->fullCols() != grids[0].fullCols()))
      return ErrorCode::Value;
    grids.push_back(*g);
  }
  // Arrays kept as numbers are multiplied as they are, in the same order.
  bool numbers = true;
  for (std::size_t i = 0; i < a.size() && numbers; ++i)
    numbers = a.operand(i).isArray() && a.operand(i).array().isNumbers();
  if (numbers) {
    double total = 0;
    const std::size_t n = a.operand(0).array().size();
    for (std::size_t k = 0; k < n; ++k) {
      double p = 1;
      for (std::size_t i = 0; i < a.size(); ++i) p *= a.operand(i).array().numbers()[k];
      total += p;
    }
    return numberResult(total);
  }
  // Whole columns are cut to the used rows of the largest used area among the arguments.
  std::int32_t rows = 0, cols = 0;
  for (const Grid& g : grids) {
    rows = std::max(rows, g.rows());
    cols = std::max(cols, g.cols());
  }
  // A large walk over areas alone reads only what they hold; a small one walks every position.
  constexpr std::int64_t kWalked = 65536;
  if (std::int64_t(rows) * cols > kWalked &&
      std::all_of(grids.begin(), grids.end(), [](const Grid& g) { return g.cutArea().has_value(); }))
    return sumProductOfCells(grids, cols, a.context());
  double total = 0;
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t c = 0; c < cols; ++c) {
      double p = 1;
      for (const Grid& g : grids) {
        Value v = (r < g.rows() && c < g.cols()) ? g.at(r, c) : Value();
        if (v.isError()) return v.asError();
        p *= v.isNumber() ? v.asNumber() : 0;
      }
      total += p;
    }
  return numberResult(total);
}

// SUMXMY2, SUMX2MY2 and SUMX2PY2: the sum of Term(x, y) over the pairs of numbers.
template <double (*Term)(double, double)>
Operand sumOfPairs(CallArgs& a) {
  auto x = Grid::from(a.operand(0), a.context());
  auto y = Grid::from(a.operand(1), a.context());
  if (a.operand(0).isError()) return a.operand(0);
  if (a.operand(1).isError()) return a.operand(1);
  if (!x || !y) return ErrorCode::Value;
  if (std::int64_t(x->fullRows()) * x->fullCols() != std::int64_t(y->fullRows()) * y->fullCols())
    return ErrorCode::NA;
  // Pairs are matched by position in row-major order, as the host pairs them.
  const std::int32_t xc = x->fullCols(), yc = y->fullCols();
  const std::int64_t n = std::int64_t(x->fullRows()) * xc;
  double s = 0;
  for (std::int64_t k = 0; k < n; ++k) {
    auto xr = static_cast<std::int32_t>(k / xc), xcol = static_cast<std::int32_t>(k % xc);
    auto yr = static_cast<std::int32_t>(k / yc), ycol = static_cast<std::int32_t>(k % yc);
    if ((xr >= x->rows() || xcol >= x->cols()) && (yr >= y->rows() || ycol >= y->cols())) continue;
    Value u = (xr < x->rows() && xcol < x->cols()) ? x->at(xr, xcol) : Value();
    Value v = (yr < y->rows() && ycol < y->cols()) ? y->at(yr, ycol) : Value();
    if (u.isError()) return u.asError();
    if (v.isError()) return v.asError();
    if (u.isNumber() && v.isNumber()) s += Term(u.asNumber(), v.asNumber());
  }
  return numberResult(s);
}

double squaredDifference(double x, double y) { return (x - y) * (x - y); }
double differenceOfSquares(double x, double y) { return x * x - y * y; }
double sumOfSquares(double x, double y) { return x * x + y * y; }

// ---- several criteria (SUMIFS, COUNTIFS, AVERAGEIFS, MAXIFS, MINIFS) ----

// The criteria ranges of a call and their criteria, all of one shape: which of their cells
// meet every criterion, row-major over the rows that hold anything (`walked`); the rows below
// hold nothing on any sheet they lie on, so all of them match exactly when every criterion
// meets an empty cell (`emptyMatches`).
struct CriteriaMask {
  std::vector<std::uint8_t> match;
  std::int32_t rows = 0, cols = 0, walked = 0;
  bool emptyMatches = true;
};

// What a call holds once per pair of range and criterion: few as a rule, so held in place.
template <typename T>
using FewPairs = boost::container::small_vector<T, 4>;

// The ranges (single areas) and criteria from argument `first` on, the criteria taken as
// they are (a value, or one element each of an array of them); #VALUE! for a range that is
// no single area or of another shape than `shape`.
struct CriteriaPairs {
  FewPairs<Area> ranges;
  FewPairs<Operand> criteria;
  std::optional<ErrorCode> error;
};

CriteriaPairs criteriaPairs(CallArgs& a, std::size_t first, const Area* shape) {
  CriteriaPairs out;
  if ((a.size() - first) % 2 != 0 || a.size() <= first) {
    out.error = ErrorCode::Value;
    return out;
  }
  out.ranges.reserve((a.size() - first) / 2);
  out.criteria.reserve((a.size() - first) / 2);
  for (std::size_t i = first; i < a.size(); i += 2) {
    const Operand& r = a.operand(i);
    if (r.isError()) {
      out.error = r.value().asError();
      return out;
    }
    if (!r.isReference() || !r.reference().isSingleArea()) {
      out.error = ErrorCode::Value;
      return out;
    }
    const Area& area = r.reference().areas[0];
    if (!shape) shape = &area;
    if (area.rows() != shape->rows() || area.cols() != shape->cols()) {
      out.error = ErrorCode::Value;
      return out;
    }
    out.ranges.push_back(area);
    out.criteria.push_back(a.isMissing(i + 1) ? Operand(Value()) : scalarOrArray(a.operand(i + 1), a));
  }
  return out;
}

CriteriaMask criteriaMask(std::span<const Area> ranges, std::span<const Criterion* const> criteria,
                          const Area* target, EvalContext& ctx) {
  CriteriaMask m;
  m.rows = ranges[0].rows();
  m.cols = ranges[0].cols();
  for (const Area& r : ranges) m.walked = std::max(m.walked, clipToUsed(r, ctx).rows());
  if (target) m.walked = std::max(m.walked, clipToUsed(*target, ctx).rows());
  m.walked = std::min(m.walked, m.rows);
  const std::size_t cells = static_cast<std::size_t>(m.walked) * static_cast<std::size_t>(m.cols);
  m.match.assign(cells, 1);
  std::vector<std::uint8_t> met;
  for (std::size_t k = 0; k < ranges.size(); ++k) {
    const Criterion& crit = *criteria[k];
    m.emptyMatches = m.emptyMatches && crit.matchesEmpty();
    met.assign(cells, crit.matchesEmpty() ? 1 : 0);
    Area walked = ranges[k];
    walked.row2 = walked.row1 + m.walked - 1;
    visitAreaCells(walked, ctx, [&](std::int64_t i, const Value& v) {
      met[static_cast<std::size_t>(i)] = crit.matches(v) ? 1 : 0;
      return true;
    });
    for (std::size_t i = 0; i < cells; ++i) m.match[i] &= met[i];
  }
  return m;
}

// What the *IFS functions make of the numbers of the target range where every criterion is
// met (or, for COUNTIFS, of the matching cells themselves).
enum class IfsKind { Sum, Count, Average, Max, Min };

// The result of one set of criteria from the indexes of the ranges (CriteriaIndex), which the
// many calls of a recalculation reading the same ranges share: the cells each criterion
// meets, intersected, and the target's numbers taken at them in sheet order, as the walk
// takes them. None where an index does not serve (a range not indexed, a criterion it does
// not answer), and the ranges are walked.
template <IfsKind Kind>
std::optional<Value> indexedIfs(std::span<const Area> ranges, std::span<const Criterion* const> criteria,
                                const std::optional<Area>& target, EvalContext& ctx) {
  if (!ctx.sharedResults()) return std::nullopt;
  // The cells of the equalities are intersected; an order of a number is tested cell by cell
  // on what they leave, or gives the cells to test when no equality does.
  std::vector<std::uint32_t> scratch;
  FewPairs<std::span<const std::uint32_t>> met;
  FewPairs<std::pair<const CriteriaIndex*, const Criterion*>> orders;
  FewPairs<std::shared_ptr<const CriteriaIndex>> indexes;
  for (std::size_t k = 0; k < ranges.size(); ++k) {
    const Criterion& crit = *criteria[k];
    if (crit.matchesEmpty()) return std::nullopt;
    std::shared_ptr<const CriteriaIndex> index = criteriaIndex(ranges[k], ctx);
    if (!index) return std::nullopt;
    indexes.push_back(std::move(index));
    if (CriteriaIndex::orders(crit)) {
      orders.emplace_back(indexes.back().get(), &crit);
      continue;
    }
    std::vector<std::uint32_t> none;
    std::optional<std::span<const std::uint32_t>> cells = indexes.back()->matching(crit, none);
    if (!cells) return std::nullopt;
    met.push_back(*cells);
  }
  std::shared_ptr<const CriteriaIndex> summed;
  if (target && !(summed = criteriaIndex(*target, ctx))) return std::nullopt;
  if (met.empty()) {
    met.push_back(*orders.front().first->matching(*orders.front().second, scratch));
    orders.erase(orders.begin());
  }
  std::sort(met.begin(), met.end(), [](const auto& x, const auto& y) { return x.size() < y.size(); });
  // Nothing from here on computes another cell, so the thread's buffers serve every call.
  thread_local std::vector<std::uint32_t> both, next;
  std::span<const std::uint32_t> cells = met[0];
  for (std::size_t k = 1; k < met.size() && !cells.empty(); ++k) {
    next.clear();
    std::set_intersection(cells.begin(), cells.end(), met[k].begin(), met[k].end(), std::back_inserter(next));
    both.swap(next);
    cells = both;
  }
  for (const auto& [index, crit] : orders) {
    if (cells.empty()) break;
    index->keepOrdered(*crit, cells, next);
    both.swap(next);
    cells = both;
  }
  if (Kind == IfsKind::Count) return double(cells.size());
  double total = 0, count = 0, extreme = 0;
  for (std::uint32_t i : cells) {
    if (i >= summed->cells()) break;
    if (std::optional<ErrorCode> e = summed->error(i)) return Value(*e);
    if (!summed->isNumber(i)) continue;
    const double x = summed->number(i);
    if (count == 0 || (Kind == IfsKind::Max ? x > extreme : x < extreme)) extreme = x;
    total += x;
    ++count;
  }
  switch (Kind) {
    case IfsKind::Sum: return numberResult(total).value();
    case IfsKind::Average: return count == 0 ? Value(ErrorCode::Div0) : numberResult(total / count).value();
    default: return count == 0 ? 0.0 : extreme;  // MAXIFS and MINIFS of nothing are 0
  }
}

template <IfsKind Kind>
Operand ifs(CallArgs& a) {
  const bool counts = Kind == IfsKind::Count;
  std::optional<Area> target;
  if (!counts) {
    const Operand& t = a.operand(0);
    if (t.isError()) return t;
    if (!t.isReference() || !t.reference().isSingleArea()) return ErrorCode::Value;
    target = t.reference().areas[0];
  }
  CriteriaPairs pairs = criteriaPairs(a, counts ? 0 : 1, target ? &*target : nullptr);
  if (pairs.error) return *pairs.error;
  // One result for one set of criteria; criteria given as arrays give an array of results,
  // element by element.
  std::int32_t rows = 1, cols = 1;
  for (const Operand& c : pairs.criteria)
    if (c.isArray()) {
      rows = std::max(rows, c.array().rows());
      cols = std::max(cols, c.array().cols());
    }
  auto one = [&](std::int32_t r, std::int32_t c) -> Value {
    KeptCriteria kept;
    FewPairs<std::optional<Criterion>> own(pairs.criteria.size());
    FewPairs<const Criterion*> criteria;
    for (std::size_t k = 0; k < pairs.criteria.size(); ++k) {
      const Operand& op = pairs.criteria[k];
      criteria.push_back(op.isValue() ? &kept.read(op.value(), a, own[k]) : &kept.read(elementAt(op, r, c), a, own[k]));
    }
    const std::span<const Area> ranges(pairs.ranges.data(), pairs.ranges.size());
    const std::span<const Criterion* const> met(criteria.data(), criteria.size());
    if (std::optional<Value> v = indexedIfs<Kind>(ranges, met, target, a.context())) return *v;
    const CriteriaMask m = criteriaMask(ranges, met, target ? &*target : nullptr, a.context());
    if (counts) {
      double n = 0;
      for (std::uint8_t x : m.match) n += x;
      if (m.emptyMatches) n += double(m.rows - m.walked) * m.cols;
      return n;
    }
    double total = 0, count = 0, extreme = 0;
    std::optional<ErrorCode> err;
    Area walked = *target;
    walked.row2 = walked.row1 + m.walked - 1;
    if (m.walked > 0)
      visitAreaCells(walked, a.context(), [&](std::int64_t i, const Value& v) {
        if (!m.match[static_cast<std::size_t>(i)]) return true;
        if (v.isError()) {
          err = v.asError();
          return false;
        }
        if (!v.isNumber()) return true;
        const double x = v.asNumber();
        if (count == 0 || (Kind == IfsKind::Max ? x > extreme : x < extreme)) extreme = x;
        total += x;
        ++count;
        return true;
      });
    if (err) return *err;
    switch (Kind) {
      case IfsKind::Sum: return numberResult(total).value();
      case IfsKind::Average: return count == 0 ? Value(ErrorCode::Div0) : numberResult(total / count).value();
      default: return count == 0 ? 0.0 : extreme;  // MAXIFS and MINIFS of nothing are 0
    }
  };
  if (rows == 1 && cols == 1) return one(0, 0);
  Array out(rows, cols);
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t c = 0; c < cols; ++c) out.at(r, c) = one(r, c);
  return out;
}

// ---- SUBTOTAL and AGGREGATE ----

// Whether a formula calls SUBTOTAL or AGGREGATE, whose cells the two leave out of what they
// compute.
bool callsSubtotal(const Formula& f) {
  for (const Node& n : f.nodes)
    if (n.kind == NodeKind::Call && n.fn && (n.fn->name == "SUBTOTAL" || n.fn->name == "AGGREGATE")) return true;
  return false;
}

// What SUBTOTAL and AGGREGATE leave out.
struct Skipped {
  bool nested = true;  // cells computed by SUBTOTAL or AGGREGATE
  bool hidden = false;  // cells of hidden rows
  bool errors = false;  // error values
  bool counted = false;  // the function counts (COUNT, COUNTA): an error value is a value to it
};

// The values of the arguments from `first` on, as one list: references cell by cell less what
// is skipped, arrays and values as they are (less errors when they are skipped). `numbers`
// receives the numbers; `filled` counts the values that are not empty. An error met and not
// skipped stops with that error. With `onlyArea`, a reference gives that area of it alone.
std::optional<ErrorCode> skippedValues(CallArgs& a, std::size_t first, std::size_t end, const Skipped& skip,
                                       std::vector<double>& numbers, double& filled,
                                       std::optional<std::size_t> onlyArea = std::nullopt) {
  EvalContext& ctx = a.context();
  auto take = [&](const Value& v) -> std::optional<ErrorCode> {
    if (v.isEmpty()) return std::nullopt;
    if (v.isError()) {
      if (skip.errors) return std::nullopt;
      if (skip.counted) {
        ++filled;
        return std::nullopt;
      }
      return v.asError();
    }
    ++filled;
    if (v.isNumber()) numbers.push_back(v.asNumber());
    return std::nullopt;
  };
  for (std::size_t i = first; i < end && i < a.size(); ++i) {
    if (a.isMissing(i)) continue;
    const Operand& op = a.operand(i);
    if (!op.isReference()) {
      std::optional<ErrorCode> err;
      forEachValue(op, ctx, [&](const Value& v) {
        err = take(v);
        return !err;
      });
      if (err) return err;
      continue;
    }
    const AreaList& areas = op.reference().areas;
    for (std::size_t k = onlyArea ? *onlyArea : 0; k < (onlyArea ? *onlyArea + 1 : areas.size()); ++k) {
      const Area cut = clipToUsed(areas[k], ctx);
      std::set<std::pair<std::int32_t, std::int32_t>> nested;
      if (skip.nested)
        ctx.visitFormulaRuns(cut, [&](std::int32_t row1, std::int32_t row2, std::int32_t col, const Formula& f) {
          if (callsSubtotal(f))
            for (std::int32_t r = row1; r <= row2; ++r) nested.emplace(r, col);
        });
      std::optional<ErrorCode> err;
      visitAreaCells(cut, ctx, [&](std::int64_t k, const Value& v) {
        const auto r = cut.row1 + static_cast<std::int32_t>(k / cut.cols());
        const auto c = cut.col1 + static_cast<std::int32_t>(k % cut.cols());
        if (!nested.empty() && nested.count({r, c})) return true;
        if (skip.hidden && ctx.rowHidden(cut.sheet, r)) return true;
        err = take(v);
        return !err;
      });
      if (err) return err;
    }
  }
  return std::nullopt;
}

// The statistics SUBTOTAL (1 to 11) and AGGREGATE (1 to 13) compute over a list of values.
Operand listStatistic(int function, const std::vector<double>& x, double filled) {
  switch (function) {
    case 1: return stat::average(x);
    case 2: return static_cast<double>(x.size());
    case 3: return filled;
    case 4: return numberResult(x.empty() ? 0 : *std::max_element(x.begin(), x.end()));
    case 5: return numberResult(x.empty() ? 0 : *std::min_element(x.begin(), x.end()));
    case 6: {
      double p = x.empty() ? 0 : 1;
      for (double v : x) p *= v;
      return numberResult(p);
    }
    case 7: return stat::standardDeviation(x, true);
    case 8: return stat::standardDeviation(x, false);
    case 9: return numberResult(stat::compensatedSum(x));
    case 10: return stat::variance(x, true);
    case 11: return stat::variance(x, false);
    case 12: return stat::median(x);
    case 13: return stat::mode(x);
  }
  return ErrorCode::Value;
}

// SUBTOTAL: 1 to 11 over every row, 101 to 111 leaving hidden rows out; cells of other
// SUBTOTAL and AGGREGATE calls are never counted.
Operand SUBTOTAL(CallArgs& a) {
  const double code = wholeNumber(a.number(0));
  const bool visibleOnly = code > 100;
  const int function = static_cast<int>(visibleOnly ? code - 100 : code);
  if (!(function >= 1 && function <= 11)) return ErrorCode::Value;
  Skipped skip;
  skip.hidden = visibleOnly;
  skip.counted = function == 2 || function == 3;
  std::vector<double> x;
  double filled = 0;
  // Over a reference array in an array formula (OFFSET with array arguments: one area per
  // element, down a column), one result per area, as SUMPRODUCT(SUBTOTAL(103,OFFSET(...)))
  // counts the visible rows one by one; a union is one list.
  if (a.arrayContext() && a.size() == 2 && a.operand(1).isReference() && a.operand(1).reference().elementwise &&
      a.operand(1).reference().areas.size() > 1) {
    const std::size_t n = a.operand(1).reference().areas.size();
    Array out(static_cast<std::int32_t>(n), 1);
    for (std::size_t k = 0; k < n; ++k) {
      x.clear();
      filled = 0;
      const std::optional<ErrorCode> e = skippedValues(a, 1, 2, skip, x, filled, k);
      out.at(static_cast<std::int32_t>(k), 0) = e ? Value(*e) : listStatistic(function, x, filled).value();
    }
    return out;
  }
  if (auto e = skippedValues(a, 1, a.size(), skip, x, filled)) return *e;
  return listStatistic(function, x, filled);
}

// AGGREGATE(function, options, ref1, ...) for functions 1 to 13, and (function, options,
// array, k) for LARGE, SMALL and the percentiles and quartiles (14 to 19). Options 0 to 7 leave
// out nested SUBTOTAL and AGGREGATE cells (0 to 3), hidden rows (1, 3, 5, 7) and error values
// (2, 3, 6, 7). Its arguments are evaluated as arrays, so that the array of 14 to 19 may be an
// expression over ranges (AGGREGATE(15,6,ROW(A1:A9)/(A1:A9="x"),2), errors left out).
Operand AGGREGATE(CallArgs& a) {
  const double fd = wholeNumber(a.number(0));
  const double od = a.isMissing(1) ? 0 : wholeNumber(a.number(1));
  if (!(fd >= 1 && fd <= 19) || !(od >= 0 && od <= 7)) return ErrorCode::Value;
  const int function = static_cast<int>(fd), options = static_cast<int>(od);
  Skipped skip;
  skip.nested = options <= 3;
  skip.hidden = options == 1 || options == 3 || options == 5 || options == 7;
  skip.errors = options == 2 || options == 3 || options == 6 || options == 7;
  skip.counted = function == 2 || function == 3;
  std::vector<double> x;
  double filled = 0;
  if (function <= 13) {
    if (auto e = skippedValues(a, 2, a.size(), skip, x, filled)) return *e;
    return listStatistic(function, x, filled);
  }
  if (a.size() != 4) return ErrorCode::Value;
  if (auto e = skippedValues(a, 2, 3, skip, x, filled)) return *e;
  // An array of k gives an array of results (SUM(AGGREGATE(14,6,A1:A9,{1,2,3}))).
  return mapNumbers(a, 3, [&](double k) -> Value {
    switch (function) {
      case 14:
      case 15: {
        const double kc = wholeNumber(k);
        if (x.empty() || kc < 1 || kc > static_cast<double>(x.size())) return ErrorCode::Num;
        const auto rank = static_cast<std::size_t>(kc) - 1;
        const std::size_t at = function == 14 ? x.size() - 1 - rank : rank;
        std::nth_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(at), x.end());
        return x[at];
      }
      case 16: return stat::percentile(x, k);
      case 17: return stat::quartile(x, k);
      case 18: return stat::percentileExclusive(x, k);
      default: return stat::quartileExclusive(x, k);
    }
  });
}

// ---- scalar math ----

Operand ABS(CallArgs& a) { return numberResult(std::fabs(a.number(0))); }

Operand SQRT(CallArgs& a) {
  double x = a.number(0);
  if (x < 0) return ErrorCode::Num;
  return numberResult(std::sqrt(x));
}

Operand EXP(CallArgs& a) { return numberResult(std::exp(a.number(0))); }

Operand LN(CallArgs& a) {
  double x = a.number(0);
  if (x <= 0) return ErrorCode::Num;
  return numberResult(std::log(x));
}

Operand LOG10(CallArgs& a) {
  double x = a.number(0);
  if (x <= 0) return ErrorCode::Num;
  return numberResult(std::log10(x));
}

Operand LOG(CallArgs& a) {
  double x = a.number(0);
  double b = a.isMissing(1) ? 10 : a.number(1);
  if (x <= 0 || b <= 0) return ErrorCode::Num;
  if (b == 1) return ErrorCode::Div0;
  if (b == 10) return numberResult(std::log10(x));
  return numberResult(std::log(x) / std::log(b));
}

Operand POWER(CallArgs& a) {
  double x = a.number(0), y = a.number(1);
  if (x == 0 && y == 0) return ErrorCode::Num;
  if (x == 0 && y < 0) return ErrorCode::Div0;
  if (x < 0 && y != std::trunc(y)) return ErrorCode::Num;
  return numberResult(std::pow(x, y));
}

// The remainder takes the divisor's sign.
Operand MOD(CallArgs& a) {
  double n = a.number(0), d = a.number(1);
  if (d == 0) return ErrorCode::Div0;
  // Beyond 2^50 quotients the remainder has no digits left, and the host refuses it.
  if (std::fabs(n / d) >= 1125899906842624.0) return ErrorCode::Num;
  // n - d INT(n/d); a quotient below 2^32 within two units of its last binary digit of a
  // whole number is that number, so that a multiple of d (435 of 5 as 4.35*100, 0.3 of 0.1)
  // leaves nothing, not almost d. Larger quotients keep every digit of their remainder.
  const double q = n / d, whole = std::round(q);
  const double unit = std::nextafter(std::fabs(whole), HUGE_VAL) - std::fabs(whole);
  if (whole != 0 && std::fabs(whole) < 4294967296.0 && std::fabs(q - whole) <= 2 * unit) return 0.0;
  return numberResult(n - d * std::floor(q));
}

// Down to a whole number from the number's 15 digits, as TRUNC and FLOOR cut: INT(0.3/0.1) is 3.
Operand INT(CallArgs& a) { return numberResult(std::floor(to15(a.number(0)))); }

Operand TRUNC(CallArgs& a) {
  int p = a.isMissing(1) ? 0 : places(a.number(1));
  return numberResult(roundDecimal(a.number(0), p, RoundMode::Down));
}

template <RoundMode M>
Operand round(CallArgs& a) {
  return numberResult(roundDecimal(a.number(0), places(a.number(1)), M));
}

// CEILING rounds away from zero to a multiple of the significance, and a negative number
// with a positive significance toward zero; a positive number cannot take a negative one.
Operand CEILING(CallArgs& a) {
  double x = a.number(0), s = a.number(1);
  if (x == 0 || s == 0) return 0.0;
  if (x > 0 && s < 0) return ErrorCode::Num;
  return numberResult(to15(std::ceil(to15(x / s)) * s));
}

Operand FLOOR(CallArgs& a) {
  double x = a.number(0), s = a.number(1);
  if (x == 0) return 0.0;
  if (s == 0) return ErrorCode::Div0;
  if (x > 0 && s < 0) return ErrorCode::Num;
  return numberResult(to15(std::floor(to15(x / s)) * s));
}

Operand SIGN(CallArgs& a) {
  double x = a.number(0);
  return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
}

Operand PI(CallArgs&) { return std::numbers::pi; }

Operand RAND(CallArgs& a) { return a.context().random(); }

// n over k of whole numbers 0 <= k <= n, exact while it fits a double's 53 bits.
double binomialCoefficient(double n, double k) {
  k = std::min(k, n - k);
  double c = 1;
  for (double i = 1; i <= k && std::isfinite(c); ++i) c = c * (n - k + i) / i;
  return c < 9007199254740992.0 ? std::round(c) : c;
}

Operand COMBIN(CallArgs& a) {
  double n = wholeNumber(a.number(0)), k = wholeNumber(a.number(1));
  if (n < 0 || k < 0 || n < k) return ErrorCode::Num;
  return numberResult(binomialCoefficient(n, k));
}

// Combinations with repetition: n + k - 1 over k.
Operand COMBINA(CallArgs& a) {
  double n = wholeNumber(a.number(0)), k = wholeNumber(a.number(1));
  if (n < 0 || k < 0 || n < k) return ErrorCode::Num;
  if (k == 0) return 1.0;
  return numberResult(binomialCoefficient(n + k - 1, k));
}

Operand FACT(CallArgs& a) {
  double n = wholeNumber(a.number(0));
  if (n < 0) return ErrorCode::Num;
  double f = 1;
  for (double i = 2; i <= n && std::isfinite(f); ++i) f *= i;
  return numberResult(f);
}

template <double (*F)(double)>
Operand unary(CallArgs& a) {
  return numberResult(F(a.number(0)));
}

Operand ASIN(CallArgs& a) {
  double x = a.number(0);
  if (x < -1 || x > 1) return ErrorCode::Num;
  return numberResult(std::asin(x));
}

Operand ACOS(CallArgs& a) {
  double x = a.number(0);
  if (x < -1 || x > 1) return ErrorCode::Num;
  return numberResult(std::acos(x));
}

// ATAN2 takes x first, as the host does.
Operand ATAN2(CallArgs& a) {
  double x = a.number(0), y = a.number(1);
  if (x == 0 && y == 0) return ErrorCode::Div0;
  return numberResult(std::atan2(y, x));
}

double sinF(double x) { return std::sin(x); }
double cosF(double x) { return std::cos(x); }
double tanF(double x) { return std::tan(x); }
double atanF(double x) { return std::atan(x); }
double degreesF(double x) { return x * 180.0 / std::numbers::pi; }
double radiansF(double x) { return x * std::numbers::pi / 180.0; }

// The hyperbolic functions and the reciprocal ones. COT, CSC, SEC and their hyperbolic forms
// take |x| < 2^27, as the host documents them; 0 where they have a pole gives #DIV/0!.
constexpr double kTrigLimit = 134217728.0;

template <double (*F)(double)>
Operand limited(CallArgs& a) {
  const double x = a.number(0);
  if (!(std::fabs(x) < kTrigLimit)) return ErrorCode::Num;
  return numberResult(F(x));
}

double cotF(double x) { return 1 / std::tan(x); }
double cothF(double x) { return 1 / std::tanh(x); }
double cscF(double x) { return 1 / std::sin(x); }
double cschF(double x) { return 1 / std::sinh(x); }
double secF(double x) { return 1 / std::cos(x); }
double sechF(double x) { return 1 / std::cosh(x); }
double sinhF(double x) { return std::sinh(x); }
double coshF(double x) { return std::cosh(x); }
double tanhF(double x) { return std::tanh(x); }
double asinhF(double x) { return std::asinh(x); }
// In (0, pi): atan(1/x) for x > 0, so that ACOT(1E300) is 1E-300 rather than pi/2 - pi/2.
double acotF(double x) {
  if (x > 0) return std::atan(1 / x);
  return std::numbers::pi / 2 - std::atan(x);
}

template <double (*F)(double)>
Operand pole(CallArgs& a) {
  const double x = a.number(0);
  if (x == 0) return ErrorCode::Div0;
  if (!(std::fabs(x) < kTrigLimit)) return ErrorCode::Num;
  return numberResult(F(x));
}

Operand ACOSH(CallArgs& a) {
  const double x = a.number(0);
  if (x < 1) return ErrorCode::Num;
  return numberResult(std::acosh(x));
}

Operand ATANH(CallArgs& a) {
  const double x = a.number(0);
  if (!(x > -1 && x < 1)) return ErrorCode::Num;
  return numberResult(std::atanh(x));
}

Operand ACOTH(CallArgs& a) {
  const double x = a.number(0);
  if (!(std::fabs(x) > 1)) return ErrorCode::Num;
  return numberResult(std::atanh(1 / x));
}

// ---- rounding to multiples ----

double optional(CallArgs& a, std::size_t i, double otherwise) {
  return a.size() > i && !a.isMissing(i) ? a.number(i) : otherwise;
}

// x rounded up (toward +infinity) or down to a multiple of |significance|; 0 for a
// significance of 0. The quotient keeps 15 digits, as CEILING's does.
double toMultiple(double x, double significance, bool up) {
  const double s = std::fabs(significance);
  if (s == 0 || x == 0) return 0;
  const double q = to15(x / s);
  return to15((up ? std::ceil(q) : std::floor(q)) * s);
}

// CEILING.MATH and FLOOR.MATH: a negative number goes toward zero, or away from it with a
// mode other than 0. CEILING.PRECISE, ISO.CEILING and FLOOR.PRECISE always go up or down.
template <bool Up>
Operand roundMath(CallArgs& a) {
  const double x = a.number(0), s = optional(a, 1, 1), mode = optional(a, 2, 0);
  const bool awayFromZero = x < 0 && mode != 0;
  return numberResult(toMultiple(x, s, awayFromZero ? !Up : Up));
}

template <bool Up>
Operand roundPrecise(CallArgs& a) {
  return numberResult(toMultiple(a.number(0), optional(a, 1, 1), Up));
}

// MROUND: the nearest multiple, halves away from zero; the number and the multiple must have
// the same sign.
Operand MROUND(CallArgs& a) {
  const double x = a.number(0), m = a.number(1);
  if (m == 0 || x == 0) return 0.0;
  if ((x < 0) != (m < 0)) return ErrorCode::Num;
  return numberResult(to15(roundDecimal(to15(x / m), 0, RoundMode::Nearest) * m));
}

// EVEN and ODD round away from zero to the next even or odd whole number.
Operand EVEN(CallArgs& a) {
  const double x = a.number(0);
  const double up = std::ceil(to15(std::fabs(x) / 2)) * 2;
  return numberResult(x < 0 ? -up : up);
}

Operand ODD(CallArgs& a) {
  const double x = a.number(0);
  const double up = std::ceil(to15((std::fabs(x) + 1) / 2)) * 2 - 1;
  return numberResult(x < 0 ? -up : up);
}

Operand QUOTIENT(CallArgs& a) {
  const double d = a.number(1);
  if (d == 0) return ErrorCode::Div0;
  return numberResult(wholeNumber(a.number(0) / d));
}

Operand FACTDOUBLE(CallArgs& a) {
  const double n = wholeNumber(a.number(0));
  if (n < 0) return ErrorCode::Num;
  double f = 1;
  for (double i = n; i > 1 && std::isfinite(f); i -= 2) f *= i;
  return numberResult(f);
}

// The whole numbers of GCD, LCM and MULTINOMIAL: truncated, each at least 0 and below 2^53.
std::optional<std::vector<double>> wholeNumbers(CallArgs& a) {
  std::vector<double> out;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (double x : a.numbers(i)) {
      const double w = std::trunc(x);
      if (!(w >= 0 && w < 9007199254740992.0)) return std::nullopt;
      out.push_back(w);
    }
  return out;
}

double gcdOf(double x, double y) {
  while (y != 0) {
    const double r = std::fmod(x, y);
    x = y;
    y = r;
  }
  return x;
}

Operand GCD(CallArgs& a) {
  const auto w = wholeNumbers(a);
  if (!w) return ErrorCode::Num;
  double g = 0;
  for (double x : *w) g = gcdOf(x, g);
  return g;
}

Operand LCM(CallArgs& a) {
  const auto w = wholeNumbers(a);
  if (!w) return ErrorCode::Num;
  double l = 1;
  for (double x : *w) {
    if (x == 0) return 0.0;
    l = l / gcdOf(l, x) * x;
  }
  return numberResult(l);
}

// (a1 + ... + an)! / (a1! ... an!) as a product of binomial coefficients.
Operand MULTINOMIAL(CallArgs& a) {
  const auto w = wholeNumbers(a);
  if (!w) return ErrorCode::Num;
  double total = 0, m = 1;
  for (double x : *w) {
    total += x;
    m *= binomialCoefficient(total, x);
  }
  return numberResult(m);
}

Operand SQRTPI(CallArgs& a) {
  const double x = a.number(0);
  if (x < 0) return ErrorCode::Num;
  return numberResult(std::sqrt(x * std::numbers::pi));
}

// SERIESSUM: the sum of c_i x^(n + i m).
Operand SERIESSUM(CallArgs& a) {
  const double x = a.number(0), n = a.number(1), m = a.number(2);
  double total = 0, power = n;
  for (double c : a.numbers(3)) {
    total += c * std::pow(x, power);
    power += m;
  }
  return numberResult(total);
}

// RANDBETWEEN: a whole number from bottom to top, both rounded up.
Operand RANDBETWEEN(CallArgs& a) {
  const double low = std::ceil(a.number(0)), high = std::ceil(a.number(1));
  if (low > high) return ErrorCode::Num;
  return numberResult(low + std::floor(a.context().random() * (high - low + 1)));
}

Operand MUNIT(CallArgs& a) {
  const double n = wholeNumber(a.number(0));
  if (!(n >= 1) || n * n > static_cast<double>(kMaxArrayCells)) return ErrorCode::Value;
  const auto k = static_cast<std::int32_t>(n);
  std::vector<double> out(static_cast<std::size_t>(k) * static_cast<std::size_t>(k), 0.0);
  for (std::int32_t i = 0; i < k; ++i) out[static_cast<std::size_t>(i) * static_cast<std::size_t>(k) + static_cast<std::size_t>(i)] = 1;
  return Array::numbers(k, k, std::move(out));
}

// ---- numerals ----

// The Roman numeral of 0 to 3999 in the host's five forms: 0 classic, up to 4 the most
// concise. A digit of 4 or 9 is written as a smaller symbol before a larger one; each form
// allows the smaller symbol that many steps further down, as long as the pair stays within
// what is left to write. TRUE is form 0 and FALSE form 4.
Operand ROMAN(CallArgs& a) {
  const double n = wholeNumber(a.number(0));
  double form = 0;
  if (a.size() > 1 && !a.isMissing(1)) {
    const Value& f = a.scalar(1);
    if (f.isError()) return f;
    if (f.isBoolean()) {
      form = f.asBoolean() ? 0 : 4;
    } else {
      ErrorCode e = ErrorCode::Value;
      if (!coerceToNumber(f, form, e)) return e;
      form = std::trunc(form);
    }
  }
  if (!(n >= 0 && n <= 3999) || !(form >= 0 && form <= 4)) return ErrorCode::Value;
  static constexpr char kSymbols[] = {'M', 'D', 'C', 'L', 'X', 'V', 'I'};
  static constexpr int kValues[] = {1000, 500, 100, 50, 10, 5, 1};
  constexpr int kLast = 6;
  int v = static_cast<int>(n);
  const int steps = static_cast<int>(form);
  std::string out;
  for (int i = 0; i <= kLast; i += 2) {
    const int digit = v / kValues[i];
    if (digit % 5 == 4) {
      const int larger = digit == 4 ? i - 1 : i - 2;
      int smaller = i;
      for (int step = 0; step < steps && smaller < kLast && kValues[larger] - kValues[smaller + 1] <= v; ++step)
        ++smaller;
      out += kSymbols[smaller];
      out += kSymbols[larger];
      v -= kValues[larger] - kValues[smaller];
    } else {
      if (digit >= 5) out += kSymbols[i - 1];
      out.append(static_cast<std::size_t>(digit % 5), kSymbols[i]);
      v %= kValues[i];
    }
  }
  return Value(out);
}

// ARABIC: any run of Roman symbols, a smaller one before a larger one subtracted; blanks
// around it ignored, a leading minus allowed, the empty text 0.
Operand ARABIC(CallArgs& a) {
  std::string_view t = a.text(0);
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  if (t.size() > 255) return ErrorCode::Value;
  const bool negative = !t.empty() && t.front() == '-';
  if (negative) t.remove_prefix(1);
  auto valueOf = [](char c) {
    switch (c >= 'a' && c <= 'z' ? c - 32 : c) {
      case 'I': return 1;
      case 'V': return 5;
      case 'X': return 10;
      case 'L': return 50;
      case 'C': return 100;
      case 'D': return 500;
      case 'M': return 1000;
      default: return 0;
    }
  };
  double total = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const int v = valueOf(t[i]);
    if (v == 0) return ErrorCode::Value;
    const int next = i + 1 < t.size() ? valueOf(t[i + 1]) : 0;
    total += next > v ? -v : v;
  }
  return negative ? -total : total;
}

// BASE and DECIMAL: whole numbers from 0 to 2^53 in radix 2 to 36, digits 0-9 and A-Z.
Operand BASE(CallArgs& a) {
  const double n = wholeNumber(a.number(0)), radix = wholeNumber(a.number(1));
  const double length = std::trunc(optional(a, 2, 0));
  if (!(n >= 0 && n < 9007199254740992.0) || !(radix >= 2 && radix <= 36) || !(length >= 0 && length <= 255))
    return ErrorCode::Num;
  auto v = static_cast<std::uint64_t>(n);
  const auto r = static_cast<std::uint64_t>(radix);
  std::string digits;
  do {
    const auto d = static_cast<char>(v % r);
    digits.insert(digits.begin(), static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10));
    v /= r;
  } while (v > 0);
  if (digits.size() < static_cast<std::size_t>(length))
    digits.insert(0, static_cast<std::size_t>(length) - digits.size(), '0');
  return Value(digits);
}

Operand DECIMAL(CallArgs& a) {
  std::string_view t = a.text(0);
  const double radix = wholeNumber(a.number(1));
  if (!(radix >= 2 && radix <= 36) || t.size() > 255) return ErrorCode::Num;
  // A hexadecimal number as programs write it: "0x1F".
  if (radix == 16 && t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) t.remove_prefix(2);
  double total = 0;
  for (char c : t) {
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'Z' ? c - 'A' + 10 : c >= 'a' && c <= 'z' ? c - 'a' + 10 : 99;
    if (d >= radix) return ErrorCode::Num;
    total = total * radix + d;
  }
  if (!(total < 9007199254740992.0)) return ErrorCode::Num;
  return total;
}

const FunctionSpec kMath[] = {
    {"SUM", 1, 255, "N", SUM, kSheetSpans},
    {"SUMSQ", 1, 255, "N", SUMSQ},
    {"SUMIF", 2, 3, "rar", criteriaSum<false>},
    {"AVERAGEIF", 2, 3, "rar", criteriaSum<true>},
    {"SUMPRODUCT", 1, 255, "a", SUMPRODUCT, kArrayArgs},
    {"SUMXMY2", 2, 2, "aa", sumOfPairs<squaredDifference>, kArrayArgs},
    {"SUMX2MY2", 2, 2, "aa", sumOfPairs<differenceOfSquares>, kArrayArgs},
    {"SUMX2PY2", 2, 2, "aa", sumOfPairs<sumOfSquares>, kArrayArgs},
    {"SUMIFS", 3, 255, "a", ifs<IfsKind::Sum>},
    {"COUNTIFS", 2, 255, "a", ifs<IfsKind::Count>},
    {"AVERAGEIFS", 3, 255, "a", ifs<IfsKind::Average>},
    {"MAXIFS", 3, 255, "a", ifs<IfsKind::Max>, kFilePrefix},
    {"MINIFS", 3, 255, "a", ifs<IfsKind::Min>, kFilePrefix},
    {"SUBTOTAL", 2, 255, "nr", SUBTOTAL},
    {"AGGREGATE", 3, 255, "nna", AGGREGATE, kFilePrefix | kArrayArgs},
    {"PRODUCT", 1, 255, "N", PRODUCT, kSheetSpans},
    {"COUNT", 1, 255, "a", COUNT, kSheetSpans},
    {"COUNTA", 1, 255, "a", COUNTA, kSheetSpans},
    {"COUNTBLANK", 1, 1, "r", COUNTBLANK},
    {"COUNTIF", 2, 2, "ra", COUNTIF},
    {"AVERAGE", 1, 255, "N", AVERAGE, kSheetSpans},
    {"MIN", 1, 255, "N", extreme<false>, kSheetSpans},
    {"MAX", 1, 255, "N", extreme<true>, kSheetSpans},
    {"LARGE", 2, 2, "Na", kth<true>},
    {"SMALL", 2, 2, "Na", kth<false>},
    {"ABS", 1, 1, "n", ABS},
    {"SQRT", 1, 1, "n", SQRT},
    {"EXP", 1, 1, "n", EXP, kPureNumbers},
    {"LN", 1, 1, "n", LN, kPureNumbers},
    {"LOG", 1, 2, "nn", LOG},
    {"LOG10", 1, 1, "n", LOG10},
    {"POWER", 2, 2, "nn", POWER},
    {"MOD", 2, 2, "nn", MOD},
    {"INT", 1, 1, "n", INT},
    {"TRUNC", 1, 2, "nn", TRUNC},
    {"ROUND", 2, 2, "nn", round<RoundMode::Nearest>},
    {"ROUNDUP", 2, 2, "nn", round<RoundMode::Up>},
    {"ROUNDDOWN", 2, 2, "nn", round<RoundMode::Down>},
    {"CEILING", 2, 2, "nn", CEILING},
    {"FLOOR", 2, 2, "nn", FLOOR},
    {"SIGN", 1, 1, "n", SIGN},
    {"PI", 0, 0, "", PI},
    {"RAND", 0, 0, "", RAND, kVolatile},
    {"COMBIN", 2, 2, "nn", COMBIN},
    {"COMBINA", 2, 2, "nn", COMBINA, kFilePrefix},
    {"FACT", 1, 1, "n", FACT},
    {"SIN", 1, 1, "n", unary<sinF>},
    {"COS", 1, 1, "n", unary<cosF>},
    {"TAN", 1, 1, "n", unary<tanF>},
    {"ATAN", 1, 1, "n", unary<atanF>},
    {"ASIN", 1, 1, "n", ASIN},
    {"ACOS", 1, 1, "n", ACOS},
    {"ATAN2", 2, 2, "nn", ATAN2},
    {"DEGREES", 1, 1, "n", unary<degreesF>},
    {"RADIANS", 1, 1, "n", unary<radiansF>},
    {"SINH", 1, 1, "n", unary<sinhF>},
    {"COSH", 1, 1, "n", unary<coshF>},
    {"TANH", 1, 1, "n", unary<tanhF>},
    {"ASINH", 1, 1, "n", unary<asinhF>},
    {"ACOSH", 1, 1, "n", ACOSH},
    {"ATANH", 1, 1, "n", ATANH},
    {"COT", 1, 1, "n", pole<cotF>, kFilePrefix},
    {"COTH", 1, 1, "n", pole<cothF>, kFilePrefix},
    {"CSC", 1, 1, "n", pole<cscF>, kFilePrefix},
    {"CSCH", 1, 1, "n", pole<cschF>, kFilePrefix},
    {"SEC", 1, 1, "n", limited<secF>, kFilePrefix},
    {"SECH", 1, 1, "n", limited<sechF>, kFilePrefix},
    {"ACOT", 1, 1, "n", unary<acotF>, kFilePrefix},
    {"ACOTH", 1, 1, "n", ACOTH, kFilePrefix},
    {"CEILING.MATH", 1, 3, "nnn", roundMath<true>, kFilePrefix},
    {"FLOOR.MATH", 1, 3, "nnn", roundMath<false>, kFilePrefix},
    {"CEILING.PRECISE", 1, 2, "nn", roundPrecise<true>, kFilePrefix},
    {"ISO.CEILING", 1, 2, "nn", roundPrecise<true>},
    {"FLOOR.PRECISE", 1, 2, "nn", roundPrecise<false>, kFilePrefix},
    {"MROUND", 2, 2, "nn", MROUND},
    {"EVEN", 1, 1, "n", EVEN},
    {"ODD", 1, 1, "n", ODD},
    {"QUOTIENT", 2, 2, "nn", QUOTIENT},
    {"FACTDOUBLE", 1, 1, "n", FACTDOUBLE},
    {"GCD", 1, 255, "N", GCD},
    {"LCM", 1, 255, "N", LCM},
    {"MULTINOMIAL", 1, 255, "N", MULTINOMIAL},
    {"SQRTPI", 1, 1, "n", SQRTPI},
    {"SERIESSUM", 4, 4, "nnnN", SERIESSUM},
    {"RANDBETWEEN", 2, 2, "nn", RANDBETWEEN, kVolatile},
    {"MUNIT", 1, 1, "n", MUNIT, kFilePrefix},
    {"ROMAN", 1, 2, "ns", ROMAN},
    {"ARABIC", 1, 1, "t", ARABIC, kFilePrefix},
    {"BASE", 2, 3, "nnn", BASE, kFilePrefix},
    {"DECIMAL", 2, 2, "tn", DECIMAL, kFilePrefix},
};

}  // namespace

void registerMathFunctions() { registerFunctions(kMath); }

}  // namespace platform::formula::functions
