#pragma once
// Cell contents of one worksheet, stored per column in typed blocks: a run of numbers down a
// column is one contiguous array of doubles, so a column of a million numbers costs eight
// bytes a cell plus slack. Formula cells keep their shown values the same way and their
// formula once per stretch of cells that share it (a block written from one formula, or the
// column of an array formula), so a shared block of a million cells holds one formula. Empty
// cells are not stored; the grid is sparse.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/formula/formula.h"
#include "platform/formula/reference.h"
#include "platform/formula/value.h"

namespace platform::sheet {

enum class CellKind : std::uint8_t { Empty, Number, Text, Boolean, Error, Formula };

// A multi-cell array formula: one formula computed once for its whole area.
struct ArrayGroup {
  formula::FormulaPtr formula;
  formula::Area area;
  bool dirty = false;  // its result is out of date
  bool kept = false;   // its cells show what the file stored (FormulaCells::kept)
};

// The area of the array formula a cell belongs to.
struct ArrayArea {
  formula::Area area;
};

// A formula cell as a reader sees it: its parsed formula, the array formula it belongs to
// (none for an ordinary cell) and the value it showed when last computed.
struct FormulaCell {
  const formula::Formula* formula = nullptr;
  std::optional<ArrayArea> array;
  formula::Value cached = formula::Value(0.0);
};

// A formula cell to store: the shared formula; its array formula, if any, as a group (several
// cells computed together) or as an array formula of one cell (arrayCell); the value to show
// and whether that value is out of date.
struct StoredFormula {
  formula::FormulaPtr formula;
  std::shared_ptr<ArrayGroup> array;
  bool arrayCell = false;
  formula::Value cached = formula::Value(0.0);
  bool dirty = true;
};

// What one stored cell holds, without copying it.
struct CellView {
  CellKind kind = CellKind::Empty;
  double number = 0;
  const std::string* text = nullptr;
  bool boolean = false;
  formula::ErrorCode error = formula::ErrorCode::NA;
  std::optional<FormulaCell> formula;  // a formula cell
  bool dirty = false;                   // a formula cell whose shown value is out of date

  bool empty() const { return kind == CellKind::Empty; }
  // The constant's value; a formula cell gives its shown value.
  formula::Value value() const;
};

// Formula cells down a column. Each cell keeps the value it shows (numbers, logicals and
// errors in one array of doubles beside a byte of kind and state, texts apart) and the
// formulas are kept per share: a stretch of cells with one parsed formula and one array
// group, or a stretch of one-cell array formulas with one parsed formula. A cell of a shared
// block costs nine bytes.
class FormulaCells {
 public:
  struct Share {
    std::int32_t first = 0;  // offset of its first cell in the block
    formula::FormulaPtr formula;
    std::shared_ptr<ArrayGroup> array;
    bool arrayCells = false;  // each cell is an array formula of its own
    bool holds(const StoredFormula& c) const {
      return formula == c.formula && array == c.array && arrayCells == c.arrayCell;
    }
    bool sameAs(const Share& o) const {
      return formula == o.formula && array == o.array && arrayCells == o.arrayCells;
    }
  };

  FormulaCells() = default;
  FormulaCells(std::int32_t count, const StoredFormula& cell);

  std::int32_t size() const { return static_cast<std::int32_t>(numbers_.size()); }

  // ---- shown values and state ----
  formula::ValueType shownType(std::int32_t i) const {
    return static_cast<formula::ValueType>(state_[static_cast<std::size_t>(i)] & kTypeMask);
  }
  formula::Value shown(std::int32_t i) const;
  void setShown(std::int32_t i, formula::Value v);
  bool dirty(std::int32_t i) const { return (state_[static_cast<std::size_t>(i)] & kDirty) != 0; }
  void setDirty(std::int32_t i, bool d) {
    auto& s = state_[static_cast<std::size_t>(i)];
    if (((s & kDirty) != 0) == d) return;
    s = d ? (s | kDirty) : (s & ~kDirty);
    dirtyCount_ += d ? 1 : -1;
  }
  // How many cells are out of date: a block all of whose cells are answers questions about
  // any of its rows at once.
  std::int32_t dirtyCount() const { return dirtyCount_; }
  bool allDirty() const { return dirtyCount_ == size(); }
  // Marks cells from..to out of date; returns how many were not before.
  std::int32_t markDirty(std::int32_t from, std::int32_t to);
  // Marks every cell out of date.
  void markAllDirty();
  // A kept cell shows the result its file stored for a formula the host cannot compute (a
  // function it does not know), until a cell it reads changes: computing it keeps that value.
  // A value shown after computing is never kept.
  bool kept(std::int32_t i) const { return (state_[static_cast<std::size_t>(i)] & kKept) != 0; }
  void setKept(std::int32_t i) { state_[static_cast<std::size_t>(i)] |= kKept; }
  void clearKept(std::int32_t from, std::int32_t to);
  // The first and last out-of-date cells within from..to; false when there is none.
  bool dirtyWithin(std::int32_t from, std::int32_t to, std::int32_t& first, std::int32_t& last) const;
  // True when cells from..to all show numbers and are up to date: numbers() + from then
  // holds them.
  bool cleanNumbers(std::int32_t from, std::int32_t to) const;
  const double* numbers() const { return numbers_.data(); }

