#include "platform/sheet/column_copies.h"

#include <algorithm>

#include "platform/sheet/cell_store.h"
#include "platform/sheet/cell_store_inl.h"

namespace platform::sheet {

using formula::Area;
using formula::Value;

const ColumnCopies::Copy* ColumnCopies::find(const Area& area, const CellStore& store,
                                             std::int32_t ahead) {
  if (visiting_ > 0) return nullptr;
  const auto last = static_cast<std::int32_t>(
      std::min<std::int64_t>(formula::kMaxRows - 1, std::int64_t(area.row2) + std::max(ahead, 0)));
  // A copy the area starts in, or right after the end of.
  auto it = std::find_if(copies_.begin(), copies_.end(), [&](const Copy& c) {
    return c.sheet == area.sheet && c.col == area.col1 && c.row1 <= area.row1 &&
           area.row1 <= c.row2() + 1;
  });
  Copy* c = it == copies_.end() ? nullptr : &*it;
  if (!c) {
    // A new copy, in the place of one that holds nothing, or else of the oldest.
    it =
        std::find_if(copies_.begin(), copies_.end(), [](const Copy& k) { return k.kinds.empty(); });
    if (it != copies_.end()) {
      c = &*it;
    } else if (copies_.size() < kMaxCopies) {
      c = &copies_.emplace_back();
    } else {
      c = &copies_[next_];
      next_ = (next_ + 1) % kMaxCopies;
    }
    *c = Copy{};
    c->sheet = area.sheet;
    c->col = area.col1;
    c->row1 = area.row1;
  }
  if (area.row2 > c->row2()) {
    // Ahead of the area by as many rows as are held (kGrowRows at first), so a window sliding
    // down costs its rows once, and one that stays costs little more than itself.
    const std::int64_t step =
        std::max<std::int64_t>(kGrowRows, static_cast<std::int64_t>(c->kinds.size()));
    const auto upTo =
        static_cast<std::int32_t>(std::min<std::int64_t>(last, std::int64_t(area.row2) + step));
    grow(*c, store, upTo);
  }
  return area.row2 <= c->row2() ? c : nullptr;
}

void ColumnCopies::grow(Copy& c, const CellStore& store, std::int32_t last) {
  const std::int32_t from = c.row2() + 1;
  if (from > last) return;
  auto padTo = [&](std::int32_t row) {  // rows before `row` hold nothing
    const auto n = static_cast<std::size_t>(row - c.row1);
    if (n > c.kinds.size()) {
      c.kinds.resize(n, kNone);
      c.numbers.resize(n, 0.0);
    }
  };
  auto add = [&](Value v) {
    if (v.isNumber()) {
      c.numbers.push_back(v.asNumber());
      c.kinds.push_back(kNumber);
      return;
    }
    c.numbers.push_back(static_cast<double>(c.others.size()));
    c.kinds.push_back(kOther);
    c.others.push_back(std::move(v));
  };
  bool stopped = false;
  store.visitRuns(Area{c.sheet, from, c.col, last, c.col}, [&](std::int32_t, const CellRun& run) {
    padTo(run.row);
    if (run.kind == CellKind::Number) {
      c.numbers.insert(c.numbers.end(), run.numbers, run.numbers + run.count);
      c.kinds.insert(c.kinds.end(), static_cast<std::size_t>(run.count), kNumber);
      return true;
    }
    if (run.kind != CellKind::Formula) {
      for (std::int32_t i = 0; i < run.count; ++i) add(run.valueAt(i));
      return true;
    }
    // Formula cells up to the first one out of date, with what they show.
    const FormulaCells& cells = *run.formulas;
    std::size_t k = cells.shareIndex(run.offset);
    for (std::int32_t i = 0; i < run.count; ++i) {
      const std::int32_t j = run.offset + i;
      if (!cells.upToDate(j, k)) {
        stopped = true;
        return false;
      }
      add(cells.shown(j));
    }
    return true;
  });
  if (!stopped) padTo(last + 1);
}

bool ColumnCopies::visit(const Copy& c, const Area& area, formula::CellVisitor& visitor) {
  struct Visiting {
    ColumnCopies& copies;
    explicit Visiting(ColumnCopies& k) : copies(k) { ++copies.visiting_; }
    ~Visiting() {
      if (--copies.visiting_ == 0 && copies.dropLater_) {
        copies.dropLater_ = false;
        copies.copies_.clear();
      }
    }
    Visiting(const Visiting&) = delete;
    Visiting& operator=(const Visiting&) = delete;
  } visiting(*this);
  const std::int32_t end = area.row2 - c.row1;
  for (std::int32_t i = area.row1 - c.row1; i <= end;) {
    const std::uint8_t kind = c.kinds[static_cast<std::size_t>(i)];
    if (kind == kNone) {
      ++i;
      continue;
    }
    if (kind == kOther) {
      const auto at = static_cast<std::size_t>(c.numbers[static_cast<std::size_t>(i)]);
      if (!visitor.cell(c.row1 + i, c.col, c.others[at])) return false;
      ++i;
      continue;
    }
    std::int32_t j = i + 1;
    while (j <= end && c.kinds[static_cast<std::size_t>(j)] == kNumber) ++j;
    if (!visitor.numbers(c.row1 + i, c.col, c.numbers.data() + i, static_cast<std::size_t>(j - i)))
      return false;
    i = j;
  }
  return true;
}

}  // namespace platform::sheet
