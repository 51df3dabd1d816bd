#include "platform/sheet/calculator.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <tuple>
#include <unordered_set>

#include "platform/sheet/application.h"
#include "platform/sheet/cell_store.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::sheet {

using formula::Area;
using formula::CellRef;
using formula::SheetId;
using formula::Value;

namespace {
// Nested computations reached only through references the dependency graph cannot see
// (OFFSET and INDIRECT results) deeper than this are cut like a circular reference.
constexpr int kMaxComputeDepth = 200;
constexpr int kMaxNameDepth = 32;
}  // namespace

Calculator::Calculator(Application& app) : app_(app), rng_(std::random_device{}()) {}

Worksheet* Calculator::sheet(SheetId id) const { return app_.sheetById(id); }

FormulaCell* Calculator::formulaCellAt(const CellRef& cell) const {
  Worksheet* ws = sheet(cell.sheet);
  return ws ? ws->cellStore().formulaAt(cell.row, cell.col) : nullptr;
}

CellKey Calculator::anchorOf(const CellRef& cell, const FormulaCell& fc) const {
  if (fc.array) return cellKey(cell.sheet, fc.array->area.row1, fc.array->area.col1);
  return cellKey(cell);
}

Area Calculator::outputArea(CellKey anchor) const {
  CellRef c = cellOf(anchor);
  if (FormulaCell* fc = formulaCellAt(c); fc && fc->array) return fc->array->area;
  return Area{c.sheet, c.row, c.col, c.row, c.col};
}

// ---- SheetResolver ----

std::optional<SheetId> Calculator::findSheet(std::string_view workbook, std::string_view name,
                                             SheetId near) const {
  const Workbook* book = nullptr;
  if (workbook.empty()) {
    if (Worksheet* ws = sheet(near)) book = &ws->parent();
    else book = app_.activeWorkbook();
  } else {
    // "[Book1.xlsx]" names the file; a workbook not yet saved answers to its name alone.
    auto stem = [](std::string_view n) {
      const std::size_t dot = n.rfind('.');
      return dot == std::string_view::npos ? n : n.substr(0, dot);
    };
    for (const auto& b : app_.workbookList())
      if (sameName(b->name(), workbook)) book = b.get();
    if (!book)
      for (const auto& b : app_.workbookList())
        if (b->path().empty() && sameName(stem(b->name()), stem(workbook))) book = b.get();
  }
  if (!book) return std::nullopt;
  for (const auto& ws : book->sheetList())
    if (sameName(ws->name(), name)) return ws->id();
  return std::nullopt;
}

std::string Calculator::sheetName(SheetId id) const {
  Worksheet* ws = sheet(id);
  return ws ? ws->name() : std::string("#REF");
}

std::string Calculator::workbookName(SheetId id) const {
  Worksheet* ws = sheet(id);
  return ws ? ws->parent().name() : std::string();
}

// ---- EvalContext ----

Value Calculator::cellValue(const CellRef& cell) {
  Worksheet* ws = sheet(cell.sheet);
  if (!ws) return Value(formula::ErrorCode::Ref);
  CellView v = ws->cellStore().get(cell.row, cell.col);
  if (v.kind != CellKind::Formula) return v.value();
  const CellKey anchor = anchorOf(cell, *v.formula);
  if (std::find(computing_.begin(), computing_.end(), anchor) != computing_.end()) {
    // A circular reference: every cell from the one read again up to the current one.
    metCircular_ = true;
    auto at = std::find(computing_.begin(), computing_.end(), anchor);
    circular_.insert(at, computing_.end());
    return Value(0.0);
  }
  if (dirty_.isDirty(anchor)) {
    ensureComputed(anchor);
    v = ws->cellStore().get(cell.row, cell.col);
    if (v.kind != CellKind::Formula) return v.value();
  }
  return v.formula->cached;
}

