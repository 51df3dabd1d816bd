// What the information functions (CELL, INFO, SHEET, SHEETS, ISFORMULA, FORMULATEXT) and
// SUBTOTAL and AGGREGATE ask of the workbooks, answered from the sheets' cells, formats and
// geometry.

#include <cmath>
#include <filesystem>

#include "platform/formula/format_categories.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/cell_store.h"
#include "platform/sheet/format_grid.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::sheet {

using formula::Area;
using formula::CellRef;
using formula::SheetId;
using formula::Value;

std::optional<formula::EvalContext::CellFormula> Calculator::formulaAt(const CellRef& cell) {
  Worksheet* ws = sheet(cell.sheet);
  if (!ws) return std::nullopt;
  const CellView v = ws->cellStore().get(cell.row, cell.col);
  if (v.kind != CellKind::Formula || !v.formula->formula) return std::nullopt;
  CellFormula out{v.formula->formula, cell, v.formula->array.has_value()};
  if (v.formula->array) out.origin = CellRef{cell.sheet, v.formula->array->area.row1, v.formula->array->area.col1};
  return out;
}

void Calculator::visitFormulaRuns(const Area& area,
                                  const std::function<void(std::int32_t, std::int32_t, std::int32_t, const formula::Formula&)>& f) {
  Worksheet* ws = sheet(area.sheet);
  if (!ws) return;
  ws->cellStore().visitRuns(area, [&](std::int32_t col, const CellRun& run) {
    if (run.kind != CellKind::Formula) return true;
    for (std::int32_t i = 0; i < run.count;) {
      const std::int32_t offset = run.offset + i;
      const std::size_t k = run.formulas->shareIndex(offset);
      const std::int32_t end = std::min(run.formulas->shareEnd(k) - run.offset, run.count);
      if (const formula::FormulaPtr& formula = run.formulas->shares()[k].formula)
        f(run.row + i, run.row + end - 1, col, *formula);
      i = end;
    }
    return true;
  });
}

bool Calculator::rowHidden(SheetId id, std::int32_t row) {
  Worksheet* ws = sheet(id);
  return ws && ws->geometry().rowHidden(row);
}

std::int32_t Calculator::sheetIndex(SheetId id) {
  Worksheet* ws = sheet(id);
  return ws ? static_cast<std::int32_t>(ws->index()) : 1;
}

std::int32_t Calculator::sheetCount(SheetId id) {
  Worksheet* ws = sheet(id);
  return ws ? static_cast<std::int32_t>(ws->parent().sheetList().size()) : 1;
}

formula::DateSystem Calculator::dateSystem(SheetId id) const {
  Worksheet* ws = sheet(id);
  return ws ? ws->parent().dateSystem() : formula::DateSystem::D1900;
}

std::vector<SheetId> Calculator::sheetSpan(SheetId first, SheetId last) {
  Worksheet* a = sheet(first);
  Worksheet* b = sheet(last);
  if (!a || !b || &a->parent() != &b->parent()) return {};
  std::size_t from = a->index() - 1, to = b->index() - 1;
  if (from > to) std::swap(from, to);
  const auto& sheets = a->parent().sheetList();
  std::vector<SheetId> out;
  for (std::size_t i = from; i <= to; ++i) out.push_back(sheets[i]->id());
  return out;
}

Value Calculator::cellInfo(std::string_view type, const CellRef& cell) {
  Worksheet* ws = sheet(cell.sheet);
  if (!ws) return Value(formula::ErrorCode::Ref);
  const CellFormat& format = ws->formats().at(cell.row, cell.col);
  if (type == "format") return Value(formula::cellFormatCode(format.numberFormat));
  if (type == "color") return formula::colorsNegatives(format.numberFormat) ? 1.0 : 0.0;
  if (type == "parentheses") return formula::parenthesizesPositives(format.numberFormat) ? 1.0 : 0.0;
  if (type == "protect") return format.locked ? 1.0 : 0.0;
  if (type == "width") return std::round(ws->geometry().columnWidth(cell.col));
  if (type == "prefix") {
    // The alignment of a text: ' left (or general), " right, ^ centred, \ filled.
    if (!cellValue(cell).isText()) return Value("");
    switch (format.alignment.horizontal) {
      case xlRight: return Value("\"");
      case xlCenter: return Value("^");
      case xlFill: return Value("\\");
      default: return Value("'");
    }
  }
  if (type == "filename") {
    // Empty until the workbook is saved.
    const Workbook& book = ws->parent();
    if (book.path().empty()) return Value("");
    return Value((std::filesystem::path(book.path()) / ("[" + book.name() + "]" + ws->name())).string());
  }
  return Value();
}

Value Calculator::info(std::string_view type, const CellRef& caller) {
  if (type == "numfile") {
    std::size_t sheets = 0;
    for (const auto& book : app_.workbookList()) sheets += book->sheetList().size();
    return static_cast<double>(sheets);
  }
  if (type == "recalc") return Value(app_.isAutomatic() ? "Automatic" : "Manual");
  if (type == "release") return Value(app_.version());
  if (type == "system") return Value("pcdos");
  if (type == "origin") return Value("$A:$A$1");
  if (type == "osversion") return Value("Linux");
  if (type == "directory") {
    Worksheet* ws = sheet(caller.sheet);
    std::string folder = ws && !ws->parent().path().empty() ? ws->parent().path() : std::filesystem::current_path().string();
    if (!folder.ends_with('/')) folder += '/';
    return Value(folder);
  }
  return Value();
}

}  // namespace platform::sheet
