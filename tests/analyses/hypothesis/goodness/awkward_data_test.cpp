// Goodness of fit and the population totals on awkward data: error values and samples too
// small refused by name with nothing written; fits that leave no degrees of freedom (two
// classes merged into one, less the estimated parameters) with no p value and no verdict
// instead of #NUM!; a text among the readings refused by its cell; missing readings left out of
// the total amount's statistics.

#include <gtest/gtest.h>

#include "analyses/hypothesis/hypothesis_fixture.h"

namespace goodness_awkward_data_test {

using platform::formula::Value;
using tests_testing::AwkwardCase;

class GoodnessAwkwardData : public tests_testing::AwkwardDataTest {};

TEST_F(GoodnessAwkwardData, RefusedByNameOrReportedRight) {
  const Value empty("");
  const AwkwardCase cases[] = {
      {"Poisson fit, no degrees of freedom", "frmHypoEstiGoodnessPoisson", {"x", "0", "1", "0", "1", "0"}, "A1:A6",
       {}, "", {{"F9", empty}, {"F11", empty}, {"F13", empty}}},
      {"binomial fit, no degrees of freedom", "frmHypoEstiGoodnessBino", {"x", "0", "1", "0", "1", "0"}, "A1:A6",
       {}, "", {{"F9", empty}, {"F11", empty}, {"F13", empty}}},
      // A text among the readings is refused by its cell, not left out.
      {"normal fit, a text", "frmHypoEstiGoodnessNormal", {"x", "1", "2", "3", "n.a.", "4", "5", "6", "7", "8", "9", "10"},
       "A1:A12", {{"txtIntervals", "5"}}, "Cell $A$5 is not a number!"},
      {"Poisson fit, a text", "frmHypoEstiGoodnessPoisson", {"x", "0", "1", "n/a", "2"}, "A1:A5", {},
       "Cell $A$4 is not a number!"},
      {"binomial fit, a text", "frmHypoEstiGoodnessBino", {"x", "0", "1", "2", "two"}, "A1:A5", {},
       "Cell $A$5 is not a number!"},
      {"total amount, an error value", "frmHypoEstiTotalAmount", {"x", "4.1", "=1/0", "6.2"}, "A1:A4",
       {{"txtPSize", "100"}}, "Cell $A$3 holds an error value: #DIV/0!"},
      {"total amount, one value", "frmHypoEstiTotalAmount", {"x", "4.1"}, "A1:A2", {{"txtPSize", "100"}},
       "The data range holds 1 number; the analysis needs at least 2!"},
      // n = 3 of the 4 cells, mean 5, s = 1: total 500, FPC √(97/99), standard error
      // 100 · FPC / √3, t of 2 degrees of freedom.
      {"total amount, a missing reading", "frmHypoEstiTotalAmount", {"x", "4", "", "5", "6"}, "A1:A5",
       {{"txtPSize", "100"}}, "", {{"D6", Value(3.0)}, {"D5", Value(5.0)}, {"D11", Value(500.0)}},
       {{"D7", 1.0}, {"D13", 57.148869332588426}}},
      {"total amount, a text", "frmHypoEstiTotalAmount", {"x", "4", "5", "4.9 mm", "6"}, "A1:A5", {{"txtPSize", "100"}},
       "Cell $A$4 is not a number!"},
      {"total difference, an error value", "frmHypoEstiTotalDiff", {"d", "2", "=1/0", "-4"}, "A1:A4",
       {{"txtN", "10"}, {"txtPSize", "100"}}, "Cell $A$3 holds an error value: #DIV/0!"},
      {"total difference, a text", "frmHypoEstiTotalDiff", {"d", "2", "n/a", "-4"}, "A1:A4",
       {{"txtN", "10"}, {"txtPSize", "100"}}, "Cell $A$3 is not a number!"},
      // Each difference listed is a sampled item: five of them in a sample of 3 would leave -2
      // zero differences; in a sample of 5 none is left (n = 5, N = 100, m = 0.6, SS 53.2).
      {"total difference, more differences than sampled", "frmHypoEstiTotalDiff", {"d", "2", "-1", "3", "4", "-5"},
       "A1:A6", {{"txtN", "3"}, {"txtPSize", "100"}}, "Sample size can't be smaller than the number of differences listed!"},
      {"total difference, as many differences as sampled", "frmHypoEstiTotalDiff", {"d", "2", "-1", "3", "4", "-5"},
       "A1:A6", {{"txtN", "5"}, {"txtPSize", "100"}}, "", {{"D10", Value(0.0)}, {"D19", Value(60.0)}},
       {{"D13", 53.2}}},
  };
  for (const AwkwardCase& c : cases) check(c);
}

}  // namespace goodness_awkward_data_test
