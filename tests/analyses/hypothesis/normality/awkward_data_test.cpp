// The normality tests on awkward data beside the refusals of the dialogs' tests: an error
// value refused by name, and the Kolmogorov-Smirnov table counting the values at or below
// each value as numbers: 0.1 + 0.2 lies above 0.3, three values at or below it (a criterion
// "<=0.3" from its 15 digits would leave it out of its own count, two).

#include <gtest/gtest.h>

#include "analyses/hypothesis/hypothesis_fixture.h"

namespace normality_awkward_data_test {

using platform::formula::Value;
using tests_testing::AwkwardCase;

class NormalityAwkwardData : public tests_testing::AwkwardDataTest {
 protected:
  NormalityAwkwardData() : AwkwardDataTest(true) {}
};

TEST_F(NormalityAwkwardData, RefusedByNameOrReportedRight) {
  const AwkwardCase cases[] = {
      {"Jarque-Bera, an error value", "frmNormalJB", {"x", "1", "2", "=1/0", "4", "5"}, "A1:A6", {},
       "Cell $A$4 holds an error value: #DIV/0!"},
      {"Kolmogorov-Smirnov, values an ulp apart", "frmNormalKS", {"x", "0.1", "=0.1+0.2", "0.3", "0.5", "0.7", "0.9"},
       "A1:A7", {}, "",
       {{"C3", Value(0.3)}, {"F3", Value(2.0)}, {"C4", Value(0.1 + 0.2)}, {"F4", Value(3.0)}, {"F7", Value(6.0)}}},
  };
  for (const AwkwardCase& c : cases) check(c);
}

}  // namespace normality_awkward_data_test
