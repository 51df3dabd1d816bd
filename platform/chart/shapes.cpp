#include "platform/chart/shapes.h"

#include <algorithm>
#include <limits>

#include "platform/chart/chart_error.h"

namespace platform::chart {

namespace {

struct Span {
  double left, top, right, bottom;
};

Span spanOf(const ShapeGroup& g) {
  Span b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
  for (const ChartObject* o : g.items) {
    b.left = std::min(b.left, o->Left());
    b.top = std::min(b.top, o->Top());
    b.right = std::max(b.right, o->Left() + o->Width());
    b.bottom = std::max(b.bottom, o->Top() + o->Height());
  }
  if (g.items.empty()) b = {0, 0, 0, 0};
  return b;
}

void checkEditable(const ChartObjects& owner, const char* property) {
  if (owner.isProtected()) failSet(property, "Shape");
}

}  // namespace

// --- Shape ---------------------------------------------------------------------------------

std::string Shape::Name() const { return group_ ? group_->name : chart_->Name(); }

void Shape::Name(std::string v) {
  if (chart_) {
    chart_->Name(std::move(v));
    return;
  }
  if (v.empty() || owner_->nameTaken(v, group_)) failSet("Name", "Shape");
  group_->name = std::move(v);
}

double Shape::Left() const { return group_ ? spanOf(*group_).left : chart_->Left(); }
double Shape::Top() const { return group_ ? spanOf(*group_).top : chart_->Top(); }
double Shape::Width() const {
  if (!group_) return chart_->Width();
  Span b = spanOf(*group_);
  return b.right - b.left;
}
double Shape::Height() const {
  if (!group_) return chart_->Height();
  Span b = spanOf(*group_);
  return b.bottom - b.top;
}

void Shape::Left(double v) {
  checkEditable(*owner_, "Left");
  if (!group_) return chart_->Left(v);
  double by = v - Left();
  for (ChartObject* o : group_->items) o->Left(o->Left() + by);
}

void Shape::Top(double v) {
  checkEditable(*owner_, "Top");
  if (!group_) return chart_->Top(v);
  double by = v - Top();
  for (ChartObject* o : group_->items) o->Top(o->Top() + by);
}

void Shape::Width(double v) {
  checkEditable(*owner_, "Width");
  if (!group_) return chart_->Width(v);
  if (v < 0) failSet("Width", "Shape");
  const double left = Left(), old = Width();
  const double scale = old > 0 ? v / old : 1;
  for (ChartObject* o : group_->items) {
    o->Left(left + (o->Left() - left) * scale);
    o->Width(o->Width() * scale);
  }
}

void Shape::Height(double v) {
  checkEditable(*owner_, "Height");
  if (!group_) return chart_->Height(v);
  if (v < 0) failSet("Height", "Shape");
  const double top = Top(), old = Height();
  const double scale = old > 0 ? v / old : 1;
  for (ChartObject* o : group_->items) {
    o->Top(top + (o->Top() - top) * scale);
    o->Height(o->Height() * scale);
  }
}

void Shape::Delete() {
  if (group_)
    owner_->deleteGroup(*group_);
  else
    chart_->Delete();
}

ShapeRange Shape::GroupItems() const {
  if (!group_) failGet("GroupItems", "Shape");
  std::vector<Shape> items;
  for (ChartObject* o : group_->items) items.emplace_back(*owner_, *o);
  return ShapeRange(*owner_, std::move(items));
}

ShapeRange Shape::Ungroup() {
  if (!group_) failMethod("Ungroup", "Shape");
  ShapeRange items = GroupItems();
  owner_->ungroup(*group_);
  group_ = nullptr;
  return items;
}

// --- ShapeRange ----------------------------------------------------------------------------

Shape ShapeRange::Item(long index) const {
  if (index < 1 || index > Count()) failMethod("Item", "ShapeRange");
  return shapes_[static_cast<std::size_t>(index - 1)];
}

Shape ShapeRange::Group() {
  std::vector<ChartObject*> charts;
  std::vector<ShapeGroup*> groups;
  for (const Shape& s : shapes_) {
    if (s.chartObject()) charts.push_back(s.chartObject());
    if (ShapeGroup* g = s.group()) {
      charts.insert(charts.end(), g->items.begin(), g->items.end());
      groups.push_back(g);
    }
  }
  // A group taken in gives its charts to the new one.
  if (charts.size() < 2 || owner_->isProtected()) failMethod("Group", "ShapeRange");
  for (ShapeGroup* g : groups) owner_->ungroup(*g);
  return Shape(*owner_, owner_->group(charts));
}

// --- Shapes --------------------------------------------------------------------------------

std::vector<Shape> Shapes::all() const {
  std::vector<Shape> out;
  std::vector<const ShapeGroup*> listed;
  for (ChartObject& o : *charts_) {
    ShapeGroup* g = charts_->groupOf(o);
    if (g == nullptr) {
      out.emplace_back(*charts_, o);
    } else if (std::find(listed.begin(), listed.end(), g) == listed.end()) {
      listed.push_back(g);
      out.emplace_back(*charts_, *g);
    }
  }
  return out;
}

Shape Shapes::Item(long index) const {
  std::vector<Shape> shapes = all();
  if (index < 1 || index > static_cast<long>(shapes.size())) failMethod("Item", "Shapes");
  return shapes[static_cast<std::size_t>(index - 1)];
}

Shape Shapes::Item(std::string_view name) const {
  if (ShapeGroup* g = charts_->findGroup(name)) return Shape(*charts_, *g);
  if (ChartObject* o = charts_->find(name)) return Shape(*charts_, *o);
  failMethod("Item", "Shapes");
}

ShapeRange Shapes::Range(const std::vector<std::string>& names) const {
  std::vector<Shape> shapes;
  for (const std::string& n : names) shapes.push_back(Item(n));
  return ShapeRange(*charts_, std::move(shapes));
}

ShapeRange Shapes::Range(std::initializer_list<std::string_view> names) const {
  return Range(std::vector<std::string>(names.begin(), names.end()));
}

}  // namespace platform::chart
