#pragma once
// The line plots, the pie chart and the stacked area graph: a chosen statistic of one Y per
// label and group, or of several Y per group; the sums of data columns per category of a
// chosen group column; Y columns stacked as layers over an X column; and a two-way table by
// columns and by rows. Each report keeps its selector cells (statistic, group column, slice
// order, stack order), which re-plot the charts through sheet-level names, also after the
// report has been frozen to values.

#include <string>
#include <string_view>

#include "core/output_options.h"

namespace Dorn_Chart {

using Dorn_Func::Range;

struct LinePlotOptions {
  Dorn_Func::OutputOptions output;
  std::string Statistic = "Average";  // a statistic name of the report's language
  bool WithSymbols = true;            // diamond markers on the lines
};

// One line per distinct label across the distinct groups, each point a statistic of the Y
// values of that label and group.
bool WriteLinePlotOneY(const Range& YRange, const Range& GroupRange, const Range& LabelRange,
                       const LinePlotOptions& o);

// The statistic of every Y column per group: Y along the axis (a line per group) and groups
// along the axis (a line per Y).
bool DrawLinePlotMultiY(const Range& DataRange, const Range& GroupRange, const LinePlotOptions& o);

// A two-way table (labels in its first row and column) as lines by columns and by rows.
bool DrawLinePlotTwoWay(const Range& DataRange, const Dorn_Func::OutputOptions& o, bool WithSymbols);

struct PieOptions {
  Dorn_Func::OutputOptions output;
  bool Pie3D = true;
  bool OrderByCount = true;
  bool Decreasing = false;
  bool LabelValues = true;
  bool LabelPercent = true;
  bool LabelCategory = true;
};
// The sums of the data columns per category of the chosen group column as one pie.
bool DrawPieChart(const Range& DataRange, const Range& GroupRange, const PieOptions& o);

// The Y columns stacked as the layers of one area chart over the X column; `VariableOrder`
// is an item of the order list ("1. ..." the floors the report names, else by variation).
bool DrawAreaGraph(const Range& XRange, const Range& DataRange, const Dorn_Func::OutputOptions& o,
                   std::string_view VariableOrder);

}  // namespace Dorn_Chart
