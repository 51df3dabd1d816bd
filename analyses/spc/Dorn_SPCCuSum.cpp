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
#include "core/Dorn_Func.h"
#include "platform/chart/constants.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"

namespace Dorn_SPC {

namespace Dorn_SPCCuSum_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace ch = platform::chart;
using platform::formula::Value;

// Rows 10 to 14: the target typed under its label and carried into the value column (the
// pair draws the target line), m (the subgroup size), h and k.
constexpr ReportCell kParameterRows[] = {
    LabelCell(10, 0, {"目标", "Target"}),
    InputCell(11, 0, "TargetInput"),
    FormulaCell(11, 1, "TargetValue", "={TargetInput}"),
    LabelCell(12, 0, "m"),
    FormulaCell(12, 1, "m", "={SubgroupSize}"),
    LabelCell(13, 0, "h"),
    InputCell(13, 1, "h"),
    LabelCell(14, 0, "k"),
    InputCell(14, 1, "k"),
};

constexpr ReportCell kOneSidedRows[] = {
    LabelCell(15, 0, {"快速初始响应", "Fast Initial Response"}),
    InputCell(15, 1, "FIR"),
    LabelCell(16, 0, {"估计σ方法", "σ Estimate Method"}),
    // The decision lines ±H over the x range 1 to the subgroup count.
    LabelCell(22, 0, {"图的统计量", "Statistics for Chart"}, kBold),
    LabelCell(23, 0, {"X轴", "X Axes"}),
    NumberCell(24, 0, 1),
    FormulaCell(24, 1, "", "={Count}"),
    NameArea(24, 0, 1, 1, "XAxesFirst"),
    LabelCell(25, 0, "UCL"),
    FormulaCell(26, 0, "H", "={h}*{SigmaX}"),
    FormulaCell(26, 1, "", "={H}"),
    LabelCell(27, 0, "LCL"),
    FormulaCell(28, 0, "NegH", "=-{H}"),
    FormulaCell(28, 1, "", "={NegH}"),
    GridFrame(23, 0, 6, 2),
};

// A subgroup without an average has no sums; the next one goes on from the last sums above it
// ({PrevUp}, {PrevLo}: LastAbove) or the head start.
constexpr std::string_view kFirstUpper =
    R"(=If(IsNumber({AV}),If({FIR}+{AV}-({TargetValue}+{k}*{SigmaX})>0,{FIR}+{AV}-({TargetValue}+{k}*{SigmaX}),0),""))";
constexpr std::string_view kNextUpper =
    R"(=If(IsNumber({AV}),If({PrevUp}+{AV}-({TargetValue}+{k}*{SigmaX})>0,{PrevUp}+{AV}-({TargetValue}+{k}*{SigmaX}),0),""))";
// The lower sum starts from the head start mirrored, as the upper one starts from the head start.
constexpr std::string_view kFirstLower =
    R"(=If(IsNumber({AV}),If(-{FIR}+{AV}-({TargetValue}-{k}*{SigmaX})<0,-{FIR}+{AV}-({TargetValue}-{k}*{SigmaX}),0),""))";
constexpr std::string_view kNextLower =
    R"(=If(IsNumber({AV}),If({PrevLo}+{AV}-({TargetValue}-{k}*{SigmaX})<0,{PrevLo}+{AV}-({TargetValue}-{k}*{SigmaX}),0),""))";
// A sum that reaches its line signals; without a spread (σ0 within round-off of 0 beside the
// averages and the target) the lines lie on 0 and the sums mark no verdict.
constexpr std::string_view kOneSidedMark =
    R"(=If(IsNumber({Up}),If({Sigma0}<=1E-12*Max(Abs({AV}),Abs({TargetValue})),"",If(Or({Up}>={H},{Lo}<={NegH}),"A","")),""))";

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

constexpr ReportCell kVMaskRows[] = {
    LabelCell(15, 0, {"估计标准差", "Estimate Sigma"}),
    LabelCell(16, 0, {"估计方法", "Estimate method"}),
    // The mask: slope s = k·σx̄, vertex (x, y) = (last ID + h/k, last CuSum), the arms at
    // abscissa 0, and the x range 0 to the subgroup count of the target line.
    LabelCell(22, 0, {"图的统计量", "Statistics for Chart"}, kBold),
    LabelCell(23, 0, {"斜率", "Slope"}),
    FormulaCell(23, 1, "Slope", "={k}*{SigmaX}"),
    LabelCell(24, 0, "y"),
    // The vertex stands at the last subgroup that has a sum; until h and k are typed there is
    // no mask, and its cells stay empty.
    FormulaCell(24, 1, "VertexY", "=Lookup(9.99E+307,Offset({FirstSum},,,{Count}))"),
    LabelCell(25, 0, "x"),
    FormulaCell(25, 1, "VertexX",
                R"(=If(Or(Not(IsNumber({h})),Not(IsNumber({k}))),"",Lookup(9.99E+307,Offset({FirstSum},,,{Count}),Offset({FirstId},,,{Count}))+{h}/{k}))"),
    LabelCell(26, 0, "UCL 0"),
    FormulaCell(26, 1, "UCL0", R"(=If({VertexX}="","",{VertexY}+{Slope}*{VertexX}))"),
    LabelCell(27, 0, "LCL 0"),
    FormulaCell(27, 1, "LCL0", R"(=If({VertexX}="","",{VertexY}-{Slope}*{VertexX}))"),
    NumberCell(28, 0, 0),
    FormulaCell(28, 1, "", "={Count}"),
    NameArea(28, 0, 1, 1, "XAxesFirst"),
    GridFrame(23, 0, 6, 2),
};

constexpr std::string_view kFirstSum = R"(=If(IsNumber({AV}),{AV}-{TargetValue},""))";
constexpr std::string_view kNextSum = R"(=If(IsNumber({AV}),{PrevSum}+({AV}-{TargetValue}),""))";
constexpr std::string_view kLowerArm = R"(=If({LCL0}="","",{LCL0}+{ID}*{Slope}))";
constexpr std::string_view kUpperArm = R"(=If({UCL0}="","",{UCL0}-{ID}*{Slope}))";
// A sum on an arm is in control; a mask without a spread (σ0 within round-off of 0) has no
// width and marks no verdict, nor does a mask not yet given its h and k.
constexpr std::string_view kVMaskMark =
    R"(=If(IsNumber({C}),If(Or({Lo}="",{Up}=""),"",If({Sigma0}<=1E-12*Max(Abs({AV}),Abs({TargetValue})),"",If(And({C}>={Lo},{C}<={Up}),"","A"))),""))";

constexpr SeriesSpec kVMaskSeries[] = {
    {{"累积和", "CuSum"}, "={CuSum}", "={XAxesSource}"},
    {{"控制下限", "LCL"}, "={LCL}", "={XAxesSource}", kLimitLine},
    {{"目标", "Target"}, "={Target}", "={XAxes}", kTargetLine},
    {{"控制上限", "UCL"}, "={UCL}", "={XAxesSource}", kLimitLine},
    {{"特殊原因", "Special Cause"}, "={CuSum}", "={XAxesAbnormal}", kMarksOnly},
};

constexpr Bilingual kValueTitle{"累积和控制图", "CuSum Control Chart"};

std::string Relative(const Range& cell) { return LocalRef(cell, RefForm::A1Relative); }

// "Parameters" over `heads` from column `c`, centred.
void WriteParameterHeads(Report& r, std::int32_t c, std::span<const Bilingual> heads) {
  const Range& a = r.Anchor();
  Range title = a.offset(2, c);
  title.setValue(Value(ByLang<std::string>(r.Language(), "控制图参数", "Parameters")));
  title.font().setBold(true);
  for (std::size_t j = 0; j < heads.size(); ++j)
    Range(a.offset(3, c + static_cast<std::int32_t>(j))).setValue(Value(std::string(heads[j].in(r.Language()))));
  a.offset(3, c).resize(1, static_cast<std::int32_t>(heads.size())).setHorizontalAlignment(sh::xlCenter);
}

// A column whose first row differs from the rest (a recursion): `first` in row 4, `next` in
// the rows below, its row names those of row 5 and `previous` naming what the row goes on
// from, the last value above it or `start`.
struct Recursion {
  std::int32_t column;
  std::string_view first;
  std::string_view next;
  std::string_view previous;
  std::string_view start;
};

// The recursion over m rows; `row` names the cells of row 4, {AV} the average of column
// `averageColumn`.
void WriteRecursion(Report& r, std::int32_t m, const ReportNames& row, std::int32_t averageColumn, const Recursion& c) {
  const Range& a = r.Anchor();
  if (m < 1) return;
  Range(a.offset(4, c.column)).setFormula(row.Fill(c.first));
  if (m < 2) return;
  ReportNames below(&r.Names());
  below.Text("AV", Relative(a.offset(5, averageColumn)));
  below.Text(c.previous, LastAbove(below, a.offset(4, c.column), c.start));
  Range(a.offset(5, c.column).resize(m - 1, 1)).setFormula(below.Fill(c.next));
}

// What both CuSum reports write before their own columns: the block and its σ0 rows, the
// parameter rows, the rows of the engine (`own`), the coefficient table and the datasheet.
void WriteCuSumBlock(Report& r, const Range& data, const CuSumOptions& o, const TimeWeightedLayout& L,
                     std::span<const ReportCell> own) {
  const Range& a = r.Anchor();
  WriteTimeWeightedInfo(r, o, L);
  r.Write(kParameterRows, a);
  r.Write(own, a);
  r.Fill("TargetInput", o.TargetValue);
  r.Fill("h", o.DecisionH);
  r.Fill("k", o.ReferenceK);
  WriteCoefficientTable(r, L);
  WriteTimeWeightedDatasheet(r, data, o.output.byColumn, L, "X {i}");
}

}  // namespace Dorn_SPCCuSum_cpp