bool Calculator::visitArea(const Area& area, formula::CellVisitor& visitor) {
  Worksheet* ws = sheet(area.sheet);
  if (!ws) return true;
  const CellStore& store = ws->cellStore();
  // Whole-column and whole-row references cost only what is stored: the store is sparse.
  if (area.col1 == area.col2) {
    return store.visitRuns(area, [&](std::int32_t col, const CellRun& run) {
      if (run.kind == CellKind::Number) return visitor.numbers(run.row, col, run.numbers,
                                                               static_cast<std::size_t>(run.count));
      for (std::int32_t i = 0; i < run.count; ++i) {
        const std::int32_t row = run.row + i;
        Value v = run.kind == CellKind::Formula ? cellValue(CellRef{area.sheet, row, col})
                                                : run.at(i).value();
        if (!visitor.cell(row, col, v)) return false;
      }
      return true;
    });
  }
  // Several columns: compute the dirty formulas first, so visiting never changes the store.
  std::vector<CellRef> pending;
  store.visitRuns(area, [&](std::int32_t col, const CellRun& run) {
    if (run.kind == CellKind::Formula)
      for (std::int32_t i = 0; i < run.count; ++i) pending.push_back({area.sheet, run.row + i, col});
    return true;
  });
  for (const CellRef& c : pending) cellValue(c);
  return store.visit(area, [&](std::int32_t row, std::int32_t col, const CellView& v) {
    return visitor.cell(row, col, v.value());
  });
}

Area Calculator::usedArea(SheetId id) const {
  Worksheet* ws = sheet(id);
  Area a{id, 0, 0, 0, 0};
  if (ws) ws->cellStore().usedBounds(a.row1, a.col1, a.row2, a.col2);
  return a;
}

std::shared_ptr<const formula::Formula> Calculator::findName(SheetId scope,
                                                             std::string_view name) const {
  Worksheet* ws = sheet(scope);
  const Workbook* book = ws ? &ws->parent() : app_.activeWorkbook();
  if (!book) return nullptr;
  const NameDef* def = book->nameTable().lookup(ws ? scope : formula::kNoSheet, name);
  return def ? def->formula : nullptr;
}

double Calculator::now() {
  // Serial date-time in local time: days since 1899-12-30 and the fraction of the day.
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  const std::time_t asUtc = timegm(&local);
  return static_cast<double>(asUtc) / 86400.0 + 25569.0;
}

double Calculator::random() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
}

// ---- Tracking ----

std::string Calculator::nameKey(SheetId scope, std::string_view name) const {
  Worksheet* ws = sheet(scope);
  std::uint32_t book = ws ? ws->parent().id() : 0;
  return std::to_string(book) + ":" + upperCase(name);
}

void Calculator::expandName(SheetId scope, const std::string& name, const CellRef& origin,
                            CellPrecedents& out, int depth) const {
  std::string key = nameKey(scope, name);
  if (std::find(out.names.begin(), out.names.end(), key) != out.names.end()) return;
  out.names.push_back(key);
  if (depth > kMaxNameDepth) return;
  auto def = findName(scope, name);
  if (!def) return;
  // A name's relative references count from the cell that uses it.
  formula::Precedents p = formula::formulaPrecedents(*def, origin);
  out.areas.insert(out.areas.end(), p.areas.begin(), p.areas.end());
  if (formula::isVolatile(*def)) out.isVolatile = true;
  for (const std::string& n : p.names) expandName(scope, n, origin, out, depth + 1);
}

void Calculator::registerCell(const CellRef& cell) {
  FormulaCell* fc = formulaCellAt(cell);
  if (!fc || !fc->formula) return;
  formula::Precedents p = formula::formulaPrecedents(*fc->formula, cell);
  CellPrecedents cp;
  cp.areas = std::move(p.areas);
  cp.isVolatile = formula::isVolatile(*fc->formula);
  for (const std::string& n : p.names) expandName(cell.sheet, n, cell, cp, 0);
  std::sort(cp.areas.begin(), cp.areas.end(), [](const Area& a, const Area& b) {
    return std::tie(a.sheet, a.row1, a.col1, a.row2, a.col2) <
           std::tie(b.sheet, b.row1, b.col1, b.row2, b.col2);
  });
  cp.areas.erase(std::unique(cp.areas.begin(), cp.areas.end()), cp.areas.end());
  deps_.add(cellKey(cell), std::move(cp));
}

