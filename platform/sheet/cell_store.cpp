#include "platform/sheet/cell_store.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace platform::sheet {

using formula::Value;
using formula::ValueType;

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

// ---- FormulaCells ----

FormulaCells::FormulaCells(std::int32_t count, const StoredFormula& cell)
    : numbers_(static_cast<std::size_t>(count)), state_(static_cast<std::size_t>(count)) {
  shares_.push_back({0, cell.formula, cell.array, cell.arrayCell});
  if (cell.cached.isText()) {
    for (std::int32_t i = 0; i < count; ++i) store(static_cast<std::size_t>(i), cell.cached);
  } else if (count > 0) {
    store(0, cell.cached);
    std::fill(numbers_.begin() + 1, numbers_.end(), numbers_.front());
    std::fill(state_.begin() + 1, state_.end(), state_.front());
  }
  if (cell.dirty) markAllDirty();
}

Value FormulaCells::shown(std::int32_t i) const {
  const double x = numbers_[static_cast<std::size_t>(i)];
  switch (shownType(i)) {
    case ValueType::Number: return Value(x);
    case ValueType::Boolean: return Value::boolean(x != 0);
    case ValueType::Error: return Value(static_cast<formula::ErrorCode>(static_cast<int>(x)));
    case ValueType::Text:
      if (state_[static_cast<std::size_t>(i)] & kEmptyText) return Value(std::string());
      return Value(texts_[textAt(static_cast<std::size_t>(i))]);
    case ValueType::Empty: return Value();
  }
  return Value();
}

std::size_t FormulaCells::newText(std::string text) {
  if (freeTexts_.empty()) {
    texts_.push_back(std::move(text));
    return texts_.size() - 1;
  }
  const std::size_t at = freeTexts_.back();
  freeTexts_.pop_back();
  texts_[at] = std::move(text);
  return at;
}

void FormulaCells::store(std::size_t i, Value v) {
  const auto type = v.type();
  const bool emptyText = type == ValueType::Text && v.asText().empty();
  const bool hadText = shownType(static_cast<std::int32_t>(i)) == ValueType::Text && !(state_[i] & kEmptyText);
  double x = 0;
  switch (type) {
    case ValueType::Number: x = v.asNumber(); break;
    case ValueType::Boolean: x = v.asBoolean() ? 1 : 0; break;
    case ValueType::Error: x = static_cast<double>(static_cast<int>(v.asError())); break;
    case ValueType::Text:
      if (emptyText) break;
      if (hadText) {
        texts_[textAt(i)] = v.asText();
        x = numbers_[i];
      } else {
        x = static_cast<double>(newText(v.asText()));
      }
      break;
    case ValueType::Empty: break;
  }
  if (hadText && (type != ValueType::Text || emptyText)) {
    texts_[textAt(i)].clear();
    texts_[textAt(i)].shrink_to_fit();
    freeTexts_.push_back(textAt(i));
  }
  numbers_[i] = x;
  state_[i] = static_cast<std::uint8_t>((state_[i] & kDirty) | static_cast<std::uint8_t>(type) |
                                        (emptyText ? kEmptyText : 0));
}

void FormulaCells::setShown(std::int32_t i, Value v) { store(static_cast<std::size_t>(i), std::move(v)); }

void FormulaCells::markAllDirty() {
  if (allDirty()) return;
  for (std::uint8_t& s : state_) s |= kDirty;
  dirtyCount_ = size();
}

std::int32_t FormulaCells::markDirty(std::int32_t from, std::int32_t to) {
  // A block wholly out of date is reached again through its readers in one step.
  if (allDirty()) return 0;
  // Eight states at a time where all eight are out of date already: a long block reached
  // again and again through its readers is passed over quickly.
  constexpr std::uint64_t kEight = 0x0101010101010101ull * kDirty;
  std::uint8_t* s = state_.data();
  std::int32_t fresh = 0;
  for (std::int32_t i = from; i <= to;) {
    if (to - i >= 7) {
      std::uint64_t w;
      std::memcpy(&w, s + i, sizeof w);
      if ((w & kEight) == kEight) {
        i += 8;
        continue;
      }
    }
    fresh += (s[i] & kDirty) == 0;
    s[i] |= kDirty;
    ++i;
  }
  dirtyCount_ += fresh;
  return fresh;
}

