#include "platform/sheet/calculator.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <set>
#include <tuple>
#include <unordered_set>

#include "platform/formula/ast.h"
#include "platform/formula/column_eval.h"
#include "platform/formula/evaluator.h"
#include "platform/formula/function.h"
#include "platform/sheet/application.h"
#include "platform/sheet/cell_store.h"
#include "platform/sheet/format_grid.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::sheet {

using formula::Area;
using formula::CellRef;
using formula::SheetId;
using formula::Value;

namespace {
// Nested computations reached only through references the dependency graph cannot see
// (OFFSET and INDIRECT results) go this deep on the call stack; a cell needed deeper cuts the
// pass short, and is computed first in a pass of its own (computeFully).
constexpr int kMaxComputeDepth = 200;

bool meets(const Area& a, const Area& b) {
  return a.sheet == b.sheet && a.row1 <= b.row2 && b.row1 <= a.row2 && a.col1 <= b.col2 &&
         b.col1 <= a.col2;
}

bool inside(const Area& a, const Area& outer) {
  return a.sheet == outer.sheet && a.row1 >= outer.row1 && a.row2 <= outer.row2 &&
         a.col1 >= outer.col1 && a.col2 <= outer.col2;
}

// True when both row ends of a reference count from the cell, so the area it reads moves
// down one row with each cell of a block.
bool rowsFollow(const formula::RefSpec& r) {
  switch (r.shape) {
    case formula::RefShape::Cell: return r.row1.moves();
    case formula::RefShape::Area:
    case formula::RefShape::Rows: return r.row1.moves() && r.row2.moves();
    case formula::RefShape::Cols: return false;
  }
  return false;
}

// True when one end of a range stays and the other, at or below it from row `top`, moves down
// one row with each cell of a block: a running window ($B$2:B2 filled down), which only grows.
bool windowGrows(const formula::RefSpec& r, std::int32_t top) {
  if (r.shape != formula::RefShape::Area && r.shape != formula::RefShape::Rows) return false;
  if (r.row1.moves() == r.row2.moves()) return false;
  const formula::RefCoord& fixed = r.row1.moves() ? r.row2 : r.row1;
  const formula::RefCoord& moving = r.row1.moves() ? r.row1 : r.row2;
  return moving.at(top) >= fixed.at(top);
}

// The area a reference reads from `origin`, cut to the grid where part of it falls off.
std::optional<Area> clampedArea(const formula::RefSpec& r, const CellRef& origin) {
  auto at = [](formula::RefCoord c, std::int32_t base) { return c.at(base); };
  Area a{origin.sheet, 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1};
  switch (r.shape) {
    case formula::RefShape::Cell:
      a.row1 = a.row2 = at(r.row1, origin.row);
      a.col1 = a.col2 = at(r.col1, origin.col);
      break;
    case formula::RefShape::Area:
      a = Area{origin.sheet, at(r.row1, origin.row), at(r.col1, origin.col), at(r.row2, origin.row),
               at(r.col2, origin.col)};
      break;
    case formula::RefShape::Rows:
      a.row1 = at(r.row1, origin.row);
      a.row2 = at(r.row2, origin.row);
      break;
    case formula::RefShape::Cols:
      a.col1 = at(r.col1, origin.col);
      a.col2 = at(r.col2, origin.col);
      break;
  }
  if (a.row1 > a.row2) std::swap(a.row1, a.row2);
  if (a.col1 > a.col2) std::swap(a.col1, a.col2);
  a.row1 = std::max(a.row1, 0);
  a.col1 = std::max(a.col1, 0);
  a.row2 = std::min(a.row2, formula::kMaxRows - 1);
  a.col2 = std::min(a.col2, formula::kMaxCols - 1);
  if (a.row1 > a.row2 || a.col1 > a.col2) return std::nullopt;
  return a;
}

Area box(const Area& a, const Area& b) {
  return Area{a.sheet, std::min(a.row1, b.row1), std::min(a.col1, b.col1), std::max(a.row2, b.row2),
              std::max(a.col2, b.col2)};
}

// True when the formula finds a sheet or a name by its text, the sheets of a span by their
// place or a table's part by the table's name, as it is computed (UnitPrecedents::byName).
bool findsByName(const formula::Formula& f) {
  if (!f.resolves) return false;
  return std::any_of(f.nodes.begin(), f.nodes.end(), [](const formula::Node& n) {
    return (n.fn && (n.fn->flags & formula::kByName)) || n.spansSheets() || n.namesTablePart();
  });
}
}  // namespace

Calculator::Calculator(Application& app) : app_(app), rng_(std::random_device{}()) {}
Calculator::~Calculator() = default;

Worksheet* Calculator::sheet(SheetId id) const { return app_.sheetById(id); }

Area Calculator::Unit::output() const {
  if (array) return array->area;
  return Area{sheet, row1, col, row2, col};
}

// ---- units ----

std::optional<Calculator::Unit> Calculator::unitOf(const CellRef& cell, std::int32_t& k) const {
  Worksheet* ws = sheet(cell.sheet);
  if (!ws) return std::nullopt;
  std::int32_t off = 0;
  FormulaCells* cells = ws->cellStore().formulasAt(cell.row, cell.col, off);
  if (!cells) return std::nullopt;
  const std::size_t s = cells->shareIndex(off);
  const FormulaCells::Share& share = cells->shares()[s];
  Unit u;
  u.sheet = cell.sheet;
  u.formula = share.formula.get();
  if (share.array) {
    u.array = share.array.get();
    const Area& g = u.array->area;
    u.col = g.col1;
    u.row1 = u.row2 = g.row1;
    u.key = cellKey(cell.sheet, g.row1, g.col1);
    k = 0;
    return u;
  }
  u.col = cell.col;
  u.cells = cells;
  u.offset = share.first;
  u.arrayCells = share.arrayCells;
  const std::int32_t start = cell.row - off;
  u.row1 = start + share.first;
  u.row2 = start + cells->shareEnd(s) - 1;
  u.key = cellKey(cell.sheet, u.row1, u.col);
  k = cell.row - u.row1;
  return u;
}

std::optional<Calculator::Unit> Calculator::unitAt(CellKey key) const {
  std::int32_t k = 0;
  auto u = unitOf(cellOf(key), k);
  if (!u || u->key != key) return std::nullopt;
  return u;
}