void Calculator::formulaEntered(const CellRef& cell) {
  registerCell(cell);
  markDirty({cellKey(cell)});
}

void Calculator::formulaRemoved(const CellRef& cell) {
  const CellKey k = cellKey(cell);
  deps_.remove(k);
  dirty_.clear(k);
  circular_.erase(k);
}

void Calculator::changed(const Area& area) {
  fits_.forget(area);
  std::vector<CellKey> readers;
  deps_.dependentsOf(area, readers);
  markDirty(std::move(readers));
}

void Calculator::nameChanged(const std::string& key) {
  std::vector<CellKey> readers;
  deps_.dependentsOfName(key, readers);
  for (CellKey k : readers) registerCell(cellOf(k));
  markDirty(std::move(readers));
}

void Calculator::sheetRemoved(SheetId id) {
  for (CellKey k : deps_.cellsOn(id)) deps_.remove(k);
  dirty_.forgetSheet(id);
  // Whoever read the sheet now reads #REF!.
  changed(Area{id, 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1});
}

void Calculator::markDirty(std::vector<CellKey> todo) {
  // Explicit stack: a long chain of formulas never deepens the call stack.
  while (!todo.empty()) {
    CellKey k = todo.back();
    todo.pop_back();
    if (!dirty_.mark(k)) continue;
    const Area out = outputArea(k);
    fits_.forget(out);
    deps_.dependentsOf(out, todo);
  }
}

void Calculator::markVolatile(SheetId only) {
  std::vector<CellKey> cells;
  for (CellKey k : deps_.volatileCells())
    if (only == formula::kNoSheet || cellOf(k).sheet == only) cells.push_back(k);
  markDirty(std::move(cells));
}

bool Calculator::isDirty(const CellRef& cell) const {
  FormulaCell* fc = formulaCellAt(cell);
  return fc && dirty_.isDirty(anchorOf(cell, *fc));
}

// ---- Computing ----

void Calculator::dirtyPrecedents(CellKey cell, std::vector<CellKey>& out) const {
  const CellPrecedents* p = deps_.precedents(cell);
  if (!p || dirty_.empty()) return;
  for (const Area& a : p->areas) {
    Worksheet* ws = sheet(a.sheet);
    if (!ws) continue;
    ws->cellStore().visitRuns(a, [&](std::int32_t col, const CellRun& run) {
      if (run.kind != CellKind::Formula) return true;
      for (std::int32_t i = 0; i < run.count; ++i) {
        CellKey k = anchorOf(CellRef{a.sheet, run.row + i, col}, run.formulas[i]);
        if (dirty_.isDirty(k)) out.push_back(k);
      }
      return true;
    });
  }
}

void Calculator::computeInOrder(const std::vector<CellKey>& roots) {
  // Post-order walk over dirty precedents with an explicit stack: a cell is computed after
  // every dirty cell it reads. A cell met again on the way (a cycle) is left to compute().
  struct Frame {
    CellKey cell;
    std::vector<CellKey> next;
    std::size_t at = 0;
  };
  std::unordered_set<CellKey> seen;
  std::vector<Frame> stack;
  for (CellKey root : roots) {
    if (!dirty_.isDirty(root) || !seen.insert(root).second) continue;
    stack.push_back({root, {}});
    dirtyPrecedents(root, stack.back().next);
    while (!stack.empty()) {
      Frame& f = stack.back();
      if (f.at < f.next.size()) {
        CellKey p = f.next[f.at++];
        if (!dirty_.isDirty(p) || !seen.insert(p).second) continue;
        Frame child{p, {}};
        dirtyPrecedents(p, child.next);
        stack.push_back(std::move(child));
        continue;
      }
      CellKey k = f.cell;
      stack.pop_back();
      if (dirty_.isDirty(k) &&
          std::find(computing_.begin(), computing_.end(), k) == computing_.end())
        compute(k);
    }
  }
}

