#include "core/report_plan.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/report_style.h"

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

[[noreturn]] void BadPlan(const std::string& why) { throw ReportError("report plan: " + why); }

}  // namespace

std::int64_t ReportLayout::Value(const Sized& s) const {
  if (s.count.empty()) return s.fixed;
  for (const PlanCount& c : counts_)
    if (c.name == s.count) return c.value + s.fixed;
  BadPlan("no count is named \"" + std::string(s.count) + "\"");
}

std::size_t ReportLayout::BandIndex(std::string_view name) const {
  for (std::size_t k = 0; k < bands_.size(); ++k)
    if (bands_[k].band->name == name) return k;
  BadPlan("no band is named \"" + std::string(name) + "\"");
}

ReportLayout::ReportLayout(Report& report, const ReportPlan& plan, std::initializer_list<PlanCount> counts)
    : report_(report), anchor_(report.Anchor()), counts_(counts), parts_(plan.parts.begin(), plan.parts.end()) {
  for (const ReportBand& b : plan.bands) {
    for (const PlacedBand& other : bands_)
      if (other.band->name == b.name) BadPlan("the band \"" + std::string(b.name) + "\" is given twice");
    bands_.push_back({&b, 0, Cells(std::max<std::int64_t>(Value(b.cols), 0)), Cells(std::max<std::int64_t>(Value(b.rows), 0))});
  }
  // Rows first, band by band in the entries' order; columns from the band's first for now.
  std::vector<std::optional<std::size_t>> last(bands_.size());
  for (const PlanEntry& e : plan.entries) {
    const std::size_t k = BandIndex(e.band);
    PlacedBand& band = bands_[k];
    Placed p{&e, k, Cells(Value(e.row)), e.col};
    if (e.stack == Stack::Below) p.row += band.bottom;
    if (e.stack == Stack::Over) {
      if (!last[k]) BadPlan("an entry over nothing in the band \"" + std::string(e.band) + "\"");
      p.row += placed_[*last[k]].row;
      p.col += placed_[*last[k]].col;
    }
    p.rows = Value(e.rows);
    p.cols = Value(e.cols);
    const Reach reach = ReachOf(e.cells);
    std::int64_t bottom = 0, right = 0;
    switch (e.kind) {
      case EntryKind::Table:
        bottom = p.row + reach.rows;
        right = p.col + reach.cols;
        break;
      case EntryKind::Copies:
        p.rows = Value(e.copies.count);
        if (p.rows > 0) {
          bottom = p.row + reach.rows + (p.rows - 1) * e.copies.stepRows;
          right = p.col + reach.cols + (p.rows - 1) * e.copies.stepCols;
        }
        break;
      case EntryKind::FilledDown:
        for (const ReportCell& c : e.cells)
          if (c.row <= p.rows) {
            bottom = std::max<std::int64_t>(bottom, p.row + p.rows + 1);
            right = std::max<std::int64_t>(right, p.col + c.col + 1);
          }
        break;
      case EntryKind::Area:
        if (p.rows > 0 && p.cols > 0) {
          bottom = p.row + p.rows;
          right = p.col + p.cols;
        }
        break;
      case EntryKind::Column:
      case EntryKind::Frame:
        break;
    }
    band.bottom = Cells(std::max<std::int64_t>(band.bottom, bottom));
    band.cols = Cells(std::max<std::int64_t>(band.cols, right));
    last[k] = placed_.size();
    placed_.push_back(p);
  }
  std::int64_t x = 0, y = std::max<std::int64_t>(Value(plan.minRows), 1);  // a block of one cell at least
  for (PlacedBand& b : bands_) {
    x += b.band->spaced;
    b.left = Cells(x);
    x += b.cols;
    y = std::max<std::int64_t>(y, b.bottom);
  }
  cols_ = Cells(std::max<std::int64_t>({x, Value(plan.minCols), 1}));
  rows_ = Cells(y);
  for (Placed& p : placed_) p.col += bands_[p.band].left;

  // Every name before anything is written: a table's formulas may name cells of tables
  // written after it, and the sheet-level names those of any.
  for (const Placed& p : placed_) {
    const PlanEntry& e = *p.entry;
    if (e.kind == EntryKind::Table) report_.Place(e.cells, At(p));
    if (e.kind == EntryKind::Area && !e.name.empty() && p.rows > 0 && p.cols > 0)
      report_.Names().Cell(e.name, At(p).resize(Cells(p.rows), Cells(p.cols)));
    if (e.kind == EntryKind::Column) report_.Names().Cell(e.name, ColumnToSheetEnd(At(p), Cells(p.cols)));
  }
}

