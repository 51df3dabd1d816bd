#pragma once
// A chart as data: its type, series, axes, titles, legend, areas and chart groups. Nothing
// here draws; the workbench and the xlsx writer render from it and resolve series text
// through the chart's SeriesDataSource.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/chart/axis.h"
#include "platform/chart/constants.h"
#include "platform/chart/format.h"
#include "platform/chart/series.h"
#include "platform/chart/series_data.h"
#include "platform/chart/text.h"

namespace platform::chart {

class ChartObject;
class ChartObjects;
class ChartSheet;
class ChartSheets;

bool isChartType(int type);
// Pie and doughnut charts have no axes.
bool chartTypeHasAxes(int type);
// The line, scatter and radar types whose series show markers unless their marker style is none.
bool chartTypeShowsMarkers(int type);

// Series of one kind on one axis group form a chart group; the kind of a chart type.
enum class ChartFamily {
  Area,
  Bar,
  Column,
  Line,
  Pie,
  Doughnut,
  Radar,
  XY,
  Bubble,
  Stock,
  Surface
};
ChartFamily chartFamily(int type);

class ChartArea {
 public:
  ChartArea() = default;
  ChartArea(const ChartArea&) = delete;
  ChartArea& operator=(const ChartArea&) = delete;

  // The chart-wide font: what is set here reaches every text of the chart set before.
  ::platform::chart::Font& Font() { return font_; }
  const ::platform::chart::Font& Font() const { return font_; }
  bool AutoScaleFont() const { return autoScaleFont_; }
  void AutoScaleFont(bool v) { autoScaleFont_ = v; }
  FillFormat& Fill() { return fill_; }
  const FillFormat& Fill() const { return fill_; }
  ::platform::chart::Interior Interior() { return ::platform::chart::Interior(fill_); }
  ::platform::chart::Border& Border() { return border_; }
  const ::platform::chart::Border& Border() const { return border_; }
  ChartFormat Format() { return ChartFormat(border_, fill_); }
  // Back to the host's automatic fill and border.
  void ClearFormats();

 private:
  ::platform::chart::Font font_;
  bool autoScaleFont_ = true;
  FillFormat fill_;
  ::platform::chart::Border border_;
};

// A rectangle in points inside the chart area; the host lays it out until it is set.
struct Box {
  std::optional<double> left, top, width, height;
};

class PlotArea {
 public:
  PlotArea() = default;
  PlotArea(const PlotArea&) = delete;
  PlotArea& operator=(const PlotArea&) = delete;

  FillFormat& Fill() { return fill_; }
  const FillFormat& Fill() const { return fill_; }
  ::platform::chart::Interior Interior() { return ::platform::chart::Interior(fill_); }
  ::platform::chart::Border& Border() { return border_; }
  const ::platform::chart::Border& Border() const { return border_; }
  ChartFormat Format() { return ChartFormat(border_, fill_); }
  // No fill and no border of its own.
  void ClearFormats();

  double Left() const { return outer_.left.value_or(0); }
  void Left(double v) { outer_.left = v; }
  double Top() const { return outer_.top.value_or(0); }
  void Top(double v) { outer_.top = v; }
  double Width() const { return outer_.width.value_or(0); }
  void Width(double v);
  double Height() const { return outer_.height.value_or(0); }
  void Height(double v);
  double InsideLeft() const { return inner_.left.value_or(0); }
  void InsideLeft(double v) { inner_.left = v; }
  double InsideTop() const { return inner_.top.value_or(0); }
  void InsideTop(double v) { inner_.top = v; }
  double InsideWidth() const { return inner_.width.value_or(0); }
  void InsideWidth(double v);
  double InsideHeight() const { return inner_.height.value_or(0); }
  void InsideHeight(double v);
  const Box& outer() const { return outer_; }
  const Box& inner() const { return inner_; }

 private:
  FillFormat fill_;
  ::platform::chart::Border border_;
  Box outer_, inner_;
};

class Legend;

class LegendEntry {
 public:
  LegendEntry(Legend& legend, long index) : legend_(&legend), index_(index) {}
  void Delete();

 private:
  Legend* legend_;
  long index_;
};

class Legend {
 public:
  explicit Legend(const ::platform::chart::Font* chartAreaFont) : font_(chartAreaFont) {}
  Legend(const Legend&) = delete;
  Legend& operator=(const Legend&) = delete;

