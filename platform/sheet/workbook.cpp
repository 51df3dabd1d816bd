/*
 * Manages a workbook's sheets: lookup by number or name, adding, removing, and putting a removed
 * sheet back. The workbook owns the sheets in tab order, while the application and its calculator
 * know them by id, so each insertion, removal and restoration must update both sides. detachSheet
 * returns the sheet with its scoped names and the saved formulas that were rewritten for its
 * removal, and restoreSheet takes that bundle to undo the step. Positions are 1-based in item and
 * indexOf, 0-based in insertSheet and DetachedSheet.
 */
#include "platform/sheet/workbook.h"

#include <algorithm>

#include "platform/chart/chart_objects.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/host_error.h"
#include "platform/sheet/sheet_removal.h"
#include "platform/sheet/worksheet.h"

namespace platform::sheet {

// ---- SheetCollection ----

std::size_t SheetCollection::count() const { return book_->sheetList().size(); }

Worksheet& SheetCollection::item(std::size_t index) const {
  if (index < 1 || index > count()) throw HostError(messages::kSubscript, 9);
  return *book_->sheetList()[index - 1];
}

Worksheet* SheetCollection::find(std::string_view name) const {
  for (const auto& ws : book_->sheetList())
    if (sameName(ws->name(), name)) return ws.get();
  return nullptr;
}

Worksheet& SheetCollection::item(std::string_view name) const {
  if (Worksheet* ws = find(name)) return *ws;
  throw HostError(messages::kSubscript, 9);
}

Worksheet& SheetCollection::add(Worksheet* before, Worksheet* after) {
  std::size_t position;
  // indexOf is 1-based, so its result is already the 0-based place after that sheet, and one less
  // is the place before it. `after` wins if both are given. With neither, the new sheet goes in
  // front of the active one: if that is second, the new sheet becomes second.
  if (after) position = book_->indexOf(*after);
  else if (before) position = book_->indexOf(*before) - 1;
  else if (Worksheet* active = book_->activeSheet()) position = book_->indexOf(*active) - 1;
  else position = 0;
  Worksheet& ws = book_->insertSheet(position, book_->nextSheetName());
  book_->activate();
  ws.activate();
  return ws;
}

// ---- Workbook ----

Workbook::Workbook(Application& app, std::uint32_t id, std::string name)
    : app_(&app), id_(id), name_(std::move(name)), charts_(std::make_unique<chart::ChartSheets>()) {}

Workbook::~Workbook() {
  // Takes each sheet out of the application's register before the sheets are destroyed, so app_
  // must outlive the workbook.
  for (const auto& ws : sheets_) app_->unregisterSheet(ws->id());
}

void Workbook::setFileName(std::string folder, std::string name) {
  path_ = std::move(folder);
  name_ = std::move(name);
}

std::string Workbook::fullName() const { return path_.empty() ? name_ : path_ + "/" + name_; }

void Workbook::activate() {
  app_->setActiveWorkbook(this);
}

std::size_t Workbook::indexOf(const Worksheet& ws) const {
  for (std::size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i].get() == &ws) return i + 1;
  throw HostError(messages::kSubscript, 9);
}

