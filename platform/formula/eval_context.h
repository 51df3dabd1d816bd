#pragma once
// What the evaluator needs from the workbooks it evaluates in. The sheet model implements it;
// tests use small in-memory stand-ins.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formula/number_format.h"
#include "platform/formula/reference.h"
#include "platform/formula/sheet_resolver.h"
#include "platform/formula/value.h"

namespace platform::formula {

class Formula;  // a parsed formula (parser.h)
class SharedResults;

// Receives the stored, non-empty cells of an area. Return false to stop the visit.
class CellVisitor {
 public:
  virtual ~CellVisitor() = default;
  virtual bool cell(std::int32_t row, std::int32_t col, const Value& v) = 0;
  // A run of numbers down one column (rows row .. row + n - 1). Offered only when the
  // visited area is one column wide, so row-major order still holds.
  virtual bool numbers(std::int32_t row, std::int32_t col, const double* values, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
      if (!cell(row + static_cast<std::int32_t>(i), col, Value(values[i]))) return false;
    return true;
  }
};

class EvalContext : public SheetResolver {
 public:

  // The value of one cell; a formula cell that is not up to date is computed first.
  virtual Value cellValue(const CellRef& cell) = 0;
  // Visits the stored, non-empty cells of `area` row by row (across, then down), computing
  // formula cells first. Returns false when the visitor stopped the visit.
  virtual bool visitArea(const Area& area, CellVisitor& visitor) = 0;
  // The smallest area holding every stored cell of a sheet (an empty area of one cell at
  // A1 when the sheet is empty). Lets whole-row and whole-column references stay cheap.
  virtual Area usedArea(SheetId sheet) const = 0;

  // The definition of a name as seen from `scope`: the sheet-level name of that sheet first,
  // then the workbook-level name of its workbook. Null when there is none.
  virtual std::shared_ptr<const Formula> findName(SheetId scope, std::string_view name) const = 0;
  // Counts every change to the names the context knows (defined, redefined, deleted, moved),
  // so a formula may keep what its names resolved to while the count stays; 0 when the
  // context does not count, and names are then looked up at each evaluation.
  virtual std::uint64_t nameChanges() const { return 0; }

  // Serial date-time of now in the 1900 date system (volatile NOW/TODAY) and a uniform
  // number in [0, 1) for RAND.
  virtual double now() = 0;
  // The date system of the workbook holding `sheet`, in which its dates are serials.
  virtual DateSystem dateSystem(SheetId /*sheet*/) const { return DateSystem::D1900; }
  virtual double random() = 0;

  // Where results of calls that are the same in every cell are kept across cells; null when
  // the context keeps none (it must then forget them as cells change).
  virtual SharedResults* sharedResults() { return nullptr; }

  // A call computed a reference (OFFSET, INDIRECT) that the formula being computed reads:
  // its cells count as read by that formula until it is computed again.
  virtual void readsResolved(const Area& /*area*/) {}

  // ---- what the information functions ask of the workbooks (CELL, INFO, SHEET, ISFORMULA,
  // FORMULATEXT, SUBTOTAL's hidden rows); a context that does not know answers as an empty
  // sheet would ----

  // The formula of a cell, and the cell its relative references count from (an array
  // formula's first cell); none for a cell without one.
  struct CellFormula {
    const Formula* formula = nullptr;
    CellRef origin;
    bool array = false;
  };
  virtual std::optional<CellFormula> formulaAt(const CellRef& /*cell*/) { return std::nullopt; }
  // Calls f(row1, row2, col, formula) for each stretch of one column of `area` whose cells
  // hold one parsed formula.
  virtual void visitFormulaRuns(const Area& /*area*/,
                                const std::function<void(std::int32_t, std::int32_t, std::int32_t, const Formula&)>& /*f*/) {}
  virtual bool rowHidden(SheetId /*sheet*/, std::int32_t /*row*/) { return false; }
  // The 1-based tab position of a sheet, and how many sheets its workbook holds.
  virtual std::int32_t sheetIndex(SheetId /*sheet*/) { return 1; }
  virtual std::int32_t sheetCount(SheetId /*sheet*/) { return 1; }
  // The sheets of a 3-D reference's span from `first` to `last` in tab order, whichever of
  // the two comes first; empty when either is gone or they lie in two workbooks.
  virtual std::vector<SheetId> sheetSpan(SheetId first, SheetId last) {
    return first == last ? std::vector<SheetId>{first} : std::vector<SheetId>{};
  }
  // CELL(type, cell) for the types that read the cell's format, its column or its
  // workbook ("format", "width", "prefix", "protect", "color", "parentheses", "filename");
  // empty for a type the context does not answer.
  virtual Value cellInfo(std::string_view /*type*/, const CellRef& /*cell*/) { return Value(); }
  // INFO(type) in lower case; empty for a type the context does not answer.
  virtual Value info(std::string_view /*type*/, const CellRef& /*caller*/) { return Value(); }
  // A name of the formula being computed reads itself through the names of `chain`, which
  // begins and ends with it: a circular reference.
  virtual void nameCircle(const std::vector<const Formula*>& /*chain*/) {}
};

}  // namespace platform::formula
