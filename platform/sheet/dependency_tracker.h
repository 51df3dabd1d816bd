#pragma once
// Who reads what. Each formula cell registers the areas and names it reads; a change to a
// cell or an area finds the formula cells to mark dirty. Areas are shared: thousands of
// formulas over one column cost one entry with thousands of listeners, and a whole-column
// precedent is one entry too, so the index grows with the formulas, never with the grid.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sheet/cell_key.h"

namespace platform::sheet {

// What one formula cell reads: areas (names already expanded to what they refer to) and the
// keys of the names it uses, so redefining a name finds its readers.
struct CellPrecedents {
  std::vector<formula::Area> areas;
  std::vector<std::string> names;
  bool isVolatile = false;
};

class DependencyTracker {
 public:
  DependencyTracker();
  ~DependencyTracker();
  DependencyTracker(const DependencyTracker&) = delete;
  DependencyTracker& operator=(const DependencyTracker&) = delete;

  // Replaces what `cell` reads.
  void add(CellKey cell, CellPrecedents precedents);
  void remove(CellKey cell);
  const CellPrecedents* precedents(CellKey cell) const;

  // Appends to `out` every formula cell that reads a cell of `area` (duplicates possible).
  void dependentsOf(const formula::Area& area, std::vector<CellKey>& out) const;
  void dependentsOfName(const std::string& nameKey, std::vector<CellKey>& out) const;
  const std::unordered_set<CellKey>& volatileCells() const { return volatile_; }
  // Every formula cell registered on `sheet`.
  std::vector<CellKey> cellsOn(formula::SheetId sheet) const;
  std::size_t areaCount() const;

 private:
  struct AreaEntry {
    formula::Area area;
    std::unordered_set<CellKey> listeners;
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
  static constexpr std::int32_t kWideColumns = 16;
  static constexpr std::int32_t kShortRows = 64;

  void listen(CellKey cell, const formula::Area& area);
  void unlisten(CellKey cell, const formula::Area& area);

  std::unordered_map<CellKey, CellPrecedents> byCell_;
  std::unordered_map<formula::SheetId, SheetIndex> sheets_;
  std::unordered_map<std::string, std::unordered_set<CellKey>> nameListeners_;
  std::unordered_set<CellKey> volatile_;
};

}  // namespace platform::sheet
