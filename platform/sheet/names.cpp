#include "platform/sheet/names.h"

#include <algorithm>

#include "platform/formula/address.h"
#include "platform/formula/ast.h"
#include "platform/formula/evaluator.h"
#include "platform/formula/formula.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/host_error.h"

namespace platform::sheet {

using formula::SheetId;

namespace {
bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// A name that reads as a cell address in either style ("A1", "xfd10", "R1C1", "R2", "C5").
bool looksLikeAddress(std::string_view name) {
  formula::RefSpec spec;
  for (auto dialect : {formula::Dialect::A1, formula::Dialect::R1C1}) {
    std::size_t used = formula::scanRefBody(name, 0, dialect, formula::CellRef{0, 0, 0}, spec);
    if (used == name.size()) return true;
  }
  return false;
}
}  // namespace

bool isValidName(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  unsigned char first = static_cast<unsigned char>(name[0]);
  if (!isLetter(first) && first != '_' && first != '\\') return false;
  for (unsigned char c : name)
    if (!isLetter(c) && !isDigit(c) && c != '_' && c != '.' && c != '\\' && c != '?') return false;
  if (name.size() == 1 && (sameName(name, "R") || sameName(name, "C"))) return false;
  return !looksLikeAddress(name);
}

// ---- NameTable ----

namespace {
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether `a` comes before `b` by name, any case: upperCase(a) < upperCase(b), without copies.
bool nameBefore(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(upper(a[i])), y = static_cast<unsigned char>(upper(b[i]));
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}
}  // namespace

std::size_t NameTable::keyOf(SheetId scope, std::string_view name) {
  // FNV-1a over the scope and the name in capitals.
  std::size_t h = 1469598103934665603ull ^ static_cast<std::size_t>(scope);
  for (char c : name) h = (h ^ static_cast<unsigned char>(upper(c))) * 1099511628211ull;
  return h;
}

void NameTable::reindex() const {
  index_.clear();
  index_.reserve(defs_.size());
  for (std::size_t i = 0; i < defs_.size(); ++i) index_.emplace(keyOf(defs_[i].scope, defs_[i].name), i);
}

void NameTable::compact() const {
  if (removed_ == 0) return;
  std::erase_if(defs_, [](const NameDef& d) { return d.name.empty(); });
  removed_ = 0;
  reindex();
}

const std::vector<NameDef>& NameTable::all() const {
  compact();
  if (!sorted_) {
    std::stable_sort(defs_.begin(), defs_.end(), [](const NameDef& a, const NameDef& b) { return nameBefore(a.name, b.name); });
    sorted_ = true;
    reindex();
  }
  return defs_;
}

NameDef* NameTable::find(SheetId scope, std::string_view name) {
  auto [from, to] = index_.equal_range(keyOf(scope, name));
  for (auto it = from; it != to; ++it) {
    NameDef& d = defs_[it->second];
    if (d.scope == scope && sameName(d.name, name)) return &d;
  }
  return nullptr;
}

const NameDef* NameTable::find(SheetId scope, std::string_view name) const {
  return const_cast<NameTable*>(this)->find(scope, name);
}

const NameDef* NameTable::lookup(SheetId scope, std::string_view name) const {
  if (scope != formula::kNoSheet)
    if (const NameDef* d = find(scope, name)) return d;
  return find(formula::kNoSheet, name);
}

void NameTable::define(NameDef def) {
  if (def.formula && !def.formula->wraps) {
    auto wrapped = std::make_shared<formula::Formula>(*def.formula);
    wrapped->wraps = true;
    def.formula = std::move(wrapped);
  }
  if (NameDef* old = find(def.scope, def.name)) {
    def.name = old->name;  // redefining keeps the name as first written
    *old = std::move(def);
    return;
  }
  // Put in its place when the list is read whole: a file's names are defined one by one.
  if (!defs_.empty() && (defs_.back().name.empty() || nameBefore(def.name, defs_.back().name))) sorted_ = false;
  index_.emplace(keyOf(def.scope, def.name), defs_.size());
  defs_.push_back(std::move(def));
}

bool NameTable::remove(SheetId scope, std::string_view name) {
  auto [from, to] = index_.equal_range(keyOf(scope, name));
  for (auto it = from; it != to; ++it) {
    NameDef& d = defs_[it->second];
    if (d.scope != scope || !sameName(d.name, name)) continue;
    index_.erase(it);
    d = NameDef();  // its place stays, empty, until the list is compacted
    // Compacted once half the places are empty: each removal costs a constant on average.
    if (++removed_ > defs_.size() / 2) compact();
    return true;
  }
  return false;
}

std::vector<NameDef> NameTable::removeScope(SheetId scope) {
  all();  // the names gone in the host's order, no empty place among them
  std::vector<NameDef> gone;
  std::vector<NameDef> kept;
  for (NameDef& d : defs_) (d.scope == scope ? gone : kept).push_back(std::move(d));
  defs_ = std::move(kept);
  reindex();
  return gone;
}

// ---- Name ----

const NameDef& Name::def() const {
  const NameDef* d = book_->nameTable().find(scope_, name_);
  if (!d) throw HostError(messages::kObjectDefined);
  return *d;
}

std::string Name::name() const {
  const NameDef& d = def();
  if (d.scope == formula::kNoSheet) return d.name;
  Worksheet* ws = book_->application().sheetById(d.scope);
  return formula::sheetPrefix("", ws ? ws->name() : "#REF") + d.name;
}

std::string Name::refersTo() const {
  const NameDef& d = def();
  return formula::renderFormula(*d.formula, book_->application().calculator(), d.origin);
}

std::string Name::refersToR1C1() const {
  const NameDef& d = def();
  return formula::renderFormula(*d.formula, book_->application().calculator(), d.origin,
                                formula::Dialect::R1C1);
}

void Name::setRefersTo(std::string_view text) {
  const NameDef& d = def();
  std::string shown = name();
  NameCollection(*book_, d.scope).add(shown, text);
}

Range Name::refersToRange() const {
  const NameDef& d = def();
  Calculator& calc = book_->application().calculator();
  formula::Operand r = formula::evaluateFormula(*d.formula, calc, d.origin, false);
  if (!r.isReference() || r.reference().areas.empty()) throw HostError(messages::kObjectDefined);
  const auto& areas = r.reference().areas;
  for (const formula::Area& a : areas)
    if (a.sheet != areas.front().sheet) throw HostError(messages::kObjectDefined);
  return Range(book_->application(), areas.front().sheet, areas);
}

bool Name::visible() const { return def().visible; }

void Name::setVisible(bool on) {
  def();
  book_->nameTable().find(scope_, name_)->visible = on;
}

void Name::remove() {
  def();
  Calculator& calc = book_->application().calculator();
  const std::string key = calc.nameKey(book_->sheetList().front()->id(), name_);
  book_->nameTable().remove(scope_, name_);
  calc.nameChanged(key);
  book_->application().afterChange();
}

// ---- NameCollection ----

std::vector<const NameDef*> NameCollection::members() const {
  std::vector<const NameDef*> out;
  for (const NameDef& d : book_->nameTable().all())
    if (scope_ == formula::kNoSheet || d.scope == scope_) out.push_back(&d);
  return out;
}

std::size_t NameCollection::count() const { return members().size(); }

Name NameCollection::item(std::size_t index) const {
  auto m = members();
  if (index < 1 || index > m.size()) throw HostError(messages::kObjectDefined);
  return Name(*book_, m[index - 1]->scope, m[index - 1]->name);
}

std::optional<Name> NameCollection::find(std::string_view text) const {
  // "Sheet1!Total" names a sheet-level name from the workbook's collection.
  SheetId scope = scope_;
  std::string_view name = text;
  std::string wb, sh;
  if (std::size_t used = formula::scanSheetPrefix(text, 0, wb, sh)) {
    Worksheet* ws = book_->worksheets().find(sh);
    if (!ws) return std::nullopt;
    scope = ws->id();
    name = text.substr(used);
  }
  if (const NameDef* d = book_->nameTable().find(scope, name)) return Name(*book_, d->scope, d->name);
  return std::nullopt;
}

Name NameCollection::item(std::string_view name) const {
  if (auto n = find(name)) return *n;
  throw HostError(messages::kObjectDefined);
}

Name NameCollection::add(std::string_view name, std::string_view refersTo) {
  return define(name, refersTo, formula::Dialect::A1);
}

Name NameCollection::addR1C1(std::string_view name, std::string_view refersTo) {
  return define(name, refersTo, formula::Dialect::R1C1);
}

Name NameCollection::define(std::string_view text, std::string_view refersTo,
                            formula::Dialect dialect) {
  Application& app = book_->application();
  SheetId scope = scope_;
  std::string_view name = text;
  std::string wb, sh;
  if (std::size_t used = formula::scanSheetPrefix(text, 0, wb, sh)) {
    Worksheet* ws = book_->worksheets().find(sh);
    if (!ws) throw HostError(messages::kBadName);
    scope = ws->id();
    name = text.substr(used);
  }
  if (!isValidName(name)) throw HostError(messages::kBadName);

  // Relative references count from the active cell, as when the host defines a name.
  formula::CellRef origin{scope, 0, 0};
  if (Worksheet* active = book_->activeSheet()) {
    origin = active->activeCell();
    if (scope != formula::kNoSheet) origin.sheet = scope;
  }
  if (origin.sheet == formula::kNoSheet && !book_->sheetList().empty())
    origin = {book_->sheetList().front()->id(), 0, 0};
  std::string body(refersTo);
  if (body.empty() || body[0] != '=') {
    // Text without "=" is a constant text.
    body = "=" + formula::textLiteral(body);
  }
  formula::FormulaPtr f;
  try {
    f = formula::parseFormula(body, app.calculator(), origin, dialect);
  } catch (const formula::FormulaError& e) {
    throw HostError(e.what());
  }
  NameDef def;
  def.name = std::string(name);
  def.scope = scope;
  def.formula = std::move(f);
  def.origin = origin;
  book_->nameTable().define(std::move(def));
  const NameDef* stored = book_->nameTable().find(scope, name);
  // Readers are tracked per workbook, whatever sheet they sit on.
  app.calculator().nameChanged(app.calculator().nameKey(origin.sheet, name));
  app.afterChange();
  book_->setSaved(false);
  return Name(*book_, scope, stored->name);
}

}  // namespace platform::sheet
