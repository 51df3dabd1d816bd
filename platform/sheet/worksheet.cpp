#include "platform/sheet/worksheet.h"

#include <algorithm>

#include "platform/sheet/application.h"
#include "platform/sheet/host_error.h"
#include "platform/sheet/range_text.h"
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
  selection_ = {Area{id_, 0, 0, 0, 0}};
  activeCell_ = CellRef{id_, 0, 0};
}

Application& Worksheet::application() const { return book_->application(); }

void Worksheet::setName(std::string_view name) {
  if (!isValidSheetName(name)) throw HostError(messages::kBadSheetName);
  for (const auto& ws : book_->sheetList())
    if (ws.get() != this && sameName(ws->name(), name))
      throw HostError(messages::kDuplicateSheetName);
  name_ = std::string(name);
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

void Worksheet::checkEditable(const Area& area) const {
  if (protected_) throw HostError(messages::kProtected);
  bool partial = false;
  cells_.visitRuns(area, [&](std::int32_t, const CellRun& run) {
    if (run.kind != CellKind::Formula) return true;
    for (std::int32_t i = 0; i < run.count && !partial; ++i) {
      const auto& group = run.formulas[i].array;
      if (!group) continue;
      const Area& g = group->area;
      partial = g.row1 < area.row1 || g.row2 > area.row2 || g.col1 < area.col1 || g.col2 > area.col2;
    }
    return !partial;
  });
  if (partial) throw HostError(messages::kPartOfArray);
}

void Worksheet::releaseArrays(const Area& area) {
  std::vector<Area> groups;
  cells_.visitRuns(area, [&](std::int32_t, const CellRun& run) {
    if (run.kind != CellKind::Formula) return true;
    for (std::int32_t i = 0; i < run.count; ++i)
      if (const auto& g = run.formulas[i].array;
          g && std::find(groups.begin(), groups.end(), g->area) == groups.end())
        groups.push_back(g->area);
    return true;
  });
  for (const Area& g : groups) clearContents(g);
}

void Worksheet::dropFormula(std::int32_t row, std::int32_t col) {
  FormulaCell* fc = cells_.formulaAt(row, col);
  if (!fc) return;
  CellRef anchor{id_, row, col};
  if (fc->array) anchor = CellRef{id_, fc->array->area.row1, fc->array->area.col1};
  if (anchor.row == row && anchor.col == col) application().calculator().formulaRemoved(anchor);
}

void Worksheet::afterChange(const Area& area) {
  application().calculator().changed(area);
  application().afterChange();
  book_->setSaved(false);
}

void Worksheet::setCellValue(std::int32_t row, std::int32_t col, const formula::Value& v) {
  const Area cell{id_, row, col, row, col};
  checkEditable(cell);
  dropFormula(row, col);
  cells_.setValue(row, col, v);
  afterChange(cell);
}

void Worksheet::setCellFormula(std::int32_t row, std::int32_t col, formula::FormulaPtr f) {
  const Area cell{id_, row, col, row, col};
  checkEditable(cell);
  dropFormula(row, col);
  cells_.setFormula(row, col, FormulaCell{std::move(f), formula::Value(0.0), nullptr});
  Application& app = application();
  app.calculator().formulaEntered(CellRef{id_, row, col});
  // A formula typed while calculation is manual still shows its value at once.
  if (!app.isAutomatic()) app.calculator().calculateCell(CellRef{id_, row, col});
  afterChange(cell);
}

void Worksheet::loadCellFormula(std::int32_t row, std::int32_t col, formula::FormulaPtr f,
                                formula::Value cached) {
  dropFormula(row, col);
  cells_.setFormula(row, col, FormulaCell{std::move(f), std::move(cached), nullptr});
  application().calculator().formulaLoaded(CellRef{id_, row, col});
}

void Worksheet::setArrayFormula(const Area& area, formula::FormulaPtr f) {
  checkEditable(area);
  cells_.visitRuns(area, [&](std::int32_t col, const CellRun& run) {
    if (run.kind == CellKind::Formula)
      for (std::int32_t i = 0; i < run.count; ++i) dropFormula(run.row + i, col);
    return true;
  });
  auto group = std::make_shared<ArrayGroup>();
  group->formula = f;
  group->area = area;
  group->area.sheet = id_;
  for (std::int32_t c = area.col1; c <= area.col2; ++c)
    for (std::int32_t r = area.row1; r <= area.row2; ++r)
      cells_.setFormula(r, c, FormulaCell{f, formula::Value(0.0), group});
  Application& app = application();
  const CellRef anchor{id_, area.row1, area.col1};
  app.calculator().formulaEntered(anchor);
  if (!app.isAutomatic()) app.calculator().calculateCell(anchor);
  afterChange(area);
}

void Worksheet::clearContents(const Area& area) {
  checkEditable(area);
  std::vector<CellRef> formulas;
  cells_.visitRuns(area, [&](std::int32_t col, const CellRun& run) {
    if (run.kind == CellKind::Formula)
      for (std::int32_t i = 0; i < run.count; ++i) formulas.push_back({id_, run.row + i, col});
    return true;
  });
  for (const CellRef& c : formulas) dropFormula(c.row, c.col);
  cells_.erase(area);
  afterChange(area);
}

}  // namespace platform::sheet