  int Position() const { return position_; }
  void Position(int v);
  ::platform::chart::Font& Font() { return font_; }
  const ::platform::chart::Font& Font() const { return font_; }
  bool AutoScaleFont() const { return autoScaleFont_; }
  void AutoScaleFont(bool v) { autoScaleFont_ = v; }
  double Left() const { return box_.left.value_or(0); }
  void Left(double v) { box_.left = v; }
  double Top() const { return box_.top.value_or(0); }
  void Top(double v) { box_.top = v; }
  double Width() const { return box_.width.value_or(0); }
  void Width(double v) { box_.width = v; }
  double Height() const { return box_.height.value_or(0); }
  void Height(double v) { box_.height = v; }
  const Box& box() const { return box_; }
  FillFormat& Fill() { return fill_; }
  ::platform::chart::Interior Interior() { return ::platform::chart::Interior(fill_); }
  ::platform::chart::Border& Border() { return border_; }
  ChartFormat Format() { return ChartFormat(border_, fill_); }

  // Entry i (1-based, in legend order); deleting one hides it from the legend only.
  LegendEntry LegendEntries(long index);
  const std::set<long>& deletedEntries() const { return deleted_; }
  void deleteEntry(long index) { deleted_.insert(index); }

 private:
  int position_ = xlLegendPositionRight;
  ::platform::chart::Font font_;
  bool autoScaleFont_ = true;
  Box box_;
  FillFormat fill_;
  ::platform::chart::Border border_;
  std::set<long> deleted_;
};

// Up or down bars of a line chart group.
class UpDownBars {
 public:
  UpDownBars() = default;
  UpDownBars(const UpDownBars&) = delete;
  UpDownBars& operator=(const UpDownBars&) = delete;
  FillFormat& Fill() { return fill_; }
  ::platform::chart::Interior Interior() { return ::platform::chart::Interior(fill_); }
  ::platform::chart::Border& Border() { return border_; }
  ChartFormat Format() { return ChartFormat(border_, fill_); }

 private:
  FillFormat fill_;
  ::platform::chart::Border border_;
};

class ChartGroup {
 public:
  ChartGroup(ChartFamily family, int axisGroup);
  ChartGroup(const ChartGroup&) = delete;
  ChartGroup& operator=(const ChartGroup&) = delete;

  ChartFamily family() const { return family_; }
  int AxisGroup() const { return axisGroup_; }
  int GapWidth() const { return gapWidth_; }  // percent of a bar's width, 0 to 500
  void GapWidth(int v);
  int Overlap() const { return overlap_; }  // -100 to 100
  void Overlap(int v);
  bool VaryByCategories() const { return varyByCategories_; }
  void VaryByCategories(bool v) { varyByCategories_ = v; }
  bool HasDropLines() const { return hasDropLines_; }
  void HasDropLines(bool v) { hasDropLines_ = v; }
  bool HasHiLoLines() const { return hasHiLoLines_; }
  void HasHiLoLines(bool v) { hasHiLoLines_ = v; }
  bool HasSeriesLines() const { return hasSeriesLines_; }
  void HasSeriesLines(bool v) { hasSeriesLines_ = v; }
  bool HasUpDownBars() const { return hasUpDownBars_; }
  void HasUpDownBars(bool v) { hasUpDownBars_ = v; }
  ::platform::chart::UpDownBars& UpBars();
  ::platform::chart::UpDownBars& DownBars();
  int FirstSliceAngle() const { return firstSliceAngle_; }
  void FirstSliceAngle(int v);
  int DoughnutHoleSize() const { return doughnutHoleSize_; }
  void DoughnutHoleSize(int v);

 private:
  ChartFamily family_;
  int axisGroup_;
  int gapWidth_ = 150;
  int overlap_ = 0;
  bool varyByCategories_;
  bool hasDropLines_ = false, hasHiLoLines_ = false, hasSeriesLines_ = false;
  bool hasUpDownBars_ = false;
  ::platform::chart::UpDownBars up_, down_;
  int firstSliceAngle_ = 0;
  int doughnutHoleSize_ = 50;
};

class Chart;

// The chart groups in the host's order: primary before secondary, each in the order its
// first series appears.
class ChartGroupsCollection {
 public:
  explicit ChartGroupsCollection(Chart& c) : c_(&c) {}
  long Count() const;
  ChartGroup& Item(long index);
  ChartGroup& operator()(long index) { return Item(index); }

 private:
  Chart* c_;
};

class Chart {
 public:
  Chart();
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;
  ~Chart();

  // A new chart is a clustered column chart; setting the chart's type sets every series'.
  int ChartType() const { return chartType_; }
  void ChartType(int type);

