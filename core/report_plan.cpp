#include "core/report_plan.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/report_layout.h"
#include "core/report_style.h"
#include "core/report_table.h"

namespace Dorn_Func {

namespace {

// A counted size as the host's ranges take it: a size past the sheet stays past it, so the
// range refuses it as off the grid.
std::int32_t Cells(std::int64_t n) {
  constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max() / 2;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, -kLimit, kLimit));
}

// The rows and columns a table's cells reach from its (0, 0).
struct Reach {
  std::int32_t rows = 0;
  std::int32_t cols = 0;
};
Reach ReachOf(std::span<const ReportCell> cells) {
  Reach r;
  for (const ReportCell& c : cells) {
    r.rows = std::max(r.rows, c.row + c.rows);
    r.cols = std::max(r.cols, c.col + c.cols);
  }
  return r;
}

// Whether a size is given at all (a count named, or a number other than 0).
bool Given(const Sized& s) { return !s.count.empty() || s.fixed != 0; }

[[noreturn]] void BadPlan(const std::string& why) { throw ReportError("report plan: " + why); }

}  // namespace

std::int64_t ReportLayout::Count(std::string_view name) const {
  if (copy_ >= 0)
    for (const auto& [each, values] : each_)
      if (each == name) {
        if (static_cast<std::size_t>(copy_) >= values.size())
          BadPlan("the count \"" + std::string(name) + "\" has no value for copy " + std::to_string(copy_ + 1));
        return values[copy_];
      }
  for (const PlanCount& c : counts_)
    if (c.name == name) return c.value;
  BadPlan("no count is named \"" + std::string(name) + "\"");
}

std::int64_t ReportLayout::Value(const Sized& s) const {
  if (s.count.empty()) return std::max<std::int64_t>(s.fixed, s.least);
  std::int64_t v = Count(s.count) * s.times + s.fixed;
  if (!s.also.empty()) v += Count(s.also) * s.alsoTimes;
  return std::max<std::int64_t>(v, s.least);
}

std::size_t ReportLayout::BandIndex(std::string_view name) const {
  for (std::size_t k = 0; k < bands_.size(); ++k)
    if (bands_[k].band->name == name) return k;
  BadPlan("no band is named \"" + std::string(name) + "\"");
}

ReportLayout::ReportLayout(const ReportPlan& plan, std::span<const PlanCount> counts,
                           std::span<const PlanCountEach> each)
    : counts_(counts.begin(), counts.end()) {
  for (const PlanCountEach& c : each) each_.emplace_back(c.name, std::vector<std::int64_t>(c.values.begin(), c.values.end()));
  LayOut(plan);
}

ReportLayout::ReportLayout(Report& report, const ReportPlan& plan, std::initializer_list<PlanCount> counts)
    : ReportLayout(report, plan, std::span(counts.begin(), counts.size())) {}

ReportLayout::ReportLayout(Report& report, const ReportPlan& plan, std::initializer_list<PlanCount> counts,
                           std::initializer_list<PlanCountEach> each)
    : ReportLayout(report, plan, std::span(counts.begin(), counts.size()), std::span(each.begin(), each.size())) {}

ReportLayout::ReportLayout(Report& report, const ReportPlan& plan, std::span<const PlanCount> counts,
                           std::span<const PlanCountEach> each)
    : ReportLayout(plan, counts, each) {
  report_ = &report;
  anchor_ = report.Anchor();
  NameEntries();
}

PlanExtent ReportLayout::Measure(const ReportPlan& plan, std::initializer_list<PlanCount> counts,
                                 std::initializer_list<PlanCountEach> each) {
  return Measure(plan, std::span(counts.begin(), counts.size()), std::span(each.begin(), each.size()));
}

PlanExtent ReportLayout::Measure(const ReportPlan& plan, std::span<const PlanCount> counts,
                                 std::span<const PlanCountEach> each) {
  const ReportLayout lay(plan, counts, each);
  return {lay.heldRows_, lay.heldCols_, lay.rows_, lay.cols_};
}

