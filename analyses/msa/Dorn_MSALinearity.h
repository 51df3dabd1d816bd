#pragma once
// The gauge linearity study: g reference parts measured m times each; the least-squares line
// of bias on reference value, its analysis of variance, the t tests of intercept and slope,
// the judgement and the chart of the biases with the line and its confidence band.

#include "core/report_run.h"
#include "platform/sheet/range.h"

namespace Dorn_MSA {

using platform::sheet::Range;

struct LinearityOptions {
  Dorn_Func::OutputOptions output;  // by column always: the label line is the first row
  double AlphaLevel = 0.05;
};

// DataRange holds m trials (rows) of g parts (columns), RefRange the g reference values in one
// row. True when the report and its chart were written; False after a refusal (an overlap,
// No to covering, readings or reference values that are not numbers) or a trapped error.
bool MSALinearity(const Range& DataRange, const Range& RefRange, const LinearityOptions& Options);

}  // namespace Dorn_MSA