void FormulaCells::clearKept(std::int32_t from, std::int32_t to) {
  for (auto i = static_cast<std::size_t>(from); i <= static_cast<std::size_t>(to); ++i)
    state_[i] = static_cast<std::uint8_t>(state_[i] & ~kKept);
}

bool FormulaCells::dirtyWithin(std::int32_t from, std::int32_t to, std::int32_t& first,
                               std::int32_t& last) const {
  if (dirtyCount_ == 0 || from > to) return false;
  if (allDirty()) {
    first = from;
    last = to;
    return true;
  }
  // From both ends, eight states at a time where all eight are up to date: a long block asked
  // about again and again while its cells are computed one by one is passed over quickly.
  constexpr std::uint64_t kEight = 0x0101010101010101ull * kDirty;
  const std::uint8_t* s = state_.data();
  auto clean8 = [s](std::int32_t i) {
    std::uint64_t w;
    std::memcpy(&w, s + i, sizeof w);
    return (w & kEight) == 0;
  };
  first = -1;
  for (std::int32_t i = from; i <= to;) {
    if (to - i >= 7 && clean8(i)) {
      i += 8;
    } else if (s[i] & kDirty) {
      first = i;
      break;
    } else {
      ++i;
    }
  }
  if (first < 0) return false;
  std::int32_t j = to;
  while (j > first) {
    if (j - first >= 8 && clean8(j - 7)) j -= 8;
    else if (s[j] & kDirty) break;
    else --j;
  }
  last = j;
  return true;
}

bool FormulaCells::cleanNumbers(std::int32_t from, std::int32_t to) const {
  constexpr auto number = static_cast<std::uint8_t>(ValueType::Number);
  return std::all_of(state_.begin() + from, state_.begin() + to + 1, [](std::uint8_t s) { return s == number; });
}

std::size_t FormulaCells::shareIndex(std::int32_t i) const {
  auto it = std::upper_bound(shares_.begin(), shares_.end(), i,
                             [](std::int32_t x, const Share& s) { return x < s.first; });
  return static_cast<std::size_t>(it - shares_.begin()) - 1;
}

std::size_t FormulaCells::isolate(std::int32_t i) {
  // Cut the share holding i before i and after it.
  std::size_t k = shareIndex(i);
  if (shares_[k].first != i) {
    Share tail = shares_[k];
    tail.first = i;
    shares_.insert(shares_.begin() + static_cast<std::ptrdiff_t>(++k), std::move(tail));
  }
  if (shareEnd(k) > i + 1) {
    Share tail = shares_[k];
    tail.first = i + 1;
    shares_.insert(shares_.begin() + static_cast<std::ptrdiff_t>(k) + 1, std::move(tail));
  }
  return k;
}

