/*
 * Keeps one worksheet's validation rules as entries, each a rule with its disjoint areas; no cell
 * lies under two entries, and equal rules share one. Adding checks the arguments, refuses cells
 * already taken, then joins an equal entry or makes a new one through addEntry. Modify, remove,
 * shift and copy cut or move areas in the entries, then erase entries left with none. Only adding
 * uses the two lookups, index_ and byRule_; the other changes clear indexed_, and the next checked
 * add rebuilds both. Reads scan the entries and work whether or not the lookups are current.
 */
#include "platform/sheet/validation.h"

#include <algorithm>

namespace platform::sheet {

namespace {

constexpr std::size_t kMaxFormulaLength = 255;

[[noreturn]] void refuse() { throw FormatError(kObjectDefinedError); }

std::int64_t cellCount(const std::vector<Area>& areas) {
  std::int64_t n = 0;
  for (const Area& a : areas) n += a.count();
  return n;
}

// Each pair adds its common cells, so the sum counts every shared cell once only if both lists are
// disjoint. A1:A3 against A2:A5 gives 2.
std::int64_t overlapCount(const std::vector<Area>& a, const std::vector<Area>& b) {
  std::int64_t n = 0;
  for (const Area& x : a)
    for (const Area& y : b)
      if (auto common = intersect(x, y)) n += common->count();
  return n;
}

// Sheet ids of areas are carried along but not compared here: a store belongs to one sheet.
std::vector<Area> minus(const std::vector<Area>& areas, const std::vector<Area>& holes) {
  // Each hole cuts the pieces the previous holes left, so the order of holes does not change which
  // cells remain. A1:A10 without A3:A4 keeps A1:A2 and A5:A10; a piece wholly covered leaves
  // nothing, and the result may be empty.
  std::vector<Area> pieces = areas;
  for (const Area& hole : holes) {
    std::vector<Area> next;
    for (const Area& p : pieces) subtract(p, hole, next);
    pieces = std::move(next);
  }
  return pieces;
}

// The pieces are disjoint when both lists are, which modify needs to hand them on as an entry's
// areas.
std::vector<Area> within(const std::vector<Area>& areas, const std::vector<Area>& window) {
  std::vector<Area> out;
  for (const Area& a : areas)
    for (const Area& w : window)
      if (auto common = intersect(a, w)) out.push_back(*common);
  return out;
}

// Covers the same fields as the rule's operator==, so equal rules always fall in one bucket of
// byRule_. It must never depend on something equality ignores, or addEntry would miss an equal
// rule. Different rules may collide; addEntry compares them in full.
std::size_t ruleHash(const ValidationRule& r) {
  std::size_t h = std::hash<std::int64_t>()(std::int64_t(r.type) << 40 ^ std::int64_t(r.alertStyle) << 20 ^ r.op);
  for (const std::string* t : {&r.formula1, &r.formula2, &r.inputTitle, &r.inputMessage, &r.errorTitle, &r.errorMessage})
    h = h * 1000003 ^ std::hash<std::string>()(*t);
  return h * 31 + (r.ignoreBlank | r.inCellDropdown << 1 | r.showInput << 2 | r.showError << 3);
}

}  // namespace

// Both lookups hold positions in entries_, so erasing an entry makes them wrong. They are
// therefore rebuilt whole, not patched.
void ValidationStore::reindex() {
  index_.clear();
  byRule_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    byRule_[ruleHash(entries_[i].rule)].push_back(i);
    for (const Area& a : entries_[i].areas) index_.add(a, i);
  }
  indexed_ = true;
}

// The caller must pass disjoint areas that no entry holds; nothing here checks it.
void ValidationStore::addEntry(ValidationRule rule, std::vector<Area> areas) {
  if (areas.empty()) return;
  // With stale lookups a plain scan finds the equal rule, and they stay untouched because reindex
  // will rebuild them anyway.
  if (!indexed_) {
    for (Entry& e : entries_)
      if (e.rule == rule) {
        e.areas.insert(e.areas.end(), areas.begin(), areas.end());
        return;
      }
    entries_.push_back({std::move(rule), std::move(areas)});
    return;
  }
  std::vector<std::size_t>& same = byRule_[ruleHash(rule)];
  // The size stands for "no equal rule found" and is also the position a new entry will get.
  std::size_t at = entries_.size();
  for (std::size_t i : same)
    if (entries_[i].rule == rule) at = i;
  if (at == entries_.size()) {
    same.push_back(at);
    entries_.push_back({std::move(rule), {}});
  }
  // The lookup and the entry take the same areas, which lets indexed_ stay true after an add.
  for (const Area& a : areas) index_.add(a, at);
  Entry& e = entries_[at];
  e.areas.insert(e.areas.end(), areas.begin(), areas.end());
}