template <typename F>
void Calculator::forEachUnit(const Area& area, F&& f) const {
  Worksheet* ws = sheet(area.sheet);
  if (!ws) return;
  std::unordered_set<const ArrayGroup*> groups;
  ws->cellStore().visitRuns(area, [&](std::int32_t col, const CellRun& run) {
    if (run.kind != CellKind::Formula) return true;
    FormulaCells* cells = run.formulas;
    const std::int32_t start = run.row - run.offset;
    const std::int32_t last = run.offset + run.count - 1;
    const auto& shares = cells->shares();
    for (std::size_t s = cells->shareIndex(run.offset); s < shares.size() && shares[s].first <= last; ++s) {
      const FormulaCells::Share& share = shares[s];
      Unit u;
      u.sheet = area.sheet;
      u.formula = share.formula.get();
      if (share.array) {
        if (!groups.insert(share.array.get()).second) continue;
        u.array = share.array.get();
        u.col = u.array->area.col1;
        u.row1 = u.row2 = u.array->area.row1;
      } else {
        u.col = col;
        u.cells = cells;
        u.offset = share.first;
        u.arrayCells = share.arrayCells;
        u.row1 = start + share.first;
        u.row2 = start + cells->shareEnd(s) - 1;
      }
      u.key = cellKey(area.sheet, u.row1, u.col);
      f(static_cast<const Unit&>(u));
    }
    return true;
  });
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

std::optional<formula::TableShape> Calculator::findTable(std::string_view name, SheetId near) const {
  Worksheet* ws = sheet(near);
  if (!ws) return std::nullopt;
  for (const auto& s : ws->parent().sheetList())
    for (const formula::TableShape& t : s->tables())
      if (sameName(t.name, name)) {
        formula::TableShape out = t;
        out.area.sheet = s->id();
        return out;
      }
  return std::nullopt;
}

std::optional<formula::TableShape> Calculator::tableAt(const formula::CellRef& cell) const {
  Worksheet* ws = sheet(cell.sheet);
  if (!ws) return std::nullopt;
  for (const formula::TableShape& t : ws->tables())
    if (cell.row >= t.area.row1 && cell.row <= t.area.row2 && cell.col >= t.area.col1 && cell.col <= t.area.col2) {
      formula::TableShape out = t;
      out.area.sheet = cell.sheet;
      return out;
    }
  return std::nullopt;
}

std::string Calculator::sheetName(SheetId id) const {
  Worksheet* ws = sheet(id);
  return ws ? ws->name() : std::string("#REF");
}

std::string Calculator::cellName(const CellRef& cell) const {
  return formula::sheetPrefix({}, sheetName(cell.sheet)) + formula::columnLetters(cell.col) + std::to_string(cell.row + 1);
}

std::string Calculator::workbookName(SheetId id) const {
  Worksheet* ws = sheet(id);
  return ws ? ws->parent().name() : std::string();
}

// ---- EvalContext ----

void Calculator::circularFrom(std::size_t at) {
  // The cell being computed reads one on its way: its formula closes the circle.
  if (!metCircular_ && circularNotice_ && !computing_.empty()) {
    lastCircle_ = {{}, std::move(lastCircleNames_)};
    for (std::size_t k = at; k < computing_.size(); ++k) lastCircle_.cells.push_back(cellOf(computing_[k]));
    circularNotice_(cellOf(computing_.back()));
  }
  metCircular_ = true;
  circular_.insert(computing_.begin() + static_cast<std::ptrdiff_t>(at), computing_.end());
  circleSeeds_.insert(computing_.begin() + static_cast<std::ptrdiff_t>(at), computing_.end());
  shared_.noteCircular();
}

Value Calculator::cellValue(const CellRef& cell) {
  if (runLeft_ < kColumnRows || cut_) {
    bool fresh = false;
    return readCell(cell, fresh);
  }
  const CellKey key = cellKey(cell);
  ReadCell& slot = readCells_[static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kReadCellBits))];
  if (slot.stamp == readStamp_ && slot.key == key) return slot.value;
  bool fresh = false;
  Value v = readCell(cell, fresh);
  if (fresh && !cut_) {
    slot.key = key;
    slot.stamp = readStamp_;
    slot.value = v;
  }
  return v;
}

Value Calculator::readCell(const CellRef& cell, bool& fresh) {
  Worksheet* ws = sheet(cell.sheet);
  if (!ws) return Value(formula::ErrorCode::Ref);
  CellView v = ws->cellStore().get(cell.row, cell.col);
  fresh = v.kind != CellKind::Formula;
  if (fresh) return v.value();
  const Area& own = v.formula->array ? v.formula->array->area : Area{cell.sheet, cell.row, cell.col, cell.row, cell.col};
  const CellKey key = cellKey(cell.sheet, own.row1, own.col1);
  if (auto at = std::find(computing_.begin(), computing_.end(), key); at != computing_.end()) {
    // A circular reference: every cell from the one read again up to the current one.
    lastCircleNames_.clear();
    circularFrom(static_cast<std::size_t>(at - computing_.begin()));
    return Value(0.0);
  }
  if (v.dirty) {
    // A pass cut short reads nothing more: what it computed is thrown away.
    if (cut_) return Value(0.0);
    std::int32_t k = 0;
    if (auto u = unitOf(cell, k)) ensureComputed(Item{u->key, k, k});
    v = ws->cellStore().get(cell.row, cell.col);
    fresh = v.kind != CellKind::Formula;
    if (fresh) return v.value();
  }
  fresh = !v.dirty;
  return std::move(v.formula->cached);
}

bool Calculator::isComputing(const Area& area) const {
  return std::any_of(computingAreas_.begin(), computingAreas_.end(),
                     [&](const Area& a) { return meets(a, area); });
}

void Calculator::outOfDateIn(const Area& area, std::vector<Item>& items) const {
  forEachUnit(area, [&](const Unit& u) {
    if (u.array) {
      if (u.array->dirty) items.push_back({u.key, 0, 0});
      return;
    }
    const std::int32_t from = std::max(area.row1, u.row1) - u.row1;
    const std::int32_t to = std::min(area.row2, u.row2) - u.row1;
    std::int32_t first = 0, last = 0;
    if (u.cells->dirtyWithin(u.offset + from, u.offset + to, first, last))
      items.push_back({u.key, first - u.offset, last - u.offset});
  });
}

bool Calculator::ensureArea(const Area& area) {
  if (isComputing(area)) return false;
  std::vector<Item> items;
  outOfDateIn(area, items);
  for (const Item& item : items) ensureComputed(item);
  return true;
}

bool Calculator::visitArea(const Area& area, formula::CellVisitor& visitor) {
  Worksheet* ws = sheet(area.sheet);
  if (!ws) return true;
  const CellStore& store = ws->cellStore();
  if (area.col1 == area.col2 && runLeft_ >= kColumnRows && !cut_) {
    // A block computed row by row reads its column's copy, brought up to date as it would be
    // read in place.
    const ColumnCopies::Copy* copy = copies_.find(area, store, runLeft_);
    if (!copy && ensureArea(area) && !cut_) copy = copies_.find(area, store, runLeft_);
    if (copy) return copies_.visit(*copy, area, visitor);
  }
  // Formula cells are brought up to date first, so they are read in place like constants.
  const bool inPlace = ensureArea(area);
  // Whole-column and whole-row references cost only what is stored: the store is sparse.
  if (area.col1 == area.col2) {
    return store.visitRuns(area, [&](std::int32_t col, const CellRun& run) {
      if (run.kind == CellKind::Number)
        return visitor.numbers(run.row, col, run.numbers, static_cast<std::size_t>(run.count));
      if (run.kind == CellKind::Formula && inPlace &&
          run.formulas->cleanNumbers(run.offset, run.offset + run.count - 1))
        return visitor.numbers(run.row, col, run.formulas->numbers() + run.offset,
                               static_cast<std::size_t>(run.count));
      if (run.kind == CellKind::Formula && inPlace) return visitShown(area.sheet, col, run, visitor);
      for (std::int32_t i = 0; i < run.count; ++i) {
        const std::int32_t row = run.row + i;
        Value v = run.kind == CellKind::Formula ? cellValue(CellRef{area.sheet, row, col})
                                                : run.at(i).value();
        if (!visitor.cell(row, col, v)) return false;
      }
      return true;
    });
  }
  if (!inPlace) {
    // Several columns with a cell being computed among them: compute cell by cell, so the
    // circular reference is met where it is.
    std::vector<CellRef> pending;
    store.visitRuns(area, [&](std::int32_t col, const CellRun& run) {
      if (run.kind == CellKind::Formula)
        for (std::int32_t i = 0; i < run.count; ++i) pending.push_back({area.sheet, run.row + i, col});
      return true;
    });
    for (const CellRef& c : pending) cellValue(c);
  }
  return store.visitValues(area, [&](std::int32_t row, std::int32_t col, const Value& v) {
    return visitor.cell(row, col, v);
  });
}

