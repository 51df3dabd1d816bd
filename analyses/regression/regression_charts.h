#pragma once
// The charts of the regression reports: one column of charts at the anchor's left edge,
// starting two rows below the last observation (or below the sections, where the charts would
// cover their labels), each the chart height below the one before. Their series are fixed
// ranges of the data block, read through the report's names.

#include <cstdint>
#include <span>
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

// Where a report's sections stand beside its data block: from the anchor's row, `rows` rows
// down, in the columns from `column` on.
struct SectionsBeside {
  std::int32_t rows;
  std::int32_t column;
};

// The first chart of a column of charts below n observations, at the anchor's left edge, 18
// anchor rows high (to whole points where `wholePoints`) and of the house width: two rows below
// the last observation; where a chart that wide would reach into the sections' column while the
// sections still run beside it (the fitted data block can be narrower than the chart), one row
// below the sections instead, so that it hides none of their labels.
Dorn_Func::ChartPlace FirstChartPlace(const Range& anchor, std::int32_t n, SectionsBeside sections,
                                      bool wholePoints);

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
// The charts are 18 anchor rows high, to whole points; they start where `FirstChartPlace`
// says.
void DrawSimpleCharts(Dorn_Func::Report& r, std::int32_t n, const SimpleChartNames& names, std::int32_t trendline,
                      SectionsBeside sections);

// Y, the predicted values and the two prediction limits against X: Y as markers, the others as
// hairlines without markers (the predicted values green, the limits red), each joining its
// points in row order. {Y}, {Predicted}, {PILower}, {PIUpper} name the data block's columns and
// {ChartX} the X values.
std::span<const Dorn_Func::SeriesSpec> PredictionSeries();
// The limits' red, an RGB value, set once the chart is drawn.
void ColourPredictionLimits(platform::chart::Chart& cht);

// The place of chart `slot` (from 0) of a column of charts of a report of n observations:
// 18 anchor rows high and of the house width, at the anchor's left edge, from where
// `FirstChartPlace` says, each chart right under the one before.
Dorn_Func::ChartPlace ColumnChartPlace(const Range& anchor, std::int32_t n, SectionsBeside sections,
                                       std::int32_t slot);

// The residual charts of a report of k regressors, from chart `slot` on: the residuals against
// the predicted values, in observation order and against each regressor, each titled with its
// text and its one series named alike. {Residuals} and {Predicted} name the data block's
// columns, regressor i its column i.
struct ResidualCharts {
  std::string_view name;       // the objects' names before their kind: "TavoxStat_Residual" + "Time"
  std::string_view regressor;  // a regressor's label before its number: "X" (X1) or "X^" (X^1)
  bool houseStyle;             // the house style, or the regression look
};
void DrawResidualCharts(Dorn_Func::Report& r, std::int32_t k, std::int32_t n, const ResidualCharts& charts,
                        std::int32_t slot, SectionsBeside sections);

// The charts of a report on a design block (a column of ones and k regressors), in one column:
// the data, the predicted values and the two prediction limits in observation order as
// smoothed lines with markers ("TavoxStat_DataPredicted", no legend, in the house style when
// `dataHouseStyle`, else in the regression look), then the residual charts.
void DrawDesignCharts(Dorn_Func::Report& r, std::int32_t k, std::int32_t n, const ResidualCharts& residuals,
                      bool dataHouseStyle, SectionsBeside sections);

}  // namespace Dorn_Regression
