#pragma once
// What the normality reports' plans share: the bands of the sample copy and of the test beside
// it, and the copy itself.

#include <span>

#include "core/report_plan.h"

namespace Dorn_Normality {

// The sample copy in the band "Data" and, right of a narrow gap, the test in the band "Test";
// a report with a table of its own over the copy holds it in "Data" too.
inline constexpr Dorn_Func::ReportBand kNormalityBands[] = {{"Data"}, {.name = "Test", .spaced = true}};

// The sample copy: "Data" (bold and centred where `boldHead`) over the count "n" of values,
// named {D}, in one frame; the engine writes the values by the hook "D".
std::span<const Dorn_Func::PlanEntry> SampleColumn(bool boldHead = false);

}  // namespace Dorn_Normality
