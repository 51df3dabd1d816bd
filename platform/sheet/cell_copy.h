#pragma once
// A cell's contents lifted out of the store, so that they can be written elsewhere or put
// back: what copying, sorting and undoing share.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/sheet/cell_store.h"

namespace platform::sheet {

struct CellCopy {
  CellKind kind = CellKind::Empty;
  formula::Value value;  // a formula cell's shown value
  formula::FormulaPtr formula;
  std::shared_ptr<ArrayGroup> group;  // an array formula over several cells
  bool arrayCell = false;             // an array formula of its own cell
};

// Cells of `area`, row by row.
std::vector<CellCopy> snapshot(const CellStore& store, const formula::Area& area);

// A copied formula as it reads where it lands, `rows` rows below its cell (above when
// negative): the formula itself unless it is a group's (formula::copiedGroup). Made once for
// each formula and distance, so that a group copied as a block stays one formula.
class CopiedFormulas {
 public:
  formula::FormulaPtr at(const formula::FormulaPtr& f, std::int32_t rows);

 private:
  std::map<std::pair<const formula::Formula*, std::int32_t>, formula::FormulaPtr> made_;
};

}  // namespace platform::sheet
