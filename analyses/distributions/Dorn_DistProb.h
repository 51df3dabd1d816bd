#pragma once
// The probability calculators and the normal plots: the discrete tables (binomial, Poisson,
// hypergeometric) with their probability histogram, the exponential and normal calculators,
// and the normal probability, Q-Q and P-P plots of a data range. Each engine writes its
// report as live formulas over its input cells or its copy of the data and returns true when
// the report was written, false after a refusal, the answer No or a trapped error.

#include <cstdint>
#include <optional>

#include "core/data_rule.h"
#include "core/output_options.h"
#include "platform/sheet/range.h"

namespace Dorn_DistProb {

using platform::sheet::Range;

// The discrete tables' options: where the report goes and whether the histogram is drawn.
struct TableOptions {
  Dorn_Func::OutputOptions output;
  bool DrawHistogram = true;
};

bool WriteBinomialTable(std::int32_t SampleSize, double Probability, const TableOptions& o);
bool WritePoissonTable(double Lambda, std::int32_t FromX, std::int32_t ToX, const TableOptions& o);
bool WriteHGeometricTable(std::int32_t SampleSize, std::int32_t Successes, std::int32_t PopulationSize,
                          const TableOptions& o);

bool WriteExponentialProb(double Lambda, double XValue, const Dorn_Func::OutputOptions& o);

// The normal calculator's questions: an empty one is written as an empty input cell and
// answered with the empty text. The percentage is in percent.
struct NormCalcInputs {
  double Mean = 0;
  double StDev = 1;
  std::optional<double> LessThan;
  std::optional<double> BigThan;
  std::optional<double> RangeL;
  std::optional<double> RangeU;
  std::optional<double> Percentage;
};
bool WriteNormCalc(const NormCalcInputs& in, const Dorn_Func::OutputOptions& o);

// The plots of the numbers of a data range (label line stripped as the options say): numbers
// only, an empty cell a missing reading. The P-P plot compares each number with the normal
// curve of the sample's mean and deviation, which needs a spread: at least two distinct
// numbers.
inline constexpr Dorn_Func::DataRule kPPRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Missing, 2, 2};
bool WriteNormProbPlot(const Range& Data, const Dorn_Func::OutputOptions& o);
bool WriteNormQQPlot(const Range& Data, const Dorn_Func::OutputOptions& o);
bool WriteNormPPPlot(const Range& Data, const Dorn_Func::OutputOptions& o);

}  // namespace Dorn_DistProb
