// The exponential and normal calculators: a fixed block of input cells and answers, every
// answer a live formula over the block's own input cells. A question left empty keeps its
// input cell empty and its answers show the empty text, so no question nobody asked is
// answered at x = 0.

#include "analyses/distributions/Dorn_DistProb.h"
#include "core/report_layout.h"
#include "core/report_plan.h"
#include "platform/sheet/format.h"

namespace Dorn_DistProb {

namespace {

using namespace Dorn_Func;
namespace sh = platform::sheet;

// The label of the answer follows the x cell, so it stays true to an x typed later.
constexpr ReportCell kExponential[] = {
    LabelCell(0, 0, {"指数分布概率", "Exponential Probabilities"}, kBold),
    LabelCell(2, 0, {"数据", "Data"}, kBold),
    LabelCell(3, 0, {"每单元的平均值（λ）", "Mean per unit (Lambda)"}),
    InputCell(3, 1, "Lambda", kPlain, {sh::xlValidateDecimal, sh::xlGreater, "0"}),
    LabelCell(4, 0, {"X值", "X Value"}),
    InputCell(4, 1, "X", kPlain, {sh::xlValidateDecimal, sh::xlGreaterEqual, "0"}),
    LabelCell(6, 0, {"结果", "Result"}, kBold),
    LabelCell(7, 0, R"f(="P(≤"&{X}&")")f"),
    FormulaCell(7, 1, "Result", "=ExponDist({X},{Lambda},True)"),
    GridFrame(0, 0, 8, 2),
};

constexpr ReportCell kNormCalc[] = {
    LabelCell(0, 0, {"正态分布概率计算", "Normal Probabilities Calculation"}, kBold),
    LabelCell(2, 0, {"一般数据", "Common Data"}, kBold),
    LabelCell(3, 0, {"平均值", "Mean"}),
    InputCell(3, 1, "M"),
    LabelCell(4, 0, {"标准偏差", "Standard Deviation"}),
    InputCell(4, 1, "S", kPlain, {sh::xlValidateDecimal, sh::xlGreater, "0"}),
    GridFrame(3, 0, 2, 2),

    LabelCell(6, 0, {"X≤某数的概率", "Probability for X≤"}, kBold),
    LabelCell(7, 0, {"某数", "X Value"}),
    InputCell(7, 1, "X1"),
    LabelCell(8, 0, {"Z值", "Z Value"}),
    FormulaCell(8, 1, "", R"(=If({X1}="","",Standardize({X1},{M},{S})))"),
    LabelCell(9, 0, R"f(="P(X≤"&{X1}&")")f"),
    FormulaCell(9, 1, "", R"(=If({X1}="","",NormDist({X1},{M},{S},True)))"),
    GridFrame(7, 0, 3, 2),

    LabelCell(11, 0, {"X＞某数的概率", "Probability for X＞"}, kBold),
    LabelCell(12, 0, {"某数", "X Value"}),
    InputCell(12, 1, "X2"),
    LabelCell(13, 0, {"Z值", "Z Value"}),
    FormulaCell(13, 1, "", R"(=If({X2}="","",Standardize({X2},{M},{S})))"),
    LabelCell(14, 0, R"f(="P(X＞"&{X2}&")")f"),
    // The upper tail as such, Φ((μ - x)/σ), which keeps its digits where 1 - Φ would be 0.
    FormulaCell(14, 1, "", R"(=If({X2}="","",NormDist({M},{X2},{S},True)))"),
    GridFrame(12, 0, 3, 2),

    LabelCell(16, 0, {"X在某范围内的概率", "Probability for a Range"}, kBold),
    LabelCell(17, 0, {"范围下限", "From X Value"}),
    InputCell(17, 1, "L", kPlain, {sh::xlValidateDecimal, sh::xlLessEqual, "={U}"}),
    LabelCell(18, 0, {"范围上限", "To X Value"}),
    InputCell(18, 1, "U", kPlain, {sh::xlValidateDecimal, sh::xlGreaterEqual, "={L}"}),
    LabelCell(19, 0, {"范围下限的Z值", "Z Value for From X Value"}),
    FormulaCell(19, 1, "", R"(=If({L}="","",Standardize({L},{M},{S})))"),
    LabelCell(20, 0, {"范围上限的Z值", "Z Value for To X Value"}),
    FormulaCell(20, 1, "", R"(=If({U}="","",Standardize({U},{M},{S})))"),
    LabelCell(21, 0, R"f(="P(X≤"&{L}&")")f"),
    FormulaCell(21, 1, "CumL", R"(=If({L}="","",NormDist({L},{M},{S},True)))"),
    LabelCell(22, 0, R"f(="P(X≤"&{U}&")")f"),
    FormulaCell(22, 1, "CumU", R"(=If({U}="","",NormDist({U},{M},{S},True)))"),
    LabelCell(23, 0, R"f(="P("&{L}&"≤X≤"&{U}&")")f"),
    FormulaCell(23, 1, "", R"(=If(Or({L}="",{U}=""),"",Abs({CumL}-{CumU})))"),
    GridFrame(17, 0, 7, 2),

    LabelCell(25, 0, {"给定累积百分比查找X和Z值", "Find X and Z Given Cum. Percentage."}, kBold),
    LabelCell(26, 0, {"累积百分比", "Cumulative Percentage"}),
    InputCell(26, 1, "Pct", kPercent, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    LabelCell(27, 0, {"Z值", "Z Value"}),
    FormulaCell(27, 1, "", R"(=If(IsError(NormSInv({Pct})),"",NormSInv({Pct})))"),
    LabelCell(28, 0, {"X值", "X Value"}),
    FormulaCell(28, 1, "", R"(=If(IsError(NormInv({Pct},{M},{S})),"",NormInv({Pct},{M},{S})))"),
    GridFrame(26, 0, 3, 2),
};

// Each calculator is one table.
constexpr ReportBand kBand[] = {{"Calculator"}};
constexpr PlanEntry kExponentialEntries[] = {BandTable("Calculator", kExponential)};
constexpr PlanEntry kNormCalcEntries[] = {BandTable("Calculator", kNormCalc)};

// An input cell holds the number, or stays empty for a question left out.
void FillOptional(Report& r, std::string_view name, const std::optional<double>& value) {
  if (value) r.Fill(name, *value);
}

}  // namespace

bool WriteExponentialProb(double Lambda, double XValue, const OutputOptions& o) {
  return RunReport(o, [&](Report& r) {
    if (!ReportFits(r, o, 8, 2)) return false;
    ReportLayout lay(r, {kBand, kExponentialEntries});
    if (!lay.Begin()) return false;
    lay.Write();
    r.Fill("Lambda", Lambda);
    r.Fill("X", XValue);
    r.Finish();
    return true;
  });
}

bool WriteNormCalc(const NormCalcInputs& in, const OutputOptions& o) {
  return RunReport(o, [&](Report& r) {
    if (!ReportFits(r, o, 29, 2)) return false;
    ReportLayout lay(r, {kBand, kNormCalcEntries});
    if (!lay.Begin()) return false;
    lay.Write();
    r.Fill("M", in.Mean);
    r.Fill("S", in.StDev);
    FillOptional(r, "X1", in.LessThan);
    FillOptional(r, "X2", in.BigThan);
    FillOptional(r, "L", in.RangeL);
    FillOptional(r, "U", in.RangeU);
    if (in.Percentage) r.Fill("Pct", *in.Percentage / 100);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_DistProb
