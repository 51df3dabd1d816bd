// A sample of rows recomputed by the generator agrees with the committed
// tables, so the data cannot drift from the code that documents it.

#include <gtest/gtest.h>

#include <cmath>

#include "tables_fixture.h"
#include "tools/coefgen/lib/ctrchart.h"
#include "tools/coefgen/lib/doe2k.h"
#include "tools/coefgen/lib/generators.h"

namespace coefdb_regeneration_test {

double cellValue(const coefgen::Cell& c) {
  if (const auto* n = std::get_if<std::int64_t>(&c)) return double(*n);
  if (const auto* d = std::get_if<double>(&c)) return *d;
  return NAN;
}

// Every row of `fresh` is found in the committed table with equal values.
void expectCommitted(const coefgen::Table& fresh, int keyCount) {
  auto committed = coeftest::loadTable(fresh.name);
  ASSERT_EQ(committed.columns.size(), fresh.columns.size()) << fresh.name;
  for (size_t i = 0; i < fresh.columns.size(); ++i)
    EXPECT_EQ(committed.columns[i], fresh.columns[i].name);
  for (const auto& row : fresh.rows) {
    std::vector<long> key;
    for (int k = 0; k < keyCount; ++k) key.push_back(long(cellValue(row[k])));
    const auto* stored = committed.find(key);
    ASSERT_NE(stored, nullptr) << fresh.name << " row " << key[0];
    for (size_t i = keyCount; i < row.size(); ++i) {
      double v = cellValue(row[i]);
      if (std::isnan(v)) {
        EXPECT_TRUE((*stored)[i].empty());
        continue;
      }
      EXPECT_NEAR(std::stod((*stored)[i]), v, 1e-9 * std::max(1.0, std::fabs(v)))
          << fresh.name << "." << fresh.columns[i].name << " at " << key[0];
    }
  }
}

TEST(RegenerationTest, ExactTablesSample) {
  for (const auto& t : coefgen::makeNonparamTables(true)) {
    int keys = t.name == "tblRuns" ? 3 : (t.name == "tblMannWhitney" ? 2 : 1);
    expectCommitted(t, keys);
  }
  for (const auto& t : coefgen::makeGrubbsTable(true)) expectCommitted(t, 1);
  for (const auto& t : coefgen::makeKsTable(true)) expectCommitted(t, 1);
}

TEST(RegenerationTest, ControlChartAndGaugeSample) {
  // One subgroup size, its range moments computed once, checked in every
  // table and factor built from them.
  const long m = 3;
  double d2 = coefgen::rangeMean(m), d3 = coefgen::rangeSd(m), c4 = coefgen::c4(m);
  auto chart = coeftest::loadTable("tblCtrChartCoef");
  auto near = [](double stored, double fresh) {
    EXPECT_NEAR(stored, fresh, 1e-9 * std::max(1.0, std::fabs(fresh)));
  };
  near(chart.value({m}, "d2"), d2);
  near(chart.value({m}, "d3Range"), d3);
  near(chart.value({m}, "c4"), c4);
  near(chart.value({m}, "A2"), 3 / (d2 * std::sqrt(3.0)));
  near(chart.value({m}, "D4"), 1 + 3 * d3 / d2);
  near(chart.value({m}, "B4"), 1 + 3 * std::sqrt(1 - c4 * c4) / c4);
  near(chart.value({m}, "A2dot"), 3 * coefgen::medianSd(m) / d2);
  near(chart.value({m}, "C41"), coefgen::c4Prime(m));
  auto cd = coeftest::loadTable("tblMSAd2cd");
  near(cd.value({m}, "d2"), d2);
  near(cd.value({m}, "cd"), coefgen::dfPerSubgroup(d2, d3));
  auto star = coeftest::loadTable("tblMSAd2Star");
  auto df = coeftest::loadTable("tblMSAdf");
  for (long g : {1, 4, 20}) {
    auto fit = coefgen::averageRangeFit(d2, d3, g);
    near(star.value({m, g}, "d2Star"), fit.d2Star);
    EXPECT_NEAR(df.value({m, g}, "df"), std::round(fit.df * 10) / 10, 1e-9);
  }
}

}  // namespace coefdb_regeneration_test

