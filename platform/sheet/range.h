#pragma once
// Range: one or more rectangles of cells on one worksheet, as the object model hands them
// out. A Range is a small value; it names its sheet by id, so it stays safe to hold while
// sheets come and go (using one whose sheet was deleted raises HostError).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formula/formula.h"
#include "platform/formula/reference.h"
#include "platform/formula/value.h"
#include "platform/sheet/comment.h"
#include "platform/sheet/conditional_format.h"
#include "platform/sheet/format_proxy.h"
#include "platform/sheet/validation.h"

namespace platform::sheet {

class Application;
class Worksheet;

// A range's FormatConditions: Add over its areas; Count, Item and Delete as its first cell
// sees them.
class FormatConditionList {
 public:
  FormatConditionList(ConditionalFormatStore& store, std::vector<formula::Area> areas)
      : store_(&store), areas_(std::move(areas)) {}
  FormatCondition& add(std::int32_t type, std::optional<std::int32_t> op = std::nullopt,
                       std::optional<std::string> formula1 = std::nullopt,
                       std::optional<std::string> formula2 = std::nullopt) {
    return store_->add(areas_, type, op, std::move(formula1), std::move(formula2));
  }
  std::size_t count() const { return store_->count(areas_.front().row1, areas_.front().col1); }
  FormatCondition& item(std::size_t i) const {
    return store_->item(areas_.front().row1, areas_.front().col1, i);
  }
  void remove() const { store_->remove(areas_); }

 private:
  ConditionalFormatStore* store_;
  std::vector<formula::Area> areas_;
};

struct AddressStyle {
  bool rowAbsolute = true;
  bool columnAbsolute = true;
  std::int32_t referenceStyle = 1;  // xlA1 or xlR1C1
  bool external = false;
  std::optional<formula::CellRef> relativeTo;  // R1C1 relative parts count from here
};

class Characters;

class Range {
 public:
  // What Count, Item and iteration count: cells, or the rows or columns of Rows/Columns.
  enum class Unit : std::uint8_t { Cells, Rows, Columns };

  Range(Application& app, formula::SheetId sheet, std::vector<formula::Area> areas,
        Unit unit = Unit::Cells);

  Application& application() const { return *app_; }
  Worksheet& worksheet() const;
  formula::SheetId sheetId() const { return sheet_; }
  const std::vector<formula::Area>& areaList() const { return areas_; }
  const formula::Area& firstArea() const { return areas_.front(); }
  formula::Reference reference() const;

  // ---- Addressing ----
  std::string address(const AddressStyle& style = {}) const;
  std::string address(bool rowAbsolute, bool columnAbsolute, std::int32_t referenceStyle = 1,
                      bool external = false) const;
  std::int32_t row() const { return areas_.front().row1 + 1; }
  std::int32_t column() const { return areas_.front().col1 + 1; }
  // Cells, rows or columns, over every area.
  std::int64_t count() const;
  std::size_t areaCount() const { return areas_.size(); }
  Range areas(std::size_t index) const;  // 1-based

  // ---- Navigation; each raises HostError when the result leaves the grid ----
  Range offset(std::int32_t rows, std::int32_t cols) const;
  Range resize(std::int32_t rows, std::int32_t cols) const;
  Range rows() const;
  Range columns() const;
  Range rows(std::int32_t index) const;     // 1-based
  Range columns(std::int32_t index) const;  // 1-based
  // Cells(i, j) counted from the first area's top-left cell, 1-based, may lie outside it.
  Range cells(std::int32_t row, std::int32_t col) const;
  // Item(i): the i-th cell (or row, or column) across then down, 1-based.
  Range item(std::int64_t index) const;
  Range entireRow() const;
  Range entireColumn() const;
  Range currentRegion() const;
  Range end(std::int32_t direction) const;
  // SpecialCells(type, value): HostError "No cells were found." when none.
  Range specialCells(std::int32_t type, std::int32_t value = 0) const;
  bool sameCells(const Range& other) const;

  // ---- Contents ----
  // The top-left cell's value (in automatic mode, up to date).
  formula::Value value() const;
  // Every cell of the first area, row by row.
  formula::Array values() const;
  // Calls f(i, j, value) for every cell of the first area as values() holds them (i, j from 0,
  // across then down, empty cells included) without copying the area first; stops when f
  // returns false and returns false then.
  bool forEachValue(const std::function<bool(std::int32_t, std::int32_t, const formula::Value&)>& f) const;
  // The shown text of the top-left cell, through its number format.
  std::string text() const;
  // Stores `v` in every cell; text is read as typed input ("95%", "TRUE", "=A1", "'text").
  void setValue(const formula::Value& v);
  // Stores an array from the top-left cell; a 1x1 array fills every cell.
  void setValue(const formula::Array& values);
  std::string formula() const;
  std::string formulaR1C1() const;
  formula::Array formulas() const;
  // The same formula in every cell, relative references following each cell. Text without
  // "=" is typed input. HostError (the host's message) when it does not parse.
  void setFormula(std::string_view text);
  void setFormulaR1C1(std::string_view text);
  std::string formulaArray() const;
  void setFormulaArray(std::string_view text);
  // A one-cell array formula of its own in every cell, relative references following each
  // cell: an array formula entered in the top-left cell and filled over the range.
  void setFormulaArrayEach(std::string_view text);
  bool hasFormula() const;  // true when every cell holds a formula
  bool hasArray() const;
  Range currentArray() const;
  void clearContents();
  void clear();
  void clearFormats();
  void calculate();

