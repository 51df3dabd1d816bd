// The calculators of a mean: one-sample Z (known standard deviation, closed forms of the
// standard normal), one-sample t and two-sample t (sizes from the tables of power_t_tables).
// Their power counts the upper tail only, for a two-tailed test too, and the sign of the
// difference does not matter; a difference of 0 on the curve shows the level of the test.

#include <string>

#include "analyses/hypothesis/power/Dorn_HypoEstiPower.h"
#include "analyses/hypothesis/power/power_frame.h"
#include "analyses/hypothesis/power/power_t_tables.h"
#include "platform/chart/constants.h"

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

// Two-sample t, per population i with its own size n_i and deviation σ_i: df = max(3, 2n − 2),
// {S_i} = √(n / (2 (σ/d)²)) − t.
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
    FormulaCell(13, 1, "ActualPower1", "={PowerAtSize1}", kYellowFill | kPercent),
    FormulaCell(13, 2, "ActualPower2", "={PowerAtSize2}", kYellowFill | kPercent),
    GridFrame(11, 0, 3, 3),
};
constexpr ReportCell kTwoTCurve[] = {
    InputCell(2, 1, "CurveSampleSize1", kPlain, kWholeAboveOne),
    InputCell(2, 2, "CurveSampleSize2", kPlain, kWholeAboveOne),
    FormulaCell(3, 1, "ChartDifference", kDifferenceOnChart),
    LabelCell(5, 1, {"功效值1", "Power Value 1"}, kCentre, "PowerHeader1"),
    LabelCell(5, 2, {"功效值2", "Power Value 2"}, kCentre, "PowerHeader2"),
    NameArea(6, 1, 11, 1, "CurveY1"),
    NameArea(6, 2, 11, 1, "CurveY2"),
};
constexpr ReportCell kTwoTCurveRow[] = {
    FormulaCell(0, 1, {}, "=If({RowDifference}=0,{ZeroPower},{PowerOnCurve1})"),
    FormulaCell(0, 2, {}, "=If({RowDifference}=0,{ZeroPower},{PowerOnCurve2})"),
};

void BindTwoT(ReportNames& names) {
  auto power = [&](std::string_view name, std::string_view n, std::string_view d, std::string_view sd) {
    names.Text("N", names.Fill(n));
    names.Text("D", names.Fill(d));
    names.Text("Sd", names.Fill(sd));
    names.Text(
        "S",
        names.Fill(
            R"(({N}/(2*({Sd}/{D})^2))^0.5-TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),Max(3,2*{N}-2)))"));
    names.Text("DF", names.Fill("Max(3,(2*{N}-2))"));
    names.Text(name, names.Fill(kTPower));
  };
  power("PowerAtSize1", "{SampleSize1}", "{Difference}", "{StDev1}");
  power("PowerAtSize2", "{SampleSize2}", "{Difference}", "{StDev2}");
  power("PowerOnCurve1", "{CurveSampleSize1}", "{RowDifference}", "{StDev1}");
  power("PowerOnCurve2", "{CurveSampleSize2}", "{RowDifference}", "{StDev2}");
}

// The two curves in colours of their own, each with its design point.
constexpr SeriesLook kCurve1 = {.lineColorIndex = 5, .lineStyle = platform::xl::xlContinuous,
                                .markerStyle = platform::chart::xlMarkerStyleNone};
constexpr SeriesLook kCurve2 = {.lineColorIndex = 10, .lineStyle = platform::xl::xlContinuous,
                                .markerStyle = platform::chart::xlMarkerStyleNone};
constexpr SeriesSpec kTwoCurveSeries[] = {
    {"={PowerHeader1}", "={CurveY1}", "={CurveX}", kCurve1},
    {"={SampleSizeLabel}", "={ActualPower1}", "={ChartDifference}", kDesignPoint},
    {"={PowerHeader2}", "={CurveY2}", "={CurveX}", kCurve2},
    {"={SampleSizeLabel}", "={ActualPower2}", "={ChartDifference}", kDesignPoint},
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
                               .rows = 46, .cols = 11, .k = 2, .R = 12, .levelRow = 7,
                               .inputs = kTwoTInputs, .results = kTwoTResults, .curve = kTwoTCurve,
                               .values = kDifferenceAndStDevs, .curveRow = kTwoTCurveRow,
                               .abscissas = Abscissas::Differences, .abscissaHeader = kDifferences,
                               .bind = BindTwoT, .iteration = TCalculator::TwoSample,
                               .series = kTwoCurveSeries};

}  // namespace Dorn_HypoEstiPowerMean_cpp

bool PowerOneZ(const PowerOptions& o) { return RunPower(o, Dorn_HypoEstiPowerMean_cpp::kOneZ); }
bool PowerOneT(const PowerOptions& o) { return RunPower(o, Dorn_HypoEstiPowerMean_cpp::kOneT); }
bool PowerTwoT(const PowerOptions& o) { return RunPower(o, Dorn_HypoEstiPowerMean_cpp::kTwoT); }

}  // namespace Dorn_HypoEsti