bool BuildCuSumChart(const Range& DataRange, const CuSumOptions& o) {
  using namespace Dorn_SPCCuSum_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kTimeWeightedRule);
    if (!data) return false;
    const TimeWeightedLayout L = LayoutOfData(*data, o.output.byColumn, false, 30);
    if (!SigmaMethodFits(r, o, L)) return false;
    const std::int32_t n = L.n, m = L.m;
    const std::int32_t sums = n + 11, signal = n + 14;
    const Range& a = r.Anchor();

    r.Place(kParameterRows, a);
    PlaceTimeWeighted(r, L, "m");
    r.Place(kOneSidedRows, a);
    ReportNames& names = r.Names();
    names.Cell("FirstId", a.offset(4, 3));
    names.Cell("FirstUpper", a.offset(4, sums));
    names.Cell("FirstLower", a.offset(4, sums + 1));
    names.Cell("FirstMark", a.offset(4, signal));
    r.DefineName("XAxesSource", "=Offset({FirstId},,,{Count})");
    r.DefineName("UpperCuSum", "=Offset({FirstUpper},,,{Count})");
    r.DefineName("LowerCuSum", "=Offset({FirstLower},,,{Count})");
    r.DefineName("Target", "=Offset({TargetInput},,,,2)");
    r.DefineName("XAxes", "=Offset({XAxesFirst},,,,2)");
    r.DefineName("UCL", "=Offset({H},,,,2)");
    r.DefineName("LCL", "=Offset({NegH},,,,2)");
    r.DefineName("XAxesAbnormal", "=Offset({FirstMark},,,{Count})");
    if (!r.Begin(std::max(500, m + 4), n + 33)) return false;

    WriteCuSumBlock(r, *data, o, L, kOneSidedRows);
    r.Fill("FIR", o.FIR);

    const Bilingual heads[] = {{"上侧累积和", "Upper CuSum"}, {"下侧累积和", "Lower CuSum"}};
    WriteParameterHeads(r, sums, heads);
    ReportNames row(&names);
    row.Text("AV", Relative(a.offset(4, L.average())));
    row.Text("Up", Relative(a.offset(4, sums)));
    row.Text("Lo", Relative(a.offset(4, sums + 1)));
    WriteRecursion(r, m, row, L.average(),
                   {.column = sums, .first = kFirstUpper, .next = kNextUpper, .previous = "PrevUp", .start = "{FIR}"});
    WriteRecursion(r, m, row, L.average(),
                   {.column = sums + 1, .first = kFirstLower, .next = kNextLower, .previous = "PrevLo", .start = "-{FIR}"});
    DrawTableGrid(a.offset(3, sums).resize(m + 1, 2), true, true);

    WriteSignalsAndLog(r, L, signal, row, kOneSidedMark);
    FitTimeWeightedColumns(r, L);
    DrawTimeWeightedChart(r, L, "TavoxStat_SPCCuSumChart", kOneSidedSeries, kValueTitle);
    r.Finish(false);
    return true;
  });
}

