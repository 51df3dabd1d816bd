// Committed coefficient tables against values published in the statistical
// literature, each checked to the precision its source prints.

#include <gtest/gtest.h>

#include <cmath>

#include "tables_fixture.h"
#include "tools/coefgen/lib/generators.h"

using coeftest::loadTable;

namespace coefdb_literature_test {

struct Published {
  std::vector<long> key;
  const char* column;
  double value;
  double tol;  // half a unit of the last printed decimal
};

void checkAll(const char* table, const std::vector<Published>& cases) {
  auto t = loadTable(table);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(table) + "." + c.column + " at key " + std::to_string(c.key[0]) +
                 (c.key.size() > 1 ? "," + std::to_string(c.key[1]) : ""));
    EXPECT_NEAR(t.value(c.key, c.column), c.value, c.tol + 1e-12);
  }
}

constexpr double k3 = 0.0005, k4 = 0.00005, k5 = 0.000005;
// Factors the tables derive from already rounded d2 and d3 (D1, D2, D3, D4,
// E2) can be one unit off in the third decimal.
constexpr double kDerived = 0.001;

TEST(LiteratureTest, ControlChartFactors) {
  // ASTM E2587 and Montgomery, Introduction to Statistical Quality Control,
  // Appendix VI (factors for constructing variables control charts).
  checkAll("tblCtrChartCoef",
           {
               {{2}, "A2", 1.880, k3},
               {{2}, "A3", 2.659, k3},
               {{2}, "c4", 0.7979, k4},
               {{2}, "B4", 3.267, k3},
               {{2}, "d2", 1.128, k3},
               {{2}, "d3Range", 0.853, k3},
               {{2}, "D3", 0, 0},
               {{2}, "D4", 3.267, k3},
               {{2}, "E2", 2.66, 0.005},
               {{3}, "A2", 1.023, k3},
               {{3}, "A3", 1.954, k3},
               {{3}, "c4", 0.8862, k4},
               {{3}, "d2", 1.693, k3},
               {{3}, "d3Range", 0.888, k3},
               {{3}, "D4", 2.574, kDerived},
               {{5}, "A2", 0.577, k3},
               {{5}, "A3", 1.427, k3},
               {{5}, "c4", 0.9400, k4},
               {{5}, "B3", 0, 0},
               {{5}, "B4", 2.089, k3},
               {{5}, "d2", 2.326, k3},
               {{5}, "d3Range", 0.864, k3},
               {{5}, "D4", 2.114, k3},
               {{5}, "D2Known", 4.918, kDerived},
               {{7}, "A2", 0.419, k3},
               {{7}, "A3", 1.182, k3},
               {{7}, "c4", 0.9594, k4},
               {{7}, "B3", 0.118, k3},
               {{7}, "B4", 1.882, k3},
               {{7}, "d2", 2.704, k3},
               {{7}, "D3", 0.076, k3},
               {{7}, "D4", 1.924, k3},
               {{7}, "D1", 0.204, kDerived},
               {{10}, "A2", 0.308, k3},
               {{10}, "A3", 0.975, k3},
               {{10}, "c4", 0.9727, k4},
               {{10}, "B3", 0.284, k3},
               {{10}, "B4", 1.716, k3},
               {{10}, "B5", 0.276, k3},
               {{10}, "B6", 1.669, k3},
               {{10}, "d2", 3.078, k3},
               {{10}, "d3Range", 0.797, k3},
               {{10}, "D1", 0.687, kDerived},
               {{10}, "D2Known", 5.469, kDerived},
               {{10}, "D3", 0.223, k3},
               {{10}, "D4", 1.777, k3},
               {{10}, "A", 0.949, k3},
               {{25}, "A2", 0.153, k3},
               {{25}, "A3", 0.606, k3},
               {{25}, "c4", 0.9896, k4},
               {{25}, "B3", 0.565, k3},
               {{25}, "B4", 1.435, k3},
               {{25}, "d2", 3.931, k3},
               {{25}, "d3Range", 0.708, k3},
               {{25}, "D3", 0.459, k3},
               {{25}, "D4", 1.541, k3},
               // Median chart factor Ã2 (ASTM Manual on Presentation of Data, median charts).
               {{3}, "A2dot", 1.187, k3},
               {{5}, "A2dot", 0.691, k3},
               {{7}, "A2dot", 0.509, k3},
               {{9}, "A2dot", 0.412, k3},
               // Median of the range d4 (Wheeler; median moving-range charts).
               {{2}, "d4Range", 0.954, k3},
               {{3}, "d4Range", 1.588, k3},
               {{5}, "d4Range", 2.257, k3},
           });
}

TEST(LiteratureTest, ControlChartExactForms) {
  // n = 2: the range is √2·|Z| and the standard deviation |Z|/√2 ·√2, so d2, d3,
  // c4 and c4' have closed forms and D4 equals B4.
  auto t = loadTable("tblCtrChartCoef");
  EXPECT_NEAR(t.value({2}, "d2"), 2 / std::sqrt(M_PI), 1e-9);
  EXPECT_NEAR(t.value({2}, "d3Range"), std::sqrt(2 * (1 - 2 / M_PI)), 1e-7);
  EXPECT_NEAR(t.value({2}, "c4"), std::sqrt(2 / M_PI), 1e-9);
  EXPECT_NEAR(t.value({2}, "C41"), std::sqrt(2 / M_PI), 1e-9);
  EXPECT_NEAR(t.value({2}, "D4"), t.value({2}, "B4"), 1e-7);
  // The median of 2 is their mean: Ã2 equals A2.
  EXPECT_NEAR(t.value({2}, "A2dot"), t.value({2}, "A2"), 1e-8);
  // The median of the range of two is √2 times the median of |Z|.
  EXPECT_NEAR(t.value({2}, "d4Range"), std::sqrt(2.0) * 0.6744897501960817, 1e-8);
}

