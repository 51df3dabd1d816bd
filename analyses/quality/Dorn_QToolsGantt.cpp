// The Gantt chart: each task takes two rows of the chart data, its plan and its actual dates,
// every cell a formula over the copied task table, so that a bar's first, invisible segment
// ends at its start date and the visible ones show calendar days, working days, the days left
// to the planned end and the days ahead of or behind plan.

#include "analyses/quality/Dorn_QToolsGantt.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "analyses/quality/quality_report.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/worksheet.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/format.h"
#include "platform/chart/series.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/constants.h"

namespace Dorn_QTools {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace sh = platform::sheet;

constexpr ReportCell kHead[] = {
    LabelCell(0, 0, {"原始数据", "Original Data"}, kBold),
    LabelCell(1, 0, {"任务", "Task"}, kCentre),
    LabelCell(1, 1, {"开始日期", "Start Date"}, kCentre),
    LabelCell(1, 2, {"结束日期", "End Date"}, kCentre),
    LabelCell(1, 3, {"实际开始日期", "Actual Start Date"}, kCentre),
    LabelCell(1, 4, {"实际结束日期", "Actual End Date"}, kCentre),
    LabelCell(1, 5, {"假期", "Holiday"}, kCentre),
    LabelCell(0, 7, {"作图数据", "Chart Data"}, kBold),
    LabelCell(1, 7, {"任务", "Task"}, kCentre),
    LabelCell(1, 8, {"开始日期", "Start Date"}, kCentre),
    LabelCell(1, 9, {"结束日期", "End Date"}, kCentre),
    LabelCell(1, 10, {"天数", "Days"}, kCentre),
    LabelCell(1, 11, {"工作日", "Workdays"}, kCentre),
    LabelCell(1, 12, {"距今天数", "Days From Today"}, kCentre),
    LabelCell(1, 13, {"提前天数", "Days Ahead"}, kCentre),
    LabelCell(1, 14, {"滞后天数", "Days Delay"}, kCentre),
};

// Chart row i (from 1; odd: plan, even: actual), filled down from the first. Row({i}:{i}) is
// the chart-row number wherever the block stands: a whole-row reference that moves with each
// row. {~S} and {~E} are the row's own start and end; {F} the first end date, so that
// Offset({F},Row-1,0) is this row's end and Offset({F},Row-2,0) the plan row's above it.
#define ROW_I "Row({i}:{i})"
#define END_HERE "Offset({F}," ROW_I "-1,0)"
#define END_PLAN "Offset({F}," ROW_I "-2,0)"
#define COPY_ROW "Trunc(If(Mod(" ROW_I ",2)<>0," ROW_I "/2,(" ROW_I "-1)/2))"
#define DATE_OF(P, A) "Offset(If(Mod(" ROW_I ",2)<>0," P "," A ")," COPY_ROW ",0)"
#define TASK_OF "Offset({T},TRUNC((" ROW_I "-1)/2),0)"
constexpr ReportCell kChartRow[] = {
    FormulaCell(0, 7, "",
                "=If(" TASK_OF "=\"\",\"\",If(Mod(" ROW_I ",2)=0,\"\"," TASK_OF "&{Sep})&If(Mod(" ROW_I
                ",2)<>0,{Plan},{Act}))",
                kRight),
    FormulaCell(0, 8, "", "=If(" DATE_OF("{PS}", "{AS}") "=\"\",\"\"," DATE_OF("{PS}", "{AS}") ")"),
    FormulaCell(0, 9, "", "=If(" DATE_OF("{PE}", "{AE}") "=\"\",\"\"," DATE_OF("{PE}", "{AE}") ")"),
    FormulaCell(0, 10, "", "=If(Or({~S}=\"\",{~E}=\"\"),\"\",{~E}-{~S})"),
    FormulaCell(0, 11, "", "=If(Or({~S}=\"\",{~E}=\"\"),\"\",NETWORKDAYS({~S},{~E},{H}))"),
    FormulaCell(0, 12, "",
                "=If(Or(Mod(" ROW_I ",2)=0," END_HERE "=\"\"," END_HERE "<=Today()),\"\"," END_HERE "-Today())"),
    FormulaCell(0, 13, "",
                "=If(Or(Mod(" ROW_I ",2)<>0," END_PLAN "=\"\"," END_HERE "=\"\"," END_PLAN "<=" END_HERE "),\"\","
                END_PLAN "-" END_HERE ")"),
    FormulaCell(0, 14, "",
                "=If(Or(Mod(" ROW_I ",2)<>0," END_PLAN "=\"\"," END_HERE "=\"\"," END_PLAN ">=" END_HERE "),\"\","
                END_HERE "-" END_PLAN ")"),
};
#undef ROW_I
#undef END_HERE
#undef END_PLAN
#undef COPY_ROW
#undef DATE_OF
#undef TASK_OF

// The names over the chart data, by column.
constexpr std::pair<std::string_view, std::int32_t> kNames[] = {
    {"XAxes", 7}, {"StartDate", 8}, {"Days", 10}, {"WorkDays", 11}, {"DaysFromToday", 12}, {"DaysAhead", 13},
    {"DaysDelay", 14},
};

constexpr SeriesSpec kSeries[] = {
    {"=\"\"", "={StartDate}", "={XAxes}"},
    {{"天数", "Days"}, "={Days}", "={XAxes}"},
    {{"工作日", "Workdays"}, "={WorkDays}", "={XAxes}"},
    {{"距今天数", "Days From Today"}, "={DaysFromToday}", "={XAxes}"},
    {{"提前天数", "Days Ahead"}, "={DaysAhead}", "={XAxes}"},
    {{"滞后天数", "Days Delay"}, "={DaysDelay}", "={XAxes}"},
};
constexpr ChartSpec kChart{.name = "TavoxStat_GanttChart",
                           .type = ch::xlBarStacked,
                           .series = kSeries,
                           .legend = ch::xlLegendPositionTop,
                           .axes = kAxesAsHost};
constexpr std::array<std::int32_t, 5> kColours = {10, 33, 3, 4, 7};

// The smallest number of the range, 0 when it holds none (as the host's Min).
double Smallest(const Range& range) {
  const platform::formula::Array values = range.values();
  double least = std::numeric_limits<double>::infinity();
  for (std::int32_t i = 0; i < values.rows(); ++i)
    if (values.at(i, 0).isNumber()) least = std::min(least, values.at(i, 0).asNumber());
  return least == std::numeric_limits<double>::infinity() ? 0 : least;
}

// The chart's own settings: the first segment invisible, the others coloured with shadows and
// labelled, the first task at the top, dates from the earliest planned start by 5 days, and
// gridlines on both axes after the house style.
void FinishChart(ch::Chart& chart, const Range& planStarts) {
  ch::Series& start = chart.SeriesCollection(1);
  start.Border().LineStyle(platform::xl::xlLineStyleNone);
  start.Interior().ColorIndex(platform::xl::xlColorIndexNone);
  for (long k = 2; k <= 6; ++k) {
    ch::Series& s = chart.SeriesCollection(k);
    s.HasDataLabels(true);
    s.DataLabels().ShowValue(true);
    s.Shadow(true);
    s.Interior().ColorIndex(kColours[static_cast<std::size_t>(k - 2)]);
  }
  chart.ChartGroups(1).GapWidth(50);
  ch::Axis& tasks = chart.Axes(ch::xlCategory, ch::xlPrimary);
  tasks.Crosses(ch::xlAxisCrossesMaximum);
  tasks.AxisBetweenCategories(true);
  tasks.ReversePlotOrder(true);
  ch::Axis& dates = chart.Axes(ch::xlValue, ch::xlPrimary);
  dates.TickLabels().Orientation(platform::xl::xlUpward);
  dates.MinimumScale(Smallest(planStarts));
  dates.MajorUnit(5);
  tasks.HasMajorGridlines(true);
  dates.HasMajorGridlines(true);
}

}  // namespace

