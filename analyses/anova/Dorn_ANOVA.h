#pragma once
// Analysis of variance for one factor and for two factors, crossed and nested. Each command
// takes two passes through its dialog: Design lays out an empty input template at a cell, and
// OK turns the filled template into a report of live formulas: the parameters, a copy of the
// template, the summaries of the groups, Bartlett's and Levene's tests for equal variances,
// the ANOVA table and, for one factor and two crossed factors, Scheffé's comparisons of the
// level means.

#include <cstdint>
#include <string>

#include "core/report_run.h"
#include "platform/sheet/range.h"

namespace Dorn_ANOVA {

using platform::sheet::Range;

// What every engine takes besides its data range and counts.
struct AnovaOptions {
  Dorn_Func::OutputOptions output;
  double alpha = 0.05;
  bool factorBStochastic = false;  // the nested report's choice for factor B
};

// The input templates: the block's absolute address ($A$1:$C$12), or "" when nothing was laid
// out (the cover question declined, a block that does not fit, a host error shown).
std::string AnovaOneTemplate(const Range& Anchor, std::int32_t Levels, std::int32_t Trials);
std::string AnovaTwoCrossedTemplate(const Range& Anchor, std::int32_t LevelsA, std::int32_t LevelsB,
                                    std::int32_t Replicates);
std::string AnovaTwoNestedTemplate(const Range& Anchor, std::int32_t LevelsA, std::int32_t LevelsB,
                                   std::int32_t Replicates);

// The three-factor templates: B and C crossed with A, or B nested in A and C in B (each level
// of B has c levels of C of its own).
std::string AnovaFactorThreeCrossedTemplate(const Range& Anchor, std::int32_t LevelsA, std::int32_t LevelsB,
                                            std::int32_t LevelsC, std::int32_t RepeatTimes);
std::string AnovaFactorThreeNestedTemplate(const Range& Anchor, std::int32_t LevelsA, std::int32_t LevelsB,
                                           std::int32_t LevelsC, std::int32_t RepeatTimes);

// The reports over a filled template; true when the report was written.
bool AnovaOneFactor(const Range& DataRange, const AnovaOptions& o, std::int32_t Levels, std::int32_t Trials);
bool AnovaTwoCrossed(const Range& DataRange, const AnovaOptions& o, std::int32_t LevelsA, std::int32_t LevelsB,
                     std::int32_t Replicates);
bool AnovaTwoNested(const Range& DataRange, const AnovaOptions& o, std::int32_t LevelsA, std::int32_t LevelsB,
                    std::int32_t Replicates);

}  // namespace Dorn_ANOVA
