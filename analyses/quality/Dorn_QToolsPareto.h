#pragma once
// The Pareto tools of the quality-tools module: the Pareto analysis (ranked categories with an
// "Other" row, its tables, names and charts) and the generator that counts raw defect
// records into the table the analysis reads.

#include <string>

#include "core/data_rule.h"
#include "core/output_options.h"
#include "platform/sheet/range.h"

namespace Dorn_QTools {

using platform::sheet::Range;

// The frequencies of the Pareto analysis: numbers of at least 0 in every cell (their total
// above 0, as the engine checks). The defect names may be anything but empty.
inline constexpr Dorn_Func::DataRule kParetoFrequencyRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Refused, 1,
                                                          1, Dorn_Func::Domain::NotNegative};

struct ParetoOptions {
  Dorn_Func::OutputOptions output;
  bool ShowPareto = true;
  bool ShowPie = false;
  bool ShowBar = false;
  double OthersPercent = 95;       // in percent, as typed
  double MainProblemPercent = 80;  // in percent, as typed
};

// Writes the Pareto report of the categories in `DefectRange` with the counts beside them in
// `FreqRange`. True when the report and its charts were written; false after a refusal, the
// answer No or a trapped error (already told).
bool WriteParetoReport(const Range& DefectRange, const Range& FreqRange, const ParetoOptions& Options);

// The number each raw record stands for, where the layout has them: numbers, an empty cell
// counting none; the column may hold no number at all.
inline constexpr Dorn_Func::DataRule kParetoCountRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Missing, 0};

struct ParetoStatOptions {
  Dorn_Func::OutputOptions output;
  std::string RawDataType = "1";  // "1" to "4": raw, with frequency, by group, by group with frequency
};

// Writes the statistical table of raw defect records: distinct defects and their counts,
// by group in the layouts "3" and "4". `FreqRange` and `GroupRange` are read only by the
// layouts that have them (null otherwise).
bool WriteParetoStatTable(const Range& DefectRange, const Range* FreqRange, const Range* GroupRange,
                          const ParetoStatOptions& Options);

}  // namespace Dorn_QTools
