// Shape of the committed tables: every key a reader can pass after its clamp
// has a row with a number in each field it reads, and the values move the way
// their definitions say they must.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "tables_fixture.h"

using coeftest::loadTable;

namespace coefdb_structure_test {

void expectKeyGrid(const char* table, std::vector<std::pair<long, long>> ranges,
                   const std::vector<std::string>& fields) {
  auto t = loadTable(table);
  std::vector<long> key(ranges.size());
  std::function<void(size_t)> walk = [&](size_t d) {
    if (d == ranges.size()) {
      const auto* r = t.find(key);
      ASSERT_NE(r, nullptr) << table << " lacks a row for key " << key[0];
      for (const auto& f : fields)
        EXPECT_FALSE((*r)[t.col(f)].empty()) << table << "." << f << " at " << key[0];
      return;
    }
    for (key[d] = ranges[d].first; key[d] <= ranges[d].second; ++key[d]) walk(d + 1);
  };
  walk(0);
}

TEST(StructureTest, EveryClampedKeyHasARow) {
  expectKeyGrid("tblCtrChartCoef", {{2, 500}},
                {"A2", "A2dot", "A3", "B3", "B4", "c4", "C41", "d2", "D3", "D4", "E2"});
  expectKeyGrid("tblMSAd2cd", {{2, 20}}, {"d2"});
  expectKeyGrid("tblMSAd2Star", {{2, 20}, {1, 20}}, {"d2Star"});
  expectKeyGrid("tblMSAdf", {{2, 20}, {1, 20}}, {"df"});
  expectKeyGrid("tblGrubbs", {{3, 100}},
                {"Alpha010", "Alpha005", "Alpha0025", "Alpha001", "Alpha0005"});
  expectKeyGrid("tblKS", {{1, 35}}, {"Alpha020", "Alpha015", "Alpha010", "Alpha005", "Alpha001"});
  expectKeyGrid("tblSign", {{3, 90}}, {"Alpha001", "Alpha005", "Alpha010", "Alpha025"});
  expectKeyGrid("tblMannWhitney", {{1, 20}, {1, 20}}, {"Alpha005", "Alpha010"});
  expectKeyGrid("tblRuns", {{2, 20}, {2, 20}, {0, 1}}, {"Alpha005", "Alpha010"});
  expectKeyGrid("tblMedianK", {{1, 30}}, {"Alpha005", "Alpha001", "AlphaD005", "AlphaD001"});
}

TEST(StructureTest, ControlChartRowsStartAtTwoInAscendingOrder) {
  // Readers take the first 24 rows of an unordered selection as N = 2..25.
  auto t = loadTable("tblCtrChartCoef");
  for (size_t i = 0; i < t.rows.size(); ++i) ASSERT_EQ(t.rows[i][0], std::to_string(i + 2));
}

TEST(StructureTest, FactorsMoveMonotonicallyWithN) {
  auto t = loadTable("tblCtrChartCoef");
  for (long n = 3; n <= 500; ++n) {
    SCOPED_TRACE(n);
    EXPECT_GT(t.value({n}, "d2"), t.value({n - 1}, "d2"));
    EXPECT_GT(t.value({n}, "c4"), t.value({n - 1}, "c4"));
    EXPECT_LT(t.value({n}, "c4"), 1.0);
    EXPECT_LT(t.value({n}, "A2"), t.value({n - 1}, "A2"));
    EXPECT_LE(t.value({n}, "D4"), t.value({n - 1}, "D4"));
    EXPECT_GE(t.value({n}, "D3"), t.value({n - 1}, "D3"));
    EXPECT_GT(t.value({n}, "C41"), t.value({n - 1}, "C41"));
    if (n > 3) {
      EXPECT_LT(t.value({n}, "d3Range"), t.value({n - 1}, "d3Range"));
    }
    // The median scatters more than the mean.
    EXPECT_GT(t.value({n}, "A2dot"), t.value({n}, "A2"));
  }
  // The median's efficiency tends to 2/π: Ã2 / A2 → √(π/2) up to d2 scaling.
  EXPECT_NEAR(t.value({499}, "A2dot") / t.value({499}, "A2"), std::sqrt(M_PI / 2), 0.01);
}

TEST(StructureTest, GaugeConstantsTendToD2AsSubgroupsGrow) {
  auto star = loadTable("tblMSAd2Star");
  auto df = loadTable("tblMSAdf");
  auto cd = loadTable("tblMSAd2cd");
  for (long m = 2; m <= 20; ++m) {
    for (long g = 2; g <= 20; ++g) {
      EXPECT_LT(star.value({m, g}, "d2Star"), star.value({m, g - 1}, "d2Star"));
      EXPECT_GT(star.value({m, g}, "d2Star"), cd.value({m}, "d2"));
      EXPECT_GE(df.value({m, g}, "df"), df.value({m, g - 1}, "df"));
    }
    // ν grows by about cd per subgroup.
    EXPECT_NEAR(df.value({m, 20}, "df") / 20, cd.value({m}, "cd"), 0.05 * cd.value({m}, "cd"));
  }
}

TEST(StructureTest, CriticalValuesMoveWithNAndLevel) {
  auto g = loadTable("tblGrubbs");
  const char* levels[] = {"Alpha010", "Alpha005", "Alpha0025", "Alpha001", "Alpha0005"};
  for (long n = 3; n <= 100; ++n) {
    for (int i = 1; i < 5; ++i) EXPECT_GT(g.value({n}, levels[i]), g.value({n}, levels[i - 1]));
    // G can never exceed (n − 1)/√n.
    EXPECT_LT(g.value({n}, "Alpha0005"), (n - 1) / std::sqrt(double(n)));
    if (n > 3) {
      EXPECT_GT(g.value({n}, "Alpha005"), g.value({n - 1}, "Alpha005"));
    }
  }
  auto ks = loadTable("tblKS");
  const char* ksLevels[] = {"Alpha020", "Alpha015", "Alpha010", "Alpha005", "Alpha001"};
  for (long n = 1; n <= 35; ++n) {
    for (int i = 1; i < 5; ++i)
      EXPECT_GT(ks.value({n}, ksLevels[i]), ks.value({n}, ksLevels[i - 1]));
    if (n > 1) {
      EXPECT_LT(ks.value({n}, "Alpha005"), ks.value({n - 1}, "Alpha005"));
    }
  }
  // At n = 35 the exact value meets Stephens' finite-sample form
  // 1.358 / (√n + 0.12 + 0.11/√n).
  double rn = std::sqrt(35.0);
  EXPECT_NEAR(ks.value({35}, "Alpha005"), 1.358 / (rn + 0.12 + 0.11 / rn), 0.0005);
  auto sign = loadTable("tblSign");
  for (long n = 4; n <= 90; ++n) {
    EXPECT_GE(sign.value({n}, "Alpha005"), sign.value({n - 1}, "Alpha005"));
    EXPECT_LE(sign.value({n}, "Alpha001"), sign.value({n}, "Alpha005"));
    EXPECT_LE(sign.value({n}, "Alpha010"), sign.value({n}, "Alpha025"));
  }
}

TEST(StructureTest, RankTablesAreSymmetricInTheSampleSizes) {
  auto mw = loadTable("tblMannWhitney");
  auto runs = loadTable("tblRuns");
  for (long a = 2; a <= 20; ++a)
    for (long b = 2; b <= 20; ++b) {
      EXPECT_EQ(mw.value({a, b}, "Alpha005"), mw.value({b, a}, "Alpha005"));
      EXPECT_LE(mw.value({a, b}, "Alpha005"), mw.value({a, b}, "Alpha010"));
      EXPECT_EQ(runs.value({a, b, 0}, "Alpha005"), runs.value({b, a, 0}, "Alpha005"));
      EXPECT_EQ(runs.value({a, b, 1}, "Alpha010"), runs.value({b, a, 1}, "Alpha010"));
      EXPECT_LE(runs.value({a, b, 0}, "Alpha005"), runs.value({a, b, 0}, "Alpha010"));
    }
}

}  // namespace coefdb_structure_test

