// The descriptive tables of 24 seeded observations with empty cells in all three variables
// against pandas 1.5.3, computed once by this script's logic:
//   df = DataFrame({"r": rows, "c": cols, "x": vals}); num = numeric x; empty = x is None
//   one-way: value_counts in order of first appearance (pd.unique), isna().sum()
//   statistics per group: mean, median, sum, min, max, std(ddof=1), count of numbers,
//   count of empty cells, (num == 9.8).sum(), ((num >= 9) & (num <= 11)).sum()
//   two-way: pd.crosstab(df.r, df.c, margins=True) and the same per (r, c) group.
// Rows: r None, East, North, ...; a sample standard deviation of one value is #DIV/0!.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analyses/tables/frmTableDesc.h"
#include "tables_fixture.h"

namespace tables_reference_test {

using namespace tables_testing;

constexpr double kEmpty = -1e300;  // the cell shows the empty text

const std::vector<std::string> kRows = {"",      "East",  "North", "East",  "",      "West",  "North", "North",
                                        "North", "North", "",      "North", "",      "North", "East",  "West",
                                        "East",  "",      "North", "",      "East",  "North", "West",  ""};
const std::vector<std::string> kCols = {"1", "2", "1", "1", "1", "",  "2", "",  "2", "2", "1", "1",
                                        "1", "2", "2", "2", "2", "1", "1", "2", "",  "2", "",  "2"};
const std::vector<std::string> kVals = {"10.2", "10.5", "9.9", "10.1", "9.2",  "",     "9.8", "5.9",
                                        "12",   "9.1",  "",    "",     "11.1", "9.6",  "12",  "6.2",
                                        "",     "8.3",  "9.8", "13.3", "11.7", "11.1", "8.6", "9.4"};

class Reference : public TablesTest {
 protected:
  void SetUp() override {
    entries("A1", "Line", kRows);
    entries("B1", "Shift", kCols);
    entries("C1", "Weight", kVals);
    run<Dorn_Table::frmTableDesc>("A1:C25", {{"chkOutputToNewSheet", "1"},
                                             {"txtObseEquTo", "9.8"},
                                             {"txtObseLower", "9"},
                                             {"txtObseUpper", "11"}});
    ASSERT_TRUE(messages().empty()) << messages().front();
  }

  void expectRow(const std::string& first, const std::vector<double>& expected) {
    platform::sheet::Range cell = report().range(first);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      platform::formula::Value v = cell.offset(0, static_cast<std::int32_t>(i)).value();
      SCOPED_TRACE(first + " +" + std::to_string(i));
      if (expected[i] == kEmpty)
        EXPECT_TRUE(v.isText() && v.asText().empty()) << shown(cell.offset(0, i).address(false, false));
      else if (std::isnan(expected[i]))
        EXPECT_TRUE(v.isError());
      else if (!v.isNumber())
        ADD_FAILURE() << "shows " << shown(cell.offset(0, i).address(false, false));
      else
        EXPECT_NEAR(v.asNumber(), expected[i], 1e-9 * std::max(1.0, std::abs(expected[i])));
    }
  }
  // Ten statistics down from `first`, one column each of `columns`.
  void expectStatistics(const std::string& first, const std::vector<std::vector<double>>& columns) {
    platform::sheet::Range top = report().range(first);
    for (std::size_t j = 0; j < columns.size(); ++j)
      for (std::size_t s = 0; s < columns[j].size(); ++s) {
        platform::sheet::Range cell = top.offset(static_cast<std::int32_t>(s), static_cast<std::int32_t>(j));
        expectRow(cell.address(false, false), {columns[j][s]});
      }
  }
};

