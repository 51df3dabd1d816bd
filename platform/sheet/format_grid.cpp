#include "platform/sheet/format_grid.h"

#include <algorithm>
#include <unordered_set>

namespace platform::sheet {

using formula::kMaxCols;
using formula::kMaxRows;

// ---- Area helpers ----

std::optional<Area> intersect(const Area& a, const Area& b) {
  Area r = a;
  r.row1 = std::max(a.row1, b.row1);
  r.col1 = std::max(a.col1, b.col1);
  r.row2 = std::min(a.row2, b.row2);
  r.col2 = std::min(a.col2, b.col2);
  if (r.row1 > r.row2 || r.col1 > r.col2) return std::nullopt;
  return r;
}

bool overlaps(const Area& a, const Area& b) { return intersect(a, b).has_value(); }

void subtract(const Area& a, const Area& hole, std::vector<Area>& out) {
  auto common = intersect(a, hole);
  if (!common) {
    out.push_back(a);
    return;
  }
  const Area& h = *common;
  auto piece = [&](std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2) {
    if (r1 > r2 || c1 > c2) return;
    Area p = a;
    p.row1 = r1, p.col1 = c1, p.row2 = r2, p.col2 = c2;
    out.push_back(p);
  };
  piece(a.row1, a.col1, h.row1 - 1, a.col2);  // above
  piece(h.row2 + 1, a.col1, a.row2, a.col2);  // below
  piece(h.row1, a.col1, h.row2, h.col1 - 1);  // left
  piece(h.row1, h.col2 + 1, h.row2, a.col2);  // right
}

std::vector<Area> disjoint(const std::vector<Area>& areas) {
  std::vector<Area> result;
  for (const Area& a : areas) {
    std::vector<Area> pieces{a};
    for (const Area& kept : result) {
      std::vector<Area> next;
      for (const Area& p : pieces) subtract(p, kept, next);
      pieces = std::move(next);
    }
    result.insert(result.end(), pieces.begin(), pieces.end());
  }
  return result;
}

std::optional<Area> shiftArea(const Area& a, bool rows, std::int32_t at, std::int32_t count) {
  Area r = a;
  std::int32_t& first = rows ? r.row1 : r.col1;
  std::int32_t& last = rows ? r.row2 : r.col2;
  const std::int32_t limit = rows ? kMaxRows : kMaxCols;
  if (count >= 0) {
    if (first >= at) first += count;
    if (last >= at) last += count;
    if (first >= limit) return std::nullopt;
    last = std::min(last, limit - 1);
    return r;
  }
  const std::int32_t gone1 = at, gone2 = at - count - 1;  // the deleted rows
  auto moved = [&](std::int32_t x) { return x > gone2 ? x + count : x; };
  if (first >= gone1 && last <= gone2) return std::nullopt;
  std::int32_t newFirst = first >= gone1 && first <= gone2 ? gone1 : moved(first);
  std::int32_t newLast = last >= gone1 && last <= gone2 ? gone1 - 1 : moved(last);
  first = newFirst;
  last = newLast;
  return r;
}

// ---- StyleTable ----

StyleTable::StyleTable() { intern(CellFormat{}); }

StyleId StyleTable::intern(const CellFormat& f) {
  if (auto it = index_.find(&f); it != index_.end()) return it->second;
  styles_.push_back(std::make_unique<CellFormat>(f));
  auto id = StyleId(styles_.size() - 1);
  index_.emplace(styles_.back().get(), id);
  return id;
}

// ---- FormatGrid ----

namespace {

std::int32_t sideIndex(std::int32_t bordersIndex) { return bordersIndex - xlDiagonalDown; }

// The line seen on an edge shared by two cells: the primary side's when it has one.
const Border& seen(const Border& primary, const Border& secondary) {
  return primary.hasLine() || !secondary.hasLine() ? primary : secondary;
}

void addDistinct(std::vector<Border>& out, const Border& b) {
  if (std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
}

}  // namespace

FormatGrid::FormatGrid() { bands_.emplace(0, Column{{0, kDefaultStyle}}); }

FormatGrid::Bands::const_iterator FormatGrid::bandOf(std::int32_t col) const {
  auto it = bands_.upper_bound(col);
  return std::prev(it);
}

StyleId FormatGrid::idIn(const Column& column, std::int32_t row) {
  auto it = std::upper_bound(column.begin(), column.end(), row,
                             [](std::int32_t r, const Run& run) { return r < run.row; });
  return std::prev(it)->id;
}

StyleId FormatGrid::styleIdAt(std::int32_t row, std::int32_t col) const {
  if (row < 0 || row >= kMaxRows || col < 0 || col >= kMaxCols) return kDefaultStyle;
  return idIn(bandOf(col)->second, row);
}

std::size_t FormatGrid::runCount() const {
  std::size_t n = 0;
  for (const auto& [col, column] : bands_) n += column.size();
  return n;
}

FormatGrid::Bands::iterator FormatGrid::splitBand(std::int32_t col) {
  if (col >= kMaxCols) return bands_.end();
  auto it = bands_.upper_bound(col);
  --it;
  if (it->first == col) return it;
  return bands_.emplace_hint(std::next(it), col, it->second);
}

void FormatGrid::mergeBands(std::int32_t col1, std::int32_t col2) {
  auto it = bands_.upper_bound(col1);
  if (it != bands_.begin()) --it;
  if (it != bands_.begin()) --it;
  while (it != bands_.end()) {
    auto next = std::next(it);
    if (next == bands_.end() || next->first > col2 + 1) break;
    if (next->second == it->second)
      bands_.erase(next);
    else
      it = next;
  }
}

void FormatGrid::mapIds(const Area& area, const std::function<StyleId(StyleId)>& map) {
  const std::int32_t r1 = std::max(area.row1, 0), r2 = std::min(area.row2, kMaxRows - 1);
  const std::int32_t c1 = std::max(area.col1, 0), c2 = std::min(area.col2, kMaxCols - 1);
  if (r1 > r2 || c1 > c2) return;
  auto first = splitBand(c1);
  splitBand(c2 + 1);
  for (auto it = first; it != bands_.end() && it->first <= c2; ++it) {
    Column& column = it->second;
    auto splitAt = [&](std::int32_t row) {
      if (row >= kMaxRows) return;
      auto pos = std::upper_bound(column.begin(), column.end(), row,
                                  [](std::int32_t r, const Run& run) { return r < run.row; });
      auto containing = std::prev(pos);
      if (containing->row != row) column.insert(pos, Run{row, containing->id});
    };
    splitAt(r1);
    splitAt(r2 + 1);
    auto startsAtOrAfter = [&](std::int32_t row) {
      return std::size_t(
          std::lower_bound(column.begin(), column.end(), row,
                           [](const Run& run, std::int32_t r) { return run.row < r; }) -
          column.begin());
    };
    const std::size_t lo = startsAtOrAfter(r1), hi = startsAtOrAfter(r2 + 1);
    for (std::size_t i = lo; i < hi; ++i) column[i].id = map(column[i].id);
    // Join runs of one id, looking only at the changed runs and their two neighbours, so a
    // long column pays for one edit, not for all its runs.
    const std::size_t from = lo > 0 ? lo - 1 : 0, to = std::min(hi + 1, column.size());
    std::size_t out = from + 1;
    for (std::size_t i = from + 1; i < to; ++i)
      if (column[i].id != column[out - 1].id) column[out++] = column[i];
    column.erase(column.begin() + std::ptrdiff_t(out), column.begin() + std::ptrdiff_t(to));
  }
  mergeBands(c1, c2);
}

void FormatGrid::modify(const Area& area, const std::function<void(CellFormat&)>& fn) {
  std::unordered_map<StyleId, StyleId> memo;
  mapIds(area, [&](StyleId id) {
    auto [it, added] = memo.try_emplace(id, id);
    if (added) {
      CellFormat f = styles_.get(id);
      fn(f);
      it->second = styles_.intern(f);
    }
    return it->second;
  });
}

void FormatGrid::modify(const std::vector<Area>& areas,
                        const std::function<void(CellFormat&)>& fn) {
  // Overlapping areas must not see `fn` twice.
  for (const Area& a : disjoint(areas)) modify(a, fn);
}

void FormatGrid::clear(const Area& area) {
  mapIds(area, [](StyleId) { return kDefaultStyle; });
}

void FormatGrid::forEachRun(const Area& area,
                            const std::function<void(const Area&, const CellFormat&)>& fn) const {
  const std::int32_t r1 = std::max(area.row1, 0), r2 = std::min(area.row2, kMaxRows - 1);
  const std::int32_t c1 = std::max(area.col1, 0), c2 = std::min(area.col2, kMaxCols - 1);
  if (r1 > r2 || c1 > c2) return;
  for (auto it = bandOf(c1); it != bands_.end() && it->first <= c2; ++it) {
    auto next = std::next(it);
    std::int32_t bandEnd = next == bands_.end() ? kMaxCols - 1 : next->first - 1;
    const Column& column = it->second;
    for (std::size_t i = 0; i < column.size(); ++i) {
      std::int32_t runEnd = i + 1 < column.size() ? column[i + 1].row - 1 : kMaxRows - 1;
      if (runEnd < r1) continue;
      if (column[i].row > r2) break;
      Area part = area;
      part.row1 = std::max(column[i].row, r1);
      part.row2 = std::min(runEnd, r2);
      part.col1 = std::max(it->first, c1);
      part.col2 = std::min(bandEnd, c2);
      fn(part, styles_.get(column[i].id));
    }
  }
}

std::vector<const CellFormat*> FormatGrid::distinctFormats(const std::vector<Area>& areas) const {
  std::vector<const CellFormat*> result;
  std::unordered_set<const CellFormat*> seenFormats;
  for (const Area& a : areas)
    forEachRun(a, [&](const Area&, const CellFormat& f) {
      if (seenFormats.insert(&f).second) result.push_back(&f);
    });
  return result;
}

void FormatGrid::modifySide(const Area& area, Side side, const std::function<void(Border&)>& fn) {
  modify(area, [&](CellFormat& f) { fn(f.border(side)); });
}

void FormatGrid::modifyBorder(const Area& area, std::int32_t index,
                              const std::function<void(Border&)>& fn) {
  auto strip = [&](std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2) {
    Area a = area;
    a.row1 = r1, a.col1 = c1, a.row2 = r2, a.col2 = c2;
    return a;
  };
  const std::int32_t r1 = area.row1, c1 = area.col1, r2 = area.row2, c2 = area.col2;
  auto outerLeft = [&] {
    modifySide(strip(r1, c1, r2, c1), Side::Left, fn);
    if (c1 > 0) modifySide(strip(r1, c1 - 1, r2, c1 - 1), Side::Right, fn);
  };
  auto outerRight = [&] {
    modifySide(strip(r1, c2, r2, c2), Side::Right, fn);
    if (c2 + 1 < kMaxCols) modifySide(strip(r1, c2 + 1, r2, c2 + 1), Side::Left, fn);
  };
  auto outerTop = [&] {
    modifySide(strip(r1, c1, r1, c2), Side::Top, fn);
    if (r1 > 0) modifySide(strip(r1 - 1, c1, r1 - 1, c2), Side::Bottom, fn);
  };
  auto outerBottom = [&] {
    modifySide(strip(r2, c1, r2, c2), Side::Bottom, fn);
    if (r2 + 1 < kMaxRows) modifySide(strip(r2 + 1, c1, r2 + 1, c2), Side::Top, fn);
  };
  switch (index) {
    case 0:
      modify(area, [&](CellFormat& f) {
        for (Side s : {Side::Left, Side::Top, Side::Bottom, Side::Right}) fn(f.border(s));
      });
      if (c1 > 0) modifySide(strip(r1, c1 - 1, r2, c1 - 1), Side::Right, fn);
      if (c2 + 1 < kMaxCols) modifySide(strip(r1, c2 + 1, r2, c2 + 1), Side::Left, fn);
      if (r1 > 0) modifySide(strip(r1 - 1, c1, r1 - 1, c2), Side::Bottom, fn);
      if (r2 + 1 < kMaxRows) modifySide(strip(r2 + 1, c1, r2 + 1, c2), Side::Top, fn);
      return;
    case xlEdgeLeft:
      return outerLeft();
    case xlEdgeRight:
      return outerRight();
    case xlEdgeTop:
      return outerTop();
    case xlEdgeBottom:
      return outerBottom();
    case xlInsideVertical:
      if (c2 > c1) {
        modifySide(strip(r1, c1, r2, c2 - 1), Side::Right, fn);
        modifySide(strip(r1, c1 + 1, r2, c2), Side::Left, fn);
      }
      return;
    case xlInsideHorizontal:
      if (r2 > r1) {
        modifySide(strip(r1, c1, r2 - 1, c2), Side::Bottom, fn);
        modifySide(strip(r1 + 1, c1, r2, c2), Side::Top, fn);
      }
      return;
    case xlDiagonalDown:
      return modifySide(area, Side::DiagonalDown, fn);
    case xlDiagonalUp:
      return modifySide(area, Side::DiagonalUp, fn);
    default:
      throw FormatError("Unable to get the Item property of the Borders class");
  }
}

void FormatGrid::forPairs(std::int32_t colA, std::int32_t colB, std::int32_t r1, std::int32_t r2,
                          const std::function<void(StyleId, StyleId)>& fn) const {
  static const Column kOffGrid{{0, kDefaultStyle}};
  const Column& a = colA >= 0 && colA < kMaxCols ? bandOf(colA)->second : kOffGrid;
  const Column& b = colB >= 0 && colB < kMaxCols ? bandOf(colB)->second : kOffGrid;
  std::int32_t row = r1;
  while (row <= r2) {
    auto nextStart = [&](const Column& c) {
      auto it = std::upper_bound(c.begin(), c.end(), row,
                                 [](std::int32_t r, const Run& run) { return r < run.row; });
      return it == c.end() ? kMaxRows : it->row;
    };
    fn(idIn(a, row), idIn(b, row));
    row = std::min(nextStart(a), nextStart(b));
  }
}

// Edges between column c and c + 1 for c in [c1, c2] (c may be -1 or the last column: the
// missing cell has no line). The cell left of an edge is primary.
void FormatGrid::collectVerticalEdges(std::int32_t c1, std::int32_t c2, std::int32_t r1,
                                      std::int32_t r2, std::vector<Border>& out) const {
  std::int32_t c = c1;
  while (c <= c2) {
    forPairs(c, c + 1, r1, r2, [&](StyleId left, StyleId right) {
      addDistinct(
          out, seen(styles_.get(left).border(Side::Right), styles_.get(right).border(Side::Left)));
    });
    if (c < 0) {
      c = 0;
      continue;
    }
    // Pairs of two columns of one band repeat the same runs, so one pair stands for all of
    // them; the next different pair is the band's last column with the next band's first.
    auto next = std::next(bandOf(c));
    std::int32_t last = next == bands_.end() ? kMaxCols - 1 : next->first - 1;
    c = c < last ? last : c + 1;
  }
}

// Edges between row r and r + 1 for r in [r1, r2] over columns c1..c2. The upper cell is
// primary.
void FormatGrid::collectHorizontalEdges(std::int32_t r1, std::int32_t r2, std::int32_t c1,
                                        std::int32_t c2, std::vector<Border>& out) const {
  for (auto it = bandOf(c1); it != bands_.end() && it->first <= c2; ++it) {
    const Column& column = it->second;
    std::int32_t r = r1;
    while (r <= r2) {
      StyleId upper = r >= 0 ? idIn(column, r) : kDefaultStyle;
      StyleId lower = r + 1 < kMaxRows ? idIn(column, r + 1) : kDefaultStyle;
      addDistinct(
          out, seen(styles_.get(upper).border(Side::Bottom), styles_.get(lower).border(Side::Top)));
      if (r < 0) {
        r = 0;
        continue;
      }
      // Rows inside one run pair the run with itself: jump to the run's last row.
      auto pos = std::upper_bound(column.begin(), column.end(), r,
                                  [](std::int32_t row, const Run& run) { return row < run.row; });
      std::int32_t runLast = pos == column.end() ? kMaxRows - 1 : pos->row - 1;
      r = r < runLast ? runLast : r + 1;
    }
  }
}

std::vector<Border> FormatGrid::bordersAt(const Area& area, std::int32_t index) const {
  std::vector<Border> out;
  const std::int32_t r1 = area.row1, c1 = area.col1, r2 = area.row2, c2 = area.col2;
  switch (index) {
    case 0:
      collectVerticalEdges(c1 - 1, c2, r1, r2, out);
      collectHorizontalEdges(r1 - 1, r2, c1, c2, out);
      break;
    case xlEdgeLeft: {
      // The range's own cells are primary on its edges.
      forPairs(c1, c1 - 1, r1, r2, [&](StyleId own, StyleId outside) {
        addDistinct(out, seen(styles_.get(own).border(Side::Left),
                              styles_.get(outside).border(Side::Right)));
      });
      break;
    }
    case xlEdgeRight:
      collectVerticalEdges(c2, c2, r1, r2, out);
      break;
    case xlEdgeTop: {
      for (auto it = bandOf(c1); it != bands_.end() && it->first <= c2; ++it) {
        StyleId own = idIn(it->second, r1);
        StyleId outside = r1 > 0 ? idIn(it->second, r1 - 1) : kDefaultStyle;
        addDistinct(out, seen(styles_.get(own).border(Side::Top),
                              styles_.get(outside).border(Side::Bottom)));
      }
      break;
    }
    case xlEdgeBottom:
      collectHorizontalEdges(r2, r2, c1, c2, out);
      break;
    case xlInsideVertical:
      if (c2 > c1) collectVerticalEdges(c1, c2 - 1, r1, r2, out);
      break;
    case xlInsideHorizontal:
      if (r2 > r1) collectHorizontalEdges(r1, r2 - 1, c1, c2, out);
      break;
    case xlDiagonalDown:
    case xlDiagonalUp:
      forEachRun(area, [&](const Area&, const CellFormat& f) {
        addDistinct(out, f.borders[std::size_t(sideIndex(index))]);
      });
      break;
    default:
      throw FormatError("Unable to get the Item property of the Borders class");
  }
  return out;
}

void FormatGrid::copyFrom(const FormatGrid& from, const Area& source, std::int32_t destRow,
                          std::int32_t destCol, bool transpose) {
  struct Piece {
    Area area;
    StyleId id;
  };
  std::vector<Piece> pieces;
  from.forEachRun(source, [&](const Area& part, const CellFormat& f) {
    Area dest = part;
    std::int32_t dr1 = part.row1 - source.row1, dr2 = part.row2 - source.row1;
    std::int32_t dc1 = part.col1 - source.col1, dc2 = part.col2 - source.col1;
    if (transpose) {
      std::swap(dr1, dc1);
      std::swap(dr2, dc2);
    }
    dest.row1 = destRow + dr1, dest.row2 = destRow + dr2;
    dest.col1 = destCol + dc1, dest.col2 = destCol + dc2;
    pieces.push_back({dest, styles_.intern(transpose ? transposed(f) : f)});
  });
  for (const Piece& p : pieces) mapIds(p.area, [id = p.id](StyleId) { return id; });
}

bool FormatGrid::copyDown(const FormatGrid& from, const Area& source, const Area& dest, bool transpose) {
  struct Piece {
    Area area;
    StyleId id;
  };
  std::vector<Piece> pieces;
  bool whole = true;
  from.forEachRun(source, [&](const Area& part, const CellFormat& f) {
    whole = whole && (transpose ? part.col1 == source.col1 && part.col2 == source.col2
                                : part.row1 == source.row1 && part.row2 == source.row2);
    if (!whole) return;
    const std::int32_t d1 = transpose ? part.row1 - source.row1 : part.col1 - source.col1;
    const std::int32_t d2 = transpose ? part.row2 - source.row1 : part.col2 - source.col1;
    pieces.push_back({Area{dest.sheet, dest.row1, dest.col1 + d1, dest.row2, dest.col1 + d2},
                      styles_.intern(transpose ? transposed(f) : f)});
  });
  if (!whole) return false;
  for (const Piece& p : pieces) mapIds(p.area, [id = p.id](StyleId) { return id; });
  return true;
}

namespace {

// Sorts out a column rebuilt from shifted runs: later runs win on equal starts, runs past
// the grid go, neighbours of one id join.
template <class Run>
std::vector<Run> tidy(const std::vector<Run>& runs, std::int32_t limit) {
  std::vector<Run> out;
  for (const Run& run : runs) {
    if (run.row >= limit) break;
    if (!out.empty() && out.back().row == run.row) out.pop_back();
    if (!out.empty() && out.back().id == run.id) continue;
    out.push_back(run);
  }
  return out;
}

}  // namespace

void FormatGrid::insertRows(std::int32_t row, std::int32_t count) {
  if (count <= 0 || row < 0 || row >= kMaxRows) return;
  for (auto& [key, column] : bands_) {
    StyleId inserted = idIn(column, row > 0 ? row - 1 : row);
    Column next;
    for (const Run& run : column)
      if (run.row < row) next.push_back(run);
    next.push_back({row, inserted});
    next.push_back({row + count, idIn(column, row)});
    for (const Run& run : column)
      if (run.row > row) next.push_back({run.row + count, run.id});
    column = tidy(next, kMaxRows);
  }
  mergeBands(0, kMaxCols);
}

void FormatGrid::deleteRows(std::int32_t row, std::int32_t count) {
  if (count <= 0 || row < 0 || row >= kMaxRows) return;
  count = std::min(count, kMaxRows - row);
  for (auto& [key, column] : bands_) {
    Column next;
    for (const Run& run : column)
      if (run.row < row) next.push_back(run);
    next.push_back({row, row + count < kMaxRows ? idIn(column, row + count) : kDefaultStyle});
    for (const Run& run : column)
      if (run.row > row + count) next.push_back({run.row - count, run.id});
    next.push_back({kMaxRows - count, kDefaultStyle});
    column = tidy(next, kMaxRows);
  }
  mergeBands(0, kMaxCols);
}

void FormatGrid::insertColumns(std::int32_t col, std::int32_t count) {
  if (count <= 0 || col < 0 || col >= kMaxCols) return;
  splitBand(col);
  Column inserted = bandOf(col > 0 ? col - 1 : col)->second;
  Bands next;
  for (auto& [key, column] : bands_) {
    if (key < col)
      next.emplace(key, std::move(column));
    else if (key + count < kMaxCols)
      next.emplace(key + count, std::move(column));
  }
  next[col] = std::move(inserted);
  bands_ = std::move(next);
  mergeBands(0, kMaxCols);
}

void FormatGrid::deleteColumns(std::int32_t col, std::int32_t count) {
  if (count <= 0 || col < 0 || col >= kMaxCols) return;
  count = std::min(count, kMaxCols - col);
  splitBand(col);
  splitBand(col + count);
  Bands next;
  for (auto& [key, column] : bands_) {
    if (key < col)
      next.emplace(key, std::move(column));
    else if (key >= col + count)
      next.emplace(key - count, std::move(column));
  }
  next.emplace(kMaxCols - count, Column{{0, kDefaultStyle}});
  bands_ = std::move(next);
  mergeBands(0, kMaxCols);
}

}  // namespace platform::sheet
