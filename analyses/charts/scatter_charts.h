#pragma once
// The scatter chart of Y on X by group, with reference lines and a trendline whose equation
// and R² the report copies into cells, and the matrix of plots of every pair of columns.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/output_options.h"
#include "platform/chart/chart_fwd.h"

namespace Dorn_Chart {

using Dorn_Func::Range;

struct ScatterOptions {
  Dorn_Func::OutputOptions output;
  std::optional<Range> GroupRange;  // none: one group "A" of every row
  bool UseGroups = true;
  bool ShowXRef = false;
  double XRef = 0;
  bool ShowYRef = false;
  double YRef = 0;
  bool ShowRegLine = false;               // keep the trendlines on the charts
  std::string RegLineType = "1. Linear";  // a trendline list item; its first character counts
  std::int32_t OrderPeriod = 2;           // polynomial order or moving-average period
  bool ShowConLine = false;               // join each series' points by a smoothed line
};
bool ChartScatter(const Range& XRange, const Range& YRange, const ScatterOptions& o);

// The matrix of plots: every pair of the data columns, one series per group.
struct MatrixOptions {
  Dorn_Func::OutputOptions output;
  std::optional<Range> GroupRange;  // none: one group "A" of every row
  bool UseGroups = true;
  bool ShowRegLine = false;
  std::string RegLineType = "1. Linear";
  std::int32_t OrderPeriod = 2;
};
bool ChartMatrix(const Range& DataRange, const MatrixOptions& o);
// The matrix of each Y versus each X: one chart for every X column and Y column.
bool ChartMatrixXY(const Range& YRange, const Range& XRange, const MatrixOptions& o);

// Whether a trendline of `type` can be fitted to the points `s` plots now.
bool TrendlineFits(const platform::chart::Series& s, std::int32_t type, std::int32_t orderPeriod);
// Adds the trendline of `type` to `s` where it can be fitted to the series' points; false
// (nothing added) where it cannot.
bool AddFittedTrendline(platform::chart::Series& s, std::int32_t type, std::int32_t orderPeriod);

// The trendline type (an XlTrendlineType) of a list item: its first character 1 to 5 picks
// linear, logarithmic, polynomial, power, exponential; anything else the moving average.
std::int32_t TrendlineTypeOf(std::string_view item);

}  // namespace Dorn_Chart
