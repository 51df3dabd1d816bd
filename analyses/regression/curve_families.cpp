#include "analyses/regression/curve_families.h"

#include "platform/chart/constants.h"

namespace Dorn_Regression {

namespace curve_families_cpp {

namespace ch = platform::chart;
using Dorn_Func::Domain;

// The equations join the numbers to their terms as the host shows numbers in text; the
// logarithm, double curve and S-curve put a plus sign before a slope that is not negative (a
// negative one brings its minus; a zero one stands as +0).
constexpr CurveFamily kFamilies[] = {
    {1, {"对数", "Logarithm"}, {"一元对数回归分析", "Unitary Logarithm Regression Analysis"}, "Y'=Y", "X'=Ln(X)",
     "={y}", "=Ln({x})", "={Intercept}", "={Slope}",
     R"eq(="Y="&{AdjIntercept}&If({AdjSlope}>=0,"+","")&{AdjSlope}&"Ln(X)")eq",
     "={AdjIntercept}+{AdjSlope}*Ln({x})", ch::xlLogarithmic, Domain::Any, Domain::Positive},
    {6, {"双曲线", "Double Curve"}, {"一元双曲线回归分析", "Unitary Double Curve Regression Analysis"}, "Y'=1/Y",
     "X'=1/X", "=1/{y}", "=1/{x}", "={Intercept}", "={Slope}",
     R"eq(="1/Y="&{AdjIntercept}&If({AdjSlope}>=0,"+","")&{AdjSlope}&"1/X")eq", "=1/({AdjIntercept}+{AdjSlope}/{x})", 0, Domain::NonZero, Domain::NonZero},
    {2, {"幂函数", "Power Function"}, {"一元幂函数回归分析", "Unitary Power Function Regression Analysis"},
     "Y'=Ln(Y)", "X'=Ln(X)", "=Ln({y})", "=Ln({x})", "=Exp({Intercept})", "={Slope}",
     R"eq(="Y="&{AdjIntercept}&"X^"&{AdjSlope})eq", "={AdjIntercept}*{x}^{AdjSlope}", ch::xlPower, Domain::Positive, Domain::Positive},
    {7, {"S型曲线", "S-Curve"}, {"一元S型曲线回归分析", "Unitary S-Curve Regression Analysis"}, "Y'=1/Y", "X'=e^-X",
     "=1/{y}", "=Exp(-{x})", "={Intercept}", "={Slope}",
     R"eq(="1/Y="&{AdjIntercept}&If({AdjSlope}>=0,"+","")&{AdjSlope}&"e^-X")eq",
     "=1/({AdjIntercept}+{AdjSlope}*Exp(-{x}))", 0, Domain::NonZero, Domain::Any},
    // Exponential 1 writes its X' with a blank after the equals sign, as its cells always held it.
    {3, {"指数1", "Exponential 1"}, {"一元指数函数回归分析1", "Unitary Exponential Function Regression Analysis 1"},
     "Y'=Ln(Y)", "X'=X", "=Ln({y})", "= {x}", "=Exp({Intercept})", "={Slope}",
     R"eq(="Y="&{AdjIntercept}&"e^"&{AdjSlope}&"X")eq", "={AdjIntercept}*Exp({x}*{AdjSlope})", ch::xlExponential, Domain::Positive, Domain::Any},
    {4, {"指数2", "Exponential 2"}, {"一元指数函数回归分析2", "Unitary Exponential Function Regression Analysis 2"},
     "Y'=Ln(Y)", "X'=1/X", "=Ln({y})", "=1/{x}", "=Exp({Intercept})", "={Slope}",
     R"eq(="Y="&{AdjIntercept}&"e^("&{AdjSlope}&"/X)")eq", "={AdjIntercept}*Exp(1/{x}*{AdjSlope})", 0, Domain::Positive, Domain::NonZero},
    {5, {"指数3", "Exponential 3"}, {"一元指数函数回归分析3", "Unitary Exponential Function Regression Analysis 3"},
     "Y'=Ln(Y)", "X'=X", "=Ln({y})", "={x}", "=Exp({Intercept})", "=Exp({Slope})",
     R"eq(="Y="&{AdjIntercept}&"*"&{AdjSlope}&"^X")eq", "={AdjIntercept}*{AdjSlope}^{x}", 0, Domain::Positive, Domain::Any},
};

}  // namespace curve_families_cpp

std::span<const CurveFamily> CurveFamilies() { return curve_families_cpp::kFamilies; }

const CurveFamily* FindCurveFamily(std::int32_t code) {
  using namespace curve_families_cpp;
  for (const CurveFamily& f : kFamilies)
    if (f.code == code) return &f;
  return nullptr;
}

std::int32_t CurveTypeOf(std::string_view name) {
  using namespace curve_families_cpp;
  for (const CurveFamily& f : kFamilies)
    if (name == f.name.en || name == f.name.zh) return f.code;
  return 0;
}

}  // namespace Dorn_Regression
