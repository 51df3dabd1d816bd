// Descriptive statistics kernels against exact references.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/formula/functions/stat_kernels.h"

namespace platform::formula::stat {
namespace formula_functions_stat_descriptive_test {

// Relative distance, exact zeros compared absolutely.
double relativeError(double got, double want) {
  return want == 0 ? std::fabs(got) : std::fabs(got - want) / std::fabs(want);
}

::testing::AssertionResult near(const Value& got, double want, double tolerance = 1e-12) {
  if (!got.isNumber()) return ::testing::AssertionFailure() << "got an error value, want " << want;
  const double e = relativeError(got.asNumber(), want);
  if (e <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << got.asNumber() << " want " << want << " (relative error " << e << ")";
}

std::vector<double> offsetSample() {
  // NIST StRD NumAcc4's pattern: a large offset and tiny deviations.
  std::vector<double> v{10000000.2};
  for (int i = 0; i < 50; ++i) v.insert(v.end(), {10000000.1, 10000000.3});
  return v;
}

std::vector<double> scaled(double s, std::vector<double> v) {
  for (double& x : v) x *= s;
  return v;
}

const std::map<std::string, std::vector<double>>& samples() {
  static const std::map<std::string, std::vector<double>> m{
      {"small", {2, 4, 4, 4, 5, 5, 7, 9}},
      {"offset", offsetSample()},
      {"spread", {0.5, 1.25, 3, 7.75, 12, 0.01, 100, 42.5, 9, 3.3, 7.75}},
      {"tiny", scaled(1e-100, {3, 1, 4, 1, 5, 9, 2, 6})},
      {"huge", scaled(1e150, {3, 1, 4, 1, 5, 9, 2, 6, 5.5})},
  };
  return m;
}

struct Case {
  const char* sample;
  const char* function;
  double argument;
  double expected;
};

// Expected values: Python's fractions.Fraction on the exact double inputs (sums, moments,
// order statistics), with mpmath at 50 digits for square roots and logarithms:
//   var = sum((x - mean)^2) / (n - 1), devsq, avedev = sum(|x - mean|) / n,
//   geomean = exp(mean(log(x))), harmean = n / sum(1 / x),
//   skew = n / ((n-1)(n-2)) * sum(d^3) / s^3,
//   kurt = n(n+1) / ((n-1)(n-2)(n-3)) * sum(d^4) / s^4 - 3(n-1)^2 / ((n-2)(n-3)),
//   percentile k: h = (n-1)k, x[floor h] + frac(h) (x[floor h + 1] - x[floor h]) on sorted x,
//   trimmean 0.2: drop floor(0.2 n) rounded down to even, half at each end.
// The skewness of the offset sample is left out: it is 3e-10, a cancellation no double
// computation resolves to 12 digits.
const Case kCases[] = {
    {"small", "average", 0, 5.0},
    {"small", "devsq", 0, 3.2e+1},
    {"small", "var", 0, 4.5714285714285714},
    {"small", "varp", 0, 4.0},
    {"small", "stdev", 0, 2.1380899352993951},
    {"small", "stdevp", 0, 2.0},
    {"small", "avedev", 0, 1.5},
    {"small", "geomean", 0, 4.6032155960467367},
    {"small", "harmean", 0, 4.2017507294706128},
    {"small", "skew", 0, 8.1848755335679968e-1},
    {"small", "kurt", 0, 9.40625e-1},
    {"small", "median", 0, 4.5},
    {"small", "percentile", 0.1, 3.4000000000000001},
    {"small", "percentile", 0.9, 7.6000000000000003},
    {"small", "percentile", 0.33, 4.0},
    {"small", "quartile", 1, 4.0},
    {"small", "quartile", 3, 5.5},
    {"small", "trimmean", 0.2, 5.0},
    {"offset", "average", 0, 1.00000002e+7},
    {"offset", "devsq", 0, 1.0000000111758709},
    {"offset", "var", 0, 1.0000000111758709e-2},
    {"offset", "varp", 0, 9.9009902096620884e-3},
    {"offset", "stdev", 0, 1.0000000055879354e-1},
    {"offset", "stdevp", 0, 9.9503719577019272e-2},
    {"offset", "avedev", 0, 9.9009901552489664e-2},
    {"offset", "geomean", 0, 1.00000002e+7},
    {"offset", "harmean", 0, 1.0000000199999999e+7},
    {"offset", "kurt", 0, -2.0303030303030303},
    {"offset", "median", 0, 1.0000000199999999e+7},
    {"offset", "percentile", 0.1, 1.00000001e+7},
    {"offset", "percentile", 0.9, 1.0000000300000001e+7},
    {"offset", "percentile", 0.33, 1.00000001e+7},
    {"offset", "quartile", 1, 1.00000001e+7},
    {"offset", "quartile", 3, 1.0000000300000001e+7},
    {"offset", "trimmean", 0.2, 1.00000002e+7},
    {"spread", "average", 0, 1.7005454545454545e+1},
    {"spread", "devsq", 0, 8.9920372727272727e+3},
    {"spread", "var", 0, 8.9920372727272727e+2},
    {"spread", "varp", 0, 8.1745793388429752e+2},
    {"spread", "stdev", 0, 2.9986725851161665e+1},
    {"spread", "stdevp", 0, 2.8591221273046339e+1},
    {"spread", "avedev", 0, 1.9725289256198347e+1},
    {"spread", "geomean", 0, 3.6858631735135738},
    {"spread", "harmean", 0, 1.0584820777216955e-1},
    {"spread", "skew", 0, 2.5718106281201687},
    {"spread", "kurt", 0, 6.7577638346880978},
    {"spread", "median", 0, 7.75},
    {"spread", "percentile", 0.1, 5.0000000000000004e-1},
    {"spread", "percentile", 0.9, 4.2500000000000013e+1},
    {"spread", "percentile", 0.33, 3.09},
    {"spread", "quartile", 1, 2.125},
    {"spread", "quartile", 3, 1.05e+1},
    {"spread", "trimmean", 0.2, 9.6722222222222222},
    {"tiny", "average", 0, 3.8750000000000001e-100},
    {"tiny", "devsq", 0, 5.2875000000000002e-199},
    {"tiny", "var", 0, 7.5535714285714289e-200},
    {"tiny", "varp", 0, 6.6093750000000003e-200},
    {"tiny", "stdev", 0, 2.7483761439387129e-100},
    {"tiny", "stdevp", 0, 2.5708704751503916e-100},
    {"tiny", "avedev", 0, 2.125e-100},
    {"tiny", "geomean", 0, 2.9953451699808027e-100},
    {"tiny", "harmean", 0, 2.2464898595943838e-100},
    {"tiny", "skew", 0, 8.3350313853366595e-1},
    {"tiny", "kurt", 0, 2.7660580453699512e-1},
    {"tiny", "median", 0, 3.5000000000000001e-100},
    {"tiny", "percentile", 0.1, 1.0e-100},
    {"tiny", "percentile", 0.9, 6.9000000000000006e-100},
    {"tiny", "percentile", 0.33, 2.3100000000000002e-100},
    {"tiny", "quartile", 1, 1.75e-100},
    {"tiny", "quartile", 3, 5.2500000000000001e-100},
    {"tiny", "trimmean", 0.2, 3.8750000000000001e-100},
    {"huge", "average", 0, 4.0555555555555555e+150},
    {"huge", "devsq", 0, 5.5222222222222222e+301},
    {"huge", "var", 0, 6.9027777777777778e+300},
    {"huge", "varp", 0, 6.1358024691358024e+300},
    {"huge", "stdev", 0, 2.6273137950724077e+150},
    {"huge", "stdevp", 0, 2.4770552010675504e+150},
    {"huge", "avedev", 0, 2.0617283950617284e+150},
    {"huge", "geomean", 0, 3.2045780604078665e+150},
    {"huge", "harmean", 0, 2.4045338011064633e+150},
    {"huge", "skew", 0, 5.775169291652011e-1},
    {"huge", "kurt", 0, -1.4845034564963666e-2},
    {"huge", "median", 0, 3.9999999999999999e+150},
    {"huge", "percentile", 0.1, 9.9999999999999998e+149},
    {"huge", "percentile", 0.9, 6.6000000000000002e+150},
    {"huge", "percentile", 0.33, 2.64e+150},
    {"huge", "quartile", 1, 2.0e+150},
    {"huge", "quartile", 3, 5.5000000000000002e+150},
    {"huge", "trimmean", 0.2, 4.0555555555555555e+150},
};

Value evaluate(const Case& c, Sample x) {
  const std::string f = c.function;
  if (f == "average") return average(x);
  if (f == "devsq") return devsq(x);
  if (f == "var") return variance(x, true);
  if (f == "varp") return variance(x, false);
  if (f == "stdev") return standardDeviation(x, true);
  if (f == "stdevp") return standardDeviation(x, false);
  if (f == "avedev") return avedev(x);
  if (f == "geomean") return geomean(x);
  if (f == "harmean") return harmean(x);
  if (f == "skew") return skew(x);
  if (f == "kurt") return kurt(x);
  if (f == "median") return median(x);
  if (f == "percentile") return percentile(x, c.argument);
  if (f == "quartile") return quartile(x, c.argument);
  if (f == "trimmean") return trimmean(x, c.argument);
  return ErrorCode::Name;
}

TEST(StatDescriptive, MatchesExactReferences) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.sample) + " " + c.function + " " + std::to_string(c.argument));
    EXPECT_TRUE(near(evaluate(c, samples().at(c.sample)), c.expected));
  }
}

