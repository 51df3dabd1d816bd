#pragma once
// What the two three-factor reports share: the counts of the design, the overall statistics
// block and Summary 1, a row per cell of the design with C innermost.

#include <cstdint>
#include <functional>

#include "analyses/anova/anova_frame.h"

namespace Dorn_ANOVA {

// The counts of a three-factor design; their products stop as `CountTimes` does.
struct ThreeFactors {
  std::int64_t a, b, c, r;
  std::int64_t abc() const { return CountTimes(CountTimes(a, b), c); }
  std::int64_t N() const { return CountTimes(abc(), r); }
};

// The parameter block (the significance level and the four counts, "LevelsACell" to
// "ReplicatesCell"), the copy of the template at row 8 and the "Statistics" block at `stats`
// over the observation column of the copy ("TotalCount", "GrandSum", "GrandMean"); "Groups" stands for the
// live product of the three level cells.
void WriteThreeFactorFrame(Report& r, Bilingual title, double alpha, const ThreeFactors& d, const Range& data,
                           std::int32_t stats, const Range& observations);

// Summary 1 with its title at `at`: a row per design cell t with the descriptions of its
// levels desc(f, t) (f = 0, 1, 2 for A, B, C), the count, df, sum, variance and SS of its r
// observations from `observations` and of its transforms in the column right of them; the
// Total row's label bold when `boldTotal`. Names the columns for the tests of equal variances
// and the ANOVA tables ("Counts", "Dfs", "Sums", "Variances", "DevSqs", "TransMeans",
// "TransSS", "TotalDf", "TotalDevSq").
void WriteCellSummaries(Report& r, const Range& at, const ThreeFactors& d, const Range& observations,
                        const std::function<Range(std::int32_t f, std::int32_t t)>& desc, bool boldTotal);

}  // namespace Dorn_ANOVA
