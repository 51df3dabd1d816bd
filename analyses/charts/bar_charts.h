#pragma once
// The bar charts: the values of a two-way table, each row one series over the columns as
// categories; a statistic of value columns per category and per combination of categories of
// the grouping columns; the counts of distinct values; as live tables under clustered and
// stacked column charts.

#include <optional>
#include <string_view>

#include "core/output_options.h"

namespace Dorn_Chart {

using Dorn_Func::Range;

// The two-way table's values (its first row and column are labels when the output options
// say so) copied under generated labels, with a clustered and a stacked chart below.
bool ChartBarTableTwoWay(const Range& DataRange, const Dorn_Func::OutputOptions& o);

// The sum of the value column per category: of the chosen group, per combination of both
// groups, and per category of the first group stacked by the second.
bool ChartBarTableOneColumn(const Range& DataRange, const std::optional<Range>& GroupRange,
                            const Dorn_Func::OutputOptions& o);

// A statistic of the Y columns (pooled), an item of the statistic list ("1. Average"), per
// category of the chosen group, per combination of the groups' categories and, with two
// groups, per category of the first group stacked by the second.
bool DrawBarChartOneY(const Range& Data, const std::optional<Range>& Group, const Dorn_Func::OutputOptions& o,
                      std::string_view Stat);

// A statistic of each Y column: of the whole column, per combination of the groups'
// categories and Y column, and per combination stacked by Y column.
bool ChartBarMultiY(const Range& DataRange, const std::optional<Range>& GroupRange, const Dorn_Func::OutputOptions& o,
                    std::string_view Statistic);

// The counts of the distinct values of each column, of the combinations of the values of
// chosen columns and of those combinations stacked by a further chosen column.
bool DrawBarChartCounts(const Range& Data, const Dorn_Func::OutputOptions& o);

}  // namespace Dorn_Chart
