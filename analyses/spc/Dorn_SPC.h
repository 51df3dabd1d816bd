#pragma once
// The control charts of variables: the "Chart Information" block every variable chart
// carries (specifications, statistics of individuals, control-chart factors, limits and σ
// lines, process measures, σ-zone counts), the drawing of its location and dispersion charts
// with their horizontal histograms, the engine of the four charts (X̄-R, X̄-S, median-R,
// I-MR) with its datasheet, criteria tables, special-cause tests and signals, the Box-Cox
// transformation, and the attribute charts (p, np, u, c) on the same tests and drawing.
//
// The block and the drawing are the shared part of every family of control charts. The block
// is the first part of a variable chart's plan (var_chart_info.h): its tables and the live
// datasheet columns their formulas read, so that a driver's own templates and sheet-level
// names may name the block's cells ({LCL}, {CL}, {UCL}, {Sigma1}, {LCL2}, {CL2}, {UCL2},
// {Sigma2}, {k} ...); the driver names the block's texts (NameVarChartInfo) before writing and
// fills it (FillVarChartInfo) after, writes its datasheet with the names "ChartSource1",
// "ChartSource2", "XAxesSource", "AvgAb" and "RangeAb", and draws the charts (DrawVarCharts).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/data_rule.h"
#include "core/levels.h"
#include "core/output_options.h"
#include "core/report_cells.h"
#include "core/report_chart.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_fwd.h"
#include "platform/chart/constants.h"
#include "platform/sheet/range.h"

