// The multiple regression report through the runner against independent references: NIST's
// certified values of the Longley data, R's lm for its calculator and every row's prediction
// limits (reference/longley.R); the LinEst block on Pontius and Wampler1-5, the powers of one X
// as columns.

#include <cmath>
#include <string>
#include <vector>

#include "platform/formula/value.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "nist_polynomials.h"
#include "reg_fixture.h"

namespace regression_multi_reference_test {

using namespace reg_testing;
using platform::formula::Value;

class MultiReference : public RegRunnerTest {
 protected:
  // Runs the report of `csv` (Y then k X columns, n rows below the labels) with its target one
  // column right of the data, and reads the saved sheet.
  platform::sheet::Worksheet& report(const std::string& csv, std::int32_t k, std::int32_t n,
                                     std::vector<std::string> sets = {}) {
    std::string printed;
    const std::string last(1, char('A' + k));
    EXPECT_EQ(run(csv, "data!A1:" + last + std::to_string(n + 1), "ShowfrmRegMulti", sets, printed), 0) << printed;
    EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
    anchor = k + 2;
    return saved(host);
  }
  double number(platform::sheet::Worksheet& sheet, std::int32_t row, std::int32_t col) {
    Value v = sheet.range(At(anchor, row, col)).value();
    EXPECT_TRUE(v.isNumber()) << At(anchor, row, col) << " holds " << sheet.range(At(anchor, row, col)).text();
    return v.isNumber() ? v.asNumber() : std::nan("");
  }
  platform::sheet::Application host;
  std::int32_t anchor = 0;
};

// NIST StRD Longley: employment on six macroeconomic series, y then x1..x6.
const char* const kLongley =
    "y,x1,x2,x3,x4,x5,x6\n"
    "60323,83.0,234289,2356,1590,107608,1947\n61122,88.5,259426,2325,1456,108632,1948\n"
    "60171,88.2,258054,3682,1616,109773,1949\n61187,89.5,284599,3351,1650,110929,1950\n"
    "63221,96.2,328975,2099,3099,112075,1951\n63639,98.1,346999,1932,3594,113270,1952\n"
    "64989,99.0,365385,1870,3547,115094,1953\n63761,100.0,363112,3578,3350,116219,1954\n"
    "66019,101.2,397469,2904,3048,117388,1955\n67857,104.6,419180,2822,2857,118734,1956\n"
    "68169,108.4,442769,2936,2798,120445,1957\n66513,110.8,444546,4681,2637,121950,1958\n"
    "68655,112.6,482704,3813,2552,123366,1959\n69564,114.2,502601,3931,2514,125368,1960\n"
    "69331,115.7,518173,4806,2572,127852,1961\n70551,116.9,554894,4007,2827,130081,1962\n";

// Every certified value wherever the report shows it, to at least 9 agreeing digits.
TEST_F(MultiReference, LongleyMatchesTheCertifiedValues) {
  platform::sheet::Worksheet& sheet = report(kLongley, 6, 16);
  const double b[7] = {-3482258.63459582, 15.0618722713733,  -0.358191792925910E-01, -2.02022980381683,
                       -1.03322686717359, -0.511041056535807E-01, 1829.15146461355};
  const double sd[7] = {890420.383607373, 84.9149257747669, 0.334910077722432E-01, 0.488399681651699,
                        0.214274163161675, 0.226073200069370, 455.478499142212};
  const std::int32_t k = 6, L = k + 7;
  for (std::int32_t j = 0; j <= k; ++j) {
    SCOPED_TRACE("coefficient " + std::to_string(j));
    EXPECT_GE(Lre(number(sheet, k + 13 - j, L + 1), b[j]), 9) << "LinEst";
    EXPECT_GE(Lre(number(sheet, k + 13 - j, L + 2), sd[j]), 9) << "LinEst";
    EXPECT_GE(Lre(number(sheet, k * (k + 2) + 25 + j, L + 1), b[j]), 9) << "regression statistics";
    EXPECT_GE(Lre(number(sheet, k * (k + 3) + 36 + j, L + 1), b[j]), 9) << "t test";
    EXPECT_GE(Lre(number(sheet, k * (k + 3) + 36 + j, L + 2), sd[j]), 9) << "t test";
  }
  const std::int32_t anova = k * (k + 3) + 28;
  struct Certified {
    const char* what;
    std::int32_t row, col;
    double value;
  } certified[] = {
      {"residual SD (LinEst)", 14, L + 3, 304.854073561965},
      {"residual SD", k * (k + 2) + 24, L + 1, 304.854073561965},
      {"R squared (LinEst)", 13, L + 3, 0.995479004577296},
      {"R squared", k * (k + 2) + 22, L + 1, 0.995479004577296},
      {"F (LinEst)", 13, L + 4, 330.285339234588},
      {"F", anova + 2, L + 4, 330.285339234588},
      {"regression SS (LinEst)", 13, L + 5, 184172401.944494},
      {"regression SS", anova + 2, L + 2, 184172401.944494},
      {"regression MS", anova + 2, L + 3, 30695400.3240823},
      {"residual SS (LinEst)", 14, L + 5, 836424.055505915},
      {"residual SS", anova + 3, L + 2, 836424.055505915},
      {"residual MS", anova + 3, L + 3, 92936.0061673238},
  };
  for (const Certified& c : certified) EXPECT_GE(Lre(number(sheet, c.row, c.col), c.value), 9) << c.what;
}

// The calculator at its first inputs (the first observation) and every row's prediction limits
// at the 95 % level, against R's predict.lm, through the inverse of the unscaled X'X.
TEST_F(MultiReference, LongleyIntervalsMatchR) {
  platform::sheet::Worksheet& sheet = report(kLongley, 6, 16);
  const std::int32_t k = 6, R = k * (k + 7) + 52, C = k + 8;
  const double limits[16][2] = {
      {59232.561806058169, 60878.758134421303}, {60353.295789398202, 62078.732095398991},
      {59319.862288534932, 60929.563375949569}, {60789.269920678933, 62404.959323181647},
      {62034.749426364528, 63787.821392113714}, {63081.248154714631, 64695.374275944268},
      {64310.818392805428, 65995.279519984819}, {62928.252338514096, 64620.108375217402},
      {65172.237870428813, 66837.152584370124}, {66606.104375792667, 68197.107435102575},
      {67382.066607473898, 68990.471246756133}, {65712.201560355767, 67391.90852468829},
      {68002.093061399384, 69619.006885791459}, {68885.341362924548, 70414.001253157621},
      {68181.03464627119, 69797.102325806933},  {69861.609191666968, 71653.906458719954},
  };
  auto close = [](double value, double expected) { return std::abs(value - expected) <= 1e-8 * std::abs(expected); };
  EXPECT_PRED2(close, number(sheet, R + 4, C), 0.4245369306265358) << "q, the leverage of the first observation";
  EXPECT_PRED2(close, number(sheet, R + 6, C), 60055.659970239736);
  EXPECT_PRED2(close, number(sheet, R + 9, C), 59606.322625558663);
  EXPECT_PRED2(close, number(sheet, R + 10, C), 60504.997314920809);
  EXPECT_PRED2(close, number(sheet, R + 13, C), 59232.561806058162);
  EXPECT_PRED2(close, number(sheet, R + 14, C), 60878.75813442131);
  for (std::int32_t i = 0; i < 16; ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_PRED2(close, number(sheet, i + 1, k + 4), limits[i][0]);
    EXPECT_PRED2(close, number(sheet, i + 1, k + 5), limits[i][1]);
  }
}

// The powers of one X as X columns: NIST's Pontius (x, x²) and Wampler1-5 (x .. x^5)
// (nist_polynomials.h). The certified coefficients, their standard deviations, the residual
// standard deviation, R² and F (where finite), and the sums of squares.
TEST_F(MultiReference, PolynomialColumnsMatchTheCertifiedLinEst) {
  for (const Polynomial& p : kPolynomials) {
    if (p.k > 5) continue;  // Filip, through the polynomial report
    SCOPED_TRACE(p.name);
    std::string csv = "y";
    for (std::int32_t j = 1; j <= p.k; ++j) csv += ",x" + std::to_string(j);
    csv += "\n";
    char text[64];
    for (std::size_t i = 0; i < p.y.size(); ++i) {
      const double x = p.x.empty() ? double(i) : p.x[i];
      std::snprintf(text, sizeof text, "%.17g", p.y[i]);
      csv += text;
      for (std::int32_t j = 1; j <= p.k; ++j) {
        std::snprintf(text, sizeof text, ",%.17g", std::pow(x, j));
        csv += text;
      }
      csv += "\n";
    }
    platform::sheet::Worksheet& sheet = report(csv, p.k, static_cast<std::int32_t>(p.y.size()));
    const std::int32_t k = p.k, L = k + 7;
    // An exact fit's zeros are met on the scale of the data.
    const double scale = std::abs(p.y.back());
    auto digits = [&](double value, double certified, double zeroScale) {
      return certified == 0 ? -std::log10(std::abs(value) / zeroScale) : Lre(value, certified);
    };
    for (std::int32_t j = 0; j <= k; ++j) {
      EXPECT_GE(digits(number(sheet, k + 13 - j, L + 1), p.b[j], 1), 9) << "b" << j;
      EXPECT_GE(digits(number(sheet, k + 13 - j, L + 2), p.sd[j], scale), 9) << "sd" << j;
    }
    EXPECT_GE(digits(number(sheet, 13, L + 3), p.r2, 1), 9) << "R squared";
    EXPECT_GE(digits(number(sheet, 14, L + 3), p.s, scale), 9) << "residual SD";
    EXPECT_EQ(number(sheet, 14, L + 4), double(p.y.size()) - k - 1) << "residual df";
    EXPECT_GE(digits(number(sheet, 13, L + 5), p.ssr, 1), 9) << "regression SS";
    EXPECT_GE(digits(number(sheet, 14, L + 5), p.sse, scale * scale), 9) << "residual SS";
    if (!std::isnan(p.f)) { EXPECT_GE(Lre(number(sheet, 13, L + 4), p.f), 9) << "F"; }
  }
}

}  // namespace regression_multi_reference_test
