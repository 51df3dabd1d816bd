#pragma once
// The sample copy that a test of one sample stands beside (the normality tests, the outlier
// tests): "Data" over the copied values, as entries of a report's plan.

#include <string_view>
#include <vector>

#include "core/report_plan.h"

namespace Dorn_HypoEsti {

// The copy in the band "Data" and, right of a narrow gap, the test in the band "Test"; a
// report with a table of its own over the copy holds it in "Data" too.
inline constexpr Dorn_Func::ReportBand kSampleBands[] = {{"Data"}, {.name = "Test", .spaced = true}};

// How the copy looks: "Data" bold and centred or plain, the copy framed or not.
struct SampleColumnLook {
  bool boldHead = false;
  bool framed = true;
};

// The copy's entries in "Data": "Data" over the count "n" of values, the values the area
// `values` (its name, the engine writes it by that hook).
void AddSampleColumn(std::vector<Dorn_Func::PlanEntry>& entries, std::string_view values, SampleColumnLook look = {});

}  // namespace Dorn_HypoEsti