void Calculator::ensureComputed(CellKey anchor) {
  if (depth_ >= kMaxComputeDepth) {
    metCircular_ = true;
    circular_.insert(computing_.begin(), computing_.end());
    return;
  }
  ++depth_;
  computeInOrder({anchor});
  --depth_;
}

void Calculator::compute(CellKey anchor) {
  const CellRef cell = cellOf(anchor);
  FormulaCell* fc = formulaCellAt(cell);
  if (!fc || !fc->formula) {
    dirty_.clear(anchor);
    return;
  }
  formula::FormulaPtr f = fc->formula;
  std::shared_ptr<ArrayGroup> group = fc->array;
  circular_.erase(anchor);
  computing_.push_back(anchor);
  Value single;
  formula::Array result;
  if (group) {
    formula::Operand r = formula::evaluateFormula(*f, *this, cell, true);
    result = formula::resultArray(r, *this);
  } else {
    formula::Operand r = formula::evaluateFormula(*f, *this, cell, false);
    single = formula::resultValue(r, *this, cell);
  }
  computing_.pop_back();
  const bool isCircular = circular_.count(anchor) != 0;
  dirty_.clear(anchor);
  // A fit over this cell read its value before it was computed again.
  fits_.forget(outputArea(anchor));
  Worksheet* ws = sheet(cell.sheet);
  if (!group) {
    if (FormulaCell* now = formulaCellAt(cell))
      now->cached = isCircular ? Value(0.0) : std::move(single);
    return;
  }
  // An array formula: each cell shows its element; a single row or column repeats across
  // the area, and cells beyond the result show #N/A.
  group->result = std::move(result);
  const Area& a = group->area;
  const formula::Array& res = group->result;
  for (std::int32_t r = a.row1; r <= a.row2; ++r) {
    for (std::int32_t c = a.col1; c <= a.col2; ++c) {
      FormulaCell* member = ws->cellStore().formulaAt(r, c);
      if (!member) continue;
      std::int32_t i = res.rows() == 1 ? 0 : r - a.row1;
      std::int32_t j = res.cols() == 1 ? 0 : c - a.col1;
      Value v;
      if (isCircular) v = Value(0.0);
      else if (i >= res.rows() || j >= res.cols()) v = Value(formula::ErrorCode::NA);
      else v = res.at(i, j);
      member->cached = v.isEmpty() ? Value(0.0) : std::move(v);
    }
  }
}

void Calculator::calculateAll() {
  metCircular_ = false;
  markVolatile(formula::kNoSheet);
  computeInOrder(dirty_.cells());
}

void Calculator::calculateSheet(SheetId id) {
  metCircular_ = false;
  markVolatile(id);
  computeInOrder(dirty_.cells(id));
}

void Calculator::calculateArea(const Area& area) {
  metCircular_ = false;
  Worksheet* ws = sheet(area.sheet);
  if (!ws) return;
  std::vector<CellKey> roots;
  ws->cellStore().visitRuns(area, [&](std::int32_t col, const CellRun& run) {
    if (run.kind != CellKind::Formula) return true;
    for (std::int32_t i = 0; i < run.count; ++i)
      roots.push_back(anchorOf(CellRef{area.sheet, run.row + i, col}, run.formulas[i]));
    return true;
  });
  for (CellKey k : roots) dirty_.mark(k);
  computeInOrder(roots);
  // Readers outside the area are now out of date; they wait for the next calculation.
  std::vector<CellKey> readers;
  deps_.dependentsOf(area, readers);
  std::vector<CellKey> outside;
  for (CellKey k : readers) {
    CellRef c = cellOf(k);
    if (!(c.sheet == area.sheet && area.contains(c.row, c.col))) outside.push_back(k);
  }
  markDirty(std::move(outside));
}

void Calculator::calculateCell(const CellRef& cell) {
  FormulaCell* fc = formulaCellAt(cell);
  if (!fc) return;
  CellKey k = anchorOf(cell, *fc);
  dirty_.mark(k);
  computeInOrder({k});
}

}  // namespace platform::sheet
