#pragma once
// Recalculation: the application's evaluation context. It computes formula cells in an order
// that puts what a cell reads before the cell (found with an explicit stack, never by deep
// recursion), keeps the dirty-cell and dependency trackers up to date as cells and names
// change, and ends circular references: every cell of a cycle shows 0, as the host shows
// a circular cell when iteration is off.
//
// Formulas are handled by unit: an ordinary formula cell, an array formula (computed once
// for its area) or a shared block of cells down a column holding one formula (the store's
// share). A unit is named by its first cell. Work on a block names the rows of it concerned,
// so a block of a million cells is registered, marked and computed as one.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/formula/column_eval.h"
#include "platform/formula/formula.h"
#include "platform/formula/shared_results.h"
#include "platform/sheet/cell_key.h"
#include "platform/sheet/column_copies.h"
#include "platform/sheet/dependency_tracker.h"
#include "platform/sheet/dirty_tracker.h"

namespace platform::sheet {

class Application;
class Worksheet;
class FormulaCells;
struct CellRun;
struct ArrayGroup;

class Calculator final : public formula::EvalContext {
 public:
  explicit Calculator(Application& app);
  ~Calculator() override;

  // SheetResolver
  std::optional<formula::TableShape> findTable(std::string_view name, formula::SheetId near) const override;
  std::optional<formula::TableShape> tableAt(const formula::CellRef& cell) const override;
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
  std::uint64_t nameChanges() const override { return nameChanges_; }
  double now() override;
  // RAND: (k + 0.5) / 2^53 from the top 53 bits k of the generator, so never 0 nor 1.
  double random() override;
  // Restarts RAND's generator from `seed`, so that a run draws the same numbers again; the
  // generator starts from std::random_device otherwise.
  void seedRandom(std::uint64_t seed) { rng_.seed(seed); }
  formula::SharedResults* sharedResults() override { return &shared_; }
  void readsResolved(const formula::Area& area) override;
  // What the information functions ask of the workbooks (calculator_info.cpp).
  std::optional<CellFormula> formulaAt(const formula::CellRef& cell) override;
  void visitFormulaRuns(const formula::Area& area,
                        const std::function<void(std::int32_t, std::int32_t, std::int32_t, const formula::Formula&)>& f)
      override;
  bool rowHidden(formula::SheetId sheet, std::int32_t row) override;
  std::int32_t sheetIndex(formula::SheetId sheet) override;
  std::int32_t sheetCount(formula::SheetId sheet) override;
  formula::DateSystem dateSystem(formula::SheetId sheet) const override;
  std::vector<formula::SheetId> sheetSpan(formula::SheetId first, formula::SheetId last) override;
  formula::Value cellInfo(std::string_view type, const formula::CellRef& cell) override;
  formula::Value info(std::string_view type, const formula::CellRef& caller) override;
  void nameCircle(const std::vector<const formula::Formula*>& chain) override;

  // What the sheets report. Cells of `area` are about to be written or cleared: the formula
  // units touching it, or next to it where a block could grow, leave the dependency
  // tracker. Returns where they lay, for unitsArrived.
  std::vector<formula::Area> unitsLeaving(const formula::Area& area);
  // The cells were written: the units now found in `areas` register what they read. Newly
  // written formulas arrive out of date, loaded ones with their recorded values.
  void unitsArrived(const std::vector<formula::Area>& areas);
  // Cells of `area` changed: whoever reads them is dirty; with `inputsChanged` false they only
  // moved (see markDirty).
  void changed(const formula::Area& area, bool inputsChanged = true);
  // Formulas are being read from a file into new sheets: every formula is written out of date
  // and computed once the file is read, so writing one registers and marks nothing.
  // endLoading then registers each unit of `sheets` once, and marks out of date whatever
  // elsewhere reads them.
  void beginLoading() { loading_ = true; }
  void endLoading(const std::vector<formula::SheetId>& sheets);
  // A name was defined, redefined or deleted: its readers are registered again and dirty.
  void nameChanged(const std::string& nameKey);
  void sheetRemoved(formula::SheetId sheet);
  // A sheet was added, renamed or brought back: what INDIRECT names by text may now resolve
  // elsewhere, so its cells (and OFFSET's) are computed again.
  void sheetNamesChanged();
  // Formulas moved or were rewritten wholesale (rows inserted): registration of every unit of
  // `sheets` is redone, and the units of `dirty` are marked dirty.
  void reregister(const std::vector<formula::SheetId>& sheets, const std::vector<formula::Area>& dirty);
  // The formula cell shows `value`, the result its file stored for a formula that calls a
  // function the host does not know, and keeps it through every calculation until a cell it
  // reads (or a name, or a volatile call) changes; it shows #NAME? from then on, as the host
  // shows a function it lacks.
  void keepStoredResult(const formula::CellRef& cell, formula::Value value);

