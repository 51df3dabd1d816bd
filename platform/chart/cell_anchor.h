#pragma once
// Where a drawing is tied to the cells under it: the cell of a corner and the offset into
// that cell, as .xlsx drawings keep their markers. The sheet gives the positions of its
// columns and rows through CellPositions, so a chart that moves with its cells finds its
// place again after a column is widened or a row grows.

#include <cstdint>

namespace platform::chart {

struct CellAnchor {
  std::int32_t col = 0, row = 0;       // 0-based
  double colOffset = 0, rowOffset = 0;  // points into the cell
  bool operator==(const CellAnchor&) const = default;
};

class CellPositions {
 public:
  virtual ~CellPositions() = default;
  // The left edge of a column and the top edge of a row, in points from the sheet's corner.
  virtual double columnLeft(std::int32_t col) const = 0;
  virtual double rowTop(std::int32_t row) const = 0;

  // The cell that holds the point (x, y) of the sheet and the offset into it; a point left
  // of or above the sheet is its corner.
  CellAnchor anchorAt(double x, double y) const;
  // The point an anchor stands for. An offset larger than its cell now is (the column was
  // made narrower) ends at the cell's far edge.
  double x(const CellAnchor& a) const;
  double y(const CellAnchor& a) const;
};

}  // namespace platform::chart
