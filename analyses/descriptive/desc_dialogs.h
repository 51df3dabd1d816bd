#pragma once
// What the graphical summary and the dot scale dialogs share: the data range with its label
// box and the grouping, at the same places in both.

#include <array>

#include "core/dialog_layout.h"

namespace Dorn_DescStat {

constexpr std::array<platform::forms::ControlSpec, 7> kDataRows = [] {
  using namespace Dorn_Func::layout;
  return std::array{Label("lblDataRange", "Data range", "数据范围", 360, 360, 825, 195),
                    Box("txtDataRange", "IsRange,", 1320, 360, 2760, 340), Picker("cmdDataRange", 3760, 400),
                    Check("chkLabel", "First cell in data range contains label", "标志位于第一行", 360, 720, 3015, 345),
                    Label("Label95", "Group By", "分组方式", 360, 1080, 840, 195),
                    Option("opbGrpByColumn", "Column", "逐列", 1200, 1080, 945, 330),
                    Option("opbGrpByRow", "Row", "逐行", 2160, 1080, 780, 330)};
}();

}  // namespace Dorn_DescStat
