// The straight-line report through the runner against independent references: NIST's
// certified values of the Norris data, and R's lm on generated data (reference/linear.R).

#include <cmath>
#include <string>
#include <vector>

#include "platform/formula/value.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "reg_fixture.h"

namespace regression_linear_reference_test {

using namespace reg_testing;
using platform::formula::Value;

// NIST StRD Norris (calibration of ozone monitors), y then x.
const char* const kNorris =
    "y,x\n0.1,0.2\n338.8,337.4\n118.1,118.2\n888.0,884.6\n9.2,10.1\n228.1,226.5\n668.5,666.3\n998.5,996.3\n"
    "449.1,448.6\n778.9,777.0\n559.2,558.2\n0.3,0.4\n0.1,0.6\n778.1,775.5\n668.8,666.9\n339.3,338.0\n448.9,447.5\n"
    "10.8,11.6\n557.7,556.0\n228.3,228.1\n998.0,995.8\n888.8,887.6\n119.6,120.2\n0.3,0.3\n0.6,0.3\n557.6,556.8\n"
    "339.3,339.1\n888.0,887.2\n998.5,999.0\n778.9,779.0\n10.2,11.1\n117.6,118.3\n228.9,229.2\n668.4,669.1\n"
    "449.2,448.9\n0.2,0.5\n";

double NumberAt(platform::sheet::Worksheet& sheet, std::int32_t row, std::int32_t col) {
  Value v = sheet.range(At(3, row, col)).value();
  EXPECT_TRUE(v.isNumber()) << At(3, row, col) << " holds " << sheet.range(At(3, row, col)).text();
  return v.isNumber() ? v.asNumber() : std::nan("");
}

class LinearReference : public RegRunnerTest {};

// Every certified value the report shows, to at least 9 agreeing digits (the intercept's
// standard deviation is not among them).
TEST_F(LinearReference, NorrisMatchesTheCertifiedValues) {
  std::string printed;
  ASSERT_EQ(run(kNorris, "data!A1:B37", "ShowfrmRegLinear", {}, printed), 0) << printed;
  ASSERT_EQ(printed.find("[message]"), std::string::npos) << printed;
  platform::sheet::Application host;
  platform::sheet::Worksheet& sheet = saved(host);
  struct Certified {
    const char* what;
    std::int32_t row, col;
    double value;
  } certified[] = {
      {"B0", 18, 8, -0.262323073774029},
      {"B1", 19, 8, 1.00211681802045},
      {"B1 in the slope test", 34, 8, 1.00211681802045},
      {"sd(B1)", 34, 9, 0.429796848199937E-03},
      {"residual SD", 17, 8, 0.884796396144373},
      {"R squared", 15, 8, 0.999993745883712},
      {"regression SS", 11, 8, 4255954.13232369},
      {"regression SS in the ANOVA", 28, 9, 4255954.13232369},
      {"regression MS", 28, 10, 4255954.13232369},
      {"residual SS", 12, 8, 26.6173985294224},
      {"residual SS in the ANOVA", 29, 9, 26.6173985294224},
      {"residual MS", 29, 10, 0.782864662630069},
      {"F", 28, 11, 5436385.54079785},
  };
  for (const Certified& c : certified) EXPECT_GE(Lre(NumberAt(sheet, c.row, c.col), c.value), 9) << c.what;
  EXPECT_EQ(NumberAt(sheet, 29, 8), 34) << "residual degrees of freedom";
}

// Thirty generated pairs (reference/linear.R), y then x.
const char* const kGenerated = "y,x\n41.41,36.66\n"
    "25.14,17.89\n"
    "16.01,5.38\n"
    "18.37,8.04\n"
    "38.83,33.97\n"
    "29.63,20.37\n"
    "19.38,7.51\n"
    "34.61,20.05\n"
    "41.38,27.85\n"
    "41.24,32.45\n"
    "25.08,15.23\n"
    "24.01,12.58\n"
    "26.07,17.95\n"
    "36.91,20.59\n"
    "20.68,8.62\n"
    "31.13,23.75\n"
    "45.74,39.41\n"
    "31.58,21.69\n"
    "21.83,7.83\n"
    "36.57,28.03\n"
    "24.29,15.97\n"
    "42.86,38.25\n"
    "33.09,19.96\n"
    "22.41,15.12\n"
    "38.64,28.45\n"
    "48.52,36.15\n"
    "33,30.98\n"
    "36.48,29.71\n"
    "28.02,19.68\n"
    "45.26,38.57\n";

// R's prediction limits of every row at the 90 % level (predict.lm, interval "prediction").
const double kRowLimits[30][2] = {
    {38.512518691345136, 48.800819747300764},
    {22.978400230458803, 32.99766510899331},
    {12.325227507810737, 22.764887566808433},
    {14.609530047210786, 24.921562461817306},
    {36.31916052143189, 46.50311427113882},
    {25.062173048703386, 35.054352455160057},
    {14.155178384833722, 24.491057718090342},
    {24.793837940441492, 34.788434638981784},
    {31.288872008875217, 41.315815603777224},
    {35.075087617967206, 45.209485783512697},
    {20.732795504973325, 30.802292400069867},
    {18.484892647183578, 28.625913227339446},
    {23.028927011245344, 33.0473107515393},
    {25.24656060183192, 35.237263787584141},
    {15.10628723975122, 25.393138694824685},
    {27.886676187396148, 37.872895830866597},
    {40.744095790271331, 51.160478717782297},
    {26.167362595287869, 36.152956221891273},
    {14.429551543443921, 24.75093748392031},
    {31.437637813285093, 41.467567069364947},
    {21.358605234148708, 31.411942558662378},
    {39.804071733821857, 50.163835923136148},
    {24.71833987004581, 34.713674074378659},
    {20.639698235255295, 30.711740227011589},
    {31.784563384028896, 41.821848461948868},
    {38.097483709056668, 48.364389131262705},
    {33.868646843598953, 43.961702186233907},
    {32.823710669078309, 42.886322066882627},
    {24.483376111909692, 34.481166523629625},
    {40.063575916279163, 50.438584665119009},
};

// The whole report against R, the tests at 95 % and the intervals at 90 %: the regression
// statistics, the three tests, the slope's interval, the Durbin-Watson statistic, the
// calculator at its default X (the mean of X, where h = 1/n and the estimate is the mean of Y)
// and at X = 30, and every row's prediction limits.
TEST_F(LinearReference, GeneratedDataMatchR) {
  std::string printed;
  ASSERT_EQ(run(kGenerated, "data!A1:B31", "ShowfrmRegLinear", {"txtCILevel1=90"}, printed), 0) << printed;
  ASSERT_EQ(printed.find("[message]"), std::string::npos) << printed;
  platform::sheet::Application host;
  platform::sheet::Worksheet& sheet = saved(host);
  struct Expected {
    const char* what;
    std::int32_t row, col;
    double value;
  } expected[] = {
      {"intercept", 18, 8, 13.053993891234397},
      {"slope", 19, 8, 0.83477019443776745},
      {"slope in its test", 34, 8, 0.83477019443776745},
      {"slope se", 34, 9, 0.051987574163044788},
      {"slope t", 34, 10, 16.057109951307584},
      {"t critical", 34, 11, 2.0484071417952445},
      {"slope p", 34, 12, 1.1748940655775924e-15},
      {"slope lower", 37, 8, 0.72827847623757658},
      {"slope upper", 38, 8, 0.94126191263795833},
      {"standard error", 17, 8, 2.8868659348137213},
      {"r", 14, 8, 0.94975783295046856},
      {"r in its test", 24, 7, 0.94975783295046856},
      {"correlation t", 24, 8, 16.057109951307584},
      {"correlation t critical", 24, 9, 2.0484071417952445},
      {"correlation p", 24, 10, 1.1748940655775924e-15},
      {"R squared", 15, 8, 0.90203994125077025},
      {"adjusted R squared", 16, 8, 0.89854136772401205},
      {"SSR", 11, 8, 2148.7604120835376},
      {"SSE", 12, 8, 233.35185791646126},
      {"SSX", 13, 8, 3083.5722299999998},
      {"MSE", 29, 10, 8.333994925587902},
      {"F", 28, 11, 257.8307799883811},
      {"F critical", 28, 12, 4.195971818557763},
      {"F p", 28, 13, 1.1748940655775924e-15},
      {"Durbin-Watson", 41, 8, 1.9354296655423695},
      {"default X", 47, 8, 22.623},
      {"h at the mean", 48, 8, 1.0 / 30},
      {"interval level", 49, 8, 0.1},
      {"YHat at the mean", 51, 8, 31.939000000000014},
      {"mean lower", 54, 8, 31.042389685617657},
      {"mean upper", 55, 8, 32.835610314382372},
      {"prediction lower", 58, 8, 26.946885044236105},
      {"prediction upper", 59, 8, 36.931114955763924},
  };
  for (const Expected& e : expected) EXPECT_GE(Lre(NumberAt(sheet, e.row, e.col), e.value), 11) << e.what;
  EXPECT_NEAR(NumberAt(sheet, 51, 8), NumberAt(sheet, 8, 9), 1e-12) << "the estimate at the mean of X is the mean of Y";
  EXPECT_GE(Lre(NumberAt(sheet, 28, 11), std::pow(NumberAt(sheet, 24, 8), 2)), 12) << "F = t squared";
  for (std::int32_t i = 0; i < 30; ++i) {
    EXPECT_GE(Lre(NumberAt(sheet, i + 1, 4), kRowLimits[i][0]), 11) << "row " << i + 1;
    EXPECT_GE(Lre(NumberAt(sheet, i + 1, 5), kRowLimits[i][1]), 11) << "row " << i + 1;
  }
  // Another X typed into the kept report.
  sheet.range(At(3, 47, 8)).setValue(Value(30.0));
  const std::pair<std::int32_t, double> at30[] = {{48, 0.050981737502545865}, {51, 38.097099724367418},
                                                  {54, 36.988252600864591},  {55, 39.205946847870244},
                                                  {58, 33.062534835620291},  {59, 43.131664613114545}};
  for (const auto& [row, value] : at30) EXPECT_GE(Lre(NumberAt(sheet, row, 8), value), 11) << "row " << row;
}

}  // namespace regression_linear_reference_test