bool Calculator::visitShown(SheetId sheet, std::int32_t col, const CellRun& run, formula::CellVisitor& visitor) {
  // No cell of the run is being computed (ensureArea said so): what an up-to-date cell shows
  // is its value; one still out of date (met in a circle) goes through cellValue.
  const FormulaCells& cells = *run.formulas;
  std::size_t k = cells.shareIndex(run.offset);
  for (std::int32_t i = 0; i < run.count; ++i) {
    const std::int32_t j = run.offset + i;
    const bool fresh = cells.upToDate(j, k);
    const std::int32_t row = run.row + i;
    if (!visitor.cell(row, col, fresh ? cells.shown(j) : cellValue(CellRef{sheet, row, col}))) return false;
  }
  return true;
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
  const std::uint64_t k = rng_() >> 11;
  return (static_cast<double>(k) + 0.5) * 0x1p-53;
}

// ---- Tracking ----

std::string Calculator::nameKey(SheetId scope, std::string_view name) const {
  Worksheet* ws = sheet(scope);
  std::uint32_t book = ws ? ws->parent().id() : 0;
  return std::to_string(book) + ":" + upperCase(name);
}

void Calculator::expandName(SheetId scope, const std::string& name, const CellRef& origin,
                            std::vector<Area>& areas, UnitPrecedents& u) const {
  // The names it uses and theirs, each once however deep the chain, by a list of names to
  // look at rather than recursion.
  std::unordered_set<std::string> seen(u.names.begin(), u.names.end());
  std::vector<std::string> todo{name};
  while (!todo.empty()) {
    const std::string n = std::move(todo.back());
    todo.pop_back();
    std::string key = nameKey(scope, n);
    if (!seen.insert(key).second) continue;
    u.names.push_back(std::move(key));
    auto def = findName(scope, n);
    if (!def) continue;
    // A name's relative references count from the cell that uses it.
    formula::Precedents p = formula::formulaPrecedents(*def, origin);
    areas.insert(areas.end(), p.areas.begin(), p.areas.end());
    if (formula::isVolatile(*def)) u.isVolatile = true;
    if (def->resolves) u.resolves = true;
    if (findsByName(*def)) u.byName = true;
    todo.insert(todo.end(), p.names.rbegin(), p.names.rend());
  }
}

void Calculator::nameCircle(const std::vector<const formula::Formula*>& chain) {
  if (computing_.empty()) return;
  // The names of the chain as the workbooks define them, for the notice.
  lastCircleNames_.clear();
  if (!metCircular_ && circularNotice_)
    for (const formula::Formula* f : chain)
      for (const auto& book : app_.workbookList())
        for (const NameDef& d : book->nameTable().all())
          if (d.formula.get() == f) {
            const Worksheet* scope = d.scope == formula::kNoSheet ? nullptr : sheet(d.scope);
            lastCircleNames_.push_back(scope ? formula::sheetPrefix({}, scope->name()) + d.name : d.name);
          }
  circularFrom(computing_.size() - 1);
}

void Calculator::nameAreas(const formula::Formula& f, const CellRef& origin, std::vector<Area>& areas,
                           UnitPrecedents& p) const {
  for (const formula::Node& n : f.nodes)
    if (n.kind == formula::NodeKind::Name &&
        std::find(p.names.begin(), p.names.end(), nameKey(origin.sheet, n.text)) == p.names.end())
      expandName(origin.sheet, n.text, origin, areas, p);
}

void Calculator::registerUnit(const Unit& u) {
  if (!u.formula) return;
  const formula::Formula& f = *u.formula;
  UnitPrecedents p;
  p.rows = u.array ? 1 : u.rows();
  p.isVolatile = f.isVolatile;
  p.resolves = f.resolves;
  p.byName = findsByName(f);
  const CellRef first{u.sheet, u.row1, u.col};
  const CellRef last{u.sheet, u.row1 + p.rows - 1, u.col};
  for (const formula::Node& n : f.nodes) {
    // A reference only measured (ROW(5:5)) reads no cell.
    if (n.kind != formula::NodeKind::Ref || n.shapeOnly) continue;
    const SheetId s = n.sheet == formula::kCallerSheet ? u.sheet : n.sheet;
    if (s == formula::kNoSheet) continue;
    const CellRef top{s, first.row, first.col}, bottom{s, last.row, last.col};
    const auto a = n.ref.resolve(top);
    if (p.rows == 1) {
      if (a) p.areas.push_back({*a, false});
      continue;
    }
    if (a && rowsFollow(n.ref) && n.ref.resolve(bottom)) {
      p.areas.push_back({*a, true});
      continue;
    }
    if (a && windowGrows(n.ref, top.row) && n.ref.resolve(bottom)) {
      p.areas.push_back({*a, false, true});
      continue;
    }
    // Anything else: what the first and the last cell read and all between.
    auto x = clampedArea(n.ref, top), y = clampedArea(n.ref, bottom);
    if (x && y) p.areas.push_back({box(*x, *y), false});
    else if (x || y) p.areas.push_back({x ? *x : *y, false});
  }
  // Names: what they stand for from the first cell, and from the last cell of a block.
  std::vector<Area> named;
  nameAreas(f, first, named, p);
  if (p.rows > 1 && !named.empty()) {
    std::vector<Area> atLast;
    UnitPrecedents seen;
    nameAreas(f, last, atLast, seen);
    if (atLast.size() == named.size()) {
      for (std::size_t i = 0; i < named.size(); ++i) named[i] = box(named[i], atLast[i]);
    } else {
      named.insert(named.end(), atLast.begin(), atLast.end());
    }
  }
  for (const Area& a : named) p.areas.push_back({a, false});
  deps_.add(u.key, std::move(p));
}

std::vector<Area> Calculator::unitsLeaving(const Area& area) {
  if (loading_) return {};
  shared_.forget(area);
  deps_.dropResolved(area);
  std::vector<Area> where{area};
  // The rows just above and below too: a block there may join the cells written.
  Area probe = area;
  probe.row1 = std::max(0, area.row1 - 1);
  probe.row2 = std::min(formula::kMaxRows - 1, area.row2 + 1);
  forEachUnit(probe, [&](const Unit& u) {
    deps_.remove(u.key);
    dirty_.remove(u.key);
    where.push_back(u.output());
  });
  return where;
}