  // Every dirty formula and every volatile one.
  void calculateAll();
  void calculateSheet(formula::SheetId sheet);
  // Every formula of `area`, dirty or not, and whatever dirty formulas they read.
  void calculateArea(const formula::Area& area);
  // The dirty formulas of `area` now (formulas just written while calculation is manual).
  void calculateDirtyIn(const formula::Area& area);

  bool hasDirty() const { return !dirty_.empty(); }
  bool isDirty(const formula::CellRef& cell) const;
  // True when the last computation met a circular reference.
  bool metCircularReference() const { return metCircular_; }
  const DependencyTracker& dependencies() const { return deps_; }
  // How many formula cells (array formulas: how many arrays) were computed since the
  // calculator began: what a recalculation cost, as the difference over it.
  std::uint64_t cellsComputed() const { return cellsComputed_; }

  // The key under which readers of a name are tracked: the workbook and the name in capitals.
  std::string nameKey(formula::SheetId scope, std::string_view name) const;

  // Called every so often while cells change or are computed, so that a front end can show
  // that a long run goes on. The cells are whole at each call; the hook only reads them.
  void setProgress(std::function<void()> hook) {
    progress_ = std::move(hook);
    lastProgress_ = std::chrono::steady_clock::now();
  }
  // One more cell gone through by another long pass of the model over cells (fitting columns
  // to their texts), which the progress hook hears of as of cells computed.
  void cellPassed() { progressed(); }
  // Called with the cell whose formula closes a circular reference, for the first circle each
  // computation meets, so that a front end names it as the host's status bar does; the cells
  // of the circle show 0. The hook must not change cells.
  void setCircularNotice(std::function<void(const formula::CellRef&)> hook) { circularNotice_ = std::move(hook); }
  // The circle of the last notice: its cells in the order they read each other (the cell
  // that closes it last), and the names a formula of it read itself through, in order.
  struct Circle {
    std::vector<formula::CellRef> cells;
    std::vector<std::string> names;
  };
  const Circle& lastCircle() const { return lastCircle_; }
  // "Sheet1!A1", as a note names a cell.
  std::string cellName(const formula::CellRef& cell) const;

 private:
  // A unit as the store holds it now.
  struct Unit {
    CellKey key = 0;               // its first cell
    formula::SheetId sheet = 0;
    std::int32_t col = 0;
    std::int32_t row1 = 0, row2 = 0;  // a block's rows; an array formula's first row
    FormulaCells* cells = nullptr;    // the block holding a shared block, and its offset
    std::int32_t offset = 0;
    const formula::Formula* formula = nullptr;
    ArrayGroup* array = nullptr;
    bool arrayCells = false;  // each cell an array formula of its own
    std::int32_t rows() const { return row2 - row1 + 1; }
    formula::Area output() const;
  };
  using Item = Dependent;  // rows first..last of a unit

