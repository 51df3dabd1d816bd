#pragma once
// The range method: a quick gauge R&R from the average range of the appraisers' readings of
// each trial, d2*, and GRR as a share of the process standard deviation.

#include <string>

#include "core/report_run.h"
#include "platform/sheet/range.h"

namespace Dorn_MSA {

using platform::sheet::Range;

struct RangeMethodOptions {
  Dorn_Func::OutputOptions output;  // the report always keeps its formulas
  std::string ProcessStDev;         // as typed; written into its input cell as typing it would
};

// DataRange: one row per trial, one column per appraiser. True when the report was written;
// False after a refusal (overlap, No to covering, a block without d2*) or a trapped error.
bool MSARange(const Range& DataRange, const RangeMethodOptions& Options);

}  // namespace Dorn_MSA