// Places one entry in its band (or in copy `copy` of a repeated band): its row from the
// band's `bottom` or the entry `over` before it, its columns from the band's (the copy's)
// first; what it holds makes `bottom` and `right` larger.
void ReportLayout::PlaceEntry(const PlanEntry& e, std::size_t k, std::int32_t copy, const Placed* over,
                              const Placed* origin, std::int32_t& bottom, std::int32_t& right) {
  Placed p{&e, k, Cells(Value(e.row)), e.col};
  p.copy = copy;
  if (e.stack == Stack::Below) p.row += bottom;
  if (e.stack == Stack::Over) {
    if (!over) BadPlan("an entry over nothing in the band \"" + std::string(e.band) + "\"");
    p.row += over->row;
    p.col += over->col;
  }
  if (e.stack == Stack::AtRowOf) p.row += RowOf(e, k, copy);
  if (e.stack == Stack::BelowWithin) {
    if (!origin) BadPlan("an entry with no area in the band \"" + std::string(e.band) + "\"");
    std::int32_t under = origin->row;
    for (auto q = placed_.rbegin(); q != placed_.rend() && &*q != origin; ++q)
      if (q->band == k && q->copy == copy) under = std::max(under, q->low);
    p.row += under;
    p.col += origin->col - origin->shift;
  }
  if (e.stack == Stack::Within) {
    if (!origin) BadPlan("an entry with no table in the band \"" + std::string(e.band) + "\"");
    p.row += origin->row;
    p.col += origin->col - origin->shift;
  }
  p.shift = Cells(Value(e.shift));
  p.col += p.shift;
  if (Given(e.arrayRows) || Given(e.arrayCols)) {
    p.arrays.assign(e.cells.begin(), e.cells.end());
    for (ReportCell& c : p.arrays)
      if (c.kind == CellKind::Array) {
        c.rows = Cells(Given(e.arrayRows) ? Value(e.arrayRows) : c.rows);
        c.cols = Cells(Given(e.arrayCols) ? Value(e.arrayCols) : c.cols);
      }
  }
  if (!e.names.empty() && e.kind != EntryKind::Table && e.kind != EntryKind::Copies)
    BadPlan("names of counted sizes in the band \"" + std::string(e.band) + "\" belong to a table or its copies");
  p.rows = Value(e.rows);
  p.cols = Value(e.cols);
  const Reach reach = ReachOf(p.cells());
  std::int64_t low = 0, wide = 0;
  switch (e.kind) {
    case EntryKind::Table:
      low = p.row + reach.rows;
      wide = p.col + reach.cols;
      break;
    case EntryKind::Copies: {
      p.rows = Value(e.copies.count);
      const std::int64_t across = Across(e.copies), down = Down(e.copies);
      const std::int64_t groups = Given(e.copies.groups) ? Value(e.copies.groups) : 1;
      if (Given(e.copies.across) && Given(e.copies.down)) BadPlan("copies filled both right and down");
      if (p.rows > 0 && across > 0 && down > 0 && groups > 0) {
        low = p.row + reach.rows + (down - 1) + (p.rows - 1) * e.copies.stepRows +
              (groups - 1) * Value(e.copies.groupRows);
        wide = p.col + reach.cols + (across - 1) + (p.rows - 1) * e.copies.stepCols;
      }
      break;
    }
    case EntryKind::FilledDown:
      for (const ReportCell& c : p.cells())
        if (c.row <= p.rows) {
          low = std::max<std::int64_t>(low, p.row + p.rows + 1);
          wide = std::max<std::int64_t>(wide, p.col + c.col + 1);
        }
      break;
    case EntryKind::Area:
      if (p.rows > 0 && p.cols > 0) {
        low = p.row + p.rows;
        wide = p.col + p.cols;
      }
      break;
    case EntryKind::PartArea:  // as wide as it reaches, and no taller
      if (p.rows > 0 && p.cols > 0) wide = p.col + p.cols;
      break;
    case EntryKind::AreaCopies:
      if (const std::int64_t n = Value(e.copies.count); n > 0 && p.rows > 0 && p.cols > 0) {
        low = p.row + (n - 1) * AreaStep(e.copies) + p.rows;
        wide = p.col + (n - 1) * e.copies.stepCols + p.cols;
      }
      break;
    case EntryKind::Column:
    case EntryKind::Frame:
    case EntryKind::Style:
    case EntryKind::RowFrame:
      break;
  }
  bottom = Cells(std::max<std::int64_t>(bottom, low));
  right = Cells(std::max<std::int64_t>(right, wide));
  p.low = Cells(low);
  placed_.push_back(std::move(p));
}