void Calculator::unitsArrived(const std::vector<Area>& areas) {
  if (loading_) return;
  std::unordered_set<CellKey> done;
  std::vector<Dependent> unresolved;
  for (const Area& a : areas)
    forEachUnit(a, [&](const Unit& u) {
      if (!done.insert(u.key).second) return;
      registerUnit(u);
      // Its cells may be out of date (newly written ones are): the next calculation looks.
      dirty_.add(u.key);
      unresolvedRows(u, unresolved);
    });
  markDirty(std::move(unresolved), false);
}

void Calculator::unresolvedRows(const Unit& u, std::vector<Dependent>& todo) const {
  if (deps_.resolvingUnits().count(u.key) == 0) return;
  const std::int32_t rows = u.array ? 1 : u.rows();
  for (const auto& [r1, r2] : deps_.unresolved(u.sheet, u.col, u.row1, u.row1 + rows - 1))
    todo.push_back({u.key, r1 - u.row1, r2 - u.row1});
}

void Calculator::readersOf(const Area& area, std::vector<Dependent>& out) const {
  deps_.dependentsOf(area, out);
  std::vector<Area> cells;
  deps_.resolvedReadersOf(area, cells);
  for (const Area& c : cells) unitRows(c, out);
}

void Calculator::unitRows(const Area& cells, std::vector<Dependent>& out) const {
  forEachUnit(cells, [&](const Unit& v) {
    if (v.array) out.push_back({v.key, 0, 0});
    else out.push_back({v.key, std::max(cells.row1, v.row1) - v.row1, std::min(cells.row2, v.row2) - v.row1});
  });
}

void Calculator::changed(const Area& area, bool inputsChanged) {
  if (loading_) return;
  shared_.forget(area);
  std::vector<Dependent> readers;
  readersOf(area, readers);
  markDirty(std::move(readers), inputsChanged);
  progressed();
}

void Calculator::nameChanged(const std::string& key) {
  ++nameChanges_;
  std::vector<CellKey> readers;
  deps_.dependentsOfName(key, readers);
  std::vector<Dependent> todo;
  for (CellKey k : readers) {
    auto u = unitAt(k);
    if (!u) continue;
    registerUnit(*u);
    todo.push_back({k, 0, u->array ? 0 : u->rows() - 1});
  }
  // INDIRECT may name it by its text.
  byNameDirty(todo);
  markDirty(std::move(todo));
}

void Calculator::sheetNamesChanged() {
  ++nameChanges_;
  std::vector<Dependent> todo;
  byNameDirty(todo);
  markDirty(std::move(todo), false);
}

void Calculator::byNameDirty(std::vector<Dependent>& todo) {
  for (CellKey k : deps_.byNameUnits())
    if (auto u = unitAt(k)) todo.push_back({k, 0, u->array ? 0 : u->rows() - 1});
}

void Calculator::sheetRemoved(SheetId id) {
  ++nameChanges_;
  for (CellKey k : deps_.unitsOn(id)) deps_.remove(k);
  deps_.dropResolved(Area{id, 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1});
  dirty_.forgetSheet(id);
  shared_.clear();
  // Whoever read the sheet now reads #REF!.
  changed(Area{id, 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1});
}

void Calculator::reregister(const std::vector<SheetId>& sheets, const std::vector<Area>& dirty) {
  shared_.clear();
  ++nameChanges_;
  // What OFFSET and INDIRECT resolved on these sheets, or into them, no longer holds: those
  // cells are computed again.
  std::vector<Area> resolvedElsewhere;
  deps_.dropResolvedOf(sheets, resolvedElsewhere);
  std::vector<Dependent> todo;
  for (SheetId id : sheets) {
    for (CellKey k : deps_.unitsOn(id)) deps_.remove(k);
    dirty_.forgetSheet(id);
    forEachUnit(Area{id, 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1}, [&](const Unit& u) {
      registerUnit(u);
      dirty_.add(u.key);
      unresolvedRows(u, todo);
    });
  }
  for (const Area& a : dirty) unitRows(a, todo);
  for (const Area& a : resolvedElsewhere) unitRows(a, todo);
  markDirty(std::move(todo), false);
}

void Calculator::endLoading(const std::vector<SheetId>& sheets) {
  loading_ = false;
  reregister(sheets, {});
  // Readers in other sheets of what was read.
  std::vector<Dependent> readers, elsewhere;
  for (SheetId id : sheets) readersOf(Area{id, 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1}, readers);
  for (const Dependent& d : readers)
    if (std::find(sheets.begin(), sheets.end(), cellOf(d.unit).sheet) == sheets.end()) elsewhere.push_back(d);
  markDirty(std::move(elsewhere));
}

void Calculator::keepStoredResult(const CellRef& cell, Value value) {
  Worksheet* ws = sheet(cell.sheet);
  std::int32_t off = 0;
  FormulaCells* cells = ws ? ws->cellStore().formulasAt(cell.row, cell.col, off) : nullptr;
  if (!cells) return;
  dropCopies();
  cells->setShown(off, std::move(value));
  cells->setKept(off);
  if (const auto& group = cells->shareOf(off).array) group->kept = true;
  holdsKept_ = true;
}

void Calculator::markDirty(std::vector<Dependent> todo, bool inputsChanged) {
  dropCopies();
  // Where cells keep stored results, a change goes on through units already out of date
  // (marked by a calculation that was no change), so that every kept cell it reaches lets its
  // stored result go; each unit's rows once.
  const bool clearKept = inputsChanged && holdsKept_;
  std::set<std::tuple<CellKey, std::int32_t, std::int32_t>> passed;
  // Explicit stack: a long chain of formulas never deepens the call stack.
  while (!todo.empty()) {
    const Dependent d = todo.back();
    todo.pop_back();
    auto u = unitAt(d.unit);
    if (!u) continue;
    Area out;
    if (u->array) {
      if (clearKept) u->array->kept = false;
      if (u->array->dirty && !(clearKept && passed.emplace(u->key, 0, 0).second)) continue;
      u->array->dirty = true;
      out = u->array->area;
    } else {
      const std::int32_t first = std::max(0, d.first), last = std::min(u->rows() - 1, d.last);
      if (first > last) continue;
      if (clearKept) u->cells->clearKept(u->offset + first, u->offset + last);
      if (u->cells->markDirty(u->offset + first, u->offset + last) == 0 &&
          !(clearKept && passed.emplace(u->key, first, last).second))
        continue;
      out = Area{u->sheet, u->row1 + first, u->col, u->row1 + last, u->col};
    }
    dirty_.add(u->key);
    shared_.forget(out);
    readersOf(out, todo);
  }
}

void Calculator::markVolatile(SheetId only) {
  std::vector<Dependent> todo;
  for (CellKey k : deps_.volatileUnits()) {
    if (only != formula::kNoSheet && cellOf(k).sheet != only) continue;
    if (auto u = unitAt(k)) todo.push_back({k, 0, u->array ? 0 : u->rows() - 1});
  }
  markDirty(std::move(todo));
}

bool Calculator::isDirty(const CellRef& cell) const {
  Worksheet* ws = sheet(cell.sheet);
  return ws && ws->cellStore().get(cell.row, cell.col).dirty;
}

// ---- Computing ----

bool Calculator::hasDirtyCells(const Item& item) const {
  auto u = unitAt(item.unit);
  if (!u) return false;
  if (u->array) return u->array->dirty;
  std::int32_t first = 0, last = 0;
  const std::int32_t from = std::max(0, item.first), to = std::min(u->rows() - 1, item.last);
  return from <= to && u->cells->dirtyWithin(u->offset + from, u->offset + to, first, last);
}

