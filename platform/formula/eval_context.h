#pragma once
// What the evaluator needs from the workbooks it evaluates in. The sheet model implements it;
// tests use small in-memory stand-ins.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/formula/reference.h"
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

// Resolves sheet names to ids and back; what parsing and rendering formula text need.
class SheetResolver {
 public:
  virtual ~SheetResolver() = default;
  // The sheet named `sheet` (any case) in workbook `workbook`; an empty workbook name means
  // the workbook of `near`.
  virtual std::optional<SheetId> findSheet(std::string_view workbook, std::string_view sheet,
                                           SheetId near) const = 0;
  virtual std::string sheetName(SheetId sheet) const = 0;
  virtual std::string workbookName(SheetId sheet) const = 0;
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

  // Serial date-time of now (volatile NOW/TODAY) and a uniform number in [0, 1) for RAND.
  virtual double now() = 0;
  virtual double random() = 0;

  // Where results of calls that are the same in every cell are kept across cells; null when
  // the context keeps none (it must then forget them as cells change).
  virtual SharedResults* sharedResults() { return nullptr; }

  // A call computed a reference (OFFSET, INDIRECT) that the formula being computed reads:
  // its cells count as read by that formula until it is computed again.
  virtual void readsResolved(const Area& /*area*/) {}

  // A name of the formula being computed reads itself through names: a circular reference.
  virtual void nameCircle() {}
};

}  // namespace platform::formula