std::int32_t ReportLayout::RowOf(const PlanEntry& e, std::size_t k, std::int32_t copy) const {
  for (auto p = placed_.rbegin(); p != placed_.rend(); ++p) {
    if (p->band != k || p->copy != copy || p->entry->kind != EntryKind::Table) continue;
    for (const ReportCell& c : p->cells())
      if (c.name == e.rowOf) return p->row + c.row;
  }
  BadPlan("no table before it in the band \"" + std::string(e.band) + "\" names a cell \"" + std::string(e.rowOf) +
          "\"");
}

bool ReportFits(Report& r, const OutputOptions& output, const ReportPlan& plan, std::span<const PlanCount> counts) {
  const PlanExtent extent = ReportLayout::Measure(plan, counts);
  return ReportFits(r, output, Cells(extent.blockRows), Cells(extent.blockCols));
}

Range PlanArea(const ReportPlan& plan, std::span<const PlanCount> counts, const Range& anchor, std::string_view name) {
  ReportLayout placed(plan, counts, {});
  placed.anchor_ = anchor.cells(1, 1);
  for (const ReportLayout::Placed& p : placed.placed_)
    if (p.entry->kind == EntryKind::Area && p.entry->name == name && p.rows > 0 && p.cols > 0)
      return placed.At(p).resize(Cells(p.rows), Cells(p.cols));
  BadPlan("no area of cells is named \"" + std::string(name) + "\"");
}

Range PlanAreaCopy(const ReportPlan& plan, std::span<const PlanCount> counts, const Range& anchor,
                   std::string_view name, std::int32_t copy) {
  ReportLayout placed(plan, counts, {});
  placed.anchor_ = anchor.cells(1, 1);
  for (const ReportLayout::Placed& p : placed.placed_)
    if (p.entry->kind == EntryKind::AreaCopies && p.entry->name == name && p.rows > 0 && p.cols > 0 && copy >= 0 &&
        copy < placed.Value(p.entry->copies.count))
      return placed.At(p)
          .offset(Cells(copy * placed.AreaStep(p.entry->copies)), copy * p.entry->copies.stepCols)
          .resize(Cells(p.rows), Cells(p.cols));
  BadPlan("no copy " + std::to_string(copy + 1) + " of areas named \"" + std::string(name) + "\"");
}

std::int64_t ReportLayout::AreaStep(const Dorn_Func::Copies& c) const {
  return Given(c.stepRowsBy) ? Value(c.stepRowsBy) : c.stepRows;
}

