// The Poisson rate tests on awkward data: error values and numbers that are no counts refused by
// name with nothing written; samples of no occurrences, whose normal approximations divide by 0,
// giving no Z, p value or verdict; a text among the counts refused by its cell; missing readings
// left out of the count and the total (Z = √(n / (h t)) (x̄ t − h t), p = 2 norm.sf(|Z|), SciPy
// 1.10).

#include <gtest/gtest.h>

#include "analyses/hypothesis/hypothesis_fixture.h"

namespace poisson_awkward_data_test {

using platform::formula::Value;
using tests_testing::AwkwardCase;

class PoissonAwkwardData : public tests_testing::AwkwardDataTest {};

TEST_F(PoissonAwkwardData, RefusedByNameOrReportedRight) {
  const Value empty("");
  const AwkwardCase cases[] = {
      {"one sample, an error value", "frmHypoEstiOnePoisson", {"x", "3", "=1/0", "2"}, "A1:A4", {{"txtU0", "2"}},
       "Cell $A$3 holds an error value: #DIV/0!"},
      {"one sample, a negative count", "frmHypoEstiOnePoisson", {"x", "3", "-1", "2"}, "A1:A4", {{"txtU0", "2"}},
       "Cell $A$3 must hold a whole number not below 0!"},
      {"one sample, a fraction", "frmHypoEstiOnePoisson", {"x", "3", "2.5"}, "A1:A3", {{"txtU0", "2"}},
       "Cell $A$3 must hold a whole number not below 0!"},
      {"one sample, a missing reading", "frmHypoEstiOnePoisson", {"x", "3", "", "2", "4"}, "A1:A5", {{"txtU0", "2"}},
       "", {{"D11", Value(3.0)}, {"D12", Value(9.0)}, {"D14", Value(3.0)}},
       {{"D36", 1.224744871391589}, {"D37", 0.22067136191984693}}},
      {"one sample, a text", "frmHypoEstiOnePoisson", {"x", "3", "2", "n/a", "4"}, "A1:A5", {{"txtU0", "2"}},
       "Cell $A$4 is not a number!"},
      {"two samples, a text", "frmHypoEstiTwoPoisson", {"x,y", "1,2", "two,1", "3,1"}, "A1:B4", {},
       "Cell $A$3 is not a number!"},
      {"two samples, an error value", "frmHypoEstiTwoPoisson", {"x,y", "1,2", "2,=1/0", "3,1"}, "A1:B4", {},
       "Cell $B$3 holds an error value: #DIV/0!"},
      // No occurrences in either sample: rates 0, and every normal approximation 0/0.
      {"two samples, no occurrences", "frmHypoEstiTwoPoisson", {"x,y", "0,0", "0,0", "0,0"}, "A1:B4", {}, "",
       {{"E29", empty}, {"E30", empty}, {"E31", empty}, {"E33", empty}, {"E34", empty}, {"E35", empty},
        {"E44", empty}, {"E45", empty}, {"E46", empty}, {"E48", empty}, {"E49", empty}, {"E50", empty},
        {"E24", Value(0.0)}, {"E25", Value(0.0)}}},
      {"two samples typed, no occurrences", "frmHypoEstiTwoPoisson", {}, "A1",
       {{"opbSmpKnown", "True"}, {"txtN1", "20"}, {"txtTotalDefects1", "0"}, {"txtN2", "25"},
        {"txtTotalDefects2", "0"}, {"txtTargetRange", "$D$1"}},
       "", {{"E29", empty}, {"E30", empty}, {"E31", empty}, {"E33", empty}, {"E35", empty}, {"E50", empty}}},
  };
  for (const AwkwardCase& c : cases) check(c);
}

}  // namespace poisson_awkward_data_test
