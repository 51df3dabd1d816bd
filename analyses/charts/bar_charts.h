#pragma once
// The bar charts of a table: the values of a two-way table, each row one series over the
// columns as categories, and the sum of one value column per category and per combination of
// categories of the grouping columns, as live tables under clustered and stacked column charts.

#include <optional>

#include "core/report_run.h"

namespace Dorn_Chart {

using Dorn_Func::Range;

// The two-way table's values (its first row and column are labels when the output options
// say so) copied under generated labels, with a clustered and a stacked chart below.
bool ChartBarTableTwoWay(const Range& DataRange, const Dorn_Func::OutputOptions& o);

// The sum of the value column per category: of the chosen group, per combination of both
// groups, and per category of the first group stacked by the second.
bool ChartBarTableOneColumn(const Range& DataRange, const std::optional<Range>& GroupRange,
                            const Dorn_Func::OutputOptions& o);

}  // namespace Dorn_Chart