void ReportLayout::LayOut(const ReportPlan& plan) {
  entries_ = plan.entries;
  planParts_.assign(plan.parts.begin(), plan.parts.end());
  for (const ReportBand& b : plan.bands) {
    for (const PlacedBand& other : bands_)
      if (other.band->name == b.name) BadPlan("the band \"" + std::string(b.name) + "\" is given twice");
    PlacedBand placed{.band = &b, .cols = Cells(std::max<std::int64_t>(Value(b.cols), 0)), .copyLeft = {}, .copyCols = {}};
    if (!b.copies.count.empty()) {
      const std::size_t n = static_cast<std::size_t>(std::max<std::int64_t>(Value(b.copies), 0));
      placed.copyLeft.assign(n, 0);
      placed.copyCols.assign(n, 0);
    }
    bands_.push_back(std::move(placed));
  }
  // Rows first, band by band in the entries' order; columns from the band's first for now. A
  // repeated band's entries are laid out copy by copy where its first one stands, each copy
  // from its own first column and row.
  std::vector<std::optional<std::size_t>> last(bands_.size()), origin(bands_.size());
  std::vector<bool> repeatedDone(bands_.size(), false);
  for (const PlanEntry& e : plan.entries) {
    if (Value(e.present) <= 0) continue;
    const std::size_t k = BandIndex(e.band);
    PlacedBand& band = bands_[k];
    const bool repeated = !band.band->copies.count.empty();
    if (!repeated || e.once) {
      std::int32_t right = band.cols;
      PlaceEntry(e, k, -1, last[k] ? &placed_[*last[k]] : nullptr, origin[k] ? &placed_[*origin[k]] : nullptr,
                 band.bottom, right);
      if (!e.once) band.cols = right;  // a title over the copies is as wide as they are
      last[k] = placed_.size() - 1;
      if (e.stack == Stack::Top || e.stack == Stack::Below) origin[k] = last[k];
      continue;
    }
    if (repeatedDone[k]) continue;
    repeatedDone[k] = true;
    std::int32_t x = 0;
    for (std::size_t j = 0; j < band.copyLeft.size(); ++j) {
      copy_ = static_cast<std::int32_t>(j);
      const std::size_t first = placed_.size();
      std::int32_t bottom = 0, right = 0;
      std::optional<std::size_t> before, from;
      for (const PlanEntry& f : plan.entries) {
        if (f.once || f.band != band.band->name || Value(f.present) <= 0) continue;
        PlaceEntry(f, k, copy_, before ? &placed_[*before] : nullptr, from ? &placed_[*from] : nullptr, bottom, right);
        before = placed_.size() - 1;
        if (f.stack == Stack::Top || f.stack == Stack::Below) from = before;
      }
      for (std::size_t i = first; i < placed_.size(); ++i) placed_[i].col += x;
      band.copyLeft[j] = x;
      band.copyCols[j] = right;
      x += right + (band.band->spacedCopies ? 1 : 0);
      band.bottom = std::max(band.bottom, bottom);
    }
    copy_ = -1;
    band.cols = std::max(band.cols, x);
  }
  std::int64_t x = 0, y = std::max<std::int64_t>(Value(plan.minRows), 1);  // a block of one cell at least
  std::int64_t mainRight = 0;
  for (PlacedBand& b : bands_) {
    b.bottom = Cells(std::max<std::int64_t>(b.bottom, Value(b.band->rows)));
    x += b.band->spaced;
    b.left = Cells(x);
    x += b.cols;
    if (b.band->part) {
      parts_.push_back({0, b.left, std::max(b.bottom, 1), std::max(b.cols, 1)});
      x += b.band->spacedAfter;
      continue;
    }
    mainRight = x;
    x += b.band->spacedAfter;
    heldRows_ = std::max<std::int64_t>(heldRows_, b.bottom);
    if (!b.band->ownRows) y = std::max<std::int64_t>(y, b.bottom);
  }
  heldCols_ = mainRight;
  cols_ = Cells(std::max<std::int64_t>({mainRight, Value(plan.minCols), 1}));
  rows_ = Cells(y);
  for (const PlacedBand& b : bands_)
    if (b.band->ownRows && b.bottom > rows_ && b.cols > 0)
      parts_.push_back({.row = rows_, .col = b.left, .rows = b.bottom - rows_, .cols = b.cols});
  for (Placed& p : placed_) {
    p.col += bands_[p.band].left;
    // An area that leaves the main rectangle as it is: its rows below it a part of their own.
    if (p.entry->kind != EntryKind::PartArea || p.rows <= 0 || p.cols <= 0) continue;
    const std::int64_t top = std::max<std::int64_t>(p.row, rows_), end = p.row + p.rows;
    if (end > top) parts_.push_back({Cells(top), p.col, Cells(end - top), Cells(p.cols)});
  }
}

