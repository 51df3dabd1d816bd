// The calculators of proportions, on the arcsine-square-root scale with the normal
// approximation: with h the difference of the angles ASin(√p) of the hypothesized and the
// alternative proportion, zα the lower (1−c)/k point (k = 2 for test type 1) and zβ the lower
// 1−P point, the size is (zα + zβ)² / (4h²) for one proportion and twice that for two, taken
// up to a whole number; the power at n is Φ(√(n·4h²) − |zα|), or Φ(√(n·2h²) − |zα|) for two.
// Only h² enters, so the sizes do not change when the proportions are swapped.

#include "analyses/hypothesis/power/Dorn_HypoEstiPower.h"
#include "analyses/hypothesis/power/power_frame.h"

namespace Dorn_HypoEsti {

namespace Dorn_HypoEstiPowerProp_cpp {

using namespace Dorn_Func;

constexpr std::string_view kProportions[] = {"PA", "PB"};

// {PA} the hypothesized proportion, {PB} the alternative one; {NFactor} and {HFactor} make the
// one- and two-proportion forms.
constexpr ReportCell kResults[] = {
    FormulaCell(10, 1, "SampleSize1",
                R"(=RoundUp({NFactor}(NormSInv((1-{Confidence})/If(Left({TestType},1)="1",2,1))+NormSInv(1-{Power}))^2/(4*(ASin({PA}^0.5)-ASin({PB}^0.5))^2),0))",
                kYellowFill),
    FormulaCell(11, 1, "ActualPower1",
                R"(=NormSDist(({SampleSize1}*({HFactor}*(ASin({PA}^0.5)-ASin({PB}^0.5))^2))^0.5-Abs(NormSInv((1-{Confidence})/If(Left({TestType},1)="1",2,1)))))",
                kYellowFill | kPercent),
    GridFrame(10, 0, 2, 2),
};
constexpr ReportCell kCurve[] = {
    InputCell(2, 1, "CurveSampleSize1", kPlain, kWholeAboveOne),
    // The end of the curve away from the hypothesized proportion.
    FormulaCell(3, 1, "ChartDifference",
                R"(=If(Left({TestType},1)="1",{PB},If(Left({TestType},1)="2",{PA}+Abs({PA}-{PB}),{PA}-Abs({PA}-{PB}))))"),
    LabelCell(5, 1, {"功效值", "Power Value"}, kCentre, "PowerHeader1"),
    NameArea(6, 1, 11, 1, "CurveY1"),
};

constexpr ReportCell kTwoPropCells[] = {
    LabelCell(4, 0, {"比例1", "Proportion 1"}),
    InputCell(4, 1, "PA", kPlain, kFraction),
    LabelCell(5, 0, {"比例2", "Proportion 2"}),
    InputCell(5, 1, "PB", kPlain, kFraction),
    GridFrame(3, 0, 5, 2),
};
constexpr ReportCell kOnePropCells[] = {
    LabelCell(4, 0, {"假设比例", "Hypothesized Proportion"}),
    InputCell(4, 1, "PA", kPlain, kFraction),
    LabelCell(5, 0, {"备择比例", "Alternative Proportion"}),
    InputCell(5, 1, "PB", kPlain, kFraction),
    GridFrame(3, 0, 5, 2),
};

// Row i (0 to 10) of the curve, from Row(1:1) moving down with the fill: the proportions from
// PA − d to PA + d in steps of d/5 for test type 1, from PA to PA + d (type 2) or PA − d to PA
// (type 3) in steps of d/10, d = |PA − PB|; no power outside 0 to 1.
constexpr ReportCell kCurveRow[] = {
    FormulaCell(0, 0, {},
                R"(=If(Left({TestType},1)="1",{PA}-Abs({PA}-{PB})+(Row(1:1)-1)*Abs({PA}-{PB})/5,If(Left({TestType},1)="2",{PA}+(Row(1:1)-1)*Abs({PA}-{PB})/10,{PA}-Abs({PA}-{PB})+(Row(1:1)-1)*Abs({PA}-{PB})/10)))"),
    FormulaCell(0, 1, {},
                R"(=If(Or({RowDifference}>1,{RowDifference}<0),NA(),NormSDist(({CurveSampleSize1}*({HFactor}*(ASin({PA}^0.5)-ASin({RowDifference}^0.5))^2))^0.5-Abs(NormSInv((1-{Confidence})/If(Left({TestType},1)="1",2,1))))))"),
};

void BindTwoProp(ReportNames& names) {
  names.Text("NFactor", "2*");
  names.Text("HFactor", "2");
}
void BindOneProp(ReportNames& names) {
  names.Text("NFactor", "");
  names.Text("HFactor", "4");
}

const PowerCalculator kTwoPropCalculator = {.title = {"双比例检验", "Two Proportions Test"},
                                            .rows = 20, .cols = 6, .k = 1, .R = 10, .levelRow = 6,
                                            .inputs = kTwoPropCells, .results = kResults, .curve = kCurve, .values = kProportions, .curveRow = kCurveRow,
                                            .abscissas = Abscissas::FromCurveRow,
                                            .abscissaHeader = {"比例2", "Proportion 2"},
                                            .bind = BindTwoProp, .series = kOneCurveSeries, .crossAtMinimum = false};
const PowerCalculator kOnePropCalculator = {.title = {"单比例检验", "One Proportion Test"},
                                            .rows = 20, .cols = 6, .k = 1, .R = 10, .levelRow = 6,
                                            .inputs = kOnePropCells, .results = kResults, .curve = kCurve, .values = kProportions, .curveRow = kCurveRow,
                                            .abscissas = Abscissas::FromCurveRow,
                                            .abscissaHeader = {"备择比例", "Alternative Proportion"},
                                            .bind = BindOneProp, .series = kOneCurveSeries, .crossAtMinimum = false};

}  // namespace Dorn_HypoEstiPowerProp_cpp

bool PowerTwoProp(const PowerOptions& o) { return RunPower(o, Dorn_HypoEstiPowerProp_cpp::kTwoPropCalculator); }
bool PowerOneProp(const PowerOptions& o) { return RunPower(o, Dorn_HypoEstiPowerProp_cpp::kOnePropCalculator); }

}  // namespace Dorn_HypoEsti
