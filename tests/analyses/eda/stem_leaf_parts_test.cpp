// The stem-and-leaf arithmetic on its own: the automatic unit, each value's stem and leaf
// (rounded to the leaf unit, a remainder that rounds up carrying into the next stem) and the
// display's lines. Every expected stem and leaf was worked out by hand from the rule: the
// value in tenths of the unit, rounded halves to even, split into tens and units.

#include <gtest/gtest.h>

#include <vector>

#include "analyses/eda/stem_leaf.h"

namespace eda_stem_leaf_parts_test {

using Dorn_EDA::AutomaticStemUnit;
using Dorn_EDA::DisplayLines;
using Dorn_EDA::SplitStemLeaf;
using Dorn_EDA::StemLeaf;

TEST(StemUnit, FollowsTheOrderOfTheExtremes) {
  struct Case {
    double min, max, unit;
  };
  const Case cases[] = {
      {12, 98.6, 10},  {-23, 18, 10},    {-150, 20, 100}, {3, 9.5, 1},     {0.12, 0.85, 0.01},
      {9.6, 19.6, 10}, {0, 5, 1},        {0, 0, 1},       {1e-05, 0.002, 0.0001}, {-0.5, 0.3, 0.01},
      {1, 10, 10},     {999.9, 1000, 1000}, {-0.004, 0.0035, 0.0001},
  };
  for (const Case& c : cases) EXPECT_EQ(AutomaticStemUnit(c.min, c.max), c.unit) << c.min << " " << c.max;
}

TEST(StemAndLeaf, OneDigitLeavesWithCarries) {
  struct Case {
    double value, unit;
    const char* stem;
    char leaf;
  };
  const Case cases[] = {
      // The unit 10 as the display shows it.
      {12, 10, "1", '2'}, {37, 10, "3", '7'}, {-23, 10, "-2", '3'}, {-5, 10, "-0", '5'}, {4, 10, "0", '4'},
      {-20, 10, "-2", '0'}, {20, 10, "2", '0'}, {0, 10, "0", '0'},
      // Halves to even, the remainders as the unit 10 rounds them.
      {12.5, 10, "1", '2'}, {13.5, 10, "1", '4'}, {-12.5, 10, "-1", '2'},
      // A remainder that rounds up to a whole unit carries into the next stem.
      {9.6, 10, "1", '0'}, {19.6, 10, "2", '0'}, {-9.6, 10, "-1", '0'}, {99.7, 10, "10", '0'},
      {-0.3, 10, "-0", '0'},
      // Units the display leaves open: 1, 100, 0.01 and a typed 5.
      {9.5, 1, "9", '5'}, {3.14, 1, "3", '1'}, {3.96, 1, "4", '0'}, {-150, 100, "-1", '5'}, {20, 100, "0", '2'},
      {0.85, 0.01, "85", '0'}, {0.123, 0.01, "12", '3'}, {0.1234, 0.01, "12", '3'}, {0.12, 0.01, "12", '0'},
      {37, 5, "7", '4'}, {12, 5, "2", '4'}, {-7, 5, "-1", '4'}, {4.6, 5, "0", '9'},
  };
  for (const Case& c : cases) {
    const StemLeaf s = SplitStemLeaf(c.value, c.unit);
    EXPECT_EQ(s.stem, c.stem) << c.value << " by " << c.unit;
    EXPECT_EQ(s.leaf, c.leaf) << c.value << " by " << c.unit;
  }
}

TEST(StemAndLeaf, LinesJoinLeavesAndMarkEveryLongest) {
  auto lines = [](const std::vector<double>& sorted, double unit) {
    std::vector<StemLeaf> parts;
    for (double v : sorted) parts.push_back(SplitStemLeaf(v, unit));
    return DisplayLines(parts);
  };
  const auto one = lines({12, 15, 21, 23, 23, 37}, 10);
  ASSERT_EQ(one.size(), 3u);
  EXPECT_EQ(one[0].stem, "1");
  EXPECT_EQ(one[0].leaves, "2 5 ");
  EXPECT_EQ(one[1].leaves, "1 3 3 ");
  EXPECT_EQ(one[2].leaves, "7 ");
  EXPECT_FALSE(one[0].longest);
  EXPECT_TRUE(one[1].longest);
  EXPECT_FALSE(one[2].longest);

  // A negative stem lists its largest leaf first; "-0" stands before "0"; a tie marks all.
  const auto ties = lines({-23, -7, -5, 4, 6, 18}, 10);
  ASSERT_EQ(ties.size(), 4u);
  EXPECT_EQ(ties[1].stem, "-0");
  EXPECT_EQ(ties[1].leaves, "7 5 ");
  EXPECT_EQ(ties[2].stem, "0");
  std::vector<bool> marked;
  for (const auto& l : ties) marked.push_back(l.longest);
  EXPECT_EQ(marked, (std::vector<bool>{false, true, true, false}));

  // Stems that no value takes are left out.
  const auto gaps = lines({-20, -10, 10, 20}, 10);
  ASSERT_EQ(gaps.size(), 4u);
  EXPECT_EQ(gaps[0].stem, "-2");
  EXPECT_EQ(gaps[1].stem, "-1");
  EXPECT_EQ(gaps[2].stem, "1");
}

}  // namespace eda_stem_leaf_parts_test