void ReportLayout::NameEntries() {
  for (std::size_t k = 0; k < bands_.size(); ++k)
    for (std::size_t j = 0; j < bands_[k].copyLeft.size(); ++j)
      copyNames_.push_back({k, static_cast<std::int32_t>(j), ReportNames(&report_->Names())});
  // Every name before anything is written: a table's formulas may name cells of tables
  // written after it, and the sheet-level names those of any.
  for (const Placed& p : placed_) {
    const PlanEntry& e = *p.entry;
    ReportNames& names = NamesOf(p);
    if (e.kind == EntryKind::Table) {
      names.Place(p.cells(), At(p));
      NameAt(p, At(p), At(p), names);
    }
    if (e.kind == EntryKind::Copies && e.copies.shared && p.rows > 0) names.Place(p.cells(), At(p));
    if ((e.kind == EntryKind::Area || e.kind == EntryKind::PartArea) && !e.name.empty() && p.rows > 0 && p.cols > 0)
      names.Cell(e.name, At(p).resize(Cells(p.rows), Cells(p.cols)));
    if (e.kind == EntryKind::Column) names.Cell(e.name, ColumnToSheetEnd(At(p), Cells(p.cols)));
    if (e.kind == EntryKind::AreaCopies && !e.name.empty() && p.rows > 0 && p.cols > 0)
      if (const std::int64_t n = Value(e.copies.count); n > 0)
        names.Cell(e.name, At(p).resize(Cells((n - 1) * AreaStep(e.copies) + p.rows),
                                        Cells((n - 1) * e.copies.stepCols + p.cols)));
  }
}

ReportNames& ReportLayout::NamesOf(const Placed& p) {
  if (p.copy < 0) return report_->Names();
  for (CopyNamesOf& c : copyNames_)
    if (c.band == p.band && c.copy == p.copy) return c.names;
  BadPlan("a copy without its names");
}

ReportNames& ReportLayout::CopyNames(std::string_view band, std::int32_t copy) {
  const std::size_t k = BandIndex(band);
  for (CopyNamesOf& c : copyNames_)
    if (c.band == k && c.copy == copy) return c.names;
  BadPlan("the band \"" + std::string(band) + "\" has no copy " + std::to_string(copy + 1));
}

std::int32_t ReportLayout::Copies(std::string_view band) const {
  return static_cast<std::int32_t>(bands_[BandIndex(band)].copyLeft.size());
}

Range ReportLayout::At(const Placed& p) const { return anchor_->offset(p.row, p.col); }

bool ReportLayout::Begin() {
  if (planParts_.empty()) return report_->Begin(rows_, cols_, parts_);
  std::vector<BlockPart> parts;
  for (const PlanPart& p : planParts_) {
    const PlacedBand* band = p.band.empty() ? nullptr : &bands_[BandIndex(p.band)];
    const std::int32_t top = p.from.empty() ? 0 : bands_[BandIndex(p.from)].bottom;
    const std::int32_t bottom = !p.to.empty() ? bands_[BandIndex(p.to)].bottom : band ? band->bottom : rows_;
    if (bottom <= top && !parts.empty()) continue;
    parts.push_back({.row = top,
                     .col = band ? band->left : 0,
                     .rows = std::max(bottom - top, 1),
                     .cols = band ? std::max(band->cols, 1) : cols_,
                     .frozen = p.frozen});
  }
  parts.insert(parts.end(), parts_.begin(), parts_.end());
  return report_->Begin(parts);
}

bool ReportLayout::Begin(std::span<const BlockPart> more) {
  std::vector<BlockPart> parts = parts_;
  parts.insert(parts.end(), more.begin(), more.end());
  return report_->Begin(rows_, cols_, parts);
}

bool ReportLayout::Begin(std::initializer_list<std::string_view> areas) {
  std::vector<BlockPart> parts;
  for (std::string_view name : areas) {
    const auto area = std::find_if(placed_.begin(), placed_.end(), [&](const Placed& p) {
      return p.entry->kind == EntryKind::Area && p.entry->name == name;
    });
    if (area == placed_.end()) BadPlan("no area is named \"" + std::string(name) + "\"");
    parts.push_back({area->row, area->col, Cells(area->rows), Cells(area->cols)});
  }
  return report_->Begin(parts);
}

