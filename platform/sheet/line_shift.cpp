// Inserting and deleting rows and columns: the cells beyond move, and every formula, name and
// formula text of the application that refers to moved cells is rewritten to follow them.

#include "platform/sheet/line_shift.h"

#include <algorithm>
#include <vector>

#include "platform/chart/chart_objects.h"
#include "platform/formula/ast.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/host_error.h"
#include "platform/sheet/sheet_rename.h"

namespace platform::sheet {

using formula::Area;
using formula::CellRef;
using formula::SheetId;

namespace {

// The first line after the deleted ones; for an insertion, the first line whose cells would
// be pushed off the grid.
std::int32_t shiftEnd(const LineShift& s) {
  return s.count < 0 ? s.at - s.count : (s.rows ? formula::kMaxRows : formula::kMaxCols) - s.count;
}

// Where line `x` of the shifted sheet lies afterwards; -1 when it was deleted.
std::int32_t movedLine(const LineShift& s, std::int32_t x) {
  if (x < s.at) return x;
  if (s.count < 0 && x < shiftEnd(s)) return -1;
  return x + s.count;
}

CellRef movedCell(const LineShift& s, const CellRef& c) {
  if (c.sheet != s.sheet) return c;
  CellRef out = c;
  const std::int32_t line = movedLine(s, s.rows ? c.row : c.col);
  (s.rows ? out.row : out.col) = line < 0 ? s.at : line;  // a deleted line: the area left starts at `at`
  return out;
}

// Rows of a block of cells at which `shiftedFormula` may give another formula: where the cells
// themselves move or are deleted and, for each relative row, where the rows they read do.
// Along a column nothing changes when columns move.
std::vector<std::int32_t> breakpoints(const formula::Formula& f, SheetId cellSheet, const LineShift& shift) {
  std::vector<std::int32_t> out;
  if (!shift.rows) return out;
  const std::int32_t end = shiftEnd(shift);
  if (cellSheet == shift.sheet) out.insert(out.end(), {shift.at, end});
  for (const formula::Node& n : f.nodes) {
    if (n.kind != formula::NodeKind::Ref) continue;
    const SheetId sheet = n.sheet == formula::kCallerSheet ? cellSheet : n.sheet;
    if (sheet != shift.sheet) continue;
    for (const formula::RefCoord* rc : {&n.ref.row1, &n.ref.row2}) {
      if (!rc->moves()) continue;
      out.push_back(shift.at - rc->value);
      out.push_back(end - rc->value);
    }
  }
  return out;
}

}  // namespace

formula::FormulaPtr shiftedFormula(const formula::Formula& f, const CellRef& before, const CellRef& after,
                                   const LineShift& shift, bool* cut) {
  std::shared_ptr<formula::Formula> copy;
  const std::int32_t limit = shift.rows ? formula::kMaxRows : formula::kMaxCols;
  const std::int32_t from = shift.rows ? before.row : before.col, to = shift.rows ? after.row : after.col;
  for (std::size_t i = 0; i < f.nodes.size(); ++i) {
    const formula::Node& n = f.nodes[i];
    // A table's part follows the table. A 3-D reference names the same cells of each sheet
    // of its span: lines moving on one of them leave them as they are.
    if (n.kind != formula::NodeKind::Ref || n.namesTablePart()) continue;
    const SheetId sheet = n.spansSheets() ? formula::kNoSheet : n.sheet == formula::kCallerSheet ? before.sheet : n.sheet;
    formula::RefSpec spec = n.ref;
    bool gone = false;
    // One span of lines of the reference (both ends the same for a cell).
    auto move = [&](formula::RefCoord& c1, formula::RefCoord& c2) {
      std::int32_t x1 = c1.at(from);
      std::int32_t x2 = c2.at(from);
      if (sheet == shift.sheet) {
        const bool flipped = x1 > x2;
        std::int32_t lo = std::min(x1, x2), hi = std::max(x1, x2);
        if (shift.count > 0) {
          if (lo >= shift.at) lo += shift.count;
          if (hi >= shift.at) hi += shift.count;
          // A range reaching past the edge ends at it, as a format's area does ("G5:G1048576"
          // of a report that takes new rows stays that); a cell pushed off is gone.
          if (lo >= limit || hi >= limit) {
            if (cut) *cut = true;
            if (lo >= limit) gone = true;
            else hi = limit - 1;
          }
        } else if (auto m = shiftArea(Area{sheet, lo, 0, hi, 0}, true, shift.at, shift.count)) {
          lo = m->row1;
          hi = m->row2;
        } else {
          gone = true;
        }
        x1 = flipped ? hi : lo;
        x2 = flipped ? lo : hi;
      }
      c1.place(x1, to);
      c2.place(x2, to);
    };
    switch (spec.shape) {
      case formula::RefShape::Cell:
        if (shift.rows) move(spec.row1, spec.row1);
        else move(spec.col1, spec.col1);
        break;
      case formula::RefShape::Area:
        if (shift.rows) move(spec.row1, spec.row2);
        else move(spec.col1, spec.col2);
        break;
      case formula::RefShape::Rows:
        if (shift.rows) move(spec.row1, spec.row2);
        break;
      case formula::RefShape::Cols:
        if (!shift.rows) move(spec.col1, spec.col2);
        break;
    }
    if (spec == n.ref && !gone) continue;
    if (!copy) copy = std::make_shared<formula::Formula>(f);
    formula::Node& m = copy->nodes[i];
    if (gone) {
      m.kind = formula::NodeKind::Error;
      m.error = formula::ErrorCode::Ref;
    } else {
      m.ref = spec;
    }
  }
  if (copy) formula::analyseFormula(*copy);
  return copy;
}

std::string shiftedFormulaText(const std::string& text, const formula::SheetResolver& sheets, const CellRef& before,
                               const CellRef& after, const LineShift& shift) {
  if (text.empty() || text.front() != '=') return text;
  // Series text may be R1C1; the reading that finds references is the text's.
  for (formula::Dialect dialect : {formula::Dialect::A1, formula::Dialect::R1C1}) {
    try {
      formula::FormulaPtr f = formula::parseFormula(text, sheets, before, dialect);
      if (std::none_of(f->nodes.begin(), f->nodes.end(),
                       [](const formula::Node& n) { return n.kind == formula::NodeKind::Ref; }))
        continue;
      formula::FormulaPtr moved = shiftedFormula(*f, before, after, shift);
      return moved ? formula::renderFormula(*moved, sheets, after, dialect) : text;
    } catch (const formula::FormulaError&) {
    }
  }
  return text;
}

void restoreShiftedFormulas(Application& app, const ShiftedFormulas& saved) {
  for (const ShiftedFormulas::Cells& c : saved.cells) {
    Worksheet* ws = app.sheetById(c.area.sheet);
    if (!ws) throw HostError(messages::kSheetOfStepClosed);
    if (c.array) {
      ws->setArrayFormula(c.area, c.formula);
      continue;
    }
    ws->writeCells(c.area, [&](std::int32_t, std::int32_t) {
      return Worksheet::CellInput{Worksheet::CellInput::Kind::Formula, {}, c.formula};
    });
  }
  Calculator& calc = app.calculator();
  for (const ShiftedFormulas::NameFormula& n : saved.names) {
    auto book = std::find_if(app.workbookList().begin(), app.workbookList().end(),
                             [&](const auto& b) { return b.get() == n.book; });
    if (book == app.workbookList().end()) throw HostError(messages::kBookOfStepClosed);
    (*book)->nameTable().define(n.def);
    calc.nameChanged(calc.nameKey((*book)->sheetList().front()->id(), n.def.name));
  }
}

ShiftedFormulas Worksheet::insertRows(std::int32_t row, std::int32_t count) {
  if (count <= 0) return {};
  return shiftLines(true, row, count);
}

ShiftedFormulas Worksheet::deleteRows(std::int32_t row, std::int32_t count) {
  if (count <= 0) return {};
  return shiftLines(true, row, -std::min(count, formula::kMaxRows - row));
}

ShiftedFormulas Worksheet::insertColumns(std::int32_t col, std::int32_t count) {
  if (count <= 0) return {};
  return shiftLines(false, col, count);
}

ShiftedFormulas Worksheet::deleteColumns(std::int32_t col, std::int32_t count) {
  if (count <= 0) return {};
  return shiftLines(false, col, -std::min(count, formula::kMaxCols - col));
}

namespace {

// The lines `first`..`last` of the shifted sheet as an area.
Area linesOf(const LineShift& shift, std::int32_t first, std::int32_t last) {
  return shift.rows ? Area{shift.sheet, first, 0, last, formula::kMaxCols - 1}
                    : Area{shift.sheet, 0, first, formula::kMaxRows - 1, last};
}

// Nothing may be pushed off the sheet, and no array formula cut in two: one reaching across
// the first line inserted, or across either edge of the lines deleted.
void checkShift(const CellStore& cells, const LineShift& shift) {
  const bool rows = shift.rows;
  const std::int32_t at = shift.at, count = shift.count, end = shiftEnd(shift);
  if (count > 0) {
    bool pushedOff = false;
    cells.visitRuns(linesOf(shift, end, (rows ? formula::kMaxRows : formula::kMaxCols) - 1),
                    [&](std::int32_t, const CellRun&) {
                      pushedOff = true;
                      return false;
                    });
    if (pushedOff)
      throw HostError(messages::kShiftOffSheet);
  }
  bool cutsArray = false;
  auto checkLine = [&](std::int32_t line) {
    cells.visitRuns(linesOf(shift, line, line), [&](std::int32_t, const CellRun& run) {
      if (run.kind == CellKind::Formula) {
        if (const auto& g = run.formulas->shareOf(run.offset).array) {
          const std::int32_t lo = rows ? g->area.row1 : g->area.col1, hi = rows ? g->area.row2 : g->area.col2;
          cutsArray = count > 0 ? lo < at : lo < at || hi >= end;
        }
      }
      return !cutsArray;
    });
  };
  checkLine(at);
  if (count < 0 && !cutsArray) checkLine(end - 1);
  if (cutsArray) throw HostError(messages::kPartOfArray);
}

// Every formula of the application that must read otherwise once the lines moved: per
// stretch of a block, where it stands afterwards and its new formula; per array formula, its
// new formula. What a deletion changes, or an insertion cuts short, is saved, to be written
// back on undo.
struct ShiftPlan {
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
  ShiftedFormulas saved;
  std::vector<SheetId> touched;  // the shifted sheet, and every other whose formulas change