std::string Workbook::nextSheetName() const {
  // One more than the highest "Sheet<n>" in use, as the host numbers new sheets.
  long highest = 0;
  for (const auto& ws : sheets_) {
    // The length limit allows at most nine digits, which always fit in a long. Sheet1, Sheet7 and
    // Data give Sheet8; gaps in the numbering are not filled.
    std::string n = ws->name();
    if (n.size() > 5 && sameName(n.substr(0, 5), "Sheet") &&
        std::all_of(n.begin() + 5, n.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
        n.size() < 15)
      highest = std::max(highest, std::stol(n.substr(5)));
  }
  return "Sheet" + std::to_string(highest + 1);
}

Worksheet& Workbook::insertSheet(std::size_t position, std::string name) {
  auto ws = std::make_unique<Worksheet>(*this, formula::kNoSheet, std::move(name));
  // Taken before the move below, which empties ws.
  Worksheet* raw = ws.get();
  position = std::min(position, sheets_.size());
  sheets_.insert(sheets_.begin() + static_cast<std::ptrdiff_t>(position), std::move(ws));
  // Only the first sheet becomes active by itself; later ones leave the active sheet alone.
  if (!active_) active_ = raw;
  saved_ = false;
  app_->calculator().sheetNamesChanged();
  return *raw;
}

// The detached bundle is dropped at once, which destroys the sheet; `ws` must not be used
// afterwards.
void Workbook::removeSheet(Worksheet& ws) { detachSheet(ws); }

Workbook::DetachedSheet Workbook::detachSheet(Worksheet& ws) {
  // This check and indexOf come before any change, so a refused removal leaves the workbook as it
  // was.
  if (sheets_.size() <= 1) throw HostError(messages::kLastSheet);
  const std::size_t index = indexOf(ws) - 1;
  const formula::SheetId id = ws.id();
  Calculator& calc = app_->calculator();
  DetachedSheet out;
  out.position = index;
  out.names = names_.removeScope(id);
  std::vector<formula::SheetId> tabOrder;
  // The tab order is taken while the sheet is still listed, since the rewrite is told both the
  // order and the id that leaves it.
  for (const auto& s : sheets_) tabOrder.push_back(s->id());
  RemovalRewrite rewritten = rewriteForRemoval(*app_, tabOrder, id);
  out.rewritten = std::move(rewritten.saved);
  // The right neighbour becomes active, or the left one when the last tab goes: of three sheets,
  // removing the third activates the second.
  if (active_ == &ws) active_ = sheets_[index + 1 < sheets_.size() ? index + 1 : index - 1].get();
  if (app_->clipboard() && app_->clipboard()->sheetId() == id) app_->setClipboard(std::nullopt);
  out.sheet = std::move(sheets_[index]);
  sheets_.erase(sheets_.begin() + static_cast<std::ptrdiff_t>(index));
  app_->unregisterSheet(id);
  calc.sheetRemoved(id);
  if (!rewritten.sheets.empty()) calc.reregister(rewritten.sheets, rewritten.cells);
  // Formulas that used a name of the removed sheet must resolve it anew. The key is built from the
  // first remaining sheet, which exists because the last sheet cannot be removed.
  for (const NameDef& d : out.names) calc.nameChanged(calc.nameKey(sheets_.front()->id(), d.name));
  saved_ = false;
  app_->afterChange();
  return out;
}

Worksheet& Workbook::restoreSheet(DetachedSheet detached) {
  Worksheet* ws = detached.sheet.get();
  const formula::SheetId id = ws->id();
  // The workbook may have fewer sheets than at the removal, so the old position is capped at the
  // end.
  const std::size_t position = std::min(detached.position, sheets_.size());
  sheets_.insert(sheets_.begin() + static_cast<std::ptrdiff_t>(position), std::move(detached.sheet));
  // The sheet returns under its old id, and it is registered before the calculator steps below use
  // that id.
  app_->reregisterSheet(id, ws);
  Calculator& calc = app_->calculator();
  for (NameDef& d : detached.names) {
    // The name is copied because the definition is moved away before nameChanged needs it.
    const std::string name = d.name;
    names_.define(std::move(d));
    calc.nameChanged(calc.nameKey(sheets_.front()->id(), name));
  }
  // Its formulas register again, and whoever read the sheet reads it again.
  const formula::Area whole{id, 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1};
  calc.reregister({id}, {whole});
  calc.changed(whole);
  // The formulas that named it name it again.
  restoreShiftedFormulas(*app_, detached.rewritten);
  calc.sheetNamesChanged();
  saved_ = false;
  app_->afterChange();
  return *ws;
}

}  // namespace platform::sheet
