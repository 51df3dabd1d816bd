#pragma once
// A fit of k regressors as a reference computed it, and the check of every table of the
// report that the multiple, polynomial and autoregression reports share (multi_tables.h) against
// it: LinEst's output, the regression statistics, the analysis of variance, the t tests and
// their limits, the standardised coefficients, the partial F tests, the partial determination,
// the reduced models, the Durbin-Watson statistic and every row's prediction limits.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/formula/value.h"
#include "platform/sheet/worksheet.h"
#include "reg_fixture.h"

namespace reg_testing {

struct ReferenceFit {
  std::vector<double> b, se, t, p, lower, upper;  // intercept first
  double r2, adjustedR2, s;
  double ssr, sse, f, fp;
  std::vector<double> partialSS, partialP, partialR2, standardised;
  double dw;                                 // NaN: the report has no Durbin-Watson test
  std::vector<std::vector<double>> reduced;  // each regressor left out: the others' slopes, then SSR
  std::vector<double> rowsLower, rowsUpper;  // every row's prediction limits
};

// The number a cell of `sheet` shows; NaN (and a failure) for anything else.
inline double ShownNumber(const platform::sheet::Worksheet& sheet, const std::string& address) {
  const platform::formula::Value v = sheet.range(address).value();
  EXPECT_TRUE(v.isNumber()) << address << " holds " << sheet.range(address).text();
  return v.isNumber() ? v.asNumber() : std::nan("");
}

// Within `digits` agreeing significant digits of the reference.
inline ::testing::AssertionResult Agrees(double value, double expected, double digits = 9) {
  if (Lre(value, expected) >= digits) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << value << " against " << expected;
}

// The report of k regressors anchored in row 1 at column `anchor` (0 for A) against `fit`.
inline void ExpectTables(const platform::sheet::Worksheet& sheet, std::int32_t anchor, std::int32_t k,
                         const ReferenceFit& fit) {
  auto at = [&](std::int32_t row, std::int32_t col) { return ShownNumber(sheet, At(anchor, row, col)); };
  const std::int32_t L = k + 7, V = k + 8;
  const std::int32_t S = k * (k + 2) + 20, A = k * (k + 3) + 28, T = k * (k + 3) + 34, Z = k * (k + 4) + 38;
  const std::int32_t G = k * (k + 5) + 41, H = k * (k + 6) + 44;
  for (std::int32_t j = 0; j <= k; ++j) {
    SCOPED_TRACE("coefficient " + std::to_string(j));
    EXPECT_TRUE(Agrees(at(k + 13 - j, V), fit.b[j])) << "LinEst";
    EXPECT_TRUE(Agrees(at(k + 13 - j, V + 1), fit.se[j])) << "LinEst";
    EXPECT_TRUE(Agrees(at(S + 5 + j, V), fit.b[j])) << "regression statistics";
    const std::int32_t row = T + 2 + j;
    EXPECT_TRUE(Agrees(at(row, V), fit.b[j]));
    EXPECT_TRUE(Agrees(at(row, V + 1), fit.se[j]));
    EXPECT_TRUE(Agrees(at(row, V + 2), fit.t[j]));
    EXPECT_TRUE(Agrees(at(row, V + 4), fit.p[j]));
    EXPECT_EQ(sheet.range(At(anchor, row, V + 5)).text(), fit.p[j] < 0.05 ? "Significant" : "Insignificant");
    EXPECT_TRUE(Agrees(at(row, V + 6), fit.lower[j]));
    EXPECT_TRUE(Agrees(at(row, V + 7), fit.upper[j]));
  }
  EXPECT_TRUE(Agrees(at(13, V + 2), fit.r2));
  EXPECT_TRUE(Agrees(at(14, V + 2), fit.s));
  EXPECT_TRUE(Agrees(at(13, V + 3), fit.f));
  EXPECT_TRUE(Agrees(at(13, V + 4), fit.ssr));
  EXPECT_TRUE(Agrees(at(14, V + 4), fit.sse));
  EXPECT_TRUE(Agrees(at(S + 1, V), std::sqrt(fit.r2)));
  EXPECT_TRUE(Agrees(at(S + 2, V), fit.r2));
  EXPECT_TRUE(Agrees(at(S + 3, V), fit.adjustedR2));
  EXPECT_TRUE(Agrees(at(S + 4, V), fit.s));
  EXPECT_TRUE(Agrees(at(A + 2, V + 1), fit.ssr));
  EXPECT_TRUE(Agrees(at(A + 3, V + 1), fit.sse));
  EXPECT_TRUE(Agrees(at(A + 2, V + 3), fit.f));
  EXPECT_TRUE(Agrees(at(A + 2, V + 5), fit.fp));
  for (std::int32_t j = 1; j <= k; ++j) {
    SCOPED_TRACE("regressor " + std::to_string(j));
    EXPECT_TRUE(Agrees(at(Z + j, V), fit.standardised[j - 1]));
    EXPECT_TRUE(Agrees(at(G + 1 + j, V + 1), fit.partialSS[j - 1]));
    EXPECT_TRUE(Agrees(at(G + 1 + j, V + 3), fit.t[j] * fit.t[j])) << "partial F = t squared";
    EXPECT_TRUE(Agrees(at(G + 1 + j, V + 5), fit.partialP[j - 1]));
    EXPECT_TRUE(Agrees(at(H + j, V), fit.partialR2[j - 1]));
  }
  if (k > 1)
    for (std::int32_t i = 1; i <= k; ++i) {
      SCOPED_TRACE("regressor " + std::to_string(i) + " left out");
      const std::int32_t R = 2 * k + 19 + k * (i - 1);
      const std::vector<double>& reduced = fit.reduced[i - 1];
      for (std::int32_t r = 1; r < k; ++r) EXPECT_TRUE(Agrees(at(R + r, L), reduced[r - 1]));
      EXPECT_TRUE(Agrees(at(R + 1, 2 * k + 9), reduced.back()));
    }
  if (!std::isnan(fit.dw)) {
    EXPECT_TRUE(Agrees(at(k * (k + 7) + 47, V), fit.dw)) << "Durbin-Watson";
  }
  for (std::size_t i = 0; i < fit.rowsLower.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_TRUE(Agrees(at(static_cast<std::int32_t>(i) + 1, k + 4), fit.rowsLower[i]));
    EXPECT_TRUE(Agrees(at(static_cast<std::int32_t>(i) + 1, k + 5), fit.rowsUpper[i]));
  }
}

}  // namespace reg_testing
