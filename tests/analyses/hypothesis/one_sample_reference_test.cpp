// The one-sample t and Z reports through the headless runner, from raw data and from typed
// statistics, for the three test types at two confidence levels, against values computed
// independently (mpmath, cross-checked with SciPy).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/formula/value.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "hypothesis_fixture.h"

namespace hypothesis_one_sample_reference_test {

using platform::formula::Value;

// Twelve diameters (mm) against a nominal 10; the Z test takes sigma 0.3 as known.
const char* const kDiameters = "Diameter\n10.2\n9.8\n10.5\n10.1\n9.9\n10.4\n10.0\n10.3\n9.7\n10.6\n10.2\n10.1\n";

const double kEmpty = std::nan("");  // the empty text of a one-sided interval's open limit

struct Case {
  const char* command;
  bool typed;
  int type;     // 1 two-tailed, 2 upper, 3 lower
  int level;    // percent
  double statistic, p, lower, upper;
  bool reject;
};

// Computed once with mpmath 1.3 at 40 digits (Debian 12's python3-mpmath): the t tail as
// betainc(df/2, 1/2, 0, df/(df+t^2))/2, the normal tail as erfc(z/sqrt 2)/2, quantiles by
// findroot on those tails; statistics and p values agree with SciPy 1.10.1's
// stats.ttest_1samp(x, 10, alternative=...) to 1e-14, while its stats.t.ppf(0.9, 24) is
// 1.8e-9 off the root, so the limits are mpmath's.
//   raw t: the twelve diameters against 10; limits mean -/+ t(1-a/2 or 1-a, 11) s/sqrt(12);
//   raw Z: the same against 10 with sigma 0.3; limits with the normal quantiles;
//   typed t: n 25, mean 4.6, s 1.3 against 5 (24 degrees of freedom);
//   typed Z: n 25, mean 4.6, sigma 1.2 against 5.
const Case kCases[] = {
    {"ShowfrmHypoEstiOneT", false, 1, 95, 1.8916430035849915, 0.085145583627908481, 9.9754703591597047, 10.324529640840295, false},
    {"ShowfrmHypoEstiOneT", false, 1, 90, 1.8916430035849915, 0.085145583627908481, 10.007593255019536, 10.292406744980464, true},
    {"ShowfrmHypoEstiOneT", false, 2, 95, 1.8916430035849915, 0.04257279181395424, 10.007593255019536, kEmpty, true},
    {"ShowfrmHypoEstiOneT", false, 2, 90, 1.8916430035849915, 0.04257279181395424, 10.041885230291609, kEmpty, true},
    {"ShowfrmHypoEstiOneT", false, 3, 95, 1.8916430035849915, 0.95742720818604576, kEmpty, 10.292406744980464, false},
    {"ShowfrmHypoEstiOneT", false, 3, 90, 1.8916430035849915, 0.95742720818604576, kEmpty, 10.258114769708391, false},
    {"ShowfrmHypoEstiOneZ", false, 1, 95, 1.7320508075688773, 0.083264516663550402, 9.9802621398885742, 10.319737860111426, false},
    {"ShowfrmHypoEstiOneZ", false, 1, 90, 1.7320508075688773, 0.083264516663550402, 10.007551497355305, 10.292448502644695, true},
    {"ShowfrmHypoEstiOneZ", false, 2, 95, 1.7320508075688773, 0.041632258331775201, 10.007551497355305, kEmpty, true},
    {"ShowfrmHypoEstiOneZ", false, 2, 90, 1.7320508075688773, 0.041632258331775201, 10.039014378797866, kEmpty, true},
    {"ShowfrmHypoEstiOneZ", false, 3, 95, 1.7320508075688773, 0.9583677416682248, kEmpty, 10.292448502644695, false},
    {"ShowfrmHypoEstiOneZ", false, 3, 90, 1.7320508075688773, 0.9583677416682248, kEmpty, 10.260985621202134, false},
    {"ShowfrmHypoEstiOneT", true, 1, 95, -1.5384615384615385, 0.13701716232526589, 4.0633863739767133, 5.1366136260232867, false},
    {"ShowfrmHypoEstiOneT", true, 1, 90, -1.5384615384615385, 0.13701716232526589, 4.1551706592235486, 5.0448293407764514, false},
    {"ShowfrmHypoEstiOneT", true, 2, 95, -1.5384615384615385, 0.93149141883736706, 4.1551706592235486, kEmpty, false},
    {"ShowfrmHypoEstiOneT", true, 2, 90, -1.5384615384615385, 0.93149141883736706, 4.2573626572449811, kEmpty, false},
    {"ShowfrmHypoEstiOneT", true, 3, 95, -1.5384615384615385, 0.068508581162632945, kEmpty, 5.0448293407764514, false},
    {"ShowfrmHypoEstiOneT", true, 3, 90, -1.5384615384615385, 0.068508581162632945, kEmpty, 4.9426373427550189, true},
    {"ShowfrmHypoEstiOneZ", true, 1, 95, -1.6666666666666667, 0.095580704545629416, 4.129608643710387, 5.070391356289613, false},
    {"ShowfrmHypoEstiOneZ", true, 1, 90, -1.6666666666666667, 0.095580704545629416, 4.2052351295316465, 4.9947648704683535, true},
    {"ShowfrmHypoEstiOneZ", true, 2, 95, -1.6666666666666667, 0.95220964772718529, 4.2052351295316465, kEmpty, false},
    {"ShowfrmHypoEstiOneZ", true, 2, 90, -1.6666666666666667, 0.95220964772718529, 4.2924276242692959, kEmpty, false},
    {"ShowfrmHypoEstiOneZ", true, 3, 95, -1.6666666666666667, 0.047790352272814708, kEmpty, 4.9947648704683535, true},
    {"ShowfrmHypoEstiOneZ", true, 3, 90, -1.6666666666666667, 0.047790352272814708, kEmpty, 4.9075723757307041, true},
};

const char* const kItems[] = {"1. Not equal (Two-tailed)", "2. Greater than (Upper-tailed)",
                              "3. Less than (Lower-tailed)"};

class OneSampleReference : public tests_testing::RunnerTest {};

TEST_F(OneSampleReference, ReportsAgreeWithReferenceValues) {
  for (const Case& c : kCases) {
    const bool z = std::string(c.command).ends_with("Z");
    SCOPED_TRACE(std::string(c.command) + (c.typed ? " typed" : " raw") + " type " + std::to_string(c.type) +
                 " level " + std::to_string(c.level));
    std::vector<std::string> sets = {"txtLevel=" + std::to_string(c.level), std::string("lstTail=") + kItems[c.type - 1],
                                     "chkIncludeFormula=1"};
    if (c.typed) {
      sets.insert(sets.end(), {"opbSmpKnown=True", "txtN=25", "txtMean=4.6", "txtU0=5"});
      sets.push_back(z ? "txtSigma=1.2" : "txtStDev=1.3");
    } else {
      sets.push_back("txtU0=10");
      if (z) sets.push_back("txtSigma=0.3");
    }
    std::string printed;
    ASSERT_EQ(run(kDiameters, "data!A1:A13", c.command, sets, printed), 0) << printed;
    ASSERT_EQ(printed.find("[message]"), std::string::npos) << printed;
    platform::sheet::Application host;
    platform::sheet::Worksheet& sheet = saved(host);
    // The report from C1: the statistic in D19, the limits in D22 and D23, p in D26.
    auto near = [&](const char* cell, double expected) {
      Value v = sheet.range(cell).value();
      EXPECT_TRUE(sheet.range(cell).hasFormula()) << cell;
      if (std::isnan(expected)) {
        EXPECT_EQ(v, Value("")) << cell;
      } else {
        ASSERT_TRUE(v.isNumber()) << cell << " " << sheet.range(cell).text();
        EXPECT_NEAR(v.asNumber(), expected, 1e-12 * std::max(1.0, std::abs(expected))) << cell;
      }
    };
    near("D19", c.statistic);
    near("D22", c.lower);
    near("D23", c.upper);
    near("D26", c.p);
    EXPECT_EQ(sheet.range("D27").value(),
              Value(c.reject ? "Reject the null hypothesis" : "Accept the null hypothesis"));
    EXPECT_EQ(sheet.range("D4").value(), Value(kItems[c.type - 1]));
    EXPECT_EQ(sheet.range("C21").value(), Value(std::to_string(c.level) + "% Confidence Interval"));
  }
}

}  // namespace hypothesis_one_sample_reference_test