  Worksheet* sheet(formula::SheetId id) const;
  // The cells of a formula run of one column, brought up to date, handed to `visitor`.
  bool visitShown(formula::SheetId sheet, std::int32_t col, const CellRun& run, formula::CellVisitor& visitor);
  // The unit whose first cell is `key`; nothing when no unit starts there any more.
  std::optional<Unit> unitAt(CellKey key) const;
  // The unit holding `cell`, and the cell's row in it.
  std::optional<Unit> unitOf(const formula::CellRef& cell, std::int32_t& k) const;
  // Calls f(const Unit&) once for each unit with a cell in `area`.
  template <typename F>
  void forEachUnit(const formula::Area& area, F&& f) const;
  void registerUnit(const Unit& u);
  void expandName(formula::SheetId scope, const std::string& name, const formula::CellRef& origin,
                  std::vector<formula::Area>& areas, UnitPrecedents& p) const;
  // The areas the names of `f` stand for, read from `origin`; the names go to p.names, and
  // p.isVolatile, p.resolves and p.byName are set when one of them is so.
  void nameAreas(const formula::Formula& f, const formula::CellRef& origin, std::vector<formula::Area>& areas,
                 UnitPrecedents& p) const;
  // Appends the units, and rows of each, that read a cell of `area`: by what they name and by
  // what their OFFSET and INDIRECT calls resolved to.
  void readersOf(const formula::Area& area, std::vector<Dependent>& out) const;
  // Appends the units with cells in `cells`, and the rows of each there.
  void unitRows(const formula::Area& cells, std::vector<Dependent>& out) const;
  // The cells of `u`, a unit that resolves references, with nothing resolved on record (loaded
  // with their values, or moved), appended to `todo`: they are computed to find it.
  void unresolvedRows(const Unit& u, std::vector<Dependent>& todo) const;
  // `inputsChanged`: what the units read changed (a cell, a name, a volatile call), so the
  // stored results they keep no longer hold; otherwise they are only computed again.
  void markDirty(std::vector<Dependent> todo, bool inputsChanged = true);
  // Adds every cell that finds what it reads by a sheet's or a name's text or place
  // (UnitPrecedents::byName) to `todo`: an OFFSET over a reference it was given stays.
  void byNameDirty(std::vector<Dependent>& todo);
  void markVolatile(formula::SheetId sheet);
  void dirtyPrecedents(const Item& item, std::vector<Item>& out) const;
  void computeInOrder(const std::vector<Item>& roots);
  // computeInOrder, with the passes that a cell needed too deep cuts short computed again
  // after that cell, until none is left.
  void computeFully(const std::vector<Item>& roots);
  // The pass loop of computeFully.
  void computePasses(const std::vector<Item>& roots);
  // A computation that threw ends: the state of its passes goes back to what it was at the
  // start, and the cells it left out of date are computed by the next one.
  void abandonPass(std::size_t computingAt);
  // Whether `item` holds a cell waiting in a pass cut short: a circle, whose cells are marked.
  bool waitsForItself(const Item& item);
  // Appends the formula cells `cell` reads (array formulas by their first cell), at most
  // `budget` of them, which it lowers.
  void cellsRead(CellKey cell, std::vector<CellKey>& out, std::size_t& budget) const;
  // Every cell on a circle through one of `seeds`.
  std::vector<CellKey> circleOf(const std::unordered_set<CellKey>& seeds) const;
  void compute(const Item& item);
  void computeArray(const Unit& u);
  // Rows from..to of block `u` through its formula's column form (formula/column_eval.h), when
  // it has one and what it reads is up to date; the rows it computes are no longer out of
  // date, and compute's cell-by-cell loop takes the rest.
  void computeColumn(const Unit& u, std::int32_t from, std::int32_t to);
  // What `input` reads for rows first..last of `u`; false when that is not up to date, is
  // being computed or lies off the grid.
  bool readInput(const Unit& u, const formula::ColumnFormula::Input& input, std::int32_t first, std::int32_t last,
                 formula::ColumnValues& values);
  // The units with out-of-date cells in `area`, and their rows there.
  void outOfDateIn(const formula::Area& area, std::vector<Item>& items) const;
  void ensureComputed(const Item& item);
  // Brings the formula cells of `area` up to date; false when one of them is being computed
  // (the caller then reads cell by cell, which reports the circular reference).
  bool ensureArea(const formula::Area& area);
  bool isComputing(const formula::Area& area) const;
  bool hasDirtyCells(const Item& item) const;
  void enterComputing(CellKey key, const formula::Area& area);
  // Returns what the cell's OFFSET and INDIRECT calls resolved to.
  std::vector<formula::Area> leaveComputing();
  // The circular reference from the cell read again (`at` in computing_) to the current one.
  void circularFrom(std::size_t at);
  // One more cell changed or computed: the progress hook hears of every so many, and of the
  // first after a pause as long as kProgressPause (cells that each read 10^6 others).
  void progressed() {
    if (!progress_) return;
    const auto now = std::chrono::steady_clock::now();
    if (++sinceProgress_ < kProgressEvery && now - lastProgress_ < kProgressPause) return;
    sinceProgress_ = 0;
    lastProgress_ = now;
    dropCopies();  // the hook may let cells be edited
    progress_();
  }

