/*
 * Keeps the list of open workbooks and the table that turns sheet ids into sheets, and decides
 * when formulas are recalculated. Workbooks are owned by the application, while the collection
 * object holds just a pointer back to it and works on its members directly. Edits end in
 * afterChange, which marks work as pending in automatic mode; ensureCalculated later does that
 * work before values are read. Range questions start from the active sheet and fail with a
 * HostError when there is none.
 */
#include "platform/sheet/application.h"

#include <algorithm>

#include "platform/formula/evaluator.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/host_error.h"
#include "platform/sheet/range_text.h"

namespace platform::sheet {

using formula::Area;

// ---- WorkbookCollection ----

Workbook& WorkbookCollection::add() { return add("Book" + std::to_string(app_->nextBookNumber_++)); }

Workbook& WorkbookCollection::add(std::string name) {
  Application& app = *app_;
  auto book = std::make_unique<Workbook>(app, app.nextWorkbookId(), std::move(name));
  Workbook& b = *book;
  app.books_.push_back(std::move(book));
  for (std::int32_t i = 0; i < app.sheetsInNewWorkbook(); ++i)
    b.insertSheet(b.sheetList().size(), b.nextSheetName());
  // front() needs at least one sheet, which setSheetsInNewWorkbook guarantees by refusing counts
  // below 1.
  b.setActiveSheet(b.sheetList().front().get());
  b.setSaved(true);
  b.activate();
  return b;
}

std::size_t WorkbookCollection::count() const { return app_->books_.size(); }

Workbook& WorkbookCollection::item(std::size_t index) const {
  if (index < 1 || index > count()) throw HostError(messages::kSubscript, 9);
  return *app_->books_[index - 1];
}

Workbook& WorkbookCollection::item(std::string_view name) const {
  for (const auto& b : app_->books_)
    if (sameName(b->name(), name)) return *b;
  throw HostError(messages::kSubscript, 9);
}

// A workbook that is not in this application's list is left alone. The sheet ids are collected
// first, because the clipboard check and the clean-up after removal both need them.
void WorkbookCollection::close(Workbook& book) {
  Application& app = *app_;
  auto it = std::find_if(app.books_.begin(), app.books_.end(),
                         [&](const auto& b) { return b.get() == &book; });
  if (it == app.books_.end()) return;
  std::vector<formula::SheetId> ids;
  for (const auto& ws : book.sheetList()) ids.push_back(ws->id());
  if (app.clipboard_ && std::find(ids.begin(), ids.end(), app.clipboard_->sheetId()) != ids.end())
    app.clipboard_.reset();
  // Ownership moves here so that the workbook outlives its list entry: it still exists while its
  // sheets are unregistered and while its address is compared with activeBook_. It is destroyed
  // when the function returns.
  std::unique_ptr<Workbook> keep = std::move(*it);
  app.books_.erase(it);
  for (formula::SheetId id : ids) {
    app.unregisterSheet(id);
    app.calc_->sheetRemoved(id);
  }
  // When the active workbook closes, the last one in the list takes over, or none if the list is
  // empty.
  if (app.activeBook_ == keep.get())
    app.activeBook_ = app.books_.empty() ? nullptr : app.books_.back().get();
  app.afterChange();
}

// ---- Application ----

Application::Application() : calc_(std::make_unique<Calculator>(*this)) {}
const formula::SheetResolver& Application::sheetResolver() const { return *calc_; }
formula::EvalContext& Application::evalContext() { return *calc_; }
double Application::random() { return calc_->random(); }

// Members are destroyed in reverse order of declaration, which would take sheetsById_ away before
// books_. Clearing here lets the workbooks go while the sheet table and the calculator still
// exist.
Application::~Application() {
  clipboard_.reset();
  books_.clear();
}

Worksheet* Application::activeSheet() const {
  return activeBook_ ? activeBook_->activeSheet() : nullptr;
}

Range Application::selection() const {
  Worksheet* ws = activeSheet();
  if (!ws) throw HostError(messages::kObjectDefined, 91);
  return Range(const_cast<Application&>(*this), ws->id(), ws->selectionAreas());
}

Range Application::activeCell() const {
  Worksheet* ws = activeSheet();
  if (!ws) throw HostError(messages::kObjectDefined, 91);
  formula::CellRef c = ws->activeCell();
  return Range(const_cast<Application&>(*this), ws->id(), {Area{ws->id(), c.row, c.col, c.row, c.col}});
}

void Application::setCalculation(std::int32_t mode) {
  if (mode != xlCalculationAutomatic && mode != xlCalculationManual &&
      mode != xlCalculationSemiautomatic)
    throw HostError("Unable to set the Calculation property of the Application class");
  if (!activeBook_)
    throw HostError("Unable to set the Calculation property of the Application class");
  const bool wasManual = calculation_ == xlCalculationManual;
  // Leaving automatic: what the last changes asked for is computed first, as it would have
  // been at once.
  if (!wasManual) ensureCalculated();
  // The mode changes after the call above and before the one below, since ensureCalculated does
  // nothing while the mode is manual.
  calculation_ = mode;
  // Back to automatic: whatever waited is brought up to date.
  if (wasManual && isAutomatic()) {
    // afterChange records nothing in manual mode, so the flag is raised here to force the
    // calculation.
    pending_ = true;
    ensureCalculated();
  }
}

void Application::calculate() {
  calc_->calculateAll();
  pending_ = false;
}

void Application::setCutCopyMode(std::int32_t mode) {
  if (mode == 0) clipboard_.reset();
}

void Application::setSheetsInNewWorkbook(std::int32_t n) {
  if (n < 1 || n > 255) throw HostError(messages::kObjectDefined);
  sheetsInNewWorkbook_ = n;
}

Range Application::range(std::string_view address) const {
  Worksheet* ws = activeSheet();
  if (!ws) throw HostError(messages::kGlobalRangeFailed);
  return resolveRangeText(const_cast<Application&>(*this), ws->id(), address,
                          messages::kGlobalRangeFailed);
}

formula::Array Application::evaluate(std::string_view text) {
  Worksheet* ws = activeSheet();
  if (!ws) throw HostError("Method 'Evaluate' of object '_Application' failed");
  const formula::CellRef origin{ws->id(), 0, 0};
  auto one = [](formula::ErrorCode e) { return formula::Array(1, 1, formula::Value(e)); };
  formula::FormulaPtr f;
  try {
    f = formula::parseFormula(text, *calc_, origin);
  } catch (const formula::FormulaError&) {
    return one(formula::ErrorCode::Value);
  }
  // Checked before evaluation: a formula that refers to a closed sheet or to another workbook's
  // sheet ends as a 1 x 1 #REF!.
  for (const formula::Area& a : formula::formulaPrecedents(*f, origin).areas) {
    const Worksheet* read = sheetById(a.sheet);
    if (!read || &read->parent() != &ws->parent()) return one(formula::ErrorCode::Ref);
  }
  // Cells the formula reads are refreshed first; in manual mode this does nothing and their
  // present values are used.
  ensureCalculated();
  return formula::resultArray(formula::evaluateFormula(*f, *calc_, origin, true), *calc_);
}

std::optional<Range> Application::intersect(const Range& a, const Range& b) const {
  if (a.sheetId() != b.sheetId()) throw HostError(messages::kIntersectFailed);
  std::vector<Area> out;
  for (const Area& x : a.areaList())
    for (const Area& y : b.areaList()) {
      // The overlap runs from the larger start to the smaller end. Rows 0-2 and 1-3 give 1-2; rows
      // 0-1 and 3-4 give 3-1, which is no overlap and is dropped below.
      Area i{a.sheetId(), std::max(x.row1, y.row1), std::max(x.col1, y.col1),
             std::min(x.row2, y.row2), std::min(x.col2, y.col2)};
      if (i.row1 <= i.row2 && i.col1 <= i.col2) out.push_back(i);
    }
  if (out.empty()) return std::nullopt;
  return Range(const_cast<Application&>(*this), a.sheetId(), std::move(out));
}

// The areas of b follow those of a, neither merged nor sorted here.
Range Application::unionOf(const Range& a, const Range& b) const {
  if (a.sheetId() != b.sheetId()) throw HostError("Method 'Union' of object '_Global' failed");
  std::vector<Area> areas = a.areaList();
  areas.insert(areas.end(), b.areaList().begin(), b.areaList().end());
  return Range(const_cast<Application&>(*this), a.sheetId(), std::move(areas));
}

Worksheet* Application::sheetById(formula::SheetId id) const {
  return id < sheetsById_.size() ? sheetsById_[id] : nullptr;
}

// An id is the sheet's index in the table, and the table never shrinks, so an id is not handed out
// twice.
formula::SheetId Application::registerSheet(Worksheet* ws) {
  sheetsById_.push_back(ws);
  return static_cast<formula::SheetId>(sheetsById_.size() - 1);
}

// The slot is emptied rather than erased, which would shift the ids of later sheets. It also lets
// reregisterSheet put a sheet back.
void Application::unregisterSheet(formula::SheetId id) {
  if (id < sheetsById_.size()) sheetsById_[id] = nullptr;
}

void Application::reregisterSheet(formula::SheetId id, Worksheet* ws) {
  if (id < sheetsById_.size()) sheetsById_[id] = ws;
}

void Application::afterChange() {
  if (isAutomatic()) pending_ = true;
}

namespace {
// Sets a flag for a scope, and clears it however the scope ends: a recalculation that
// throws must not leave the application believing it still runs.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};
}  // namespace

void Application::ensureCalculated() {
  // calculating_ stops a read made during a calculation from starting another one.
  if (!isAutomatic() || calculating_ || (!pending_ && !calc_->hasDirty())) return;
  FlagScope running(calculating_);
  // On a failure pending_ stays set: the next call computes what is still dirty.
  calc_->calculateAll();
  pending_ = false;
}

void Application::calculateFirst(const formula::Area& area) {
  if (!isAutomatic() || calculating_ || !calc_->hasDirty()) return;
  if (!calc_->dependencies().volatileUnits().empty()) {
    ensureCalculated();
    return;
  }
  // pending_ is left untouched, so the next ensureCalculated still deals with the formulas outside
  // the area.
  FlagScope running(calculating_);
  calc_->calculateDirtyIn(area);
}

}  // namespace platform::sheet
