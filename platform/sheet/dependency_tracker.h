#pragma once
// Who reads what. Formulas are tracked by unit: an ordinary formula cell, the cells of an
// array formula (computed once), or a shared block of cells down a column holding one
// formula. Each unit registers the areas and names it reads once, as its first cell reads
// them and whether they move down with each further cell of the block; a change to a cell or
// an area finds the units, and the rows of each, to mark dirty. Areas are shared: thousands
// of units over one column cost one entry with thousands of listeners, and a block of a
// million cells over one range and two cells costs three entries with one listener each.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sheet/cell_key.h"

namespace platform::sheet {

// One area a unit reads.
struct UnitRead {
  formula::Area area;    // as the unit's first cell reads it
  bool follows = false;  // the area moves down one row with each further cell of the unit
  bool grows = false;    // its last row alone moves down with each further cell (a running window)
  bool operator==(const UnitRead&) const = default;
};

// What one unit reads: areas (names already expanded to what they refer to) and the keys of
// the names it uses, so redefining a name finds its readers. `rows` counts the cells of a
// block down its column (1 for a single cell or an array formula).
struct UnitPrecedents {
  std::int32_t rows = 1;
  std::vector<UnitRead> areas;
  std::vector<std::string> names;
  bool isVolatile = false;
  // It calls OFFSET or INDIRECT, itself or through a name: what those resolve to is found as
  // it is computed and kept apart (DependencyTracker::setResolved).
  bool resolves = false;
  // Of those, it finds a sheet or a name by its text (INDIRECT), the sheets of a 3-D span by
  // their place, or a table's part by the table's name: a sheet or a name added, renamed or
  // removed may change what it reads. OFFSET alone reads from the reference it was given.
  bool byName = false;
};

// A unit whose cells from `first` to `last` (0-based within the unit) read something.
struct Dependent {
  CellKey unit;
  std::int32_t first = 0;
  std::int32_t last = 0;
};

class DependencyTracker {
 public:
  DependencyTracker();
  ~DependencyTracker();
  DependencyTracker(const DependencyTracker&) = delete;
  DependencyTracker& operator=(const DependencyTracker&) = delete;

  // Replaces what `unit` (its first cell) reads.
  void add(CellKey unit, UnitPrecedents precedents);
  void remove(CellKey unit);
  const UnitPrecedents* precedents(CellKey unit) const;

  // Appends to `out` every unit with the cells of it that read a cell of `area` (duplicates
  // possible).
  void dependentsOf(const formula::Area& area, std::vector<Dependent>& out) const;
  void dependentsOfName(const std::string& nameKey, std::vector<CellKey>& out) const;
  const std::unordered_set<CellKey>& volatileUnits() const { return volatile_; }
  const std::unordered_set<CellKey>& resolvingUnits() const { return resolving_; }
  const std::unordered_set<CellKey>& byNameUnits() const { return byName_; }

  // What OFFSET and INDIRECT resolved to, found as cells are computed and read until they are
  // computed again. Kept by cell, not by unit, so a block split or joined by a write keeps
  // them; cells next to each other that read alike (the same area, or one moving down with
  // the cell, as OFFSET(B9,-4,,5) down a column) share one run and one listener each area.
  //
  // Cells `row1` onwards of column `col` were computed: cell k resolved `reads[k]` (possibly
  // nothing, which is recorded too).
  void setResolved(formula::SheetId sheet, std::int32_t col, std::int32_t row1,
                   const std::vector<std::vector<formula::Area>>& reads);
  // The cells of `area` lose what they resolved (rewritten or cleared).
  void dropResolved(const formula::Area& area);
  // The cells of column `col`, rows row1..row2, with nothing recorded: stretches of rows.
  std::vector<std::pair<std::int32_t, std::int32_t>> unresolved(formula::SheetId sheet, std::int32_t col,
                                                                std::int32_t row1, std::int32_t row2) const;
  // Appends the cells (stretches of one column) whose resolved reads meet `area`.
  void resolvedReadersOf(const formula::Area& area, std::vector<formula::Area>& out) const;
  // Appends what cells row1..row2 of column `col` resolved to.
  void resolvedBy(formula::SheetId sheet, std::int32_t col, std::int32_t row1, std::int32_t row2,
                  std::vector<formula::Area>& out) const;
  // Forgets everything recorded on or read from `sheets` (their rows moved); appends the
  // cells elsewhere that had read them.
  void dropResolvedOf(const std::vector<formula::SheetId>& sheets, std::vector<formula::Area>& readersElsewhere);
  std::size_t resolvedRunCount() const;
  // Every unit registered on `sheet`.
  std::vector<CellKey> unitsOn(formula::SheetId sheet) const;
  std::size_t unitCount() const { return byUnit_.size(); }
  std::size_t areaCount() const;