namespace coefdb_structure_test {

// Every array in the catalogue exists with its runs and columns, is balanced
// (each level equally often in every column) and of strength 2 (every pair of
// columns shows each level pair equally often); two-level interaction tables
// name the column equal to the product of the two columns in ±1 coding.
TEST(StructureTest, OrthogonalArraysAreBalancedAndMatchTheCatalogue) {
  auto cat = loadTable("tblDOE");
  ASSERT_FALSE(cat.rows.empty());
  EXPECT_NE(cat.find({8, 2, 7}), nullptr);  // the dialog's default "L 8 (2^7)"
  for (const auto& c : cat.rows) {
    long trials = std::stol(c[0]), lv1 = std::stol(c[1]), f1 = std::stol(c[2]);
    long lv2 = c[3].empty() ? 0 : std::stol(c[3]), f2 = c[4].empty() ? 0 : std::stol(c[4]);
    long kind = std::stol(c[5]);
    std::string suffix = std::to_string(trials) + std::to_string(lv1) + std::to_string(f1) +
                         (lv2 ? std::to_string(lv2) + std::to_string(f2) : "");
    SCOPED_TRACE("tblL" + suffix);
    auto t = loadTable("tblL" + suffix);
    long k = f1 + f2;
    ASSERT_EQ(long(t.columns.size()), k + 2);
    ASSERT_EQ(long(t.rows.size()), trials);
    EXPECT_EQ(t.columns.back(), "I");
    std::vector<std::vector<int>> x(trials, std::vector<int>(k));
    for (long r = 0; r < trials; ++r) {
      EXPECT_EQ(std::stol(t.rows[r].back()), kind);
      for (long j = 0; j < k; ++j)
        x[r][j] = std::stoi(t.rows[r][t.col("F" + std::to_string(j + 1))]);
    }
    auto levelsOf = [&](long j) { return j < f1 ? lv1 : lv2; };
    for (long p = 0; p < k; ++p)
      for (long q = p + 1; q < k; ++q) {
        std::map<std::pair<int, int>, int> count;
        for (long r = 0; r < trials; ++r) ++count[{x[r][p], x[r][q]}];
        ASSERT_EQ(long(count.size()), levelsOf(p) * levelsOf(q))
            << "columns " << p + 1 << "," << q + 1;
        for (const auto& [pair, n] : count) EXPECT_EQ(n, trials / (levelsOf(p) * levelsOf(q)));
      }
    if (kind == 1) {
      auto inter = loadTable("tblI" + suffix);
      for (const auto& rec : inter.rows) {
        long p = std::stol(rec[0]);
        for (long q = 1; q <= k; ++q) {
          const std::string& cell = rec[inter.col("F" + std::to_string(q))];
          if (cell.empty()) continue;
          long c = std::stol(cell);
          for (long r = 0; r < trials; ++r)
            EXPECT_EQ((x[r][p - 1] == x[r][q - 1]) ? 1 : 2, x[r][c - 1])
                << p << "x" << q << " -> " << c;
        }
      }
      // Every pair of columns is listed once.
      long listed = 0;
      for (const auto& rec : inter.rows)
        for (size_t i = 1; i < rec.size(); ++i) listed += !rec[i].empty();
      EXPECT_EQ(listed, k * (k - 1) / 2);
    }
  }
}

}  // namespace coefdb_structure_test

