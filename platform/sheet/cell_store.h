#pragma once
// Cell contents of one worksheet, stored per column in typed blocks: a run of numbers down a
// column is one contiguous array of doubles, so a column of a million numbers costs eight
// bytes a cell plus slack. Empty cells are not stored; the grid is sparse.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/formula/formula.h"

namespace platform::sheet {

enum class CellKind : std::uint8_t { Empty, Number, Text, Boolean, Error, Formula };

// A multi-cell array formula: one formula computed once for its whole area.
struct ArrayGroup {
  formula::FormulaPtr formula;
  formula::Area area;
  formula::Array result;  // the last computed result, in the formula's own shape
};

// A formula cell: the shared parsed formula, the value it showed when last computed and, for
// the cells of an array formula, the group they belong to.
struct FormulaCell {
  formula::FormulaPtr formula;
  formula::Value cached = formula::Value(0.0);
  std::shared_ptr<ArrayGroup> array;
};

// What one stored cell holds, without copying it.
struct CellView {
  CellKind kind = CellKind::Empty;
  double number = 0;
  const std::string* text = nullptr;
  bool boolean = false;
  formula::ErrorCode error = formula::ErrorCode::NA;
  FormulaCell* formula = nullptr;

  bool empty() const { return kind == CellKind::Empty; }
  // The constant's value; a formula cell gives its cached value.
  formula::Value value() const;
};

// A stretch of same-kind cells in one column, as a view into the block holding them.
struct CellRun {
  std::int32_t row = 0;
  std::int32_t count = 0;
  CellKind kind = CellKind::Empty;
  const double* numbers = nullptr;
  const std::string* texts = nullptr;
  const std::uint8_t* booleans = nullptr;
  const formula::ErrorCode* errors = nullptr;
  FormulaCell* formulas = nullptr;

  CellView at(std::int32_t i) const;
};

class Column {
 public:
  CellView get(std::int32_t row) const;
  FormulaCell* formulaAt(std::int32_t row);

  void setNumber(std::int32_t row, double v) { put(row, v); }
  void setText(std::int32_t row, std::string v) { put(row, std::move(v)); }
  void setBoolean(std::int32_t row, bool v) { put(row, static_cast<std::uint8_t>(v)); }
  void setError(std::int32_t row, formula::ErrorCode v) { put(row, v); }
  void setFormula(std::int32_t row, FormulaCell v) { put(row, std::move(v)); }
  void erase(std::int32_t row) { eraseRows(row, row); }
  void eraseRows(std::int32_t row1, std::int32_t row2);
  // Moves every cell at or below `row` down by `n` rows (up when `n` is negative, after the
  // rows it covers were erased); cells pushed past the grid's last row are dropped.
  void shiftRows(std::int32_t row, std::int32_t n);

  // Calls f(const CellRun&) for the stored runs clipped to rows row1..row2, top to bottom;
  // stops when f returns false. Returns false when stopped.
  template <typename F>
  bool forEachRun(std::int32_t row1, std::int32_t row2, F&& f) const;

  bool empty() const { return blocks_.empty(); }
  // Changes with every change of the column's cells (a cell stored, erased or moved); never
  // the same for two states of any column, so a reader may keep what it read with it. The
  // values formula cells compute are not changes of the column.
  std::uint64_t version() const { return version_; }
  std::int32_t firstRow() const { return blocks_.front().start; }
  std::int32_t lastRow() const { return blocks_.back().end() - 1; }
  std::size_t cellCount() const;
  std::size_t blockCount() const { return blocks_.size(); }
  std::size_t memoryBytes() const;
  // The first stored row at or after `row` (-1 when none) and the last row of the unbroken
  // stretch of stored cells that holds `row`.
  std::int32_t nextStored(std::int32_t row) const;
  std::int32_t prevStored(std::int32_t row) const;
  std::int32_t stretchEnd(std::int32_t row) const;
  std::int32_t stretchStart(std::int32_t row) const;

 private:
  // Block kinds in CellKind order, Number first.
  using Data = std::variant<std::vector<double>, std::vector<std::string>,
                            std::vector<std::uint8_t>, std::vector<formula::ErrorCode>,
                            std::vector<FormulaCell>>;
  struct Block {
    std::int32_t start = 0;
    Data data;
    std::int32_t size() const;
    std::int32_t end() const { return start + size(); }
  };

  template <typename T>
  void put(std::int32_t row, T item);
  // Index of the last block starting at or before `row`, or -1.
  std::ptrdiff_t blockAtOrBefore(std::int32_t row) const;
  // Splits the block at index i so that a block starts at `row`; returns its index.
  std::size_t splitAt(std::size_t i, std::int32_t row);
  void mergeWithNext(std::size_t i);
  CellRun runOf(const Block& b, std::int32_t from, std::int32_t to) const;

  std::vector<Block> blocks_;
  std::uint64_t version_ = nextVersion();
  static std::uint64_t nextVersion();
};

// Cells of one sheet: the stored columns by column number.
class CellStore {
 public:
  CellView get(std::int32_t row, std::int32_t col) const;
  FormulaCell* formulaAt(std::int32_t row, std::int32_t col);

  void setNumber(std::int32_t row, std::int32_t col, double v) { column(col).setNumber(row, v); }
  void setText(std::int32_t row, std::int32_t col, std::string v) {
    column(col).setText(row, std::move(v));
  }
  void setBoolean(std::int32_t row, std::int32_t col, bool v) { column(col).setBoolean(row, v); }
  void setError(std::int32_t row, std::int32_t col, formula::ErrorCode v) {
    column(col).setError(row, v);
  }
  void setFormula(std::int32_t row, std::int32_t col, FormulaCell v) {
    column(col).setFormula(row, std::move(v));
  }
  // Stores a constant; the empty value erases the cell.
  void setValue(std::int32_t row, std::int32_t col, const formula::Value& v);
  void erase(std::int32_t row, std::int32_t col);
  void erase(const formula::Area& area);
  void shiftRows(std::int32_t row, std::int32_t n);

  // Calls f(row, col, const CellView&) for the stored cells of `area`, across then down.
  // Stops when f returns false; returns false when stopped.
  template <typename F>
  bool visit(const formula::Area& area, F&& f) const;
  // Calls f(col, const CellRun&) for the runs of `area`, column by column.
  template <typename F>
  bool visitRuns(const formula::Area& area, F&& f) const;

  const Column* findColumn(std::int32_t col) const;
  const std::map<std::int32_t, Column>& columns() const { return columns_; }
  bool empty() const { return columns_.empty(); }
  // Smallest rectangle holding every stored cell; false when the sheet is empty.
  bool usedBounds(std::int32_t& row1, std::int32_t& col1, std::int32_t& row2,
                  std::int32_t& col2) const;
  std::size_t cellCount() const;
  std::size_t memoryBytes() const;

 private:
  Column& column(std::int32_t col) { return columns_[col]; }
  void dropIfEmpty(std::int32_t col);

  std::map<std::int32_t, Column> columns_;
};

}  // namespace platform::sheet

#include "platform/sheet/cell_store_inl.h"