bool ReportLayout::BeginAreas(std::initializer_list<PlanReportArea> areas) {
  std::vector<ReportArea> taken;
  for (const PlanReportArea& a : areas) {
    if (a.name.empty()) {
      taken.push_back({.cells = anchor_->resize(rows_, cols_), .written = a.written, .reportFont = a.reportFont,
                       .frozen = a.frozen});
      continue;
    }
    const auto area = std::find_if(placed_.begin(), placed_.end(), [&](const Placed& p) {
      return p.entry->kind == EntryKind::Area && p.entry->name == a.name && p.rows > 0 && p.cols > 0;
    });
    if (area == placed_.end()) BadPlan("no area of cells is named \"" + std::string(a.name) + "\"");
    taken.push_back({.cells = At(*area).resize(Cells(area->rows), Cells(area->cols)),
                     .written = a.written,
                     .reportFont = a.reportFont,
                     .frozen = a.frozen});
  }
  return report_->BeginAreas(taken);
}

void ReportLayout::LeaveOut(std::string_view band) { bands_[BandIndex(band)].leftOut = true; }

void ReportLayout::Write(std::initializer_list<PlanHook> hooks) { Write(std::span(hooks.begin(), hooks.size())); }

void ReportLayout::Write(std::span<const PlanHook> hooks) {
  std::vector<const PlanHook*> given;
  for (const PlanHook& h : hooks) {
    // Any entry of the plan, also one of a repeated band of no copies or one left out by When:
    // the engine's hooks need not follow which entries a run has.
    const bool named = std::any_of(entries_.begin(), entries_.end(), [&](const PlanEntry& e) {
      const bool area = e.kind == EntryKind::Area || e.kind == EntryKind::PartArea || e.kind == EntryKind::AreaCopies;
      return h.write || h.writeEach ? area && e.name == h.name : e.kind == EntryKind::Copies && e.copies.bind == h.name;
    }) || std::any_of(bands_.begin(), bands_.end(), [&](const PlacedBand& b) {
      return !h.write && !h.writeEach && !b.band->copies.count.empty() && b.band->bind == h.name;
    });
    if (!named) BadPlan("no entry takes the hook \"" + std::string(h.name) + "\"");
    given.push_back(&h);
  }
  for (const PlacedBand& b : bands_) {
    if (b.leftOut) continue;
    if (b.band->spaced) anchor_->offset(0, b.left - 1).entireColumn().setColumnWidth(1);
    if (b.band->spacedAfter) anchor_->offset(0, b.left + b.cols).entireColumn().setColumnWidth(1);
    if (b.band->spacedCopies)
      for (std::size_t j = 0; j < b.copyLeft.size(); ++j)
        anchor_->offset(0, b.left + b.copyLeft[j] + b.copyCols[j]).entireColumn().setColumnWidth(1);
  }
  const Placed* previous = nullptr;
  for (const Placed& p : placed_) {
    if (bands_[p.band].leftOut) continue;
    // A copy's binder before the copy's first entry.
    const std::string_view bind = bands_[p.band].band->bind;
    if (p.copy >= 0 && !bind.empty() && (!previous || previous->band != p.band || previous->copy != p.copy))
      for (const PlanHook* h : given)
        if (h->name == bind && h->bind && !h->write && !h->writeEach) h->bind(p.copy, NamesOf(p));
    WriteEntry(p, given);
    previous = &p;
  }
}

