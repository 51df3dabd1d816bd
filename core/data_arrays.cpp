#include "core/data_arrays.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/range_checks.h"
#include "core/data_refusals.h"

namespace Dorn_Func {

using platform::formula::Value;

namespace {

using Tagged = TaggedArray::Item;

[[noreturn]] void OutOfRange() { throw std::out_of_range("Subscript out of range"); }

// A taken cell: anything but an empty cell or the zero-length text.
bool Taken(const Value& v) { return !v.isEmpty() && !(v.isText() && v.asText().empty()); }

// Every area in turn, row by row, as the count of its numbers takes them.
template <class Fill>
void Visit(const Range& r, Fill take) {
  for (std::size_t k = 1; k <= r.areaCount(); ++k) {
    const Range area = r.areas(k);
    const platform::formula::Array values = area.values();
    for (std::int32_t i = 0; i < values.rows(); ++i)
      for (std::int32_t j = 0; j < values.cols(); ++j) take(values.at(i, j));
  }
}

// The numbers of a data range, which a load takes: a range without one, or with a text, a
// logical or an error value among them, is refused by name in the user's language.
std::int32_t Size(std::int64_t numbers) {
  if (numbers <= 0) throw std::invalid_argument(std::string(kHoldsNoNumber.in(UILanguage)));
  return static_cast<std::int32_t>(numbers);
}

void TakeNumber(const Value& v, std::int32_t size, std::int32_t& count) {
  if (!v.isNumber()) throw std::invalid_argument(std::string(kHoldsNotNumbers.in(UILanguage)));
  if (++count > size) OutOfRange();
}

}  // namespace

std::int32_t ArrayCount(const DataArray& Array) { return Array.count; }
std::int32_t ArrayCount(const TaggedArray& Array) { return Array.count; }

std::int32_t LoadDataArray(DataArray& Array, const Range& Data) {
  Array.count = 0;
  const std::int32_t size = Size(WorksheetCount(Data));
  Array.values.emplace(size);
  Visit(Data, [&](const Value& v) {
    if (!Taken(v)) return;
    TakeNumber(v, size, Array.count);
    (*Array.values)[Array.count - 1] = v;
  });
  return Array.count;
}

std::int32_t WriteDataArray(const DataArray& Array, const Range& Target) {
  if (!Array.values) OutOfRange();
  const auto n = static_cast<std::int32_t>(Array.values->size());
  for (std::int32_t i = 0; i < n; ++i) Target.cells(i + 1, 1).setValue((*Array.values)[i]);
  return n;
}

std::int32_t SortDataArray(DataArray& Array, bool Descending) {
  if (!Array.values) OutOfRange();
  // A load holds numbers only, and equal numbers cannot be told apart: any correct sort gives
  // the exchange sort's order.
  auto& a = *Array.values;
  if (Descending)
    std::sort(a.begin(), a.end(), [](const Value& x, const Value& y) { return x.asNumber() > y.asNumber(); });
  else
    std::sort(a.begin(), a.end(), [](const Value& x, const Value& y) { return x.asNumber() < y.asNumber(); });
  return static_cast<std::int32_t>(a.size());
}

Range CopySample(const Range& Data, const Range& Target, bool Sorted) {
  DataArray sample;
  const std::int32_t n = LoadDataArray(sample, Data);
  if (Sorted) SortDataArray(sample, false);
  WriteDataArray(sample, Target);
  return Target.resize(1, 1).resize(n, 1);
}

std::int32_t LoadTaggedArray(TaggedArray& Array, const Range& Sample1, const Range& Sample2) {
  Array.count = 0;
  const std::int32_t size = Size(WorksheetCount(Sample1) + WorksheetCount(Sample2));
  Array.values.emplace(size);
  for (auto [sample, tag] : {std::pair{&Sample1, "A"}, std::pair{&Sample2, "B"}}) {
    Visit(*sample, [&, tag = tag](const Value& v) {
      if (!Taken(v)) return;
      TakeNumber(v, size, Array.count);
      (*Array.values)[Array.count - 1] = Tagged{tag, v};
    });
  }
  return Array.count;
}

std::int32_t WriteTaggedArray(const TaggedArray& Array, const Range& Target) {
  if (!Array.values) OutOfRange();
  const auto n = static_cast<std::int32_t>(Array.values->size());
  for (std::int32_t i = 0; i < n; ++i) {
    Target.cells(i + 1, 1).setValue(Value((*Array.values)[i].tag));
    Target.cells(i + 1, 2).setValue((*Array.values)[i].value);
  }
  return n;
}

namespace {

// The order the exchange sort (every pair i < j compared once, exchanged when out of order;
// not stable, so it decides where the tags of equal values end) leaves numbers in, without
// comparing every pair. Values end in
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

std::int32_t SortTaggedArray(TaggedArray& Array, bool Descending) {
  if (!Array.values) OutOfRange();
  // A load holds numbers only.
  ExchangeSortNumbers(*Array.values, TaggedNumber, Descending);
  return static_cast<std::int32_t>(Array.values->size());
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
