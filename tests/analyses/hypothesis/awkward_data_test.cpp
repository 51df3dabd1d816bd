// The t and Z tests on awkward data: error values and samples too small refused by name with
// nothing written; samples without spread giving no statistic, p value or verdict instead of
// error values or a verdict drawn from round-off; missing readings left out of every
// statistic, against scipy.stats (SciPy 1.10): ttest_1samp, ttest_rel, and the Welch
// statistic with the report's whole degrees of freedom, 2 * t.sf(|t|, int(df)).

#include <gtest/gtest.h>

#include "hypothesis_fixture.h"

namespace hypothesis_awkward_data_test {

using platform::formula::Value;
using tests_testing::AwkwardCase;

class TTestsAwkwardData : public tests_testing::AwkwardDataTest {};

TEST_F(TTestsAwkwardData, RefusedByNameOrReportedRight) {
  const Value empty("");
  const AwkwardCase cases[] = {
      {"t, an error value", "frmHypoEstiOneT", {"x", "4.1", "5.3", "=1/0", "6.2"}, "A1:A5", {{"txtU0", "5"}},
       "Cell $A$4 holds an error value: #DIV/0!"},
      {"t, one value", "frmHypoEstiOneT", {"x", "5"}, "A1:A2", {{"txtU0", "4"}},
       "The data range holds 1 number; the analysis needs at least 2!"},
      {"t, no spread", "frmHypoEstiOneT", {"x", "5", "5", "5"}, "A1:A4", {{"txtU0", "4"}}, "",
       {{"D19", empty}, {"D26", empty}, {"D27", empty}, {"D22", Value(5.0)}, {"D23", Value(5.0)}}},
      {"t, a missing reading", "frmHypoEstiOneT", {"x", "4.1", "5.3", "", "6.2", "4.8", "5.9"}, "A1:A7",
       {{"txtU0", "5"}}, "", {{"D11", Value(5.0)}, {"D27", Value("Accept the null hypothesis")}},
       {{"D19", 0.688515283732088}, {"D26", 0.528981325785976}}},
      // The Z test's standard deviation is known: one value is a sample.
      {"Z, one value", "frmHypoEstiOneZ", {"x", "5"}, "A1:A2", {{"txtU0", "4"}, {"txtSigma", "1"}}, "",
       {{"D12", Value(1.0)}, {"D19", Value(1.0)}}, {{"D26", 0.31731050786291415}}},
      {"paired, an error value", "frmHypoEstiPairedT", {"y1,y2", "4.1,5.2", "=1/0,6.1", "6.2,5.8"}, "A1:B4", {},
       "Cell $A$3 holds an error value: #DIV/0!"},
      {"paired, one pair", "frmHypoEstiPairedT", {"y1,y2", "4.1,5.2"}, "A1:B2", {},
       "The data range holds 1 number; the analysis needs at least 2!"},
      // Differences equal but for round-off (0.2 less an ulp or two): no t statistic of 1E15.
      {"paired, no spread", "frmHypoEstiPairedT", {"y1,y2", "1.3,1.1", "2.3,2.1", "5.3,5.1"}, "A1:B4", {}, "",
       {{"E19", empty}, {"E26", empty}, {"E27", empty}}},
      {"paired, a missing pair", "frmHypoEstiPairedT",
       {"y1,y2", "4.1,5.2", ",", "6.2,5.8", "4.8,6.6", "5.9,7.0", "5.0,5.7"}, "A1:B7", {}, "",
       {{"E12", Value(5.0)}}, {{"E19", -2.3797254915236876}, {"E26", 0.07601195973295326}}},
      // As many values in each sample, their blanks in different rows: the value whose
      // partner is empty is named, in either column.
      {"paired, blanks in different rows", "frmHypoEstiPairedT", {"y1,y2", "4.1,5.2", "5.3,", ",6.1", "6.2,5.8"},
       "A1:B5", {}, "Cell $A$3 holds a value, but its partner $B$3 is empty!"},
      {"paired, a blank in the first sample", "frmHypoEstiPairedT", {"y1,y2", "4.1,5.2", ",6.1", "5.3,", "6.2,5.8"},
       "A1:B5", {}, "Cell $B$3 holds a value, but its partner $A$3 is empty!"},
      {"two samples, one value", "frmHypoEstiTwoSmpT", {"y1,y2", "4.1,5.2", ",6.1", ",5.8"}, "A1:B4", {},
       "The data range holds 1 number; the analysis needs at least 2!"},
      {"two samples, each of one value", "frmHypoEstiTwoSmpT", {"y1,y2", "5,1", "5,1", "5,1"}, "A1:B4", {},
       "The values of each sample are all equal: the t statistic cannot be computed!"},
      // One sample of one value leaves the other's spread: Welch's t of 5,5,5 against 1,2,3.
      {"two samples, one of one value", "frmHypoEstiTwoSmpT", {"y1,y2", "5,1", "5,2", "5,3"}, "A1:B4", {}, "",
       {{"E21", Value(2.0)}}, {{"E23", 5.196152422706632}, {"E30", 0.03509871864598465}}},
      {"two samples, a missing reading", "frmHypoEstiTwoSmpT",
       {"y1,y2", "4.1,5.2", "5.3,6.1", ",5.8", "6.2,6.6", "4.8,7.0"}, "A1:B6", {}, "",
       {{"E13", Value(4.0)}, {"E21", Value(5.0)}}, {{"E23", -1.9226320532809944}, {"E30", 0.11254822745275397}}},
  };
  for (const AwkwardCase& c : cases) check(c);
}

}  // namespace hypothesis_awkward_data_test