namespace {

// The checks Add and Modify make of their arguments; the rule they describe.
ValidationRule checkedRule(std::int32_t type, std::optional<std::int32_t> alertStyle,
                           std::optional<std::int32_t> op,
                           const std::optional<std::string>& formula1,
                           const std::optional<std::string>& formula2) {
  if (type < xlValidateInputOnly || type > xlValidateCustom) refuse();
  if (alertStyle && (*alertStyle < xlValidAlertStop || *alertStyle > xlValidAlertInformation))
    refuse();
  if (op && (*op < xlBetween || *op > xlLessEqual)) refuse();
  // An empty formula counts as missing, just like an omitted one.
  auto given = [](const std::optional<std::string>& f) { return f && !f->empty(); };
  switch (type) {
    case xlValidateList:
    case xlValidateCustom:
      if (!given(formula1)) refuse();
      break;
    case xlValidateInputOnly:
      break;
    default:
      // One bound is enough even for between: with only formula2 given the rule is accepted and
      // formula1 stays empty.
      if (!given(formula1) && !given(formula2)) refuse();
  }
  for (const auto* f : {&formula1, &formula2})
    if (*f && (*f)->size() > kMaxFormulaLength) refuse();
  ValidationRule rule;
  rule.type = type;
  rule.alertStyle = alertStyle.value_or(xlValidAlertStop);
  // The operator is settled before the bounds because it decides whether formula2 is kept. A
  // formula2 given with xlGreater is dropped, so two rules that differ only there compare equal
  // and share an entry.
  rule.op = op.value_or(xlBetween);
  rule.formula1 = formula1.value_or("");
  // The second bound only means something for between and not between.
  if (rule.op == xlBetween || rule.op == xlNotBetween) rule.formula2 = formula2.value_or("");
  return rule;
}

}  // namespace

void ValidationStore::add(const std::vector<Area>& areas, std::int32_t type,
                          std::optional<std::int32_t> alertStyle, std::optional<std::int32_t> op,
                          std::optional<std::string> formula1,
                          std::optional<std::string> formula2) {
  addChecked(checkedRule(type, alertStyle, op, formula1, formula2), areas);
}

void ValidationStore::add(const std::vector<Area>& areas, ValidationRule rule) {
  auto given = [](const std::string& f) { return f.empty() ? std::nullopt : std::optional<std::string>(f); };
  const ValidationRule checked = checkedRule(rule.type, rule.alertStyle, rule.op, given(rule.formula1), given(rule.formula2));
  // The checked rule carries default messages and switches, so only its formula2, possibly
  // emptied, is taken over.
  rule.formula2 = checked.formula2;
  addChecked(std::move(rule), areas);
}

void ValidationStore::addChecked(ValidationRule rule, const std::vector<Area>& areas) {
  if (!indexed_) reindex();
  // A range may name a cell twice, as A1:A3 with A2:A5 does. Stored that way, the cell would be
  // counted twice in common.
  std::vector<Area> cells = disjoint(areas);
  bool taken = false;
  for (const Area& a : cells) index_.meeting(a, [&](std::size_t, const Area&) { taken = true; });
  // Refused before anything is stored, so one taken cell keeps the whole range from being added.
  if (taken) refuse();
  addEntry(std::move(rule), std::move(cells));
}

void ValidationStore::modifyRule(const std::vector<Area>& areas, std::int32_t type,
                                 std::optional<std::int32_t> alertStyle,
                                 std::optional<std::int32_t> op,
                                 std::optional<std::string> formula1,
                                 std::optional<std::string> formula2) {
  // Checked before modify runs, so bad arguments leave the store unchanged.
  ValidationRule given = checkedRule(type, alertStyle, op, formula1, formula2);
  modify(areas, [&](ValidationRule& r) {
    r.type = given.type;
    r.alertStyle = given.alertStyle;
    r.op = given.op;
    r.formula1 = given.formula1;
    r.formula2 = given.formula2;
  });
}

// The reference points into the store's entries; do not hold it across a change to the store.
const ValidationRule& ValidationFormat::rule() const {
  const ValidationRule* r = store_->common(areas_);
  if (!r) refuse();
  return *r;
}

void ValidationStore::remove(const std::vector<Area>& areas) {
  indexed_ = false;
  for (Entry& e : entries_) e.areas = minus(e.areas, areas);
  // Erasing moves later entries to new positions, one more reason the lookups are stale here.
  std::erase_if(entries_, [](const Entry& e) { return e.areas.empty(); });
}

