#pragma once
// The project Gantt chart of the quality-tools module: a copy of the task table, the chart
// data (a plan row and an actual row per task with calendar days, working days, days from
// today and days ahead or behind plan), its names and a stacked-bar chart.

#include "core/data_rule.h"
#include "core/output_options.h"
#include "platform/sheet/range.h"

namespace Dorn_QTools {

// The six columns of the task table, one row per task; the holidays may run longer.
struct GanttRanges {
  platform::sheet::Range Tasks;
  platform::sheet::Range PlanStart;
  platform::sheet::Range PlanEnd;
  platform::sheet::Range ActualStart;
  platform::sheet::Range ActualEnd;
  platform::sheet::Range Holidays;
};

// The date columns and the holidays: dates (serial numbers, none before 0), an empty cell a
// date not yet known; a column may hold none. The task names may be anything.
inline constexpr Dorn_Func::DataRule kGanttDateRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Missing, 0, 1,
                                                    Dorn_Func::Domain::NotNegative};

// Writes the Gantt report and chart. True when both were written; false after a refusal, the
// answer No or a trapped error (already told).
bool WriteGanttChart(const GanttRanges& Ranges, const Dorn_Func::OutputOptions& Output);

}  // namespace Dorn_QTools