void Calculator::dirtyPrecedents(const Item& item, std::vector<Item>& out) const {
  const UnitPrecedents* p = deps_.precedents(item.unit);
  if (!p || dirty_.empty()) return;
  const std::vector<UnitRead>* reads = &p->areas;
  std::vector<UnitRead> withResolved;
  if (p->resolves) {
    // What its OFFSET and INDIRECT calls resolved to when last computed: most likely what
    // they read again.
    const formula::CellRef at = cellOf(item.unit);
    std::vector<Area> resolved;
    deps_.resolvedBy(at.sheet, at.col, at.row + std::max(0, item.first), at.row + std::max(0, item.last), resolved);
    withResolved = p->areas;
    for (const Area& a : resolved) withResolved.push_back({a, false});
    reads = &withResolved;
  }
  // With few units out of date and a large area read (a list whose every cell reads the cells
  // above it, written one by one and computed as written), the units out of date are looked at
  // rather than every unit of the area: a column of such cells costs its length, not its square.
  std::vector<Unit> outOfDate;
  bool outOfDateKnown = false;
  auto unitsIn = [&](const Area& a, auto&& f) {
    if (dirty_.size() > kFewOutOfDate || a.count() <= kAreaScanned) {
      forEachUnit(a, f);
      return;
    }
    if (!outOfDateKnown) {
      for (CellKey k : dirty_.units())
        if (std::optional<Unit> u = unitAt(k)) outOfDate.push_back(*u);
      // In the order a visit of the area meets them: by column, then by row.
      std::sort(outOfDate.begin(), outOfDate.end(), [](const Unit& x, const Unit& y) {
        return std::tie(x.sheet, x.col, x.row1) < std::tie(y.sheet, y.col, y.row1);
      });
      outOfDateKnown = true;
    }
    for (const Unit& u : outOfDate)
      if (u.sheet == a.sheet && overlaps(u.output(), a)) f(u);
  };
  for (const UnitRead& r : *reads) {
    Area a = r.area;
    if (r.follows) a.row1 += std::max(0, item.first);
    if (r.follows || r.grows) a.row2 = std::min(formula::kMaxRows - 1, a.row2 + item.last);
    unitsIn(a, [&](const Unit& v) {
      if (v.array) {
        if (v.array->dirty && v.key != item.unit) out.push_back({v.key, 0, 0});
        return;
      }
      auto add = [&](std::int32_t lo, std::int32_t hi) {
        std::int32_t first = 0, last = 0;
        if (lo <= hi && v.cells->dirtyWithin(v.offset + lo, v.offset + hi, first, last))
          out.push_back({v.key, first - v.offset, last - v.offset});
      };
      const std::int32_t from = std::max(a.row1, v.row1) - v.row1;
      const std::int32_t to = std::min(a.row2, v.row2) - v.row1;
      if (v.key != item.unit) {
        add(from, to);
      } else {
        // Cells of the same block outside the rows asked for: above them, and below them only
        // where the read moves down with the block. A read of the block's own column that is
        // the same for every cell (the cells above each cell, $B$2:B2 filled down, counted as
        // the whole column they reach) is no reason to compute the rows below first: that
        // made a column of running ranges a cycle of its own.
        add(from, std::min(to, item.first - 1));
        if (r.follows || r.grows) add(std::max(from, item.last + 1), to);
      }
    });
  }
}

namespace {
// The rows of each unit already taken up by one walk, as disjoint spans keyed by their first
// row: a block reached again through a neighbour that reads it a row further down adds only
// the new rows. Each take looks up the spans it meets rather than walking from the first, so
// a walk that takes every other row of two columns in turn (A(i) reads B(i+1), B(i) reads
// A(i+1)) costs its length, not its square.
class Scheduled {
 public:
  // The parts of item's rows not taken up before, now taken up.
  std::vector<Dependent> take(const Dependent& item) {
    std::map<std::int32_t, std::int32_t>& spans = units_[item.unit];
    std::vector<Dependent> fresh;
    std::int32_t from = item.first;
    // The first span that may meet the rows: the last one starting at or before them.
    auto it = spans.upper_bound(from);
    if (it != spans.begin() && std::prev(it)->second >= from) --it;
    for (; it != spans.end() && it->first <= item.last; ++it) {
      if (it->first > from) fresh.push_back({item.unit, from, it->first - 1});
      from = std::max(from, it->second + 1);
      if (from > item.last) break;
    }
    if (from <= item.last) fresh.push_back({item.unit, from, item.last});
    if (!fresh.empty()) add(spans, item.first, item.last);
    return fresh;
  }

 private:
  // Takes up lo..hi, joined with the spans it meets or touches.
  static void add(std::map<std::int32_t, std::int32_t>& spans, std::int32_t lo, std::int32_t hi) {
    auto it = spans.upper_bound(lo);
    if (it != spans.begin() && std::prev(it)->second + 1 >= lo) --it;
    while (it != spans.end() && it->first <= hi + 1) {
      lo = std::min(lo, it->first);
      hi = std::max(hi, it->second);
      it = spans.erase(it);
    }
    spans.emplace_hint(it, lo, hi);
  }
  std::unordered_map<CellKey, std::map<std::int32_t, std::int32_t>> units_;
};
}  // namespace

void Calculator::computeInOrder(const std::vector<Item>& roots) {
  // Post-order walk over dirty precedents with an explicit stack: cells are computed after
  // every dirty cell they read. Cells met again on the way (a cycle) are left to compute(),
  // which computes what a cell reads when it reads it.
  struct Frame {
    Item item;
    std::vector<Item> next;
    std::size_t at = 0;
  };
  Scheduled scheduled;
  std::vector<Frame> stack;
  auto push = [&](const Item& item) {
    for (const Item& part : scheduled.take(item)) {
      if (!hasDirtyCells(part)) continue;
      stack.push_back({part, {}});
      dirtyPrecedents(part, stack.back().next);
    }
  };
  for (const Item& root : roots) {
    push(root);
    while (!stack.empty()) {
      if (cut_) return;
      Frame& f = stack.back();
      if (f.at < f.next.size()) {
        const Item next = f.next[f.at++];
        push(next);
        continue;
      }
      const Item item = f.item;
      stack.pop_back();
      compute(item);
    }
    // Rows taken up by another walk before this root came are computed by now, but cells a
    // cycle left behind are done here.
    compute(root);
    if (cut_) return;
  }
}

void Calculator::computeFully(const std::vector<Item>& roots) {
  if (driving_) {
    computeInOrder(roots);
    return;
  }
  driving_ = true;
  dropCopies();  // cells may have changed since the last computation
  const std::size_t computingAt = computing_.size();
  try {
    computePasses(roots);
    // The cells a circle was met in are those being computed when it was: the cells of the
    // circle waiting elsewhere in the walk are found now, and all of them computed again
    // showing 0, with what reads them.
    if (!circleSeeds_.empty()) {
      std::vector<Dependent> again;
      for (CellKey key : circleOf(circleSeeds_)) {
        std::int32_t k = 0;
        if (auto u = unitOf(cellOf(key), k)) again.push_back({u->key, k, k});
        inCircle_.insert(key);
      }
      circleSeeds_.clear();
      markDirty(std::move(again));
      computePasses(roots);
    }
  } catch (...) {
    abandonPass(computingAt);
    throw;
  }
  driving_ = false;
  circleSeeds_.clear();
  inCircle_.clear();
  dropCopies();
}

