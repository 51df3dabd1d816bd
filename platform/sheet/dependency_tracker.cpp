#include "platform/sheet/dependency_tracker.h"

#include <algorithm>
#include <functional>

namespace platform::sheet {

using formula::Area;

DependencyTracker::DependencyTracker() = default;
DependencyTracker::~DependencyTracker() = default;

std::size_t DependencyTracker::AreaHash::operator()(const Area& a) const {
  std::uint64_t h = a.sheet;
  for (std::int32_t v : {a.row1, a.col1, a.row2, a.col2})
    h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(v);
  return static_cast<std::size_t>(h ^ (h >> 29));
}

Area DependencyTracker::extent(const UnitRead& read, std::int32_t rows) {
  Area a = read.area;
  if (read.follows || read.grows) a.row2 = std::min(formula::kMaxRows - 1, a.row2 + rows - 1);
  return a;
}

void DependencyTracker::listen(Sheets& sheets, CellKey unit, const UnitRead& read, std::int32_t rows) {
  const Area area = extent(read, rows);
  if (area.sheet == formula::kNoSheet) return;
  SheetIndex& index = sheets[area.sheet];
  auto [it, inserted] = index.areas.try_emplace(area);
  AreaEntry& entry = it->second;
  if (inserted) {
    entry.area = area;
    if (area.cols() > kWideColumns) {
      if (area.rows() > kShortRows) index.wide.insert(&entry);
      else index.wideByRow.emplace(area.row1, &entry);
    } else {
      for (std::int32_t c = area.col1; c <= area.col2; ++c) {
        ColumnIndex& column = index.byColumn[c];
        if (area.rows() > kShortRows) column.tall.insert(&entry);
        else column.shortByRow.emplace(area.row1, &entry);
      }
    }
  }
  entry.listeners[unit] = Listener{rows, read.area.row1, read.area.row2, read.follows, read.grows};
}

namespace {
// Drops `entry` from an index by first row.
template <class Entry>
void eraseEntry(std::multimap<std::int32_t, Entry*>& byRow, std::int32_t row, const Entry* entry) {
  auto [from, to] = byRow.equal_range(row);
  for (auto it = from; it != to; ++it)
    if (it->second == entry) {
      byRow.erase(it);
      return;
    }
}
}  // namespace

void DependencyTracker::unlisten(Sheets& sheets, CellKey unit, const UnitRead& read, std::int32_t rows) {
  const Area area = extent(read, rows);
  auto sit = sheets.find(area.sheet);
  if (sit == sheets.end()) return;
  SheetIndex& index = sit->second;
  auto it = index.areas.find(area);
  if (it == index.areas.end()) return;
  AreaEntry& entry = it->second;
  entry.listeners.erase(unit);
  if (!entry.listeners.empty()) return;
  if (area.cols() > kWideColumns) {
    if (area.rows() > kShortRows) index.wide.erase(&entry);
    else eraseEntry(index.wideByRow, area.row1, &entry);
  } else {
    for (std::int32_t c = area.col1; c <= area.col2; ++c) {
      auto b = index.byColumn.find(c);
      if (b == index.byColumn.end()) continue;
      ColumnIndex& column = b->second;
      if (area.rows() > kShortRows) {
        column.tall.erase(&entry);
      } else {
        eraseEntry(column.shortByRow, area.row1, &entry);
      }
      if (column.empty()) index.byColumn.erase(b);
    }
  }
  index.areas.erase(it);
  if (index.areas.empty()) sheets.erase(sit);
}

std::vector<UnitRead> DependencyTracker::joinReads(const std::vector<UnitRead>& in, std::int32_t rows) {
  // One listener per area read: reads of the same whole area join, and a read that is the
  // same for every cell makes the join so.
  std::vector<UnitRead> reads;
  for (const UnitRead& r : in) {
    if (r.area.sheet == formula::kNoSheet) continue;
    const Area e = extent(r, rows);
    auto same = std::find_if(reads.begin(), reads.end(), [&](const UnitRead& x) { return extent(x, rows) == e; });
    if (same == reads.end()) reads.push_back(r);
    else if (same->follows != r.follows || same->grows != r.grows) *same = UnitRead{e, false};
  }
  return reads;
}

void DependencyTracker::add(CellKey unit, UnitPrecedents precedents) {
  remove(unit);
  precedents.areas = joinReads(precedents.areas, precedents.rows);
  for (const UnitRead& r : precedents.areas) listen(sheets_, unit, r, precedents.rows);
  for (const std::string& n : precedents.names) nameListeners_[n].insert(unit);
  if (precedents.isVolatile) volatile_.insert(unit);
  if (precedents.resolves) resolving_.insert(unit);
  if (precedents.byName) byName_.insert(unit);
  byUnit_.emplace(unit, std::move(precedents));
}

void DependencyTracker::remove(CellKey unit) {
  auto it = byUnit_.find(unit);
  if (it == byUnit_.end()) return;
  for (const UnitRead& r : it->second.areas) unlisten(sheets_, unit, r, it->second.rows);
  for (const std::string& n : it->second.names) {
    auto l = nameListeners_.find(n);
    if (l == nameListeners_.end()) continue;
    l->second.erase(unit);
    if (l->second.empty()) nameListeners_.erase(l);
  }
  volatile_.erase(unit);
  resolving_.erase(unit);
  byName_.erase(unit);
  byUnit_.erase(it);
}

const UnitPrecedents* DependencyTracker::precedents(CellKey unit) const {
  auto it = byUnit_.find(unit);
  return it == byUnit_.end() ? nullptr : &it->second;
}

namespace {
bool meets(const Area& a, const Area& b) {
  return a.row1 <= b.row2 && b.row1 <= a.row2 && a.col1 <= b.col2 && b.col1 <= a.col2;
}
}  // namespace

void DependencyTracker::dependentsOf(const Area& area, std::vector<Dependent>& out) const {
  collect(sheets_, area, out);
}

void DependencyTracker::collect(const Sheets& sheets, const Area& area, std::vector<Dependent>& out) {
  auto sit = sheets.find(area.sheet);
  if (sit == sheets.end()) return;
  const SheetIndex& index = sit->second;
  auto collect = [&](const AreaEntry* e) {
    if (!meets(e->area, area)) return;
    for (const auto& [unit, l] : e->listeners) {
      if (l.grows) {
        // Cell k of the block reads rows row1 .. row2 + k.
        out.push_back({unit, std::max(0, area.row1 - l.row2), l.rows - 1});
        continue;
      }
      if (!l.follows) {
        out.push_back({unit, 0, l.rows - 1});
        continue;
      }
      // Cell k of the block reads rows row1 + k .. row2 + k.
      const std::int32_t first = std::max(0, area.row1 - l.row2);
      const std::int32_t last = std::min(l.rows - 1, area.row2 - l.row1);
      if (first <= last) out.push_back({unit, first, last});
    }
  };
  if (area.cols() <= kWideColumns) {
    std::unordered_set<const AreaEntry*> seen;
    for (std::int32_t c = area.col1; c <= area.col2; ++c) {
      auto b = index.byColumn.find(c);
      if (b == index.byColumn.end()) continue;
      const ColumnIndex& column = b->second;
      auto visit = [&](const AreaEntry* e) {
        if (area.cols() == 1 || e->area.cols() == 1 || seen.insert(e).second) collect(e);
      };
      for (auto it = column.shortByRow.lower_bound(area.row1 - kShortRows + 1);
           it != column.shortByRow.end() && it->first <= area.row2; ++it)
        visit(it->second);
      for (const AreaEntry* e : column.tall) visit(e);
    }
    for (auto it = index.wideByRow.lower_bound(area.row1 - kShortRows + 1);
         it != index.wideByRow.end() && it->first <= area.row2; ++it)
      collect(it->second);
    for (const AreaEntry* e : index.wide) collect(e);
  } else {
    for (const auto& [a, e] : index.areas) collect(&e);
  }
}

void DependencyTracker::dependentsOfName(const std::string& nameKey,
                                         std::vector<CellKey>& out) const {
  auto it = nameListeners_.find(nameKey);
  if (it != nameListeners_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
}

std::vector<CellKey> DependencyTracker::unitsOn(formula::SheetId sheet) const {
  std::vector<CellKey> out;
  for (const auto& [k, p] : byUnit_)
    if (cellOf(k).sheet == sheet) out.push_back(k);
  return out;
}

std::size_t DependencyTracker::areaCount() const {
  std::size_t n = 0;
  for (const auto& [s, index] : sheets_) n += index.areas.size();
  return n;
}

// ---- What OFFSET and INDIRECT resolved to ----

namespace {
Area shifted(Area a, std::int32_t rows) {
  a.row1 += rows;
  a.row2 += rows;
  return a;
}

// The reads of run `b`, starting `rowsOfA` rows below run `a`, joined to a's when every read
// pairs up: the same area for every cell, or one moving down a row with each cell. A run of
// one cell has no following reads yet, so it may join either way.
bool joinRuns(std::vector<UnitRead>& a, std::int32_t rowsOfA, const std::vector<UnitRead>& b, std::int32_t rowsOfB) {
  if (a.size() != b.size()) return false;
  std::vector<UnitRead> joined = a;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const UnitRead& x = a[i];
    const UnitRead& y = b[i];
    if (!x.follows && !y.follows && x.area == y.area) continue;
    if ((x.follows || rowsOfA == 1) && (y.follows || rowsOfB == 1) && y.area == shifted(x.area, rowsOfA)) {
      joined[i].follows = true;
      continue;
    }
    return false;
  }
  a = std::move(joined);
  return true;
}
}  // namespace

void DependencyTracker::addRun(formula::SheetId sheet, std::int32_t col, std::int32_t row1, ResolvedRun run) {
  ColumnRuns& runs = runs_[columnKey(sheet, col)];
  // Joined to the run just above and the one just below where they read alike.
  auto below = runs.find(run.row2 + 1);
  if (below != runs.end() &&
      joinRuns(run.reads, run.rows(row1), below->second.reads, below->second.rows(below->first))) {
    run.row2 = below->second.row2;
    eraseRun(sheet, col, runs, below);
  }
  auto above = runs.lower_bound(row1);
  if (above != runs.begin()) {
    --above;
    if (above->second.row2 == row1 - 1) {
      std::vector<UnitRead> reads = above->second.reads;
      if (joinRuns(reads, above->second.rows(above->first), run.reads, run.rows(row1))) {
        const std::int32_t start = above->first;
        eraseRun(sheet, col, runs, above);
        row1 = start;
        run.reads = std::move(reads);
      }
    }
  }
  run.reads = joinReads(run.reads, run.rows(row1));
  const CellKey key = cellKey(sheet, row1, col);
  for (const UnitRead& r : run.reads) listen(resolvedSheets_, key, r, run.rows(row1));
  runs.emplace(row1, std::move(run));
}

void DependencyTracker::eraseRun(formula::SheetId sheet, std::int32_t col, ColumnRuns& runs, ColumnRuns::iterator it) {
  const CellKey key = cellKey(sheet, it->first, col);
  for (const UnitRead& r : it->second.reads) unlisten(resolvedSheets_, key, r, it->second.rows(it->first));
  runs.erase(it);
}

void DependencyTracker::cutRuns(formula::SheetId sheet, std::int32_t col, std::int32_t row1, std::int32_t row2) {
  auto c = runs_.find(columnKey(sheet, col));
  if (c == runs_.end()) return;
  ColumnRuns& runs = c->second;
  auto it = runs.upper_bound(row1);
  if (it != runs.begin()) --it;
  std::vector<std::pair<std::int32_t, ResolvedRun>> kept;
  while (it != runs.end() && it->first <= row2) {
    if (it->second.row2 < row1) {
      ++it;
      continue;
    }
    const std::int32_t start = it->first;
    const ResolvedRun run = it->second;
    auto next = std::next(it);
    eraseRun(sheet, col, runs, it);
    it = next;
    if (start < row1) kept.push_back({start, ResolvedRun{row1 - 1, run.reads}});
    if (run.row2 > row2) {
      ResolvedRun rest{run.row2, run.reads};
      for (UnitRead& r : rest.reads)
        if (r.follows) r.area = shifted(r.area, row2 + 1 - start);
      kept.push_back({row2 + 1, std::move(rest)});
    }
  }
  for (auto& [start, run] : kept) {
    run.reads = joinReads(run.reads, run.rows(start));
    const CellKey key = cellKey(sheet, start, col);
    for (const UnitRead& r : run.reads) listen(resolvedSheets_, key, r, run.rows(start));
    runs.emplace(start, std::move(run));
  }
  if (runs.empty()) runs_.erase(c);
}

void DependencyTracker::setResolved(formula::SheetId sheet, std::int32_t col, std::int32_t row1,
                                    const std::vector<std::vector<Area>>& reads) {
  if (reads.empty()) return;
  const std::int32_t row2 = row1 + static_cast<std::int32_t>(reads.size()) - 1;
  cutRuns(sheet, col, row1, row2);
  // Cell by cell into runs, each joined to the one above where they read alike.
  std::int32_t start = row1;
  ResolvedRun run;
  for (std::int32_t k = 0; k < static_cast<std::int32_t>(reads.size()); ++k) {
    std::vector<UnitRead> cell;
    for (const Area& a : reads[static_cast<std::size_t>(k)])
      if (std::none_of(cell.begin(), cell.end(), [&](const UnitRead& r) { return r.area == a; }))
        cell.push_back({a, false});
    if (k > 0 && joinRuns(run.reads, run.rows(start), cell, 1)) {
      run.row2 = row1 + k;
      continue;
    }
    if (k > 0) addRun(sheet, col, start, std::move(run));
    start = row1 + k;
    run = ResolvedRun{start, std::move(cell)};
  }
  addRun(sheet, col, start, std::move(run));
}

void DependencyTracker::dropResolved(const Area& area) {
  if (runs_.empty()) return;
  std::vector<std::int32_t> cols;
  if (area.cols() <= 64) {
    for (std::int32_t c = area.col1; c <= area.col2; ++c)
      if (runs_.count(columnKey(area.sheet, c))) cols.push_back(c);
  } else {
    for (const auto& [k, runs] : runs_) {
      const formula::CellRef at = cellOf(k);
      if (at.sheet == area.sheet && at.col >= area.col1 && at.col <= area.col2) cols.push_back(at.col);
    }
  }
  for (std::int32_t c : cols) cutRuns(area.sheet, c, area.row1, area.row2);
}

std::vector<std::pair<std::int32_t, std::int32_t>> DependencyTracker::unresolved(formula::SheetId sheet, std::int32_t col,
                                                                                 std::int32_t row1, std::int32_t row2) const {
  std::vector<std::pair<std::int32_t, std::int32_t>> out;
  auto c = runs_.find(columnKey(sheet, col));
  std::int32_t from = row1;
  if (c != runs_.end()) {
    const ColumnRuns& runs = c->second;
    auto it = runs.upper_bound(row1);
    if (it != runs.begin()) --it;
    for (; it != runs.end() && it->first <= row2 && from <= row2; ++it) {
      if (it->second.row2 < from) continue;
      if (it->first > from) out.push_back({from, it->first - 1});
      from = it->second.row2 + 1;
    }
  }
  if (from <= row2) out.push_back({from, row2});
  return out;
}

void DependencyTracker::resolvedReadersOf(const Area& area, std::vector<Area>& out) const {
  std::vector<Dependent> found;
  collect(resolvedSheets_, area, found);
  for (const Dependent& d : found) {
    const formula::CellRef start = cellOf(d.unit);
    out.push_back(Area{start.sheet, start.row + d.first, start.col, start.row + d.last, start.col});
  }
}

void DependencyTracker::resolvedBy(formula::SheetId sheet, std::int32_t col, std::int32_t row1, std::int32_t row2,
                                   std::vector<Area>& out) const {
  auto c = runs_.find(columnKey(sheet, col));
  if (c == runs_.end()) return;
  const ColumnRuns& runs = c->second;
  auto it = runs.upper_bound(row1);
  if (it != runs.begin()) --it;
  for (; it != runs.end() && it->first <= row2; ++it) {
    if (it->second.row2 < row1) continue;
    // The cells of the run asked for: from the first to the last of them.
    const std::int32_t first = std::max(row1, it->first) - it->first;
    const std::int32_t last = std::min(row2, it->second.row2) - it->first;
    for (const UnitRead& r : it->second.reads) {
      Area a = shifted(r.area, r.follows ? first : 0);
      if (r.follows) a.row2 = std::min(formula::kMaxRows - 1, a.row2 + last - first);
      out.push_back(a);
    }
  }
}

void DependencyTracker::dropResolvedOf(const std::vector<formula::SheetId>& sheets, std::vector<Area>& readersElsewhere) {
  auto among = [&](formula::SheetId s) { return std::find(sheets.begin(), sheets.end(), s) != sheets.end(); };
  std::vector<Area> cuts;
  for (const auto& [k, runs] : runs_) {
    const formula::CellRef at = cellOf(k);
    if (among(at.sheet)) {
      cuts.push_back(Area{at.sheet, 0, at.col, formula::kMaxRows - 1, at.col});
      continue;
    }
    for (const auto& [row1, run] : runs)
      if (std::any_of(run.reads.begin(), run.reads.end(), [&](const UnitRead& r) { return among(r.area.sheet); })) {
        cuts.push_back(Area{at.sheet, row1, at.col, run.row2, at.col});
        readersElsewhere.push_back(cuts.back());
      }
  }
  for (const Area& a : cuts) cutRuns(a.sheet, a.col1, a.row1, a.row2);
}

std::size_t DependencyTracker::resolvedRunCount() const {
  std::size_t n = 0;
  for (const auto& [k, runs] : runs_) n += runs.size();
  return n;
}

}  // namespace platform::sheet