namespace Dorn_SPC {

using platform::sheet::Range;

// The variable chart a dialog draws.
enum VarChartType : std::int32_t {
  kXBarR = 1,       // average and range
  kXBarS = 2,       // average and standard deviation
  kMedianR = 3,     // median and range
  kIndividuals = 4  // individuals and moving range
};

// The control-chart factor `CoefName` ("A2", "A3", "A2dot", "E2", "d2", "c4", "D3", "D4",
// "B3", "B4") for subgroup size N: the shared lookup GetCtrChartCoef (core/coef_database.h).
// 0 when the table has no row for N or the factor is not defined there; a name the table does
// not have, or a database that cannot be read, is a host error.
double GetSPCChartCoef(std::int32_t N, std::string_view CoefName);
// The largest subgroup size the factor table serves.
std::int32_t GetSPCChartLastN();

// The names of the block's texts for subgroup size n and chart kind `ChartKind`: {n}, the
// factors' and the charts' names.
void NameVarChartInfo(Dorn_Func::Report& r, std::int32_t SubgroupSize, std::int32_t ChartKind);
// The block's cells once written: the specifications as typed (empty: none), the subgroup
// size, the date formats and, unless FillVarChartFactors filled them (`factors` false), the
// factors of the kind.
void FillVarChartInfo(Dorn_Func::Report& r, std::string_view UpperSpec, std::string_view CenterSpec,
                      std::string_view LowerSpec, std::int32_t SubgroupSize, std::int32_t ChartKind,
                      bool factors = true);
// The factors of the kind alone, into the block's cells once it is taken: filled before the
// formulas that read them (the limits, σ and the special-cause tests down the datasheet) are
// written, those are computed once rather than again when the factors arrive.
void FillVarChartFactors(Dorn_Func::Report& r, std::int32_t SubgroupSize, std::int32_t ChartKind);

// The block alone at the report's anchor, as a driver that writes its own datasheet takes it
// (83 rows by 3 columns, column 3 narrowed to a gap): PlaceVarChartInfo names its cells for a
// subgroup size, so that templates may name them before the block is written;
// WriteVarChartInfo names them, writes and fills it. Its formulas read the datasheet from
// column 4 on (from the anchor): dates in column 5, measurements in columns 6 to n + 5, the
// location and dispersion statistics in n + 7 and n + 8, from row 4 down to the sheet's last
// row.
void PlaceVarChartInfo(Dorn_Func::Report& r, std::int32_t SubgroupSize);
void WriteVarChartInfo(Dorn_Func::Report& r, std::string_view UpperSpec, std::string_view CenterSpec,
                       std::string_view LowerSpec, std::int32_t SubgroupSize, std::int32_t ChartKind);

// The optional lines and charts of DrawVarCharts.
struct VarChartLines {
  bool specLines = false;      // the specification lines typed, on the location chart
  bool twoSigmaLines = false;  // ±2σ on the location chart
  bool oneSigmaLines = false;  // ±1σ on the location chart
  bool hHistogram = false;     // a horizontal histogram of the σ zones beside each chart
};

// Width and height in points of every control chart, of the house proportion.
inline constexpr double kVarChartHeight = 247.5;
inline constexpr double kVarChartWidth = Dorn_Func::ChartWidth(kVarChartHeight);

// The looks of a control chart's lines: the control limits, the centre line, and the series
// of special-cause labels, which shows neither line nor marker.
inline constexpr Dorn_Func::SeriesLook kLimitLine{
    .lineColorIndex = 7,
    .lineWeight = platform::xl::xlMedium,
    .lineStyle = platform::xl::xlDot,
    .markerStyle = platform::chart::xlMarkerStyleNone};
inline constexpr Dorn_Func::SeriesLook kCentreLine{
    .lineColorIndex = 7,
    .lineWeight = platform::xl::xlMedium,
    .markerStyle = platform::chart::xlMarkerStyleNone};
inline constexpr Dorn_Func::SeriesLook kMarksOnly{
    .lineStyle = platform::xl::xlLineStyleNone, .markerStyle = platform::chart::xlMarkerStyleNone};

// A control chart named `name` at `place`: XY lines of `series`, the legend on top, the value
// axis titled `valueTitle`, and the last series' X values (the special-cause letters of the
// signal column) in red above their points.
platform::chart::Chart& DrawControlChart(Dorn_Func::Report& r, const std::string& name,
                                         std::string_view valueTitle,
                                         std::span<const Dorn_Func::SeriesSpec> series,
                                         const Dorn_Func::ChartPlace& place);

// Draws the location chart with its corner at `corner` (below the datasheet), the dispersion
// chart under it and, when asked, a horizontal histogram beside each, grouped with its chart.
// The sheet's earlier add-in charts and their groups go first; the user's own drawings stay.
// The special-cause marks of "AvgAb" and "RangeAb" stand in red above their points. With
// `stepped` the limit and σ lines are each subgroup's own ("UCLSteps" ... "UCL2Steps" over
// "XAxesSource"), the location's centre line the one line.
void DrawVarCharts(Dorn_Func::Report& r, std::int32_t ChartKind, const VarChartLines& lines, const Range& corner,
                   bool stepped = false);

// Rows 4 to 6 of a chart's information under its specifications: the subgroup size and the
// first and last date of the datasheet's {DateColumn}.
inline constexpr Dorn_Func::ReportCell kSubgroupDates[] = {
    Dorn_Func::LabelCell(4, 0, {"子组/样本尺寸", "Subgroup/Sample size"}),
    Dorn_Func::ValueCell(4, 1, "SubgroupSize"),
    Dorn_Func::LabelCell(5, 0, {"开始日期", "Date Start"}),
    Dorn_Func::FormulaCell(5, 1, "DateStart", "=Min({DateColumn})"),
    Dorn_Func::LabelCell(6, 0, {"终止日期", "Date Stop"}),
    Dorn_Func::FormulaCell(6, 1, "DateStop", "=Max({DateColumn})"),
};

// The specifications as typed (empty: none) into the cells USL, CSL and LSL of a chart's
// information; kSubgroupDates once written: the subgroup size, the dates shown to the minute.
void FillSpecifications(Dorn_Func::Report& r, std::string_view upper, std::string_view centre,
                        std::string_view lower);
void FillSubgroupDates(Dorn_Func::Report& r, std::int32_t subgroupSize);

// The statistics of a datasheet row {FirstReadings} (its measurements, relative): average,
// median or standard deviation show "" where none can be formed; the range of a row with
// fewer than two numbers is "" too, since a 0 would pull the mean range and every limit over
// it down. An empty cell is a missing reading: the row's statistics are those of the readings
// it has.
inline constexpr std::string_view kRowAverage =
    R"(=If(IsError(Average({~FirstReadings})),"",Average({~FirstReadings})))";
inline constexpr std::string_view kRowMedian = R"(=If(IsError(Median({~FirstReadings})),"",Median({~FirstReadings})))";
inline constexpr std::string_view kRowStDev = R"(=If(IsError(StDev({~FirstReadings})),"",StDev({~FirstReadings})))";
inline constexpr std::string_view kRowRange =
    R"(=If(Count({~FirstReadings})<2,"",Max({~FirstReadings})-Min({~FirstReadings})))";

// ---- Box-Cox transformation ----

// The data of a Box-Cox transformation: positive numbers (the power and the logarithm are
// defined for them), empty cells left out of the copy's tests alike; a text is refused.
inline constexpr Dorn_Func::DataRule kBoxCoxRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Missing, 1, 1,
                                                 Dorn_Func::Domain::BoxCox};

struct BoxCoxOptions {
  Dorn_Func::OutputOptions output;
  std::string Lambda;     // the λ box's text, unchanged; empty is 0, the logarithm
  Dorn_Func::Significance Alpha{0.05};  // of both normality tests
};

// The data copy, its transformation (ln x for λ = 0, x^λ otherwise; "" where undefined) as
// live formulas, the λ and level input cells and an Anderson-Darling test before and after.
bool SPCBoxCoxTran(const Range& DataRange, const BoxCoxOptions& o);

// ---- The variable control charts ----

// The settings of one chart's special-cause tests 1 to 8 (index 0 unused): switched on, and k
// of tests 2 to 8.
struct CauseTests {
  std::array<bool, 9> selected{};
  std::array<std::int32_t, 9> k{};
};

// The measurements of a variable chart: an empty cell is a missing reading and a text is
// refused; a subgroup row without any reading is no subgroup, a gap in the charts. That the
// subgroups hold as many readings each (their limits come from one size's factors) and that
// some subgroup has a spread to set the limits by are the engine's own checks.
inline constexpr Dorn_Func::DataRule kVarChartRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Missing};

