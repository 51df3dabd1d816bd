#include "platform/chart/cell_anchor.h"

#include <algorithm>

#include "platform/formula/reference.h"

namespace platform::chart {

namespace {

// The last index of 0..count-1 whose start is at or before `at` (starts never decrease).
template <class Start>
std::int32_t lastAtOrBefore(double at, std::int32_t count, Start start) {
  std::int32_t lo = 0, hi = count - 1;
  while (lo < hi) {
    const std::int32_t mid = lo + (hi - lo + 1) / 2;
    if (start(mid) <= at) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

}  // namespace

CellAnchor CellPositions::anchorAt(double x, double y) const {
  x = std::max(0.0, x);
  y = std::max(0.0, y);
  CellAnchor a;
  a.col = lastAtOrBefore(x, formula::kMaxCols, [&](std::int32_t c) { return columnLeft(c); });
  a.row = lastAtOrBefore(y, formula::kMaxRows, [&](std::int32_t r) { return rowTop(r); });
  a.colOffset = x - columnLeft(a.col);
  a.rowOffset = y - rowTop(a.row);
  return a;
}

double CellPositions::x(const CellAnchor& a) const {
  const double left = columnLeft(a.col);
  const double right = a.col + 1 < formula::kMaxCols ? columnLeft(a.col + 1) : left + a.colOffset;
  return std::min(left + a.colOffset, right);
}

double CellPositions::y(const CellAnchor& a) const {
  const double top = rowTop(a.row);
  const double bottom = a.row + 1 < formula::kMaxRows ? rowTop(a.row + 1) : top + a.rowOffset;
  return std::min(top + a.rowOffset, bottom);
}

}  // namespace platform::chart
