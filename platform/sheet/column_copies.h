#pragma once
// Copies of stretches of single columns, taken while a block of formulas is computed row by
// row. The areas of one column a block reads, such as an OFFSET window that slides down a row
// with each cell, are read from one copy of that column's cells instead of through the store
// and the out-of-date checks at every read. A copy holds only cells that were up to date when
// they were copied (constants, and formula cells with their shown values), and grows at its
// end as the computation goes down; the calculator drops every copy when any cell may change
// (cells marked out of date, a computation's start and end), so a copy always holds what the
// store would give.

#include <cstdint>
#include <vector>

#include "platform/formula/eval_context.h"
#include "platform/formula/value.h"

namespace platform::sheet {

class CellStore;

class ColumnCopies {
 public:
  struct Copy {
    formula::SheetId sheet = 0;
    std::int32_t col = 0;
    std::int32_t row1 = 0;  // the first row held
    // Per row: the number, or the index in `others` of another stored value; and its kind.
    std::vector<double> numbers;
    std::vector<std::uint8_t> kinds;
    std::vector<formula::Value> others;
    std::int32_t row2() const { return row1 + static_cast<std::int32_t>(kinds.size()) - 1; }
  };

  // The copy of column `col` of `sheet` holding `area`'s rows (one column), grown from `store`
  // where its cells are up to date, never past `area.row2 + ahead`; null when the cells of `area`
  // are not all up to date (the caller then reads them as usual, bringing them up to date).
  // An area starting past a copy's end, or before its start, begins a new copy.
  const Copy* find(const formula::Area& area, const CellStore& store, std::int32_t ahead);
  // Visits `area`'s stored cells from `copy` (as find gave it) as CellVisitor is visited
  // by the calculator: runs of numbers through numbers(), any other stored cell through cell().
  // While a visit goes on, find gives no copy and the copies are dropped only when it ends, so
  // a visitor reading cells again never meets a copy changing under it.
  bool visit(const Copy& copy, const formula::Area& area, formula::CellVisitor& visitor);
  void clear() {
    if (visiting_ > 0) dropLater_ = true;
    else copies_.clear();
  }

 private:
  static constexpr std::uint8_t kNone = 0, kNumber = 1, kOther = 2;
  // At most this many columns are held; a new one takes the place of the oldest.
  static constexpr std::size_t kMaxCopies = 8;
  // A copy grows this many rows past what is read at first.
  static constexpr std::int64_t kGrowRows = 4096;

  // Appends rows up to `last` to `c` from `store` while they are up to date.
  static void grow(Copy& c, const CellStore& store, std::int32_t last);

  std::vector<Copy> copies_;
  std::size_t next_ = 0;  // the copy a new one replaces when kMaxCopies are held
  int visiting_ = 0;
  bool dropLater_ = false;
};

}  // namespace platform::sheet
