#pragma once
// A report's layout as data. A report is bands side by side from its anchor, left to right,
// each a few columns (or one per item of a count), holding report tables and areas that the
// engine writes itself; an entry stands at a row of its band or below what the band holds
// before it. From the plan and the counts of one run core works out where everything
// stands, the block (every band's columns, the rows of the tallest band), and names every
// table's cells and every named area before anything is written; then the block is taken
// once (Report::Begin: the overlap, cover and name questions) and the entries are written in
// their order:
//
//   constexpr ReportBand kBands[] = {{"Statistics"}, {.name = "Values", .spaced = true}};
//   constexpr PlanEntry kEntries[] = {
//       BandTable("Statistics", kStatistics),
//       BandArea("Values", "Copy", 1, 0, {"n"}, 1),       // n rows from row 1: the engine's
//       BandFrame("Values", 0, 0, {"n", 1}, 1),
//   };
//   constexpr ReportPlan kPlan{kBands, kEntries};
//
//   ReportLayout lay(r, kPlan, {{"n", n}});   // names placed: {Copy} and the tables' names
//   if (!lay.Begin()) return false;
//   lay.Write({{"Copy", [&](const Range& at) { CopySample(data, at, false); }}});
//   r.Fill(...); r.Finish(); r.Draw(kChart, {.left = lay.Beside().left(), ...});
//
// Adding a column to a table widens its band and moves the bands right of it, their names and
// the block with them; nothing is placed by arithmetic in the engine. A plan whose entries
// name a band, a count or a writer that is not there is a ReportError.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/report_run.h"
#include "core/report_table.h"

namespace Dorn_Func {

// A number of rows or columns, or a row: `fixed`, plus the count the engine gives under the
// name `count` where one is named. {"n", 2} is n + 2.
struct Sized {
  std::int32_t fixed = 0;
  std::string_view count = {};
  constexpr Sized() = default;
  constexpr Sized(std::int32_t n) : fixed(n) {}
  constexpr Sized(const char* name, std::int32_t plus = 0) : fixed(plus), count(name) {}
};

// Columns of the report beside the bands before it: as wide as what it holds, at least `cols`.
struct ReportBand {
  std::string_view name;
  Sized cols = {};
  bool spaced = false;  // a narrow spacer column (width 1) before it, written with the band
  Sized rows = {};      // at least as many rows, where a band keeps room beyond what it holds
};

// Where an entry stands in its band.
enum class Stack : std::uint8_t {
  Top,    // at (row, col) from the band's first cell
  Below,  // `row` empty rows below everything the band holds before it, at column `col`
  Over,   // where the band's entry before it stands, moved by (row, col): more of one table
};

enum class EntryKind : std::uint8_t {
  Table,       // a report table, written once
  Copies,      // copies of a table (see Repeat)
  FilledDown,  // each cell of a table filled down from its own row through the row `rows`
  Area,        // named cells of a counted size, written by the engine's writer of that name if any
  Column,      // a named live column, `cols` wide from its first cell to the sheet's last row
  Frame,       // a full grid of lines over a counted size, the band's columns or the whole band
};

// Copies of a table (see Repeat): `count` copies stepping by (stepRows, stepCols); `filled`
// writes the first over all at once. {i} counts from `first`; `bind` names the engine's binder
// of further names in each copy.
struct Copies {
  Sized count;
  std::int32_t stepRows = 1;
  std::int32_t stepCols = 0;
  bool filled = false;
  std::int32_t first = 1;
  std::string_view bind = {};
};

// An entry of a plan. What a band holds makes it wide and long: tables, copies and areas do;
// frames and live columns leave the block as it is, drawing over or naming what is there.
struct PlanEntry {
  EntryKind kind = EntryKind::Table;
  std::string_view band;
  Stack stack = Stack::Top;
  Sized row = {};
  std::int32_t col = 0;
  std::span<const ReportCell> cells = {};
  Copies copies = {};
  std::string_view name = {};  // of an area or a column: {name}, and an area's writer
  Sized rows = {};
  Sized cols = {};
  bool bandColumns = false;  // a frame over the band's columns
  bool bandRows = false;     // and over the block's rows
};

// The entries, as plans write them.
constexpr PlanEntry BandTable(std::string_view band, std::span<const ReportCell> cells, Sized row = {},
                              std::int32_t col = 0) {
  return {.band = band, .row = row, .col = col, .cells = cells};
}
constexpr PlanEntry BandCopies(std::string_view band, std::span<const ReportCell> cells, Copies copies,
                               Sized row = {}, std::int32_t col = 0) {
  return {.kind = EntryKind::Copies, .band = band, .row = row, .col = col, .cells = cells, .copies = copies};
}
// Each cell of `cells` filled down from its row through `last` (none where `last` is above it):
// the columns of a table of periods 1 to n, which begin at the rows their formulas can.
constexpr PlanEntry BandFilledDown(std::string_view band, std::span<const ReportCell> cells, Sized last) {
  return {.kind = EntryKind::FilledDown, .band = band, .cells = cells, .rows = last};
}
constexpr PlanEntry BandArea(std::string_view band, std::string_view name, Sized row, std::int32_t col, Sized rows,
                             Sized cols) {
  return {.kind = EntryKind::Area, .band = band, .row = row, .col = col, .name = name, .rows = rows, .cols = cols};
}
// A live column (see ColumnToSheetEnd): rows added below a table enter the formulas over it.
constexpr PlanEntry BandColumn(std::string_view band, std::string_view name, Sized row, std::int32_t col,
                               Sized cols = 1) {
  return {.kind = EntryKind::Column, .band = band, .row = row, .col = col, .name = name, .cols = cols};
}
constexpr PlanEntry BandFrame(std::string_view band, Sized row, std::int32_t col, Sized rows, Sized cols) {
  return {.kind = EntryKind::Frame, .band = band, .row = row, .col = col, .rows = rows, .cols = cols};
}
// A frame over the band's columns, `rows` rows from `row`.
constexpr PlanEntry BandFrame(std::string_view band, Sized row, Sized rows) {
  return {.kind = EntryKind::Frame, .band = band, .row = row, .rows = rows, .bandColumns = true};
}
// A frame over the band's columns and the block's rows.
constexpr PlanEntry BandFrame(std::string_view band) {
  return {.kind = EntryKind::Frame, .band = band, .bandColumns = true, .bandRows = true};
}
// `entry` `gap` empty rows below what its band holds before it (its row is the gap).
constexpr PlanEntry Below(PlanEntry entry, std::int32_t gap = 1) {
  entry.stack = Stack::Below;
  entry.row = gap;
  return entry;
}
// `entry` where the band's entry before it stands, moved by its (row, col).
constexpr PlanEntry Over(PlanEntry entry) {
  entry.stack = Stack::Over;
  return entry;
}

// A part of the block where a report takes it as parts (Report::Begin with BlockParts): the
// columns of `band` (of every band where none is named), from the top or from under the rows
// of the band `from`, down to the bottom of the band `to` (of `band`, or of the block where
// none is named); a part of no rows is left out. Live parts are not frozen by Finish (a table
// whose formulas stay when the rest is frozen to values).
struct PlanPart {
  std::string_view band = {};
  std::string_view from = {};
  std::string_view to = {};
  bool frozen = true;
};

// The bands and the entries in the order they are written; the block at least `minRows` x
// `minCols` where a report keeps room beyond what it holds, taken as `parts` (the first its
// main rectangle) where any are given, else as one rectangle.
struct ReportPlan {
  std::span<const ReportBand> bands;
  std::span<const PlanEntry> entries;
  Sized minRows = {};
  Sized minCols = {};
  std::span<const PlanPart> parts = {};
};

// A count of one run, by the name the plan gives it.
struct PlanCount {
  std::string_view name;
  std::int64_t value;
};

// What the engine does at an entry of its plan, by the entry's name: writes an area (given its
// cells; an area of no cells is not written), or names more cells in copy i (from 0) of a table.
struct PlanHook {
  std::string_view name;
  std::function<void(const Range& at)> write = {};
  std::function<void(std::int32_t i, ReportNames& copy)> bind = {};
};

// A plan laid out at a report's anchor for the counts of one run.
class ReportLayout {
 public:
  // Places every entry and names its cells in the report's names: the named cells of the
  // tables written once and the areas. The report's anchor is taken here.
  ReportLayout(Report& report, const ReportPlan& plan, std::initializer_list<PlanCount> counts = {});