void FormulaCells::joinShares(std::size_t k) {
  if (k + 1 >= shares_.size()) return;
  if (shares_[k].sameAs(shares_[k + 1]))
    shares_.erase(shares_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
}

void FormulaCells::replaceFormula(std::int32_t from, std::int32_t to, const formula::FormulaPtr& f) {
  std::size_t k = shareIndex(from);
  if (shares_[k].first != from) {
    Share tail = shares_[k];
    tail.first = from;
    shares_.insert(shares_.begin() + static_cast<std::ptrdiff_t>(++k), std::move(tail));
  }
  std::size_t last = shareIndex(to);
  if (shareEnd(last) > to + 1) {
    Share tail = shares_[last];
    tail.first = to + 1;
    shares_.insert(shares_.begin() + static_cast<std::ptrdiff_t>(last) + 1, std::move(tail));
  }
  for (std::size_t j = k; j <= last; ++j) shares_[j].formula = f;
  for (std::size_t j = last + 1; j-- > (k > 0 ? k - 1 : 0);) joinShares(j);
}

void FormulaCells::assign(std::int32_t i, StoredFormula cell) {
  store(static_cast<std::size_t>(i), std::move(cell.cached));
  setDirty(i, cell.dirty);
  if (shareOf(i).holds(cell)) return;
  std::size_t k = isolate(i);
  shares_[k].formula = std::move(cell.formula);
  shares_[k].array = std::move(cell.array);
  shares_[k].arrayCells = cell.arrayCell;
  joinShares(k);
  if (k > 0) joinShares(k - 1);
}

void FormulaCells::push_back(StoredFormula cell) {
  numbers_.push_back(0);
  state_.push_back(0);
  const std::int32_t i = size() - 1;
  store(static_cast<std::size_t>(i), std::move(cell.cached));
  setDirty(i, cell.dirty);
  if (!shares_.empty() && shares_.back().holds(cell)) return;
  shares_.push_back({i, std::move(cell.formula), std::move(cell.array), cell.arrayCell});
}

void FormulaCells::append(FormulaCells&& tail) {
  const std::int32_t offset = size();
  numbers_.insert(numbers_.end(), tail.numbers_.begin(), tail.numbers_.end());
  state_.insert(state_.end(), tail.state_.begin(), tail.state_.end());
  for (std::size_t i = 0; i < tail.state_.size(); ++i) {
    const std::size_t j = static_cast<std::size_t>(offset) + i;
    if (shownType(static_cast<std::int32_t>(j)) == ValueType::Text && !(state_[j] & kEmptyText))
      numbers_[j] = static_cast<double>(newText(std::move(tail.texts_[tail.textAt(i)])));
  }
  dirtyCount_ += tail.dirtyCount_;
  for (Share& s : tail.shares_) {
    if (s.first == 0 && !shares_.empty() && shares_.back().sameAs(s)) continue;
    s.first += offset;
    shares_.push_back(std::move(s));
  }
}

FormulaCells FormulaCells::splitOff(std::int32_t at) {
  FormulaCells tail;
  const auto off = static_cast<std::ptrdiff_t>(at);
  tail.numbers_.assign(numbers_.begin() + off, numbers_.end());
  tail.state_.assign(state_.begin() + off, state_.end());
  if (allDirty()) {
    tail.dirtyCount_ = tail.size();
  } else if (dirtyCount_ > 0) {
    tail.dirtyCount_ = static_cast<std::int32_t>(
        std::count_if(tail.state_.begin(), tail.state_.end(), [](std::uint8_t s) { return (s & kDirty) != 0; }));
  }
  dirtyCount_ -= tail.dirtyCount_;
  for (std::size_t i = 0; i < tail.state_.size(); ++i)
    if (tail.shownType(static_cast<std::int32_t>(i)) == ValueType::Text && !(tail.state_[i] & kEmptyText)) {
      const std::size_t was = tail.textAt(i);
      tail.numbers_[i] = static_cast<double>(tail.newText(std::move(texts_[was])));
      texts_[was].clear();
      freeTexts_.push_back(was);
    }
  numbers_.erase(numbers_.begin() + off, numbers_.end());
  state_.erase(state_.begin() + off, state_.end());
  if (freeTexts_.size() == texts_.size()) {  // no text left here
    texts_.clear();
    freeTexts_.clear();
  }
  const std::size_t k = shareIndex(at);
  tail.shares_.push_back({0, shares_[k].formula, shares_[k].array, shares_[k].arrayCells});
  for (std::size_t j = k + 1; j < shares_.size(); ++j) {
    tail.shares_.push_back(std::move(shares_[j]));
    tail.shares_.back().first -= at;
  }
  shares_.resize(shares_[k].first == at ? k : k + 1);
  return tail;
}

std::size_t FormulaCells::memoryBytes() const {
  std::size_t bytes = numbers_.capacity() * sizeof(double) + state_.capacity() +
                      shares_.capacity() * sizeof(Share);
  bytes += texts_.capacity() * sizeof(std::string) + freeTexts_.capacity() * sizeof(std::size_t);
  for (const std::string& text : texts_) bytes += text.capacity() > 15 ? text.capacity() + 1 : 0;
  return bytes;
}

// ---- runs ----

CellView CellRun::at(std::int32_t i) const {
  CellView v;
  v.kind = kind;
  switch (kind) {
    case CellKind::Number: v.number = numbers[i]; break;
    case CellKind::Text: v.text = &texts[i]; break;
    case CellKind::Boolean: v.boolean = booleans[i] != 0; break;
    case CellKind::Error: v.error = errors[i]; break;
    case CellKind::Formula: {
      const std::int32_t j = offset + i;
      const FormulaCells::Share& s = formulas->shareOf(j);
      v.formula = FormulaCell{s.formula.get(), std::nullopt, formulas->shown(j)};
      if (s.array) v.formula->array = ArrayArea{s.array->area};
      else if (s.arrayCells) v.formula->array = ArrayArea{formula::Area{sheet, row + i, col, row + i, col}};
      v.dirty = s.array ? s.array->dirty : formulas->dirty(j);
      break;
    }
    case CellKind::Empty: break;
  }
  return v;
}

formula::Value CellRun::valueAt(std::int32_t i) const {
  switch (kind) {
    case CellKind::Number: return formula::Value(numbers[i]);
    case CellKind::Text: return formula::Value(texts[i]);
    case CellKind::Boolean: return formula::Value::boolean(booleans[i] != 0);
    case CellKind::Error: return formula::Value(errors[i]);
    case CellKind::Formula: return formulas->shown(offset + i);
    case CellKind::Empty: break;
  }
  return formula::Value();
}

// ---- Column ----

namespace {

// The block type that holds items of type T.
template <typename T>
struct BlockOf {
  using type = std::vector<T>;
};
template <>
struct BlockOf<StoredFormula> {
  using type = FormulaCells;
};

template <typename T>
std::vector<T> splitOffTail(std::vector<T>& v, std::int32_t at) {
  const auto off = static_cast<std::ptrdiff_t>(at);
  std::vector<T> rest(std::make_move_iterator(v.begin() + off), std::make_move_iterator(v.end()));
  v.erase(v.begin() + off, v.end());
  return rest;
}
FormulaCells splitOffTail(FormulaCells& v, std::int32_t at) { return v.splitOff(at); }

template <typename T>
void appendTail(std::vector<T>& v, std::vector<T>& w) {
  v.insert(v.end(), std::make_move_iterator(w.begin()), std::make_move_iterator(w.end()));
}
void appendTail(FormulaCells& v, FormulaCells& w) { v.append(std::move(w)); }

template <typename T>
void assignAt(std::vector<T>& v, std::int32_t i, T item) {
  v[static_cast<std::size_t>(i)] = std::move(item);
}
void assignAt(FormulaCells& v, std::int32_t i, StoredFormula item) { v.assign(i, std::move(item)); }

template <typename T>
std::vector<T> blockOfOne(T item) {
  std::vector<T> v;
  v.push_back(std::move(item));
  return v;
}
FormulaCells blockOfOne(StoredFormula item) { return FormulaCells(1, item); }

template <typename T>
std::size_t bytesOf(const std::vector<T>& v) {
  std::size_t extra = 0;
  if constexpr (std::is_same_v<T, std::string>) {
    for (const std::string& s : v)
      if (s.capacity() > 15) extra += s.capacity() + 1;
  }
  return v.capacity() * sizeof(T) + extra;
}
std::size_t bytesOf(const FormulaCells& v) { return v.memoryBytes(); }

}  // namespace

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
  r.sheet = sheet_;
  r.col = col_;
  switch (b.data.index()) {
    case 0: r.numbers = std::get<0>(b.data).data() + off; break;
    case 1: r.texts = std::get<1>(b.data).data() + off; break;
    case 2: r.booleans = std::get<2>(b.data).data() + off; break;
    case 3: r.errors = std::get<3>(b.data).data() + off; break;
    case 4:
      // Computing formulas updates their shown values and state; the block's shape never
      // changes then.
      r.formulas = const_cast<FormulaCells*>(&std::get<4>(b.data));
      r.offset = static_cast<std::int32_t>(off);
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

const FormulaCells* Column::formulasAt(std::int32_t row, std::int32_t& offset) const {
  std::ptrdiff_t i = blockAtOrBefore(row);
  if (i < 0) return nullptr;
  const Block& b = blocks_[static_cast<std::size_t>(i)];
  if (row >= b.end()) return nullptr;
  const auto* cells = std::get_if<FormulaCells>(&b.data);
  offset = row - b.start;
  return cells;
}

FormulaCells* Column::formulasAt(std::int32_t row, std::int32_t& offset) {
  return const_cast<FormulaCells*>(std::as_const(*this).formulasAt(row, offset));
}

std::size_t Column::splitAt(std::size_t i, std::int32_t row) {
  Block& b = blocks_[i];
  if (row <= b.start) return i;
  if (row >= b.end()) return i + 1;
  Block tail;
  tail.start = row;
  tail.data = std::visit([&](auto& v) -> Data { return splitOffTail(v, row - b.start); }, b.data);
  blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
  return i + 1;
}

void Column::mergeWithNext(std::size_t i) {
  if (i + 1 >= blocks_.size()) return;
  Block& a = blocks_[i];
  Block& b = blocks_[i + 1];
  if (a.end() != b.start || a.data.index() != b.data.index()) return;
  std::visit([&b](auto& v) { appendTail(v, std::get<std::decay_t<decltype(v)>>(b.data)); }, a.data);
  blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
}

void Column::insertBlock(std::int32_t row, Data data) {
  const auto j = static_cast<std::size_t>(blockAtOrBefore(row) + 1);
  blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(j), Block{row, std::move(data)});
  mergeWithNext(j);
  if (j > 0) mergeWithNext(j - 1);
}

template <typename T>
void Column::put(std::int32_t row, T item) {
  using Vec = typename BlockOf<T>::type;
  std::ptrdiff_t i = blockAtOrBefore(row);
  if (i >= 0) {
    Block& b = blocks_[static_cast<std::size_t>(i)];
    if (row < b.end()) {
      if (auto* v = std::get_if<Vec>(&b.data)) {
        assignAt(*v, row - b.start, std::move(item));
        return;
      }
      // Another kind: cut the block around the row and give the row a block of its own.
      std::size_t j = splitAt(static_cast<std::size_t>(i), row);
      splitAt(j, row + 1);
      blocks_[j].data = blockOfOne(std::move(item));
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
  insertBlock(row, blockOfOne(std::move(item)));
}

template void Column::put<double>(std::int32_t, double);
template void Column::put<std::string>(std::int32_t, std::string);
template void Column::put<std::uint8_t>(std::int32_t, std::uint8_t);
template void Column::put<formula::ErrorCode>(std::int32_t, formula::ErrorCode);
template void Column::put<StoredFormula>(std::int32_t, StoredFormula);

void Column::setFormulaRows(std::int32_t row1, std::int32_t row2, const StoredFormula& cell) {
  eraseRows(row1, row2);
  insertBlock(row1, FormulaCells(row2 - row1 + 1, cell));
}

void Column::eraseRows(std::int32_t row1, std::int32_t row2) {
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
  for (const Block& b : blocks_) bytes += std::visit([](const auto& v) { return bytesOf(v); }, b.data);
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

FormulaCells* CellStore::formulasAt(std::int32_t row, std::int32_t col, std::int32_t& offset) {
  auto it = columns_.find(col);
  return it == columns_.end() ? nullptr : it->second.formulasAt(row, offset);
}

const Column* CellStore::findColumn(std::int32_t col) const {
  auto it = columns_.find(col);
  return it == columns_.end() ? nullptr : &it->second;
}

void CellStore::setValue(std::int32_t row, std::int32_t col, const Value& v) {
  switch (v.type()) {
    case ValueType::Empty: erase(row, col); break;
    case ValueType::Number: setNumber(row, col, v.asNumber()); break;
    case ValueType::Text: setText(row, col, v.asText()); break;
    case ValueType::Boolean: setBoolean(row, col, v.asBoolean()); break;
    case ValueType::Error: setError(row, col, v.asError()); break;
  }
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

void CellStore::shiftColumns(std::int32_t col, std::int32_t n) {
  if (n == 0) return;
  std::map<std::int32_t, Column> next;
  for (auto& [c, column] : columns_) {
    const std::int32_t to = c < col ? c : c + n;
    if (to < col && c >= col) continue;  // on a deleted column
    if (to >= formula::kMaxCols) continue;
    column.moveTo(to);
    next.emplace(to, std::move(column));
  }
  columns_ = std::move(next);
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

std::size_t CellStore::formulaCount() const {
  std::unordered_set<const formula::Formula*> seen;
  for (const auto& [c, column] : columns_)
    column.forEachRun(0, formula::kMaxRows - 1, [&](const CellRun& r) {
      if (r.kind != CellKind::Formula) return true;
      for (const FormulaCells::Share& s : r.formulas->shares()) seen.insert(s.formula.get());
      return true;
    });
  return seen.size();
}

std::size_t CellStore::memoryBytes() const {
  std::size_t bytes = sizeof(*this);
  // A map node holds the key, the column and three pointers plus colour.
  for (const auto& [c, column] : columns_) bytes += column.memoryBytes() + 4 * sizeof(void*);
  return bytes;
}

}  // namespace platform::sheet
