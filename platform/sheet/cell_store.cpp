#include "platform/sheet/cell_store.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace platform::sheet {

using formula::Value;

Value CellView::value() const {
  switch (kind) {
    case CellKind::Empty: return Value();
    case CellKind::Number: return Value(number);
    case CellKind::Text: return Value(*text);
    case CellKind::Boolean: return Value::boolean(boolean);
    case CellKind::Error: return Value(error);
    case CellKind::Formula: return formula->cached;
  }
  return Value();
}

CellView CellRun::at(std::int32_t i) const {
  CellView v;
  v.kind = kind;
  switch (kind) {
    case CellKind::Number: v.number = numbers[i]; break;
    case CellKind::Text: v.text = &texts[i]; break;
    case CellKind::Boolean: v.boolean = booleans[i] != 0; break;
    case CellKind::Error: v.error = errors[i]; break;
    case CellKind::Formula: v.formula = &formulas[i]; break;
    case CellKind::Empty: break;
  }
  return v;
}

// ---- Column ----

std::int32_t Column::Block::size() const {
  return std::visit([](const auto& v) { return static_cast<std::int32_t>(v.size()); }, data);
}

std::ptrdiff_t Column::blockAtOrBefore(std::int32_t row) const {
  auto it = std::upper_bound(blocks_.begin(), blocks_.end(), row,
                             [](std::int32_t r, const Block& b) { return r < b.start; });
  return (it - blocks_.begin()) - 1;
}

CellRun Column::runOf(const Block& b, std::int32_t from, std::int32_t to) const {
  CellRun r;
  r.row = from;
  r.count = to - from + 1;
  const std::size_t off = static_cast<std::size_t>(from - b.start);
  r.kind = static_cast<CellKind>(b.data.index() + 1);
  switch (b.data.index()) {
    case 0: r.numbers = std::get<0>(b.data).data() + off; break;
    case 1: r.texts = std::get<1>(b.data).data() + off; break;
    case 2: r.booleans = std::get<2>(b.data).data() + off; break;
    case 3: r.errors = std::get<3>(b.data).data() + off; break;
    case 4:
      // Computing a formula updates its cached value; the block's shape never changes then.
      r.formulas = const_cast<FormulaCell*>(std::get<4>(b.data).data()) + off;
      break;
  }
  return r;
}

CellView Column::get(std::int32_t row) const {
  std::ptrdiff_t i = blockAtOrBefore(row);
  if (i < 0) return {};
  const Block& b = blocks_[static_cast<std::size_t>(i)];
  if (row >= b.end()) return {};
  return runOf(b, row, row).at(0);
}

std::uint64_t Column::nextVersion() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

FormulaCell* Column::formulaAt(std::int32_t row) {
  CellView v = get(row);
  return v.formula;
}

std::size_t Column::splitAt(std::size_t i, std::int32_t row) {
  Block& b = blocks_[i];
  if (row <= b.start) return i;
  if (row >= b.end()) return i + 1;
  const auto off = static_cast<std::size_t>(row - b.start);
  Block tail;
  tail.start = row;
  tail.data = std::visit(
      [off](auto& v) -> Data {
        using V = std::decay_t<decltype(v)>;
        V rest(std::make_move_iterator(v.begin() + static_cast<std::ptrdiff_t>(off)),
               std::make_move_iterator(v.end()));
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(off), v.end());
        return rest;
      },
      b.data);
  blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
  return i + 1;
}

void Column::mergeWithNext(std::size_t i) {
  if (i + 1 >= blocks_.size()) return;
  Block& a = blocks_[i];
  Block& b = blocks_[i + 1];
  if (a.end() != b.start || a.data.index() != b.data.index()) return;
  std::visit(
      [&b](auto& v) {
        auto& w = std::get<std::decay_t<decltype(v)>>(b.data);
        v.insert(v.end(), std::make_move_iterator(w.begin()), std::make_move_iterator(w.end()));
      },
      a.data);
  blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
}

