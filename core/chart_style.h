#pragma once
// The house style of the add-in's charts and the clean-up of a sheet's earlier add-in
// charts (chart objects named "TavoxStat_" + kind).

#include <cstdint>
#include <string_view>

namespace platform::chart {
class Chart;
class ChartObjects;
class FillFormat;
}  // namespace platform::chart

namespace Dorn_Func {

// Fonts by language, legend on top, no value-axis gridlines, a clear plot area, a
// gradient chart area, a bold title and stacked trendline labels. Every step the chart
// refuses is skipped; always True.
bool ApplyChartStyle(platform::chart::Chart& Cht, std::int32_t LangID);

// The house gradient of chart areas and legends: horizontal bands from scheme colour 2 to 15.
void ApplyHouseGradient(platform::chart::FillFormat& Fill);

// Deletes every chart object of the named sheet of the active workbook whose name begins
// with "TavoxStat" (letter case counts). False after a failure (no such sheet, a
// protected sheet); charts deleted before it stay deleted.
bool DeleteOldCharts(std::string_view SheetName);
bool DeleteOldCharts(platform::chart::ChartObjects& Objects);

}  // namespace Dorn_Func
