#pragma once
// The normality tests: each engine copies the sample into the report and writes its test
// beside it as live formulas (the statistic, a p value or a critical value picked by the
// level cell, and the verdict), over the report protocol of core/.

#include "core/report_run.h"
#include "platform/sheet/range.h"

namespace Dorn_Normality {

using platform::sheet::Range;

struct NormalityOptions {
  Dorn_Func::OutputOptions output;
  double Level = 0.05;  // the significance level written into the level cell
};

// Each returns True when the report was written; False after a refusal, the answer No or a
// trapped error, each of which has been told to the user.
bool NormalityAD(const Range& DataRange, const NormalityOptions& Options);
bool NormalityKS(const Range& DataRange, const NormalityOptions& Options);
bool NormalityJB(const Range& DataRange, const NormalityOptions& Options);
bool NormalityEppsPulley(const Range& DataRange, const NormalityOptions& Options);
bool NormalityShapiroWilk(const Range& DataRange, const NormalityOptions& Options);
bool NormalitySkew(const Range& DataRange, const NormalityOptions& Options);
bool NormalityKurt(const Range& DataRange, const NormalityOptions& Options);

}  // namespace Dorn_Normality