// Category 1, category 2, the third (empty) heading, Missing, the two totals: pandas'
// groups by the column variable; the counting rows' totals are sums of their cells.
const std::vector<std::vector<double>> kByColumn = {
    {9.8, 9.9, 68.6, 8.3, 11.1, 0.871779788708, 7, 2, 1, 5},
    {10.3, 10.15, 103.0, 6.2, 13.3, 1.979337711907, 10, 1, 1, 5},
    {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
    {8.733333333333, 8.6, 26.2, 5.9, 11.7, 2.902297940139, 3, 1, 0, 0},
    {10.094117647059, 9.9, 171.6, 6.2, 13.3, 1.597838613657, 17, 3, 2, 10},
    {9.89, 9.85, 197.8, 5.9, 13.3, 1.81250045372, 20, 4, 2, 10},
};

TEST_F(Reference, OneWayTableOfTheColumnVariableUnderBothSwitches) {
  expectRow("N2", {1, 2, kEmpty});
  expectRow("N3", {9, 11, kEmpty, 4, 20, 24});
  expectRow("N4", {0.45, 0.55, kEmpty, 0.2, 1, 1});
  expectRow("N5", {1, 1, kEmpty, 1, 1, 1});
  expectRow("N6", {0.45, 0.55, kEmpty, 0.2, 1, 1});
  retype("K3", "2. Include");
  expectRow("N4", {9.0 / 24, 11.0 / 24, kEmpty, 4.0 / 24, 1, 1});
  expectRow("N6", {9.0 / 24, 11.0 / 24, kEmpty, 4.0 / 24, 1, 1});
  // Re-pointed at the row variable: East, North, West in order of first appearance.
  retype("M2", "Y1");
  EXPECT_EQ(row("N2", 3), (std::vector<std::string>{"East", "North", "West"}));
  expectRow("N3", {5, 9, 3, 7, 17, 24});
  expectRow("N4", {5.0 / 24, 9.0 / 24, 3.0 / 24, 7.0 / 24, 1, 1});
}

TEST_F(Reference, OneWayTableOfTheAssociatedVariable) {
  expectStatistics("N12", kByColumn);
  // The missing-values switch does not reach this table.
  retype("K3", "2. Include");
  expectStatistics("N12", kByColumn);
}

TEST_F(Reference, TwoWayTableOfCountsAndPercentages) {
  EXPECT_EQ(column("M27", 12), (std::vector<std::string>{"East", "", "", "", "North", "", "", "", "West", "", "", ""}));
  // Counts by (row, column) with Missing and both totals; rows with an empty row value count
  // nowhere.
  expectRow("O27", {1, 3, kEmpty, 1, 4, 5});
  expectRow("O31", {3, 5, kEmpty, 1, 8, 9});
  expectRow("O35", {0, 1, kEmpty, 2, 1, 3});
  expectRow("O39", {4, 9, 0, 4, 13, 17});
  expectRow("O28", {0.25, 0.75, kEmpty, 0.25, 1, 1});
  expectRow("O29", {0.25, 3.0 / 9, kEmpty, 0.25, 4.0 / 13, 5.0 / 17});
  expectRow("O30", {1.0 / 13, 3.0 / 13, kEmpty, 1.0 / 13, 4.0 / 13, 5.0 / 17});
  expectRow("O40", {4.0 / 13, 9.0 / 13, 0, 4.0 / 13, 1, 1});
  retype("K3", "2. Include");
  expectRow("O28", {0.2, 0.6, kEmpty, 0.2, 1, 1});
  expectRow("O30", {1.0 / 17, 3.0 / 17, kEmpty, 1.0 / 17, 4.0 / 13, 5.0 / 17});
  expectRow("O40", {4.0 / 17, 9.0 / 17, 0, 4.0 / 17, 1, 1});
  // Selectors swapped: the transposed counts.
  retype("N24", "Y2");
  retype("N25", "Y1");
  expectRow("O27", {1, 3, 0, 5, 4, 9});
  expectRow("O31", {3, 5, 1, 2, 9, 11});
}

TEST_F(Reference, TwoWayTableOfTheAssociatedVariable) {
  expectStatistics("O48", {{10.1, 10.1, 10.1, 10.1, 10.1, kEmpty, 1, 0, 0, 1},
                           {11.25, 11.25, 22.5, 10.5, 12.0, 1.06066017178, 2, 1, 0, 1},
                           {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
                           {11.7, 11.7, 11.7, 11.7, 11.7, kEmpty, 1, 0, 0, 0},
                           {10.866666666667, 10.5, 32.6, 10.1, 12.0, 1.001665280088, 3, 1, kEmpty, 2},
                           {11.075, 11.1, 44.3, 10.1, 12.0, 0.917877987534, 4, 1, kEmpty, 2}});
  expectStatistics("O58", {{9.85, 9.85, 19.7, 9.8, 9.9, 0.070710678119, 2, 1, 1, 2},
                           {10.32, 9.8, 51.6, 9.1, 12.0, 1.194571052721, 5, 0, 1, 3},
                           {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
                           {5.9, 5.9, 5.9, 5.9, 5.9, kEmpty, 1, 0, 0, 0},
                           {10.185714285714, 9.8, 71.3, 9.1, 12.0, 1.002378124643, 7, 1, 2, 5},
                           {9.65, 9.8, 77.2, 5.9, 12.0, 1.776835067513, 8, 1, 2, 5}});
  // West has no number in column category 1: no mean, median, least, greatest or deviation,
  // as for an absent category, and a sum and counts of 0; one number has no deviation.
  expectStatistics("O68", {{kEmpty, kEmpty, 0, kEmpty, kEmpty, kEmpty, 0, 0, 0, 0},
                           {6.2, 6.2, 6.2, 6.2, 6.2, kEmpty, 1, 0, 0, 0},
                           {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
                           {8.6, 8.6, 8.6, 8.6, 8.6, kEmpty, 1, 1, 0, 0},
                           {6.2, 6.2, 6.2, 6.2, 6.2, kEmpty, 1, kEmpty, kEmpty, kEmpty},
                           {7.4, 7.4, 14.8, 6.2, 8.6, 1.697056274848, 2, 1, kEmpty, kEmpty}});
  // The totals block: every observation by its column category, whatever its row value.
  expectStatistics("O78", kByColumn);
}

}  // namespace tables_reference_test
