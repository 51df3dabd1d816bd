#pragma once
// The charts of the regression reports: one column of charts at the data block's left edge,
// starting one row under the data block (or under the sections, where the charts would cover
// their labels), each the chart height below the one before. Their series are fixed
// ranges of the data block, read through the report's names.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/output_options.h"
#include "core/report_chart.h"
#include "core/report_plan.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_fwd.h"

namespace Dorn_Regression {

using platform::sheet::Range;

// The look the regression charts set themselves instead of the house style: no value-axis
// gridlines, the house gradient, a clear plot area, tick labels "宋体" 9 / "Arial" 8, a bold
// title "宋体" 12 / "Arial" 10, and the legend (where the chart has one) in the tick labels'
// font.
void ApplyRegressionLook(platform::chart::Chart& cht, std::int32_t lang);

// Where a report's column of charts may stand: under its data block, or under the sections
// beside it. The regression reports lay out a band "Data" and a band "Sections" right of it.
struct ChartColumn {
  Range underData;      // the first cell of the data block's first column, one row below it
  Range underSections;  // the first cell of the sections' first column, one row below them
};
ChartColumn ChartColumnOf(const Dorn_Func::ReportLayout& lay);

// The first chart of a column of charts, at the data block's left edge, 18 anchor rows high
// (to whole points where `wholePoints`) and of the house width: one row under the data block;
// where a chart that wide would reach into the sections' column while the sections still run
// beside it (the fitted data block can be narrower than the chart), one row under the
// sections instead, so that it hides none of their labels.
Dorn_Func::ChartPlace FirstChartPlace(const Range& anchor, const ChartColumn& column, bool wholePoints);

// The object names of the three charts of a simple regression report.
struct SimpleChartNames {
  std::string_view scatter;
  std::string_view residuals;
  std::string_view prediction;
};

// The simple regression's charts below its observations: Y against X with the host's
// trendline of `trendline` type and its equation and R² (0: none), the residuals against X,
// and Y with the predicted values and the prediction limits as lines, joined in row order.
// {Y}, {X}, {Residuals}, {Predicted}, {PILower} and {PIUpper} name the data block's columns.
// The charts are 18 anchor rows high, to whole points; they start where `FirstChartPlace`
// says.
void DrawSimpleCharts(Dorn_Func::Report& r, const SimpleChartNames& names, std::int32_t trendline,
                      const ChartColumn& column);

// Y, the predicted values and the two prediction limits against X: Y as markers, the others as
// hairlines without markers (the predicted values green, the limits red), each joining its
// points in row order. {Y}, {Predicted}, {PILower}, {PIUpper} name the data block's columns and
// {ChartX} the X values.
std::span<const Dorn_Func::SeriesSpec> PredictionSeries();
// The limits' red, an RGB value, set once the chart is drawn.
void ColourPredictionLimits(platform::chart::Chart& cht);

// The place of chart `slot` (from 0) of a column of charts: 18 anchor rows high and of the
// house width, from where `FirstChartPlace` says, each chart right under the one before.
Dorn_Func::ChartPlace ColumnChartPlace(const Range& anchor, const ChartColumn& column, std::int32_t slot);

// The residual charts of a report of k regressors, from chart `slot` on: the residuals against
// the predicted values, in observation order and against each regressor, each titled with its
// text and its one series named alike. {Residuals} and {Predicted} name the data block's
// columns, {X} the regressors' columns.
struct ResidualCharts {
  std::string_view name;       // the objects' names before their kind: "TavoxStat_Residual" + "Time"
  std::string_view regressor;  // a regressor's label before its number: "X" (X1) or "X^" (X^1)
  bool houseStyle;             // the house style, or the regression look
};
void DrawResidualCharts(Dorn_Func::Report& r, std::int32_t k, const ResidualCharts& charts, std::int32_t slot,
                        const ChartColumn& column);

// The charts of a report on a design block (a column of ones and k regressors), in one column:
// the data, the predicted values and the two prediction limits in observation order as
// smoothed lines with markers ("TavoxStat_DataPredicted", no legend, in the house style when
// `dataHouseStyle`, else in the regression look), then the residual charts.
void DrawDesignCharts(Dorn_Func::Report& r, std::int32_t k, const ResidualCharts& residuals, bool dataHouseStyle,
                      const ChartColumn& column);

}  // namespace Dorn_Regression
