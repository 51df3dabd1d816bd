#pragma once
// A worksheet's Shapes: its drawings as the host lists them, the charts that stand alone and
// the groups of charts, each a shape with a name, a type and a place. A chart inside a group
// stays one of the sheet's chart objects (where the host lists it among the group's items
// only), so everything that draws or saves chart objects draws and saves it; the group adds
// that its charts move, size and go as one.
//
//   sheet.shapes().Range({"TavoxStat_SPCXHHChart", "TavoxStat_SPCAvgChart"}).Group();

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/chart/chart_objects.h"

namespace platform::chart {

// MsoShapeType values of the shapes the sheet holds.
inline constexpr int msoChart = 3;
inline constexpr int msoGroup = 6;

class ShapeRange;

// One shape: a chart object or a group. A small handle; it stays valid while its drawing does.
class Shape {
 public:
  Shape(ChartObjects& owner, ChartObject& chart) : owner_(&owner), chart_(&chart) {}
  Shape(ChartObjects& owner, ShapeGroup& group) : owner_(&owner), group_(&group) {}

  std::string Name() const;
  // The host refuses an empty name and one another shape of the sheet has.
  void Name(std::string v);
  int Type() const { return group_ ? msoGroup : msoChart; }
  // In points. A group spans its charts; moving it moves them, sizing it scales their places
  // and sizes from its top-left corner.
  double Left() const;
  void Left(double v);
  double Top() const;
  void Top(double v);
  double Width() const;
  void Width(double v);
  double Height() const;
  void Height(double v);
  // A group goes with its charts.
  void Delete();
  // The charts of a group; the host refuses it for a shape that is no group.
  ShapeRange GroupItems() const;
  // Dissolves a group into its charts, which it returns; refused for a shape that is no group.
  ShapeRange Ungroup();

  ChartObject* chartObject() const { return chart_; }
  ShapeGroup* group() const { return group_; }

 private:
  ChartObjects* owner_;
  ChartObject* chart_ = nullptr;
  ShapeGroup* group_ = nullptr;
};

// Some shapes of one sheet, as Shapes.Range hands them out.
class ShapeRange {
 public:
  ShapeRange(ChartObjects& owner, std::vector<Shape> shapes) : owner_(&owner), shapes_(std::move(shapes)) {}
  long Count() const { return static_cast<long>(shapes_.size()); }
  Shape Item(long index) const;  // 1-based
  // One new group of the range's charts (a group in the range gives its charts); the host
  // names it "Group N".
  Shape Group();
  auto begin() const { return shapes_.begin(); }
  auto end() const { return shapes_.end(); }

 private:
  ChartObjects* owner_;
  std::vector<Shape> shapes_;
};

// The Shapes collection of one sheet, in the order of its charts, each group at the place of
// its first chart.
class Shapes {
 public:
  explicit Shapes(ChartObjects& charts) : charts_(&charts) {}
  long Count() const { return static_cast<long>(all().size()); }
  Shape Item(long index) const;             // 1-based
  Shape Item(std::string_view name) const;  // letter case does not count
  // The shapes named, in the order given; the host refuses a name it does not hold.
  ShapeRange Range(const std::vector<std::string>& names) const;
  ShapeRange Range(std::initializer_list<std::string_view> names) const;
  std::vector<Shape> all() const;

 private:
  ChartObjects* charts_;
};

}  // namespace platform::chart
