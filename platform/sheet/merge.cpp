#include "platform/sheet/merge.h"

#include <algorithm>

namespace platform::sheet {

namespace {

Area hull(const Area& a, const Area& b) {
  Area h = a;
  h.row1 = std::min(a.row1, b.row1);
  h.col1 = std::min(a.col1, b.col1);
  h.row2 = std::max(a.row2, b.row2);
  h.col2 = std::max(a.col2, b.col2);
  return h;
}

}  // namespace

std::vector<std::size_t> MergeStore::meeting(const Area& area) const {
  std::vector<std::size_t> at;
  index_.meeting(area, [&](std::size_t i, const Area&) { at.push_back(i); });
  std::sort(at.begin(), at.end());
  return at;
}

void MergeStore::reindex() {
  index_.clear();
  for (std::size_t i = 0; i < merged_.size(); ++i) index_.add(merged_[i], i);
}

void MergeStore::merge(const Area& area, bool across) {
  if (across && area.rows() > 1) {
    for (std::int32_t r = area.row1; r <= area.row2; ++r) {
      Area row = area;
      row.row1 = row.row2 = r;
      merge(row, false);
    }
    return;
  }
  Area grown = area;
  bool met = false;
  for (bool changed = true; changed;) {
    changed = false;
    const Area probe = grown;
    index_.meeting(probe, [&](std::size_t, const Area& m) {
      met = true;
      if (hull(m, grown) != grown) {
        grown = hull(m, grown);
        changed = true;
      }
    });
  }
  if (met) {
    std::erase_if(merged_, [&](const Area& m) { return overlaps(m, grown); });
    reindex();
  }
  if (grown.count() > 1) {
    index_.add(grown, merged_.size());
    merged_.push_back(grown);
  }
}

void MergeStore::unmerge(const Area& area) {
  if (std::erase_if(merged_, [&](const Area& m) { return overlaps(m, area); })) reindex();
}

Area MergeStore::mergeArea(const Area& cell) const {
  const Area at{cell.sheet, cell.row1, cell.col1, cell.row1, cell.col1};
  for (std::size_t i : meeting(at)) {
    Area m = merged_[i];
    m.sheet = cell.sheet;
    return m;
  }
  return at;
}

std::optional<bool> MergeStore::mergeCells(const std::vector<Area>& areas) const {
  std::vector<Area> cells = disjoint(areas);
  std::int64_t total = 0, inMerged = 0;
  for (const Area& a : cells) {
    total += a.count();
    index_.meeting(a, [&](std::size_t, const Area& m) { inMerged += intersect(a, m)->count(); });
  }
  if (inMerged == 0) return false;
  if (inMerged == total) return true;
  return std::nullopt;
}

std::vector<Area> MergeStore::touching(const Area& area) const {
  std::vector<Area> out;
  for (std::size_t i : meeting(area)) out.push_back(merged_[i]);
  return out;
}

void MergeStore::shift(bool rows, std::int32_t at, std::int32_t count) {
  std::vector<Area> moved;
  for (const Area& m : merged_)
    if (auto s = shiftArea(m, rows, at, count); s && s->count() > 1) moved.push_back(*s);
  merged_ = std::move(moved);
  reindex();
}

}  // namespace platform::sheet
