#include "platform/sheet/sheet_removal.h"

#include <algorithm>
#include <memory>

#include "platform/formula/ast.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::sheet {

using formula::Area;
using formula::SheetId;

formula::FormulaPtr withoutSheet(const formula::Formula& f, const std::vector<SheetId>& tabOrder, SheetId removed) {
  const auto at = [&](SheetId s) { return std::find(tabOrder.begin(), tabOrder.end(), s) - tabOrder.begin(); };
  const auto gone = at(removed);
  if (gone == static_cast<std::ptrdiff_t>(tabOrder.size())) return nullptr;
  std::shared_ptr<formula::Formula> copy;
  for (std::size_t i = 0; i < f.nodes.size(); ++i) {
    const formula::Node& n = f.nodes[i];
    // A table's part is found by the table's name as it is computed: without its sheet, none.
    if (n.kind != formula::NodeKind::Ref || n.namesTablePart() || (n.sheet != removed && n.lastSheet != removed))
      continue;
    if (!n.spansSheets()) {
      if (!copy) copy = std::make_shared<formula::Formula>(f);
      copy->nodes[i].sheet = formula::kNoSheet;  // #REF!
      continue;
    }
    const bool firstEnd = n.sheet == removed;
    const auto across = at(firstEnd ? n.lastSheet : n.sheet);
    if (across == static_cast<std::ptrdiff_t>(tabOrder.size())) continue;  // the span reads #REF! already
    // One sheet inward, towards the other end, whichever way the span is written.
    const SheetId inward = tabOrder[static_cast<std::size_t>(gone + (across > gone ? 1 : -1))];
    if (!copy) copy = std::make_shared<formula::Formula>(f);
    formula::Node& m = copy->nodes[i];
    (firstEnd ? m.sheet : m.lastSheet) = inward;
    if (m.sheet == m.lastSheet) m.lastSheet = formula::kCallerSheet;
  }
  if (copy) formula::analyseFormula(*copy);
  return copy;
}

namespace {

struct Replacement {
  Worksheet* sheet;
  std::int32_t col, row1, row2;
  formula::FormulaPtr formula;
};

struct GroupReplacement {
  Worksheet* sheet;
  ArrayGroup* group;
  formula::FormulaPtr formula;
};

}  // namespace

RemovalRewrite rewriteForRemoval(Application& app, const std::vector<SheetId>& tabOrder, SheetId removed) {
  RemovalRewrite out;
  std::vector<Replacement> cells;
  std::vector<GroupReplacement> groups;
  for (const auto& book : app.workbookList()) {
    for (const auto& ws : book->sheetList()) {
      if (ws->id() == removed) continue;
      const std::size_t before = cells.size() + groups.size();
      ws->cellStore().visitRuns(
          Area{ws->id(), 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1}, [&](std::int32_t col, const CellRun& run) {
            if (run.kind != CellKind::Formula) return true;
            const FormulaCells& block = *run.formulas;
            const std::int32_t start = run.row - run.offset;
            for (std::size_t k = block.shareIndex(run.offset); k < block.shares().size(); ++k) {
              const FormulaCells::Share& s = block.shares()[k];
              const std::int32_t r1 = std::max(start + s.first, run.row);
              const std::int32_t r2 = std::min(start + block.shareEnd(k), run.row + run.count) - 1;
              if (r1 > r2) break;
              if (s.array) {
                const Area& g = s.array->area;
                if (col != g.col1 || r1 != g.row1) continue;  // once, at its first cell
                if (auto f = withoutSheet(*s.formula, tabOrder, removed)) {
                  out.saved.cells.push_back({g, s.formula, true});
                  groups.push_back({ws.get(), s.array.get(), std::move(f)});
                }
              } else if (auto f = withoutSheet(*s.formula, tabOrder, removed)) {
                out.saved.cells.push_back({Area{ws->id(), r1, col, r2, col}, s.formula, false});
                cells.push_back({ws.get(), col, r1, r2, std::move(f)});
              }
            }
            return true;
          });
      if (cells.size() + groups.size() != before) out.sheets.push_back(ws->id());
    }
  }

  // The new formulas go in once every block has been read: replacing splits shares.
  for (const Replacement& r : cells) {
    std::int32_t off = 0;
    if (FormulaCells* block = r.sheet->cellStore().formulasAt(r.row1, r.col, off))
      block->replaceFormula(off, off + r.row2 - r.row1, r.formula);
    out.cells.push_back(Area{r.sheet->id(), r.row1, r.col, r.row2, r.col});
  }
  for (const GroupReplacement& g : groups) {
    g.group->formula = g.formula;
    const Area& a = g.group->area;
    for (std::int32_t c = a.col1; c <= a.col2; ++c) {
      std::int32_t off = 0;
      if (FormulaCells* block = g.sheet->cellStore().formulasAt(a.row1, c, off))
        block->replaceFormula(off, off + a.rows() - 1, g.formula);
    }
    out.cells.push_back(a);
  }

  Calculator& calc = app.calculator();
  for (const auto& book : app.workbookList()) {
    std::vector<std::string> changed;
    for (const NameDef& d : book->nameTable().all()) {
      if (d.scope == removed) continue;
      if (auto f = withoutSheet(*d.formula, tabOrder, removed)) {
        out.saved.names.push_back({book.get(), d});
        const_cast<NameDef&>(d).formula = f;
        changed.push_back(d.name);
      }
    }
    for (const std::string& n : changed) calc.nameChanged(calc.nameKey(book->sheetList().front()->id(), n));
  }
  return out;
}

}  // namespace platform::sheet