struct VarChartOptions {
  Dorn_Func::OutputOptions output;
  std::string SpecU, SpecC, SpecL;  // as typed; empty: none
  CauseTests location;              // of the average, median or individuals chart
  CauseTests dispersion;            // of the range or deviation chart; test 1 alone for I-MR
  VarChartLines lines;
  std::int32_t ChartCode = kXBarR;
};

// The report of a variable control chart: the block, the datasheet, the criteria tables with
// the live tests, the signals and event log, and the two charts.
bool BuildVarControlChart(const Range& Data, const VarChartOptions& o);

// ---- The attribute control charts ----

// The attribute chart a dialog draws.
enum AttChartKind : std::int32_t {
  kPChart = 1,   // proportion nonconforming; sample sizes may differ
  kNpChart = 2,  // number nonconforming; one sample size
  kUChart = 3,   // nonconformities per unit; sample sizes may differ
  kCChart = 4    // number of nonconformities; one sample size
};

// The counts of an attribute chart: whole numbers not below 0, every cell given (a count left
// empty is no count of 0).
inline constexpr Dorn_Func::DataRule kAttChartRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Refused, 1, 1,
                                                   Dorn_Func::Domain::WholeCount};

struct AttChartOptions {
  Dorn_Func::OutputOptions output;  // target, new sheet, formulas kept, label line, by column
  std::int32_t SampleSize = 0;      // the fixed sample size
  CauseTests tests;                 // tests 1 to 4, and k of tests 2 to 4
  bool FixedSampleSize = false;     // p and u: every subgroup has SampleSize units
  std::int32_t ChartKind = kPChart;
};

// The report of a p, np, u or c chart: the chart information (and for p and u the control
// chart parameters with the 0.75 rule), the datasheet with each subgroup's total, sample size,
// proportion or rate and limits, the criteria table with the live tests 1 to 4, the signals and
// the log, and the chart. A p or u chart without a fixed sample size reads subgroup j's size
// from the j-th cell of `SampleSizeRange` (its label cell left out); no other reads it.
bool BuildAttributeChart(const Range& DataRange, const Range& SampleSizeRange,
                         const AttChartOptions& o);
// ---- The time-weighted control charts: EWMA, one-sided CuSum, V-mask CuSum ----

// What the three time-weighted charts take alike: the specifications, the sigma-estimate
// method and the typed sigma as typed (written into the report's input cells; empty: none),
// and the span of the moving range.
// The measurements of a time-weighted chart: an empty cell is a missing reading, a text is
// refused; a subgroup without any reading has no average and no point, and the statistic
// carries on from the last subgroup that has one.
inline constexpr Dorn_Func::DataRule kTimeWeightedRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Missing};

struct TimeWeightedOptions {
  Dorn_Func::OutputOptions output;
  std::string UpperSpec, CenterSpec, LowerSpec;
  std::string SigmaMethod;  // an item of the sigma-estimate list; its first character decides
  std::string Sigma0;       // the σ0 of method 1
  std::int32_t PeriodsMR = 2;
};

struct EWMAOptions : TimeWeightedOptions {
  std::string Lambda;     // the weight λ
  std::string AvgMethod;  // an item of the mean-estimate list; its first character decides
  std::string Avg0;       // the μ0 of method 1
};

struct CuSumOptions : TimeWeightedOptions {
  std::string TargetValue;  // the target μ0
  std::string FIR;          // the head start of the one-sided sums (unused by the V mask)
  std::string DecisionH;    // h, in σ of a subgroup average
  std::string ReferenceK;   // k, likewise
};

// The items of the in-sheet and dialog method lists, in both languages.
std::span<const Dorn_Func::Bilingual> SigmaEstimateMethods();
std::span<const Dorn_Func::Bilingual> MeanEstimateMethods();

// The EWMA chart: the block with λ and the μ0 and σ0 estimates, the coefficient table, the
// datasheet, the EWMA with its limits, the signals and log, and the chart.
bool BuildEWMAChart(const Range& DataRange, const EWMAOptions& o);
// The one-sided (tabular) CuSum chart: upper and lower sums with their decision lines.
bool BuildCuSumChart(const Range& DataRange, const CuSumOptions& o);
// The CuSum chart with a V mask laid on its last subgroup.
bool RunCuSumVMaskChart(const Range& DataRange, const CuSumOptions& o);

// ---- The short-run Z-MR chart ----

struct ZMROptions {
  Dorn_Func::OutputOptions output;  // the target is the template's anchor
  std::string UpperSpec, CenterSpec, LowerSpec;
  std::string EstimateMethod;  // an item of the pooling list; its first character decides
};

// The items of the pooling list of the σ of a Z-MR chart, in both languages.
std::span<const Dorn_Func::Bilingual> PoolingMethods();

// The Z-MR input template with its example rows, the pooled means and σ by the method chosen
// in the sheet, Z and MR with their signals, and the Z and MR charts.
bool RunZMRChart(const ZMROptions& o);

}  // namespace Dorn_SPC
