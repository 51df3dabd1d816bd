#pragma once
// A report's layout as data. A report is bands side by side from its anchor, left to right,
// each a few columns (or one per item of a count), holding report tables and areas that the
// engine writes itself; an entry stands at a row of its band, below what the band holds
// before it, within the table an entry before it begins, under the entries placed within it,
// or in the row of a named cell of a table before it (copies that fill rows of a table of
// rows, ordinal_table.h). From the plan and the counts of one run core works out where everything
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

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/report_run.h"
#include "core/report_names.h"

namespace Dorn_Func {

// A number of rows or columns, or a row: `fixed`, plus the count the engine gives under the
// name `count` where one is named. {"n", 2} is n + 2.
struct Sized {
  std::int32_t fixed = 0;
  std::string_view count = {};
  constexpr Sized() = default;
  constexpr Sized(std::int32_t n) : fixed(n) {}
  constexpr Sized(const char* name, std::int32_t plus = 0) : fixed(plus), count(name) {}
  // A count named by a plan's builder (a table of heads for counts named by its caller).
  constexpr Sized(std::string_view name, std::int32_t plus = 0) : fixed(plus), count(name) {}
  // `times` the count, plus `plus`: {"k", 4, 9} is 9k + 4, {"k", -5, -5} is -5(k + 1), the
  // rows of blocks of a count above the table under them.
  constexpr Sized(const char* name, std::int32_t plus, std::int32_t times) : fixed(plus), count(name), times(times) {}
  // The count taken `times` times, and a second count `also` taken `alsoTimes` times (see SizedSum).
  std::int32_t times = 1;
  std::string_view also = {};
  std::int32_t alsoTimes = 1;
  // No less than this (see AtLeast): a block as wide as its parts' columns, 13 at least.
  std::int32_t least = std::numeric_limits<std::int32_t>::min();
};

// Columns of the report beside the bands before it: as wide as what it holds, at least `cols`.
struct ReportBand {
  std::string_view name;
  Sized cols = {};
  bool spaced = false;  // a narrow spacer column (width 1) before it, written with the band
  // A part of the block of its own (see BlockPart): its columns over its own rows, which do not
  // make the block's main rectangle taller (nor wider, standing last); a table of each group's
  // values beside a copy of all of them.
  bool part = false;
  Sized rows = {};  // at least this many rows
  // Repeated: the band's entries (but those marked Once) written once per item of the count
  // `copies`, each copy as wide as what it holds and right of the one before, a narrow spacer
  // after every copy where `spacedCopies`. Each copy names its tables' and areas' cells in
  // names of its own (CopyNames), which the engine's binder `bind` extends before the copy is
  // written; counts given per copy (PlanCountEach) take the copy's value in its entries.
  Sized copies = {};
  bool spacedCopies = false;
  std::string_view bind = {};
  // A narrow spacer column after it, written with the band: in the block where a band stands
  // right of it, outside it where the band stands last.
  bool spacedAfter = false;
  // Rows of its own below the other bands' rows: what it holds there is a part of the block
  // of its own columns (a BlockPart), not rows of the whole block; unlike `part`, its columns
  // stay in the main rectangle. A table longer than the data beside it takes its own cells,
  // not those under the data.
  bool ownRows = false;
};

// Where an entry stands in its band.
enum class Stack : std::uint8_t {
  Top,    // at (row, col) from the band's first cell
  Below,  // `row` empty rows below everything the band holds before it, at column `col`
  Over,   // where the band's entry before it stands, moved by (row, col): more of one table
  Within,  // at (row, col) from where the band's last Top or Below entry stands (before it is
           // moved right): a part of the table that entry begins, placed as a table's cells are
  AtRowOf,  // at (row, col) from the band's first cell in the row of a named cell of a table
            // before it in the band: what fills the rows of a table of rows
  BelowWithin,  // `row` empty rows below what the band holds since its last Top or Below entry,
                // at `col` from where that entry stands: the parts of an area one under the other
};

enum class EntryKind : std::uint8_t {
  Table,       // a report table, written once
  Copies,      // copies of a table (see Repeat)
  FilledDown,  // each cell of a table filled down from its own row through the row `rows`
  Area,        // named cells of a counted size, written by the engine's writer of that name if any
  Column,      // a named live column, `cols` wide from its first cell to the sheet's last row
  Frame,       // a full grid of lines over a counted size, the band's columns or the whole band
  PartArea,    // an area that leaves the block's main rectangle as it is: its rows below it a part of their own
  Style,       // a look (CellStyle) over a counted size, written in its turn
  RowFrame,    // lines around a counted size and between its rows, none between its columns
  AreaCopies,  // areas of a counted size, one per copy (see BandAreaCopies)
};

// Copies of a table (see Repeat): `count` copies stepping by (stepRows, stepCols); `filled`
// writes the first over all at once. {i} counts from `first`; `bind` names the engine's binder
// of further names in each copy; `shared` places the first copy's names as the report's.
struct Copies {
  Sized count;
  std::int32_t stepRows = 1;
  std::int32_t stepCols = 0;
  bool filled = false;
  std::int32_t first = 1;
  std::string_view bind = {};
  // Each copy's cells filled right over `across` columns at once, as a row of a table as wide
  // as a count, or down over `down` rows, a column as long as one (none where it counts
  // none); neither given, each cell stands once.
  Sized across = {};
  Sized down = {};
  // The copies repeated in `groups` groups, each `groupRows` rows below the one before: the
  // layers of a table, each holding a copy per block. The binder's index counts on across the
  // groups (group x count + copy). With `numberRows`, {i} is the copy's row from the entry's
  // first copy plus `from` (or `first`): the row of a body of rows a formula names by number.
  Sized groups = {};
  Sized groupRows = {};
  bool numberRows = false;
  Sized from = {};
  // The first copy's named cells are the report's names too (placed with the tables): other
  // tables and the sheet-level names read the first row of a table of rows.
  bool shared = false;
  // Areas' copies (BandAreaCopies) this many rows apart by a count, in place of stepRows where
  // given: blocks as tall as the trials, one under the other.
  Sized stepRowsBy = {};
};

// A name of a counted size in a table, or in each of its copies (where the copy's own names
// and its binder's see it): its first cell at (row, col) from the table's (0, 0) before the
// table is moved right (see Shifted), so that the tables of one block name its cells alike. A
// name of no rows or columns stands for nothing.
struct PlanName {
  std::string_view name;
  Sized row = {};
  Sized col = {};
  Sized rows = 1;
  Sized cols = 1;
  bool ofGroup = false;  // from the first copy of the copy's group (see Copies::groups) instead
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
  bool bandColumns = false;  // a frame over the band's columns (in a repeated band, the copy's)
  bool bandRows = false;     // and over the block's rows
  bool once = false;         // in a repeated band: written once from the band's first cell (see Once)
  Sized present = 1;         // none or fewer: the entry is not there (see When)
  Sized shift = {};          // more columns right of `col`, by a count (see Shifted)
  // Added to the kinds above: the names of counted sizes of a table or its copies, a style's
  // look, and each array formula of a table or its copies over this many rows and columns
  // where given (one formula over a column of the runs, or a row of the terms).
  std::span<const PlanName> names = {};
  std::uint32_t style = kPlain;
  Sized arrayRows = {};
  Sized arrayCols = {};
  std::string_view rowOf = {};  // the named cell whose row an AtRowOf entry stands in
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
// A look over `rows` x `cols` from (row, col): a row of shares as wide as a count in percent.
constexpr PlanEntry BandStyle(std::string_view band, Sized row, std::int32_t col, Sized rows, Sized cols,
                              std::uint32_t style) {
  return {.kind = EntryKind::Style, .band = band, .row = row, .col = col, .rows = rows, .cols = cols, .style = style};
}
// `entry` with each of its array formulas over `rows` x `cols` counted cells (a size not given
// stays as the cell has it).
constexpr PlanEntry Arrays(PlanEntry entry, Sized rows, Sized cols = {}) {
  entry.arrayRows = rows;
  entry.arrayCols = cols;
  return entry;
}
// `entry` with names of counted sizes over its table or each of its copies.
constexpr PlanEntry Named(PlanEntry entry, std::span<const PlanName> names) {
  entry.names = names;
  return entry;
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

// `entry` in the row of the cell named `name` of a table placed before it in its band (moved
// down by its row, its columns from the band's first as given): copies that fill rows of a
// table of rows move with the rows above them. A name no table before it gives is a ReportError.
constexpr PlanEntry AtRowOf(PlanEntry entry, std::string_view name) {
  entry.stack = Stack::AtRowOf;
  entry.rowOf = name;
  return entry;
}

// `entry` `gap` empty rows below the entries placed within the band's last Top or Below entry
// (Within, and those placed so), at its column from where that entry stands: the parts of a
// study's area stacked one under the other, however tall the ones above grow.
constexpr PlanEntry BelowWithin(PlanEntry entry, std::int32_t gap = 1) {
  entry.stack = Stack::BelowWithin;
  entry.row = gap;
  return entry;
}

// `entry` only where the count `count` is above 0: otherwise it takes no room, names nothing
// and writes nothing (a table that one kind of a report has and another has not).
constexpr PlanEntry When(PlanEntry entry, std::string_view count) {
  entry.present = Sized(0);
  entry.present.count = count;
  return entry;
}

// `entry` moved right by `cols` more columns of its band: a table that stands after a counted
// number of columns (the summary beside m trial columns).
constexpr PlanEntry Shifted(PlanEntry entry, Sized cols) {
  entry.shift = cols;
  return entry;
}

// `entry` at its (row, col) from where the band's last Top or Below entry stands (before that
// one is moved right), `across` more columns right (a total column after the counted level
// columns).
constexpr PlanEntry Within(PlanEntry entry, Sized across = {}) {
  entry.stack = Stack::Within;
  entry.shift = across;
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
  // An area's writer in a repeated band, given the copy (from 0) besides the cells. A `bind`
  // named by a repeated band names more in copy i of the band.
  std::function<void(std::int32_t copy, const Range& at)> writeEach = {};
};

// fixed + times · count + alsoTimes · also: a block kept 4k + g + 5 columns wide is
// SizedSum(5, "k", 4, "g").
constexpr Sized SizedSum(std::int32_t fixed, std::string_view count, std::int32_t times, std::string_view also = {},
                         std::int32_t alsoTimes = 1) {
  Sized s(fixed);
  s.count = count;
  s.times = times;
  s.also = also;
  s.alsoTimes = alsoTimes;
  return s;
}
// Named cells the engine writes (its writer of that name if any) that leave the block's main
// rectangle as it is: where they reach below it, their rows below it are a part of the block
// of their own (a section that grows with a count beside a taller copy of the data).
constexpr PlanEntry BandPartArea(std::string_view band, std::string_view name, Sized row, std::int32_t col, Sized rows,
                                 Sized cols) {
  return {.kind = EntryKind::PartArea, .band = band, .row = row, .col = col, .name = name, .rows = rows, .cols = cols};
}
// `entry` of a repeated band written once, from the band's first cell: a title over the
// copies, which makes the band taller but no wider than they are.
constexpr PlanEntry Once(PlanEntry entry) {
  entry.once = true;
  return entry;
}
// `size`, but never less than `least`: the columns of a form as wide as its parts, 11 at least.
constexpr Sized AtLeast(Sized size, std::int32_t least) {
  size.least = least;
  return size;
}
// Lines around `rows` x `cols` from (row, col) and between its rows, none between its columns
// (a row of values under a framed row of heads), drawn in its turn.
constexpr PlanEntry BandRowFrame(std::string_view band, Sized row, std::int32_t col, Sized rows, Sized cols) {
  return {.kind = EntryKind::RowFrame, .band = band, .row = row, .col = col, .rows = rows, .cols = cols};
}
// `copies.count` areas of `rows` x `cols` from (row, col), each (stepRows, stepCols) from the
// one before: blocks of a form, one per pair of appraisers. The writer of `name` writes each
// (PlanHook::writeEach is told the copy, from 0); {name} stands for all of them.
constexpr PlanEntry BandAreaCopies(std::string_view band, std::string_view name, Sized row, std::int32_t col,
                                   Sized rows, Sized cols, Copies copies) {
  return {.kind = EntryKind::AreaCopies, .band = band, .row = row, .col = col, .copies = copies, .name = name,
          .rows = rows, .cols = cols};
}
// An area of a plan taken as a report's area at fixed cells of its sheet (see
// ReportLayout::BeginAreas and ReportArea): the study's cells, or an input it reads; one of
// no name is the plan's block (its main rectangle).
struct PlanReportArea {
  std::string_view name;
  bool written = true;
  bool reportFont = true;
  bool frozen = true;
};
// A count with a value for each copy of a repeated band: the rows of each group.
struct PlanCountEach {
  std::string_view name;
  std::span<const std::int64_t> values;
};
// The rows and columns of what a plan's bands hold, from the anchor, before the plan's least
// block, and those of the block (see ReportLayout::Measure).
struct PlanExtent {
  std::int64_t rows = 0;
  std::int64_t cols = 0;
  std::int64_t blockRows = 0;
  std::int64_t blockCols = 0;
};
// The entries of two tables as one, the first's first: a family's shared bands or entries and
// a report's own.
template <class T, std::size_t A, std::size_t B>
constexpr std::array<T, A + B> Joined(const T (&a)[A], const T (&b)[B]) {
  std::array<T, A + B> all{};
  for (std::size_t i = 0; i < A; ++i) all[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) all[A + i] = b[i];
  return all;
}
template <class T, std::size_t A, std::size_t B>
constexpr std::array<T, A + B> Joined(const std::array<T, A>& a, const T (&b)[B]) {
  std::array<T, A + B> all{};
  for (std::size_t i = 0; i < A; ++i) all[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) all[A + i] = b[i];
  return all;
}

// Parts of entries (or bands) one after the other, in one array for a plan: parts that several
// reports' plans share (a datasheet, a criteria table of a band given by name) join each
// report's own.
template <class T, std::size_t N, std::size_t... M>
constexpr std::array<T, (N + ... + M)> Joined(const std::array<T, N>& first, const std::array<T, M>&... rest) {
  std::array<T, (N + ... + M)> all{};
  std::size_t i = 0;
  for (const T& e : first) all[i++] = e;
  (
      [&] {
        for (const T& e : rest) all[i++] = e;
      }(),
      ...);
  return all;
}

// Whether the plan's block fits on the sheet from where `output` puts it, refused with a message
// before anything is taken when it does not (ReportFits).
bool ReportFits(Report& r, const OutputOptions& output, const ReportPlan& plan, std::span<const PlanCount> counts);
// Where the area `name` of a plan stands when the plan is laid out at `anchor` for `counts`,
// read without a report: the places of a block the plan laid out before (an input template
// the user filled, and a copy of it). An area of no cells, or none of that name, is a
// ReportError.
Range PlanArea(const ReportPlan& plan, std::span<const PlanCount> counts, const Range& anchor, std::string_view name);
// Copy `copy` (from 0) of the areas `name` of a plan (BandAreaCopies) laid out at `anchor` for
// `counts`, read without a report: one block of a form laid out before. A copy that is not
// there is a ReportError.
Range PlanAreaCopy(const ReportPlan& plan, std::span<const PlanCount> counts, const Range& anchor,
                   std::string_view name, std::int32_t copy);

// A plan laid out at a report's anchor for the counts of one run.
class ReportLayout {
 public:
  // Places every entry and names its cells in the report's names: the named cells of the
  // tables written once and the areas. The report's anchor is taken here.
  ReportLayout(Report& report, const ReportPlan& plan, std::initializer_list<PlanCount> counts = {});
  // The same with counts that take a value per copy of a repeated band, and with counts
  // gathered by the engine (a family's shared counts and a report's own).
  ReportLayout(Report& report, const ReportPlan& plan, std::initializer_list<PlanCount> counts,
               std::initializer_list<PlanCountEach> each);
  ReportLayout(Report& report, const ReportPlan& plan, std::span<const PlanCount> counts,
               std::span<const PlanCountEach> each = {});
  // What the plan's bands would hold for these counts, before anything is named: a report
  // refuses one that would pass the sheet's edge before it lays the plan out.
  static PlanExtent Measure(const ReportPlan& plan, std::initializer_list<PlanCount> counts,
                            std::initializer_list<PlanCountEach> each = {});
  static PlanExtent Measure(const ReportPlan& plan, std::span<const PlanCount> counts,
                            std::span<const PlanCountEach> each = {});

  // The block's size, from the anchor: its main rectangle (without the parts of the bands
  // with rows of their own).
  std::int32_t Rows() const { return rows_; }
  std::int32_t Cols() const { return cols_; }

  // Takes the block (Report::Begin), in the plan's parts where it has any: false when the run
  // must stop, nothing written.
  bool Begin();
  // The same with parts that the engine places beside the block (from the anchor), such as a
  // list whose row follows the charts drawn above it.
  bool Begin(std::span<const BlockPart> more);
  // Takes the block as the plan's areas of these names, the first its main rectangle
  // (Report::Begin over parts): a sheet laid out around cells of the user's that it keeps.
  bool Begin(std::initializer_list<std::string_view> areas);
  // Takes the plan's areas of these names as the report's areas at fixed cells of its sheet
  // (Report::BeginAreas, the first the block): a study written below and beside the input
  // block its sheet laid out, which it reads and freezes with it.
  bool BeginAreas(std::initializer_list<PlanReportArea> areas);
  // A band that keeps its place in the block but is not written: its entries, its spacer.
  void LeaveOut(std::string_view band);
  // Writes the spacers' widths, then every entry in its order. A hook that names no entry,
  // or no area where it writes, is a ReportError.
  void Write(std::initializer_list<PlanHook> hooks = {});
  // The same with hooks gathered by the engine (a family's shared writers and a report's own).
  void Write(std::span<const PlanHook> hooks);

  // A band's columns over the block's rows.
  Range Band(std::string_view band) const;
  // The first cell of a band's first column `gap` rows below what it holds.
  Range Under(std::string_view band, std::int32_t gap = 0) const;
  // The first cell right of the block, in its top row.
  Range Beside() const;
  // The first cell of the block's first column `gap` rows below its main rectangle.
  Range UnderBlock(std::int32_t gap = 0) const;
  // The names of copy `copy` (from 0) of a repeated band: its tables' and areas' cells.
  ReportNames& CopyNames(std::string_view band, std::int32_t copy);
  // The number of copies of a repeated band.
  std::int32_t Copies(std::string_view band) const;
  // The first cell right of a band in the block's top row, past its spacer after it where it
  // has one: where a chart beside the band stands, inside the block or outside it.
  Range After(std::string_view band) const;

 private:
  friend Range PlanArea(const ReportPlan& plan, std::span<const PlanCount> counts, const Range& anchor,
                        std::string_view name);
  friend Range PlanAreaCopy(const ReportPlan& plan, std::span<const PlanCount> counts, const Range& anchor,
                            std::string_view name, std::int32_t copy);
  // The rows from one copy of areas to the next (Copies::stepRowsBy where given).
  std::int64_t AreaStep(const Dorn_Func::Copies& c) const;
  struct PlacedBand {
    const ReportBand* band;
    std::int32_t left = 0;  // its first column, after its spacer
    std::int32_t cols = 0;
    std::int32_t bottom = 0;  // the rows it holds from the anchor
    bool leftOut = false;
    std::vector<std::int32_t> copyLeft;  // a repeated band's copies: first columns from the band's
    std::vector<std::int32_t> copyCols;
  };
  struct Placed {
    const PlanEntry* entry;
    std::size_t band;
    std::int32_t row = 0;
    std::int32_t col = 0;  // from the anchor
    std::int64_t rows = 0;  // an area's or frame's; the copies of a table; the last row filled down
    std::int64_t cols = 0;
    std::int32_t copy = -1;  // the copy of a repeated band it belongs to
    std::int32_t shift = 0;  // the columns it is moved right by
    std::int32_t low = 0;    // the rows it holds to, from the anchor (where it holds any)
    std::vector<ReportCell> arrays = {};  // its cells with the array formulas of their counted size
    std::span<const ReportCell> cells() const { return arrays.empty() ? entry->cells : arrays; }
  };
  struct CopyNamesOf {
    std::size_t band;
    std::int32_t copy;
    ReportNames names;
  };
  // Lays the plan out without naming anything: the bands, the entries, the block.
  ReportLayout(const ReportPlan& plan, std::span<const PlanCount> counts, std::span<const PlanCountEach> each);
  void LayOut(const ReportPlan& plan);
  void PlaceEntry(const PlanEntry& e, std::size_t k, std::int32_t copy, const Placed* over, const Placed* origin,
                  std::int32_t& bottom, std::int32_t& right);
  void NameEntries();
  // The row from the anchor of the cell an AtRowOf entry names, in its band (its copy).
  std::int32_t RowOf(const PlanEntry& e, std::size_t k, std::int32_t copy) const;
  std::int64_t Value(const Sized& s) const;
  std::int64_t Count(std::string_view name) const;
  std::size_t BandIndex(std::string_view name) const;
  Range At(const Placed& p) const;
  ReportNames& NamesOf(const Placed& p);
  void WriteEntry(const Placed& p, const std::vector<const PlanHook*>& hooks);
  void WriteCopies(const Placed& p, const PlanHook* hook);
  // The copies of group g from `at`, its first copy's place.
  void WriteGroup(const Placed& p, const PlanHook* hook, std::int32_t g, const Range& at);
  // The columns and rows each copy's cells are filled over: 1 where the copies say none.
  std::int64_t Across(const Dorn_Func::Copies& c) const;
  std::int64_t Down(const Dorn_Func::Copies& c) const;
  // Names the entry's names of counted sizes from `at`, its table's (0, 0) where it stands,
  // or from `group`, the first copy of its group.
  void NameAt(const Placed& p, const Range& at, const Range& group, ReportNames& names) const;

  Report* report_ = nullptr;
  std::optional<Range> anchor_;
  std::vector<PlanCount> counts_;
  std::vector<std::pair<std::string_view, std::vector<std::int64_t>>> each_;
  std::int32_t copy_ = -1;  // the copy whose counts Value takes while a repeated band is laid out
  std::span<const PlanEntry> entries_;
  std::vector<PlacedBand> bands_;
  std::vector<Placed> placed_;
  std::deque<CopyNamesOf> copyNames_;
  std::vector<BlockPart> parts_;  // the parts besides the main rectangle
  std::vector<PlanPart> planParts_;  // the block as the plan's parts, where it gives any
  std::int32_t rows_ = 1;
  std::int32_t cols_ = 0;
  std::int64_t heldRows_ = 0;
  std::int64_t heldCols_ = 0;
};

// An input template laid out from a plan at `anchor` for the user to fill (LayOutTemplate: the
// block the plan takes, refused off the sheet, the cover question, the red frame): `write`
// writes the laid-out plan, by default every entry with no hooks. The block's address, or "".
std::string LayOutTemplate(const Range& anchor, const ReportPlan& plan, std::span<const PlanCount> counts,
                           std::int32_t language, const std::function<void(ReportLayout& lay)>& write = {});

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
