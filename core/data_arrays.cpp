#include "core/data_arrays.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/range_checks.h"
#include "platform/formula/number_text.h"

namespace Dorn_Func {

using platform::formula::Value;

namespace {

struct Tagged {
  std::string tag;
  Value value;
};

// Unallocated until the first load.
std::optional<std::vector<Value>> DataArray;
std::optional<std::vector<Tagged>> TaggedArray;
std::int32_t Count = 0;

[[noreturn]] void OutOfRange() { throw std::out_of_range("Subscript out of range"); }

// A taken cell: anything but an empty cell or the zero-length text.
bool Taken(const Value& v) { return !v.isEmpty() && !(v.isText() && v.asText().empty()); }

// The host's ordinary comparison: numbers numerically, texts by their characters,
// numbers before texts before logical values.
int Compare(const Value& a, const Value& b) {
  auto rank = [](const Value& v) { return v.isNumber() ? 0 : v.isText() ? 1 : v.isBoolean() ? 2 : 3; };
  if (rank(a) != rank(b)) return rank(a) < rank(b) ? -1 : 1;
  if (a.isNumber()) return a.asNumber() < b.asNumber() ? -1 : a.asNumber() > b.asNumber() ? 1 : 0;
  if (a.isText()) return a.asText().compare(b.asText()) < 0 ? -1 : a.asText() == b.asText() ? 0 : 1;
  if (a.isBoolean()) return int(a.asBoolean()) - int(b.asBoolean());
  return 0;
}

// What moves to the lower position of an exchange is made a floating-point number.
Value ToNumber(const Value& v) {
  if (v.isNumber()) return v;
  if (v.isText()) {
    if (auto d = platform::formula::parseDecimal(v.asText())) return Value(*d);
  }
  if (v.isBoolean()) return Value(v.asBoolean() ? -1.0 : 0.0);
  throw std::invalid_argument("Type mismatch");
}

bool OutOfOrder(const Value& a, const Value& b, bool descending) {
  int c = Compare(a, b);
  return descending ? c < 0 : c > 0;
}

// The exchange sort: every pair (i, j > i) compared once, exchanged when out of order.
// Not stable: it decides where the tags of equal values end up, so the tagged array
// keeps it exactly.
template <class Item, class Key, class Exchange>
void ExchangeSort(std::vector<Item>& items, Key key, Exchange exchange, bool descending) {
  const std::size_t n = items.size();
  for (std::size_t i = 0; i + 1 < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (OutOfOrder(key(items[i]), key(items[j]), descending)) exchange(items[i], items[j]);
}

template <class Fill>
void Visit(const Range& r, Fill take) {
  const auto& area = r.firstArea();
  const platform::formula::Array values = r.values();
  for (std::int32_t i = 0; i < area.rows(); ++i)
    for (std::int32_t j = 0; j < area.cols(); ++j) take(values.at(i, j));
}

std::int32_t Size(const Range& r) { return static_cast<std::int32_t>(WorksheetCount(r)); }

}  // namespace

std::int32_t ArrayCount() { return Count; }

std::int32_t LoadDataArray(const Range& Data) {
  const std::int32_t size = Size(Data);
  Count = 0;
  if (size <= 0) OutOfRange();
  DataArray.emplace(size);
  Visit(Data, [&](const Value& v) {
    if (!Taken(v)) return;
    if (++Count > size) OutOfRange();
    (*DataArray)[Count - 1] = v;
  });
  return Count;
}

std::int32_t WriteDataArray(const Range& Target) {
  if (!DataArray) OutOfRange();
  const auto n = static_cast<std::int32_t>(DataArray->size());
  for (std::int32_t i = 0; i < n; ++i) Target.cells(i + 1, 1).setValue((*DataArray)[i]);
  return n;
}

std::int32_t SortDataArray(bool Descending) {
  if (!DataArray) OutOfRange();
  auto& a = *DataArray;
  bool allNumbers = std::all_of(a.begin(), a.end(), [](const Value& v) { return v.isNumber(); });
  if (allNumbers) {
    // Equal numbers cannot be told apart, so any correct sort gives the exchange sort's
    // order; loads that succeed hold numbers only.
    if (Descending)
      std::sort(a.begin(), a.end(), [](const Value& x, const Value& y) { return x.asNumber() > y.asNumber(); });
    else
      std::sort(a.begin(), a.end(), [](const Value& x, const Value& y) { return x.asNumber() < y.asNumber(); });
  } else {
    ExchangeSort(
        a, [](const Value& v) -> const Value& { return v; },
        [](Value& lo, Value& hi) {
          Value moved = ToNumber(hi);
          hi = lo;
          lo = std::move(moved);
        },
        Descending);
  }
  return static_cast<std::int32_t>(a.size());
}

Range CopySample(const Range& Data, const Range& Target, bool Sorted) {
  const std::int32_t n = LoadDataArray(Data);
  if (Sorted) SortDataArray(false);
  WriteDataArray(Target);
  return Target.resize(1, 1).resize(n, 1);
}

std::int32_t LoadTaggedArray(const Range& Sample1, const Range& Sample2) {
  const std::int32_t size = Size(Sample1) + Size(Sample2);
  Count = 0;
  if (size <= 0) OutOfRange();
  TaggedArray.emplace(size);
  for (auto [sample, tag] : {std::pair{&Sample1, "A"}, std::pair{&Sample2, "B"}}) {
    Visit(*sample, [&, tag = tag](const Value& v) {
      if (!Taken(v)) return;
      if (++Count > size) OutOfRange();
      (*TaggedArray)[Count - 1] = Tagged{tag, v};
    });
  }
  return Count;
}

std::int32_t WriteTaggedArray(const Range& Target) {
  if (!TaggedArray) OutOfRange();
  const auto n = static_cast<std::int32_t>(TaggedArray->size());
  for (std::int32_t i = 0; i < n; ++i) {
    Target.cells(i + 1, 1).setValue(Value((*TaggedArray)[i].tag));
    Target.cells(i + 1, 2).setValue((*TaggedArray)[i].value);
  }
  return n;
}

namespace {

// The order the exchange sort leaves numbers in, without comparing every pair. Values end in
// sorted order; what the exchange scheme decides is where equal values end, and for the
// values equal to v that depends only on where the smaller values stand among them: a pass
// whose minimum is below v takes the first value not above v, and when that is a v it moves
// onto the first smaller value after it, passing the vs in between. With the vs cut into
// blocks by the smaller values before them (block t after the t-th smaller value), the
// passes below v leave them in the order of: acc = block 0, then for every smaller value in
// turn acc rotated left by one and the next block appended. Sorting makes it n log n.
template <class Item>
void ExchangeSortNumbers(std::vector<Item>& items, double (*key)(const Item&), bool descending) {
  const std::size_t n = items.size();
  // "Smaller" in the sort's own order: larger values when descending.
  auto before = [descending](double a, double b) { return descending ? a > b : a < b; };
  std::vector<std::size_t> order(n);
  for (std::size_t k = 0; k < n; ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return before(key(items[a]), key(items[b])); });
  // For each item, how many items that come before its value stand before it (a Fenwick
  // tree over the ranks of the values, filled in input order).
  std::vector<std::size_t> rank(n), smallerBefore(n);
  for (std::size_t k = 0, r = 0; k < n; ++k) {
    if (k > 0 && before(key(items[order[k - 1]]), key(items[order[k]]))) r = k;
    rank[order[k]] = r;  // the number of items whose value comes before
  }
  std::vector<std::size_t> tree(n + 1, 0);
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t count = 0;
    for (std::size_t i = rank[k]; i > 0; i -= i & (~i + 1)) count += tree[i];
    smallerBefore[k] = count;
    for (std::size_t i = rank[k] + 1; i <= n; i += i & (~i + 1)) ++tree[i];
  }
  std::vector<Item> out;
  out.reserve(n);
  std::deque<std::size_t> acc;
  for (std::size_t from = 0; from < n;) {
    std::size_t to = from;
    while (to < n && rank[order[to]] == rank[order[from]]) ++to;
    // The group's items in input order (`order` is stable), their blocks ascending.
    const std::size_t smaller = rank[order[from]];
    std::size_t t = 0;
    acc.clear();
    auto rotate = [&](std::size_t steps) {
      if (acc.empty()) return;
      for (steps %= acc.size(); steps > 0; --steps) {
        acc.push_back(acc.front());
        acc.pop_front();
      }
    };
    for (std::size_t k = from; k < to; ++k) {
      const std::size_t block = smallerBefore[order[k]];
      rotate(block - t);
      t = block;
      acc.push_back(order[k]);
    }
    rotate(smaller - t);
    for (std::size_t k : acc) out.push_back(items[k]);
    from = to;
  }
  items = std::move(out);
}

double TaggedNumber(const Tagged& t) { return t.value.asNumber(); }

}  // namespace

std::int32_t SortTaggedArray(bool Descending) {
  if (!TaggedArray) OutOfRange();
  auto& a = *TaggedArray;
  if (std::all_of(a.begin(), a.end(), [](const Tagged& t) { return t.value.isNumber(); })) {
    ExchangeSortNumbers(a, TaggedNumber, Descending);
    return static_cast<std::int32_t>(a.size());
  }
  ExchangeSort(
      *TaggedArray, [](const Tagged& t) -> const Value& { return t.value; },
      [](Tagged& lo, Tagged& hi) {
        Tagged moved{hi.tag, ToNumber(hi.value)};
        hi = std::move(lo);
        lo = std::move(moved);
      },
      Descending);
  return static_cast<std::int32_t>(TaggedArray->size());
}

std::int32_t CopyToColumn(const Range& Source, const Range& Target) {
  const auto& area = Source.firstArea();
  const std::int32_t r = area.rows(), c = area.cols();
  const platform::formula::Array values = Source.values();
  const Range first = Target.resize(1, 1);
  for (std::int32_t i = 0; i < r; ++i)
    for (std::int32_t j = 0; j < c; ++j) first.offset(c * i + j, 0).setValue(values.at(i, j));
  return r * c;
}

}  // namespace Dorn_Func