namespace coefdb_structure_test {

TEST(StructureTest, NormalityOutlierAndDurbinWatsonKeys) {
  expectKeyGrid("tblWilkQ", {{3, 50}}, {"Alpha010", "Alpha050", "Alpha001"});
  expectKeyGrid("tblEppsPulley", {{8, 200}}, {"Alpha0050", "Alpha0025", "Alpha0010"});
  expectKeyGrid("tblNair", {{3, 100}},
                {"Alpha010", "Alpha005", "Alpha0025", "Alpha001", "Alpha0005"});
  expectKeyGrid("tblDixon1", {{3, 30}}, {"Alpha010", "Alpha005", "Alpha001", "Alpha0005"});
  expectKeyGrid("tblDixon2", {{3, 30}}, {"Alpha005", "Alpha001"});
  expectKeyGrid("tblOutlyingKurt", {{8, 100}}, {"Alpha005", "Alpha001"});
  expectKeyGrid("tblOutlyingSkew", {{8, 100}}, {"Alpha005", "Alpha001"});
  std::vector<std::string> dwFields;
  for (int k = 1; k <= 10; ++k)
    dwFields.push_back("dl" + std::to_string(k)), dwFields.push_back("du" + std::to_string(k));
  expectKeyGrid("tblDW", {{15, 200}}, dwFields);
  // The interpolating lookups need the end rows 8 and 5000.
  for (const char* t : {"tblSkew", "tblKurt"}) {
    EXPECT_NE(loadTable(t).find({8}), nullptr) << t;
    EXPECT_NE(loadTable(t).find({5000}), nullptr) << t;
  }
  // Every N from 8 to 50 has its full set of Shapiro-Wilk coefficients, which
  // fall with k and make a unit vector with their mirror images.
  auto w = loadTable("tblWilk");
  for (long n = 8; n <= 50; ++n) {
    double sum2 = 0;
    for (long k = 1; k <= n / 2; ++k) {
      double a = w.value({n, k}, "Wilk");
      sum2 += 2 * a * a;
      if (k > 1) {
        EXPECT_LT(a, w.value({n, k - 1}, "Wilk"));
      }
    }
    EXPECT_NEAR(sum2, 1.0, 1e-9) << n;
  }
}

TEST(StructureTest, NormalityOutlierAndDurbinWatsonOrdering) {
  auto q = loadTable("tblWilkQ");
  for (long n = 3; n <= 50; ++n) {
    EXPECT_LT(q.value({n}, "Alpha001"), q.value({n}, "Alpha050"));
    EXPECT_LT(q.value({n}, "Alpha050"), q.value({n}, "Alpha010"));
    if (n > 4) {
      EXPECT_GT(q.value({n}, "Alpha050"), q.value({n - 1}, "Alpha050"));
    }
  }
  auto skew = loadTable("tblSkew");
  auto kurt = loadTable("tblKurt");
  for (size_t i = 0; i < skew.rows.size(); ++i) {
    long n = std::stol(skew.rows[i][0]);
    EXPECT_LT(skew.value({n}, "Upper005"), skew.value({n}, "Alpha005"));
    EXPECT_LT(skew.value({n}, "Alpha005"), skew.value({n}, "Alpha001"));
    EXPECT_LT(kurt.value({n}, "Alpha095"), kurt.value({n}, "Alpha099"));
    if (i > 0) {
      EXPECT_LT(skew.value({n}, "Alpha005"), std::stod(skew.rows[i - 1][1]));
    }
  }
  auto ep = loadTable("tblEppsPulley");
  auto nair = loadTable("tblNair");
  auto d1 = loadTable("tblDixon1");
  auto d2 = loadTable("tblDixon2");
  for (long n = 8; n <= 200; ++n) {
    EXPECT_LT(ep.value({n}, "Alpha0050"), ep.value({n}, "Alpha0025"));
    EXPECT_LT(ep.value({n}, "Alpha0025"), ep.value({n}, "Alpha0010"));
  }
  for (long n = 4; n <= 100; ++n)
    EXPECT_GT(nair.value({n}, "Alpha001"), nair.value({n - 1}, "Alpha001"));
  for (long n = 3; n <= 30; ++n) {
    EXPECT_LT(d1.value({n}, "Alpha010"), d1.value({n}, "Alpha005"));
    EXPECT_LT(d1.value({n}, "Alpha001"), d1.value({n}, "Alpha0005"));
    // Two-sided 1% is the one-sided 0.5% point.
    EXPECT_DOUBLE_EQ(d2.value({n}, "Alpha001"), d1.value({n}, "Alpha0005"));
    EXPECT_GT(d2.value({n}, "Alpha005"), d1.value({n}, "Alpha005"));
  }
  auto dw = loadTable("tblDW");
  for (long n = 15; n <= 200; ++n)
    for (int k = 1; k <= 10; ++k) {
      std::string l = "dl" + std::to_string(k), u = "du" + std::to_string(k);
      EXPECT_LT(dw.value({n}, l), dw.value({n}, u));
      if (k > 1) {
        EXPECT_LT(dw.value({n}, l), dw.value({n}, "dl" + std::to_string(k - 1)));
      }
      if (n > 15) {
        EXPECT_GT(dw.value({n}, l), dw.value({n - 1}, l));
      }
    }
}

}  // namespace coefdb_structure_test
