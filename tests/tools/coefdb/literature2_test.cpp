// Normality, outlier and Durbin-Watson tables against the literature.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tables_fixture.h"
#include "tools/coefgen/lib/generators.h"
#include "tools/coefgen/lib/random.h"

using coeftest::loadTable;

namespace coefdb_literature2_test {

struct Published {
  std::vector<long> key;
  const char* column;
  double value;
  double tol;
};

void checkAll(const char* table, const std::vector<Published>& cases) {
  auto t = loadTable(table);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(table) + "." + c.column + " at " + std::to_string(c.key[0]));
    EXPECT_NEAR(t.value(c.key, c.column), c.value, c.tol + 1e-12);
  }
}

TEST(LiteratureTest, ShapiroWilk) {
  // Shapiro & Wilk (1965), Table 5: coefficients for n = 10.
  checkAll("tblWilk", {{{10, 1}, "Wilk", 0.5739, 0.0005},
                       {{10, 2}, "Wilk", 0.3291, 0.0005},
                       {{10, 3}, "Wilk", 0.2141, 0.0005},
                       {{10, 4}, "Wilk", 0.1224, 0.0005},
                       {{10, 5}, "Wilk", 0.0399, 0.0005},
                       {{3, 1}, "Wilk", 0.7071, 0.00005}});
  // Shapiro & Wilk (1965), Table 6: lower percentage points of W. The
  // coefficients of Royston's algorithm differ slightly from theirs.
  checkAll("tblWilkQ", {{{10}, "Alpha001", 0.781, 0.005},
                        {{10}, "Alpha050", 0.842, 0.005},
                        {{10}, "Alpha010", 0.869, 0.005},
                        {{20}, "Alpha001", 0.868, 0.005},
                        {{20}, "Alpha050", 0.905, 0.005},
                        {{20}, "Alpha010", 0.920, 0.005}});
  // n = 3: P(W ≤ w) = (6/π)(asin √w − asin √(3/4)) exactly.
  auto q = loadTable("tblWilkQ");
  for (auto [col, p] : {std::pair{"Alpha010", 0.10}, {"Alpha050", 0.05}, {"Alpha001", 0.01}})
    EXPECT_NEAR(q.value({3}, col), std::pow(std::sin(M_PI * p / 6 + M_PI / 3), 2), 1e-6);
  // Royston's (1995) normalising transformation for n ≥ 12 at n = 50, 5%.
  double u = std::log(50.0);
  double m = -1.5861 - 0.31082 * u - 0.083751 * u * u + 0.0038915 * u * u * u;
  double s = std::exp(-0.4803 - 0.082676 * u + 0.0030302 * u * u);
  EXPECT_NEAR(q.value({50}, "Alpha050"), 1 - std::exp(m + s * 1.6448536269514722), 0.002);
}

TEST(LiteratureTest, SkewnessAndKurtosis) {
  // Pearson & Hartley, Biometrika Tables for Statisticians I, Table 34B:
  // upper 5% and 1% points of √b1.
  const std::vector<Published> skew = {
      {{25}, "Upper005", 0.711, 0.002},  {{25}, "Upper001", 1.061, 0.002},
      {{50}, "Upper005", 0.533, 0.002},  {{50}, "Upper001", 0.787, 0.002},
      {{100}, "Upper005", 0.389, 0.002}, {{100}, "Upper001", 0.567, 0.002}};
  checkAll("tblSkew", skew);
  checkAll("tblOutlyingSkew",
           {{{25}, "Alpha005", 0.711, 0.002}, {{100}, "Alpha001", 0.567, 0.002}});
  // Table 34C: upper 5% and 1% points of b2 (for n ≥ 100 fitted Pearson
  // curves, good to about ±0.015).
  checkAll("tblKurt", {{{50}, "Alpha095", 3.99, 0.01},
                       {{50}, "Alpha099", 4.88, 0.015},
                       {{100}, "Alpha095", 3.77, 0.01},
                       {{100}, "Alpha099", 4.39, 0.02},
                       {{1000}, "Alpha095", 3.26, 0.01},
                       {{1000}, "Alpha099", 3.41, 0.01}});
  checkAll("tblOutlyingKurt", {{{50}, "Alpha005", 3.99, 0.01}, {{50}, "Alpha001", 4.88, 0.015}});
}

