#pragma once
// Template definitions of cell_store.h.

#include <algorithm>
#include <tuple>

namespace platform::sheet {

template <typename F>
bool Column::forEachRun(std::int32_t row1, std::int32_t row2, F&& f) const {
  std::ptrdiff_t i = blockAtOrBefore(row1);
  if (i < 0) i = 0;
  for (auto k = static_cast<std::size_t>(i); k < blocks_.size(); ++k) {
    const Block& b = blocks_[k];
    if (b.start > row2) break;
    if (b.end() <= row1) continue;
    if (!f(runOf(b, std::max(row1, b.start), std::min(row2, b.end() - 1)))) return false;
  }
  return true;
}

template <typename F>
bool CellStore::visitRuns(const formula::Area& area, F&& f) const {
  for (auto it = columns_.lower_bound(area.col1); it != columns_.end() && it->first <= area.col2;
       ++it) {
    const std::int32_t col = it->first;
    if (!it->second.forEachRun(area.row1, area.row2, [&](const CellRun& r) { return f(col, r); }))
      return false;
  }
  return true;
}

template <typename At, typename F>
bool CellStore::visitWith(const formula::Area& area, At&& at, F&& f) const {
  // One row: the columns in order, each at most one cell.
  if (area.row1 == area.row2)
    return visitRuns(area, [&](std::int32_t col, const CellRun& r) { return f(r.row, col, at(r, 0)); });
  // One column: runs in order. Several: merge the columns' runs row by row.
  struct Cursor {
    std::int32_t col;
    std::vector<CellRun> runs;
    std::size_t run = 0;
    std::int32_t offset = 0;
    bool done() const { return run >= runs.size(); }
    std::int32_t row() const { return runs[run].row + offset; }
    void advance() {
      if (++offset >= runs[run].count) {
        ++run;
        offset = 0;
      }
    }
  };
  std::vector<Cursor> cursors;
  for (auto it = columns_.lower_bound(area.col1); it != columns_.end() && it->first <= area.col2;
       ++it) {
    Cursor c{it->first, {}};
    it->second.forEachRun(area.row1, area.row2, [&](const CellRun& r) {
      c.runs.push_back(r);
      return true;
    });
    if (!c.runs.empty()) cursors.push_back(std::move(c));
  }
  if (cursors.size() == 1) {
    Cursor& c = cursors.front();
    for (const CellRun& r : c.runs)
      for (std::int32_t i = 0; i < r.count; ++i)
        if (!f(r.row + i, c.col, at(r, i))) return false;
    return true;
  }
  for (;;) {
    std::int32_t row = formula::kMaxRows;
    for (const Cursor& c : cursors)
      if (!c.done()) row = std::min(row, c.row());
    if (row == formula::kMaxRows) return true;
    for (Cursor& c : cursors) {
      if (c.done() || c.row() != row) continue;
      if (!f(row, c.col, at(c.runs[c.run], c.offset))) return false;
      c.advance();
    }
  }
}

template <typename F>
bool CellStore::visit(const formula::Area& area, F&& f) const {
  return visitWith(area, [](const CellRun& r, std::int32_t i) { return r.at(i); }, f);
}

template <typename F>
bool CellStore::visitValues(const formula::Area& area, F&& f) const {
  return visitWith(area, [](const CellRun& r, std::int32_t i) { return r.valueAt(i); }, f);
}

template <typename F>
void forEachSharedFormula(const CellStore& store, const formula::Area& area, F&& f) {
  // Rectangles ending at the previous column (they may go on) and at the current one, by
  // their rows and formula, in row order as the runs come; a rectangle the current column
  // continues is found by walking the previous column's ones alongside, so a column of many
  // one-cell formulas costs its length, not its square.
  using Key = std::tuple<std::int32_t, std::int32_t, const formula::Formula*>;
  struct Open {
    Key key;
    formula::Area block;
    bool continued = false;
  };
  std::vector<Open> previous, current;
  std::size_t walk = 0;  // in previous
  auto flush = [&](std::vector<Open>& blocks) {
    for (const Open& b : blocks)
      if (!b.continued) f(b.block, *std::get<2>(b.key));
    blocks.clear();
  };
  std::int32_t lastCol = -2;
  store.visitRuns(area, [&](std::int32_t col, const CellRun& run) {
    if (col != lastCol) {
      flush(previous);
      previous.swap(current);
      if (col != lastCol + 1) flush(previous);
      walk = 0;
      lastCol = col;
    }
    if (run.kind != CellKind::Formula) return true;
    const FormulaCells& cells = *run.formulas;
    const std::int32_t blockStart = run.row - run.offset;
    for (std::size_t k = cells.shareIndex(run.offset); k < cells.shares().size(); ++k) {
      const FormulaCells::Share& s = cells.shares()[k];
      const std::int32_t row1 = blockStart + s.first;
      if (row1 >= run.row + run.count) break;
      if (row1 < run.row || s.array || s.arrayCells) continue;
      const Key key{row1, blockStart + cells.shareEnd(k) - 1, s.formula.get()};
      formula::Area block{area.sheet, row1, col, std::get<1>(key), col};
      while (walk < previous.size() && std::get<0>(previous[walk].key) < row1) ++walk;
      if (walk < previous.size() && previous[walk].key == key) {
        block.col1 = previous[walk].block.col1;
        previous[walk].continued = true;
        ++walk;
      }
      current.push_back({key, block});
    }
    return true;
  });
  flush(previous);
  flush(current);
}

}  // namespace platform::sheet