template <typename T>
void Column::put(std::int32_t row, T item) {
  version_ = nextVersion();
  using Vec = std::vector<T>;
  std::ptrdiff_t i = blockAtOrBefore(row);
  if (i >= 0) {
    Block& b = blocks_[static_cast<std::size_t>(i)];
    if (row < b.end()) {
      if (auto* v = std::get_if<Vec>(&b.data)) {
        (*v)[static_cast<std::size_t>(row - b.start)] = std::move(item);
        return;
      }
      // Another kind: cut the block around the row and give the row a block of its own.
      std::size_t j = splitAt(static_cast<std::size_t>(i), row);
      splitAt(j, row + 1);
      blocks_[j].data = Vec{std::move(item)};
      mergeWithNext(j);
      if (j > 0) mergeWithNext(j - 1);
      return;
    }
    // Just past a block of the same kind: the common case of filling a column downwards.
    if (row == b.end()) {
      if (auto* v = std::get_if<Vec>(&b.data)) {
        v->push_back(std::move(item));
        mergeWithNext(static_cast<std::size_t>(i));
        return;
      }
    }
  }
  const auto j = static_cast<std::size_t>(i + 1);
  blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(j), Block{row, Vec{std::move(item)}});
  mergeWithNext(j);
  if (j > 0) mergeWithNext(j - 1);
}

template void Column::put<double>(std::int32_t, double);
template void Column::put<std::string>(std::int32_t, std::string);
template void Column::put<std::uint8_t>(std::int32_t, std::uint8_t);
template void Column::put<formula::ErrorCode>(std::int32_t, formula::ErrorCode);
template void Column::put<FormulaCell>(std::int32_t, FormulaCell);

void Column::eraseRows(std::int32_t row1, std::int32_t row2) {
  version_ = nextVersion();
  if (blocks_.empty() || row2 < row1) return;
  std::ptrdiff_t i = blockAtOrBefore(row1);
  std::size_t first = i < 0 ? 0 : splitAt(static_cast<std::size_t>(i), row1);
  std::size_t last = first;
  while (last < blocks_.size() && blocks_[last].start <= row2) {
    if (blocks_[last].end() > row2 + 1) splitAt(last, row2 + 1);
    ++last;
  }
  blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(first),
                blocks_.begin() + static_cast<std::ptrdiff_t>(last));
}

void Column::shiftRows(std::int32_t row, std::int32_t n) {
  version_ = nextVersion();
  if (blocks_.empty() || n == 0) return;
  std::ptrdiff_t i = blockAtOrBefore(row);
  std::size_t first = i < 0 ? 0 : splitAt(static_cast<std::size_t>(i), row);
  for (std::size_t k = first; k < blocks_.size(); ++k) blocks_[k].start += n;
  if (n > 0) {
    // Drop what now lies past the last row.
    std::ptrdiff_t last = blockAtOrBefore(formula::kMaxRows);
    if (last >= 0 && blocks_[static_cast<std::size_t>(last)].end() > formula::kMaxRows)
      splitAt(static_cast<std::size_t>(last), formula::kMaxRows);
    while (!blocks_.empty() && blocks_.back().start >= formula::kMaxRows) blocks_.pop_back();
  } else if (first > 0) {
    mergeWithNext(first - 1);
  }
}

std::size_t Column::cellCount() const {
  std::size_t n = 0;
  for (const Block& b : blocks_) n += static_cast<std::size_t>(b.size());
  return n;
}

std::size_t Column::memoryBytes() const {
  std::size_t bytes = sizeof(*this) + blocks_.capacity() * sizeof(Block);
  for (const Block& b : blocks_) {
    bytes += std::visit(
        [](const auto& v) {
          using T = typename std::decay_t<decltype(v)>::value_type;
          std::size_t extra = 0;
          if constexpr (std::is_same_v<T, std::string>) {
            for (const std::string& s : v)
              if (s.capacity() > 15) extra += s.capacity() + 1;
          }
          return v.capacity() * sizeof(T) + extra;
        },
        b.data);
  }
  return bytes;
}

std::int32_t Column::nextStored(std::int32_t row) const {
  std::ptrdiff_t i = blockAtOrBefore(row);
  if (i >= 0 && row < blocks_[static_cast<std::size_t>(i)].end()) return row;
  auto k = static_cast<std::size_t>(i + 1);
  return k < blocks_.size() ? blocks_[k].start : -1;
}

