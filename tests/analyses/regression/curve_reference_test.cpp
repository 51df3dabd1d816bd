// The curve report through the runner against R (reference/curve.R): for each family, data drawn
// from its own curve; the LinEst block against lm on the transformed columns, then the curve's
// coefficients a and b, its sums of squares and correlation index in the units of Y, the
// prediction of the first row and the half width of every row's limits, and the equation text.

#include <cmath>
#include <string>
#include <vector>

#include "platform/formula/number_text.h"
#include "platform/formula/value.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "reg_fixture.h"

namespace regression_curve_reference_test {

using namespace reg_testing;
using platform::formula::Value;
using platform::formula::formatGeneral;

struct Family {
  const char* name;   // the dialog's list entry
  const char* csv;    // y, x
  double fit[10];     // LinEst: slope, its se, R², F, SS regression; intercept, its se, s, df, SS residual
  double a, b, sse, sst, index, halfWidth, firstPrediction;
  // The equation as the report joins it, from a and b as the host shows numbers in text.
  std::string (*equation)(const std::string& a, const std::string& b);
};

std::string Signed(const std::string& b) { return b.front() == '-' || b == "0" ? b : "+" + b; }

const Family kFamilies[] = {
    {"Logarithm",
     "y,x\n2.196,0.65\n3.601,1.35\n4.503,2.27\n5.327,2.97\n5.891,3.85\n6.596,4.65\n6.707,5.35\n6.458,6.04\n"
     "7.257,6.92\n7.064,7.64\n7.221,8.62\n8.166,9.59\n",
     {2.1063426332930453, 0.096565802949946905, 0.97941478851971675, 475.78563351550127, 32.129989024304386,
      3.0157246030962899, 0.15264939557732748, 0.25986609866664478, 10, 0.67530389236222355},
     3.0157246030962899, 2.1063426332930453, 0.67530389236222244, 32.805292916666666, 0.98965387308882735,
     0.60266078241519727, 2.1083481812364528,
     [](const std::string& a, const std::string& b) { return "Y=" + a + Signed(b) + "Ln(X)"; }},
    {"Power Function",
     "y,x\n1.54,0.75\n2.487,1.49\n2.897,2.25\n3.623,3.16\n4.062,3.88\n4.514,4.57\n5.224,5.4\n5.764,6.35\n"
     "6.216,6.93\n6.844,8\n6.531,8.46\n7.046,9.4\n",
     {0.60826329348611408, 0.014257036010500681, 0.99453618652944065, 1820.2235341456742, 2.4253084513266439,
      0.61026497816285707, 0.022648529205717586, 0.036502375424718042, 10, 0.013324234116470594},
     1.840919137529756, 0.60826329348611408, 0.3227164515766266, 36.883196000000005, 0.9956155443538679,
     0.41661399752725414, 1.545393442540302,
     [](const std::string& a, const std::string& b) { return "Y=" + a + "X^" + b; }},
    {"Exponential 1",
     "y,x\n2.788,0.52\n3.552,1.47\n3.848,2.02\n5.083,2.94\n5.566,3.78\n6.281,4.43\n7.531,5.49\n8.715,6.03\n"
     "11.165,7.06\n13.475,7.94\n15.043,8.6\n18.121,9.42\n",
     {0.20623925406512505, 0.0035508687020469809, 0.99704443114338825, 3373.4434199121415, 4.00445250780884,
      0.94280755481737466, 0.020272972662386278, 0.034453619921407067, 10, 0.011870519256887778},
     2.5671788052942128, 0.20623925406512505, 0.54140103765410252, 272.11379866666664, 0.99900469839619133,
     0.53961354999782585, 2.857799625281022,
     [](const std::string& a, const std::string& b) { return "Y=" + a + "e^" + b + "X"; }},
    {"Exponential 2",
     "y,x\n0.523,0.57\n2.372,1.57\n3.296,2.4\n3.775,2.83\n3.831,3.6\n4.537,4.45\n4.69,5.42\n4.804,6.24\n"
     "5.496,6.99\n4.79,7.85\n5.28,8.55\n4.976,9.34\n",
     {-1.4019102121165157, 0.032735205045621753, 0.99457714232440086, 1834.0461834350197, 4.6017635147049418,
      1.7965803530499287, 0.018973380508131962, 0.050090690037248906, 10, 0.025090772284077464},
     6.028995137870659, -1.4019102121165157, 0.56063897599091217, 22.16728366666667, 0.98727337657460823,
     0.54911707449177882, 0.51534884064152275,
     [](const std::string& a, const std::string& b) { return "Y=" + a + "e^(" + b + "/X)"; }},
    {"Exponential 3",
     "y,x\n1.963,0.68\n2.152,1.56\n2.616,2.14\n2.932,2.82\n3.549,3.7\n4.418,4.67\n5.274,5.47\n6.419,6.1\n"
     "7.807,6.88\n9.183,7.76\n9.875,8.45\n13.17,9.48\n",
     {0.22204156495893845, 0.004203117450951371, 0.9964295652730969, 2790.7793909941402, 4.4261621393849779,
      0.4695689902291621, 0.023865501122236454, 0.039824552634454363, 10, 0.015859949925344261},
     1.5993047286804492, 1.2486232757608957, 0.67268692271742958, 140.42089766666666, 0.99760187231104547,
     0.60149191909597688, 1.8599642263616269,
     [](const std::string& a, const std::string& b) { return "Y=" + a + "*" + b + "^X"; }},
    {"Double Curve",
     "y,x\n1.36,0.75\n2.365,1.58\n2.867,2.12\n3.787,2.99\n4.339,3.72\n5.409,4.72\n5.575,5.39\n5.537,6.14\n"
     "5.831,7.14\n6.023,7.73\n6.718,8.8\n6.894,9.28\n",
     {0.48596469244067259, 0.0099020842295594533, 0.99586529625901954, 2408.5529668997824, 0.32026239981312404,
      0.099086185567398205, 0.0047417107908979874, 0.011531209861008303, 10, 0.0013296880085861514},
     0.099086185567398205, 0.48596469244067259, 0.53128338085792914, 34.80817691666666, 0.99233906632450808,
     0.53454764438398006, 1.3386180029816503,
     [](const std::string& a, const std::string& b) { return "1/Y=" + a + Signed(b) + "1/X"; }},
    {"S-Curve",
     "y,x\n1.036,0.65\n1.931,1.54\n2.801,2.07\n3.686,3.06\n4.158,3.62\n4.6,4.79\n4.658,5.21\n4.761,6.12\n"
     "4.927,7.17\n5.01,7.68\n5.215,8.53\n4.722,9.33\n",
     {1.4556778113460069, 0.020563985605046933, 0.99800832614417057, 5010.9023785351264, 0.55438781318319719,
      0.20097936093031202, 0.0034483494425747701, 0.010518380237584609, 10, 0.0011063632282241045},
     0.20097936093031202, 1.4556778113460069, 0.21207659560166092, 19.855822249999999, 0.99464524999727078,
     0.33773002814459607, 1.0406803892884404,
     [](const std::string& a, const std::string& b) { return "1/Y=" + a + Signed(b) + "e^-X"; }},
};

class CurveReference : public RegRunnerTest {};

TEST_F(CurveReference, EachFamilyMatchesR) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    std::string printed;
    ASSERT_EQ(run(f.csv, "data!A1:B13", "ShowfrmRegCurve", {std::string("cmbCurveType=") + f.name}, printed), 0)
        << printed;
    ASSERT_EQ(printed.find("[message]"), std::string::npos) << printed;
    platform::sheet::Application host;
    platform::sheet::Worksheet& sheet = saved(host);
    auto number = [&](std::int32_t row, std::int32_t col) {
      Value v = sheet.range(At(3, row, col)).value();
      EXPECT_TRUE(v.isNumber()) << At(3, row, col) << " holds " << sheet.range(At(3, row, col)).text();
      return v.isNumber() ? v.asNumber() : std::nan("");
    };
    for (std::int32_t k = 0; k < 10; ++k)
      EXPECT_GE(Lre(number(12 + k / 5, 10 + k % 5), f.fit[k]), 11) << "LinEst cell " << k;
    const std::pair<std::pair<std::int32_t, std::int32_t>, double> values[] = {
        {{25, 10}, f.a},     {{26, 10}, f.b},         {{17, 10}, f.sse},
        {{18, 10}, f.sst},   {{20, 10}, f.index},     {{59, 10}, f.halfWidth},
        {{1, 4}, f.firstPrediction}, {{1, 7}, f.firstPrediction + f.halfWidth},
    };
    for (const auto& [cell, value] : values)
      EXPECT_GE(Lre(number(cell.first, cell.second), value), 11) << At(3, cell.first, cell.second);
    EXPECT_EQ(sheet.range(At(3, 27, 10)).text(), f.equation(formatGeneral(number(25, 10)), formatGeneral(number(26, 10))));
  }
}

}  // namespace regression_curve_reference_test
