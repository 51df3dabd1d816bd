#pragma once
// The charts of the regression reports: one column of charts at the anchor's left edge,
// starting two rows below the last observation, each the chart height below the one before.
// Their series are fixed ranges of the data block, read through the report's names.

#include <cstdint>
#include <string_view>

#include "core/report_run.h"

namespace platform::chart {
class Chart;
}

namespace Dorn_Regression {

using platform::sheet::Range;

// The look the regression charts set themselves instead of the house style: no value-axis
// gridlines, the house gradient, a clear plot area, tick labels "宋体" 9 / "Arial" 8, a bold
// title "宋体" 12 / "Arial" 10, and the legend (where the chart has one) in the tick labels'
// font.
void ApplyRegressionLook(platform::chart::Chart& cht, std::int32_t lang);

// The object names of the three charts of a simple regression report.
struct SimpleChartNames {
  std::string_view scatter;
  std::string_view residuals;
  std::string_view prediction;
};

// The simple regression's charts below its n observations: Y against X with the host's
// trendline of `trendline` type and its equation and R² (0: none), the residuals against X,
// and Y with the predicted values and the prediction limits as lines, joined in row order.
// {Y}, {X}, {Residuals}, {Predicted}, {PILower} and {PIUpper} name the data block's columns.
// The charts are 18 anchor rows high, to whole points.
void DrawSimpleCharts(Dorn_Func::Report& r, std::int32_t n, const SimpleChartNames& names,
                      std::int32_t trendline);

}  // namespace Dorn_Regression