const ValidationRule* ValidationStore::find(std::int32_t row, std::int32_t col) const {
  for (const Entry& e : entries_)
    for (const Area& a : e.areas)
      if (a.contains(row, col)) return &e.rule;
  return nullptr;
}

bool ValidationStore::holdsAny(const Area& area) const {
  for (const Entry& e : entries_)
    for (const Area& a : e.areas)
      if (intersect(a, area)) return true;
  return false;
}

// Equal rules share an entry, so the first entry that touches the cells decides. If it holds all
// of them, its rule is the answer; if it holds 4 of 6, the other 2 are blank or under a different
// rule, and the answer is nullptr. No cells at all also give nullptr.
const ValidationRule* ValidationStore::common(const std::vector<Area>& areas) const {
  std::vector<Area> cells = disjoint(areas);
  const std::int64_t total = cellCount(cells);
  for (const Entry& e : entries_) {
    std::int64_t n = overlapCount(e.areas, cells);
    if (n == total && total > 0) return &e.rule;
    if (n > 0) return nullptr;
  }
  return nullptr;
}

void ValidationStore::modify(const std::vector<Area>& areas,
                             const std::function<void(ValidationRule&)>& fn) {
  std::vector<Area> cells = disjoint(areas);
  std::vector<Entry> changed;
  indexed_ = false;
  for (Entry& e : entries_) {
    std::vector<Area> inside = within(e.areas, cells);
    if (inside.empty()) continue;
    // The change is made on a copy, since the entry's cells outside the given areas keep the old
    // rule.
    ValidationRule rule = e.rule;
    fn(rule);
    e.areas = minus(e.areas, cells);
    changed.push_back({std::move(rule), std::move(inside)});
  }
  if (changed.empty()) refuse();
  std::erase_if(entries_, [](const Entry& e) { return e.areas.empty(); });
  // Put back only after the loop, because addEntry may grow entries_ while it is being walked.
  // Pieces whose rules have become equal merge here.
  for (Entry& e : changed) addEntry(std::move(e.rule), std::move(e.areas));
}

void ValidationStore::copyFrom(const ValidationStore& from, const Area& source,
                               std::int32_t destRow, std::int32_t destCol, bool transpose) {
  // All pieces are gathered before the destination is cleared, so `from` may be this same store
  // and the source may overlap the destination.
  std::vector<Entry> pieces;
  for (const Entry& e : from.entries_) {
    std::vector<Area> moved;
    for (const Area& a : within(e.areas, {source})) {
      std::int32_t dr1 = a.row1 - source.row1, dr2 = a.row2 - source.row1;
      std::int32_t dc1 = a.col1 - source.col1, dc2 = a.col2 - source.col1;
      if (transpose) {
        // Transposing swaps the row and column offsets: a cell 2 down and 0 across lands 0 down
        // and 2 across.
        std::swap(dr1, dc1);
        std::swap(dr2, dc2);
      }
      Area d = a;
      // Only the far edges are clipped to the sheet. An area that starts beyond the edge ends up
      // with its end before its start and is dropped below.
      d.row1 = destRow + dr1, d.row2 = std::min(destRow + dr2, formula::kMaxRows - 1);
      d.col1 = destCol + dc1, d.col2 = std::min(destCol + dc2, formula::kMaxCols - 1);
      if (d.row1 <= d.row2 && d.col1 <= d.col2) moved.push_back(d);
    }
    if (!moved.empty()) pieces.push_back({e.rule, std::move(moved)});
  }
  // The whole destination rectangle is cleared, including cells whose source cell has no
  // validation, so blanks are copied too.
  Area dest = source;
  dest.row1 = destRow;
  dest.col1 = destCol;
  dest.row2 =
      std::min(destRow + (transpose ? source.cols() : source.rows()) - 1, formula::kMaxRows - 1);
  dest.col2 =
      std::min(destCol + (transpose ? source.rows() : source.cols()) - 1, formula::kMaxCols - 1);
  remove({dest});
  for (Entry& p : pieces) addEntry(std::move(p.rule), std::move(p.areas));
}

void ValidationStore::shift(bool rows, std::int32_t at, std::int32_t count) {
  indexed_ = false;
  for (Entry& e : entries_) {
    std::vector<Area> moved;
    for (const Area& a : e.areas)
      if (auto m = shiftArea(a, rows, at, count)) moved.push_back(*m);
    // Areas for which shiftArea gives nothing are left out, and an entry that loses its last one
    // is erased below.
    e.areas = std::move(moved);
  }
  std::erase_if(entries_, [](const Entry& e) { return e.areas.empty(); });
}

}  // namespace platform::sheet