std::int32_t Column::prevStored(std::int32_t row) const {
  std::ptrdiff_t i = blockAtOrBefore(row);
  if (i < 0) return -1;
  return std::min(row, blocks_[static_cast<std::size_t>(i)].end() - 1);
}

std::int32_t Column::stretchEnd(std::int32_t row) const {
  std::ptrdiff_t i = blockAtOrBefore(row);
  if (i < 0 || row >= blocks_[static_cast<std::size_t>(i)].end()) return row - 1;
  auto k = static_cast<std::size_t>(i);
  while (k + 1 < blocks_.size() && blocks_[k + 1].start == blocks_[k].end()) ++k;
  return blocks_[k].end() - 1;
}

std::int32_t Column::stretchStart(std::int32_t row) const {
  std::ptrdiff_t i = blockAtOrBefore(row);
  if (i < 0 || row >= blocks_[static_cast<std::size_t>(i)].end()) return row + 1;
  auto k = static_cast<std::size_t>(i);
  while (k > 0 && blocks_[k - 1].end() == blocks_[k].start) --k;
  return blocks_[k].start;
}

// ---- CellStore ----

CellView CellStore::get(std::int32_t row, std::int32_t col) const {
  auto it = columns_.find(col);
  return it == columns_.end() ? CellView{} : it->second.get(row);
}

FormulaCell* CellStore::formulaAt(std::int32_t row, std::int32_t col) {
  auto it = columns_.find(col);
  return it == columns_.end() ? nullptr : it->second.formulaAt(row);
}

const Column* CellStore::findColumn(std::int32_t col) const {
  auto it = columns_.find(col);
  return it == columns_.end() ? nullptr : &it->second;
}

void CellStore::setValue(std::int32_t row, std::int32_t col, const Value& v) {
  switch (v.type()) {
    case formula::ValueType::Empty: erase(row, col); break;
    case formula::ValueType::Number: setNumber(row, col, v.asNumber()); break;
    case formula::ValueType::Text: setText(row, col, v.asText()); break;
    case formula::ValueType::Boolean: setBoolean(row, col, v.asBoolean()); break;
    case formula::ValueType::Error: setError(row, col, v.asError()); break;
  }
}

void CellStore::dropIfEmpty(std::int32_t col) {
  auto it = columns_.find(col);
  if (it != columns_.end() && it->second.empty()) columns_.erase(it);
}

void CellStore::erase(std::int32_t row, std::int32_t col) {
  auto it = columns_.find(col);
  if (it == columns_.end()) return;
  it->second.erase(row);
  if (it->second.empty()) columns_.erase(it);
}

void CellStore::erase(const formula::Area& area) {
  for (auto it = columns_.lower_bound(area.col1); it != columns_.end() && it->first <= area.col2;) {
    it->second.eraseRows(area.row1, area.row2);
    it = it->second.empty() ? columns_.erase(it) : std::next(it);
  }
}

void CellStore::shiftRows(std::int32_t row, std::int32_t n) {
  for (auto it = columns_.begin(); it != columns_.end();) {
    it->second.shiftRows(row, n);
    it = it->second.empty() ? columns_.erase(it) : std::next(it);
  }
}

bool CellStore::usedBounds(std::int32_t& row1, std::int32_t& col1, std::int32_t& row2,
                           std::int32_t& col2) const {
  if (columns_.empty()) return false;
  col1 = columns_.begin()->first;
  col2 = columns_.rbegin()->first;
  row1 = formula::kMaxRows;
  row2 = -1;
  for (const auto& [c, column] : columns_) {
    row1 = std::min(row1, column.firstRow());
    row2 = std::max(row2, column.lastRow());
  }
  return true;
}

std::size_t CellStore::cellCount() const {
  std::size_t n = 0;
  for (const auto& [c, column] : columns_) n += column.cellCount();
  return n;
}

std::size_t CellStore::memoryBytes() const {
  std::size_t bytes = sizeof(*this);
  // A map node holds the key, the column and three pointers plus colour.
  for (const auto& [c, column] : columns_) bytes += column.memoryBytes() + 4 * sizeof(void*);
  return bytes;
}

}  // namespace platform::sheet