TEST(StatDescriptive, MillionValuesWithOffsetKeepFullPrecision) {
  // 10^6 values 1e9 + (i mod 10) / 10: mean 1e9 + 0.45 and population variance 0.0825 up to the
  // decimal rounding of the inputs; a one-pass sum of squares would lose every digit.
  std::vector<double> x(1000000);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = 1e9 + static_cast<double>(i % 10) / 10;
  EXPECT_TRUE(near(variance(x, false), 0.0825, 1e-6));
  EXPECT_TRUE(near(average(x), 1e9 + 0.45, 1e-15));
}

TEST(StatDescriptive, ErrorsOfTooSmallOrInvalidSamples) {
  const std::vector<double> none;
  const std::vector<double> one{3};
  const std::vector<double> three{1, 2, 3};
  const std::vector<double> flat{2, 2, 2, 2};
  const std::vector<double> withZero{1, 0, 3};
  struct Want {
    Value got;
    ErrorCode want;
  } cases[] = {
      {variance(one, true), ErrorCode::Div0},
      {variance(none, false), ErrorCode::Div0},
      {standardDeviation(one, true), ErrorCode::Div0},
      {average(none), ErrorCode::Div0},
      {devsq(none), ErrorCode::Num},
      {avedev(none), ErrorCode::Num},
      {geomean(withZero), ErrorCode::Num},
      {harmean(withZero), ErrorCode::Num},
      {geomean(none), ErrorCode::Num},
      {kurt(three), ErrorCode::Div0},
      {kurt(flat), ErrorCode::Div0},
      {skew(std::vector<double>{1, 2}), ErrorCode::Div0},
      {skew(flat), ErrorCode::Div0},
      {median(none), ErrorCode::Num},
      {percentile(three, -0.01), ErrorCode::Num},
      {percentile(three, 1.01), ErrorCode::Num},
      {percentile(none, 0.5), ErrorCode::Num},
      {quartile(three, 5), ErrorCode::Num},
      {quartile(three, -1), ErrorCode::Num},
      {trimmean(three, 1), ErrorCode::Num},
      {trimmean(three, -0.1), ErrorCode::Num},
      {mode(three), ErrorCode::NA},
      {mode(none), ErrorCode::NA},
      {rank(2.5, three, false), ErrorCode::NA},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(cases[i].got.isError());
    EXPECT_EQ(cases[i].got.asError(), cases[i].want);
  }
}