void ReportLayout::WriteEntry(const Placed& p, const std::vector<const PlanHook*>& hooks) {
  const PlanEntry& e = *p.entry;
  auto hook = [&](std::string_view name) -> const PlanHook* {
    if (name.empty()) return nullptr;
    for (const PlanHook* h : hooks)
      if (h->name == name) return h;
    return nullptr;
  };
  const bool sized = p.rows > 0 && p.cols > 0;
  ReportNames& names = NamesOf(p);
  const std::int32_t lang = report_->Language();
  switch (e.kind) {
    case EntryKind::Table:
      WriteCells(p.cells(), At(p), names, lang);
      return;
    case EntryKind::Copies:
      WriteCopies(p, hook(e.copies.bind));
      return;
    case EntryKind::FilledDown:
      for (const ReportCell& c : p.cells())
        if (c.row <= p.rows)
          WriteRepeated(std::span(&c, 1), At(p), {.count = Cells(p.rows - c.row + 1), .filled = true}, names, lang);
      return;
    case EntryKind::Area:
    case EntryKind::PartArea: {
      const PlanHook* h = hook(e.name);
      if (!h || !sized) return;
      const Range at = At(p).resize(Cells(p.rows), Cells(p.cols));
      if (h->writeEach) h->writeEach(p.copy, at);
      else if (h->write) h->write(at);
      return;
    }
    case EntryKind::Column:
      return;
    case EntryKind::Style:
      if (sized) {
        const ReportCell look[] = {StyleArea(0, 0, Cells(p.rows), Cells(p.cols), e.style)};
        WriteCells(look, At(p), names, lang);
      }
      return;
    case EntryKind::RowFrame:
      if (sized) DrawTableGrid(At(p).resize(Cells(p.rows), Cells(p.cols)), false, true);
      return;
    case EntryKind::AreaCopies: {
      const PlanHook* h = hook(e.name);
      if (!h || !sized) return;
      const std::int64_t n = Value(e.copies.count);
      for (std::int32_t i = 0; i < n; ++i) {
        const Range at =
            At(p).offset(Cells(i * AreaStep(e.copies)), i * e.copies.stepCols).resize(Cells(p.rows), Cells(p.cols));
        if (h->writeEach) h->writeEach(i, at);
        else if (h->write) h->write(at);
      }
      return;
    }
    case EntryKind::Frame: {
      const PlacedBand& band = bands_[p.band];
      // The band's columns, or in a repeated band the copy's.
      const std::int32_t left = p.copy < 0 ? band.left : band.left + band.copyLeft[p.copy];
      const std::int32_t cols = std::max(p.copy < 0 ? band.cols : band.copyCols[p.copy], 1);
      if (e.bandRows)
        DrawTableGrid(anchor_->offset(0, left).resize(rows_, cols), true, true);
      else if (e.bandColumns && p.rows > 0)
        DrawTableGrid(anchor_->offset(p.row, left).resize(Cells(p.rows), cols), true, true);
      else if (sized)
        DrawTableGrid(At(p).resize(Cells(p.rows), Cells(p.cols)), true, true);
      return;
    }
  }
}

void ReportLayout::WriteCopies(const Placed& p, const PlanHook* h) {
  const auto& c = p.entry->copies;
  const std::int64_t groups = Given(c.groups) ? Value(c.groups) : 1;
  const std::int32_t groupRows = Cells(Value(c.groupRows));
  for (std::int32_t g = 0; g < groups; ++g) WriteGroup(p, h, g, At(p).offset(g * groupRows, 0));
}