  // ---- formulas ----
  const std::vector<Share>& shares() const { return shares_; }
  std::size_t shareIndex(std::int32_t i) const;
  std::int32_t shareEnd(std::size_t k) const {
    return k + 1 < shares_.size() ? shares_[k + 1].first : size();
  }
  const Share& shareOf(std::int32_t i) const { return shares_[shareIndex(i)]; }
  // Whether cell i shows what its formula gives now (a multi-cell array formula's cells by
  // their group), walking cells down: `share` is the index of a share at or before i's, moved
  // on to i's.
  bool upToDate(std::int32_t i, std::size_t& share) const {
    while (i >= shareEnd(share)) ++share;
    const Share& s = shares_[share];
    return s.array ? !s.array->dirty : !dirty(i);
  }
  // Gives cells from..to the formula `f` (their array group unchanged), splitting shares.
  void replaceFormula(std::int32_t from, std::int32_t to, const formula::FormulaPtr& f);

  // ---- block operations (the column's) ----
  void assign(std::int32_t i, StoredFormula cell);
  void push_back(StoredFormula cell);
  void append(FormulaCells&& tail);
  FormulaCells splitOff(std::int32_t at);  // cells from `at` on move to the result
  std::size_t memoryBytes() const;

 private:
  static constexpr std::uint8_t kTypeMask = 0x07;
  static constexpr std::uint8_t kDirty = 0x08;
  static constexpr std::uint8_t kEmptyText = 0x10;  // shows "" (kept apart from texts_)
  static constexpr std::uint8_t kKept = 0x20;       // shows the result its file stored

  void store(std::size_t i, formula::Value v);
  // Puts cell i alone in a share of its own; returns that share's index.
  std::size_t isolate(std::int32_t i);
  // Joins share k with the next when they hold the same formula and group.
  void joinShares(std::size_t k);

  // Where cell i's text lies in texts_ (a text cell's numbers_ entry holds it).
  std::size_t textAt(std::size_t i) const { return static_cast<std::size_t>(numbers_[i]); }
  // A place in texts_ for a new text: one freed before, or a new one.
  std::size_t newText(std::string text);

  std::vector<double> numbers_;      // a number, 0/1 for a logical, the code of an error, a text's place
  std::vector<std::uint8_t> state_;  // ValueType of the shown value, kDirty, kEmptyText, kKept
  std::vector<std::string> texts_;   // the texts shown, reached from their cells in one step
  std::vector<std::size_t> freeTexts_;  // places in texts_ no cell holds
  std::vector<Share> shares_;
  std::int32_t dirtyCount_ = 0;  // cells whose state holds kDirty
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
  // Formula runs: the block and the offset in it of the run's first cell.
  FormulaCells* formulas = nullptr;
  std::int32_t offset = 0;
  formula::SheetId sheet = 0;  // where the run lies
  std::int32_t col = 0;

  CellView at(std::int32_t i) const;
  // What cell i shows (a formula cell its shown value), as at(i).value() without the view.
  formula::Value valueAt(std::int32_t i) const;
};

class Column {
 public:
  explicit Column(formula::SheetId sheet = 0, std::int32_t col = 0) : sheet_(sheet), col_(col) {}

  CellView get(std::int32_t row) const;
  // The formula block holding `row` and the row's offset in it; null when no formula is there.
  FormulaCells* formulasAt(std::int32_t row, std::int32_t& offset);
  const FormulaCells* formulasAt(std::int32_t row, std::int32_t& offset) const;

  void setNumber(std::int32_t row, double v) { put(row, v); }
  void setText(std::int32_t row, std::string v) { put(row, std::move(v)); }
  void setBoolean(std::int32_t row, bool v) { put(row, static_cast<std::uint8_t>(v)); }
  void setError(std::int32_t row, formula::ErrorCode v) { put(row, v); }
  void setFormula(std::int32_t row, StoredFormula v) { put(row, std::move(v)); }
  // One formula over rows row1..row2: a shared block.
  void setFormulaRows(std::int32_t row1, std::int32_t row2, const StoredFormula& cell);
  void erase(std::int32_t row) { eraseRows(row, row); }
  void eraseRows(std::int32_t row1, std::int32_t row2);
  // Moves every cell at or below `row` down by `n` rows (up when `n` is negative, after the
  // rows it covers were erased); cells pushed past the grid's last row are dropped.
  void shiftRows(std::int32_t row, std::int32_t n);
  // The column now stands at `col` (columns inserted or deleted before it).
  void moveTo(std::int32_t col) { col_ = col; }

