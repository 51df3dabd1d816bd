// The multiple regression report on generated data, k = 2 and k = 3, through the runner against
// R (reference/multi.R): the fit and its tests at 95 %, the reduced models, the partial F tests
// and partial determination, the standardised coefficients, the Durbin-Watson statistic, and the
// calculator at the first observation and every row's prediction limits at 90 %.

#include <cmath>
#include <string>
#include <vector>

#include "platform/formula/value.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "reg_fixture.h"

namespace regression_multi_generated_test {

using namespace reg_testing;
using platform::formula::Value;

struct Generated {
  std::int32_t k;
  const char* csv;
  std::vector<double> b, se, t, p, lower, upper;
  double f, ssr, sse, sigma, r2, adjustedR2;
  std::vector<double> reducedSSR, partialSS, partialF, partialP, partialR2, standardised;
  double dw, q;
  std::vector<double> calculator;  // estimate, mean lower and upper, prediction lower and upper
  std::vector<double> rowsLower, rowsUpper;
};

const Generated kCases[] = {
    {2,
     "y,x1,x2\n9.72,5.2,5.2\n17.67,10.8,18.1\n19.43,19.8,1.3\n10.87,5.1,7.7\n18.01,12.5,7.7\n18.67,10.2,18.2\n"
     "24.16,18.1,17\n13.86,5.2,10.9\n23.47,17.5,19.8\n16.55,10.8,16.2\n18.42,15,7.8\n9.54,1,16.3\n15.14,8.6,4.6\n"
     "13.93,6.9,13.9\n14.1,10.5,5.6\n",
     {5.5403555705614131, 0.74239683388017408, 0.25678146891142345},
     {0.8732847369384682, 0.056110764885599781, 0.050441995205106595},
     {6.3442716175077125, 13.230916302670153, 5.0906287086246671},
     {3.6956676587093422e-05, 1.6175070131687971e-08, 0.00026591096420865965},
     {3.6376315817673079, 0.62014197946498784, 0.14687780260452438},
     {7.4430795593555183, 0.86465168829536032, 0.36668513521832252},
     100.20487574624066, 258.64668797583056, 15.487072024169487, 1.1360410799559395, 0.94350541858044235,
     0.93408965501051611,
     {32.719802003086052, 225.20170980728136},
     {225.92688597274457, 33.444978168549206},
     {175.05714620826279, 25.914500649073645},
     {1.6175070131688027e-08, 0.00026591096420865943},
     {0.9358484813692195, 0.68349840312895715},
     {0.90783416464006939, 0.34929150449348451},
     1.5876664390095661, 0.20992257160780198,
     {10.73608274507772, 9.8083959393859566, 11.663769550769484, 8.5089269393376945, 12.963238550817746},
     {8.5089269393376945, 16.028371272746448, 18.113657273300294, 9.1193604060717099, 14.671256238403934,
      15.606215747793751, 21.059475618472277, 10.042520245656249, 21.282711653108215, 15.581766403198809,
      16.516313741946689, 8.130350181833192, 10.920333219661181, 12.098418418894175, 12.619326415382325},
     {12.963238550817746, 20.383600654781667, 23.033600308647127, 13.488233061864815, 18.923810370959167,
      19.966236272860439, 25.626570852101253, 14.356953990089419, 25.950434842713072, 19.854435942465901,
      20.84209333059956, 12.806230513562385, 15.291992978185736, 16.365893865512625, 16.927670689032102}},
    {3,
     "y,x1,x2,x3\n17.14,14,13.2,11.9\n10.91,8.7,9.9,4.4\n13.68,7,16,5.8\n14.26,9,9.9,4.2\n21.59,19.7,11.7,1.6\n"
     "15.84,11.9,3.8,4.5\n19.6,15.8,12,11.1\n14.48,7.3,14.2,3.6\n10.55,7.4,13.7,8.1\n13.92,14.5,6.2,10.1\n"
     "12.4,8.5,10.3,9.4\n14.94,13.7,11.6,18.9\n11.2,5.6,9.1,2.6\n16.61,12.1,14,5.5\n5.14,1.2,6.7,11.3\n"
     "22.72,17.5,8.2,2.3\n19.82,15,11.4,2.4\n11.66,6.7,17.2,19.1\n14.33,7.5,17.6,9\n6.25,1.6,6.9,9\n",
     {4.5903790655693841, 0.80640660762128313, 0.27031079643443362, -0.19561051662922332},
     {1.2464957701159745, 0.06330076216770196, 0.086218069909079043, 0.064460334988401757},
     {3.6826270699196142, 12.73928749048676, 3.1351988825485062, -3.03458734219143},
     {0.0020149570653059004, 8.6123253504977141e-10, 0.006390576995347225, 0.0078888114342609943},
     {1.9479260770436522, 0.67221498645722744, 0.087536653145548426, -0.33226032236071346},
     {7.2328320540951161, 0.94059822878533883, 0.45308493972331881, -0.058960710897733221},
     65.539603861283084, 364.11555005844923, 29.630169941550687, 1.360840042527746, 0.92474795677385224,
     0.91063819866894957,
     {63.574058949380678, 345.91249213485781, 347.06205327463459},
     {300.5414911090686, 18.203057923591413, 17.053496783814605},
     {162.28944576527252, 9.829472033133408, 9.2087203373884492},
     {8.6123253504976831e-10, 0.0063905769953472051, 0.0078888114342609943},
     {0.91025828853007462, 0.3805525726783886, 0.36529900027215922},
     {0.88880793200266928, 0.22145273321895315, -0.21795273050099859},
     1.7689704177031356, 0.13553353301648208,
     {17.120408937314114, 16.245735850024097, 17.99508202460413, 14.588649916184822, 19.652167958443407},
     {14.588649916184822, 10.947322823524644, 10.828863664621203, 11.227953158433083, 20.631115100543365,
      11.665462726256655, 15.850056515190989, 11.03883023120131, 10.193950023976884, 13.349817898018054,
      9.9379711337408292, 12.28538388141469, 8.4812152704819894, 14.558051417616422, 2.4210719233811142,
      17.851462520977083, 16.756908358389655, 8.110868441193464, 11.007994679299356, 3.2941610570951889},
     {19.652167958443407, 15.895691503289072, 16.022450466218416, 16.177149339605094, 26.021382354226194,
      17.001640069507342, 20.958056062037979, 16.1838952702157, 15.159251352866944, 18.617253294014596,
      14.842624020879684, 17.86804824724145, 13.633778674649882, 19.554733235200086, 7.8964290624496973,
      23.086815561936877, 21.84020368027242, 13.702107894178685, 16.262813301324705, 8.6763979099008495}},
};

class MultiGenerated : public RegRunnerTest {};

TEST_F(MultiGenerated, ReportsMatchR) {
  for (const Generated& g : kCases) {
    const std::int32_t k = g.k, L = k + 7, n = static_cast<std::int32_t>(g.rowsLower.size());
    SCOPED_TRACE("k = " + std::to_string(k));
    std::string printed;
    const std::string last(1, char('A' + k));
    ASSERT_EQ(run(g.csv, "data!A1:" + last + std::to_string(n + 1), "ShowfrmRegMulti", {"txtCILevel1=90"}, printed),
              0)
        << printed;
    ASSERT_EQ(printed.find("[message]"), std::string::npos) << printed;
    platform::sheet::Application host;
    platform::sheet::Worksheet& sheet = saved(host);
    const platform::sheet::Range anchor = sheet.range("A1").offset(0, k + 2);
    auto expect = [&](const char* what, std::int32_t row, std::int32_t col, double value) {
      Value v = anchor.offset(row, col).value();
      ASSERT_TRUE(v.isNumber()) << what << " " << anchor.offset(row, col).address() << " " << anchor.offset(row, col).text();
      EXPECT_GE(Lre(v.asNumber(), value), 11) << what << " at " << anchor.offset(row, col).address();
    };
    const std::int32_t tests = k * (k + 3) + 36, anova = k * (k + 3) + 28, statistics = k * (k + 2) + 20;
    for (std::int32_t j = 0; j <= k; ++j) {
      SCOPED_TRACE("coefficient " + std::to_string(j));
      expect("b", statistics + 5 + j, L + 1, g.b[j]);
      expect("b", tests + j, L + 1, g.b[j]);
      expect("se", tests + j, L + 2, g.se[j]);
      expect("t", tests + j, L + 3, g.t[j]);
      expect("p", tests + j, L + 5, g.p[j]);
      expect("lower", tests + j, L + 7, g.lower[j]);
      expect("upper", tests + j, L + 8, g.upper[j]);
    }
    expect("F", anova + 2, L + 4, g.f);
    expect("SSR", anova + 2, L + 2, g.ssr);
    expect("SSE", anova + 3, L + 2, g.sse);
    expect("standard error", statistics + 4, L + 1, g.sigma);
    expect("R squared", statistics + 2, L + 1, g.r2);
    expect("adjusted R squared", statistics + 3, L + 1, g.adjustedR2);
    for (std::int32_t i = 1; i <= k; ++i) {
      SCOPED_TRACE("X" + std::to_string(i));
      expect("SSR without X_i", 2 * k + 20 + k * (i - 1), 2 * k + 9, g.reducedSSR[i - 1]);
      const std::int32_t partial = k * (k + 5) + 42 + i;
      expect("partial SS", partial, L + 2, g.partialSS[i - 1]);
      expect("partial F", partial, L + 4, g.partialF[i - 1]);
      expect("partial p", partial, L + 6, g.partialP[i - 1]);
      expect("partial determination", k * (k + 6) + 44 + i, L + 1, g.partialR2[i - 1]);
      expect("standardised", k * (k + 4) + 38 + i, L + 1, g.standardised[i - 1]);
    }
    expect("Durbin-Watson", k * (k + 7) + 47, L + 1, g.dw);
    const std::int32_t calculator = k * (k + 7) + 52;
    expect("q", calculator + 4, L + 1, g.q);
    const std::int32_t rows[] = {6, 9, 10, 13, 14};
    for (std::size_t c = 0; c < 5; ++c) expect("calculator", calculator + rows[c], L + 1, g.calculator[c]);
    for (std::int32_t i = 0; i < n; ++i) {
      expect("row lower limit", i + 1, k + 4, g.rowsLower[i]);
      expect("row upper limit", i + 1, k + 5, g.rowsUpper[i]);
    }
  }
}

}  // namespace regression_multi_generated_test
