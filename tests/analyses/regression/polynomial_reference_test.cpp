// The polynomial regression report through the runner against independent references:
// statsmodels' OLS on the powers of X (reference/polynomial.py) for orders 2 and 3, every table,
// the calculator at the first X and every row's prediction limits at 90 %, an X at the mean of
// X among them; NIST's certified values of Wampler1-5 (order 5) and Filip (order 10)
// (nist_polynomials.h), and Filip's models with one power left out in 60-digit arithmetic
// (reference/filip_reduced.py).

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "nist_polynomials.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "reg_reference.h"

namespace regression_polynomial_reference_test {

using namespace reg_testing;

class PolynomialReference : public RegRunnerTest {
 protected:
  // The report of `csv` (y, x below their labels, n rows) at order p with its default target D1.
  platform::sheet::Worksheet& report(const std::string& csv, std::int32_t p, std::int32_t n,
                                     std::vector<std::string> sets = {}) {
    std::string printed;
    sets.push_back("txtX=" + std::to_string(p));
    EXPECT_EQ(run(csv, "data!A1:B" + std::to_string(n + 1), "ShowfrmRegPolynomial", sets, printed), 0) << printed;
    EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
    return saved(host);
  }
  platform::sheet::Application host;
};

struct Generated {
  std::int32_t p;
  std::int32_t n;
  const char* csv;
  ReferenceFit fit;
  std::vector<double> calculator;  // at the first X: the estimate, the prediction limits
};

const Generated kGenerated[] = {
    {2, 20,
     "y,x\n"
     "4.689,3.02\n-18.249,9.79\n2.78,2.99\n-9.219,7.52\n6.661,2.65\n4.007,1.43\n-9.162,7.72\n-21.352,9.88\n"
     "-3.6,5.96\n-24.046,10\n5.115,2.14\n-20.586,9.67\n2.318,2.86\n1.317,2.52\n4.929,1.11\n-18.158,9.4\n"
     "3.865,3.02\n-1.28,5.72\n-0.02,5.51\n1.907,0.39\n",
     {.b = {2.4298617080142835, 1.6497140582727576, -0.41120665529914852},
     .se = {1.0757858640903375, 0.4955080588325661, 0.04339087795965272},
     .t = {2.2586852914905373, 3.3293385018995258, -9.4767996093905182},
     .p = {0.037334350965454663, 0.0039703852510291461, 3.3834931750775302e-08},
     .lower = {0.16015193354376045, 0.60428343680592955, -0.50275340555428227},
     .upper = {4.6995714824848065, 2.6951446797395855, -0.31965990504401476},
     .r2 = 0.98270043440515431, .adjustedR2 = 0.98066519139399599, .s = 1.4557505576024876,
     .ssr = 2046.4861125386806, .sse = 36.026564661319213, .f = 482.84181742300524, .fp = 1.0551135037206101e-15,
     .partialSS = {23.49036887177397, 190.32565148226098},
     .partialP = {0.0039703852510291461, 3.3834931750775302e-08},
     .partialR2 = {0.39468378959263128, 0.8408384716743097},
     .standardised = {0.527938949283561, -1.5027524613366801},
     .dw = 1.9375034985729296,
     .reduced = {{-0.26969714225959029, 2022.9957436669067},
      {-2.9501147116454476, 1856.1604610564204}},
     .rowsLower = {1.0207960206199527, -23.594866984040294, 1.0460972802662796, -11.099723625457592, 1.2773755359623755, 1.2290807477975321, -12.017046433820889, -24.190133226322157, -5.0660894874062938, -24.99646399770117, 1.4283806103854335, -22.813722727767811, 1.146616565595596, 1.338491897283407, 0.97663605785910335, -21.10793623182796, 1.0207960206199527, -4.3102089843011901, -3.6860650702067104, 0.024160359171999879},
     .rowsUpper = {6.3024619493953615, -18.067471921264783, 6.3264589661535435, -5.7366552017494987, 6.5504349152352663, 6.6670718960486646, -6.666162540780709, -18.631175432246, 0.3769678242976644, -19.39086248064482, 6.7257949778345747, -17.324047988613579, 6.422459348383315, 6.6131368848164325, 6.5321571275468235, -15.686156181081163, 6.3024619493953615, 1.1346135654907838, 1.7570870573057085, 5.9972509577673172}},
     {3.6616289850076571, 1.0207960206199527, 6.3024619493953615}},
    {3, 25,
     "y,x\n"
     "2.231,-0.11\n20.146,3.54\n2.132,0.38\n3.593,-0.8\n7.797,2.23\n16.321,3.34\n1.529,0.04\n16.584,3.19\n"
     "2.181,-1.02\n1.844,-2.56\n3.383,-1.68\n6.355,1.59\n11.171,2.9\n1.859,1.08\n2.958,-0.38\n13.069,3.16\n"
     "24.611,4\n10.833,2.95\n2.01,0.95\n13.276,3.14\n2.985,-2.28\n1.946,-2.84\n18.284,3.48\n-0.897,1.29\n"
     "4.149,-1.5\n",
     {.b = {2.0812568564970282, -0.60256972703809475, 0.53275645582275466, 0.27436616159132005},
     .se = {0.44498286651749253, 0.33858990041842529, 0.098377070002060057, 0.043040948573738733},
     .t = {4.6771617810485129, -1.7796447156086062, 5.4154535788837634, 6.3745379849440278},
     .p = {0.00012888387388433427, 0.089611621121364421, 2.2627339059092701e-05, 2.5524485018382399e-06},
     .lower = {1.1558643266206494, -1.3067059716332126, 0.32817013904272818, 0.18485760904716164},
     .upper = {3.006649386373407, 0.10156651755702295, 0.73734277260278114, 0.36387471413547845},
     .r2 = 0.96937195391214126, .adjustedR2 = 0.96499651875673287, .s = 1.3337320773188899,
     .ssr = 1182.2998816645434, .sse = 37.355666335456583, .f = 221.54869618257737, .fp = 4.7443651248829055e-16,
     .partialSS = {5.633830953396032, 52.16832198658512, 72.282742114990413},
     .partialP = {0.089611621121364421, 2.2627339059092701e-05, 2.5524485018382399e-06},
     .partialR2 = {0.13105133366741908, 0.58273009239626061, 0.65928302988509602},
     .standardised = {-0.18408053863967275, 0.36278621756965806, 0.83261346853808538},
     .dw = 2.1587000405645353,
     .reduced = {{0.59996836608289794, 0.20690302109153372, 1176.6660507111474},
      {-1.3064971476370117, 0.43335998844486812, 1130.1315596779582},
      {1.298395286236125, 0.96052238231631504, 1110.0171395495529}},
     .rowsLower = {-0.2702929835814385, 16.336112235713802, -0.46618076725844193, 0.30885770110961674, 3.9737736379839923, 13.821252577953626, -0.35987396390502591, 12.085613253276659, 0.49912757860683499, -0.091399053647676975, 0.84263526325204641, 1.1199297766179797, 9.097038124842685, -0.030358239725969849, -0.064747007197279327, 11.754039701253404, 22.974146833215787, 9.5779622329868737, -0.19699563305917245, 11.535872078432824, 0.47421116128885599, -1.0095957344906155, 15.557712521219646, 0.34082362128865151, 0.80113248247536717},
     .rowsUpper = {4.5775343800326311, 21.255578106859733, 4.3547115921828352, 5.218744889129006, 8.8851721137416551, 18.648135132596099, 4.4759220382633504, 16.888087972075198, 5.418868879600919, 5.1158144746198282, 5.7499296313811463, 6.0258631924444197, 13.914567388370562, 4.8253802947621143, 4.8089637371442215, 16.554990964324624, 28.534884333490627, 14.389278179443398, 4.646721643029637, 16.33631786328796, 5.4712141787585189, 4.6192770277812709, 20.440583841596276, 5.2181378743370299, 5.7145228720939585}},
     {2.1536206982255961, -0.2702929835814385, 4.5775343800326311}},
    // Nine equally spaced X, the first at their mean: its standardised powers hold 0^0. The
    // limits with mpmath's t quantile (SciPy's is off in the tenth digit at 6 degrees of freedom).
    {2, 9,
     "y,x\n7.672,5\n3.142,1\n4.772,2\n6.093,3\n7.474,4\n7.324,6\n7.584,7\n7.364,8\n6.611,9\n",
     {.b = {1.305214285714273, 2.1005558441558474, -0.16924891774891776},
     .se = {0.37644351069674309, 0.17284820057564798, 0.016857557339759487},
     .t = {3.4672248255747804, 12.152604638985103, -10.039943174313564},
     .p = {0.013348950723638899, 1.8874067438613327e-05, 5.6617804861195897e-05},
     .lower = {0.38409019810379397, 1.6776115337182116, -0.21049787458493113},
     .upper = {2.2263383733247522, 2.5235001545934832, -0.12799996091290439},
     .r2 = 0.9728445127989358, .adjustedR2 = 0.9637926837319144, .s = 0.2958489306296202,
     .ssr = 18.813824683694079, .sse = 0.5251595385281389, .f = 107.47490983267747, .fp = 2.0025012545673304e-05,
     .partialSS = {12.926434386434877, 8.8227204170274103},
     .partialP = {1.8874067438613327e-05, 5.6617804861195897e-05},
     .partialR2 = {0.96095930776251237, 0.94382046613510162},
     .standardised = {3.6999259104484827, -3.0567147532230887},
     .dw = 2.6071695261823229,
     .reduced = {{0.030550306489114352, 5.8873902972592091}, {0.40806666666666647, 9.9911042666666638}},
     .rowsLower = {6.9326367350812683, 2.4956948849779139, 4.1792270279259087, 5.4536563730002632, 6.3613464392757084, 7.1774797726090478, 7.0859230396669428, 6.627627027925926, 5.7602282183112745},
     .rowsUpper = {8.2209043904598627, 3.9773475392644912, 5.4794335781346843, 6.7136267438828474, 7.6375635174342484, 8.4536968507675887, 8.345893410549527, 7.9278335781347016, 7.2418808725978483}},
     {7.5767705627705659, 6.9326367350812683, 8.2209043904598627}},
};

// Every table, the calculator at the first observation's X and every row's limits at 90 %;
// an X at the mean of X among them.
TEST_F(PolynomialReference, OrdersTwoAndThreeMatchStatsmodels) {
  for (const Generated& g : kGenerated) {
    SCOPED_TRACE("order " + std::to_string(g.p) + ", " + std::to_string(g.n) + " observations");
    const platform::sheet::Worksheet& sheet = report(g.csv, g.p, g.n, {"txtCILevel1=90"});
    ExpectTables(sheet, 3, g.p, g.fit);
    const std::int32_t R = g.p * (g.p + 7) + 52, V = g.p + 8;
    auto at = [&](std::int32_t row) { return ShownNumber(sheet, At(3, row, V)); };
    EXPECT_NEAR(at(R + 3), 0.1, 1e-15) << "the interval level as a significance level";
    EXPECT_TRUE(Agrees(at(R + 5), g.calculator[0]));
    EXPECT_TRUE(Agrees(at(R + 8), g.calculator[1]));
    EXPECT_TRUE(Agrees(at(R + 9), g.calculator[2]));
  }
}

// Filip's slopes with power i left out, row i - 1 (reference/filip_reduced.py).
const double kFilipWithout[10][9] = {
    {-7.14417806358, -4.53336891172, -0.881151371666, 0.135740530372, 0.0989814552641, 0.0207993356851, 0.0022361989835, 0.000124681001889, 2.86391480151e-6},
    {6.42271346379, -0.187962763056, 0.757752347557, 0.5414477769, 0.166274564751, 0.0282239259651, 0.00275971953626, 0.000146047164607, 3.24808740259e-6},
    {2.60554766114, -1.39683734683, 1.0883978948, 0.668959347387, 0.193065244894, 0.031660119569, 0.00302888122237, 0.000157921747983, 3.47480499491e-6},
    {-12.2061040366, -11.9947363097, -4.30602922586, 0.493669643274, 0.175618164884, 0.0307250530593, 0.00301831490015, 0.000159322948123, 3.52720614085e-6},
    {-38.4346523149, -32.1765232213, -13.3076292256, -2.57575833467, 0.111511242171, 0.0251650448771, 0.00271087873443, 0.000149575466376, 3.39350442753e-6},
    {-76.0900210382, -61.9790311262, -27.0370055937, -6.65359504435, -0.816167366623, 0.0148924754837, 0.00210007460829, 0.000128403088357, 3.06856409738e-6},
    {-124.746646932, -101.072206983, -45.3459485305, -12.1908687386, -1.94662713937, -0.157847574924, 0.0011910145447, 9.59669925132e-5, 2.554572714e-6},
    {-183.57293823, -148.782328722, -67.9164459368, -19.0906938647, -3.37146414388, -0.359232989139, -0.0192467891616, 5.28518216391e-5, 1.86083945804e-6},
    {-251.410514256, -204.157297403, -94.2920626103, -27.2116846521, -5.0610969147, -0.599920536301, -0.0424378207357, -0.00144726578215, 1.00272253996e-6},
    {-326.882205534, -266.056537311, -123.921613109, -36.381670602, -6.97918832032, -0.874660171842, -0.0690600969146, -0.00311832188123, -6.13867079656e-5}
};

// The certified values of NIST's data sets of one X through the report's powers: the
// coefficients and their standard deviations and the residual standard deviation to 9 digits
// (Filip to 7); the exact fits Wampler1 and 2 to their coefficients and R² = 1. The partial F of
// each power is its t squared, on the noisiest data too. Filip's models with one power left
// out, whose normal equations are singular to working precision, to 6 digits.
TEST_F(PolynomialReference, NistDataMatchTheCertifiedValues) {
  for (const Polynomial& c : kPolynomials) {
    const std::string name = c.name;
    if (name == "Pontius") continue;  // an X in the millions and its square: the multiple regression's case
    SCOPED_TRACE(name);
    std::string csv = "y,x\n";
    char text[64];
    for (std::size_t i = 0; i < c.y.size(); ++i) {
      std::snprintf(text, sizeof text, "%.17g,%.17g\n", c.y[i], c.x.empty() ? double(i) : c.x[i]);
      csv += text;
    }
    const std::int32_t p = c.k, n = static_cast<std::int32_t>(c.y.size());
    const platform::sheet::Worksheet& sheet = report(csv, p, n);
    auto at = [&](std::int32_t row, std::int32_t col) { return ShownNumber(sheet, At(3, row, col)); };
    const double digits = name == "Filip" ? 7 : 9;
    const bool exact = c.sse == 0;
    const std::int32_t V = p + 8, T = p * (p + 3) + 34, G = p * (p + 5) + 41;
    for (std::int32_t j = 0; j <= p; ++j) {
      SCOPED_TRACE("b" + std::to_string(j));
      EXPECT_TRUE(Agrees(at(p + 13 - j, V), c.b[j], digits));
      if (exact) continue;
      EXPECT_TRUE(Agrees(at(p + 13 - j, V + 1), c.sd[j], digits));
      if (j > 0) {
        const double t = at(T + 2 + j, V + 2);
        EXPECT_TRUE(Agrees(at(G + 1 + j, V + 3), t * t)) << "partial F";
      }
    }
    if (name == "Filip") {
      for (std::int32_t i = 1; i <= p; ++i)
        for (std::int32_t r = 1; r < p; ++r)
          EXPECT_TRUE(Agrees(at(2 * p + 19 + p * (i - 1) + r, p + 7), kFilipWithout[i - 1][r - 1], 6))
              << "X^" << i << " left out, slope " << r;
    }
    if (exact) {
      EXPECT_EQ(at(13, V + 2), 1.0) << "R squared";
    } else {
      EXPECT_TRUE(Agrees(at(14, V + 2), c.s, digits)) << "residual SD";
      EXPECT_TRUE(Agrees(at(13, V + 2), c.r2, digits)) << "R squared";
    }
  }
}

// Order 5 on x = 0..20 with y = 1 + x + ... + x^5 + 100(-1)^x: X^1's partial sum of squares,
// 1589.07282421 in exact arithmetic (reference/polynomial.py), and the reduced model's sum of
// squares beside it, though the powers are as collinear as regressors get.
TEST_F(PolynomialReference, PartialSumsOfSquaresKeepTheirDigitsOnCollinearPowers) {
  std::string csv = "y,x\n";
  for (int x = 0; x <= 20; ++x) {
    double y = 100 * (x % 2 == 0 ? 1 : -1);
    for (int j = 0; j <= 5; ++j) y += std::pow(x, j);
    csv += std::to_string(static_cast<long long>(y)) + "," + std::to_string(x) + "\n";
  }
  const platform::sheet::Worksheet& sheet = report(csv, 5, 21);
  const std::int32_t p = 5, V = p + 8, G = p * (p + 5) + 41;
  EXPECT_TRUE(Agrees(ShownNumber(sheet, At(3, G + 2, V + 1)), 1589.0728242136079));
  const double ssr = ShownNumber(sheet, At(3, 13, V + 4));
  EXPECT_TRUE(Agrees(ShownNumber(sheet, At(3, 2 * p + 20, 2 * p + 9)), ssr - 1589.0728242136079)) << "without X^1";
}

// R's uspop on its raw years (1790..1970) at order 6: the raw coefficients reach 1e9 with both
// signs, yet every predicted value and residual keeps its digits (reference/uspop.R: lm on
// orthogonal polynomials), and so does the Durbin-Watson statistic read from the residuals.
TEST_F(PolynomialReference, PredictedValuesKeepTheirDigitsOnRawYears) {
  const std::string csv =
      "pop,year\n3.93,1790\n5.31,1800\n7.24,1810\n9.64,1820\n12.9,1830\n17.1,1840\n23.2,1850\n31.4,1860\n"
      "39.8,1870\n50.2,1880\n62.9,1890\n76,1900\n92,1910\n105.7,1920\n122.8,1930\n131.7,1940\n151.3,1950\n"
      "179.3,1960\n203.2,1970\n";
  const double fitted[] = {3.8457571874349821, 5.4119388946675215, 7.3084743017739564, 9.6736305436924042,
                           12.83739423308328,  17.183965416447428, 23.046604417577306, 30.634831568341923,
                           39.993979826804861, 50.997100282676001, 63.369220550096465, 76.743956047757138,
                           90.752474166350552, 105.14481132335605, 119.94354290515872, 135.62980609650143,
                           153.36167559727033, 175.22489222661397, 204.51594441439568};
  const double residuals[] = {0.084242812565018255, -0.10193889466752194, -0.068474301773955804,
                              -0.033630543692404313, 0.062605766916720276, -0.083965416447426638,
                              0.15339558242269252,  0.76516843165807436,  -0.19397982680486558,
                              -0.79710028267600075, -0.46922055009646729, -0.74395604775714208,
                              1.2475258336494539,   0.55518867664394722,  2.8564570948412689,
                              -3.9298060965014368,  -2.0616755972703271,  4.0751077733860512,
                              -1.3159444143956793};
  const std::int32_t p = 6;
  const platform::sheet::Worksheet& sheet = report(csv, p, 19);
  auto at = [&](std::int32_t row, std::int32_t col) { return ShownNumber(sheet, At(3, row, col)); };
  for (std::int32_t i = 0; i < 19; ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_TRUE(Agrees(at(i + 1, p + 2), fitted[i]));
    EXPECT_TRUE(Agrees(at(i + 1, p + 3), residuals[i], 7));
  }
  EXPECT_TRUE(Agrees(at(p * (p + 7) + 47, p + 8), 2.5520130746228293, 7)) << "Durbin-Watson";
  // The calculator at the first year is the first predicted value.
  EXPECT_TRUE(Agrees(at(p * (p + 7) + 52 + 5, p + 8), fitted[0]));
}

}  // namespace regression_polynomial_reference_test