  // Calls f(const CellRun&) for the stored runs clipped to rows row1..row2, top to bottom;
  // stops when f returns false. Returns false when stopped.
  template <typename F>
  bool forEachRun(std::int32_t row1, std::int32_t row2, F&& f) const;

  bool empty() const { return blocks_.empty(); }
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
                            FormulaCells>;
  struct Block {
    std::int32_t start = 0;
    Data data;
    std::int32_t size() const;
    std::int32_t end() const { return start + size(); }
  };

  template <typename T>
  void put(std::int32_t row, T item);
  // Puts a block at `row`, where no cell is stored, and joins it with its neighbours.
  void insertBlock(std::int32_t row, Data data);
  // Index of the last block starting at or before `row`, or -1.
  std::ptrdiff_t blockAtOrBefore(std::int32_t row) const;
  // Splits the block at index i so that a block starts at `row`; returns its index.
  std::size_t splitAt(std::size_t i, std::int32_t row);
  void mergeWithNext(std::size_t i);
  CellRun runOf(const Block& b, std::int32_t from, std::int32_t to) const;

  formula::SheetId sheet_;
  std::int32_t col_;
  std::vector<Block> blocks_;
};

// Cells of one sheet: the stored columns by column number.
class CellStore {
 public:
  explicit CellStore(formula::SheetId sheet = 0) : sheet_(sheet) {}
  formula::SheetId sheet() const { return sheet_; }

  CellView get(std::int32_t row, std::int32_t col) const;
  FormulaCells* formulasAt(std::int32_t row, std::int32_t col, std::int32_t& offset);

  void setNumber(std::int32_t row, std::int32_t col, double v) { column(col).setNumber(row, v); }
  void setText(std::int32_t row, std::int32_t col, std::string v) {
    column(col).setText(row, std::move(v));
  }
  void setBoolean(std::int32_t row, std::int32_t col, bool v) { column(col).setBoolean(row, v); }
  void setError(std::int32_t row, std::int32_t col, formula::ErrorCode v) {
    column(col).setError(row, v);
  }
  void setFormula(std::int32_t row, std::int32_t col, StoredFormula v) {
    column(col).setFormula(row, std::move(v));
  }
  void setFormulaRows(std::int32_t row1, std::int32_t row2, std::int32_t col,
                      const StoredFormula& cell) {
    column(col).setFormulaRows(row1, row2, cell);
  }
  // Stores a constant; the empty value erases the cell.
  void setValue(std::int32_t row, std::int32_t col, const formula::Value& v);
  void erase(std::int32_t row, std::int32_t col);
  void erase(const formula::Area& area);
  void shiftRows(std::int32_t row, std::int32_t n);
  // Moves every column at or right of `col` by `n` columns (left when `n` is negative, after
  // the columns it covers were erased); columns pushed past the grid's last are dropped.
  void shiftColumns(std::int32_t col, std::int32_t n);

  // Calls f(row, col, const CellView&) for the stored cells of `area`, across then down.
  // Stops when f returns false; returns false when stopped.
  template <typename F>
  bool visit(const formula::Area& area, F&& f) const;
  // The same with f(row, col, const formula::Value&): what each stored cell shows.
  template <typename F>
  bool visitValues(const formula::Area& area, F&& f) const;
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
  // How many parsed formulas the cells hold: one however many cells share it.
  std::size_t formulaCount() const;
  std::size_t memoryBytes() const;

 private:
  Column& column(std::int32_t col) { return columns_.try_emplace(col, sheet_, col).first->second; }
  // visit and visitValues: f(row, col, at(run, i)) across then down.
  template <typename At, typename F>
  bool visitWith(const formula::Area& area, At&& at, F&& f) const;

  formula::SheetId sheet_;
  std::map<std::int32_t, Column> columns_;
};

// The blocks of cells sharing one formula, as a file writer wants them: calls
// f(const formula::Area& block, const formula::Formula& formula) for each rectangle of
// ordinary (not array) formula cells that hold one parsed formula, its relative references
// counted from the block's top-left cell, among the shares whose first cell lies in `area`.
// Neighbouring columns with the same formula over the same rows make one rectangle; a lone
// formula cell is a block of one. Blocks come column by column.
template <typename F>
void forEachSharedFormula(const CellStore& store, const formula::Area& area, F&& f);

}  // namespace platform::sheet

#include "platform/sheet/cell_store_inl.h"
