#pragma once
// What parsing and rendering formula text need of the workbooks: sheets by name and back, and
// the tables whose parts a reference names. The evaluator's context (eval_context.h) is one;
// a caller that only reads or writes formula text needs no more than this.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formula/reference.h"

namespace platform::formula {

// A column of a table: its name, which references to the table's parts read, and what its
// file says of it beyond that, written back as it was: the totals row's label, or its
// function as the file names it ("sum", "average" ..., "custom" with `totalsFormula`), and
// the formula of a calculated column, both formulas as the file writes them (no "=").
struct TableColumn {
  std::string name;
  std::string totalsLabel;
  std::string totalsFunction;
  std::string totalsFormula;
  bool totalsArray = false;
  std::string formula;
  bool formulaArray = false;
};

// The look of a table as its file gives it: the style's name ("TableStyleMedium2") and which
// of its parts show.
struct TableStyle {
  std::string name;
  bool firstColumn = false;
  bool lastColumn = false;
  bool rowStripes = false;
  bool columnStripes = false;
};

// A table of a sheet (a list with a header row, named columns and perhaps a totals row), as
// a reference to its parts (Tbl[val], Tbl[#Headers]) reads it and a save writes it.
struct TableShape {
  std::string name;
  Area area;  // the whole table, its header and totals rows too
  std::int32_t headerRows = 1;
  std::int32_t totalsRows = 0;
  std::vector<TableColumn> columns;  // one per column of `area`
  std::optional<TableStyle> style;   // none when the file gives none
};

// Resolves sheet names to ids and back; what parsing and rendering formula text need.
class SheetResolver {
 public:
  virtual ~SheetResolver() = default;
  // The table named `name` (any case) in the workbook of sheet `near`; none by default.
  virtual std::optional<TableShape> findTable(std::string_view /*name*/, SheetId /*near*/) const {
    return std::nullopt;
  }
  // The table whose cells hold `cell`, as a reference without a table's name in them ([@v],
  // SUBTOTAL(109,[v])) means; none by default.
  virtual std::optional<TableShape> tableAt(const CellRef& /*cell*/) const { return std::nullopt; }
  // The sheet named `sheet` (any case) in workbook `workbook`; an empty workbook name means
  // the workbook of `near`.
  virtual std::optional<SheetId> findSheet(std::string_view workbook, std::string_view sheet,
                                           SheetId near) const = 0;
  virtual std::string sheetName(SheetId sheet) const = 0;
  virtual std::string workbookName(SheetId sheet) const = 0;
};

}  // namespace platform::formula