namespace coefdb_regeneration_test {

// Seeded simulations and quadratures rerun for one small sample size each.
TEST(RegenerationTest, SimulatedAndQuadratureSample) {
  auto near = [](double stored, double fresh, double tol) { EXPECT_NEAR(stored, fresh, tol); };
  // Stored to 5 or 6 significant digits.
  auto dw = coeftest::loadTable("tblDW");
  auto b = coefgen::durbinWatsonBounds(15, 3, 0.05);
  near(dw.value({15}, "dl3"), b.lower, 1e-5);
  near(dw.value({15}, "du3"), b.upper, 1e-5);
  auto nair = coeftest::loadTable("tblNair");
  near(nair.value({10}, "Alpha001"), coefgen::nairCritical(10, 0.01), 1e-5);
  // The characteristic-function integral lies within the Bonferroni bracket and agrees with
  // its exact form at n = 3.
  for (int n : {4, 8, 20}) {
    const double x = coefgen::nairCritical(n, 0.01);
    EXPECT_NEAR(coefgen::nairUpper(n, x), 0.01, 1e-10) << n;
    EXPECT_LE(coefgen::nairTail(n, x).low, 0.01 + 1e-9) << n;
    EXPECT_GE(coefgen::nairTail(n, x).high, 0.01 - 1e-9) << n;
  }
  near(nair.value({3}, "Alpha005"), coefgen::nairCritical(3, 0.05), 1e-5);
  auto wilk = coeftest::loadTable("tblWilk");
  auto a = coefgen::wilkCoefficients(10);
  for (long k = 1; k <= 5; ++k) near(wilk.value({10, k}, "Wilk"), a[k - 1], 1e-9);
  auto wq = coeftest::loadTable("tblWilkQ");
  auto w = coefgen::wilkQuantiles(4, {0.10, 0.05, 0.01}, 1000000);
  near(wq.value({4}, "Alpha010"), w[0], 1e-5);
  near(wq.value({4}, "Alpha001"), w[2], 1e-5);
  auto mp = coefgen::momentPoints(8, 2000000);
  near(coeftest::loadTable("tblSkew").value({8}, "Alpha005"), mp.skew025, 1e-4);
  near(coeftest::loadTable("tblKurt").value({8}, "Alpha099"), mp.kurt01, 1e-4);
  near(coeftest::loadTable("tblOutlyingSkew").value({8}, "Alpha005"), mp.skew05, 1e-4);
  auto dixon = coefgen::dixonUpperPoints(3, {0.10, 0.05}, 10000000);
  near(coeftest::loadTable("tblDixon1").value({3}, "Alpha010"), dixon[0], 1e-4);
  auto ep = coefgen::eppsPulleyUpperPoints(8, {0.05, 0.025, 0.01}, 2000000);
  near(coeftest::loadTable("tblEppsPulley").value({8}, "Alpha0050"), ep[0], 1e-4);
}

}  // namespace coefdb_regeneration_test

namespace coefdb_regeneration_test {

// The committed cell as the CSV reader returns it, from a fresh cell.
std::string cellText(const coefgen::Cell& c) {
  if (const auto* n = std::get_if<std::int64_t>(&c)) return std::to_string(*n);
  if (const auto* s = std::get_if<std::string>(&c)) return *s;
  return "";
}

TEST(RegenerationTest, TwoLevelCatalogueSample) {
  // The catalogue of 2 to 5 factors, every row and text; it leads each
  // committed table, which is ordered by factor count.
  for (const auto& fresh : coefgen::doe2k::makeTables(true)) {
    SCOPED_TRACE(fresh.name);
    auto committed = coeftest::loadTable(fresh.name);
    ASSERT_EQ(committed.columns.size(), fresh.columns.size());
    ASSERT_LE(fresh.rows.size(), committed.rows.size());
    ASSERT_FALSE(fresh.rows.empty());
    for (size_t r = 0; r < fresh.rows.size(); ++r)
      for (size_t c = 0; c < fresh.columns.size(); ++c)
        ASSERT_EQ(committed.rows[r][c], cellText(fresh.rows[r][c])) << "row " << r + 1;
  }
  // The searched fractions of the larger designs (all but the slowest two of
  // 128 runs) give the committed generators.
  auto alias = coeftest::loadTable("tblDOE2KAlias");
  for (const auto& row : coeftest::loadTable("tblDOE2KTotal").rows) {
    int k = std::stoi(row[0]), n = std::stoi(row[1]), m = __builtin_ctz(unsigned(n));
    if (k <= 5 || k == m || (n == 128 && k >= 14)) continue;
    SCOPED_TRACE(std::to_string(k) + " factors in " + std::to_string(n) + " runs");
    auto found = coefgen::doe2k::searchMinimumAberration(k, m, 0).fraction;
    std::string text;
    for (int j = m; j < k; ++j)
      text += (j > m ? ", " : "") + std::string(1, char('A' + j)) + " = " +
              coefgen::doe2k::effectText(found.columns[j]);
    EXPECT_EQ((*alias.find({k, n, 1}))[alias.col("DesignGenerator")], text);
  }
}

}  // namespace coefdb_regeneration_test