  // The share `s` of a block of formula cells of `ws` in column `col`, rows r1..r2.
  void planShare(Worksheet& ws, const LineShift& shift, std::int32_t col, const FormulaCells::Share& s,
                 std::int32_t r1, std::int32_t r2) {
    const SheetId sid = ws.id();
    if (s.array) {
      const Area& g = s.array->area;
      if (col != g.col1 || r1 != g.row1) return;  // once, at its first cell
      const CellRef origin{sid, g.row1, g.col1};
      const CellRef moved = movedCell(shift, origin);
      if (sid == shift.sheet && movedLine(shift, shift.rows ? g.row1 : g.col1) < 0) return;  // deleted with its cells
      bool cut = false;
      auto f = shiftedFormula(*s.formula, origin, moved, shift, &cut);
      if ((f && shift.count < 0) || cut) saved.cells.push_back({g, s.formula, true});
      groups.push_back({s.array.get(), std::move(f)});
      return;
    }
    std::vector<std::int32_t> cuts = breakpoints(*s.formula, sid, shift);
    cuts.push_back(r2 + 1);
    std::sort(cuts.begin(), cuts.end());
    std::int32_t from = r1;
    for (std::int32_t cut : cuts) {
      if (cut <= from) continue;
      const std::int32_t to = std::min(cut, r2 + 1) - 1;
      const CellRef origin{sid, from, col};
      const CellRef moved = movedCell(shift, origin);
      const bool deleted = sid == shift.sheet && movedLine(shift, shift.rows ? from : col) < 0;
      if (!deleted) {
        bool cut = false;
        auto f = shiftedFormula(*s.formula, origin, moved, shift, &cut);
        if ((f && shift.count < 0) || cut) saved.cells.push_back({Area{sid, from, col, to, col}, s.formula, false});
        if (f) pieces.push_back({&ws, moved.col, moved.row, moved.row + to - from, std::move(f)});
      }
      from = to + 1;
      if (from > r2) break;
    }
  }