void Calculator::abandonPass(std::size_t computingAt) {
  // A cell is marked up to date only once its value is stored, so the cell that failed and
  // every one not reached are still dirty; what the pass held about cells on their way goes.
  computing_.resize(computingAt);
  computingAreas_.resize(computingAt);
  computingResolved_.resize(computingAt);
  dropCopies();
  cut_.reset();
  cutChain_.clear();
  waiting_.clear();
  waitingAt_.clear();
  driving_ = false;
  inCircle_.clear();
  // A circle met on the way was not yet computed again showing 0: its cells, and what reads
  // them, wait for the next pass.
  std::vector<Dependent> again;
  if (!circleSeeds_.empty())
    for (CellKey key : circleOf(circleSeeds_)) {
      std::int32_t k = 0;
      if (auto u = unitOf(cellOf(key), k)) again.push_back({u->key, k, k});
    }
  circleSeeds_.clear();
  // What a function was keeping when it failed may be half made.
  shared_.clear();
  if (!again.empty()) markDirty(std::move(again));
}

void Calculator::computePasses(const std::vector<Item>& roots) {
  // Each pass cut short waits, innermost last, with the cells that were being computed when
  // it stopped; the cell they needed is computed first, then the pass again from its start.
  // A chain of any length costs each cell about twice, and the call stack stays shallow.
  struct Pass {
    std::vector<Item> roots;
    std::size_t waitingFrom = 0;  // where its cells begin in waiting_
  };
  std::vector<Pass> passes;
  std::vector<Item> todo = roots;
  for (;;) {
    computeInOrder(todo);
    if (cut_) {
      passes.push_back({std::move(todo), waiting_.size()});
      for (CellKey key : cutChain_) {
        waitingAt_.emplace(key, waiting_.size());
        waiting_.push_back(key);
      }
      todo = {*cut_};
      cut_.reset();
      continue;
    }
    if (passes.empty()) break;
    // Again: the cells that waited, from the one nearest what is now computed, then its roots.
    Pass& last = passes.back();
    todo.clear();
    for (std::size_t i = waiting_.size(); i-- > last.waitingFrom;) {
      std::int32_t k = 0;
      if (auto u = unitOf(cellOf(waiting_[i]), k)) todo.push_back({u->key, k, k});
      waitingAt_.erase(waiting_[i]);
    }
    waiting_.resize(last.waitingFrom);
    todo.insert(todo.end(), last.roots.begin(), last.roots.end());
    passes.pop_back();
  }
}

void Calculator::cellsRead(CellKey cell, std::vector<CellKey>& out, std::size_t& budget) const {
  std::int32_t k = 0;
  const auto u = unitOf(cellOf(cell), k);
  if (!u) return;
  const UnitPrecedents* p = deps_.precedents(u->key);
  if (!p) return;
  std::vector<Area> areas;
  for (const UnitRead& r : p->areas) {
    Area a = r.area;
    if (r.follows) a.row1 += k;
    if (r.follows || r.grows) a.row2 = std::min(formula::kMaxRows - 1, a.row2 + k);
    areas.push_back(a);
  }
  if (p->resolves) deps_.resolvedBy(u->sheet, u->col, u->row1 + k, u->row1 + k, areas);
  for (const Area& a : areas)
    forEachUnit(a, [&](const Unit& v) {
      if (v.array) {
        out.push_back(v.key);
        return;
      }
      const std::int32_t last = std::min(a.row2, v.row2);
      for (std::int32_t row = std::max(a.row1, v.row1); row <= last && budget > 0; ++row, --budget)
        out.push_back(cellKey(v.sheet, row, v.col));
    });
}

std::vector<CellKey> Calculator::circleOf(const std::unordered_set<CellKey>& seeds) const {
  // Tarjan's strongly connected components over the formula cells the seeds read, by an
  // explicit stack: the components holding a seed are the circles. A walk past the budget
  // keeps the seeds alone.
  constexpr std::size_t kBudget = 4'000'000;  // cells read, counted with repeats
  std::size_t budget = kBudget;
  struct Mark {
    std::size_t index, low;
    bool onStack;
  };
  struct Frame {
    CellKey key;
    std::vector<CellKey> next;
    std::size_t at = 0;
  };
  std::unordered_map<CellKey, Mark> marks;
  std::vector<CellKey> stack, circle;
  std::vector<Frame> frames;
  auto visit = [&](CellKey key) {
    const std::size_t index = marks.size();
    marks.emplace(key, Mark{index, index, true});
    stack.push_back(key);
    frames.push_back({key, {}});
    cellsRead(key, frames.back().next, budget);
  };
  for (CellKey seed : seeds) {
    if (marks.count(seed)) continue;
    visit(seed);
    while (!frames.empty()) {
      if (budget == 0) return {seeds.begin(), seeds.end()};
      Frame& f = frames.back();
      if (f.at < f.next.size()) {
        const CellKey next = f.next[f.at++];
        auto it = marks.find(next);
        if (it == marks.end()) {
          visit(next);
        } else if (it->second.onStack) {
          Mark& m = marks.at(f.key);
          m.low = std::min(m.low, it->second.index);
        }
        continue;
      }
      const CellKey key = f.key;
      frames.pop_back();
      const Mark done = marks.at(key);
      if (!frames.empty()) {
        Mark& up = marks.at(frames.back().key);
        up.low = std::min(up.low, done.low);
      }
      if (done.low != done.index) continue;
      // A component is complete: its cells leave the stack.
      const auto from = std::find(stack.begin(), stack.end(), key);
      const bool held = std::any_of(from, stack.end(), [&](CellKey c) { return seeds.count(c) != 0; });
      for (auto c = from; c != stack.end(); ++c) {
        marks.at(*c).onStack = false;
        if (held) circle.push_back(*c);
      }
      stack.erase(from, stack.end());
    }
  }
  return circle;
}

bool Calculator::waitsForItself(const Item& item) {
  if (waitingAt_.empty()) return false;
  std::optional<std::size_t> first;
  auto meet = [&](CellKey key) {
    if (auto it = waitingAt_.find(key); it != waitingAt_.end() && (!first || it->second < *first)) first = it->second;
  };
  const CellRef top = cellOf(item.unit);
  const std::int64_t rows = std::int64_t(item.last) - item.first + 1;
  if (rows <= std::int64_t(waitingAt_.size())) {
    for (std::int32_t k = item.first; k <= item.last; ++k) meet(cellKey(top.sheet, top.row + k, top.col));
  } else {
    for (const auto& [key, at] : waitingAt_) {
      const CellRef c = cellOf(key);
      if (c.sheet == top.sheet && c.col == top.col && c.row >= top.row + item.first && c.row <= top.row + item.last)
        meet(key);
    }
  }
  if (!first) return false;
  // A circle through passes cut short: the cells waiting from the one needed again, and those
  // being computed now, each wait for the next. All of them show 0, also when a pass computes
  // them again.
  if (!metCircular_ && circularNotice_ && !computing_.empty()) {
    lastCircle_ = {};
    for (std::size_t k = *first; k < waiting_.size(); ++k) lastCircle_.cells.push_back(cellOf(waiting_[k]));
    for (CellKey c : computing_) lastCircle_.cells.push_back(cellOf(c));
    circularNotice_(cellOf(computing_.back()));
  }
  metCircular_ = true;
  inCircle_.insert(waiting_.begin() + static_cast<std::ptrdiff_t>(*first), waiting_.end());
  inCircle_.insert(computing_.begin(), computing_.end());
  circleSeeds_.insert(waiting_.begin() + static_cast<std::ptrdiff_t>(*first), waiting_.end());
  circleSeeds_.insert(computing_.begin(), computing_.end());
  shared_.noteCircular();
  return true;
}

