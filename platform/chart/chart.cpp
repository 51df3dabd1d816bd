#include "platform/chart/chart.h"

#include <algorithm>

#include "platform/chart/chart_error.h"

namespace platform::chart {

bool isChartType(int type) {
  switch (type) {
    case xl3DArea:
    case xl3DAreaStacked:
    case xl3DAreaStacked100:
    case xl3DBarClustered:
    case xl3DBarStacked:
    case xl3DBarStacked100:
    case xl3DColumn:
    case xl3DColumnClustered:
    case xl3DColumnStacked:
    case xl3DColumnStacked100:
    case xl3DLine:
    case xl3DPie:
    case xl3DPieExploded:
    case xlArea:
    case xlAreaStacked:
    case xlAreaStacked100:
    case xlBarClustered:
    case xlBarOfPie:
    case xlBarStacked:
    case xlBarStacked100:
    case xlBubble:
    case xlBubble3DEffect:
    case xlColumnClustered:
    case xlColumnStacked:
    case xlColumnStacked100:
    case xlConeBarClustered:
    case xlConeBarStacked:
    case xlConeBarStacked100:
    case xlConeCol:
    case xlConeColClustered:
    case xlConeColStacked:
    case xlConeColStacked100:
    case xlCylinderBarClustered:
    case xlCylinderBarStacked:
    case xlCylinderBarStacked100:
    case xlCylinderCol:
    case xlCylinderColClustered:
    case xlCylinderColStacked:
    case xlCylinderColStacked100:
    case xlDoughnut:
    case xlDoughnutExploded:
    case xlLine:
    case xlLineMarkers:
    case xlLineMarkersStacked:
    case xlLineMarkersStacked100:
    case xlLineStacked:
    case xlLineStacked100:
    case xlPie:
    case xlPieExploded:
    case xlPieOfPie:
    case xlPyramidBarClustered:
    case xlPyramidBarStacked:
    case xlPyramidBarStacked100:
    case xlPyramidCol:
    case xlPyramidColClustered:
    case xlPyramidColStacked:
    case xlPyramidColStacked100:
    case xlRadar:
    case xlRadarFilled:
    case xlRadarMarkers:
    case xlStockHLC:
    case xlStockOHLC:
    case xlStockVHLC:
    case xlStockVOHLC:
    case xlSurface:
    case xlSurfaceTopView:
    case xlSurfaceTopViewWireframe:
    case xlSurfaceWireframe:
    case xlXYScatter:
    case xlXYScatterLines:
    case xlXYScatterLinesNoMarkers:
    case xlXYScatterSmooth:
    case xlXYScatterSmoothNoMarkers:
      return true;
    default:
      return false;
  }
}

ChartFamily chartFamily(int type) {
  switch (type) {
    case xlArea:
    case xlAreaStacked:
    case xlAreaStacked100:
    case xl3DArea:
    case xl3DAreaStacked:
    case xl3DAreaStacked100:
      return ChartFamily::Area;
    case xlBarClustered:
    case xlBarStacked:
    case xlBarStacked100:
    case xl3DBarClustered:
    case xl3DBarStacked:
    case xl3DBarStacked100:
    case xlConeBarClustered:
    case xlConeBarStacked:
    case xlConeBarStacked100:
    case xlCylinderBarClustered:
    case xlCylinderBarStacked:
    case xlCylinderBarStacked100:
    case xlPyramidBarClustered:
    case xlPyramidBarStacked:
    case xlPyramidBarStacked100:
      return ChartFamily::Bar;
    case xlLine:
    case xlLineMarkers:
    case xlLineMarkersStacked:
    case xlLineMarkersStacked100:
    case xlLineStacked:
    case xlLineStacked100:
    case xl3DLine:
      return ChartFamily::Line;
    case xlPie:
    case xlPieExploded:
    case xlPieOfPie:
    case xlBarOfPie:
    case xl3DPie:
    case xl3DPieExploded:
      return ChartFamily::Pie;
    case xlDoughnut:
    case xlDoughnutExploded:
      return ChartFamily::Doughnut;
    case xlRadar:
    case xlRadarFilled:
    case xlRadarMarkers:
      return ChartFamily::Radar;
    case xlXYScatter:
    case xlXYScatterLines:
    case xlXYScatterLinesNoMarkers:
    case xlXYScatterSmooth:
    case xlXYScatterSmoothNoMarkers:
      return ChartFamily::XY;
    case xlBubble:
    case xlBubble3DEffect:
      return ChartFamily::Bubble;
    case xlStockHLC:
    case xlStockOHLC:
    case xlStockVHLC:
    case xlStockVOHLC:
      return ChartFamily::Stock;
    case xlSurface:
    case xlSurfaceTopView:
    case xlSurfaceTopViewWireframe:
    case xlSurfaceWireframe:
      return ChartFamily::Surface;
    default:
      return ChartFamily::Column;
  }
}

bool chartTypeHasAxes(int type) {
  ChartFamily f = chartFamily(type);
  return f != ChartFamily::Pie && f != ChartFamily::Doughnut;
}

bool chartTypeShowsMarkers(int type) {
  switch (type) {
    case xlLineMarkers:
    case xlLineMarkersStacked:
    case xlLineMarkersStacked100:
    case xlXYScatter:
    case xlXYScatterLines:
    case xlXYScatterSmooth:
    case xlRadarMarkers:
      return true;
    default:
      return false;
  }
}

// --- areas and legend -------------------------------------------------------------------

void ChartArea::ClearFormats() {
  fill_.Visible(msoTrue);
  fill_.setColor(0, ColorValue{});
  fill_.setColor(1, ColorValue{});
  fill_.Solid();
  border_.LineStyle(xlAutomatic);
  border_.setColor(0, ColorValue{});
}

void PlotArea::ClearFormats() {
  fill_.Visible(msoFalse);
  border_.LineStyle(xlLineStyleNone);
}

void PlotArea::Width(double v) {
  if (v < 0) failSet("Width", "PlotArea");
  outer_.width = v;
}
void PlotArea::Height(double v) {
  if (v < 0) failSet("Height", "PlotArea");
  outer_.height = v;
}
void PlotArea::InsideWidth(double v) {
  if (v < 0) failSet("InsideWidth", "PlotArea");
  inner_.width = v;
}
void PlotArea::InsideHeight(double v) {
  if (v < 0) failSet("InsideHeight", "PlotArea");
  inner_.height = v;
}

void Legend::Position(int v) {
  switch (v) {
    case xlLegendPositionBottom:
    case xlLegendPositionCorner:
    case xlLegendPositionCustom:
    case xlLegendPositionLeft:
    case xlLegendPositionRight:
    case xlLegendPositionTop:
      position_ = v;
      return;
    default:
      failSet("Position", "Legend");
  }
}

LegendEntry Legend::LegendEntries(long index) {
  if (index < 1) failMethod("LegendEntries", "Legend");
  return LegendEntry(*this, index);
}

void LegendEntry::Delete() { legend_->deleteEntry(index_); }

// --- chart groups -----------------------------------------------------------------------

ChartGroup::ChartGroup(ChartFamily family, int axisGroup)
    : family_(family),
      axisGroup_(axisGroup),
      varyByCategories_(family == ChartFamily::Pie || family == ChartFamily::Doughnut) {}

void Chart::DisplayBlanksAs(int v) {
  if (v != xlNotPlotted && v != xlZero && v != xlInterpolated) failSet("DisplayBlanksAs", "Chart");
  displayBlanksAs_ = v;
}

void ChartGroup::GapWidth(int v) {
  if (v < 0 || v > 500) failSet("GapWidth", "ChartGroup");
  gapWidth_ = v;
}
void ChartGroup::Overlap(int v) {
  if (v < -100 || v > 100) failSet("Overlap", "ChartGroup");
  overlap_ = v;
}
UpDownBars& ChartGroup::UpBars() {
  if (!hasUpDownBars_) failGet("UpBars", "ChartGroup");
  return up_;
}
UpDownBars& ChartGroup::DownBars() {
  if (!hasUpDownBars_) failGet("DownBars", "ChartGroup");
  return down_;
}
void ChartGroup::FirstSliceAngle(int v) {
  if (v < 0 || v > 360) failSet("FirstSliceAngle", "ChartGroup");
  firstSliceAngle_ = v;
}
void ChartGroup::DoughnutHoleSize(int v) {
  if (v < 10 || v > 90) failSet("DoughnutHoleSize", "ChartGroup");
  doughnutHoleSize_ = v;
}

long ChartGroupsCollection::Count() const { return static_cast<long>(c_->chartGroupKeys().size()); }

ChartGroup& ChartGroupsCollection::Item(long index) {
  auto keys = c_->chartGroupKeys();
  if (index < 1 || index > static_cast<long>(keys.size())) failMethod("ChartGroups", "Chart");
  return c_->chartGroup(keys[index - 1].first, keys[index - 1].second);
}

// --- Chart ------------------------------------------------------------------------------

Chart::Chart() : title_(&chartArea_.Font()), legend_(&chartArea_.Font()), series_(*this) {
  for (int g = 0; g < 2; ++g) {
    for (int t = 0; t < 2; ++t) axes_[g][t] = std::make_unique<Axis>(*this, t + 1, g + 1);
  }
}

Chart::~Chart() = default;

void Chart::ChartType(int type) {
  if (!isChartType(type)) failSet("ChartType", "Chart");
  chartType_ = type;
  for (const auto& s : series_) s->chartType_.reset();
}

ChartTitle& Chart::ChartTitle() {
  if (!hasTitle_) failGet("ChartTitle", "Chart");
  return title_;
}

Legend& Chart::Legend() {
  if (!hasLegend_) failGet("Legend", "Chart");
  return legend_;
}

bool Chart::HasAxis(int type, int group) const {
  if (type != xlCategory && type != xlValue) return false;
  if (group != xlPrimary && group != xlSecondary) return false;
  if (!chartTypeHasAxes(chartType_)) return false;
  return hasAxis_[group - 1][type - 1];
}

void Chart::HasAxis(int type, int group, bool v) {
  if ((type != xlCategory && type != xlValue) || (group != xlPrimary && group != xlSecondary) ||
      !chartTypeHasAxes(chartType_)) {
    failSet("HasAxis", "Chart");
  }
  hasAxis_[group - 1][type - 1] = v;
}

Axis& Chart::Axes(int type, int group) {
  if (!HasAxis(type, group)) failMethod("Axes", "Chart");
  return *axes_[group - 1][type - 1];
}

const Axis* Chart::axis(int type, int group) const {
  if (!HasAxis(type, group)) return nullptr;
  return axes_[group - 1][type - 1].get();
}

const Axis* Chart::axisIncludingHidden(int type, int group) const {
  if ((type != xlCategory && type != xlValue) || (group != xlPrimary && group != xlSecondary)) return nullptr;
  if (!chartTypeHasAxes(chartType_)) return nullptr;
  return axes_[group - 1][type - 1].get();
}

void Chart::seriesAxisGroupChanged() {
  bool anySecondary = std::any_of(series_.begin(), series_.end(),
                                  [](const auto& s) { return s->AxisGroup() == xlSecondary; });
  if (anySecondary && !hadSecondary_) hasAxis_[1][xlValue - 1] = true;
  if (!anySecondary && hadSecondary_) hasAxis_[1][0] = hasAxis_[1][1] = false;
  hadSecondary_ = anySecondary;
}

std::vector<std::pair<ChartFamily, int>> Chart::chartGroupKeys() const {
  std::vector<std::pair<ChartFamily, int>> keys;
  for (int group : {int(xlPrimary), int(xlSecondary)}) {
    for (const auto& s : series_) {
      if (s->AxisGroup() != group) continue;
      std::pair<ChartFamily, int> key{chartFamily(s->ChartType()), group};
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
  }
  // A chart without series still has the group of its own type.
  if (keys.empty()) keys.emplace_back(chartFamily(chartType_), int(xlPrimary));
  return keys;
}

ChartGroup& Chart::chartGroup(ChartFamily family, int axisGroup) {
  auto& g = groups_[{family, axisGroup}];
  if (!g) g = std::make_unique<ChartGroup>(family, axisGroup);
  return *g;
}

ChartObject& Chart::Parent() {
  if (object_ == nullptr) failGet("Parent", "Chart");
  return *object_;
}

}  // namespace platform::chart