  void planSheet(Worksheet& ws, const LineShift& shift) {
    const std::size_t before = pieces.size() + groups.size();
    ws.cellStore().visitRuns(Area{ws.id(), 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1},
                             [&](std::int32_t col, const CellRun& run) {
                               if (run.kind != CellKind::Formula) return true;
                               const FormulaCells& cells = *run.formulas;
                               const std::int32_t start = run.row - run.offset;
                               for (std::size_t k = cells.shareIndex(run.offset); k < cells.shares().size(); ++k) {
                                 const FormulaCells::Share& s = cells.shares()[k];
                                 const std::int32_t r1 = start + s.first, r2 = start + cells.shareEnd(k) - 1;
                                 if (r1 > run.row + run.count - 1) break;
                                 planShare(ws, shift, col, s, r1, r2);
                               }
                               return true;
                             });
    if (pieces.size() + groups.size() != before && ws.id() != shift.sheet) touched.push_back(ws.id());
  }

  ShiftPlan(Application& app, const LineShift& shift) : touched{shift.sheet} {
    for (const auto& book : app.workbookList())
      for (const auto& ws : book->sheetList()) planSheet(*ws, shift);
  }

  // The new formulas in their cells, the array formulas of the shifted sheet at their new
  // places; the areas whose cells now read otherwise are added to `dirty`.
  void apply(Application& app, const LineShift& shift, std::vector<Area>& dirty) const {
    for (const Piece& p : pieces) {
      std::int32_t off = 0;
      if (FormulaCells* cells = p.sheet->cellStore().formulasAt(p.row1, p.col, off))
        cells->replaceFormula(off, off + p.row2 - p.row1, p.formula);
      dirty.push_back(Area{p.sheet->id(), p.row1, p.col, p.row2, p.col});
    }
    for (const GroupChange& g : groups) {
      Area& a = g.group->area;
      if (a.sheet == shift.sheet) {
        std::int32_t& lo = shift.rows ? a.row1 : a.col1;
        std::int32_t& hi = shift.rows ? a.row2 : a.col2;
        if (lo >= shift.at) {
          lo += shift.count;
          hi += shift.count;
        }
      }
      if (!g.formula) continue;
      g.group->formula = g.formula;
      Worksheet* ws = app.sheetById(a.sheet);
      for (std::int32_t c = a.col1; c <= a.col2; ++c) {
        std::int32_t off = 0;
        if (FormulaCells* cells = ws->cellStore().formulasAt(a.row1, c, off))
          cells->replaceFormula(off, off + a.rows() - 1, g.formula);
      }
      dirty.push_back(a);
    }
  }
};

// Names follow too; their relative references count from where they were defined. What a
// deletion changes, or an insertion cuts short, goes to `saved`.
void shiftNames(Application& app, const LineShift& shift, ShiftedFormulas& saved) {
  Calculator& calc = app.calculator();
  for (const auto& book : app.workbookList()) {
    std::vector<std::string> changedNames;
    for (const NameDef& d : book->nameTable().all()) {
      bool cut = false;
      auto f = shiftedFormula(*d.formula, d.origin, d.origin, shift, &cut);
      if ((f && shift.count < 0) || cut) saved.names.push_back({book.get(), d});
      if (f) {
        const_cast<NameDef&>(d).formula = f;
        changedNames.push_back(d.name);
      }
    }
    for (const std::string& n : changedNames)
      calc.nameChanged(calc.nameKey(book->sheetList().front()->id(), n));
  }
}

// Tables grow by lines inserted inside them and shrink by lines deleted from them; columns
// inserted inside take the names the host gives new columns ("Column2"). A table whose
// lines are all deleted is gone.
void shiftTables(std::vector<formula::TableShape>& tables, bool rows, std::int32_t at, std::int32_t count) {
  for (auto it = tables.begin(); it != tables.end();) {
    formula::TableShape& t = *it;
    const std::optional<Area> moved = shiftArea(t.area, rows, at, count);
    if (!moved) {
      it = tables.erase(it);
      continue;
    }
    if (!rows && count > 0 && at > t.area.col1 && at <= t.area.col2) {
      std::vector<formula::TableColumn> added;
      for (std::int32_t k = 0, n = 1; k < count; ++n) {
        const std::string name = "Column" + std::to_string(n);
        if (std::none_of(t.columns.begin(), t.columns.end(),
                         [&](const formula::TableColumn& c) { return sameName(c.name, name); })) {
          added.emplace_back().name = name;
          ++k;
        }
      }
      t.columns.insert(t.columns.begin() + (at - t.area.col1), added.begin(), added.end());
    } else if (!rows && count < 0) {
      const std::int32_t from = std::max(at, t.area.col1), to = std::min(at - count - 1, t.area.col2);
      if (from <= to)
        t.columns.erase(t.columns.begin() + (from - t.area.col1), t.columns.begin() + (to - t.area.col1 + 1));
    }
    t.area = *moved;
    ++it;
  }
}

}  // namespace

ShiftedFormulas Worksheet::shiftLines(bool rows, std::int32_t at, std::int32_t count) {
  if (protected_) throw HostError(messages::kProtected);
  const LineShift shift{id_, rows, at, count};
  const std::int32_t end = shiftEnd(shift);
  checkShift(cells_, shift);

  Application& app = application();
  Calculator& calc = app.calculator();
  app.setClipboard(std::nullopt);
  ShiftPlan plan(app, shift);

  // Formula texts follow before the annotations they belong to move.
  for (const auto& book : app.workbookList())
    rewriteFormulaTexts(*book, [&](const std::string& text, const CellRef& origin) {
      return shiftedFormulaText(text, calc, origin, movedCell(shift, origin), shift);
    });

  if (rows) {
    if (count > 0) {
      cells_.shiftRows(at, count);
      formats_.insertRows(at, count);
    } else {
      cells_.erase(linesOf(shift, at, end - 1));
      cells_.shiftRows(end, count);
      formats_.deleteRows(at, -count);
    }
  } else {
    cells_.shiftColumns(at, count);
    if (count > 0) formats_.insertColumns(at, count);
    else formats_.deleteColumns(at, -count);
  }
  validations_.shift(rows, at, count);
  comments_.shift(rows, at, count);
  richText_.shift(rows, at, count);
  conditions_.shift(rows, at, count);
  merges_.shift(rows, at, count);
  shiftTables(tables_, rows, at, count);
  geometry_.shift(rows, at, count);
  charts_->shift(rows, at, count);

  const Area beyond = linesOf(shift, at, (rows ? formula::kMaxRows : formula::kMaxCols) - 1);
  std::vector<Area> dirty{beyond};
  plan.apply(app, shift, dirty);
  calc.reregister(plan.touched, dirty);
  shiftNames(app, shift, plan.saved);
  // Cells that only moved keep what they read; deleted ones are gone from what reads them.
  afterChange(beyond, count < 0);
  return std::move(plan.saved);
}

}  // namespace platform::sheet
