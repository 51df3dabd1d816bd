// The calculators of a mean: one-sample Z (known standard deviation, closed forms of the
// standard normal), one-sample t and two-sample t (sizes from the tables of power_t_tables, the
// power that of the Welch test of the two sizes). Their power counts the upper tail only, for a
// two-tailed test too, and the sign of the difference does not matter; a difference of 0 on the
// curve shows the level of the test.

#include <string>

#include "analyses/hypothesis/power/Dorn_HypoEstiPower.h"
#include "analyses/hypothesis/power/power_frame.h"
#include "analyses/hypothesis/power/power_t_tables.h"
#include "platform/chart/constants.h"
#include "platform/formula/number_text.h"

namespace Dorn_HypoEsti {

namespace Dorn_HypoEstiPowerMean_cpp {

using namespace Dorn_Func;

constexpr std::string_view kDifferenceAndStDev[] = {"Difference", "StDev"};
constexpr std::string_view kDifferenceAndStDevs[] = {"Difference", "StDev1", "StDev2"};

// The inputs of the one-sample calculators.
constexpr ReportCell kOneSampleInputs[] = {
    kDifferenceRow[0],
    kDifferenceRow[1],
    LabelCell(5, 0, {"标准偏差", "Standard deviation"}),
    InputCell(5, 1, "StDev", kPlain, kPositive),
    GridFrame(3, 0, 5, 2),
};

// The curve's cells of the calculators of one curve.
constexpr ReportCell kOneCurve[] = {
    InputCell(2, 1, "CurveSampleSize1", kPlain, kWholeAboveOne),
    FormulaCell(3, 1, "ChartDifference", kDifferenceOnChart),
    LabelCell(5, 1, {"功效值", "Power Value"}, kCentre, "PowerHeader1"),
    NameArea(6, 1, 11, 1, "CurveY1"),
};

// One-sample Z: N = RoundUp((z + Φ⁻¹(P))² (σ/d)²), power Φ(√(N d²/σ²) − z), with z the
// upper (1−c)/2 point for test type 1 and the upper 1−c point otherwise.
constexpr ReportCell kOneZResults[] = {
    FormulaCell(10, 1, "SampleSize1", "=RoundUp(({Z}+NormSInv({Power}))^2*({StDev}/{Difference})^2,0)", kYellowFill),
    FormulaCell(11, 1, "ActualPower1", "=NormSDist(({SampleSize1}/({StDev}/{Difference})^2)^0.5-{Z})",
                kYellowFill | kPercent),
    GridFrame(10, 0, 2, 2),
};
constexpr ReportCell kOneZCurve[] = {
    FormulaCell(0, 1, {},
                "=If({RowDifference}=0,{ZeroPower},NormSDist(({CurveSampleSize1}/({StDev}/{RowDifference})^2)^0.5-{Z}))"),
};

void BindOneZ(ReportNames& names) {
  names.Text("Z", names.Fill(R"(NormSInv(If(Left({TestType},1)="1",1-(1-{Confidence})/2,{Confidence})))"));
}

// The t power: the probability that a central t with {DF} degrees of freedom lies below {S},
// from the host's two-tailed TDist, which takes no negative argument. Each calculator binds it
// at its sample size ({PowerAtSize<i>}) and on the curve ({PowerOnCurve<i>}).
constexpr std::string_view kTPower = "If({S}<0,TDist(Abs({S}),{DF},2)/2,1-TDist({S},{DF},2)/2)";

// One-sample t: df = max(2 or 3 by the test type, N − 1), t = TInv of the test type's level,
// {S} = √(N d²/σ²) − t.
constexpr ReportCell kOneTResults[] = {
    FormulaCell(10, 1, "SampleSize1", kOneTSampleSize, kYellowFill),
    FormulaCell(11, 1, "ActualPower1", "={PowerAtSize1}", kYellowFill | kPercent),
    GridFrame(10, 0, 2, 2),
};
constexpr ReportCell kOneTCurve[] = {
    FormulaCell(0, 1, {}, "=If({RowDifference}=0,{ZeroPower},{PowerOnCurve1})"),
};

void BindOneT(ReportNames& names) {
  auto power = [&](std::string_view name, std::string_view n, std::string_view d) {
    names.Text("N", names.Fill(n));
    names.Text("D", names.Fill(d));
    names.Text(
        "S",
        names.Fill(
            R"(({N}/({StDev}/{D})^2)^0.5-TInv(If(Left({TestType},1)="1",1,2)*(1-{Confidence}),Max(4-If(Left({TestType},1)="1",2,1),{N}-1)))"));
    names.Text("DF", names.Fill(R"(Max(4-If(Left({TestType},1)="1",2,1),({N}-1)))"));
    names.Text(name, names.Fill(kTPower));
  };
  power("PowerAtSize1", "{SampleSize1}", "{Difference}");
  power("PowerOnCurve1", "{CurveSampleSize1}", "{RowDifference}");
}

// Two-sample t: the sizes n1 and n2 the sample-size tables give, one power for the design they
// make. It is the power of Welch's t test of samples of n1 and n2 with deviations σ1 and σ2:
// with v = σ1²/n1 + σ2²/n2, Welch-Satterthwaite's f degrees of freedom and δ = |d|/√v,
// P(T' > t) for the noncentral t T' (f, δ), t the test type's critical value; only the side of
// the difference counts, as in the other calculators.
constexpr ReportCell kTwoTInputs[] = {
    kDifferenceRow[0],
    kDifferenceRow[1],
    LabelCell(5, 0, {"标准偏差1", "Standard deviation 1"}),
    InputCell(5, 1, "StDev1", kPlain, kPositive),
    LabelCell(6, 0, {"标准偏差2", "Standard deviation 2"}),
    InputCell(6, 1, "StDev2", kPlain, kPositive),
    GridFrame(3, 0, 6, 2),
};
constexpr ReportCell kTwoTResults[] = {
    LabelCell(11, 0, {"总体", "Population"}, kCentre),
    LabelCell(11, 1, "P1", kCentre),
    LabelCell(11, 2, "P2", kCentre),
    FormulaCell(12, 1, "SampleSize1", kTwoTSampleSize1, kYellowFill),
    FormulaCell(12, 2, "SampleSize2", kTwoTSampleSize2, kYellowFill),
    ArrayCell(13, 1, "ActualPower1", "={PowerAtSize1}", kYellowFill | kPercent),
    LabelCell(13, 2, {"P1与P2的Welch t检验", "Welch t of P1 and P2"}, kYellowFill | kCentre),
    GridFrame(11, 0, 3, 3),
};
constexpr ReportCell kTwoTCurve[] = {
    InputCell(2, 1, "CurveSampleSize1", kPlain, kWholeAboveOne),
    InputCell(2, 2, "CurveSampleSize2", kPlain, kWholeAboveOne),
    FormulaCell(3, 1, "ChartDifference", kDifferenceOnChart),
    LabelCell(5, 1, {"功效值", "Power Value"}, kCentre, "PowerHeader1"),
    NameArea(6, 1, 11, 1, "CurveY1"),
};
constexpr ReportCell kTwoTCurveRow[] = {
    ArrayCell(0, 1, {}, "=If({RowDifference}=0,{ZeroPower},{PowerOnCurve1})"),
};

// The noncentral t's distribution function by Lenth's series, its two sums folded into one
// over the half steps a = 1/2, 1, 3/2, ...: P(T' <= t) = Φ(-δ) + ½ Σ w(a) I_x(a, f/2), with
// x = t²/(t² + f) and w(a) = e^-λ λ^(a-1/2) / Γ(a+1/2), λ = δ²/2 (GammaDist's density at λ).
// x is read straight from BetaInv, which takes f as it is where TInv would truncate it. The
// weights peak at a ≈ λ: the 300 half steps start 50 below it (at 0 for λ below 50). The cells
// holding it are array formulas, so that a program which lifts GammaDist and BetaDist over the
// list of steps only in an array formula sums every step, not the first alone.
constexpr std::int32_t kHalfSteps = 300;
constexpr std::string_view kWelchPower =
    "1-NormSDist(-{Ncp})-SumProduct(GammaDist({Lambda},{A}+0.5,1,False)*BetaDist({X},{A},{F}/2))/2";

// {0.5,1,1.5,...}: the series' half steps from the first.
std::string HalfSteps() {
  std::string list = "{0.5";
  for (std::int32_t k = 2; k <= kHalfSteps; ++k) list += "," + platform::formula::shortestNumberText(k / 2.0);
  return list + "}";
}

void BindTwoT(ReportNames& names) {
  names.Text("HalfSteps", HalfSteps());
  auto power = [&](std::string_view name, std::string_view n1, std::string_view n2, std::string_view d) {
    names.Text("N1", names.Fill(n1));
    names.Text("N2", names.Fill(n2));
    names.Text("D", names.Fill(d));
    names.Text("V", names.Fill("({StDev1}^2/{N1}+{StDev2}^2/{N2})"));
    names.Text("F", names.Fill("({V}^2/(({StDev1}^2/{N1})^2/({N1}-1)+({StDev2}^2/{N2})^2/({N2}-1)))"));
    names.Text("Ncp", names.Fill("(Abs({D})/{V}^0.5)"));
    names.Text("Lambda", names.Fill("{Ncp}^2/2"));
    names.Text("X", names.Fill(R"(BetaInv(1-If(Left({TestType},1)="1",1,2)*(1-{Confidence}),0.5,{F}/2))"));
    names.Text("A", names.Fill("(Max(0,Int({Lambda})-50)+{HalfSteps})"));
    names.Text(name, names.Fill(kWelchPower));
  };
  power("PowerAtSize1", "{SampleSize1}", "{SampleSize2}", "{Difference}");
  power("PowerOnCurve1", "{CurveSampleSize1}", "{CurveSampleSize2}", "{RowDifference}");
}

// The design's curve in a colour of its own, with its design point.
constexpr SeriesLook kWelchCurve = {.lineColorIndex = 5, .lineStyle = platform::xl::xlContinuous,
                                    .markerStyle = platform::chart::xlMarkerStyleNone};
constexpr SeriesSpec kWelchCurveSeries[] = {
    {"={PowerHeader1}", "={CurveY1}", "={CurveX}", kWelchCurve},
    {"={SampleSizeLabel}", "={ActualPower1}", "={ChartDifference}", kDesignPoint},
};

constexpr Bilingual kDifferences = {"差异", "Differences"};

const PowerCalculator kOneZ = {.title = {"单样本的Z检验", "One Sample Z Test"},
                               .rows = 20, .cols = 6, .k = 1, .R = 10, .levelRow = 6,
                               .inputs = kOneSampleInputs, .results = kOneZResults, .curve = kOneCurve,
                               .values = kDifferenceAndStDev, .curveRow = kOneZCurve,
                               .abscissas = Abscissas::Differences, .abscissaHeader = kDifferences,
                               .bind = BindOneZ, .series = kOneCurveSeries};
const PowerCalculator kOneT = {.title = {"单样本的t检验", "One Sample t Test"},
                               .rows = 41, .cols = 7, .k = 1, .R = 10, .levelRow = 6,
                               .inputs = kOneSampleInputs, .results = kOneTResults, .curve = kOneCurve,
                               .values = kDifferenceAndStDev, .curveRow = kOneTCurve,
                               .abscissas = Abscissas::Differences, .abscissaHeader = kDifferences,
                               .bind = BindOneT, .iteration = TCalculator::OneSample,
                               .series = kOneCurveSeries};
const PowerCalculator kTwoT = {.title = {"双样本的t检验", "Two Samples t Test"},
                               .rows = 46, .cols = 11, .k = 1, .curveSizes = 2, .R = 12, .levelRow = 7,
                               .inputs = kTwoTInputs, .results = kTwoTResults, .curve = kTwoTCurve,
                               .values = kDifferenceAndStDevs, .curveRow = kTwoTCurveRow,
                               .abscissas = Abscissas::Differences, .abscissaHeader = kDifferences,
                               .bind = BindTwoT, .iteration = TCalculator::TwoSample,
                               .series = kWelchCurveSeries};

}  // namespace Dorn_HypoEstiPowerMean_cpp

bool PowerOneZ(const PowerOptions& o) { return RunPower(o, Dorn_HypoEstiPowerMean_cpp::kOneZ); }
bool PowerOneT(const PowerOptions& o) { return RunPower(o, Dorn_HypoEstiPowerMean_cpp::kOneT); }
bool PowerTwoT(const PowerOptions& o) { return RunPower(o, Dorn_HypoEstiPowerMean_cpp::kTwoT); }

}  // namespace Dorn_HypoEsti
