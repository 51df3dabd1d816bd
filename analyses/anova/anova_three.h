#pragma once
// What the two three-factor reports share: the counts of the design, the parameters with the
// copy of the template and the overall statistics block below it, and Summary 1, a row per cell
// of the design with C innermost.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "analyses/anova/anova_frame.h"

namespace Dorn_ANOVA {

// The counts of a three-factor design; their products stop as `CountTimes` does.
struct ThreeFactors {
  std::int64_t a, b, c, r;
  std::int64_t abc() const { return CountTimes(CountTimes(a, b), c); }
  std::int64_t N() const { return CountTimes(abc(), r); }
};

// The report's first blocks: its `title`, the significance level and the four counts
// ("LevelsACell" to "ReplicatesCell"), the copy of the template and below it the "Statistics"
// of the copy's observations ("TotalCount", "GrandSum", "GrandMean").
std::array<PlanEntry, 5> ThreeFactorStart(std::span<const ReportCell> title);

// Summary 1: a row per design cell t with the descriptions of its levels, the count, df, sum,
// variance and SS of its r observations and of their transforms (bound by the hook "Cell",
// see CellNames); the Total row's label bold when `boldTotal`. Names the columns for the tests
// of equal variances and the ANOVA tables ("Counts", "Dfs", "Sums", "Variances", "DevSqs",
// "TransMeans", "TransSS", "TotalDf", "TotalDevSq").
std::vector<PlanEntry> ThreeFactorSummary(bool boldTotal);

// The two templates' plans, and where their cells' levels are described (see LevelRow).
const ReportPlan& ThreeCrossedTemplate();
const ReportPlan& ThreeNestedTemplate();
LevelRow ThreeCrossedLevel(std::int64_t b, std::int64_t c);
LevelRow ThreeNestedLevel(std::int64_t b, std::int64_t c);

}  // namespace Dorn_ANOVA
