// Cutting cells: a block moves to another place with its contents, formats, validation and
// comments. References that lie wholly inside the block follow it, in the moved formulas
// and in every other formula and name of the application, as the host moves them; the
// other references keep the cells they read.

#include <algorithm>

#include "platform/formula/ast.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/cell_copy.h"
#include "platform/sheet/host_error.h"

namespace platform::sheet {

using formula::Area;
using formula::CellRef;
using formula::SheetId;
using formula::Value;

namespace {

struct Move {
  Area src;       // the block cut
  CellRef dest;   // where its top-left cell goes
};

bool inside(const Area& a, const Area& block) {
  return a.sheet == block.sheet && a.row1 >= block.row1 && a.row2 <= block.row2 && a.col1 >= block.col1 &&
         a.col2 <= block.col2;
}

// The formula as it must read once the block moved, when it was written in `before` and now
// sits in `after`; null when nothing changes.
formula::FormulaPtr followed(const formula::Formula& f, const CellRef& before, const CellRef& after, const Move& move) {
  std::shared_ptr<formula::Formula> copy;
  for (std::size_t i = 0; i < f.nodes.size(); ++i) {
    const formula::Node& n = f.nodes[i];
    if (n.kind != formula::NodeKind::Ref) continue;
    const SheetId sheet = n.sheet == formula::kCallerSheet ? before.sheet : n.sheet;
    std::optional<Area> target = n.ref.resolve(CellRef{sheet, before.row, before.col});
    if (!target) continue;
    Area t = *target;
    t.row1 = std::min(target->row1, target->row2), t.row2 = std::max(target->row1, target->row2);
    t.col1 = std::min(target->col1, target->col2), t.col2 = std::max(target->col1, target->col2);
    // A 3-D reference and a table's part keep naming their cells when cells move.
    const bool moves = (n.ref.shape == formula::RefShape::Cell || n.ref.shape == formula::RefShape::Area) &&
                       !n.spansSheets() && !n.namesTablePart() && inside(t, move.src);
    const std::int32_t dr = moves ? move.dest.row - move.src.row1 : 0;
    const std::int32_t dc = moves ? move.dest.col - move.src.col1 : 0;
    const SheetId targetSheet = moves ? move.dest.sheet : sheet;
    formula::RefSpec spec = n.ref;
    auto place = [](formula::RefCoord& rc, std::int32_t at, std::int32_t base) { rc.place(at, base); };
    auto rowOf = [&](const formula::RefCoord& rc) { return rc.at(before.row) + dr; };
    auto colOf = [&](const formula::RefCoord& rc) { return rc.at(before.col) + dc; };
    switch (spec.shape) {
      case formula::RefShape::Cell:
        place(spec.row1, rowOf(n.ref.row1), after.row);
        place(spec.col1, colOf(n.ref.col1), after.col);
        break;
      case formula::RefShape::Area:
        place(spec.row1, rowOf(n.ref.row1), after.row);
        place(spec.row2, rowOf(n.ref.row2), after.row);
        place(spec.col1, colOf(n.ref.col1), after.col);
        place(spec.col2, colOf(n.ref.col2), after.col);
        break;
      case formula::RefShape::Rows:
        place(spec.row1, rowOf(n.ref.row1), after.row);
        place(spec.row2, rowOf(n.ref.row2), after.row);
        break;
      case formula::RefShape::Cols:
        place(spec.col1, colOf(n.ref.col1), after.col);
        place(spec.col2, colOf(n.ref.col2), after.col);
        break;
    }
    // A reference written without a sheet names the formula's own sheet: it keeps doing so
    // only where the formula and the cells it reads still share a sheet.
    SheetId written = n.sheet;
    if (n.sheet == formula::kCallerSheet ? targetSheet != after.sheet : moves) written = targetSheet;
    if (spec == n.ref && written == n.sheet) continue;
    if (!copy) copy = std::make_shared<formula::Formula>(f);
    copy->nodes[i].ref = spec;
    copy->nodes[i].sheet = written;
  }
  return copy;
}


// A formula elsewhere that reads the block: one cell, or an array formula's area, and what
// its formula becomes.
struct Change {
  Worksheet* sheet;
  Area cells;
  formula::FormulaPtr formula;
  bool array;
};

// Every formula outside the block and outside where it lands whose references follow it;
// an array formula changes as a whole.
std::vector<Change> readersOf(Application& app, const Area& src, const Area& dest, const Move& move) {
  std::vector<Change> changes;
  for (const auto& book : app.workbookList())
    for (const auto& ws : book->sheetList())
      ws->cellStore().visitRuns(Area{ws->id(), 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1},
                                [&](std::int32_t col, const CellRun& run) {
                                  if (run.kind != CellKind::Formula) return true;
                                  for (std::int32_t i = 0; i < run.count; ++i) {
                                    const FormulaCells::Share& fc = run.formulas->shareOf(run.offset + i);
                                    CellRef cell{ws->id(), run.row + i, col};
                                    Area self{cell.sheet, cell.row, cell.col, cell.row, cell.col};
                                    if (inside(self, src) || inside(self, dest)) continue;
                                    if (fc.array && (fc.array->area.row1 != cell.row || fc.array->area.col1 != cell.col))
                                      continue;
                                    const bool array = fc.array || fc.arrayCells;
                                    if (auto f = followed(*fc.formula, cell, cell, move))
                                      changes.push_back({ws.get(), fc.array ? fc.array->area : self, f, array});
                                  }
                                  return true;
                                });
  return changes;
}

// Where the block lands: its size at the destination's top-left cell.
Area landing(const Area& src, const Range& destination) {
  const Area& target = destination.firstArea();
  return Area{destination.sheetId(), target.row1, target.col1, target.row1 + src.rows() - 1, target.col1 + src.cols() - 1};
}

}  // namespace

std::vector<Area> Range::cutReaders(const Range& destination) const {
  const Area src = firstArea();
  const Area dest = landing(src, destination);
  if (dest.row2 >= formula::kMaxRows || dest.col2 >= formula::kMaxCols) return {};
  std::vector<Area> out;
  for (const Change& c : readersOf(*app_, src, dest, Move{src, CellRef{dest.sheet, dest.row1, dest.col1}}))
    out.push_back(c.cells);
  return out;
}

void Range::cut(const Range& destination) const {
  if (areas_.size() != 1) throw HostError(messages::kMultipleSelections);
  app_->ensureCalculated();
  Worksheet& from = worksheet();
  Worksheet& to = destination.worksheet();
  const Area src = firstArea();
  const Area dest = landing(src, destination);
  if (dest.row2 >= formula::kMaxRows || dest.col2 >= formula::kMaxCols) throw HostError(messages::kPasteFailed);
  from.checkEditable(src);
  to.checkEditable(dest);
  const Move move{src, CellRef{to.id(), dest.row1, dest.col1}};
  auto movedCell = [&](const CellRef& c) {
    return CellRef{to.id(), c.row - src.row1 + dest.row1, c.col - src.col1 + dest.col1};
  };

  // Everything is lifted out before anything is written: the two blocks may overlap.
  std::vector<CellCopy> cells = snapshot(from.cellStore(), src);
  FormatGrid formats;
  formats.copyFrom(from.formats(), src, src.row1, src.col1, false);
  ValidationStore validations;
  validations.copyFrom(from.validations(), src, src.row1, src.col1, false);
  CommentStore comments;
  comments.copyFrom(from.comments(), src, src.row1, src.col1, false);
  RichTextStore richText;
  richText.copyFrom(from.richText(), src, src.row1, src.col1, false);

  std::vector<Change> changes = readersOf(*app_, src, dest, move);

  from.releaseArrays(src);
  from.clearContents(src);
  from.formats().clear(src);
  from.validations().remove({src});
  from.comments().clear(src);
  to.releaseArrays(dest);
  std::vector<std::shared_ptr<ArrayGroup>> groups;
  for (std::int32_t i = 0; i < src.rows(); ++i)
    for (std::int32_t j = 0; j < src.cols(); ++j) {
      const CellCopy& c = cells[static_cast<std::size_t>(i) * src.cols() + j];
      const CellRef was{from.id(), src.row1 + i, src.col1 + j};
      const CellRef now = movedCell(was);
      if (c.kind == CellKind::Empty) {
        to.setCellValue(now.row, now.col, Value());
      } else if (c.group) {
        if (std::find(groups.begin(), groups.end(), c.group) == groups.end()) groups.push_back(c.group);
      } else if (c.arrayCell) {
        auto f = followed(*c.formula, was, now, move);
        to.setArrayFormula(Area{to.id(), now.row, now.col, now.row, now.col}, f ? f : c.formula);
      } else if (c.kind == CellKind::Formula) {
        auto f = followed(*c.formula, was, now, move);
        to.setCellFormula(now.row, now.col, f ? f : c.formula);
      } else {
        to.setCellValue(now.row, now.col, c.value);
      }
    }
  for (const auto& g : groups) {
    const CellRef was{from.id(), g->area.row1, g->area.col1};
    const CellRef now = movedCell(was);
    auto f = followed(*g->formula, was, now, move);
    to.setArrayFormula(Area{to.id(), now.row, now.col, now.row + g->area.rows() - 1, now.col + g->area.cols() - 1},
                       f ? f : g->formula);
  }
  to.formats().copyFrom(formats, src, dest.row1, dest.col1, false);
  to.validations().copyFrom(validations, src, dest.row1, dest.col1, false);
  to.comments().copyFrom(comments, src, dest.row1, dest.col1, false);
  to.richText().copyFrom(richText, src, dest.row1, dest.col1, false);

  for (const Change& c : changes) {
    if (c.array) c.sheet->setArrayFormula(c.cells, c.formula);
    else c.sheet->setCellFormula(c.cells.row1, c.cells.col1, c.formula);
  }
  // Names follow too; their relative references count from where they were defined.
  Calculator& calc = app_->calculator();
  for (const auto& book : app_->workbookList()) {
    std::vector<std::string> changedNames;
    for (const NameDef& d : book->nameTable().all())
      if (auto f = followed(*d.formula, d.origin, d.origin, move)) {
        const_cast<NameDef&>(d).formula = f;
        changedNames.push_back(d.name);
      }
    for (const std::string& n : changedNames) calc.nameChanged(calc.nameKey(book->sheetList().front()->id(), n));
  }
  app_->setClipboard(std::nullopt);
}

}  // namespace platform::sheet
