#include "platform/chart/chart_objects.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/chart/chart_error.h"
#include "platform/formula/reference.h"

namespace platform::chart {

namespace {

// Size of a chart the host embeds without being told where: 5 by 3 inches at the sheet's
// top-left corner. The add-in always sizes and places its charts afterwards.
constexpr double kDefaultWidth = 360;
constexpr double kDefaultHeight = 216;

}  // namespace

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// --- ChartObject ------------------------------------------------------------------------

ChartObject::ChartObject(ChartObjects& owner, std::string name,
                         std::unique_ptr<::platform::chart::Chart> chart)
    : owner_(&owner), name_(std::move(name)), chart_(std::move(chart)) {
  chart_->object_ = this;
  chart_->sheet_ = nullptr;
}

ChartObject::~ChartObject() = default;

void ChartObject::Name(std::string v) {
  if (v.empty() || owner_->nameTaken(v, this)) failSet("Name", "ChartObject");
  name_ = std::move(v);
}

const CellPositions* ChartObject::cells() const { return owner_->cellPositions(); }

double ChartObject::Left() const {
  const CellPositions* c = cells();
  return c && placement_ != xlFreeFloating ? c->x(from_) : left_;
}

double ChartObject::Top() const {
  const CellPositions* c = cells();
  return c && placement_ != xlFreeFloating ? c->y(from_) : top_;
}

double ChartObject::Width() const {
  const CellPositions* c = cells();
  return c && placement_ == xlMoveAndSize ? std::max(0.0, c->x(to_) - c->x(from_)) : width_;
}

double ChartObject::Height() const {
  const CellPositions* c = cells();
  return c && placement_ == xlMoveAndSize ? std::max(0.0, c->y(to_) - c->y(from_)) : height_;
}

void ChartObject::place(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (const CellPositions* c = cells()) {
    from_ = c->anchorAt(left, top);
    to_ = c->anchorAt(left + width, top + height);
  }
}

void ChartObject::anchor(const CellAnchor& from, const CellAnchor& to) {
  from_ = from;
  to_ = to;
}

void ChartObject::Left(double v) { place(v, Top(), Width(), Height()); }

void ChartObject::Top(double v) { place(Left(), v, Width(), Height()); }

void ChartObject::Width(double v) {
  if (v < 0) failSet("Width", "ChartObject");
  place(Left(), Top(), v, Height());
}

void ChartObject::Height(double v) {
  if (v < 0) failSet("Height", "ChartObject");
  place(Left(), Top(), Width(), v);
}

void ChartObject::Placement(int v) {
  if (v != xlFreeFloating && v != xlMove && v != xlMoveAndSize) failSet("Placement", "ChartObject");
  const double left = Left(), top = Top(), width = Width(), height = Height();
  placement_ = v;
  place(left, top, width, height);
}

long ChartObject::Index() const { return owner_->indexOf(*this); }

void ChartObject::Delete() {
  if (owner_->isProtected()) failMethod("Delete", "ChartObject");
  owner_->remove(*this);
}

// --- ChartObjects -----------------------------------------------------------------------

ChartObjects::~ChartObjects() = default;

std::string ChartObjects::nextName() {
  std::string name;
  do {
    name = "Chart " + std::to_string(++lastNumber_);
  } while (nameTaken(name));
  return name;
}

bool ChartObjects::nameTaken(std::string_view name, const void* except) const {
  for (const auto& o : items_)
    if (o.get() != except && sameName(o->Name(), name)) return true;
  for (const auto& g : groups_)
    if (g.get() != except && sameName(g->name, name)) return true;
  return false;
}

ShapeGroup& ChartObjects::group(const std::vector<ChartObject*>& items, std::string name) {
  if (protected_ || items.size() < 2) failMethod("Group", "ShapeRange");
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == nullptr || &items[i]->owner() != this || groupOf(*items[i]) != nullptr)
      failMethod("Group", "ShapeRange");
    for (std::size_t j = 0; j < i; ++j)
      if (items[j] == items[i]) failMethod("Group", "ShapeRange");
  }
  if (name.empty()) {
    do {
      name = "Group " + std::to_string(++lastNumber_);
    } while (nameTaken(name));
  } else if (nameTaken(name)) {
    failMethod("Group", "ShapeRange");
  }
  groups_.push_back(std::make_unique<ShapeGroup>(ShapeGroup{std::move(name), items}));
  return *groups_.back();
}

void ChartObjects::ungroup(ShapeGroup& group) {
  if (protected_) failMethod("Ungroup", "Shape");
  std::erase_if(groups_, [&](const auto& g) { return g.get() == &group; });
}