 private:
  // How one unit reads an entry's area: every cell all of it, or (follows) each cell of a
  // block rows row1..row2 of it shifted down by the cell's row in the block.
  struct Listener {
    std::int32_t rows = 1;
    std::int32_t row1 = 0, row2 = 0;
    bool follows = false;
    bool grows = false;
  };
  struct AreaEntry {
    formula::Area area;  // everything the listeners read of it, together
    std::unordered_map<CellKey, Listener> listeners;
  };
  struct AreaHash {
    std::size_t operator()(const formula::Area& a) const;
  };
  // Narrow areas of one column: short ones by first row (a point query looks at most
  // kShortRows rows up), tall ones (whole columns, long data ranges) apart.
  struct ColumnIndex {
    std::multimap<std::int32_t, AreaEntry*> shortByRow;
    std::unordered_set<AreaEntry*> tall;
    bool empty() const { return shortByRow.empty() && tall.empty(); }
  };
  // The distinct precedent areas on one sheet, with narrow ones indexed by column. Wide
  // areas of a few rows (whole rows such as ROW(5:5) in a formula copied down) are indexed
  // by first row, as short ones are within a column; only areas both wide and tall stay
  // apart, so a query never walks every whole-row reference of the sheet.
  struct SheetIndex {
    std::unordered_map<formula::Area, AreaEntry, AreaHash> areas;
    std::unordered_map<std::int32_t, ColumnIndex> byColumn;
    std::multimap<std::int32_t, AreaEntry*> wideByRow;
    std::unordered_set<AreaEntry*> wide;
  };
  using Sheets = std::unordered_map<formula::SheetId, SheetIndex>;
  // Cells of one column from the map's key to row2 that resolved alike: `reads` as the first
  // of them read, a following read one row further down with each further cell.
  struct ResolvedRun {
    std::int32_t row2 = 0;
    std::vector<UnitRead> reads;
    std::int32_t rows(std::int32_t row1) const { return row2 - row1 + 1; }
  };
  using ColumnRuns = std::map<std::int32_t, ResolvedRun>;
  static constexpr std::int32_t kWideColumns = 16;
  static constexpr std::int32_t kShortRows = 64;

  // The whole area a unit's cells read of `read`.
  static formula::Area extent(const UnitRead& read, std::int32_t rows);
  void listen(Sheets& sheets, CellKey unit, const UnitRead& read, std::int32_t rows);
  void unlisten(Sheets& sheets, CellKey unit, const UnitRead& read, std::int32_t rows);
  static void collect(const Sheets& sheets, const formula::Area& area, std::vector<Dependent>& out);
  // One read per whole area read: reads of the same area join.
  static std::vector<UnitRead> joinReads(const std::vector<UnitRead>& reads, std::int32_t rows);
  static CellKey columnKey(formula::SheetId sheet, std::int32_t col) { return cellKey(sheet, 0, col); }
  void addRun(formula::SheetId sheet, std::int32_t col, std::int32_t row1, ResolvedRun run);
  void eraseRun(formula::SheetId sheet, std::int32_t col, ColumnRuns& runs, ColumnRuns::iterator it);
  // Cuts rows row1..row2 out of the runs of a column.
  void cutRuns(formula::SheetId sheet, std::int32_t col, std::int32_t row1, std::int32_t row2);

  std::unordered_map<CellKey, UnitPrecedents> byUnit_;
  Sheets sheets_;
  std::unordered_map<std::string, std::unordered_set<CellKey>> nameListeners_;
  std::unordered_set<CellKey> volatile_;
  std::unordered_set<CellKey> resolving_;
  std::unordered_set<CellKey> byName_;
  // Resolved reads: runs by column (columnKey), listened to by the key of each run's first cell.
  std::unordered_map<CellKey, ColumnRuns> runs_;
  Sheets resolvedSheets_;
};

}  // namespace platform::sheet
