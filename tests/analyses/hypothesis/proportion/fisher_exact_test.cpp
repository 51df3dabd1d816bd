// Fisher's exact test as the two-proportion report computes it: one-sided tails against R,
// the two-sided distance rule against an exact rational evaluation written here, keywords,
// errors, and margins of a million.

#include "analyses/hypothesis/proportion/Dorn_FisherExact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <stdexcept>
#include <string>

namespace proportion_fisher_exact_test {

using Dorn_HypoEsti::FisherExactP;
using Rational = boost::multiprecision::cpp_rational;
using Integer = boost::multiprecision::cpp_int;

double P(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, const char* tail) {
  return std::get<double>(FisherExactP(a, b, c, d, tail));
}

Integer Choose(std::int64_t n, std::int64_t k) {
  if (k < 0 || k > n) return 0;
  Integer r = 1;
  for (std::int64_t i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

// The two-sided rule in exact arithmetic: the law of the table's first smallest cell of a, c,
// b, d (margins fixed), summed over the values at least as far from its expected count as the
// observed one.
double TwoSidedExactly(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  const std::int64_t m = std::min({a, b, c, d});
  const std::int64_t R = (a == m || b == m) ? a + b : c + d;
  const std::int64_t C = (a == m || c == m) ? a + c : b + d;
  const std::int64_t N = a + b + c + d;
  const Rational E(Integer(R) * C, Integer(N));
  const Rational distance = abs(Rational(m) - E);
  Rational sum = 0;
  for (std::int64_t k = 0; k <= std::min(R, C); ++k)
    if (abs(Rational(k) - E) >= distance) sum += Rational(Choose(C, k) * Choose(N - C, R - k), Choose(N, R));
  return static_cast<double>(sum);
}

struct Table {
  std::int32_t a, b, c, d;
  double lower, upper;  // R 4.2.2: fisher.test(matrix(c(a, b, c, d), 2, byrow = TRUE), alternative = "less" / "greater")
};

// The tables of the test's worked examples, and the two-proportion reports' tables below.
const Table kTables[] = {
    {3, 1, 1, 3, 0.98571428571428577, 0.24285714285714288},
    {1, 1, 2, 0, 0.50000000000000011, 1},
    {3, 10, 10, 100, 0.9681980005801718, 0.14101410795446223},
    {10, 2, 3, 15, 0.99998451901868612, 0.00046518094336290585},
    {0, 5, 0, 7, 1, 1},
    {2, 2, 2, 2, 0.75714285714285712, 0.75714285714285712},
    {30, 30, 10, 20, 0.95868348920359192, 0.1006652196666324},
    {45, 62, 15, 8, 0.036558386723923732, 0.98806384952832649},
    {22, 18, 3, 12, 0.99666221521214604, 0.020055383442446433},
};

TEST(FisherExactP, OneSidedTailsAgreeWithRAndBothSidesWithTheDistanceRule) {
  for (const Table& t : kTables) {
    SCOPED_TRACE(std::to_string(t.a) + " " + std::to_string(t.b) + " / " + std::to_string(t.c) + " " +
                 std::to_string(t.d));
    EXPECT_NEAR(P(t.a, t.b, t.c, t.d, "l"), t.lower, 1e-13);
    EXPECT_NEAR(P(t.a, t.b, t.c, t.d, "r"), t.upper, 1e-13);
    EXPECT_NEAR(P(t.a, t.b, t.c, t.d, "2"), TwoSidedExactly(t.a, t.b, t.c, t.d), 1e-13);
  }
  // The worked examples' two-sided values, to six decimals; by distance from the expected
  // count 0 2 / 2 3 gives 11/21, where R's rule by probability gives 1.
  EXPECT_NEAR(P(3, 1, 1, 3, "2"), 0.485714, 5e-7);
  EXPECT_NEAR(P(3, 10, 10, 100, "2"), 0.141014, 5e-7);
  EXPECT_NEAR(P(10, 2, 3, 15, "2"), 0.000537, 5e-7);
  EXPECT_NEAR(P(0, 2, 2, 3, "2"), 0.5238095238095238, 1e-13);
  // Exactly 1 without the law: the smallest cell at its expected count, an upper tail from 0.
  EXPECT_EQ(P(2, 2, 2, 2, "2"), 1.0);
  EXPECT_EQ(P(0, 5, 0, 7, "2"), 1.0);
  EXPECT_EQ(P(0, 5, 0, 7, "r"), 1.0);
  EXPECT_NEAR(P(1, 1, 2, 0, "r"), 1.0, 1e-15);
  EXPECT_NEAR(P(1, 1, 2, 0, "2"), 1.0, 1e-15);
}

TEST(FisherExactP, KeywordsInAnyCaseAndErrors) {
  EXPECT_EQ(P(3, 1, 1, 3, "LEFT"), P(3, 1, 1, 3, "l"));
  EXPECT_EQ(P(3, 1, 1, 3, "R"), P(3, 1, 1, 3, "right"));
  for (const char* both : {"2-TAIL", "Both", "2tail", "2t"}) EXPECT_EQ(P(3, 1, 1, 3, both), P(3, 1, 1, 3, "2"));
  EXPECT_EQ(P(3, 1, 1, 3, ""), P(3, 1, 1, 3, "l"));
  EXPECT_EQ(FisherExactP(3, 1, 1, 3), FisherExactP(3, 1, 1, 3, "l"));
  EXPECT_EQ(std::get<std::string>(FisherExactP(3, 1, 1, 3, "two")), "#BadType");
  // A negative count fails before the keyword is read; four zeros have no expected count.
  for (const char* tail : {"l", "r", "2", "two"}) EXPECT_THROW(FisherExactP(3, -1, 1, 3, tail), std::domain_error);
  EXPECT_THROW(FisherExactP(0, 0, 0, 0, "2"), std::domain_error);
  EXPECT_THROW(FisherExactP(2147483647, 1, 0, 0, "l"), std::domain_error);
}

// Tails far below the rounding of 1 are summed themselves, not taken as 1 minus the other
// tail (R 4.2.2's fisher.test as in kTables).
TEST(FisherExactP, TailsFarBelowTheRoundingOfOne) {
  // The first cell is the smallest count, far above its expected count 0.0016.
  EXPECT_NEAR(P(20, 20, 20, 1000000, "r"), 4.6164933846849829e-80, 1e-9 * 4.6164933846849829e-80);
  // It lies above the smallest count 9 and far below its expected count 55.5.
  EXPECT_NEAR(P(10, 100, 101, 9, "l"), 2.4483871159344208e-39, 1e-9 * 2.4483871159344208e-39);
}

// Margins of a million: every term of the tails is summed, the outermost far below the
// double range (they add nothing), and the tails agree with R 4.2.2's
// phyper(499000, 1e6, 1e6, 1e6) and phyper(500999, 1e6, 1e6, 1e6, lower.tail = FALSE), both
// 0.0023492156322288582 by symmetry, and phyper(501000, 1e6, 1e6, 1e6).
TEST(FisherExactP, MarginsOfAMillion) {
  const double expected = 0.0023492156322288582;
  // The first cell at the table's smallest count: the lower tail from it down to 0.
  EXPECT_NEAR(P(499000, 501000, 501000, 499000, "l"), expected, 1e-9 * expected);
  // Above it: the upper tail from the largest table down, whose first term underflows.
  EXPECT_NEAR(P(501000, 499000, 499000, 501000, "r"), expected, 1e-9 * expected);
  EXPECT_NEAR(P(501000, 499000, 499000, 501000, "l"), 0.99767145137293112, 1e-12);
}

}  // namespace proportion_fisher_exact_test