  // ---- Copy and paste ----
  // Marks this range as copied (the marquee), or copies at once onto `destination`.
  void copy() const;
  void copy(const Range& destination) const;
  void pasteSpecial(std::int32_t paste = -4104, std::int32_t operation = -4142,
                    bool skipBlanks = false, bool transpose = false) const;
  // The cells a paste of `source` onto this range covers: one copy at its top-left cell, or
  // as many copies as fit when it holds the block a whole number of times both ways.
  formula::Area pasteArea(const Range& source, bool transpose = false) const;
  // Moves this range's cells (contents, formats, validation, comments) so that its top-left
  // cell lands on `destination`'s; the cells left behind are cleared. References that lie
  // wholly inside the block follow it, in the moved formulas and in every other formula and
  // name; the others keep reading the cells they read.
  void cut(const Range& destination) const;
  // The cells outside the block (single cells, or whole array formulas) whose formulas a cut
  // onto `destination` would change: what an undo of the cut must put back too.
  std::vector<formula::Area> cutReaders(const Range& destination) const;
  // Fills `destination` (which starts with this range) from this range's cells.
  void autoFill(const Range& destination, std::int32_t type = 0) const;
  void sort(const Range* key1, std::int32_t order1 = 1, const Range* key2 = nullptr,
            std::int32_t order2 = 1, std::int32_t header = 2) const;
  // Inserts empty rows (on an entire-row range) or columns (on an entire-column range).
  void insert(std::int32_t shift = -4121) const;

  // ---- Selection ----
  void select() const;
  void activate() const;

  // ---- Formats ----
  RangeFormat format() const;
  FontFormat font() const;
  // Characters(Start, Length) of the range's texts (characters.h); start counts from 1, a
  // length below 0 runs to the end of each text.
  Characters characters(std::int32_t start = 1, std::int32_t length = -1) const;
  InteriorFormat interior() const;
  BordersFormat borders() const;
  BorderFormat borders(std::int32_t index) const;
  std::optional<std::string> numberFormat() const;
  void setNumberFormat(const std::string& format) const;
  // The number format in the notation of the host's locale (NumberFormatLocal). The host runs
  // with the file notation as its locale's ("." decimals, English codes), so both read alike.
  std::optional<std::string> numberFormatLocal() const;
  void setNumberFormatLocal(const std::string& format) const;
  std::optional<std::int32_t> horizontalAlignment() const;
  void setHorizontalAlignment(std::int32_t value) const;
  std::optional<std::int32_t> verticalAlignment() const;
  void setVerticalAlignment(std::int32_t value) const;

  // ---- Annotations ----
  ValidationFormat validation() const;
  // A comment on the top-left cell by the application's user; HostError when it has one.
  Comment& addComment(const std::string& text) const;
  Comment* comment() const;
  void clearComments() const;
  FormatConditionList formatConditions() const;
  // Merging keeps the top-left value of each merged area and clears the others.
  void merge(bool across = false) const;
  void unMerge() const;
  std::optional<bool> mergeCells() const;
  Range mergeArea() const;

  // ---- Geometry, in points ----
  std::optional<double> columnWidth() const;  // in characters; nullopt where they differ
  void setColumnWidth(double width) const;
  std::optional<double> rowHeight() const;
  void setRowHeight(double points) const;
  double left() const;
  double top() const;
  double width() const;
  double height() const;
  // On Columns or an entire-column range: fits the widths to the texts of the range's cells;
  // on Rows or an entire-row range: fits the heights.
  void autoFit() const;

 private:
  formula::CellRef topLeft() const { return {sheet_, areas_.front().row1, areas_.front().col1}; }
  Range withAreas(std::vector<formula::Area> areas, Unit unit = Unit::Cells) const;
  void setFormulaText(std::string_view text, formula::Dialect dialect);
  void pasteFrom(const Range& source, std::int32_t paste, bool skipBlanks, bool transpose) const;

  Application* app_;
  formula::SheetId sheet_;
  std::vector<formula::Area> areas_;
  Unit unit_;
};

}  // namespace platform::sheet
