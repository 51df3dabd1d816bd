#pragma once
// What the sections of the factorial analysis report share: the model's counts and where
// every section of the report stands.

#include <cstdint>
#include <string>
#include <vector>

#include "analyses/doe/Dorn_DOE.h"

namespace Dorn_DOE {

// The model as the design sheet states it.
struct FactorialModel {
  std::vector<std::string> terms;  // main effects first, then interactions
  std::int32_t factors = 0;        // factors of the design
  std::int32_t mains = 0;          // one-letter terms
  std::int32_t blocks = 1;
  std::int32_t centre = 0;   // 1 when the design has centre points
  std::int32_t runs = 0;     // N
  // Whether the blocks' averages and the settings' averages commute (every design without
  // centre points, or whose blocks are complete or one): then pure error takes the repeats of a
  // setting across blocks once the blocks' means are taken out, else the repeats within a block.
  bool acrossBlocks = true;
  std::int32_t T() const { return static_cast<std::int32_t>(terms.size()); }
  std::int32_t P() const { return T() + centre + blocks; }
};

// The report's anchors and the ranges the sections hand each other.
struct FactorialLayout {
  Range anchor;      // the report's first cell: the design copy
  Range setting;     // the Setting block
  Range statistics;  // the "Statistics" title
  Range residual;    // the residual plot section
  Range normality;   // the residual normality test
  std::int32_t classes = 4;  // the proposed number of histogram classes
  // The residual error's degrees of freedom, in the analysis of variance.
  Range residualDF() const { return statistics.offset(36, 1); }
};

// The analysis of variance, the effect plot tables and the residual plot tables of the report.
void WriteFactorialAnova(Dorn_Func::Report& r, const FactorialModel& m, const FactorialLayout& at);
void WriteEffectPlotTables(Dorn_Func::Report& r, const FactorialModel& m, const FactorialLayout& at);
void WriteResidualPlotTables(Dorn_Func::Report& r, const FactorialModel& m, const FactorialLayout& at,
                             std::int32_t residualType);
// The charts asked for, from the chart anchor down; the rows they take.
std::int32_t DrawFactorialCharts(Dorn_Func::Report& r, const Range& chartAnchor, const FactorialModel& m,
                                 const FactorialLayout& at, const Range& design, const AnalysisOptions& o);
// The number of charts the options ask for.
std::int32_t FactorialChartCount(const FactorialModel& m, const AnalysisOptions& o);

// Writing helpers of the sections.
std::string RelRef(const Range& r);
std::string AbsRef(const Range& r);
void MarkRed(const Range& cells, std::int32_t op, const std::string& bound);

}  // namespace Dorn_DOE
