#pragma once
// The house style of the add-in's charts and the clean-up of a sheet's earlier add-in
// charts (chart objects named "TavoxStat_" + kind).

#include <cstdint>
#include <string_view>

#include "platform/chart/chart_fwd.h"

namespace Dorn_Func {

// Fonts by language, legend on top, no value-axis gridlines, a clear plot area, a
// gradient chart area, a bold title and stacked trendline labels. Every step the chart
// refuses is skipped; always True.
bool ApplyChartStyle(platform::chart::Chart& Cht, std::int32_t LangID);

// The house gradient of chart areas and legends: horizontal bands from scheme colour 2 to 15.
void ApplyHouseGradient(platform::chart::FillFormat& Fill);

// A chart's texts in the language's font (宋体, Arial), not scaled with the chart: the title
// bold at 12 or 10 points, the legend and a set of tick labels at 9 or 8.
void SetTitleFont(platform::chart::Chart& cht, std::int32_t lang);
void SetLegendFont(platform::chart::Chart& cht, std::int32_t lang);
void SetTickLabelFont(platform::chart::TickLabels& labels, std::int32_t lang);

// Deletes every chart object of the named sheet of the active workbook whose name begins
// with "TavoxStat" (letter case counts). False after a failure (no such sheet, a
// protected sheet); charts deleted before it stay deleted.
bool DeleteOldCharts(std::string_view SheetName);
bool DeleteOldCharts(platform::chart::ChartObjects& Objects);
// Whether a chart object of that name is one DeleteOldCharts deletes.
bool IsOldChartName(std::string_view name);

}  // namespace Dorn_Func