bool RunCuSumVMaskChart(const Range& DataRange, const CuSumOptions& o) {
  using namespace Dorn_SPCCuSum_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kTimeWeightedRule);
    if (!data) return false;
    // The mask's vertex stands h/k past the last sum: a k given without a slope makes no mask
    // (an empty k is the report's input cell, left for the person to fill).
    if (!o.ReferenceK.empty() && !(NumericReading(o.ReferenceK) > 0))
      return r.Refuse({"V型模板的k必须大于0！", "The V-mask needs a k above 0!"});
    const TimeWeightedLayout L = LayoutOfData(*data, o.output.byColumn, false, 30);
    if (!SigmaMethodFits(r, o, L)) return false;
    const std::int32_t n = L.n, m = L.m;
    const std::int32_t sums = n + 11, signal = n + 15;
    const Range& a = r.Anchor();

    r.Place(kParameterRows, a);
    PlaceTimeWeighted(r, L, "m");
    ReportNames& names = r.Names();
    names.Cell("FirstId", a.offset(4, 3));
    names.Cell("FirstSum", a.offset(4, sums));
    r.Place(kVMaskRows, a);
    names.Cell("FirstLowerArm", a.offset(4, sums + 1));
    names.Cell("FirstUpperArm", a.offset(4, sums + 2));
    names.Cell("FirstMark", a.offset(4, signal));
    r.DefineName("XAxesSource", "=Offset({FirstId},,,{Count})");
    r.DefineName("CuSum", "=Offset({FirstSum},,,{Count})");
    r.DefineName("Target", "=Offset({TargetInput},,,,2)");
    r.DefineName("XAxes", "=Offset({XAxesFirst},,,,2)");
    r.DefineName("LCL", "=Offset({FirstLowerArm},,,{Count})");
    r.DefineName("UCL", "=Offset({FirstUpperArm},,,{Count})");
    r.DefineName("XAxesAbnormal", "=Offset({FirstMark},,,{Count})");
    if (!r.Begin(std::max(500, m + 4), n + 33)) return false;

    WriteCuSumBlock(r, *data, o, L, kVMaskRows);

    const Bilingual heads[] = {{"累积和", "CuSum"}, {"控制下限", "LCL"}, {"控制上限", "UCL"}};
    WriteParameterHeads(r, sums, heads);
    ReportNames row(&names);
    row.Text("AV", Relative(a.offset(4, L.average())));
    row.Text("ID", Relative(a.offset(4, 3)));
    row.Text("C", Relative(a.offset(4, sums)));
    row.Text("Lo", Relative(a.offset(4, sums + 1)));
    row.Text("Up", Relative(a.offset(4, sums + 2)));
    WriteRecursion(r, m, row, L.average(),
                   {.column = sums, .first = kFirstSum, .next = kNextSum, .previous = "PrevSum", .start = "0"});
    if (m > 0) {
      Range(a.offset(4, sums + 1).resize(m, 1)).setFormula(row.Fill(kLowerArm));
      Range(a.offset(4, sums + 2).resize(m, 1)).setFormula(row.Fill(kUpperArm));
    }
    DrawTableGrid(a.offset(3, sums).resize(m + 1, 3), true, true);

    WriteSignalsAndLog(r, L, signal, row, kVMaskMark);
    FitTimeWeightedColumns(r, L);
    DrawTimeWeightedChart(r, L, "TavoxStat_SPCCuSumVMaskChart", kVMaskSeries, kValueTitle);
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_SPC
