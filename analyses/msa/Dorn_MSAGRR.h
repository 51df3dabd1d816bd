#pragma once
// Gauge R&R by the average-and-range method: the data-collection sheet, the report written
// below it on the same sheet (data table, constants, header, EV/AV/GRR/PV/TV, percentages,
// ndc and grades, the additional treatment, the chart sources) and its charts.
//
// The sheet from A1 (a appraisers, r trials, n parts) is a plan (msa_grr_sheet.h): a block of
// r + 2 rows per appraiser under four rows of heads, the parts from column C, the average
// column right of them; the report's rows count from S = (r + 2)a + 7, the data table's range
// average.

#include <cstdint>
#include <string>

#include "core/data_rule.h"
#include "platform/sheet/range.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_Func {
class ReportNames;
}  // namespace Dorn_Func

namespace Dorn_MSA {

using platform::sheet::Range;

// The layout of one study on its sheet, 1-based rows and columns as the sheet counts them.
struct GRRLayout {
  std::int32_t a = 3, r = 3, n = 10;
  std::int32_t LastRow() const { return 4 + (r + 2) * a; }  // of the data block
  std::int32_t S() const { return (r + 2) * a + 7; }
  std::int32_t Observations() const { return n * a * r; }
};

// Lays out an empty data-collection sheet on a new worksheet after the last one (the manual's
// example of 3 trials, 3 appraisers and 10 parts with its readings when IsExample), protects
// it with only its formula cells locked and selects the data block. Returns the block's
// absolute address, or "" after an error, which has been shown.
std::string BuildGRRDataSheet(bool IsExample, std::int32_t Trials, std::int32_t Appraisers,
                              std::int32_t Parts, std::int32_t Decimals,
                              platform::sheet::Application* app, std::int32_t Language);

// Lays the data-collection sheet out on `ws` (its active window's gridlines hidden), protects
// it and selects the block; the readings of the manual's example when IsExample (with L the
// example's 3, 3, 10). Returns the block. Host errors reach the caller.
Range LayOutGRRDataSheet(platform::sheet::Worksheet& ws, const GRRLayout& L, std::int32_t Decimals, bool IsExample,
                         std::int32_t lang);

// The readings, the trial rows of every appraiser's block: the form's K factors take r
// trials of every part by every appraiser, and a part read once would count as a range of 0,
// so each cell must hold a number and a missing one is refused naming its cell.
inline constexpr Dorn_Func::DataRule kGRRRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Refused};

// The trial rows of every appraiser's block over the part columns, block by block.
Range GRRReadings(platform::sheet::Worksheet& ws, const GRRLayout& L);

struct GRROptions {
  bool IsExample = false;  // the manual's example: 3 trials, 3 appraisers and 10 parts, whatever the counts
  bool IncludeFormula = true;
  std::int32_t Trials = 3, Appraisers = 3, Parts = 10;
  bool EstimateTVWithPV = false;  // the rates' denominator the process variation rather than TV
  std::string ProcessVariation;   // as typed; written into its input cell as typing it would
  // The study's layout: the example's counts with IsExample.
  GRRLayout Layout() const { return IsExample ? GRRLayout{3, 3, 10} : GRRLayout{Appraisers, Trials, Parts}; }
};

// Writes the report below the data block of DataRange's sheet and draws its charts. True
// when the report was written; False after the answer No to covering what lies where the
// report goes or to taking another report's names, or a trapped error (shown).
bool BuildGRRReport(const Range& DataRange, const GRROptions& Options, std::int32_t Language);

// What the study's charts share: the sheet, the counts, the band geometry and the report's
// names (the data table's limit pairs, the chart sources' appraiser column).
struct GRRChartContext {
  platform::sheet::Worksheet* ReportSheet = nullptr;
  GRRLayout layout;
  double ChartWidth = 0;  // columns A to M, points
  double RowHeight = 0;   // row 3, points
  const Dorn_Func::ReportNames* report = nullptr;
  std::int32_t language = 0;
};

// Draws the charts after the stacked average chart: unstacked averages, stacked and unstacked
// ranges, the run chart by part, the scatter plot, the whiskers, the error chart, averages by
// size and the comparisons. Returns the notices of charts left out (a run chart of more than
// 255 series).
std::string DrawGRRCharts(const GRRChartContext& Context);

// The stacked average chart, the first of the study's charts.
void DrawGRRStackedAverage(const GRRChartContext& Context);

}  // namespace Dorn_MSA