TEST(StatDescriptive, LegacyOrderStatistics) {
  const std::vector<double> x{7, 1, 3, 3, 9, 1, 5};
  // Quartile truncates its argument; quartiles 0 and 4 are the extremes.
  EXPECT_EQ(quartile(x, 1.9), quartile(x, 1));
  EXPECT_EQ(quartile(x, 0), Value(1.0));
  EXPECT_EQ(quartile(x, 4), Value(9.0));
  EXPECT_EQ(median(x), Value(3.0));
  EXPECT_EQ(median(std::vector<double>{4, 1, 3, 2}), Value(2.5));
  // The first of equally frequent values in the data's order.
  EXPECT_EQ(mode(x), Value(1.0));
  EXPECT_EQ(mode(std::vector<double>{3, 1, 1, 3, 2, 2, 2}), Value(2.0));
  // Ties share the best rank.
  EXPECT_EQ(rank(3, x, false), Value(4.0));
  EXPECT_EQ(rank(3, x, true), Value(3.0));
  EXPECT_EQ(rank(9, x, false), Value(1.0));
}

// Large samples keep their sort among the last few asked: columns asked in turn, more of them
// than are kept, and a column changed in one number, each get their own order statistics.
TEST(StatDescriptive, LargeSamplesAskedInTurnGetTheirOwnOrderStatistics) {
  const std::size_t n = kSharedSortMin + 1;  // 4097: the quartiles fall on numbers
  std::vector<std::vector<double>> columns;
  for (int k = 1; k <= 10; ++k) {
    std::vector<double> c(n);
    for (std::size_t i = 0; i < n; ++i) c[i] = k * static_cast<double>(n - i);  // k*n down to k
    columns.push_back(c);
  }
  // Closed form of the inclusive percentile p over k, 2k, ..., nk: k * (1 + (n - 1) * p), a
  // whole position here: k * 1025 at p = 1/4, k * 2049 at 1/2, k * 3073 at 3/4.
  for (int round = 0; round < 2; ++round)
    for (int k = 1; k <= 10; ++k) {
      const std::vector<double>& c = columns[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(quartile(c, 1), Value(k * 1025.0)) << k;
      EXPECT_EQ(median(c), Value(k * 2049.0)) << k;
      EXPECT_EQ(percentile(c, 0.75), Value(k * 3073.0)) << k;
    }
  columns[0][0] = -1;  // n replaced: -1, 1, 2, ..., n - 1
  EXPECT_EQ(quartile(columns[0], 1), Value(1024.0));
  EXPECT_EQ(median(columns[0]), Value(2048.0));
  EXPECT_EQ(quartile(columns[1], 3), Value(2 * 3073.0));
}

// A large sample changed in a few numbers after it was sorted (a cell of its column edited)
// comes sorted as a sort of its own numbers sorts it: the same numbers, bit for bit, in order.
TEST(StatDescriptive, ASampleChangedInAFewNumbersComesSortedAsItsOwnSort) {
  const std::size_t n = kSharedSortMin + 3;
  std::vector<double> base(n);
  for (std::size_t i = 0; i < n; ++i) base[i] = static_cast<double>((i * 7919) % 1000) - 500;  // repeats
  base[5] = 0.0;
  base[6] = -0.0;
  struct Change {
    const char* what;
    std::vector<std::pair<std::size_t, double>> cells;
  };
  const Change changes[] = {
      {"one raised past the rest", {{10, 1e9}}},
      {"one lowered past the rest", {{n - 1, -1e9}}},
      {"one to a number it holds already", {{20, 17.0}}},
      {"one to the same number", {{30, base[30]}}},
      {"0 to -0", {{5, -0.0}}},
      {"-0 to 0", {{6, 0.0}}},
      {"two swapped", {{1, base[2]}, {2, base[1]}}},
      {"eight, the first and the last among them", {{0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, -7}, {9, 1e300}, {11, -1e300}, {n - 1, 2.5}}},
      {"nine", {{0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, -7}, {9, 1e300}, {11, -1e300}, {12, 8}, {n - 1, 2.5}}},
  };
  auto bits = [](const std::vector<double>& v) {
    std::vector<std::uint64_t> out(v.size());
    std::memcpy(out.data(), v.data(), v.size() * sizeof(double));
    return out;
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    sortedSample(base);
    std::vector<double> x = base;
    for (const auto& [i, v] : c.cells) x[i] = v;
    const std::vector<double> got = *sortedSample(x);
    ASSERT_TRUE(std::is_sorted(got.begin(), got.end()));
    std::vector<std::uint64_t> want = bits(x), have = bits(got);
    std::sort(want.begin(), want.end());
    std::sort(have.begin(), have.end());
    EXPECT_EQ(have, want);  // the same numbers, each as often
  }
}

TEST(StatDescriptive, TrimmeanDropsAnEvenCountRoundedDown) {
  const std::vector<double> x{1, 2, 3, 4, 5, 6, 7, 8, 9, 100};
  EXPECT_EQ(trimmean(x, 0), Value(14.5));    // nothing trimmed
  EXPECT_EQ(trimmean(x, 0.1), Value(14.5));  // one value rounds down to none
  EXPECT_EQ(trimmean(x, 0.2), Value(5.5));   // one from each end
  EXPECT_EQ(trimmean(x, 0.39), Value(5.5));  // 3.9 -> 3 -> 2
  EXPECT_EQ(trimmean(x, 0.4), Value(5.5));   // 4 -> two from each end
  EXPECT_TRUE(near(trimmean(x, 0.4), 5.5));
}

TEST(StatDescriptive, FrequencyCountsInTheBinsOwnOrder) {
  const std::vector<double> data{79, 85, 78, 85, 50, 81, 95, 88, 97};
  const Array counts = frequency(data, std::vector<double>{70, 79, 89});
  ASSERT_EQ(counts.rows(), 4);
  ASSERT_EQ(counts.cols(), 1);
  const double want[] = {1, 2, 4, 2};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(counts.at(i, 0), Value(want[i]));
  // Unsorted bins keep their places; a repeated bin counts nothing.
  const Array unsorted = frequency(data, std::vector<double>{89, 70, 79, 70});
  const double want2[] = {4, 1, 2, 0, 2};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(unsorted.at(i, 0), Value(want2[i]));
  // No bins: one count of everything.
  const Array all = frequency(data, std::vector<double>{});
  ASSERT_EQ(all.rows(), 1);
  EXPECT_EQ(all.at(0, 0), Value(9.0));
}

TEST(StatPaired, MatchesExactReferences) {
  const std::vector<double> x{1.5, 2.5, 3.75, 4.0, 5.25, 6.5, 7.0, 8.125};
  const std::vector<double> y{10000000.3, 10000000.9, 10000001.4, 10000001.2,
                              10000002.2, 10000002.4, 10000003.1, 10000003.0};
  // Python fractions on the exact doubles (mpmath 50 digits for the roots):
  //   correl = sxy / sqrt(sxx syy), covar = sxy / n, slope = sxy / sxx,
  //   intercept = my - slope mx, steyx = sqrt((syy - sxy^2 / sxx) / (n - 2)).
  EXPECT_TRUE(near(correl(x, y), 0.97759361161573498));
  EXPECT_TRUE(near(rsq(y, x), 0.95568926947189649));
  EXPECT_TRUE(near(covar(x, y), 1.9958984370459802));
  EXPECT_TRUE(near(slope(y, x), 0.43266472601959963));
  EXPECT_TRUE(near(intercept(y, x), 9999999.7235406197, 1e-15));
  EXPECT_TRUE(near(steyx(y, x), 0.23105237254540494));
  EXPECT_TRUE(near(forecast(9, y, x), 10000003.617523154, 1e-15));
}

TEST(StatPaired, Errors) {
  const std::vector<double> flat{1, 1, 1};
  const std::vector<double> y{1, 2, 3};
  EXPECT_EQ(correl(flat, y), Value(ErrorCode::Div0));
  EXPECT_EQ(slope(y, flat), Value(ErrorCode::Div0));
  EXPECT_EQ(steyx(std::vector<double>{1, 2}, std::vector<double>{1, 2}), Value(ErrorCode::Div0));
  EXPECT_EQ(covar(std::vector<double>{}, std::vector<double>{}), Value(ErrorCode::Div0));
}

}  // namespace formula_functions_stat_descriptive_test
}  // namespace platform::formula::stat
