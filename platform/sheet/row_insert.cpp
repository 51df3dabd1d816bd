// Inserting rows: the cells below move down, and every formula and name of the application
// that refers to moved cells is rewritten to follow them.

#include <algorithm>
#include <vector>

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
  if (copy) formula::analyseFormula(*copy);
  return copy;
}

// Rows of a block of cells at which `shifted` may give another formula: where the cells
// themselves start moving and, for each relative row, where the rows they read start moving
// or leave the grid.
std::vector<std::int32_t> breakpoints(const formula::Formula& f, SheetId cellSheet, const RowShift& shift) {
  std::vector<std::int32_t> out;
  if (cellSheet == shift.sheet) out.push_back(shift.row);
  for (const formula::Node& n : f.nodes) {
    if (n.kind != formula::NodeKind::Ref) continue;
    const SheetId sheet = n.sheet == formula::kCallerSheet ? cellSheet : n.sheet;
    if (sheet != shift.sheet) continue;
    for (const formula::RefCoord* rc : {&n.ref.row1, &n.ref.row2}) {
      if (rc->absolute) continue;
      out.push_back(shift.row - rc->value);
      out.push_back(formula::kMaxRows - shift.count - rc->value);
    }
  }
  return out;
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
    if (run.kind == CellKind::Formula) {
      const auto& g = run.formulas->shareOf(run.offset).array;
      if (g && g->area.row1 < row) cutsArray = true;
    }
    return !cutsArray;
  });
  if (cutsArray) throw HostError(messages::kPartOfArray);

  Application& app = application();
  Calculator& calc = app.calculator();
  app.setClipboard(std::nullopt);

  // Every formula of the application that must read otherwise once the rows are in: per
  // stretch of a block, its rows after the insertion and its new formula; per array
  // formula, its new formula.
  struct Piece {
    Worksheet* sheet;
    std::int32_t col, row1, row2;
    formula::FormulaPtr formula;
  };
  struct GroupChange {
    ArrayGroup* group;
    formula::FormulaPtr formula;  // null: unchanged
  };
  std::vector<Piece> pieces;
  std::vector<GroupChange> groups;
  std::vector<SheetId> touched{id_};
  auto moved = [&](SheetId sheet, std::int32_t r) { return sheet == id_ && r >= row ? r + count : r; };
  for (const auto& book : app.workbookList()) {
    for (const auto& ws : book->sheetList()) {
      const SheetId sid = ws->id();
      const std::size_t before = pieces.size() + groups.size();
      ws->cellStore().visitRuns(
          Area{sid, 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1},
          [&](std::int32_t col, const CellRun& run) {
            if (run.kind != CellKind::Formula) return true;
            const FormulaCells& cells = *run.formulas;
            const std::int32_t start = run.row - run.offset;
            for (std::size_t k = cells.shareIndex(run.offset); k < cells.shares().size(); ++k) {
              const FormulaCells::Share& s = cells.shares()[k];
              const std::int32_t r1 = start + s.first, r2 = start + cells.shareEnd(k) - 1;
              if (r1 > run.row + run.count - 1) break;
              if (s.array) {
                const Area& g = s.array->area;
                if (col != g.col1 || r1 != g.row1) continue;  // once, at its first cell
                const CellRef origin{sid, g.row1, g.col1};
                groups.push_back({s.array.get(), shifted(*s.formula, origin, {sid, moved(sid, g.row1), g.col1}, shift)});
                continue;
              }
              std::vector<std::int32_t> cuts = breakpoints(*s.formula, sid, shift);
              cuts.push_back(r2 + 1);
              std::sort(cuts.begin(), cuts.end());
              std::int32_t from = r1;
              for (std::int32_t cut : cuts) {
                if (cut <= from) continue;
                const std::int32_t to = std::min(cut, r2 + 1) - 1;
                const CellRef origin{sid, from, col};
                if (auto f = shifted(*s.formula, origin, {sid, moved(sid, from), col}, shift))
                  pieces.push_back({ws.get(), col, moved(sid, from), moved(sid, to), std::move(f)});
                from = to + 1;
                if (from > r2) break;
              }
            }
            return true;
          });
      if (pieces.size() + groups.size() != before && sid != id_) touched.push_back(sid);
    }
  }

  cells_.shiftRows(row, count);
  formats_.insertRows(row, count);
  validations_.shift(true, row, count);
  comments_.shift(true, row, count);
  richText_.shift(true, row, count);
  conditions_.shift(true, row, count);
  merges_.shift(true, row, count);
  geometry_.shift(true, row, count);
  charts_.shift(true, row, count);

  std::vector<Area> dirty{Area{id_, row + count, 0, formula::kMaxRows - 1, formula::kMaxCols - 1}};
  for (const Piece& p : pieces) {
    std::int32_t off = 0;
    if (FormulaCells* cells = p.sheet->cells_.formulasAt(p.row1, p.col, off))
      cells->replaceFormula(off, off + p.row2 - p.row1, p.formula);
    dirty.push_back(Area{p.sheet->id(), p.row1, p.col, p.row2, p.col});
  }
  for (const GroupChange& g : groups) {
    Area& a = g.group->area;
    if (a.sheet == id_ && a.row1 >= row) {
      a.row1 += count;
      a.row2 += count;
    }
    if (!g.formula) continue;
    g.group->formula = g.formula;
    Worksheet* ws = app.sheetById(a.sheet);
    for (std::int32_t c = a.col1; c <= a.col2; ++c) {
      std::int32_t off = 0;
      if (FormulaCells* cells = ws->cells_.formulasAt(a.row1, c, off))
        cells->replaceFormula(off, off + a.rows() - 1, g.formula);
    }
    dirty.push_back(a);
  }
  calc.reregister(touched, dirty);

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
  afterChange(Area{id_, row, 0, formula::kMaxRows - 1, formula::kMaxCols - 1});
}

}  // namespace platform::sheet