  // The block's size, from the anchor.
  std::int32_t Rows() const { return rows_; }
  std::int32_t Cols() const { return cols_; }

  // Takes the block (Report::Begin), in the plan's parts where it has any: false when the run
  // must stop, nothing written.
  bool Begin();
  // A band that keeps its place in the block but is not written: its entries, its spacer.
  void LeaveOut(std::string_view band);
  // Writes the spacers' widths, then every entry in its order. A hook that names no entry,
  // or no area where it writes, is a ReportError.
  void Write(std::initializer_list<PlanHook> hooks = {});
  // The same with hooks made for one run (a binder a regressor, say).
  void Write(std::span<const PlanHook> hooks);

  // A band's columns over the block's rows.
  Range Band(std::string_view band) const;
  // The first cell of a band's first column `gap` rows below what it holds.
  Range Under(std::string_view band, std::int32_t gap = 0) const;
  // The first cell right of the block, in its top row.
  Range Beside() const;

 private:
  struct PlacedBand {
    const ReportBand* band;
    std::int32_t left = 0;  // its first column, after its spacer
    std::int32_t cols = 0;
    std::int32_t bottom = 0;  // the rows it holds from the anchor
    bool leftOut = false;
  };
  struct Placed {
    const PlanEntry* entry;
    std::size_t band;
    std::int32_t row = 0;
    std::int32_t col = 0;  // from the anchor
    std::int64_t rows = 0;  // an area's or frame's; the copies of a table; the last row filled down
    std::int64_t cols = 0;
  };
  std::int64_t Value(const Sized& s) const;
  std::size_t BandIndex(std::string_view name) const;
  Range At(const Placed& p) const;
  void WriteEntry(const Placed& p, const std::vector<const PlanHook*>& hooks);

  Report& report_;
  Range anchor_;
  std::vector<PlanCount> counts_;
  std::vector<PlacedBand> bands_;
  std::vector<Placed> placed_;
  std::vector<PlanPart> parts_;
  std::int32_t rows_ = 1;
  std::int32_t cols_ = 0;
};

// A band written down piece by piece as a run decides what comes next (a stepwise selection,
// a series of tests that stops at the first to accept): each piece stands right under the
// one before or `gap` empty rows below it, from the first cell of an area the plan keeps for
// the longest run (its hook's cell). Nothing is placed by arithmetic in the engine: the stack
// knows where it stands.
class ReportStack {
 public:
  explicit ReportStack(const Range& first) : ReportStack(first, first) {}
  // A stack from `first` whose band begins at `top` (the band's first cell, above `first`).
  ReportStack(const Range& top, const Range& first);
  // The first cell of the next piece of `rows` rows, `gap` empty rows below what the stack
  // holds; the stack then holds it.
  Range Take(std::int32_t rows, std::int32_t gap = 0);
  // The band's first `cols` columns from its top down to the last row taken.
  Range Held(std::int32_t cols) const;

 private:
  Range top_;
  std::int32_t held_;  // rows from the top
};

}  // namespace Dorn_Func
