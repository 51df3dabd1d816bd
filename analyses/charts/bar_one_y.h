#pragma once
// The report of a statistic of the Y columns per category of grouping columns, which the bar
// chart of one Y and the bar chart of one column of a table both write: after the category
// tables, the statistic per category of the group a selector cell names ("Simple"), per
// combination of the categories of every group ("Cluster"), and, with two groups, per
// category of the first group across the categories of the second ("Stack"); a chart over each.

#include <cstdint>
#include <string>

#include "core/output_options.h"

namespace Dorn_Chart {

// Writes the report and its charts; `stat` 1 to 8 as KeptStatistic takes it (0: the value
// cells stay empty), `heading` the header of the cluster table's statistic column.
bool WriteOneYReport(Dorn_Func::Report& r, const Dorn_Func::Range& DataRange, const Dorn_Func::Range& GroupRange,
                     std::int32_t stat, const std::string& heading);

}  // namespace Dorn_Chart