void ChartObjects::deleteGroup(ShapeGroup& group) {
  if (protected_) failMethod("Delete", "Shape");
  std::vector<ChartObject*> items = group.items;
  std::erase_if(groups_, [&](const auto& g) { return g.get() == &group; });
  for (ChartObject* o : items) remove(*o);
}

ShapeGroup* ChartObjects::groupOf(const ChartObject& object) const {
  for (const auto& g : groups_)
    if (std::find(g->items.begin(), g->items.end(), &object) != g->items.end()) return g.get();
  return nullptr;
}

ShapeGroup* ChartObjects::findGroup(std::string_view name) const {
  for (const auto& g : groups_)
    if (sameName(g->name, name)) return g.get();
  return nullptr;
}

// A chart that leaves the sheet leaves its group; a group of one is no group.
void ChartObjects::leaveGroup(const ChartObject& object) {
  ShapeGroup* g = groupOf(object);
  if (g == nullptr) return;
  std::erase(g->items, &object);
  if (g->items.size() < 2) std::erase_if(groups_, [&](const auto& p) { return p.get() == g; });
}

ChartObject& ChartObjects::Add(double Left, double Top, double Width, double Height) {
  if (protected_ || Width < 0 || Height < 0) failMethod("Add", "ChartObjects");
  return adopt(std::make_unique<::platform::chart::Chart>(), Left, Top, Width, Height);
}

ChartObject& ChartObjects::adopt(std::unique_ptr<::platform::chart::Chart> chart, double left,
                                 double top, double width, double height) {
  if (protected_) failMethod("Add", "ChartObjects");
  if (dataSource_ != nullptr) chart->dataSource(dataSource_);
  items_.push_back(std::make_unique<ChartObject>(*this, nextName(), std::move(chart)));
  ChartObject& o = *items_.back();
  o.place(left, top, width, height);
  return o;
}

std::unique_ptr<::platform::chart::Chart> ChartObjects::release(ChartObject& object) {
  leaveGroup(object);
  std::unique_ptr<::platform::chart::Chart> chart = std::move(object.chart_);
  chart->object_ = nullptr;
  std::erase_if(items_, [&](const auto& p) { return p.get() == &object; });
  return chart;
}

void ChartObjects::remove(ChartObject& object) {
  leaveGroup(object);
  std::erase_if(items_, [&](const auto& p) { return p.get() == &object; });
}

ChartObject& ChartObjects::Item(long index) {
  if (index < 1 || index > Count()) failMethod("ChartObjects", "Worksheet");
  return *items_[index - 1];
}

ChartObject& ChartObjects::Item(std::string_view name) {
  ChartObject* o = find(name);
  if (o == nullptr) failMethod("ChartObjects", "Worksheet");
  return *o;
}

ChartObject* ChartObjects::find(std::string_view name) const {
  for (const auto& o : items_) {
    if (sameName(o->Name(), name)) return o.get();
  }
  return nullptr;
}

void ChartObjects::Delete() {
  if (protected_) failMethod("Delete", "ChartObjects");
  groups_.clear();
  items_.clear();
}

long ChartObjects::indexOf(const ChartObject& object) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].get() == &object) return static_cast<long>(i) + 1;
  }
  return 0;
}

void ChartObjects::reorder(ChartObject& object, long index) {
  auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == items_.end()) return;
  std::unique_ptr<ChartObject> held = std::move(*it);
  items_.erase(it);
  const long at = std::clamp(index, 1L, static_cast<long>(items_.size()) + 1);
  items_.insert(items_.begin() + (at - 1), std::move(held));
}

void ChartObjects::dataSource(const SeriesDataSource* source) {
  dataSource_ = source;
  for (const auto& o : items_) o->chart_->dataSource(source);
}

void ChartObjects::cellPositions(const CellPositions* cells) {
  std::vector<std::array<double, 4>> rects;
  for (const auto& o : items_) rects.push_back({o->Left(), o->Top(), o->Width(), o->Height()});
  cells_ = cells;
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->place(rects[i][0], rects[i][1], rects[i][2], rects[i][3]);
}

void ChartObjects::shift(bool rows, std::int32_t at, std::int32_t count) {
  auto move = [&](CellAnchor& a) {
    std::int32_t& index = rows ? a.row : a.col;
    double& offset = rows ? a.rowOffset : a.colOffset;
    if (index < at) return;
    if (count < 0 && index < at - count) {
      index = at;
      offset = 0;
      return;
    }
    const std::int32_t limit = rows ? formula::kMaxRows : formula::kMaxCols;
    index = std::clamp(index + count, 0, limit - 1);
  };
  for (const auto& o : items_) {
    move(o->from_);
    move(o->to_);
  }
}