TEST(LiteratureTest, GaugeStudyConstants) {
  // AIAG Measurement Systems Analysis reference manual, table of d2* with
  // its degrees of freedom, and the cd row (degrees of freedom per subgroup).
  // The manual's fifth decimal can differ by one from the exact Patnaik fit.
  constexpr double kAiag = 0.000015;
  checkAll("tblMSAd2Star", {{{2, 1}, "d2Star", 1.41421, kAiag},
                            {{2, 2}, "d2Star", 1.27931, kAiag},
                            {{2, 3}, "d2Star", 1.23105, kAiag},
                            {{3, 1}, "d2Star", 1.91155, kAiag},
                            {{3, 2}, "d2Star", 1.80538, kAiag}});
  checkAll("tblMSAdf", {{{2, 1}, "df", 1.0, 0.05},
                        {{2, 2}, "df", 1.9, 0.05},
                        {{2, 5}, "df", 4.6, 0.05},
                        {{3, 1}, "df", 2.0, 0.05},
                        {{3, 2}, "df", 3.8, 0.05}});
  checkAll("tblMSAd2cd", {{{2}, "d2", 1.128, k3},
                          {{5}, "d2", 2.326, k3},
                          {{20}, "d2", 3.735, k3},
                          {{2}, "cd", 0.876, k3},
                          {{3}, "cd", 1.815, k3}});
}

TEST(LiteratureTest, Grubbs) {
  // ASTM E178, Table 1 (one-sided critical values of T).
  checkAll("tblGrubbs", {{{3}, "Alpha010", 1.148, k3},
                         {{3}, "Alpha005", 1.153, k3},
                         {{3}, "Alpha001", 1.155, k3},
                         {{10}, "Alpha010", 2.036, k3},
                         {{10}, "Alpha005", 2.176, k3},
                         {{10}, "Alpha0025", 2.290, k3},
                         {{10}, "Alpha001", 2.410, k3},
                         {{10}, "Alpha0005", 2.482, k3}});
}

TEST(LiteratureTest, KolmogorovSmirnov) {
  // Miller (1956), two-sided critical values to 5 decimals (Massey 1951 to 3).
  // Miller's last decimal is not always exact: at n = 10, α = 0.20 he prints
  // 0.32260 where the exact distribution gives 0.32257.
  checkAll("tblKS", {{{1}, "Alpha005", 0.97500, k5},
                     {{5}, "Alpha005", 0.56328, k5},
                     {{10}, "Alpha020", 0.32260, 0.00004},
                     {{10}, "Alpha005", 0.40925, k5},
                     {{10}, "Alpha001", 0.48893, k5},
                     {{20}, "Alpha005", 0.29408, k5}});
}

TEST(LiteratureTest, KolmogorovSmirnovDistribution) {
  // Marsaglia, Tsang & Wang (2003), worked example: P(D10 < 0.274).
  EXPECT_NEAR(coefgen::ksCdf(10, 0.274), 0.6284796154565043, 1e-13);
}

TEST(LiteratureTest, CountAndRankTests) {
  // Sign test, two-sided (Dixon & Mood 1946): N, then 1%, 5%, 10%, 25%.
  checkAll("tblSign", {{{8}, "Alpha001", 0, 0},
                       {{8}, "Alpha005", 0, 0},
                       {{8}, "Alpha010", 1, 0},
                       {{8}, "Alpha025", 1, 0},
                       {{10}, "Alpha005", 1, 0},
                       {{10}, "Alpha025", 2, 0},
                       {{20}, "Alpha001", 3, 0},
                       {{20}, "Alpha005", 5, 0},
                       {{20}, "Alpha025", 6, 0}});
  // Mann-Whitney two-tailed U (e.g. Siegel & Castellan); the table holds one
  // more than the printed value, since the report rejects when U is below it.
  checkAll("tblMannWhitney", {{{5, 5}, "Alpha005", 2 + 1, 0},
                              {{10, 10}, "Alpha005", 23 + 1, 0},
                              {{20, 20}, "Alpha005", 127 + 1, 0},
                              {{8, 12}, "Alpha005", 22 + 1, 0},
                              {{10, 10}, "Alpha010", 27 + 1, 0},
                              {{20, 20}, "Alpha010", 138 + 1, 0}});
  // Runs test (Swed & Eisenhart 1943), 0.05 two-sided: lower and upper limits.
  checkAll("tblRuns", {{{5, 5, 0}, "Alpha005", 2, 0},
                       {{5, 5, 1}, "Alpha005", 10, 0},
                       {{10, 10, 0}, "Alpha005", 6, 0},
                       {{10, 10, 1}, "Alpha005", 16, 0},
                       {{20, 20, 0}, "Alpha005", 14, 0},
                       {{20, 20, 1}, "Alpha005", 28, 0},
                       {{2, 2, 0}, "Alpha005", 0, 0}});
  // Distribution-free interval for the median from the k-th order statistics
  // (Nair 1940; Conover, Practical Nonparametric Statistics).
  checkAll("tblMedianK", {{{10}, "AlphaD005", 2, 0},
                          {{20}, "AlphaD005", 6, 0},
                          {{30}, "AlphaD005", 10, 0},
                          {{20}, "AlphaD001", 4, 0},
                          {{10}, "Alpha005", 2, 0}});
}

}  // namespace coefdb_literature_test