Range ReportLayout::At(const Placed& p) const { return anchor_.offset(p.row, p.col); }

bool ReportLayout::Begin() {
  if (parts_.empty()) return report_.Begin(rows_, cols_);
  std::vector<BlockPart> parts;
  for (const PlanPart& p : parts_) {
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
  return report_.Begin(parts);
}

void ReportLayout::LeaveOut(std::string_view band) { bands_[BandIndex(band)].leftOut = true; }

void ReportLayout::Write(std::initializer_list<PlanHook> hooks) {
  Write(std::span<const PlanHook>(hooks.begin(), hooks.size()));
}

void ReportLayout::Write(std::span<const PlanHook> hooks) {
  std::vector<const PlanHook*> given;
  for (const PlanHook& h : hooks) {
    const bool named = std::any_of(placed_.begin(), placed_.end(), [&](const Placed& p) {
      const PlanEntry& e = *p.entry;
      return h.write ? e.kind == EntryKind::Area && e.name == h.name
                     : e.kind == EntryKind::Copies && e.copies.bind == h.name;
    });
    if (!named) BadPlan("no entry takes the hook \"" + std::string(h.name) + "\"");
    given.push_back(&h);
  }
  for (const PlacedBand& b : bands_)
    if (b.band->spaced && !b.leftOut) anchor_.offset(0, b.left - 1).entireColumn().setColumnWidth(1);
  for (const Placed& p : placed_)
    if (!bands_[p.band].leftOut) WriteEntry(p, given);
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
  switch (e.kind) {
    case EntryKind::Table:
      report_.Write(e.cells, At(p));
      return;
    case EntryKind::Copies: {
      Repeat repeat{.count = Cells(std::max<std::int64_t>(p.rows, 0)),
                    .stepRows = e.copies.stepRows,
                    .stepCols = e.copies.stepCols,
                    .filled = e.copies.filled,
                    .first = e.copies.first};
      if (const PlanHook* h = hook(e.copies.bind)) repeat.bind = h->bind;
      report_.Write(e.cells, At(p), repeat);
      return;
    }
    case EntryKind::FilledDown:
      for (const ReportCell& c : e.cells)
        if (c.row <= p.rows)
          report_.Write(std::span(&c, 1), At(p), {.count = Cells(p.rows - c.row + 1), .filled = true});
      return;
    case EntryKind::Area: {
      const PlanHook* h = hook(e.name);
      if (h && h->write && sized) h->write(At(p).resize(Cells(p.rows), Cells(p.cols)));
      return;
    }
    case EntryKind::Column:
      return;
    case EntryKind::Frame: {
      const PlacedBand& band = bands_[p.band];
      if (e.bandRows)
        DrawTableGrid(Band(band.band->name), true, true);
      else if (e.bandColumns && p.rows > 0)
        DrawTableGrid(anchor_.offset(p.row, band.left).resize(Cells(p.rows), std::max(band.cols, 1)), true, true);
      else if (sized)
        DrawTableGrid(At(p).resize(Cells(p.rows), Cells(p.cols)), true, true);
      return;
    }
  }
}

Range ReportLayout::Band(std::string_view band) const {
  const PlacedBand& b = bands_[BandIndex(band)];
  return anchor_.offset(0, b.left).resize(rows_, std::max(b.cols, 1));
}

Range ReportLayout::Under(std::string_view band, std::int32_t gap) const {
  const PlacedBand& b = bands_[BandIndex(band)];
  return anchor_.offset(b.bottom + gap, b.left);
}

Range ReportLayout::Beside() const { return anchor_.offset(0, cols_); }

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