void Calculator::ensureComputed(const Item& item) {
  if (cut_ || waitsForItself(item)) return;
  if (depth_ >= kMaxComputeDepth) {
    // Too deep to go on here: this pass stops, and what was computed on its way is not kept.
    cut_ = item;
    cutChain_ = computing_;
    shared_.noteCircular();
    return;
  }
  ++depth_;
  try {
    computeFully({item});
  } catch (...) {
    --depth_;
    throw;
  }
  --depth_;
}

void Calculator::enterComputing(CellKey key, const Area& area) {
  computing_.push_back(key);
  computingAreas_.push_back(area);
  computingResolved_.emplace_back();
}

std::vector<Area> Calculator::leaveComputing() {
  computing_.pop_back();
  computingAreas_.pop_back();
  std::vector<Area> found = std::move(computingResolved_.back());
  computingResolved_.pop_back();
  return found;
}

void Calculator::readsResolved(const Area& area) {
  if (!computingResolved_.empty()) computingResolved_.back().push_back(area);
}

namespace {
// Keeps a value for a scope and gives it back after.
struct Restore {
  std::int32_t& at;
  std::int32_t saved;
  explicit Restore(std::int32_t& v) : at(v), saved(v) { v = 0; }
  ~Restore() { at = saved; }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;
};
}  // namespace

void Calculator::compute(const Item& item) {
  auto u = unitAt(item.unit);
  if (!u) return;
  // Until this block's cells are computed one by one, no run goes on (a computation within
  // one gives back the outer run's place after).
  const Restore outerRun(runLeft_);
  if (u->array) {
    computeArray(*u);
    return;
  }
  const formula::Formula& f = *u->formula;
  const std::int32_t from = std::max(0, item.first), to = std::min(u->rows() - 1, item.last);
  // What the OFFSET and INDIRECT calls of consecutive cells computed resolved to, recorded
  // together.
  const bool resolves = deps_.resolvingUnits().count(u->key) != 0;
  std::vector<std::vector<Area>> resolved;
  std::int32_t resolvedFrom = 0;
  auto record = [&] {
    if (!resolved.empty()) deps_.setResolved(u->sheet, u->col, u->row1 + resolvedFrom, resolved);
    resolved.clear();
  };
  if (!resolves && !u->arrayCells) computeColumn(*u, from, to);
  for (std::int32_t k = from; k <= to; ++k) {
    const std::int32_t off = u->offset + k;
    if (!u->cells->dirty(off)) {
      record();
      continue;
    }
    const CellRef cell{u->sheet, u->row1 + k, u->col};
    const CellKey key = cellKey(cell);
    // Already on its way higher up: the cell being computed reads it through a reference
    // the dependency graph cannot see; that computation finishes it.
    if (!computing_.empty() && std::find(computing_.begin(), computing_.end(), key) != computing_.end()) {
      record();
      continue;
    }
    // A stored result kept for a formula the host cannot compute stands.
    if (u->cells->kept(off)) {
      u->cells->setDirty(off, false);
      record();
      continue;
    }
    if (!circular_.empty()) circular_.erase(key);
    enterComputing(key, Area{cell.sheet, cell.row, cell.col, cell.row, cell.col});
    runLeft_ = to - k;
    formula::Operand r = formula::evaluateFormula(f, *this, cell, u->arrayCells);
    runLeft_ = 0;
    if (cut_) {
      // The pass was cut short below this cell: it stays out of date for the next pass.
      leaveComputing();
      break;
    }
    Value v;
    if (!u->arrayCells) {
      v = formula::resultValue(r, *this, cell);
    } else if (r.isReference() && r.reference().isSingleArea() &&
               r.reference().areas[0].count() > std::int64_t(4) * formula::kMaxRows) {
      v = Value(formula::ErrorCode::Num);  // as the array of a larger area would be
    } else {
      v = formula::resultValue(r, *this, cell, true);
    }
    std::vector<Area> found = leaveComputing();
    ++cellsComputed_;
    if (resolves) {
      if (resolved.empty()) resolvedFrom = k;
      resolved.push_back(std::move(found));
    }
    if ((!circular_.empty() && circular_.count(key)) || inCircle_.count(key)) v = Value(0.0);
    u->cells->setShown(off, std::move(v));
    u->cells->setDirty(off, false);
    progressed();
  }
  record();
}

namespace {
// Hands the cells of one column of a run of rows to a column formula's input.
class InputFill final : public formula::CellVisitor {
 public:
  InputFill(formula::ColumnValues& values, std::int32_t firstRow) : values_(values), first_(firstRow) {}
  bool cell(std::int32_t row, std::int32_t, const Value& v) override {
    values_.set(static_cast<std::size_t>(row - first_), v);
    return true;
  }
  bool numbers(std::int32_t row, std::int32_t, const double* x, std::size_t n) override {
    values_.setNumbers(static_cast<std::size_t>(row - first_), x, n);
    return true;
  }

 private:
  formula::ColumnValues& values_;
  std::int32_t first_;
};
}  // namespace

bool Calculator::readInput(const Unit& u, const formula::ColumnFormula::Input& input, std::int32_t first,
                           std::int32_t last, formula::ColumnValues& values) {
  const SheetId id = input.sheet == formula::kCallerSheet ? u.sheet : input.sheet;
  if (id == formula::kNoSheet || !sheet(id)) return false;
  const auto top = input.ref.resolve(CellRef{id, u.row1 + first, u.col});
  const auto bottom = input.ref.resolve(CellRef{id, u.row1 + last, u.col});
  if (!top || !bottom) return false;
  const Area area{id, top->row1, top->col1, bottom->row1, top->col1};
  // What it reads must be up to date already: computing it here could meet this block again
  // (two columns reading each other a row down), which the cell-by-cell order handles.
  if (isComputing(area)) return false;
  std::vector<Item> stale;
  outOfDateIn(area, stale);
  if (!stale.empty()) return false;
  const bool single = !input.ref.row1.moves();
  values.reset(static_cast<std::size_t>(last - first + 1), single);
  if (single) {
    values.set(0, cellValue(CellRef{id, area.row1, area.col1}));
    return true;
  }
  InputFill fill(values, area.row1);
  visitArea(area, fill);
  return true;
}

