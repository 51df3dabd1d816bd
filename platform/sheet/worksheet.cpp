#include "platform/sheet/worksheet.h"

#include <algorithm>
#include <utility>

#include "platform/chart/chart_objects.h"
#include "platform/chart/series_text.h"
#include "platform/chart/shapes.h"
#include "platform/formula/ast.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/host_error.h"
#include "platform/sheet/range_text.h"
#include "platform/sheet/sheet_rename.h"
#include "platform/sheet/workbook.h"

namespace platform::sheet {

using formula::Area;
using formula::CellRef;

std::string upperCase(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

bool sameName(std::string_view a, std::string_view b) {
  // Compared in place: names are looked up at every evaluation of a formula that uses them.
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

bool isValidSheetName(std::string_view name) {
  if (name.empty()) return false;
  // Length in characters: count the bytes that start a UTF-8 sequence.
  std::size_t chars = 0;
  for (unsigned char c : name)
    if ((c & 0xC0) != 0x80) ++chars;
  if (chars > 31) return false;
  if (name.front() == '\'' || name.back() == '\'') return false;
  return name.find_first_of(":\\/?*[]") == std::string_view::npos;
}

Worksheet::Worksheet(Workbook& book, formula::SheetId id, std::string name)
    : book_(&book), id_(id), name_(std::move(name)) {
  if (id_ == formula::kNoSheet) id_ = book.application().registerSheet(this);
  cells_ = CellStore(id_);
  seriesSource_ = std::make_unique<chart::EvalSeriesSource>(book.application().calculator(), id_);
  charts_ = std::make_unique<chart::ChartObjects>();
  charts_->dataSource(seriesSource_.get());
  charts_->cellPositions(&positions_);
  selection_ = {Area{id_, 0, 0, 0, 0}};
  activeCell_ = CellRef{id_, 0, 0};
}

Worksheet::~Worksheet() = default;

void Worksheet::protect() {
  protected_ = true;
  charts_->protect(true);
}

void Worksheet::unprotect() {
  protected_ = false;
  charts_->protect(false);
}

chart::Shapes Worksheet::shapes() { return chart::Shapes(*charts_); }

Application& Worksheet::application() const { return book_->application(); }

void Worksheet::setName(std::string_view name) {
  if (!isValidSheetName(name)) throw HostError(messages::kBadSheetName);
  for (const auto& ws : book_->sheetList())
    if (ws.get() != this && sameName(ws->name(), name))
      throw HostError(messages::kDuplicateSheetName);
  const std::string old = std::exchange(name_, std::string(name));
  if (old != name_) {
    carrySheetRename(*book_, old, name_);
    application().calculator().sheetNamesChanged();
  }
  book_->setSaved(false);
}

std::size_t Worksheet::index() const { return book_->indexOf(*this); }

Range Worksheet::range(std::string_view address) const {
  Range r = resolveRangeText(application(), id_, address, messages::kRangeFailed);
  if (r.sheetId() != id_) throw HostError(messages::kRangeFailed);
  return r;
}

Range Worksheet::range(const Range& a, const Range& b) const {
  if (a.sheetId() != id_ || b.sheetId() != id_) throw HostError(messages::kRangeFailed);
  const Area& x = a.firstArea();
  const Area& y = b.firstArea();
  return Range(application(), id_,
               {Area{id_, std::min(x.row1, y.row1), std::min(x.col1, y.col1),
                     std::max(x.row2, y.row2), std::max(x.col2, y.col2)}});
}

Range Worksheet::cells() const {
  return Range(application(), id_,
               {Area{id_, 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1}});
}

Range Worksheet::cells(std::int32_t row, std::int32_t col) const {
  return cells().cells(row, col);
}

Range Worksheet::rows() const { return cells().rows(); }
Range Worksheet::columns() const { return cells().columns(); }

Range Worksheet::usedRange() const {
  Area a = application().calculator().usedArea(id_);
  return Range(application(), id_, {a});
}

NameCollection Worksheet::names() { return NameCollection(*book_, id_); }

void Worksheet::activate() {
  book_->activate();
  book_->setActiveSheet(this);
}

void Worksheet::select() { activate(); }

void Worksheet::calculate() { application().calculator().calculateSheet(id_); }

void Worksheet::remove() { book_->removeSheet(*this); }

void Worksheet::setSelection(std::vector<Area> areas, CellRef active) {
  selection_ = std::move(areas);
  activeCell_ = active;
}

// ---- Cell edits ----

bool Worksheet::isLockedWhileProtected(const Area& area) const {
  if (!protected_) return false;
  bool locked = false;
  formats_.forEachRun(area, [&](const Area&, const CellFormat& f) { locked = locked || f.locked; });
  return locked;
}

void Worksheet::checkEditable(const Area& area) const {
  if (isLockedWhileProtected(area)) throw HostError(messages::kProtected);
  bool partial = false;
  cells_.visitRuns(area, [&](std::int32_t, const CellRun& run) {
    if (run.kind != CellKind::Formula) return true;
    const auto& shares = run.formulas->shares();
    const std::int32_t last = run.offset + run.count - 1;
    for (std::size_t k = run.formulas->shareIndex(run.offset); k < shares.size() && shares[k].first <= last; ++k) {
      if (!shares[k].array) continue;
      const Area& g = shares[k].array->area;
      partial = g.row1 < area.row1 || g.row2 > area.row2 || g.col1 < area.col1 || g.col2 > area.col2;
      if (partial) return false;
    }
    return true;
  });
  if (partial) throw HostError(messages::kPartOfArray);
}

void Worksheet::releaseArrays(const Area& area) {
  std::vector<Area> groups;
  cells_.visitRuns(area, [&](std::int32_t, const CellRun& run) {
    if (run.kind != CellKind::Formula) return true;
    const auto& shares = run.formulas->shares();
    const std::int32_t last = run.offset + run.count - 1;
    for (std::size_t k = run.formulas->shareIndex(run.offset); k < shares.size() && shares[k].first <= last; ++k)
      if (const auto& g = shares[k].array; g && std::find(groups.begin(), groups.end(), g->area) == groups.end())
        groups.push_back(g->area);
    return true;
  });
  for (const Area& g : groups) clearContents(g);
}

template <typename F>
void Worksheet::edit(const Area& area, F&& write) {
  Calculator& calc = application().calculator();
  std::vector<Area> where = calc.unitsLeaving(area);
  // The looks of a text's characters belong to that text: a cell written with another text,
  // a formula or nothing loses them; the same text written again keeps them.
  std::vector<std::pair<RichTextStore::Key, std::string>> styled;
  for (const RichTextStore::Key& k : richText_.cellsIn(area)) {
    const CellView v = cells_.get(k.first, k.second);
    styled.push_back({k, v.kind == CellKind::Text ? *v.text : std::string()});
  }
  auto keepStyledTexts = [&] {
    for (const auto& [k, text] : styled) {
      const CellView v = cells_.get(k.first, k.second);
      if (v.kind != CellKind::Text || *v.text != text) richText_.remove(k.first, k.second);
    }
  };
  try {
    write();
  } catch (...) {
    // Input refused part way: what was written stays, tracked as any edit.
    keepStyledTexts();
    calc.unitsArrived(where);
    afterChange(area);
    throw;
  }
  keepStyledTexts();
  calc.unitsArrived(where);
}

formula::FormulaPtr Worksheet::sharedWithNeighbour(std::int32_t row, std::int32_t col, formula::FormulaPtr f,
                                                   bool arrayCell, std::int32_t* regroup) const {
  if (regroup) *regroup = -1;
  const Column* column = cells_.findColumn(col);
  if (!column) return f;
  for (std::int32_t r : {row - 1, row + 1}) {
    if (r < 0 || r >= formula::kMaxRows) continue;
    std::int32_t off = 0;
    const FormulaCells* cells = column->formulasAt(r, off);
    if (!cells) continue;
    const std::size_t k = cells->shareIndex(off);
    const FormulaCells::Share& s = cells->shares()[k];
    if (s.array || s.arrayCells != arrayCell) continue;
    if (s.formula == f) return f;
    if (!regroup) {
      if (formula::sameFormula(*s.formula, *f)) return s.formula;
      continue;
    }
    if (formula::sameInRow(*s.formula, *f, row)) return s.formula;
    // A group of several cells has its rows settled; a formula of one cell may yet become one.
    if (cells->shareEnd(k) - s.first != 1) continue;
    if (auto g = formula::groupWith(s.formula, r, *f, row)) {
      *regroup = r;
      return g;
    }
  }
  return f;
}

void Worksheet::regroupCell(std::int32_t row, std::int32_t col, const formula::FormulaPtr& f) {
  std::int32_t off = 0;
  if (FormulaCells* cells = cells_.formulasAt(row, col, off)) cells->replaceFormula(off, off, f);
}

void Worksheet::computeWritten(const Area& area) {
  // A formula written while calculation is manual still shows its value at once.
  Application& app = application();
  if (!app.isAutomatic()) app.calculator().calculateDirtyIn(area);
}

void Worksheet::afterChange(const Area& area, bool valuesChanged) {
  application().calculator().changed(area, valuesChanged);
  application().afterChange();
  book_->setSaved(false);
}

void Worksheet::setCellValue(std::int32_t row, std::int32_t col, const formula::Value& v) {
  const Area cell{id_, row, col, row, col};
  checkEditable(cell);
  edit(cell, [&] { cells_.setValue(row, col, v); });
  afterChange(cell);
}

void Worksheet::setCellFormula(std::int32_t row, std::int32_t col, formula::FormulaPtr f) {
  const Area cell{id_, row, col, row, col};
  checkEditable(cell);
  std::int32_t regroup = -1;
  f = sharedWithNeighbour(row, col, std::move(f), false, &regroup);
  edit(cell, [&] {
    if (regroup >= 0) regroupCell(regroup, col, f);
    cells_.setFormula(row, col, StoredFormula{std::move(f), nullptr, false, formula::Value(0.0), true});
  });
  computeWritten(cell);
  afterChange(cell);
}

void Worksheet::setBlockFormula(const Area& area, formula::FormulaPtr f) { writeBlock(area, std::move(f), false); }

void Worksheet::setArrayCells(const Area& area, formula::FormulaPtr f) { writeBlock(area, std::move(f), true); }

void Worksheet::writeBlock(const Area& area, formula::FormulaPtr f, bool arrayCells) {
  Area a = area;
  a.sheet = id_;
  checkEditable(a);
  // One cell of a column may join a group with its neighbour; several take `f` as it is.
  const bool alone = a.row1 == a.row2;
  edit(a, [&] {
    for (std::int32_t c = a.col1; c <= a.col2; ++c) {
      std::int32_t regroup = -1;
      formula::FormulaPtr g = sharedWithNeighbour(a.row1, c, f, arrayCells, alone ? &regroup : nullptr);
      if (g == f && !alone) g = sharedWithNeighbour(a.row2, c, f, arrayCells);
      if (regroup >= 0) regroupCell(regroup, c, g);
      cells_.setFormulaRows(a.row1, a.row2, c,
                            StoredFormula{std::move(g), nullptr, arrayCells, formula::Value(0.0), true});
    }
  });
  computeWritten(a);
  afterChange(a);
}

void Worksheet::loadCellFormula(std::int32_t row, std::int32_t col, formula::FormulaPtr f,
                                formula::Value cached) {
  const Area cell{id_, row, col, row, col};
  std::int32_t regroup = -1;
  f = sharedWithNeighbour(row, col, std::move(f), false, &regroup);
  edit(cell, [&] {
    if (regroup >= 0) regroupCell(regroup, col, f);
    cells_.setFormula(row, col, StoredFormula{std::move(f), nullptr, false, std::move(cached), false});
  });
}

void Worksheet::setArrayFormula(const Area& area, formula::FormulaPtr f) {
  Area a = area;
  a.sheet = id_;
  checkEditable(a);
  edit(a, [&] {
    if (a.count() == 1) {
      // An array formula of one cell needs no group: it joins a block of its like.
      std::int32_t regroup = -1;
      f = sharedWithNeighbour(a.row1, a.col1, std::move(f), true, &regroup);
      if (regroup >= 0) regroupCell(regroup, a.col1, f);
      cells_.setFormula(a.row1, a.col1, StoredFormula{std::move(f), nullptr, true, formula::Value(0.0), true});
      return;
    }
    auto group = std::make_shared<ArrayGroup>();
    group->formula = f;
    group->area = a;
    group->dirty = true;
    for (std::int32_t c = a.col1; c <= a.col2; ++c)
      cells_.setFormulaRows(a.row1, a.row2, c, StoredFormula{f, group, false, formula::Value(0.0), false});
  });
  computeWritten(a);
  afterChange(a);
}

void Worksheet::clearContents(const Area& area) {
  checkEditable(area);
  edit(area, [&] { cells_.erase(area); });
  afterChange(area);
}

void Worksheet::writeCells(const Area& area,
                           const std::function<CellInput(std::int32_t, std::int32_t)>& input, bool mayKeep) {
  Area a = area;
  a.sheet = id_;
  checkEditable(a);
  using Kind = CellInput::Kind;
  edit(a, [&] {
    // Written afresh: the old cells go first, so the new ones are appended down each column.
    if (!mayKeep) cells_.erase(a);
    for (std::int32_t c = a.col1; c <= a.col2; ++c) {
      formula::FormulaPtr run;  // the formula of the block being gathered, from row `start`
      std::int32_t start = 0;
      auto flush = [&](std::int32_t end) {
        if (run) cells_.setFormulaRows(start, end, c, StoredFormula{run, nullptr, false, formula::Value(0.0), true});
        run.reset();
      };
      for (std::int32_t r = a.row1; r <= a.row2; ++r) {
        CellInput in = input(r, c);
        if (in.kind == Kind::Formula) {
          // A formula written like the one above joins its block, or makes a group with a
          // formula of one cell above it.
          if (run && in.formula != run) {
            if (formula::sameInRow(*run, *in.formula, r)) {
              in.formula = run;
            } else if (start == r - 1) {
              if (formula::FormulaPtr g = formula::groupWith(run, start, *in.formula, r)) run = in.formula = std::move(g);
            }
          }
          if (in.formula == run) continue;
          flush(r - 1);
          run = std::move(in.formula);
          start = r;
          continue;
        }
        flush(r - 1);
        if (in.kind == Kind::Value) cells_.setValue(r, c, in.value);
        else if (in.kind == Kind::Clear && mayKeep) cells_.erase(r, c);
      }
      flush(a.row2);
    }
  });
  computeWritten(a);
  afterChange(a);
}


}  // namespace platform::sheet
