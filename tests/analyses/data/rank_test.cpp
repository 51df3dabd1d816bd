// The sort rank: the numbers in reading order with the mid-rank of each among all of them.

#include <gtest/gtest.h>

#include "analyses/data/frmDataRank.h"
#include "data_fixture.h"

namespace data_rank_test {

using Dorn_DataProcess::frmDataRank;

class RankTest : public data_testing::DataTest {};

// The worked examples, and all values equal ranking (N + 1) / 2 each.
TEST_F(RankTest, TiesShareTheMeanPlace) {
  struct Case {
    std::vector<double> values;
    std::vector<double> ranks;
  };
  const Case cases[] = {
      {{5, 3, 5}, {2.5, 1, 2.5}},
      {{10, 20, 20, 30}, {1, 2.5, 2.5, 4}},
      {{7, 7, 7, 7, 7}, {3, 3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values.size());
    data->range("A1:A10").clear();
    column("A1", "x", c.values);
    if (!data->range("C1").value().isEmpty()) ui.addAnswer("Yes");
    run<frmDataRank>("A1:A" + std::to_string(c.values.size() + 1), {{"txtTargetRange", "C1"}});
    for (std::size_t i = 0; i < c.ranks.size(); ++i) {
      EXPECT_EQ(number("C" + std::to_string(i + 2)), c.values[i]);
      EXPECT_EQ(number("D" + std::to_string(i + 2)), c.ranks[i]);
    }
  }
  EXPECT_EQ(text("C1"), "Data");
  EXPECT_EQ(text("D1"), "Rank");
}

// Ten values at C1: the rank formula of D2 as written over the copied column.
TEST_F(RankTest, FormulaText) {
  column("A1", "x", {4, 8, 15, 16, 23, 42, 8, 4, 4, 1});
  run<frmDataRank>("A1:A11", {{"txtTargetRange", "C1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(data->range("D2").formula(),
            "=RANK(C2,$C$2:$C$11,1)+(COUNT($C$2:$C$11)+1-RANK(C2,$C$2:$C$11,0)-RANK(C2,$C$2:$C$11,1))/2");
  EXPECT_EQ(data->range("D11").formula(),
            "=RANK(C11,$C$2:$C$11,1)+(COUNT($C$2:$C$11)+1-RANK(C11,$C$2:$C$11,0)-RANK(C11,$C$2:$C$11,1))/2");
  EXPECT_FALSE(data->range("C2").hasFormula());
  expectCalculationAutomatic();
}

// Three columns with ties and blanks, read row by row, against
// scipy.stats.rankdata([3.5,2,7,3.5,1,2,7,9.25,7,3.5,1,4,9.25,-2,3.5,0], method="average").
TEST_F(RankTest, SeveralColumnsAgainstScipy) {
  put("A1", {{"a", "b", "c"}, {"3.5", "2", ""}, {"7", "3.5", "1"}, {"2", "=\"\"", "7"}, {"9.25", "7", "3.5"},
             {"1", "4", "9.25"}, {"-2", "3.5", "0"}});
  run<frmDataRank>("A1:C7", {{"txtTargetRange", "E1"}, {"chkIncludeFormula", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  const double values[] = {3.5, 2, 7, 3.5, 1, 2, 7, 9.25, 7, 3.5, 1, 4, 9.25, -2, 3.5, 0};
  const double ranks[] = {8.5, 5.5, 13, 8.5, 3.5, 5.5, 13, 15.5, 13, 8.5, 3.5, 11, 15.5, 1, 8.5, 2};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(number(data->range("E2").offset(i, 0)), values[i]) << i;
    EXPECT_EQ(number(data->range("F2").offset(i, 0)), ranks[i]) << i;
  }
  EXPECT_FALSE(data->range("F2").hasFormula());
  EXPECT_TRUE(data->range("E18").value().isEmpty());
}

// Text among the data, or a label left in by "Row" on one column, is refused naming its cell
// before anything is written; "Row" drops the first column of a wider range.
TEST_F(RankTest, LabelLineAndTextAmongData) {
  put("A1", {{"x", "1"}, {"y", "2"}, {"z", "abc"}});
  run<frmDataRank>("A1:B3", {{"txtTargetRange", "D1"}, {"opbGrpByRow", "True"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Cell $B$3 is not a number!");
  EXPECT_TRUE(data->range("D1").value().isEmpty());
  put("B3", {{"0.5"}});
  run<frmDataRank>("A1:B3", {{"txtTargetRange", "D1"}, {"opbGrpByRow", "True"}});
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(number("E4"), 1);
  run<frmDataRank>("A1:A3", {{"txtTargetRange", "D1"}, {"opbGrpByRow", "True"}});
  EXPECT_EQ(messages().back(), "Cell $A$1 is not a number!");
}

}  // namespace data_rank_test
