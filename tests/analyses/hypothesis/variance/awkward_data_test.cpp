// The variance tests on awkward data: error values, too few numbers and samples without spread
// refused by name with nothing written; Levene's W undefined for deviations without spread in
// either sample, with its verdict empty; a text among the readings refused by its cell; missing
// readings left out of every statistic, against SciPy 1.10: (n - 1) s² / σ0² with 2 min(chi2.cdf,
// chi2.sf), F with 2 min(f.cdf, f.sf), and scipy.stats.levene(center='median').

#include <gtest/gtest.h>

#include "analyses/hypothesis/hypothesis_fixture.h"

namespace variance_awkward_data_test {

using platform::formula::Value;
using tests_testing::AwkwardCase;

class VarianceAwkwardData : public tests_testing::AwkwardDataTest {};

TEST_F(VarianceAwkwardData, RefusedByNameOrReportedRight) {
  const Value empty("");
  const AwkwardCase cases[] = {
      {"one variance, an error value", "frmHypoEstiOneVar", {"x", "4.1", "=1/0", "6.2", "4.8"}, "A1:A5",
       {{"txtU0", "1"}}, "Cell $A$3 holds an error value: #DIV/0!"},
      // The adjusted method reads the kurtosis, of four numbers at least.
      {"one variance, three numbers", "frmHypoEstiOneVar", {"x", "4.1", "5.3", "6.2"}, "A1:A4", {{"txtU0", "1"}},
       "The data range holds 3 numbers; the analysis needs at least 4!"},
      {"one variance, no spread", "frmHypoEstiOneVar", {"x", "3", "3", "3", "3", "3"}, "A1:A6", {{"txtU0", "1"}},
       "The data range holds 1 distinct number; the analysis needs at least 2!"},
      {"one variance, a missing reading", "frmHypoEstiOneVar", {"x", "4.1", "5.3", "", "6.2", "4.8", "5.9"}, "A1:A7",
       {{"txtU0", "1"}}, "", {{"D13", Value(5.0)}}, {{"D20", 2.8520000000000016}, {"D34", 0.8342193002975219}}},
      {"one variance, a text", "frmHypoEstiOneVar", {"x", "4.1", "5.3", "6.2", "n/a", "4.8", "5.9"}, "A1:A7",
       {{"txtU0", "1"}}, "Cell $A$5 is not a number!"},
      {"two variances, a text", "frmHypoEstiTwoVar", {"y1,y2", "4.1,5.2", "5.3,6.1", "6.2,4.9 mm", "4.4,5.8"}, "A1:B5",
       {}, "Cell $B$4 is not a number!"},
      {"two variances, an error value", "frmHypoEstiTwoVar", {"y1,y2", "4.1,5.2", "5.3,=1/0", "6.2,5.8"}, "A1:B4",
       {}, "Cell $B$3 holds an error value: #DIV/0!"},
      {"two variances, one value", "frmHypoEstiTwoVar", {"y1,y2", "4.1,5.2", ",6.1", ",5.8"}, "A1:B4", {},
       "The data range holds 1 number; the analysis needs at least 2!"},
      {"two variances, no spread", "frmHypoEstiTwoVar", {"y1,y2", "5,1", "5,2", "5,3"}, "A1:B4", {},
       "The data range holds 1 distinct number; the analysis needs at least 2!"},
      // Two values a sample: the absolute deviations from each median are equal, W is 0/0.
      {"two variances, two values each", "frmHypoEstiTwoVar", {"y1,y2", "1,2", "3,7"}, "A1:B3", {}, "",
       {{"E20", empty}, {"E37", empty}, {"E38", empty}}, {{"E17", 0.16}}},
      {"two variances, a missing reading", "frmHypoEstiTwoVar",
       {"y1,y2", "4.1,5.2", "5.3,6.1", ",5.8", "6.2,6.6", "4.8,7.0", "5.9,5.5"}, "A1:B7", {}, "",
       {{"E10", Value(5.0)}},
       {{"E17", 1.5545058139534897}, {"E33", 0.6328254628231554}, {"E20", 0.19389451095074908},
        {"E37", 0.6700806553935892}}},
  };
  for (const AwkwardCase& c : cases) check(c);
}

}  // namespace variance_awkward_data_test
