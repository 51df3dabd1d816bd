#pragma once
// What the three time-weighted charts (EWMA, one-sided CuSum, V-mask CuSum) share: the
// "Control chart information" rows, the σ0 estimate with its method list and coefficient
// cell, the coefficient table of d2 and c4, the datasheet with its subgroup statistics, the
// signal and log columns, the column widths and the chart's place and look.
//
// A report is a plan of the bands kTimeWeightedBands: the left block (columns 0 and 1: the
// information with each engine's own rows, InfoRows, and the coefficient table below), the
// datasheet (ID No., the dates, the n measurements), its statistics, the engine's parameters,
// the signals and the log, each after a narrow spacer; subgroup i stands on row 3 + i. An
// engine's entries are TimeWeightedInfoEntries, its tables under the information,
// TimeWeightedDatasheetEntries, its parameters and kTimeWeightedSignalEntries, joined.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "analyses/spc/Dorn_SPC.h"
#include "analyses/spc/spc_datasheet.h"
#include "core/ordinal_table.h"
#include "core/report_plan.h"
#include "platform/chart/chart_fwd.h"

namespace Dorn_SPC {

namespace time_weighted {

using namespace Dorn_Func;
namespace sh = platform::sheet;

// The specifications (an upper one above the centre, a lower one below it) under the title,
// which the Z-MR template has too; the subgroup size and the dates (kSubgroupDates) under them.
inline constexpr auto kSpecificationRows = Rows(
    Row(LabelCell({"控制图信息", "Control chart information"}, kBold)),
    Row(LabelCell({"规格上限", "Upper Spec"}), InputCell("USL", kPlain, {sh::xlValidateDecimal, sh::xlGreater, "={CSL}"})),
    Row(LabelCell({"规格中心", "Center Spec"}), InputCell("CSL")),
    Row(LabelCell({"规格下限", "Lower Spec"}), InputCell("LSL", kPlain, {sh::xlValidateDecimal, sh::xlLess, "={CSL}"})));

// The information from the title down, in one grid with the specifications and dates: the count
// of numbered subgroups, the rows of an engine's own table `own` left for it (written after
// these, at the row under {Count}: TimeWeightedInfoEntries), and σ0 by the method chosen in
// the sheet (the first character of its cell, under the engine's label `method`): typed in,
// the mean moving range / d2 of the span, R̄ / d2 or S̄ / c4 of the subgroup size; the
// coefficient looked up in the report's own table by its N.
template <std::size_t N>
constexpr auto InfoRows(RowCell method, const TableRows<N>& own) {
  return Rows(
      Row(),
      Framed(2, EmptyRows(6)),
      Row(),
      Row(LabelCell({"统计量", "Statistics"}, kBold)),
      Framed(2,
             Row(LabelCell({"子组个数", "Subgroups Count"}), FormulaCell("Count", "=Count({IdColumn})")),
             EmptyRows(own.rows),
             Row(method, InputCell("SigmaMethod", kPlain, {sh::xlValidateList, 0, "{SigmaMethods}"})),
             Row(LabelCell({"标准差初始值", "Sigma 0"}, kItalic | kCentre),
                 FormulaCell("Sigma0", R"(=If(Left({SigmaMethod},1)="1",{SigmaInput},If(Left({SigmaMethod},1)="2",Average({MRColumn})/{Coef},If(Left({SigmaMethod},1)="3",Average({RangeColumn})/{Coef},Average({StDevColumn})/{Coef}))))")),
             Row(LabelCell({"在此自行输入", "Input at Here"}, kItalic | kCentre),
                 InputCell("SigmaInput", kPlain, {sh::xlValidateDecimal, sh::xlGreater, "0"})),
             Row(LabelCell({"移动极差的周期", "Periods of MR"}, kItalic | kCentre),
                 InputCell("Periods", kPlain, {sh::xlValidateList, 0, "2,3,4,5,6,7,8,9,10"})),
             Row(LabelCell({R"(=If(Left({SigmaMethod},1)="1","系数",If(Left({SigmaMethod},1)="4","c4","d2")))",
                            R"(=If(Left({SigmaMethod},1)="1","Coefficient",If(Left({SigmaMethod},1)="4","c4","d2")))"},
                           kItalic | kCentre),
                 FormulaCell("Coef", R"(=If(Left({SigmaMethod},1)="4",VLookup({SubgroupSize},{C4Table},2,False),If(Left({SigmaMethod},1)="3",VLookup({SubgroupSize},{D2Table},2,False),If(Left({SigmaMethod},1)="2",VLookup({Periods},{D2Table},2,False),""))))"))));
}

// The coefficient table: d2 by N under its heads, then c4 by N (the values the engine's).
inline constexpr auto kCoefTable = Rows(
    Row(LabelCell({"系数表", "Coefficient Table"}, kBold)),
    Framed(2, Row(Over(NameArea("D2Table", 25, 2)), LabelCell("N", kCentre), LabelCell("d2", kCentre)), EmptyRows(24)),
    Row(),
    Framed(2, Row(Over(NameArea("C4Table", 25, 2)), LabelCell("N", kCentre), LabelCell("c4", kCentre)), EmptyRows(24)));

inline constexpr auto kDatasheetHeads = DatasheetHeads({"子组编号", "ID No."});

// The range of the last {Periods} averages: a window with a subgroup missing has none (the
// range of the averages left would understate it).
inline constexpr std::string_view kMovingRange =
    R"(=If({~FirstId}<{Periods},"",If(Count(Offset({~FirstAvg},1-{Periods},,{Periods}))<{Periods},"",Max(Offset({~FirstAvg},1-{Periods},,{Periods}))-Min(Offset({~FirstAvg},1-{Periods},,{Periods})))))";

// The statistics of every subgroup row, with the median's column or without it; their first
// cells and the averages' second, which the recursions below the first row read.
inline constexpr ReportCell kStatisticsTitle[] = {
    LabelCell(2, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(3, 0, {"平均值", "Average"}, kCentre),
    NameArea(4, 0, 1, 1, "FirstAvg"),
    NameArea(5, 0, 1, 1, "SecondAvg"),
};
inline constexpr ReportCell kMedianHeads[] = {
    LabelCell(3, 1, {"中位数", "Median"}, kCentre), LabelCell(3, 2, {"极差", "Range"}, kCentre),
    LabelCell(3, 3, {"标准差", "StDev"}, kCentre),  LabelCell(3, 4, {"移动极差", "MR"}, kCentre),
};
inline constexpr ReportCell kMedianRow[] = {
    FormulaCell(0, 0, "", kRowAverage), FormulaCell(0, 1, "", kRowMedian), FormulaCell(0, 2, "", kRowRange),
    FormulaCell(0, 3, "", kRowStDev),   FormulaCell(0, 4, "", kMovingRange),
};
inline constexpr ReportCell kHeads[] = {
    LabelCell(3, 1, {"极差", "Range"}, kCentre),
    LabelCell(3, 2, {"标准差", "StDev"}, kCentre),
    LabelCell(3, 3, {"移动极差", "MR"}, kCentre),
};
inline constexpr ReportCell kRow[] = {
    FormulaCell(0, 0, "", kRowAverage),
    FormulaCell(0, 1, "", kRowRange),
    FormulaCell(0, 2, "", kRowStDev),
    FormulaCell(0, 3, "", kMovingRange),
};

// "Parameters" over the columns of an engine's statistics, which it heads.
inline constexpr ReportCell kParametersTitle[] = {LabelCell(2, 0, {"控制图参数", "Parameters"}, kBold)};

// The signals with the count of their marks, and the log; the marks, centred, are each
// engine's.
inline constexpr ReportCell kSignalsHead[] = {
    LabelCell(2, 0, {"不受控信号", "OCS"}, kBold),
    FormulaCell(3, 0, "",
                {R"(="异常个数："&CountIf({SignalColumn},"A"))", R"(="Abnormities: "&CountIf({SignalColumn},"A"))"}),
    NameArea(4, 0, 1, 1, "FirstMark"),
};
inline constexpr ReportCell kLogHead[] = {LabelCell(2, 0, {"日志", "Log"}, kBold)};

}  // namespace time_weighted

inline constexpr Dorn_Func::ReportBand kTimeWeightedBands[] = {
    {"Info"},
    {.name = "Datasheet", .cols = {"n", 2}, .spaced = true},
    {.name = "Statistics", .spaced = true},
    {.name = "Parameters", .spaced = true},
    {.name = "Signals", .spaced = true},
    {.name = "Log", .spaced = true},
};

// The information `info` (InfoRows of `own`) under the specifications and dates, the columns
// of the datasheet their formulas read, from the first subgroup row to the sheet's last row so
// that subgroups typed below the datasheet count, and the engine's own rows `own` in the rows
// left for them.
constexpr std::array<Dorn_Func::PlanEntry, 12> TimeWeightedInfoEntries(bool median,
                                                                       std::span<const Dorn_Func::ReportCell> info,
                                                                       std::span<const Dorn_Func::ReportCell> own) {
  using namespace Dorn_Func;
  using namespace time_weighted;
  return {BandTable("Info", kSpecificationRows),
          BandTable("Info", kSubgroupDates),
          BandTable("Info", info),
          BandColumn("Datasheet", "IdColumn", 4, 0),
          BandColumn("Datasheet", "DateColumn", 4, 1),
          BandColumn("Datasheet", "ValueBlock", 4, 2, "n"),
          BandColumn("Statistics", "AvgColumn", 4, 0),
          When(BandColumn("Statistics", "MedianColumn", 4, 1), "median"),
          BandColumn("Statistics", "RangeColumn", 4, median ? 2 : 1),
          BandColumn("Statistics", "StDevColumn", 4, median ? 3 : 2),
          BandColumn("Statistics", "MRColumn", 4, median ? 4 : 3),
          AtRowOf(BandTable("Info", own, 1), "Count")};
}

// The coefficient table a row below what the information holds, with its values, the datasheet
// (the heads `xHead` over the measurements) and its statistics, the median's where `median`.
constexpr std::array<Dorn_Func::PlanEntry, 16> TimeWeightedDatasheetEntries(
    std::span<const Dorn_Func::ReportCell> xHead, bool median) {
  using namespace Dorn_Func;
  using namespace time_weighted;
  const std::int32_t stats = median ? 5 : 4;
  return Joined(
      std::array{Below(BandTable("Info", kCoefTable)),
                 Over(BandArea("Info", "Coefficients", 0, 0, 52, 2))},
      ReadingsDatasheet(kDatasheetHeads, xHead),
      std::array{
          BandFrame("Datasheet", 3, 0, {"m", 1}, {"n", 2}),
          BandArea("Datasheet", "Inputs", 4, 0, "m", {"n", 2}),
          BandTable("Statistics", kStatisticsTitle),
          BandTable("Statistics", median ? std::span<const ReportCell>(kMedianHeads) : kHeads),
          BandCopies("Statistics", median ? std::span<const ReportCell>(kMedianRow) : kRow,
                     {.count = "m", .filled = true}, 4),
          BandFrame("Statistics", 3, 0, {"m", 1}, stats)});
}

// The signals, whose marks the engine writes by its hook "Marks", and the log.
inline constexpr std::array kTimeWeightedSignalEntries = {
    Dorn_Func::BandColumn("Signals", "SignalColumn", 4, 0),
    Dorn_Func::BandTable("Signals", time_weighted::kSignalsHead),
    Dorn_Func::BandArea("Signals", "SignalsTitle", 2, 0, 1, 1),
    Dorn_Func::BandTable("Log", time_weighted::kLogHead),
    Dorn_Func::BandArea("Signals", "Marks", 4, 0, "m", 1),
    Dorn_Func::BandFrame("Signals", 3, 0, {"m", 1}, 1),
    Dorn_Func::BandFrame("Log", 3, 0, {"m", 1}, 1),
};

// A block's subgroups as the options group them: n readings each (the subgroup size), m of them.
struct Subgroups {
  std::int32_t n = 0, m = 0;
};
// The subgroups of the checked block `data`. Refuses, before anything is written, a σ0 by
// ranges or standard deviations (methods 3 and 4) of subgroups of one reading, which have
// neither: nothing then.
std::optional<Subgroups> MeasureSubgroups(Dorn_Func::Report& r, const Range& data, const TimeWeightedOptions& o);

// A sheet name a chart's series read, and what it refers to (a template).
struct ChartName {
  std::string_view name;
  std::string_view refersTo;
};

// The names of the texts the templates read, before Report::Begin: the method lists, {Size}
// (the cell `sizeCell`, the subgroup size) and {SigmaX}, the σ of one plotted subgroup average
// as a formula piece: σ0/√{Size} when σ0 measures single values (typed, R̄/d2, S̄/c4), σ0
// itself when it comes from moving ranges of the averages. Then the chart's sheet names: the
// subgroups' IDs (XAxesSource), the engine's own `chartNames`, and the signals' marks
// (XAxesAbnormal), each column as deep as the subgroups counted.
void NameTimeWeighted(Dorn_Func::Report& r, std::string_view sizeCell, std::span<const ChartName> chartNames);

// The hooks of kTimeWeightedSignalEntries: the note on the signals' title, and the marks of
// `mark` (centred).
std::array<Dorn_Func::PlanHook, 2> SignalWriters(Dorn_Func::Report& r, std::string_view mark);

// The hooks of the entries every engine writes alike: the coefficient table's values (d2 and
// c4 of N = 2 to 25, each row of the database read by its N; a table that lacks one of them is
// refused by name), the datasheet's cells and the note on the signals' title. `marks` writes
// the signal marks.
struct TimeWeightedHooks {
  Dorn_Func::PlanHook coefficients, note, ids, dates, readings, inputs, title, marks;
};
TimeWeightedHooks TimeWeightedWriters(Dorn_Func::Report& r, const Range& data, bool byColumn, std::int32_t m,
                                      std::string_view mark);

// The information and σ0 cells filled from the options once written.
void FillTimeWeightedInfo(Dorn_Func::Report& r, const TimeWeightedOptions& o, std::int32_t SubgroupSize);

// What a recursion's row below the first (the column's first subgroup cell `first`) goes on
// from, as a formula piece for that row, relative so that it fills down: the row above when it
// holds a number, else the last number of the column above it (a subgroup without an average
// has none), else the start `start` (a template: "{Avg0}", "-{FIR}", "0").
std::string LastAbove(const Dorn_Func::ReportNames& names, std::string_view first, std::string_view start);

// The closing steps before the chart: one recalculation, the first n + 20 columns fitted, the
// anchor's column and the ID column at their widths.
void FitTimeWeightedColumns(Dorn_Func::Report& r, const Dorn_Func::ReportLayout& lay, std::int32_t SubgroupSize);

// The chart at `corner` (below the datasheet), 500 points wide and 26 anchor rows high, with
// the marks of its last series in red above the points.
platform::chart::Chart& DrawTimeWeightedChart(Dorn_Func::Report& r, const Range& corner, std::string_view name,
                                              std::span<const Dorn_Func::SeriesSpec> series,
                                              Dorn_Func::Bilingual valueTitle);

}  // namespace Dorn_SPC
