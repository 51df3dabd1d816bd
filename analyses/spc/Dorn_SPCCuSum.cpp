// The CuSum control charts of subgroup averages, with K = k·σx̄ and H = h·σx̄ in the units of
// the data (σx̄ the σ of a subgroup average):
//  - one-sided (tabular): C⁺(i) = max(0, C⁺(i − 1) + x̄(i) − (μ0 + K)) from the head start,
//    C⁻(i) = min(0, C⁻(i − 1) + x̄(i) − (μ0 − K)) from its mirror, a signal where C⁺ ≥ H or
//    C⁻ ≤ −H;
//  - V mask: C(i) = Σ (x̄(j) − μ0), the mask's vertex h/k subgroups beyond the last subgroup at
//    its sum, arms opening by k·σx̄ per subgroup, a signal where a sum lies outside the arms.

#include <algorithm>
#include <optional>
#include <string>

#include "analyses/spc/Dorn_SPCTimeWeighted.h"
#include "core/dialog_checks.h"
#include "core/ordinal_table.h"
#include "core/report_plan.h"
#include "platform/chart/constants.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"

namespace Dorn_SPC {

namespace Dorn_SPCCuSum_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace ch = platform::chart;
using platform::formula::Value;

// The information's rows of both charts: the target typed under its label and carried into
// the value column (the pair draws the target line), m (the subgroup size), h and k.
constexpr auto kParameterRows = Rows(
    Row(LabelCell({"目标", "Target"})),
    Row(InputCell("TargetInput"), FormulaCell("TargetValue", "={TargetInput}")),
    Row(LabelCell("m"), FormulaCell("m", "={SubgroupSize}")),
    Row(LabelCell("h"), InputCell("h")),
    Row(LabelCell("k"), InputCell("k")));

// The one-sided chart's information with its head start, and under it the decision lines ±H
// over the x range 1 to the subgroup count.
constexpr auto kOneSidedRows =
    Rows(kParameterRows, Row(LabelCell({"快速初始响应", "Fast Initial Response"}), InputCell("FIR")));
constexpr auto kOneSidedInfo = time_weighted::InfoRows(LabelCell({"估计σ方法", "σ Estimate Method"}), kOneSidedRows);
constexpr auto kOneSidedLines = Rows(
    Row(LabelCell({"图的统计量", "Statistics for Chart"}, kBold)),
    Framed(2,
           Row(LabelCell({"X轴", "X Axes"})),
           Row(Over(NameArea("XAxesFirst")), NumberCell(1), FormulaCell("", "={Count}")),
           Row(LabelCell("UCL")),
           Row(FormulaCell("H", "={h}*{SigmaX}"), FormulaCell("", "={H}")),
           Row(LabelCell("LCL")),
           Row(FormulaCell("NegH", "=-{H}"), FormulaCell("", "={NegH}"))));

// A subgroup without an average has no sums; the next one goes on from the last sums above it
// ({PrevUp}, {PrevLo}: LastAbove) or the head start.
constexpr std::string_view kFirstUpper =
    R"(=If(IsNumber({~FirstAvg}),If({FIR}+{~FirstAvg}-({TargetValue}+{k}*{SigmaX})>0,{FIR}+{~FirstAvg}-({TargetValue}+{k}*{SigmaX}),0),""))";
constexpr std::string_view kNextUpper =
    R"(=If(IsNumber({~SecondAvg}),If({PrevUp}+{~SecondAvg}-({TargetValue}+{k}*{SigmaX})>0,{PrevUp}+{~SecondAvg}-({TargetValue}+{k}*{SigmaX}),0),""))";
// The lower sum starts from the head start mirrored, as the upper one starts from the head start.
constexpr std::string_view kFirstLower =
    R"(=If(IsNumber({~FirstAvg}),If(-{FIR}+{~FirstAvg}-({TargetValue}-{k}*{SigmaX})<0,-{FIR}+{~FirstAvg}-({TargetValue}-{k}*{SigmaX}),0),""))";
constexpr std::string_view kNextLower =
    R"(=If(IsNumber({~SecondAvg}),If({PrevLo}+{~SecondAvg}-({TargetValue}-{k}*{SigmaX})<0,{PrevLo}+{~SecondAvg}-({TargetValue}-{k}*{SigmaX}),0),""))";
// A sum that reaches its line signals; without a spread (σ0 within round-off of 0 beside the
// averages and the target) the lines lie on 0 and the sums mark no verdict.
constexpr std::string_view kOneSidedMark =
    R"(=If(IsNumber({~FirstUpper}),If({Sigma0}<=1E-12*Max(Abs({~FirstAvg}),Abs({TargetValue})),"",If(Or({~FirstUpper}>={H},{~FirstLower}<={NegH}),"A","")),""))";

constexpr SeriesLook kTargetLine{.lineColorIndex = 10, .lineWeight = platform::xl::xlMedium,
                                 .markerStyle = ch::xlMarkerStyleNone};

constexpr SeriesSpec kOneSidedSeries[] = {
    {{"上侧累积和", "Upper CuSum"}, "={UpperCuSum}", "={XAxesSource}"},
    {{"下侧累积和", "Lower CuSum"}, "={LowerCuSum}", "={XAxesSource}"},
    {{"控制上限", "UCL"}, "={UCL}", "={XAxes}", kLimitLine},
    {{"目标", "Target"}, "={Target}", "={XAxes}", kTargetLine},
    {{"控制下限", "LCL"}, "={LCL}", "={XAxes}", kLimitLine},
    {{"特殊原因", "Special Cause"}, "={UpperCuSum}", "={XAxesAbnormal}", kMarksOnly},
};
// The series' own sources: the sums' columns, the target and ±H as two-point rows.
constexpr ChartName kOneSidedNames[] = {
    {"UpperCuSum", "=Offset({FirstUpper},,,{Count})"},
    {"LowerCuSum", "=Offset({FirstLower},,,{Count})"},
    {"Target", "=Offset({TargetInput},,,,2)"},
    {"XAxes", "=Offset({XAxesFirst},,,,2)"},
    {"UCL", "=Offset({H},,,,2)"},
    {"LCL", "=Offset({NegH},,,,2)"},
};

// The V mask's information, and under it the mask: slope s = k·σx̄, vertex (x, y) = (last ID +
// h/k, last CuSum), the arms at abscissa 0, and the x range 0 to the subgroup count of the
// target line.
constexpr auto kVMaskRows = Rows(kParameterRows, Row(LabelCell({"估计标准差", "Estimate Sigma"})));
constexpr auto kVMaskInfo = time_weighted::InfoRows(LabelCell({"估计方法", "Estimate method"}), kVMaskRows);
constexpr auto kVMaskLines = Rows(
    Row(LabelCell({"图的统计量", "Statistics for Chart"}, kBold)),
    Framed(2,
           Row(LabelCell({"斜率", "Slope"}), FormulaCell("Slope", "={k}*{SigmaX}")),
           // The vertex stands at the last subgroup that has a sum; until h and k are typed there
           // is no mask, and its cells stay empty.
           Row(LabelCell("y"), FormulaCell("VertexY", "=Lookup(9.99E+307,Offset({FirstSum},,,{Count}))")),
           Row(LabelCell("x"), FormulaCell("VertexX", R"(=If(Or(Not(IsNumber({h})),Not(IsNumber({k}))),"",Lookup(9.99E+307,Offset({FirstSum},,,{Count}),Offset({FirstId},,,{Count}))+{h}/{k}))")),
           Row(LabelCell("UCL 0"), FormulaCell("UCL0", R"(=If({VertexX}="","",{VertexY}+{Slope}*{VertexX}))")),
           Row(LabelCell("LCL 0"), FormulaCell("LCL0", R"(=If({VertexX}="","",{VertexY}-{Slope}*{VertexX}))")),
           Row(Over(NameArea("XAxesFirst")), NumberCell(0), FormulaCell("", "={Count}"))));

constexpr std::string_view kFirstSum = R"(=If(IsNumber({~FirstAvg}),{~FirstAvg}-{TargetValue},""))";
constexpr std::string_view kNextSum = R"(=If(IsNumber({~SecondAvg}),{PrevSum}+({~SecondAvg}-{TargetValue}),""))";
constexpr std::string_view kLowerArm = R"(=If({LCL0}="","",{LCL0}+{~FirstId}*{Slope}))";
constexpr std::string_view kUpperArm = R"(=If({UCL0}="","",{UCL0}-{~FirstId}*{Slope}))";
// A sum on an arm is in control; a mask without a spread (σ0 within round-off of 0) has no
// width and marks no verdict, nor does a mask not yet given its h and k.
constexpr std::string_view kVMaskMark =
    R"(=If(IsNumber({~FirstSum}),If(Or({~FirstLowerArm}="",{~FirstUpperArm}=""),"",If({Sigma0}<=1E-12*Max(Abs({~FirstAvg}),Abs({TargetValue})),"",If(And({~FirstSum}>={~FirstLowerArm},{~FirstSum}<={~FirstUpperArm}),"","A"))),""))";

constexpr SeriesSpec kVMaskSeries[] = {
    {{"累积和", "CuSum"}, "={CuSum}", "={XAxesSource}"},
    {{"控制下限", "LCL"}, "={LCL}", "={XAxesSource}", kLimitLine},
    {{"目标", "Target"}, "={Target}", "={XAxes}", kTargetLine},
    {{"控制上限", "UCL"}, "={UCL}", "={XAxesSource}", kLimitLine},
    {{"特殊原因", "Special Cause"}, "={CuSum}", "={XAxesAbnormal}", kMarksOnly},
};
// The series' own sources: the sums' and the arms' columns, the target as a two-point row.
constexpr ChartName kVMaskNames[] = {
    {"CuSum", "=Offset({FirstSum},,,{Count})"},
    {"Target", "=Offset({TargetInput},,,,2)"},
    {"XAxes", "=Offset({XAxesFirst},,,,2)"},
    {"LCL", "=Offset({FirstLowerArm},,,{Count})"},
    {"UCL", "=Offset({FirstUpperArm},,,{Count})"},
};

constexpr Bilingual kValueTitle{"累积和控制图", "CuSum Control Chart"};
constexpr ReportCell kXHead[] = {LabelCell(0, 0, "X {i}", kCentre)};

// The one-sided sums of every subgroup; the first rows start from the head start.
constexpr ReportCell kOneSidedHeads[] = {
    LabelCell(3, 0, {"上侧累积和", "Upper CuSum"}, kCentre),
    LabelCell(3, 1, {"下侧累积和", "Lower CuSum"}, kCentre),
    NameArea(4, 0, 1, 1, "FirstUpper"),
    NameArea(4, 1, 1, 1, "FirstLower"),
};
constexpr ReportCell kFirstSums[] = {FormulaCell(4, 0, "", kFirstUpper), FormulaCell(4, 1, "", kFirstLower)};
constexpr ReportCell kNextSums[] = {FormulaCell(5, 0, "", kNextUpper), FormulaCell(5, 1, "", kNextLower)};

// The cumulative sum of every subgroup and the arms of the mask over it.
constexpr ReportCell kVMaskHeads[] = {
    LabelCell(3, 0, {"累积和", "CuSum"}, kCentre),
    LabelCell(3, 1, {"控制下限", "LCL"}, kCentre),
    LabelCell(3, 2, {"控制上限", "UCL"}, kCentre),
    NameArea(4, 0, 1, 1, "FirstSum"),
    NameArea(4, 1, 1, 1, "FirstLowerArm"),
    NameArea(4, 2, 1, 1, "FirstUpperArm"),
};
constexpr ReportCell kFirstSumRow[] = {FormulaCell(4, 0, "", kFirstSum)};
constexpr ReportCell kNextSumRows[] = {FormulaCell(5, 0, "", kNextSum)};
constexpr ReportCell kArms[] = {FormulaCell(0, 1, "", kLowerArm), FormulaCell(0, 2, "", kUpperArm)};

// Both reports: the information with the target, m, h and k and the report's lines under it,
// the coefficient table under them, the datasheet, the sums, the signals and the log: 500
// rows, or as deep as the report, by n + 33 columns.
constexpr auto kOneSidedEntries =
    Joined(TimeWeightedInfoEntries(false, kOneSidedInfo, kOneSidedRows), std::array{Below(BandTable("Info", kOneSidedLines))},
                TimeWeightedDatasheetEntries(kXHead, false),
                std::array{
                    BandTable("Parameters", time_weighted::kParametersTitle),
                    BandTable("Parameters", kOneSidedHeads),
                    When(BandTable("Parameters", kFirstSums), "m"),
                    BandFilledDown("Parameters", kNextSums, {"m", 3}),
                    BandFrame("Parameters", 3, 0, {"m", 1}, 2),
                },
                kTimeWeightedSignalEntries);
constexpr auto kVMaskEntries =
    Joined(TimeWeightedInfoEntries(false, kVMaskInfo, kVMaskRows), std::array{Below(BandTable("Info", kVMaskLines))},
                TimeWeightedDatasheetEntries(kXHead, false),
                std::array{
                    BandTable("Parameters", time_weighted::kParametersTitle),
                    BandTable("Parameters", kVMaskHeads),
                    When(BandTable("Parameters", kFirstSumRow), "m"),
                    BandFilledDown("Parameters", kNextSumRows, {"m", 3}),
                    BandCopies("Parameters", kArms, {.count = "m", .filled = true}, 4),
                    BandFrame("Parameters", 3, 0, {"m", 1}, 3),
                },
                kTimeWeightedSignalEntries);

// The chart's recursion that goes on from `start` down the column from the cell `first`, the
// piece named `text` (LastAbove).
struct Recursion {
  std::string_view text, first, start;
};

// What sets the two reports apart: the plan, the series' own sheet names, the recursions, the
// head start filled or not, the mark of a signal and the chart.
struct CuSumKind {
  ReportPlan plan;
  std::span<const ChartName> chartNames;
  std::span<const Recursion> recursions;
  bool headStart;
  std::string_view mark, chart;
  std::span<const SeriesSpec> series;
};

// The one-sided sums start from the head start and its mirror, the V mask's sum from 0.
constexpr Recursion kOneSidedRecursions[] = {{"PrevUp", "FirstUpper", "{FIR}"}, {"PrevLo", "FirstLower", "-{FIR}"}};
constexpr Recursion kVMaskRecursions[] = {{"PrevSum", "FirstSum", "0"}};

constexpr CuSumKind kOneSided{{kTimeWeightedBands, kOneSidedEntries, 500, {"n", 33}}, kOneSidedNames,
                              kOneSidedRecursions, true, kOneSidedMark, "TavoxStat_SPCCuSumChart", kOneSidedSeries};
constexpr CuSumKind kVMask{{kTimeWeightedBands, kVMaskEntries, 500, {"n", 33}}, kVMaskNames,
                           kVMaskRecursions, false, kVMaskMark, "TavoxStat_SPCCuSumVMaskChart", kVMaskSeries};

// The report of `kind` on the checked block `data`: a σ0 method the subgroups cannot give
// refused, the plan laid out and its names defined, then the cells filled from the options (the
// head start where the kind has one), the plan's entries, the columns fitted and the chart.
bool WriteCuSum(Report& r, const Range& data, const CuSumOptions& o, const CuSumKind& kind) {
  const std::optional<Subgroups> subgroups = MeasureSubgroups(r, data, o);
  if (!subgroups) return false;
  const std::int32_t n = subgroups->n, m = subgroups->m;

  ReportLayout lay(r, kind.plan, {{"n", n}, {"m", m}, {"median", 0}});
  NameTimeWeighted(r, "m", kind.chartNames);
  r.DrawsChartsOn();
  if (!lay.Begin()) return false;

  ReportNames& names = r.Names();
  for (const Recursion& c : kind.recursions) names.Text(c.text, LastAbove(names, c.first, c.start));
  const TimeWeightedHooks h = TimeWeightedWriters(r, data, o.output.byColumn, m, kind.mark);
  // The entries the formulas read are filled first: a cumulative sum written before its target,
  // h and k gave no number in any row, and each row then counted every row above it.
  FillTimeWeightedInfo(r, o, n);
  r.Fill("TargetInput", o.TargetValue);
  r.Fill("h", o.DecisionH);
  r.Fill("k", o.ReferenceK);
  if (kind.headStart) r.Fill("FIR", o.FIR);
  lay.Write({h.coefficients, h.note, h.ids, h.dates, h.readings, h.inputs, h.title, h.marks});
  FitTimeWeightedColumns(r, lay, n);
  DrawTimeWeightedChart(r, lay.Under("Datasheet", 1), kind.chart, kind.series, kValueTitle);
  r.Finish(false);
  return true;
}

}  // namespace Dorn_SPCCuSum_cpp

bool BuildCuSumChart(const Range& DataRange, const CuSumOptions& o) {
  using namespace Dorn_SPCCuSum_cpp;
  return RunReport(o.output, [&](Report& r) {
    const std::optional<Range> data = r.Data(DataRange, kTimeWeightedRule);
    return data && WriteCuSum(r, *data, o, kOneSided);
  });
}

bool RunCuSumVMaskChart(const Range& DataRange, const CuSumOptions& o) {
  using namespace Dorn_SPCCuSum_cpp;
  return RunReport(o.output, [&](Report& r) {
    const std::optional<Range> data = r.Data(DataRange, kTimeWeightedRule);
    if (!data) return false;
    // The mask's vertex stands h/k past the last sum: a k given without a slope makes no mask
    // (an empty k is the report's input cell, left for the person to fill).
    if (!o.ReferenceK.empty() && !(NumericReading(o.ReferenceK) > 0))
      return r.Refuse({"V型模板的k必须大于0！", "The V-mask needs a k above 0!"});
    return WriteCuSum(r, *data, o, kVMask);
  });
}

}  // namespace Dorn_SPC
