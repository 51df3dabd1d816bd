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
#include "reg_fixture.h"

namespace {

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

// The powers of one X as X columns: NIST's Pontius (x, x²) and Wampler1-5 (x .. x^5). The
// certified coefficients, their standard deviations, the residual standard deviation, R² and
// F (where finite); the sums of squares of R's lm (reference/polynomials.R), which agree with
// the certified ones. An exact fit certifies 0, met to 9 digits of the data's scale.
struct Polynomial {
  const char* name;
  std::vector<double> y, x;  // x the first power
  std::int32_t k;
  std::vector<double> b, sd;  // b0 .. bk
  double s, r2, ssr, sse, f;  // f NaN: infinite
};

const Polynomial kPolynomials[] = {
    {"Pontius",
     {.11019, .21956, .32949, .43899, .54803, .65694, .76562, .87487, .98292, 1.09146, 1.20001, 1.30822, 1.41599,
      1.52399, 1.63194, 1.73947, 1.84646, 1.95392, 2.06128, 2.16844, .11052, .22018, .32939, .43886, .54798,
      .65739, .76596, .87474, .98300, 1.09150, 1.20004, 1.30818, 1.41613, 1.52408, 1.63159, 1.73965, 1.84696,
      1.95445, 2.06177, 2.16829},
     {150000,  300000,  450000,  600000,  750000,  900000,  1050000, 1200000, 1350000, 1500000,
      1650000, 1800000, 1950000, 2100000, 2250000, 2400000, 2550000, 2700000, 2850000, 3000000,
      150000,  300000,  450000,  600000,  750000,  900000,  1050000, 1200000, 1350000, 1500000,
      1650000, 1800000, 1950000, 2100000, 2250000, 2400000, 2550000, 2700000, 2850000, 3000000},
     2,
     {0.673565789473684E-03, 0.732059160401003E-06, -0.316081871345029E-14},
     {0.107938612033077E-03, 0.157817399981659E-09, 0.486652849992036E-16},
     0.205177424076185E-03, 0.999999900178537, 15.6040343244198, 0.155761768796992E-05, 185330865.995752},
    {"Wampler1",
     {1, 6, 63, 364, 1365, 3906, 9331, 19608, 37449, 66430, 111111, 177156, 271453, 402234, 579195, 813616, 1118481,
      1508598, 2000719, 2613660, 3368421},
     {}, 5, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, 0, 1, 18814317208116.7, 0, std::nan("")},
    {"Wampler2",
     {1.00000, 1.11111, 1.24992, 1.42753, 1.65984, 1.96875, 2.38336, 2.94117, 3.68928, 4.68559, 6.00000, 7.71561,
      9.92992, 12.75603, 16.32384, 20.78125, 26.29536, 33.05367, 41.26528, 51.16209, 63.00000},
     {}, 5, {1, 0.1, 0.01, 0.001, 0.0001, 0.00001}, {0, 0, 0, 0, 0, 0}, 0, 1, 6602.91858365167, 0, std::nan("")},
    {"Wampler3",
     {760, -2042, 2111, -1684, 3888, 1858, 11379, 17560, 39287, 64382, 113159, 175108, 273291, 400186, 581243,
      811568, 1121004, 1506550, 2002767, 2611612, 3369180},
     {}, 5, {1, 1, 1, 1, 1, 1},
     {2152.32624678170, 2363.55173469681, 779.343524331583, 101.475507550350, 5.64566512170752, 0.112324854679312},
     2360.14502379268, 0.999995559025820, 18814317208116.7, 83554268.0000000, 675524.458240122},
    {"Wampler4",
     {75901, -204794, 204863, -204436, 253665, -200894, 214131, -185192, 221249, -138370, 315911, -27644, 455253,
      197434, 783995, 608816, 1370781, 1303798, 2205519, 2408860, 3444321},
     {}, 5, {1, 1, 1, 1, 1, 1},
     {215232.624678170, 236355.173469681, 77934.3524331583, 10147.5507550350, 564.566512170752, 11.2324854679312},
     236014.502379268, 0.957478440825662, 18814317208116.7, 835542680000.000, 67.5524458240122},
    {"Wampler5",
     {7590001, -20479994, 20480063, -20479636, 25231365, -20476094, 20489331, -20460392, 18417449, -20413570,
      20591111, -20302844, 18651453, -20077766, 21059195, -19666384, 26348481, -18971402, 22480719, -17866340,
      10958421},
     {}, 5, {1, 1, 1, 1, 1, 1},
     {21523262.4678170, 23635517.3469681, 7793435.24331583, 1014755.07550350, 56456.6512170752, 1123.24854679312},
     23601450.2379268, 0.224668921574940E-02, 18814317208116.7, 0.835542680000000E+16, 0.675524458240122E-02},
};

TEST_F(MultiReference, PolynomialColumnsMatchTheCertifiedLinEst) {
  for (const Polynomial& p : kPolynomials) {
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
    if (!std::isnan(p.f)) EXPECT_GE(Lre(number(sheet, 13, L + 4), p.f), 9) << "F";
  }
}

}  // namespace
