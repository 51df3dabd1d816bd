#pragma once
// A cell's contents lifted out of the store, so that they can be written elsewhere or put
// back: what copying, sorting and undoing share.

#include <memory>
#include <vector>

#include "platform/sheet/cell_store.h"

namespace platform::sheet {

struct CellCopy {
  CellKind kind = CellKind::Empty;
  formula::Value value;
  formula::FormulaPtr formula;
  std::shared_ptr<ArrayGroup> group;
};

inline CellCopy copyOf(const CellView& v) {
  CellCopy c;
  c.kind = v.kind;
  c.value = v.value();
  if (v.kind == CellKind::Formula) {
    c.formula = v.formula->formula;
    c.group = v.formula->array;
  }
  return c;
}

// Cells of `area`, row by row.
std::vector<CellCopy> snapshot(const CellStore& store, const formula::Area& area);

}  // namespace platform::sheet