  ::platform::chart::SeriesCollection& SeriesCollection() { return series_; }
  const ::platform::chart::SeriesCollection& SeriesCollection() const { return series_; }
  Series& SeriesCollection(long index) { return series_.Item(index); }

  bool HasTitle() const { return hasTitle_; }
  void HasTitle(bool v) { hasTitle_ = v; }
  // The host refuses the title while the chart has none.
  ::platform::chart::ChartTitle& ChartTitle();
  const ::platform::chart::ChartTitle& title() const { return title_; }

  bool HasLegend() const { return hasLegend_; }
  void HasLegend(bool v) { hasLegend_ = v; }
  // The host refuses the legend while the chart has none.
  ::platform::chart::Legend& Legend();
  const ::platform::chart::Legend& legend() const { return legend_; }

  // Axes(Type, AxisGroup): the host refuses an axis the chart does not show. Charts here are
  // flat: there is no series axis (xlSeriesAxis) of 3-D charts.
  Axis& Axes(int type, int group = xlPrimary);
  const Axis* axis(int type, int group) const;
  // The axis whether the chart shows it or not (null for a type or group it has none of):
  // a hidden axis keeps its scale and crossing, and its series are drawn on them.
  const Axis* axisIncludingHidden(int type, int group) const;
  bool HasAxis(int type, int group = xlPrimary) const;
  void HasAxis(int type, int group, bool v);

  // How empty cells of the series are plotted (an XlDisplayBlanksAs); a new chart leaves a
  // gap.
  int DisplayBlanksAs() const { return displayBlanksAs_; }
  void DisplayBlanksAs(int v);

  ::platform::chart::ChartArea& ChartArea() { return chartArea_; }
  const ::platform::chart::ChartArea& ChartArea() const { return chartArea_; }
  ::platform::chart::PlotArea& PlotArea() { return plotArea_; }
  const ::platform::chart::PlotArea& PlotArea() const { return plotArea_; }

  ChartGroupsCollection ChartGroups() { return ChartGroupsCollection(*this); }
  ChartGroup& ChartGroups(long index) { return ChartGroups().Item(index); }
  // (family, axis group) of each chart group, in the host's order.
  std::vector<std::pair<ChartFamily, int>> chartGroupKeys() const;
  ChartGroup& chartGroup(ChartFamily family, int axisGroup);

  // Location(xlLocationAsObject, sheet): moves the chart onto a worksheet as an embedded
  // chart object; the chart stays this object and stays selected.
  Chart& Location(int where, ChartObjects& sheet);
  // Location(xlLocationAsNewSheet, name): moves the chart to a new chart sheet.
  Chart& Location(int where, ChartSheets& workbookCharts, const std::string& name = {});

  // The embedded chart object holding the chart; the host refuses it for a chart sheet here.
  ChartObject& Parent();
  ChartObject* chartObject() const { return object_; }
  ChartSheet* chartSheet() const { return sheet_; }

  void Select() { selected_ = true; }
  void Deselect() { selected_ = false; }
  bool isSelected() const { return selected_; }

  // Resolves series text when counting points and naming series; renderers use the same.
  const SeriesDataSource* dataSource() const { return dataSource_; }
  void dataSource(const SeriesDataSource* source) { dataSource_ = source; }

  // A series moved between axis groups: the secondary value axis comes with the first
  // series on the secondary group and the secondary axes go with the last.
  void seriesAxisGroupChanged();

 private:
  // The containers keep these back links.
  friend class ChartObject;
  friend class ChartObjects;
  friend class ChartSheet;
  friend class ChartSheets;

  int chartType_ = xlColumnClustered;
  ::platform::chart::ChartArea chartArea_;
  ::platform::chart::PlotArea plotArea_;
  bool hasTitle_ = false;
  ::platform::chart::ChartTitle title_;
  bool hasLegend_ = true;
  int displayBlanksAs_ = xlNotPlotted;
  ::platform::chart::Legend legend_;
  ::platform::chart::SeriesCollection series_;
  std::unique_ptr<Axis> axes_[2][2];  // [group - 1][type - 1]
  bool hasAxis_[2][2] = {{true, true}, {false, false}};
  bool hadSecondary_ = false;
  std::map<std::pair<ChartFamily, int>, std::unique_ptr<ChartGroup>> groups_;
  ChartObject* object_ = nullptr;
  ChartSheet* sheet_ = nullptr;
  bool selected_ = false;
  const SeriesDataSource* dataSource_ = nullptr;
};

}  // namespace platform::chart
