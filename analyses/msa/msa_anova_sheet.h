#pragma once
// The ANOVA study's data sheet from A1 as places of a plan: the Design step writes its heads,
// part numbers and input cells there, and the study reads its readings, heads and part numbers
// there (its report's plan begins with these entries).

#include <array>
#include <cstdint>

#include "analyses/msa/Dorn_MSAAnova.h"
#include "core/report_plan.h"

namespace Dorn_MSA {

// From A1: the title and the notice, the "Datasheet" head over the block, the "Appraiser"
// head over the reading columns, the row of "Part No." and the appraisers' trial heads, then
// one row per part, its number and a column per appraiser and trial. Counts: "p" parts, "ar"
// appraisers times trials.
inline constexpr Dorn_Func::PlanEntry kAnovaSheetEntries[] = {
    Dorn_Func::BandArea("Study", "DataBlock", 0, 0, {"p", 5}, {"ar", 1}),
    Dorn_Func::BandArea("Study", "SheetHead", 2, 0, 1, {"ar", 1}),
    Dorn_Func::BandArea("Study", "Corner", 3, 0, 1, 1),
    Dorn_Func::BandArea("Study", "AppraiserHead", 3, 1, 1, "ar"),
    Dorn_Func::BandArea("Study", "HeadRow", 4, 0, 1, {"ar", 1}),
    Dorn_Func::BandArea("Study", "DataHeads", 4, 1, 1, "ar"),
    Dorn_Func::BandArea("Study", "PartColumn", 4, 0, {"p", 1}, 1),
    Dorn_Func::BandArea("Study", "PartNumbers", 5, 0, "p", 1),
    Dorn_Func::BandArea("Study", "Body", 5, 0, "p", {"ar", 1}),
    Dorn_Func::BandArea("Study", "Data", 5, 1, "p", "ar"),
};

// The counts of L's sheet.
inline std::array<Dorn_Func::PlanCount, 2> AnovaSheetCounts(const AnovaLayout& L) {
  return {{{"p", L.p}, {"ar", L.a * L.r}}};
}

}  // namespace Dorn_MSA
