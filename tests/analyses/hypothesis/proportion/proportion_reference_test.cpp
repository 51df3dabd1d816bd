// The one- and two-proportion reports through the headless runner, for the three test types,
// against values computed once with R 4.2.2 (Debian 12's r-base-core), scripts below.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/formula/value.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "analyses/hypothesis/hypothesis_fixture.h"

namespace proportion_proportion_reference_test {

using platform::formula::Value;

const double kEmpty = std::nan("");  // the empty text of an open side, or of no exact p value

const char* const kItems[] = {"1. Not equal (Two-tailed)", "2. Greater than (Upper-tailed)",
                              "3. Less than (Lower-tailed)"};

class ProportionReference : public tests_testing::RunnerTest {
 protected:
  // Runs `command` with `sets` into a new sheet (anchor A1) and reads the saved report back.
  platform::sheet::Worksheet& report(const char* command, std::vector<std::string> sets) {
    sets.insert(sets.end(), {"chkOutputToNewSheet=1", "chkIncludeFormula=1"});
    std::string printed;
    EXPECT_EQ(run("x\n1\n", "data!A1", command, sets, printed), 0) << printed;
    EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
    return saved(host);
  }
  // A formula cell showing `expected`, or the empty text for kEmpty.
  void near(platform::sheet::Worksheet& sheet, const char* cell, double expected) {
    SCOPED_TRACE(cell);
    EXPECT_TRUE(sheet.range(cell).hasFormula());
    const Value v = sheet.range(cell).value();
    if (std::isnan(expected)) {
      EXPECT_EQ(v, Value(""));
    } else {
      ASSERT_TRUE(v.isNumber()) << sheet.range(cell).text();
      EXPECT_NEAR(v.asNumber(), expected, 1e-12 * std::max(1.0, std::abs(expected)));
    }
  }
  platform::sheet::Application host;
};

struct OneCase {
  int n, x;
  double p0;
  int level, type;
  double z, normalP, exactP, normalLower, normalUpper, exactLower, exactUpper;
};

// R: with ph = x/n, z = (ph - p0)/sqrt(p0 (1 - p0)/n); normal p from pnorm (2 pnorm(-|z|) two-
// sided); Wald limits ph -/+ qnorm(1 - a) sqrt(ph (1 - ph)/n), a = (1 - level)/2 or 1 - level;
// exact limits and p values from binom.test(x, n, p0, alternative, conf.level)$conf.int and
// $p.value (two-sided p only at p0 = 0.5).
const OneCase kOneCases[] = {
    {20, 10, 0.5, 95, 1, 0, 1, 1, 0.28086936485585468, 0.71913063514414532, 0.27195784956079183, 0.72804215043920817},
    {20, 10, 0.5, 95, 2, 0, 0.5, 0.58809852600097634, 0.31609977385497146, kEmpty, 0.30195391128649351, kEmpty},
    {20, 10, 0.5, 95, 3, 0, 0.5, 0.58809852600097634, kEmpty, 0.68390022614502854, kEmpty, 0.69804608871350649},
    {40, 26, 0.5, 95, 1, 1.8973665961010278, 0.057779571123597231, 0.080690467751992748, 0.50218830546029913, 0.79781169453970091, 0.48315554635100932, 0.79371750912923311},
    {40, 26, 0.5, 95, 2, 1.8973665961010278, 0.028889785561798616, 0.040345233875996374, 0.52595251556291989, kEmpty, 0.50805447655390146, kEmpty},
    {40, 26, 0.5, 95, 3, 1.8973665961010278, 0.97111021443820134, 0.98076134585789987, kEmpty, 0.77404748443708016, kEmpty, 0.77446754810927776},
    {50, 9, 0.3, 90, 1, -1.8516401995451031, 0.064077506451059515, kEmpty, 0.090631301472553299, 0.26936869852744671, 0.097248094508591704, 0.29309058065657856},
    {50, 9, 0.3, 90, 2, -1.8516401995451031, 0.96796124677447026, 0.98174665324186594, 0.11037034199766409, kEmpty, 0.11164652996680094, kEmpty},
    {50, 9, 0.3, 90, 3, -1.8516401995451031, 0.032038753225529758, 0.040231634139193992, kEmpty, 0.24962965800233589, kEmpty, 0.26922972549988289},
    // No events: the exact lower limit 0; all events: the exact upper limit 1.
    {15, 0, 0.1, 95, 1, -1.2909944487358056, 0.19670560245894686, kEmpty, 0, 0, 0, 0.21801936091053398},
    {15, 0, 0.1, 95, 2, -1.2909944487358056, 0.90164719877052657, 1, 0, kEmpty, 0, kEmpty},
    {15, 0, 0.1, 95, 3, -1.2909944487358056, 0.09835280122947343, 0.20589113209464899, kEmpty, 0, kEmpty, 0.18103627252208465},
    {12, 12, 0.8, 95, 1, 1.7320508075688772, 0.083264516663550434, kEmpty, 1, 1, 0.73535153060294889, 1},
    {12, 12, 0.8, 95, 2, 1.7320508075688772, 0.041632258331775217, 0.06871947673600011, 1, kEmpty, 0.77907780805444415, kEmpty},
    {12, 12, 0.8, 95, 3, 1.7320508075688772, 0.9583677416682248, 1, kEmpty, 1, kEmpty, 1},
    // Normal limits are not clipped to 0 and 1.
    {100, 4, 0.05, 99, 1, -0.45883146774112366, 0.64635519553948995, kEmpty, -0.010475739665626933, 0.090475739665626942, 0.0068016937603146742, 0.12063269929689879},
    {100, 4, 0.05, 99, 2, -0.45883146774112366, 0.67682240223025503, 0.74216134088398378, -0.0055869220448679299, kEmpty, 0.0083236468350745031, kEmpty},
    {100, 4, 0.05, 99, 3, -0.45883146774112366, 0.32317759776974497, 0.43598130068571128, kEmpty, 0.085586922044867925, kEmpty, 0.11170442714783668},
};

TEST_F(ProportionReference, OneProportionAgreesWithR) {
  for (const OneCase& c : kOneCases) {
    SCOPED_TRACE(std::to_string(c.x) + " of " + std::to_string(c.n) + " type " + std::to_string(c.type));
    auto& sheet = report("ShowfrmHypoEstiOneProp",
                         {"txtLevel=" + std::to_string(c.level), "txtU0=" + std::to_string(c.p0),
                          "txtN=" + std::to_string(c.n), "txtSuccess=" + std::to_string(c.x),
                          std::string("lstTail=") + kItems[c.type - 1]});
    near(sheet, "B16", c.z);
    near(sheet, "B22", c.normalLower);
    near(sheet, "B23", c.normalUpper);
    near(sheet, "C22", c.exactLower);
    near(sheet, "C23", c.exactUpper);
    near(sheet, "B28", c.normalP);
    near(sheet, "C28", c.exactP);
    const double alpha = 1 - c.level / 100.0;
    EXPECT_EQ(sheet.range("B29").value(),
              Value(c.normalP < alpha ? "Reject the null hypothesis" : "Accept the null hypothesis"));
    EXPECT_EQ(sheet.range("C29").value(), std::isnan(c.exactP) ? Value("")
                                          : Value(c.exactP < alpha ? "Reject the null hypothesis"
                                                                   : "Accept the null hypothesis"));
    EXPECT_EQ(sheet.range("B27").value(),
              Value(c.x < 5 || c.n - c.x < 5 ? "Inapplicability" : "Applicability"));
    EXPECT_EQ(sheet.range("A20").value(), Value(std::to_string(c.level) + "% Confidence Interval"));
  }
}

struct TwoCase {
  int n1, x1, n2, x2, level, type;
  double z, normalP, lower, upper, fisherP;
};

// R: z with the pooled proportion (its square is prop.test(c(x1, x2), c(n1, n2),
// correct = FALSE)$statistic: 2.25, 4.0863179892029935, 5.39); normal p from prop.test(...,
// correct = FALSE, alternative)$p.value; Wald limits of the difference with qnorm; Fisher's
// one-sided p from fisher.test(matrix(c(n1 - x1, x1, n2 - x2, x2), 2), alternative = "less"
// for the upper-tailed test, "greater" for the lower-tailed one); the two-sided Fisher p value
// by the distance rule, in fisher_exact_test.cpp.
const TwoCase kTwoCases[] = {
    {40, 10, 50, 20, 95, 1, -1.5000000000000002, 0.13361440253771517, -0.34090793739741543, 0.040907937397415411, kEmpty},
    {40, 10, 50, 20, 95, 2, -1.5000000000000002, 0.93319279873114191, -0.31021499156049726, kEmpty, 0.95868348920359192},
    {40, 10, 50, 20, 95, 3, -1.5000000000000002, 0.066807201268858071, kEmpty, 0.010214991560497239, 0.1006652196666324},
    {60, 15, 70, 8, 95, 1, 2.021464318063269, 0.043231722462554655, 0.0032018158846972011, 0.26822675554387426, kEmpty},
    {60, 15, 70, 8, 95, 2, 2.021464318063269, 0.021615861231277324, 0.024506315397093484, kEmpty, 0.036558386723923732},
    {60, 15, 70, 8, 95, 3, 2.021464318063269, 0.97838413876872266, kEmpty, 0.24692225603147799, 0.98806384952832649},
    {25, 3, 30, 12, 90, 1, -2.32163735324878, 0.02025247080910441, -0.46185863516166148, -0.098141364838338546, kEmpty},
    {25, 3, 30, 12, 90, 2, -2.32163735324878, 0.98987376459544785, -0.42169116010108526, kEmpty, 0.99666221521214604},
    {25, 3, 30, 12, 90, 3, -2.32163735324878, 0.010126235404552189, kEmpty, -0.13830883989891479, 0.020055383442446433},
};

TEST_F(ProportionReference, TwoProportionsAgreeWithR) {
  for (const TwoCase& c : kTwoCases) {
    SCOPED_TRACE(std::to_string(c.x1) + "/" + std::to_string(c.n1) + " vs " + std::to_string(c.x2) + "/" +
                 std::to_string(c.n2) + " type " + std::to_string(c.type));
    auto& sheet = report("ShowfrmHypoEstiTwoProp",
                         {"txtLevel=" + std::to_string(c.level), "txtN1=" + std::to_string(c.n1),
                          "txtSuccess1=" + std::to_string(c.x1), "txtN2=" + std::to_string(c.n2),
                          "txtSuccess2=" + std::to_string(c.x2), std::string("lstTail=") + kItems[c.type - 1]});
    near(sheet, "B19", c.z);
    near(sheet, "B22", c.lower);
    near(sheet, "B23", c.upper);
    near(sheet, "B28", c.normalP);
    if (!std::isnan(c.fisherP)) near(sheet, "C28", c.fisherP);
    EXPECT_EQ(sheet.range("A21").value(), Value(std::to_string(c.level) + "% CI of Proportions Difference"));
  }
}

// p values far below the rounding of 1 keep their digits: 900 events of 1000 against 0.5
// (R 4.2.2: z = 25.298221281347036, 2 * pnorm(-z) and pnorm(-z); binom.test(900, 1000, 0.5,
// alternative)$p.value), and UCBAdmissions over its departments, 1198 of 2691 men and 557 of
// 1835 women admitted (z = 9.6023580651591853; fisher.test(matrix(c(1493, 1198, 1278, 557), 2),
// alternative = "less")$p.value for the upper-tailed test).
TEST_F(ProportionReference, PValuesFarInTheTailKeepTheirDigits) {
  auto relative = [](platform::sheet::Worksheet& sheet, const char* cell, double expected) {
    SCOPED_TRACE(cell);
    const Value v = sheet.range(cell).value();
    ASSERT_TRUE(v.isNumber()) << sheet.range(cell).text();
    EXPECT_NEAR(v.asNumber(), expected, 1e-9 * expected);
  };
  struct Far {
    int type;
    double normalP, exactP, twoNormalP;
  };
  for (const Far& c : {Far{1, 3.3414880386411886e-141, 1.3403435580012644e-161, 7.8136003889945869e-22},
                       Far{2, 1.6707440193205943e-141, 6.7017177900063219e-162, 3.9068001944972934e-22}}) {
    SCOPED_TRACE(c.type);
    auto& one = report("ShowfrmHypoEstiOneProp", {"txtLevel=95", "txtU0=0.5", "txtN=1000", "txtSuccess=900",
                                                  std::string("lstTail=") + kItems[c.type - 1]});
    relative(one, "B28", c.normalP);
    relative(one, "C28", c.exactP);
    auto& two = report("ShowfrmHypoEstiTwoProp", {"txtLevel=95", "txtN1=2691", "txtSuccess1=1198", "txtN2=1835",
                                                  "txtSuccess2=557", std::string("lstTail=") + kItems[c.type - 1]});
    relative(two, "B28", c.twoNormalP);
    if (c.type == 2) relative(two, "C28", 2.8539634126173263e-22);
  }
}

}  // namespace proportion_proportion_reference_test
