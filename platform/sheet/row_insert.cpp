// Inserting rows: the cells below move down, and every formula and name of the application
// that refers to moved cells is rewritten to follow them.

#include <set>
#include <unordered_map>

#include "platform/formula/ast.h"
#include "platform/sheet/application.h"
#include "platform/sheet/host_error.h"

namespace platform::sheet {

using formula::Area;
using formula::CellRef;
using formula::SheetId;

namespace {

struct RowShift {
  SheetId sheet;
  std::int32_t row;
  std::int32_t count;
};

// The formula as it must read once rows were inserted, when it was written in `before` and
// now sits in `after`; null when nothing changes.
formula::FormulaPtr shifted(const formula::Formula& f, const CellRef& before, const CellRef& after,
                            const RowShift& shift) {
  std::shared_ptr<formula::Formula> copy;
  for (std::size_t i = 0; i < f.nodes.size(); ++i) {
    const formula::Node& n = f.nodes[i];
    if (n.kind != formula::NodeKind::Ref) continue;
    const SheetId sheet = n.sheet == formula::kCallerSheet ? before.sheet : n.sheet;
    formula::RefSpec spec = n.ref;
    bool offGrid = false;
    auto move = [&](formula::RefCoord& rc) {
      std::int32_t row = rc.absolute ? rc.value : before.row + rc.value;
      if (sheet == shift.sheet && row >= shift.row) row += shift.count;
      if (row >= formula::kMaxRows) offGrid = true;
      rc.value = rc.absolute ? row : row - after.row;
    };
    switch (spec.shape) {
      case formula::RefShape::Cell: move(spec.row1); break;
      case formula::RefShape::Area:
      case formula::RefShape::Rows:
        move(spec.row1);
        move(spec.row2);
        break;
      case formula::RefShape::Cols: break;
    }
    if (spec == n.ref && !offGrid) continue;
    if (!copy) copy = std::make_shared<formula::Formula>(f);
    formula::Node& m = copy->nodes[i];
    if (offGrid) {
      m.kind = formula::NodeKind::Error;
      m.error = formula::ErrorCode::Ref;
    } else {
      m.ref = spec;
    }
  }
  return copy;
}

}  // namespace

void Worksheet::insertRows(std::int32_t row, std::int32_t count) {
  if (count <= 0) return;
  if (protected_) throw HostError(messages::kProtected);
  const RowShift shift{id_, row, count};
  // Nothing may be pushed off the sheet, and no array formula may be cut in two.
  Area bottom{id_, formula::kMaxRows - count, 0, formula::kMaxRows - 1, formula::kMaxCols - 1};
  bool pushedOff = false;
  cells_.visitRuns(bottom, [&](std::int32_t, const CellRun&) {
    pushedOff = true;
    return false;
  });
  if (pushedOff)
    throw HostError(
        "To prevent possible loss of data, Excel cannot shift nonblank cells off of the "
        "worksheet.");
  bool cutsArray = false;
  Area band{id_, row, 0, row, formula::kMaxCols - 1};
  cells_.visitRuns(band, [&](std::int32_t, const CellRun& run) {
    if (run.kind == CellKind::Formula)
      for (std::int32_t i = 0; i < run.count; ++i)
        if (run.formulas[i].array && run.formulas[i].array->area.row1 < row) cutsArray = true;
    return !cutsArray;
  });
  if (cutsArray) throw HostError(messages::kPartOfArray);

  Application& app = application();
  Calculator& calc = app.calculator();
  app.setClipboard(std::nullopt);

  // Every formula cell of the application: where it sits after the insertion and what its
  // formula becomes.
  struct Move {
    Worksheet* sheet;
    CellRef before, after;
    formula::FormulaPtr formula;  // null: unchanged
  };
  std::vector<Move> moves;
  std::set<ArrayGroup*> groups;
  for (const auto& book : app.workbookList()) {
    for (const auto& ws : book->sheetList()) {
      ws->cellStore().visitRuns(
          Area{ws->id(), 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1},
          [&](std::int32_t col, const CellRun& run) {
            if (run.kind != CellKind::Formula) return true;
            for (std::int32_t i = 0; i < run.count; ++i) {
              const FormulaCell& fc = run.formulas[i];
              CellRef cell{ws->id(), run.row + i, col};
              CellRef origin = fc.array ? CellRef{ws->id(), fc.array->area.row1, fc.array->area.col1}
                                        : cell;
              CellRef after = origin;
              if (ws->id() == id_ && origin.row >= row) after.row += count;
              formula::FormulaPtr f = shifted(*fc.formula, origin, after, shift);
              const bool moved = after.row != origin.row;
              if (!f && !moved) continue;
              if (fc.array) groups.insert(fc.array.get());
              CellRef cellAfter = cell;
              if (ws->id() == id_ && cell.row >= row) cellAfter.row += count;
              moves.push_back({ws.get(), cell, cellAfter, std::move(f)});
            }
            return true;
          });
    }
  }
  for (const Move& m : moves) calc.formulaRemoved(m.before);

  cells_.shiftRows(row, count);
  formats_.insertRows(row, count);
  validations_.shift(true, row, count);
  comments_.shift(true, row, count);
  richText_.shift(true, row, count);
  conditions_.shift(true, row, count);
  merges_.shift(true, row, count);
  geometry_.shift(true, row, count);
  for (const Move& m : moves) {
    FormulaCell* fc = m.sheet->cellStore().formulaAt(m.after.row, m.after.col);
    if (!fc) continue;
    if (m.formula) fc->formula = m.formula;
  }
  for (ArrayGroup* g : groups) {
    if (g->area.sheet == id_ && g->area.row1 >= row) {
      g->area.row1 += count;
      g->area.row2 += count;
    }
    FormulaCell* first = app.sheetById(g->area.sheet)->cellStore().formulaAt(g->area.row1, g->area.col1);
    if (first) g->formula = first->formula;
  }

  // Names follow too; their relative references count from where they were defined.
  for (const auto& book : app.workbookList()) {
    std::vector<std::string> changedNames;
    for (const NameDef& d : book->nameTable().all()) {
      if (auto f = shifted(*d.formula, d.origin, d.origin, shift)) {
        const_cast<NameDef&>(d).formula = f;
        changedNames.push_back(d.name);
      }
    }
    for (const std::string& n : changedNames)
      calc.nameChanged(calc.nameKey(book->sheetList().front()->id(), n));
  }

  for (const Move& m : moves) {
    FormulaCell* fc = m.sheet->cellStore().formulaAt(m.after.row, m.after.col);
    if (!fc) continue;
    if (fc->array && (fc->array->area.row1 != m.after.row || fc->array->area.col1 != m.after.col))
      continue;
    calc.formulaEntered(m.after);
  }
  afterChange(Area{id_, row, 0, formula::kMaxRows - 1, formula::kMaxCols - 1});
}

}  // namespace platform::sheet
