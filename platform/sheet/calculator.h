#pragma once
// Recalculation: the application's evaluation context. It computes formula cells in an order
// that puts what a cell reads before the cell (found with an explicit stack, never by deep
// recursion), keeps the dirty-cell and dependency trackers up to date as cells and names
// change, and ends circular references: every cell of a cycle shows 0, as the host shows
// a circular cell when iteration is off.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/formula/formula.h"
#include "platform/formula/kept_fits.h"
#include "platform/sheet/cell_key.h"
#include "platform/sheet/dependency_tracker.h"
#include "platform/sheet/dirty_tracker.h"

namespace platform::sheet {

class Application;
class Worksheet;
struct FormulaCell;

class Calculator final : public formula::EvalContext {
 public:
  explicit Calculator(Application& app);

  // SheetResolver
  std::optional<formula::SheetId> findSheet(std::string_view workbook, std::string_view sheet,
                                            formula::SheetId near) const override;
  std::string sheetName(formula::SheetId sheet) const override;
  std::string workbookName(formula::SheetId sheet) const override;

  // EvalContext
  formula::Value cellValue(const formula::CellRef& cell) override;
  bool visitArea(const formula::Area& area, formula::CellVisitor& visitor) override;
  formula::Area usedArea(formula::SheetId sheet) const override;
  std::shared_ptr<const formula::Formula> findName(formula::SheetId scope,
                                                   std::string_view name) const override;
  double now() override;
  double random() override;
  formula::KeptFits* keptFits() override { return &fits_; }

  // What the sheets report. A formula cell (the top-left cell of an array formula) was
  // written: its precedents are registered and it becomes dirty.
  void formulaEntered(const formula::CellRef& cell);
  // A formula cell was loaded with its recorded value: tracked, not dirty.
  void formulaLoaded(const formula::CellRef& cell) { registerCell(cell); }
  // A formula cell is about to be overwritten or cleared.
  void formulaRemoved(const formula::CellRef& cell);
  // Cells of `area` changed: whoever reads them is dirty.
  void changed(const formula::Area& area);
  // A name was defined, redefined or deleted: its readers are registered again and dirty.
  void nameChanged(const std::string& nameKey);
  void sheetRemoved(formula::SheetId sheet);

  // Every dirty formula and every volatile one.
  void calculateAll();
  void calculateSheet(formula::SheetId sheet);
  // Every formula of `area`, dirty or not, and whatever dirty formulas they read.
  void calculateArea(const formula::Area& area);
  // One formula cell now (a formula just entered while calculation is manual).
  void calculateCell(const formula::CellRef& cell);

  bool hasDirty() const { return !dirty_.empty(); }
  bool isDirty(const formula::CellRef& cell) const;
  // True when the last computation met a circular reference.
  bool metCircularReference() const { return metCircular_; }
  const DependencyTracker& dependencies() const { return deps_; }

  // The key under which readers of a name are tracked: the workbook and the name in capitals.
  std::string nameKey(formula::SheetId scope, std::string_view name) const;

 private:
  Worksheet* sheet(formula::SheetId id) const;
  FormulaCell* formulaCellAt(const formula::CellRef& cell) const;
  // The cell whose computation yields `cell`'s value: itself, or its array's top-left cell.
  CellKey anchorOf(const formula::CellRef& cell, const FormulaCell& fc) const;
  formula::Area outputArea(CellKey anchor) const;
  void registerCell(const formula::CellRef& cell);
  void expandName(formula::SheetId scope, const std::string& name, const formula::CellRef& origin,
                  CellPrecedents& out, int depth) const;
  void markDirty(std::vector<CellKey> cells);
  void markVolatile(formula::SheetId sheet);
  void dirtyPrecedents(CellKey cell, std::vector<CellKey>& out) const;
  void computeInOrder(const std::vector<CellKey>& roots);
  void compute(CellKey anchor);
  void ensureComputed(CellKey anchor);

  Application& app_;
  DirtyTracker dirty_;
  DependencyTracker deps_;
  std::vector<CellKey> computing_;  // cells being computed, innermost last
  std::unordered_set<CellKey> circular_;
  bool metCircular_ = false;
  int depth_ = 0;
  std::mt19937_64 rng_;
  // Fits of the regression functions, forgotten as the cells they read change or are
  // computed again.
  formula::KeptFits fits_;
};

}  // namespace platform::sheet
