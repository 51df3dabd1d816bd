#pragma once
// What the graphical summary and the dot scale dialogs share: the data range with its label
// box and the grouping, at the same places in both.

#include <array>

#include "core/dialog_layout.h"

namespace Dorn_DescStat {

constexpr std::array<platform::forms::ControlSpec, 7> kDataRows =
    Dorn_Func::Join(Dorn_Func::layout::DataRange(
                        "Data range", "数据范围",
                        {.range = {{360, 360, 825, 195}, {1320, 360, 2760, 340}, {3760, 400}},
                         .labelCheck = {360, 720, 3015, 345}}),
                    Dorn_Func::layout::GroupBy(
                        {{360, 1080, 840, 195}, {1200, 1080, 945, 330}, {2160, 1080, 780, 330}}));

}  // namespace Dorn_DescStat