void Calculator::computeColumn(const Unit& u, std::int32_t from, std::int32_t to) {
  if (to - from + 1 < kColumnRows || !circular_.empty()) return;
  std::int32_t first = 0, last = 0;
  if (!u.cells->dirtyWithin(u.offset + from, u.offset + to, first, last)) return;
  from = first - u.offset;
  to = last - u.offset;
  if (to - from + 1 < kColumnRows) return;
  const auto column = formula::ColumnFormula::of(*u.formula);
  if (!column) return;
  // A cell of these rows being computed higher up is left to that computation.
  for (CellKey key : computing_) {
    const CellRef c = cellOf(key);
    if (c.sheet == u.sheet && c.col == u.col && c.row >= u.row1 + from && c.row <= u.row1 + to) return;
  }
  std::vector<formula::ColumnValues> in(column->inputs().size());
  std::vector<Value> out;
  // Text read as numbers as the cells' own evaluation reads it.
  const formula::TextReading reading(*this, u.sheet);
  for (std::int32_t a = from; a <= to; a += kColumnChunk) {
    const std::int32_t b = std::min(to, a + kColumnChunk - 1);
    for (std::size_t k = 0; k < in.size(); ++k)
      if (!readInput(u, column->inputs()[k], a, b, in[k])) return;
    if (cut_) return;
    column->compute(in, static_cast<std::size_t>(b - a + 1), out);
    for (std::int32_t k = a; k <= b; ++k) {
      const std::int32_t off = u.offset + k;
      if (!u.cells->dirty(off) || u.cells->kept(off)) continue;
      u.cells->setShown(off, std::move(out[static_cast<std::size_t>(k - a)]));
      u.cells->setDirty(off, false);
      // The progress hook hears of these cells, each a few instructions, a run at a time.
      if ((++cellsComputed_ & (kProgressEvery - 1)) == 0) progressed();
    }
  }
  progressed();
}

void Calculator::computeArray(const Unit& u) {
  ArrayGroup& group = *u.array;
  if (!group.dirty) return;
  if (group.kept) {  // its cells show what the file stored
    group.dirty = false;
    return;
  }
  const CellRef anchor{u.sheet, u.row1, u.col};
  if (std::find(computing_.begin(), computing_.end(), u.key) != computing_.end()) return;
  // Keep the group while it is computed: nothing may drop it meanwhile, but stay safe.
  formula::FormulaPtr f = group.formula;
  circular_.erase(u.key);
  enterComputing(u.key, group.area);
  formula::Operand r = formula::evaluateFormula(*f, *this, anchor, true);
  if (cut_) {
    leaveComputing();
    return;
  }
  formula::Array result = formula::resultArray(r, *this);
  std::vector<Area> found = leaveComputing();
  ++cellsComputed_;
  if (deps_.resolvingUnits().count(u.key)) deps_.setResolved(u.sheet, u.col, u.row1, {std::move(found)});
  const bool isCircular = circular_.count(u.key) != 0 || inCircle_.count(u.key) != 0;
  group.dirty = false;
  // Each cell shows its element; a single row or column repeats across the area, and cells
  // beyond the result show #N/A.
  Worksheet* ws = sheet(u.sheet);
  const Area& a = group.area;
  for (std::int32_t r = a.row1; r <= a.row2; ++r) {
    for (std::int32_t c = a.col1; c <= a.col2; ++c) {
      std::int32_t off = 0;
      FormulaCells* member = ws->cellStore().formulasAt(r, c, off);
      if (!member) continue;
      std::int32_t i = result.rows() == 1 ? 0 : r - a.row1;
      std::int32_t j = result.cols() == 1 ? 0 : c - a.col1;
      Value v;
      if (isCircular) v = Value(0.0);
      else if (i >= result.rows() || j >= result.cols()) v = Value(formula::ErrorCode::NA);
      else v = result.at(i, j);
      member->setShown(off, v.isEmpty() ? Value(0.0) : std::move(v));
    }
  }
  progressed();
}

void Calculator::calculateAll() {
  metCircular_ = false;
  markVolatile(formula::kNoSheet);
  std::vector<CellKey> units = dirty_.units();
  std::vector<Item> roots;
  for (CellKey k : units)
    if (auto u = unitAt(k)) roots.push_back({k, 0, u->array ? 0 : u->rows() - 1});
  computeFully(roots);
  for (CellKey k : units) dirty_.remove(k);
}

void Calculator::calculateSheet(SheetId id) {
  metCircular_ = false;
  markVolatile(id);
  std::vector<CellKey> units = dirty_.units(id);
  std::vector<Item> roots;
  for (CellKey k : units)
    if (auto u = unitAt(k)) roots.push_back({k, 0, u->array ? 0 : u->rows() - 1});
  computeFully(roots);
  for (CellKey k : units) dirty_.remove(k);
}

void Calculator::calculateArea(const Area& area) {
  metCircular_ = false;
  dropCopies();
  // The values shown before, for a small area: when none changes, its readers stay as they are.
  constexpr std::int64_t kCompared = 4096;
  std::vector<Value> before;
  Worksheet* ws = sheet(area.sheet);
  if (ws && area.count() <= kCompared)
    for (std::int32_t r = area.row1; r <= area.row2; ++r)
      for (std::int32_t c = area.col1; c <= area.col2; ++c) before.push_back(ws->cellStore().get(r, c).value());
  std::vector<Item> roots;
  forEachUnit(area, [&](const Unit& u) {
    if (u.array) {
      u.array->dirty = true;
      roots.push_back({u.key, 0, 0});
    } else {
      const std::int32_t from = std::max(area.row1, u.row1) - u.row1;
      const std::int32_t to = std::min(area.row2, u.row2) - u.row1;
      u.cells->markDirty(u.offset + from, u.offset + to);
      roots.push_back({u.key, from, to});
    }
    dirty_.add(u.key);
  });
  // Readers outside the area are out of date once a cell of it changed; they wait for the
  // next calculation.
  auto readersOutside = [&] {
    shared_.forget(area);
    std::vector<Dependent> readers;
    readersOf(area, readers);
    std::vector<Dependent> outside;
    for (const Dependent& d : readers) {
      auto u = unitAt(d.unit);
      if (!u) continue;
      const Area cells = u->array ? u->array->area
                                  : Area{u->sheet, u->row1 + d.first, u->col, u->row1 + d.last, u->col};
      if (!inside(cells, area)) outside.push_back(d);
    }
    markDirty(std::move(outside));
  };
  try {
    computeFully(roots);
  } catch (...) {
    // Some cells of the area may have changed before the failure.
    readersOutside();
    throw;
  }
  if (!before.empty()) {
    std::size_t i = 0;
    bool same = true;
    for (std::int32_t r = area.row1; r <= area.row2 && same; ++r)
      for (std::int32_t c = area.col1; c <= area.col2 && same; ++c)
        same = ws->cellStore().get(r, c).value() == before[i++];
    if (same) return;
  }
  readersOutside();
}

void Calculator::calculateDirtyIn(const Area& area) {
  if (loading_) return;
  std::vector<Item> roots;
  forEachUnit(area, [&](const Unit& u) {
    if (u.array) {
      if (u.array->dirty) roots.push_back({u.key, 0, 0});
      return;
    }
    const std::int32_t from = std::max(area.row1, u.row1) - u.row1;
    const std::int32_t to = std::min(area.row2, u.row2) - u.row1;
    std::int32_t first = 0, last = 0;
    if (u.cells->dirtyWithin(u.offset + from, u.offset + to, first, last))
      roots.push_back({u.key, first - u.offset, last - u.offset});
  });
  computeFully(roots);
}

}  // namespace platform::sheet
