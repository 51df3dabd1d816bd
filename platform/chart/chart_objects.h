#pragma once
// Where charts live: the chart objects embedded in a worksheet (a Worksheet owns one
// ChartObjects) and the chart sheets of a workbook (a Workbook owns one ChartSheets). The
// add-in makes a chart on a new chart sheet and moves it onto its output worksheet with
// Location.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/chart/cell_anchor.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"

namespace platform::chart {

class ChartObjects;

// An embedded chart: its name, its rectangle in points on the sheet and its placement. On a
// sheet that gives cell positions the chart is also tied to the cells under its corners, and
// its placement says which of the two holds: a chart that moves and sizes with cells
// (xlMoveAndSize) takes both corners from their cells, one that moves (xlMove) its top-left
// corner with its size in points, a free-floating one its points alone.
class ChartObject {
 public:
  ChartObject(ChartObjects& owner, std::string name,
              std::unique_ptr<::platform::chart::Chart> chart);
  ChartObject(const ChartObject&) = delete;
  ChartObject& operator=(const ChartObject&) = delete;
  ~ChartObject();

  const std::string& Name() const { return name_; }
  // The host refuses an empty name and a name another chart object of the sheet has.
  void Name(std::string v);
  double Left() const;
  void Left(double v);
  double Top() const;
  void Top(double v);
  double Width() const;
  void Width(double v);
  double Height() const;
  void Height(double v);
  // Changing the placement leaves the chart where it is.
  int Placement() const { return placement_; }  // XlPlacement
  void Placement(int v);
  // The cells under the top-left and bottom-right corners, as the chart was last placed.
  const CellAnchor& from() const { return from_; }
  const CellAnchor& to() const { return to_; }
  // Ties the corners to these cells (a file's markers); the points stay for a free-floating
  // chart.
  void anchor(const CellAnchor& from, const CellAnchor& to);
  bool Visible() const { return visible_; }
  void Visible(bool v) { visible_ = v; }
  long Index() const;

  ::platform::chart::Chart& Chart() { return *chart_; }
  const ::platform::chart::Chart& Chart() const { return *chart_; }
  // Makes the chart the selected (active) chart.
  void Activate() { chart_->Select(); }
  void Select() { chart_->Select(); }
  void Delete();

  ChartObjects& owner() const { return *owner_; }

 private:
  friend class ChartObjects;
  // Puts the chart at a rectangle in points and ties it to the cells there.
  void place(double left, double top, double width, double height);
  const CellPositions* cells() const;

  ChartObjects* owner_;
  std::string name_;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  CellAnchor from_, to_;
  int placement_ = xlMoveAndSize;
  bool visible_ = true;
  std::unique_ptr<::platform::chart::Chart> chart_;
};

class ChartObjectIterator {
 public:
  using Base = std::vector<std::unique_ptr<ChartObject>>::const_iterator;
  explicit ChartObjectIterator(Base it) : it_(it) {}
  ChartObject& operator*() const { return **it_; }
  ChartObjectIterator& operator++() {
    ++it_;
    return *this;
  }
  bool operator!=(const ChartObjectIterator& o) const { return it_ != o.it_; }

 private:
  Base it_;
};

// A group of chart objects that move and size as one shape (Shapes.Range(...).Group). Its
// charts stay chart objects of the sheet, drawn and saved as such.
struct ShapeGroup {
  std::string name;
  std::vector<ChartObject*> items;  // in the order grouped
};

// The chart objects of one worksheet, in creation order, and the groups they form.
class ChartObjects {
 public:
  ChartObjects() = default;
  ChartObjects(const ChartObjects&) = delete;
  ChartObjects& operator=(const ChartObjects&) = delete;
  ~ChartObjects();

  // A new empty chart, named "Chart N" with N one past the last number given on the sheet.
  ChartObject& Add(double Left, double Top, double Width, double Height);
  ChartObject& Item(long index);             // 1-based
  ChartObject& Item(std::string_view name);  // letter case does not count
  ChartObject& operator()(long index) { return Item(index); }
  ChartObject& operator()(std::string_view name) { return Item(name); }
  ChartObject* find(std::string_view name) const;
  long Count() const { return static_cast<long>(items_.size()); }
  void Delete();  // every chart object of the sheet
  void Delete(long index) { Item(index).Delete(); }
  void Delete(std::string_view name) { Item(name).Delete(); }

  ChartObjectIterator begin() const { return ChartObjectIterator(items_.begin()); }
  ChartObjectIterator end() const { return ChartObjectIterator(items_.end()); }