  Application& app_;
  DirtyTracker dirty_;
  DependencyTracker deps_;
  // Cells being computed (array formulas: their first cell), innermost last, and their areas.
  std::vector<CellKey> computing_;
  Circle lastCircle_;
  std::vector<std::string> lastCircleNames_;  // of a circle through names, until it is told
  std::vector<formula::Area> computingAreas_;
  std::vector<std::vector<formula::Area>> computingResolved_;
  std::uint64_t cellsComputed_ = 0;
  std::uint64_t nameChanges_ = 1;
  std::unordered_set<CellKey> circular_;
  formula::SharedResults shared_;
  bool metCircular_ = false;
  bool holdsKept_ = false;  // some cell keeps a stored result (keepStoredResult)
  bool loading_ = false;    // between beginLoading and endLoading
  int depth_ = 0;
  // The cell whose need cut the running pass short, and the cells being computed then.
  std::optional<Item> cut_;
  std::vector<CellKey> cutChain_;
  // The cells of the passes cut short, in order, each with where it stands; computeFully runs.
  std::vector<CellKey> waiting_;
  std::unordered_map<CellKey, std::size_t> waitingAt_;
  bool driving_ = false;
  // Cells of a circle through passes cut short: they show 0 until computeFully ends.
  std::unordered_set<CellKey> inCircle_;
  // Cells a circle was met in while computeFully runs.
  std::unordered_set<CellKey> circleSeeds_;
  std::mt19937_64 rng_;
  static constexpr int kProgressEvery = 64;
  static constexpr std::chrono::milliseconds kProgressPause{50};
  // dirtyPrecedents looks at the units out of date instead of those of an area read when there
  // are at most this many and the area holds more cells than kAreaScanned.
  static constexpr std::size_t kFewOutOfDate = 64;
  static constexpr std::int64_t kAreaScanned = 4096;
  // A block computes through its formula's column form from this many out-of-date rows on,
  // this many rows at a time.
  static constexpr std::int32_t kColumnRows = 16;
  static constexpr std::int32_t kColumnChunk = 1 << 16;
  // The one-column areas read while a block is computed row by row come from copies of their
  // columns (column_copies.h) while `runLeft_`, the rows of the block below the one being
  // computed, is at least kColumnRows; every copy goes when a cell may change.
  ColumnCopies copies_;
  std::int32_t runLeft_ = 0;
  // So do single cells read then (a criterion's cell read by every row): each is kept as it was
  // read once it was up to date, in a slot of `readCells_` by its key, until the copies go
  // (`readStamp_` counts the times they went).
  struct ReadCell {
    CellKey key = 0;
    std::uint64_t stamp = 0;
    formula::Value value;
  };
  static constexpr int kReadCellBits = 8;
  std::vector<ReadCell> readCells_ = std::vector<ReadCell>(std::size_t{1} << kReadCellBits);
  std::uint64_t readStamp_ = 1;
  void dropCopies() {
    copies_.clear();
    ++readStamp_;
  }
  // cellValue without the kept cells; `fresh` tells whether the cell was up to date.
  formula::Value readCell(const formula::CellRef& cell, bool& fresh);
  std::function<void()> progress_;
  int sinceProgress_ = 0;
  std::chrono::steady_clock::time_point lastProgress_;
  std::function<void(const formula::CellRef&)> circularNotice_;
};

}  // namespace platform::sheet