TEST(LiteratureTest, Dixon) {
  // Dixon (1951) one-sided and Rorabacher (1991) two-sided critical values;
  // their third decimal can be one unit below the exact value in the far tail.
  constexpr double t = 0.0015;
  checkAll("tblDixon1", {{{3}, "Alpha005", 0.941, t},
                         {{3}, "Alpha001", 0.988, t},
                         {{4}, "Alpha005", 0.765, t},
                         {{5}, "Alpha005", 0.642, t},
                         {{7}, "Alpha005", 0.507, t},
                         {{7}, "Alpha001", 0.637, t},
                         {{10}, "Alpha005", 0.477, t},
                         {{10}, "Alpha001", 0.597, t}});
  checkAll("tblDixon2", {{{3}, "Alpha005", 0.970, t},
                         {{4}, "Alpha005", 0.829, t},
                         {{5}, "Alpha005", 0.710, t},
                         {{7}, "Alpha005", 0.568, t}});
}

TEST(LiteratureTest, Nair) {
  // The points of max |x(i) − x̄|/σ against a simulation of our own: 2·10^6 normal samples per n
  // (numpy default_rng(20261218)), the 10%, 5% and 1% quantiles (s.e. about 0.002 at 1%).
  checkAll("tblNair", {{{3}, "Alpha010", 1.6761, 0.004},  {{3}, "Alpha005", 1.9145, 0.005},
                       {{3}, "Alpha001", 2.3806, 0.008},  {{5}, "Alpha005", 2.2846, 0.005},
                       {{10}, "Alpha010", 2.4211, 0.004}, {{10}, "Alpha001", 3.1175, 0.008},
                       {{20}, "Alpha005", 2.9388, 0.005}, {{50}, "Alpha0025", 3.4428, 0.006},
                       {{100}, "Alpha005", 3.4574, 0.005}, {{100}, "Alpha0005", 4.0377, 0.012}});
  // A simulation of 10^6 samples of 10 (seeded) exceeds the 5% point about 5% of the time, in
  // either tail.
  auto t = loadTable("tblNair");
  double crit = t.value({10}, "Alpha005");
  coefgen::NormalStream z(12345);
  int over = 0;
  const int reps = 1000000;
  for (int r = 0; r < reps; ++r) {
    double x[10], sum = 0;
    for (double& v : x) sum += (v = z.next());
    double farthest = 0;
    for (double v : x) farthest = std::max(farthest, std::abs(v - sum / 10));
    over += farthest > crit;
  }
  EXPECT_NEAR(double(over) / reps, 0.05, 0.0015);
}

TEST(LiteratureTest, DurbinWatson) {
  // Savin & White (1977), 5% bounds; k regressors besides the constant.
  constexpr double t = 0.0005;
  checkAll("tblDW", {{{15}, "dl1", 1.077, t},
                     {{15}, "du1", 1.361, t},
                     {{15}, "dl5", 0.562, t},
                     {{15}, "du5", 2.220, t},
                     {{20}, "dl1", 1.201, t},
                     {{20}, "du1", 1.411, t},
                     {{50}, "dl1", 1.503, t},
                     {{50}, "du1", 1.585, t},
                     {{100}, "dl1", 1.654, t},
                     {{100}, "du1", 1.694, t},
                     {{100}, "dl5", 1.571, t},
                     {{100}, "du5", 1.780, t},
                     {{200}, "dl10", 1.665, t},
                     {{200}, "du10", 1.874, t}});
}

}  // namespace coefdb_literature2_test
