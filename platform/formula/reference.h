#pragma once
// Cell and range coordinates. Rows and columns count from 0; the grid is the xlsx grid.

#include <cstdint>
#include <vector>

namespace platform::formula {

inline constexpr std::int32_t kMaxRows = 1048576;
inline constexpr std::int32_t kMaxCols = 16384;
// Largest array an operation may build (four whole columns); beyond it the result is #NUM!
// rather than an allocation that exhausts memory (a whole column times a whole row).
inline constexpr std::int64_t kMaxArrayCells = std::int64_t(4) * kMaxRows;

// Sheets are numbered across the whole application (every open workbook), so one id
// names a sheet of any workbook. Ids are never reused while the application lives.
using SheetId = std::uint32_t;
inline constexpr SheetId kNoSheet = 0xFFFFFFFFu;  // a sheet that was deleted: #REF!

struct CellRef {
  SheetId sheet = kNoSheet;
  std::int32_t row = 0;
  std::int32_t col = 0;
  bool operator==(const CellRef&) const = default;
};

// An inclusive rectangle on one sheet, row1 <= row2 and col1 <= col2.
struct Area {
  SheetId sheet = kNoSheet;
  std::int32_t row1 = 0, col1 = 0, row2 = 0, col2 = 0;

  std::int32_t rows() const { return row2 - row1 + 1; }
  std::int32_t cols() const { return col2 - col1 + 1; }
  std::int64_t count() const { return std::int64_t(rows()) * cols(); }
  bool contains(std::int32_t r, std::int32_t c) const {
    return r >= row1 && r <= row2 && c >= col1 && c <= col2;
  }
  bool operator==(const Area&) const = default;
};

// A reference as a formula sees it: one area, or several (a union or a multi-area range).
struct Reference {
  std::vector<Area> areas;
  bool isSingleArea() const { return areas.size() == 1; }
  bool operator==(const Reference&) const = default;
};

}  // namespace platform::formula