void ReportLayout::WriteGroup(const Placed& p, const PlanHook* h, std::int32_t g, const Range& at) {
  const PlanEntry& e = *p.entry;
  const auto& c = e.copies;
  ReportNames& names = NamesOf(p);
  const std::int32_t lang = report_->Language();
  const std::int32_t count = Cells(std::max<std::int64_t>(p.rows, 0));
  const std::int32_t base = g * count;  // the binder's index of the group's first copy
  const std::int64_t from = (Given(c.from) ? Value(c.from) : c.first) + g * Value(c.groupRows);
  auto place = [&](std::int32_t i) { return at.offset(i * c.stepRows, i * c.stepCols); };
  auto bind = [&](std::int32_t i, ReportNames& copy, const Range& where) {
    NameAt(p, where, at, copy);
    if (c.numberRows) copy.Text("i", std::to_string(from + std::int64_t{i} * c.stepRows));
    if (h && h->bind) h->bind(base + i, copy);
  };
  if (!Given(c.across) && !Given(c.down)) {
    Repeat repeat{.count = count, .stepRows = c.stepRows, .stepCols = c.stepCols, .filled = c.filled,
                  .first = c.first + base};
    if (!e.names.empty() || c.numberRows || Given(c.groups))
      repeat.bind = [&](std::int32_t i, ReportNames& copy) { bind(i, copy, place(i)); };
    else if (h)
      repeat.bind = h->bind;
    WriteRepeated(p.cells(), at, repeat, names, lang);
    return;
  }
  // Each copy a row of cells filled right over its counted columns (or a column filled down),
  // its names those of its first column and {i} its own number.
  const bool right = Given(c.across);
  const std::int32_t fill = Cells(std::max<std::int64_t>(right ? Across(c) : Down(c), 0));
  for (std::int32_t i = 0; i < count && fill > 0; ++i) {
    const Range where = place(i);
    WriteRepeated(p.cells(), where,
                  {.count = fill,
                   .stepRows = right ? 0 : 1,
                   .stepCols = right ? 1 : 0,
                   .bind = [&](std::int32_t, ReportNames& copy) { bind(i, copy, where); },
                   .filled = true,
                   .first = c.first + base + i},
                  names, lang);
  }
}

void ReportLayout::NameAt(const Placed& p, const Range& at, const Range& group, ReportNames& names) const {
  for (const PlanName& n : p.entry->names) {
    const std::int64_t rows = Value(n.rows), cols = Value(n.cols);
    if (rows > 0 && cols > 0)
      names.Cell(n.name, (n.ofGroup ? group : at)
                             .offset(Cells(Value(n.row)), Cells(Value(n.col) - p.shift))
                             .resize(Cells(rows), Cells(cols)));
  }
}

std::int64_t ReportLayout::Across(const Dorn_Func::Copies& c) const { return Given(c.across) ? Value(c.across) : 1; }

std::int64_t ReportLayout::Down(const Dorn_Func::Copies& c) const { return Given(c.down) ? Value(c.down) : 1; }

Range ReportLayout::Band(std::string_view band) const {
  const PlacedBand& b = bands_[BandIndex(band)];
  return anchor_->offset(0, b.left).resize(rows_, std::max(b.cols, 1));
}

Range ReportLayout::Under(std::string_view band, std::int32_t gap) const {
  const PlacedBand& b = bands_[BandIndex(band)];
  return anchor_->offset(b.bottom + gap, b.left);
}

Range ReportLayout::Beside() const { return anchor_->offset(0, cols_); }

Range ReportLayout::After(std::string_view band) const {
  const PlacedBand& b = bands_[BandIndex(band)];
  return anchor_->offset(0, b.left + b.cols + (b.band->spacedAfter ? 1 : 0));
}

Range ReportLayout::UnderBlock(std::int32_t gap) const { return anchor_->offset(rows_ + gap, 0); }

std::string LayOutTemplate(const Range& anchor, const ReportPlan& plan, std::span<const PlanCount> counts,
                           std::int32_t language, const std::function<void(ReportLayout& lay)>& write) {
  const PlanExtent extent = ReportLayout::Measure(plan, counts);
  return LayOutTemplate(anchor, Cells(extent.blockRows), Cells(extent.blockCols), language, [&](Report& r, const Range&) {
    ReportLayout lay(r, plan, counts);
    if (write)
      write(lay);
    else
      lay.Write();
  });
}

ReportStack::ReportStack(const Range& top, const Range& first)
    : top_(top.resize(1, 1)), held_(first.row() - top.row()) {
  if (held_ < 0 || first.column() != top.column()) BadPlan("a stack that begins above or beside its band");
}

Range ReportStack::Take(std::int32_t rows, std::int32_t gap) {
  const Range at = top_.cells(held_ + gap + 1, 1);
  held_ += gap + rows;
  return at;
}

Range ReportStack::Held(std::int32_t cols) const { return top_.resize(std::max(held_, 1), cols); }

}  // namespace Dorn_Func