bool WriteGanttChart(const GanttRanges& in, const OutputOptions& output) {
  return RunReport(output, [&](Report& r) {
    const std::array<std::pair<const Range*, Bilingual>, 6> inputs = {{
        {&in.Tasks, {"任务数据范围和输出范围重叠！", "Overlap for task data range and output range!"}},
        {&in.PlanStart, {"计划开始日期数据范围和输出范围重叠！", "Overlap for plan start date range and output range!"}},
        {&in.PlanEnd, {"计划结束日期数据范围和输出范围重叠！", "Overlap for plan end date range and output range!"}},
        {&in.ActualStart, {"实际开始日期数据范围和输出范围重叠！", "Overlap for actual start date range and output range!"}},
        {&in.ActualEnd, {"实际结束日期数据范围和输出范围重叠！", "Overlap for actual end date range and output range!"}},
        {&in.Holidays, {"假期范围和输出范围重叠！", "Overlap for holiday date range and output range!"}},
    }};
    std::vector<Range> data;
    for (const auto& [range, overlap] : inputs) {
      const std::optional<Range> d = r.Data(*range, data.empty() ? DataRule(Holds::Anything) : kGanttDateRule, overlap);
      if (!d) return false;
      data.push_back(*d);
    }
    for (const Range& d : data)
      if (d.columns().count() != 1) return r.Refuse({"每个数据范围必须只有1列！", "Each range must be 1 column!"});
    const auto n = static_cast<std::int32_t>(data[0].rows().count());
    for (std::size_t c = 1; c < 5; ++c)
      if (data[c].rows().count() != n)
        return r.Refuse({"日期范围的行数必须与任务范围相同！", "The date ranges must have as many rows as the task range!"});
    const auto holidays = static_cast<std::int32_t>(data[5].rows().count());

    const Range& A = r.Anchor();
    ReportNames& names = r.Names();
    const bool chinese = r.Language() == kLangChinese;
    names.Text("Sep", chinese ? "\"：\"" : "\": \"");
    names.Text("Plan", chinese ? "\"计划\"" : "\"Plan\"");
    names.Text("Act", chinese ? "\"实际\"" : "\"Act.\"");
    names.Cell("T", A.offset(2, 0));
    names.Cell("PS", A.offset(2, 1));
    names.Cell("PE", A.offset(2, 2));
    names.Cell("AS", A.offset(2, 3));
    names.Cell("AE", A.offset(2, 4));
    names.Cell("F", A.offset(2, 9));
    names.Cell("H", A.offset(2, 5).resize(holidays, 1));
    names.Cell("Tasks", A.offset(2, 0).resize(n, 1));
    // Each name is as tall as the chart rows of the copied tasks, whatever else the column holds.
    for (const auto& [name, column] : kNames)
      r.DefineName(name, "=Offset(" + LocalRef(A.offset(2, column)) + ",,,2*Rows({Tasks}))");
    // The block reaches the last copied holiday.
    const std::int32_t blockRows = std::max(2 * n, holidays) + 2;
    if (!r.Begin(blockRows, 15)) return false;

    r.Write(kHead, A);
    for (std::size_t c = 0; c < data.size(); ++c)
      PasteOnly(data[c], A.offset(2, static_cast<std::int32_t>(c)), sh::xlPasteValuesAndNumberFormats);
    r.Write(kChartRow, A.offset(2, 0),
            {.count = 2 * n,
             .bind = [&](std::int32_t, ReportNames& row) {
               row.Cell("S", A.offset(2, 8));
               row.Cell("E", A.offset(2, 9));
             },
             .filled = true});
    const std::optional<std::string> startFormat = A.offset(2, 1).numberFormat();
    const std::optional<std::string> endFormat = A.offset(2, 2).numberFormat();
    if (startFormat) A.offset(2, 8).resize(2 * n, 1).setNumberFormat(*startFormat);
    if (endFormat) A.offset(2, 9).resize(2 * n, 1).setNumberFormat(*endFormat);
    const ReportCell frames[] = {GridFrame(1, 0, std::max(n, holidays) + 1, 6), GridFrame(1, 7, 2 * n + 1, 8)};
    r.Write(frames, A);
    r.Block().columns().autoFit();
    A.offset(0, 6).entireColumn().setColumnWidth(1);
    r.Finish(false);

    const Range corner = A.offset(blockRows + 1, 0);
    FinishChart(r.Draw(kChart, {A.left(), corner.top(), 705, 438}), A.offset(2, 1).resize(n, 1));
    return true;
  });
}

}  // namespace Dorn_QTools
