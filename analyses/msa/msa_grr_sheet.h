#pragma once
// The average-and-range study's data-collection sheet from A1 as places of a plan: the Design
// step writes its heads, blocks and formulas there, and the study reads its counts, readings
// and the appraisers' rows there (its report's plan begins with these entries).

#include <array>
#include <cstdint>
#include <string_view>

#include "analyses/msa/Dorn_MSAGRR.h"
#include "core/report_plan.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_MSA {

// From A1: the title, the notice, the counts and the part heads in rows 1 to 4, then one
// block of r trial rows, an average row and a range row per appraiser, the average column
// right of the parts. Counts: "rows" the block's rows, "n" parts, "r" trials, "a" appraisers.
inline constexpr Dorn_Func::PlanEntry kGRRSheetEntries[] = {
    Dorn_Func::BandArea("Study", "DataBlock", 0, 0, "rows", {"n", 3}),
    Dorn_Func::BandArea("Study", "AppraisersCell", 2, 1, 1, 1),
    Dorn_Func::BandArea("Study", "TrialsCell", 3, 1, 1, 1),
    Dorn_Func::BandArea("Study", "PartsCell", 2, 4, 1, 1),
    Dorn_Func::BandArea("Study", "Counts", 2, 0, 2, 2),
    // The head over the parts and the average column, and the part numbers.
    Dorn_Func::BandArea("Study", "PartHead", 2, 2, 1, {"n", 1}),
    Dorn_Func::BandArea("Study", "NumberRow", 3, 2, 1, {"n", 1}),
    Dorn_Func::BandArea("Study", "PartNumbers", 3, 2, 1, "n"),
    Dorn_Func::Shifted(Dorn_Func::BandArea("Study", "AverageHead", 3, 2, 1, 1), "n"),
    // Below the heads: the trial labels, the parts and the average column over every block.
    Dorn_Func::BandArea("Study", "Body", 4, 1, {"rows", -4}, {"n", 2}),
    Dorn_Func::Shifted(Dorn_Func::BandArea("Study", "AverageColumn", 4, 2, {"rows", -4}, 1), "n"),
    // Each appraiser's block, its trial rows over the parts and its average and range rows.
    Dorn_Func::BandAreaCopies("Study", "AppraiserBlocks", 4, 0, {"r", 2}, {"n", 2},
                              {.count = "a", .stepRowsBy = {"r", 2}}),
    Dorn_Func::BandAreaCopies("Study", "TrialRows", 4, 2, "r", "n", {.count = "a", .stepRowsBy = {"r", 2}}),
    Dorn_Func::BandAreaCopies("Study", "AverageRows", {"r", 4}, 2, 2, "n", {.count = "a", .stepRowsBy = {"r", 2}}),
};

// The counts of L's sheet.
inline std::array<Dorn_Func::PlanCount, 4> GRRSheetCounts(const GRRLayout& L) {
  return {{{"rows", L.LastRow()}, {"n", L.n}, {"r", L.r}, {"a", L.a}}};
}

// Where the area `name` of L's sheet stands on `ws`.
Range GRRSheetArea(platform::sheet::Worksheet& ws, const GRRLayout& L, std::string_view name);
// Appraiser i's (from 1) area of the blocks `name`: "AppraiserBlocks", "TrialRows" or "AverageRows".
Range GRRAppraiserArea(platform::sheet::Worksheet& ws, const GRRLayout& L, std::string_view name, std::int32_t i);

}  // namespace Dorn_MSA
