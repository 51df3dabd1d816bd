// The two-level factorial catalogue: the search against the published
// minimum-aberration fractions, and the committed tables checked run by run
// for what the design dialog and the design sheet rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>

#include "tables_fixture.h"
#include "tools/coefgen/lib/doe2k.h"

namespace dk = coefgen::doe2k;
using coeftest::loadTable;

namespace coefdb_doe2k_test {

// Word-length patterns (A3, A4, ...) of the fractions of Box, Hunter & Hunter
// (2005) Table 6.22 and Montgomery Table 8.14, worked out from the
// books' defining relations; for 16 to 64 runs they are the minimum-aberration
// patterns of Chen, Sun & Wu (1993), "A catalogue of two-level and
// three-level fractional factorial designs with small runs".
struct Known {
  int k, m;
  const char* resolution;
  std::vector<int> pattern;  // from A3 on; omitted trailing entries are 0
};
const std::vector<Known> kKnown = {
    {3, 2, "III", {1}},
    {4, 3, "IV", {0, 1}},
    {5, 3, "III", {2, 1}},
    {6, 3, "III", {4, 3}},
    {7, 3, "III", {7, 7, 0, 0, 1}},
    {5, 4, "V", {0, 0, 1}},
    {6, 4, "IV", {0, 3}},
    {7, 4, "IV", {0, 7}},
    {8, 4, "IV", {0, 14, 0, 0, 0, 1}},
    {9, 4, "III", {4, 14, 8, 0, 4, 1}},
    {6, 5, "VI", {0, 0, 0, 1}},
    {7, 5, "IV", {0, 1, 2}},
    {8, 5, "IV", {0, 3, 4}},
    {9, 5, "IV", {0, 6, 8, 0, 0, 1}},
    {10, 5, "IV", {0, 10, 16, 0, 0, 5}},
    {7, 6, "VII", {0, 0, 0, 0, 1}},
    {8, 6, "V", {0, 0, 2, 1}},
    {9, 6, "IV", {0, 1, 4, 2}},
    {9, 7, "VI", {0, 0, 0, 3}},
    {10, 7, "V", {0, 0, 3, 3, 1}},
};

std::vector<int> tail(const std::vector<int>& wlp, int k) {
  std::vector<int> t(wlp.begin() + 3, wlp.end());
  t.resize(k - 2, 0);
  return t;
}

TEST(Doe2kSearchTest, ReproducesTheCatalogueResolutionsAndPatterns) {
  for (const auto& c : kKnown) {
    SCOPED_TRACE("2^(" + std::to_string(c.k) + "-" + std::to_string(c.k - c.m) + ")");
    auto r = dk::searchMinimumAberration(c.k, c.m, 0);
    EXPECT_TRUE(r.exhaustive);
    EXPECT_EQ(dk::romanNumeral(dk::resolution(r.fraction)), c.resolution);
    std::vector<int> want = c.pattern;
    want.resize(c.k - 2, 0);
    EXPECT_EQ(tail(dk::wordLengthPattern(r.fraction), c.k), want);
    // The book's generators give the same pattern: the catalogue design is a
    // minimum-aberration design.
    auto book = dk::catalogueGenerators(c.k, c.m);
    ASSERT_FALSE(book.empty());
    EXPECT_EQ(tail(dk::wordLengthPattern(dk::fractionFromGenerators(c.k, c.m, book)), c.k), want);
  }
}

TEST(Doe2kSearchTest, AMinimumAberrationDesignBeatsAWorseFraction) {
  // 2^(7-2) with F = ABC, G = ABD has three words of length 4 (ABCF, ABDG,
  // CDFG); the minimum-aberration one has a single word of length 4.
  auto poor = dk::fractionFromGenerators(7, 5, {"ABC", "ABD"});
  EXPECT_EQ(tail(dk::wordLengthPattern(poor), 7), (std::vector<int>{0, 3, 0, 0, 0}));
  auto best = dk::searchMinimumAberration(7, 5, 0).fraction;
  EXPECT_EQ(dk::wordLengthPattern(best)[4], 1);
  // The textbook half fractions: the single word of all k letters.
  for (int k = 3; k <= 8; ++k)
    EXPECT_EQ(dk::resolution(dk::searchMinimumAberration(k, k - 1, 0).fraction), k);
}

// ---- the committed tables ----

struct Key {
  int k, n, b;
  bool operator<(const Key& o) const { return std::tie(k, n, b) < std::tie(o.k, o.n, o.b); }
};

// The Design texts of every key, in Rank order, with their ranks checked.
const std::map<Key, std::vector<std::string>>& designs() {
  static const auto all = [] {
    std::map<Key, std::vector<std::string>> out;
    auto t = loadTable("tblDOE2k");
    std::map<Key, int> lastRank;
    for (const auto& r : t.rows) {
      Key key{std::stoi(r[0]), std::stoi(r[1]), std::stoi(r[2])};
      int rank = std::stoi(r[3]);
      EXPECT_EQ(rank, ++lastRank[key]) << "ranks run 1, 2, ... in stored order";
      out[key].push_back(r[4]);
    }
    return out;
  }();
  return all;
}

// A run as a bit set of upper levels, checking the text's layout on the way.
std::uint32_t levels(const std::string& design, int k) {
  EXPECT_NE(design.front(), ' ');
  EXPECT_EQ(int(design.size()), k + 2) << design;
  std::uint32_t up = 0;
  for (int j = 0; j < k; ++j) {
    char c = design[2 + j];
    EXPECT_TRUE(c == 'A' || c == '-') << design;
    if (c == 'A') up |= 1u << j;
  }
  return up;
}

// ±1 contrast of an effect at a run: +1 when an even number of its factors are low.
int contrast(std::uint32_t effect, std::uint32_t up) {
  return __builtin_popcount(effect & ~up) % 2 ? -1 : 1;
}

std::vector<std::string> split(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  size_t at = 0;
  while (true) {
    size_t next = s.find(sep, at);
    out.push_back(s.substr(at, next - at));
    if (next == std::string::npos) return out;
    at = next + sep.size();
  }
}

TEST(Doe2kTablesTest, CatalogueOffersEveryFactorCountWithItsRunsAndResolutions) {
  auto total = loadTable("tblDOE2KTotal");
  std::map<int, std::vector<int>> runs;
  for (const auto& r : total.rows) {
    int k = std::stoi(r[0]), n = std::stoi(r[1]);
    runs[k].push_back(n);
    int p = k - __builtin_ctz(unsigned(n));
    EXPECT_EQ(r[total.col("Fraction")], p ? "1/" + std::to_string(1 << p) : "Full");
    // The run list pads Fraction to 6 and Resolution to 4 characters.
    EXPECT_LE(r[total.col("Fraction")].size(), 6u);
    EXPECT_FALSE(r[total.col("Resolution")].empty());
    EXPECT_LE(r[total.col("Resolution")].size(), 4u);
    if (!p) {
      EXPECT_EQ(r[total.col("Resolution")], "Full");
    }
  }
  // 2 to 15 factors; every power of two from the smallest exceeding k (at
  // least 4) up to 128 or the full design.
  for (int k = 2; k <= 15; ++k) {
    std::vector<int> want;
    for (int n = 4; n <= 128; n *= 2)
      if (n > k && n <= (1 << k)) want.push_back(n);
    EXPECT_EQ(runs[k], want) << k;
  }
  for (const auto& c : kKnown) {
    const auto* r = total.find({c.k, 1L << c.m});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ((*r)[total.col("Resolution")], c.resolution) << c.k << " in " << (1 << c.m);
  }
  // The largest designs of the catalogue: 2^(8-1) VIII, 2^(11-4) V, 2^(15-8) IV,
  // 2^(15-11) III (Montgomery Table 8.14 and the maximal resolutions of 128 runs).
  EXPECT_EQ((*total.find({8, 128}))[3], "VIII");
  EXPECT_EQ((*total.find({11, 128}))[3], "V");
  EXPECT_EQ((*total.find({12, 128}))[3], "IV");
  EXPECT_EQ((*total.find({15, 128}))[3], "IV");
  EXPECT_EQ((*total.find({15, 16}))[3], "III");
}

TEST(Doe2kTablesTest, EveryDesignIsBalancedOrthogonalAndOfItsResolution) {
  auto total = loadTable("tblDOE2KTotal");
  for (const auto& [key, rows] : designs()) {
    SCOPED_TRACE(std::to_string(key.k) + " factors, " + std::to_string(key.n) + " runs, " +
                 std::to_string(key.b) + " blocks");
    ASSERT_EQ(int(rows.size()), key.n);
    std::vector<std::uint32_t> up;
    std::map<std::string, int> blockSize;
    std::string lastLabel;
    for (const auto& d : rows) {
      up.push_back(levels(d, key.k));
      std::string label = d.substr(0, 2);
      EXPECT_GE(label, lastLabel) << "blocks in ascending order";
      lastLabel = label;
      ++blockSize[label];
    }
    ASSERT_EQ(int(blockSize.size()), key.b);
    int expectLabel = 1;
    for (const auto& [label, size] : blockSize) {
      EXPECT_EQ(std::stoi(label), expectLabel++);
      EXPECT_EQ(size, key.n / key.b);
    }
    EXPECT_EQ(int(std::set<std::uint32_t>(up.begin(), up.end()).size()), key.n) << "distinct runs";
    // Balance and pairwise orthogonality of the factor columns.
    for (int i = 0; i < key.k; ++i) {
      int sum = 0;
      for (auto u : up) sum += contrast(1u << i, u);
      EXPECT_EQ(sum, 0) << "factor " << i;
      for (int j = i + 1; j < key.k; ++j) {
        int cross = 0;
        for (auto u : up) cross += contrast((1u << i) | (1u << j), u);
        EXPECT_EQ(cross, 0) << "factors " << i << ", " << j;
      }
    }
    // The shortest word: the smallest set of factors whose contrast is
    // constant over the runs (none for a full design).
    if (key.b != 1) continue;
    int shortest = 0;
    for (std::uint32_t e = 1; e < (1u << key.k); ++e) {
      int len = __builtin_popcount(e);
      if (shortest && len >= shortest) continue;
      int s = 0;
      for (auto u : up) s += contrast(e, u);
      if (std::abs(s) == key.n) shortest = len;
    }
    std::string res = (*total.find({key.k, key.n}))[3];
    EXPECT_EQ(res, shortest ? dk::romanNumeral(shortest) : "Full");
  }
}

TEST(Doe2kTablesTest, BlocksConfoundNoMainEffectAndTwoFactorInteractionsOnlyWhenForced) {
  auto alias = loadTable("tblDOE2KAlias");
  for (const auto& [key, rows] : designs()) {
    if (key.b == 1) continue;
    SCOPED_TRACE(std::to_string(key.k) + " factors, " + std::to_string(key.n) + " runs, " +
                 std::to_string(key.b) + " blocks");
    std::vector<std::uint32_t> up;
    std::vector<std::string> label;
    for (const auto& d : rows) up.push_back(levels(d, key.k)), label.push_back(d.substr(0, 2));
    // An effect is confounded with blocks when its contrast is constant in
    // every block; it is clear when it sums to 0 in every block.
    auto state = [&](std::uint32_t e) {
      std::map<std::string, std::pair<int, int>> sums;  // block → (sum, size)
      for (size_t i = 0; i < up.size(); ++i) {
        auto& s = sums[label[i]];
        s.first += contrast(e, up[i]);
        ++s.second;
      }
      bool clear = true, confounded = true;
      for (const auto& [label, s] : sums) {
        clear = clear && s.first == 0;
        confounded = confounded && std::abs(s.first) == s.second;
      }
      return clear ? 0 : (confounded ? 1 : 2);
    };
    for (int j = 0; j < key.k; ++j) EXPECT_EQ(state(1u << j), 0) << "main effect " << j;
    int twoFactor = 0;
    for (int i = 0; i < key.k; ++i)
      for (int j = i + 1; j < key.k; ++j) {
        int s = state((1u << i) | (1u << j));
        EXPECT_NE(s, 2) << "a regular blocking confounds an effect wholly or not at all";
        twoFactor += s == 1;
      }
    const auto* a = alias.find({key.k, key.n, key.b});
    ASSERT_NE(a, nullptr);
    std::string notice = (*a)[alias.col("Notice")];
    std::string res = (*a)[alias.col("Resolution")];
    if (res != "B:III") {
      EXPECT_EQ(notice, twoFactor ? "2" : "1");
    } else {
      EXPECT_EQ(notice, "3");
    }
    // Every block generator named is confounded with blocks.
    for (const auto& g : split((*a)[alias.col("BlockGenerator")], ", "))
      EXPECT_EQ(state(dk::parseEffect(g)), 1) << g;
  }
  // Where a blocking clear of two-factor interactions exists the catalogue
  // uses it: a brute-force look over every set of generators of the small
  // designs finds none for the blockings marked "2".
  for (const auto& r : alias.rows) {
    int k = std::stoi(r[0]), n = std::stoi(r[1]), b = std::stoi(r[2]);
    if (b == 1 || n > 32 || r[alias.col("Notice")] != "2") continue;
    SCOPED_TRACE(std::to_string(k) + " factors, " + std::to_string(n) + " runs, " +
                 std::to_string(b) + " blocks");
    int m = __builtin_ctz(unsigned(n)), q = __builtin_ctz(unsigned(b));
    dk::Fraction f;
    if (k == m) {
      f = dk::fractionFromGenerators(k, m, {});
    } else {
      std::vector<std::string> gens;
      for (const auto& g : split(r[alias.col("DesignGenerator")], ", "))
        gens.push_back(g.substr(4));
      f = dk::fractionFromGenerators(k, m, gens);
    }
    std::vector<bool> bad(n, false);  // vectors holding a main effect or a two-factor interaction
    for (int i = 0; i < k; ++i) {
      bad[f.columns[i]] = true;
      for (int j = i + 1; j < k; ++j) bad[f.columns[i] ^ f.columns[j]] = true;
    }
    bool clearOne = false;
    std::function<void(int, unsigned, std::vector<unsigned>)> walk =
        [&](int d, unsigned from, std::vector<unsigned> span) {
          if (clearOne) return;
          if (d == q) {
            clearOne = true;
            return;
          }
          for (unsigned g = from; g < unsigned(n); ++g) {
            if (std::find(span.begin(), span.end(), g) != span.end()) continue;
            std::vector<unsigned> next = span;
            bool ok = true;
            for (unsigned s : span) ok = ok && !bad[s ^ g], next.push_back(s ^ g);
            if (ok) walk(d + 1, g + 1, next);
          }
        };
    walk(0, 1, {0u});
    EXPECT_FALSE(clearOne);
  }
}

TEST(Doe2kTablesTest, AliasRowsReadAsTheDialogAndTheSheetReadThem) {
  auto alias = loadTable("tblDOE2KAlias");
  std::set<Key> aliasKeys;
  for (const auto& r : alias.rows) {
    Key key{std::stoi(r[0]), std::stoi(r[1]), std::stoi(r[2])};
    SCOPED_TRACE(std::to_string(key.k) + " factors, " + std::to_string(key.n) + " runs, " +
                 std::to_string(key.b) + " blocks");
    EXPECT_TRUE(aliasKeys.insert(key).second) << "one row per key";
    ASSERT_TRUE(designs().count(key)) << "design rows for every alias row";
    const std::string& term = r[alias.col("Term")];
    ASSERT_FALSE(term.empty());
    ASSERT_EQ(term.back(), ',');
    auto terms = split(term.substr(0, term.size() - 1), ",");
    // One term per alias set clear of blocks: the model with the constant and
    // the block columns is saturated.
    EXPECT_EQ(int(terms.size()), key.n - key.b);
    for (int j = 0; j < key.k; ++j) EXPECT_EQ(terms[j], std::string(1, char('A' + j)));
    for (size_t i = key.k; i < terms.size(); ++i) EXPECT_GE(terms[i].size(), 2u);
    // Their contrasts are pairwise orthogonal and clear of every block: the
    // model matrix of the terms and blocks has full rank.
    std::vector<std::uint32_t> up;
    std::vector<int> block;
    for (const auto& d : designs().at(key))
      up.push_back(levels(d, key.k)), block.push_back(std::stoi(d.substr(0, 2)));
    std::vector<std::vector<int>> x;
    for (const auto& t : terms) {
      std::vector<int> col;
      for (auto u : up) col.push_back(contrast(dk::parseEffect(t), u));
      x.push_back(col);
    }
    for (size_t i = 0; i < x.size(); ++i) {
      for (int bl = 1; bl <= key.b; ++bl) {
        int s = 0;
        for (int r2 = 0; r2 < key.n; ++r2) s += block[r2] == bl ? x[i][r2] : 0;
        EXPECT_EQ(s, 0) << terms[i] << " in block " << bl;
      }
      for (size_t j = i + 1; j < x.size(); ++j)
        EXPECT_EQ(std::inner_product(x[i].begin(), x[i].end(), x[j].begin(), 0), 0)
            << terms[i] << " " << terms[j];
    }
    std::string res = r[alias.col("Resolution")];
    bool full = key.k == __builtin_ctz(unsigned(key.n));
    if (key.b == 1) {
      EXPECT_EQ(res, full ? "" : (*loadTable("tblDOE2KTotal").find({key.k, key.n}))[3]);
    } else {
      EXPECT_EQ(res.substr(0, 2), "B:");
    }
    EXPECT_EQ(r[alias.col("DesignGenerator")].empty(), full);
    EXPECT_EQ(r[alias.col("BlockGenerator")].empty(), key.b == 1);
    EXPECT_NE(std::string("1234").find(r[alias.col("Notice")]), std::string::npos);
  }
  // Every design has its unblocked row.
  for (const auto& r : loadTable("tblDOE2KTotal").rows)
    EXPECT_TRUE(aliasKeys.count({std::stoi(r[0]), std::stoi(r[1]), 1}));
}

TEST(Doe2kTablesTest, AliasSetsOfTheTextbookQuarterFraction) {
  // 2^(6-2) IV with E = ABC, F = BCD: I = ABCE = BCDF = ADEF; the alias sets
  // up to three-factor interactions as Montgomery lists them (Table 8.x,
  // "alias structure for the 2^(6-2) IV design").
  auto alias = loadTable("tblDOE2KAlias");
  const auto* r = alias.find({6, 16, 1});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ((*r)[alias.col("DesignGenerator")], "E = ABC, F = BCD");
  std::set<std::set<std::string>> got;
  for (const auto& set : split((*r)[alias.col("AliasStructure")], "; ")) {
    auto members = split(set, " + ");
    got.insert({members.begin(), members.end()});
  }
  const std::set<std::set<std::string>> book = {{"A", "BCE", "DEF"},
                                                {"B", "ACE", "CDF"},
                                                {"C", "ABE", "BDF"},
                                                {"D", "BCF", "AEF"},
                                                {"E", "ABC", "ADF"},
                                                {"F", "BCD", "ADE"},
                                                {"AB", "CE"},
                                                {"AC", "BE"},
                                                {"AD", "EF"},
                                                {"AE", "BC", "DF"},
                                                {"AF", "DE"},
                                                {"BD", "CF"},
                                                {"BF", "CD"},
                                                {"ABD", "CDE", "ACF", "BEF"},
                                                {"ACD", "BDE", "ABF", "CEF"}};
  EXPECT_EQ(got, book);
  // The usable terms take the first of each set.
  EXPECT_EQ((*r)[alias.col("Term")], "A,B,C,D,E,F,AB,AC,AD,AE,AF,BD,BF,ABD,ABF,");
  // The 2^3 in two blocks confounds ABC with blocks (the textbook blocking).
  const auto* blocked = alias.find({3, 8, 2});
  ASSERT_NE(blocked, nullptr);
  EXPECT_EQ((*blocked)[alias.col("BlockGenerator")], "ABC");
  EXPECT_EQ((*blocked)[alias.col("Term")], "A,B,C,AB,AC,BC,");
  EXPECT_EQ((*blocked)[alias.col("Resolution")], "B:Full");
  EXPECT_EQ((*blocked)[alias.col("Notice")], "1");
  // 2^(7-4) III: every main effect is aliased with three two-factor interactions.
  const auto* sat = alias.find({7, 8, 1});
  ASSERT_NE(sat, nullptr);
  EXPECT_EQ((*sat)[alias.col("Notice")], "3");
  EXPECT_EQ((*sat)[alias.col("Term")], "A,B,C,D,E,F,G,");
  for (const auto& set : split((*sat)[alias.col("AliasStructure")], "; ")) {
    auto members = split(set, " + ");
    EXPECT_EQ(std::count_if(members.begin(), members.end(),
                            [](const std::string& s) { return s.size() == 2; }),
              3)
        << set;
  }
}

TEST(Doe2kTablesTest, BlockListsFollowTheBasicDesign) {
  auto list = loadTable("tblDOE2KBlockList");
  std::map<std::pair<int, int>, std::set<int>> basic;
  for (const auto& [key, rows] : designs()) basic[{key.k, key.n}].insert(key.b);
  std::map<std::tuple<int, int, int>, std::vector<int>> offered;
  for (const auto& r : list.rows)
    offered[{std::stoi(r[0]), std::stoi(r[1]), std::stoi(r[2])}].push_back(std::stoi(r[3]));
  for (const auto& [design, blocks] : basic) {
    auto [k, n] = design;
    for (int rep = 1; rep <= 10; ++rep) {
      const auto& got = offered[{k, n, rep}];
      ASSERT_FALSE(got.empty()) << k << " " << n << " " << rep;
      EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
      for (int B : got) {
        int g = std::gcd(B, rep);
        EXPECT_TRUE(blocks.count(B / g)) << "the basic block count has its design";
        EXPECT_FALSE(B / g > rep / g && rep / g > 1) << "blocks the sheet cannot gather";
      }
      // Each replicate as its own block is always offered, and so is every
      // blocking of the design with one replicate.
      EXPECT_TRUE(std::count(got.begin(), got.end(), rep));
      if (rep == 1) {
        EXPECT_EQ(std::set<int>(got.begin(), got.end()), blocks);
      }
    }
  }
  // 2^3 in 8 runs blocks into 1, 2 or 4; with three replicates 4 blocks would
  // need each block to mix basic blocks, 3 blocks are the replicates, 6 and 12
  // are three copies of the 2- and 4-block designs.
  EXPECT_EQ((offered[{3, 8, 3}]), (std::vector<int>{1, 2, 3, 6, 12}));
  EXPECT_EQ((offered[{3, 8, 2}]), (std::vector<int>{1, 2, 4, 8}));
  // The saturated 2^(15-11) cannot be blocked without confounding a main effect.
  EXPECT_EQ((basic[{15, 16}]), (std::set<int>{1}));
}

}  // namespace coefdb_doe2k_test