  // Groups: a new group of two or more chart objects not yet grouped, named `name` or, when
  // it is empty, "Group N" with N one past the last number given on the sheet. The host
  // refuses fewer than two, a chart already in a group, a name taken and a protected sheet.
  ShapeGroup& group(const std::vector<ChartObject*>& items, std::string name = {});
  void ungroup(ShapeGroup& group);
  // Deletes the group and its charts.
  void deleteGroup(ShapeGroup& group);
  const std::vector<std::unique_ptr<ShapeGroup>>& groups() const { return groups_; }
  ShapeGroup* groupOf(const ChartObject& object) const;
  ShapeGroup* findGroup(std::string_view name) const;
  // Whether a chart object or group other than `except` has the name (any letter case).
  bool nameTaken(std::string_view name, const void* except = nullptr) const;

  // A protected sheet refuses new, moved and deleted chart objects.
  void protect(bool v) { protected_ = v; }
  bool isProtected() const { return protected_; }
  // Given to every chart on the sheet, now and later.
  void dataSource(const SeriesDataSource* source);
  // The sheet's cell positions, which charts that move with cells are placed by; charts on
  // the sheet already are tied to the cells under them.
  void cellPositions(const CellPositions* cells);
  const CellPositions* cellPositions() const { return cells_; }
  // Rows (or columns) inserted before `at` (count > 0) move the cells charts are tied to;
  // deleted ones (count < 0) take a corner inside them to the first cell after them.
  void shift(bool rows, std::int32_t at, std::int32_t count);

  // Embeds `chart` (from a chart sheet or another sheet) under a new default name.
  ChartObject& adopt(std::unique_ptr<::platform::chart::Chart> chart, double left, double top,
                     double width, double height);
  std::unique_ptr<::platform::chart::Chart> release(ChartObject& object);
  void remove(ChartObject& object);
  long indexOf(const ChartObject& object) const;
  // Puts a chart at `index` (1-based) of the sheet's order, which is also the order charts are
  // drawn in, one over the other.
  void reorder(ChartObject& object, long index);

 private:
  std::string nextName();

  void leaveGroup(const ChartObject& object);

  std::vector<std::unique_ptr<ChartObject>> items_;
  std::vector<std::unique_ptr<ShapeGroup>> groups_;
  long lastNumber_ = 0;  // of chart and group names alike, as the host numbers its shapes
  bool protected_ = false;
  const SeriesDataSource* dataSource_ = nullptr;
  const CellPositions* cells_ = nullptr;
};

class ChartSheets;

// A chart sheet of the workbook.
class ChartSheet {
 public:
  ChartSheet(ChartSheets& owner, std::string name, std::unique_ptr<::platform::chart::Chart> chart);
  ChartSheet(const ChartSheet&) = delete;
  ChartSheet& operator=(const ChartSheet&) = delete;
  ~ChartSheet();

  const std::string& Name() const { return name_; }
  void Name(std::string v);
  ::platform::chart::Chart& Chart() { return *chart_; }
  void Delete();

  ChartSheets& owner() const { return *owner_; }

 private:
  friend class ChartSheets;
  ChartSheets* owner_;
  std::string name_;
  std::unique_ptr<::platform::chart::Chart> chart_;
};

// The chart sheets of a workbook (the host's Charts collection). Sheet names are unique in
// the whole workbook: the workbook passes a free name to Add, or checks the one Add makes.
class ChartSheets {
 public:
  ChartSheets() = default;
  ChartSheets(const ChartSheets&) = delete;
  ChartSheets& operator=(const ChartSheets&) = delete;
  ~ChartSheets();

  // A new chart sheet holding an empty chart, which becomes the selected chart; named
  // "ChartN" when no name is given.
  ::platform::chart::Chart& Add(std::string name = {});
  ChartSheet& Item(long index);
  ChartSheet& Item(std::string_view name);
  ChartSheet* find(std::string_view name) const;
  long Count() const { return static_cast<long>(items_.size()); }
  void dataSource(const SeriesDataSource* source);

  // "ChartN", N one past the last number given, not yet taken here.
  std::string nextName();
  ChartSheet& adopt(std::unique_ptr<::platform::chart::Chart> chart, std::string name);
  std::unique_ptr<::platform::chart::Chart> release(ChartSheet& sheet);
  void remove(ChartSheet& sheet);

 private:
  std::vector<std::unique_ptr<ChartSheet>> items_;
  long lastNumber_ = 0;
  const SeriesDataSource* dataSource_ = nullptr;
};

// Letter case does not count in names of chart objects and sheets (ASCII letters).
bool sameName(std::string_view a, std::string_view b);

}  // namespace platform::chart
