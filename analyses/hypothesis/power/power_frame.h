#pragma once
// The report frame the five power calculators share: the title and options table (test type,
// the calculator's inputs, confidence level and power), the result table, the curve table of
// eleven points right of them and the chart over it. A calculator is a row of data: its block,
// its own cells (inputs, result formulas, the curve's power formulas) and the few settings in
// which the charts differ.
//
// The report is a plan of two bands: "Options", the options and the result (and the t
// calculators' tables below them), rows from the anchor; right of a narrow gap "Curve", the
// curve table, its abscissa column 0 and its k power columns after it; and right of another
// gap the chart. The result's "Sample Size" row is R:
//
//   (0,0) title            Curve (0,0) "Power Curve"
//   (2,0) "Options"        (2,0) "Sample Size"          (2,j) {CurveSampleSize<j>}
//   (3,0) test type ...    (3,0) "Difference on Chart"  (3,1) {ChartDifference}
//   (levelRow,0) confidence, power below it
//   (levelRow+3,0) "Result"   (5,0) headers, (6..16,0) abscissas, (6..16,j) powers
//   (R,0) "Sample Size", (R+1,0) "Actual Power Value"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "analyses/hypothesis/power/Dorn_HypoEstiPower.h"
#include "analyses/hypothesis/power/power_t_tables.h"
#include "core/output_options.h"
#include "core/report_cells.h"
#include "core/report_chart.h"
#include "core/report_names.h"
#include "platform/chart/constants.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/format.h"

namespace Dorn_HypoEsti {

using Dorn_Func::Bilingual;
using Dorn_Func::Range;
using Dorn_Func::Report;
using Dorn_Func::ReportCell;
using Dorn_Func::ReportNames;

// How the curve's abscissas are made.
enum class Abscissas : std::uint8_t {
  // Eleven differences from {Difference}, each cell its own formula: -(d + h) or 0 to d + h or
  // 0 by the test type, h half a unit of the last decimal of the difference as the sheet shows it.
  Differences,
  // The calculator's row-6 table writes them with its power formulas, filled down.
  FromCurveRow,
};

struct PowerCalculator {
  Bilingual title;
  // The block's least rows and columns: room below the curve, and the gap right of the curve
  // where the calculator keeps it in the block.
  std::int32_t rows, cols;
  std::int32_t k;  // the curve's power columns
  // The curve's sample sizes, {CurveSampleSize<j>} copied from {SampleSize<j>}.
  std::int32_t curveSizes = 1;
  std::int32_t R;
  std::int32_t levelRow;  // the confidence row; the power row follows
  // The calculator's own cells, all placed before anything is written: its input rows from row
  // 4 with the grid over the options, its results (the result formulas), and in the curve
  // table the curve's sample sizes, the difference on the chart, the power columns' headers
  // and {CurveY<j>}, the power columns' rows.
  std::span<const ReportCell> inputs;
  std::span<const ReportCell> results;
  std::span<const ReportCell> curve;
  // The input cells the values fill, in the order of PowerOptions::Values.
  std::span<const std::string_view> values;
  // Row 6 of the curve table, filled down to row 16; {RowDifference} stands for the row's
  // abscissa.
  std::span<const ReportCell> curveRow;
  Abscissas abscissas;
  Bilingual abscissaHeader;
  // Formula pieces the calculator binds once its cells are placed ({Z}, {S}, ...).
  void (*bind)(ReportNames& names);
  // The tables of intermediate steps of the t calculators, below the result table; none for
  // the others.
  std::optional<TCalculator> iteration = std::nullopt;
  // The chart's series: each power curve, then its design point.
  std::span<const Dorn_Func::SeriesSpec> series;
  // The curve's X axis crosses the Y axis at its own drawn minimum (the negative differences
  // of a lower-tailed test stay right of the Y axis); the proportions leave it to the host.
  bool crossAtMinimum = true;
};

// The names every calculator's templates may use besides its own: {TestType}, {Confidence},
// {Power}, {CurveSampleSize1}.. as the calculator names them, {RowDifference} in the curve
// row, and {ZeroPower}, the power at a difference of 0: (1-c)/2 for test type 1, 1-c for
// types 2 and 3.
inline constexpr std::string_view kZeroPower = R"((1-{Confidence})/If(Left({TestType},1)="1",2,1))";

// The chart's series over the names the frame gives: the abscissas {CurveX}, power column j
// {CurveY<j>} headed {PowerHeader<j>}, the design point at {ChartDifference} and
// {ActualPower<j>}, named by the result's "Sample Size" label {SampleSizeLabel}. Curves are
// smooth lines without markers; design points red hollow circles.
inline constexpr Dorn_Func::SeriesLook kAutomaticCurve = {.lineStyle = platform::xl::xlAutomatic,
                                                          .markerStyle = platform::chart::xlMarkerStyleNone};
inline constexpr Dorn_Func::SeriesLook kDesignPoint = {
    .markerStyle = platform::chart::xlMarkerStyleCircle, .markerColorIndex = 3, .markerSize = 7};
inline constexpr Dorn_Func::SeriesSpec kOneCurveSeries[] = {
    {"={PowerHeader1}", "={CurveY1}", "={CurveX}", kAutomaticCurve},
    {"={SampleSizeLabel}", "={ActualPower1}", "={ChartDifference}", kDesignPoint},
};

// The difference's input row (row 4) of the calculators of a mean, the validations of the
// input cells, and the difference the chart marks: on the side the test type uses.
inline constexpr ReportCell kDifferenceRow[] = {
    Dorn_Func::LabelCell(4, 0, {"差异", "Difference"}),
    Dorn_Func::InputCell(4, 1, "Difference", Dorn_Func::kPlain,
                         {platform::sheet::xlValidateDecimal, platform::sheet::xlGreaterEqual, "0"}),
};
inline constexpr Dorn_Func::Rule kFraction = {platform::sheet::xlValidateDecimal, platform::sheet::xlBetween, "0", "1"};
inline constexpr Dorn_Func::Rule kPositive = {platform::sheet::xlValidateDecimal, platform::sheet::xlGreater, "0"};
inline constexpr Dorn_Func::Rule kWholeAboveOne = {platform::sheet::xlValidateWholeNumber, platform::sheet::xlGreater,
                                                   "1"};
inline constexpr std::string_view kDifferenceOnChart = R"(=If(Left({TestType},1)="3",-{Difference},{Difference}))";

// Runs the frame for `calc` with the dialog's entries.
bool RunPower(const PowerOptions& o, const PowerCalculator& calc);

}  // namespace Dorn_HypoEsti
