// The proportion tests on counts whose normal approximation has no variance: no events (or
// no non-events) in both samples, or a hypothesised proportion of 0. Z, its p value and its
// verdict are empty, no error value; Fisher's exact test still decides (p = 1 for a table of
// no events, scipy.stats.fisher_exact).

#include <gtest/gtest.h>

#include "analyses/hypothesis/hypothesis_fixture.h"

namespace proportion_awkward_data_test {

using platform::formula::Value;
using tests_testing::AwkwardCase;

class ProportionAwkwardData : public tests_testing::AwkwardDataTest {};

TEST_F(ProportionAwkwardData, NoVarianceGivesNoNormalVerdict) {
  const Value empty("");
  const AwkwardCase cases[] = {
      {"two proportions, no events", "frmHypoEstiTwoProp", {}, "A1",
       {{"txtU0", "0"}, {"txtN1", "20"}, {"txtSuccess1", "0"}, {"txtN2", "30"}, {"txtSuccess2", "0"}}, "",
       {{"B18", Value(0.0)}, {"B19", empty}, {"B28", empty}, {"B29", empty}, {"C28", Value(1.0)},
        {"C29", Value("Accept the null hypothesis")}}},
      {"two proportions, no non-events", "frmHypoEstiTwoProp", {}, "A1",
       {{"txtU0", "0"}, {"txtN1", "20"}, {"txtSuccess1", "20"}, {"txtN2", "30"}, {"txtSuccess2", "30"}}, "",
       {{"B18", Value(1.0)}, {"B19", empty}, {"B28", empty}, {"B29", empty}}},
      {"one proportion, hypothesised 0", "frmHypoEstiOneProp", {}, "A1",
       {{"txtU0", "0"}, {"txtN", "20"}, {"txtSuccess", "0"}}, "", {{"B16", empty}, {"B28", empty}, {"B29", empty}}},
  };
  for (const AwkwardCase& c : cases) check(c);
}

}  // namespace proportion_awkward_data_test