// --- ChartSheet(s) ----------------------------------------------------------------------

ChartSheet::ChartSheet(ChartSheets& owner, std::string name,
                       std::unique_ptr<::platform::chart::Chart> chart)
    : owner_(&owner), name_(std::move(name)), chart_(std::move(chart)) {
  chart_->sheet_ = this;
  chart_->object_ = nullptr;
}

ChartSheet::~ChartSheet() = default;

void ChartSheet::Name(std::string v) {
  ChartSheet* other = owner_->find(v);
  if (v.empty() || (other != nullptr && other != this)) failSet("Name", "Chart");
  name_ = std::move(v);
}

void ChartSheet::Delete() { owner_->remove(*this); }

ChartSheets::~ChartSheets() = default;

std::string ChartSheets::nextName() {
  std::string name;
  do {
    name = "Chart" + std::to_string(++lastNumber_);
  } while (find(name) != nullptr);
  return name;
}

Chart& ChartSheets::Add(std::string name) {
  if (name.empty()) {
    name = nextName();
  } else if (find(name) != nullptr) {
    failMethod("Add", "Sheets");
  }
  ChartSheet& sheet = adopt(std::make_unique<::platform::chart::Chart>(), std::move(name));
  sheet.Chart().Select();
  return sheet.Chart();
}

ChartSheet& ChartSheets::adopt(std::unique_ptr<::platform::chart::Chart> chart, std::string name) {
  if (dataSource_ != nullptr) chart->dataSource(dataSource_);
  items_.push_back(std::make_unique<ChartSheet>(*this, std::move(name), std::move(chart)));
  return *items_.back();
}

std::unique_ptr<::platform::chart::Chart> ChartSheets::release(ChartSheet& sheet) {
  std::unique_ptr<::platform::chart::Chart> chart = std::move(sheet.chart_);
  chart->sheet_ = nullptr;
  remove(sheet);
  return chart;
}

void ChartSheets::remove(ChartSheet& sheet) {
  std::erase_if(items_, [&](const auto& p) { return p.get() == &sheet; });
}

ChartSheet& ChartSheets::Item(long index) {
  if (index < 1 || index > Count()) failMethod("Charts", "Workbook");
  return *items_[index - 1];
}

ChartSheet& ChartSheets::Item(std::string_view name) {
  ChartSheet* s = find(name);
  if (s == nullptr) failMethod("Charts", "Workbook");
  return *s;
}

ChartSheet* ChartSheets::find(std::string_view name) const {
  for (const auto& s : items_) {
    if (sameName(s->Name(), name)) return s.get();
  }
  return nullptr;
}

void ChartSheets::dataSource(const SeriesDataSource* source) {
  dataSource_ = source;
  for (const auto& s : items_) s->chart_->dataSource(source);
}

// --- Location ---------------------------------------------------------------------------

Chart& Chart::Location(int where, ChartObjects& sheet) {
  if (where != xlLocationAsObject || sheet.isProtected()) failMethod("Location", "Chart");
  if (object_ != nullptr && &object_->owner() == &sheet) {
    selected_ = true;
    return *this;
  }
  double left = 0, top = 0, width = kDefaultWidth, height = kDefaultHeight;
  std::unique_ptr<Chart> self;
  if (object_ != nullptr) {
    // From another worksheet: the chart keeps its rectangle.
    ChartObject& from = *object_;
    if (from.owner().isProtected()) failMethod("Location", "Chart");
    left = from.Left();
    top = from.Top();
    width = from.Width();
    height = from.Height();
    self = from.owner().release(from);
  } else if (sheet_ != nullptr) {
    ChartSheet& from = *sheet_;
    self = from.owner().release(from);
  } else {
    failMethod("Location", "Chart");
  }
  sheet.adopt(std::move(self), left, top, width, height);
  selected_ = true;
  return *this;
}

Chart& Chart::Location(int where, ChartSheets& workbookCharts, const std::string& name) {
  if (where != xlLocationAsNewSheet) failMethod("Location", "Chart");
  if (sheet_ != nullptr && &sheet_->owner() == &workbookCharts) {
    if (!name.empty()) sheet_->Name(name);
    selected_ = true;
    return *this;
  }
  if (object_ == nullptr) failMethod("Location", "Chart");
  if (!name.empty() && workbookCharts.find(name) != nullptr) failMethod("Location", "Chart");
  ChartObject& from = *object_;
  if (from.owner().isProtected()) failMethod("Location", "Chart");
  std::unique_ptr<Chart> self = from.owner().release(from);
  workbookCharts.adopt(std::move(self), name.empty() ? workbookCharts.nextName() : name);
  selected_ = true;
  return *this;
}

}  // namespace platform::chart
