#pragma once
// The pieces the family's three dialogs share, in core's layout vocabulary: the "Data"
// section (with or without "Group By"), the "Output options" section (with or without
// "Include formula") and the button row, each placed from the top it is given.

#include <array>

#include "core/dialog_layout.h"

namespace Dorn_EDA::eda_layout {

using namespace Dorn_Func::layout;

inline constexpr int kWidth = 6600;

// The heading, the data range and the label box; 1020 twips high.
constexpr std::array<ControlSpec, 6> DataSection(int top) {
  return {{Label("Label86", "Data", "数据", 120, top, 900, 240), Line("Line1", 1080, top + 120, 6360),
           Label("lblDataRange", "Data range", "数据范围", 240, top + 330, 1500, 240),
           Box("txtDataRange", "IsRange,", 1800, top + 300, 3960, 285), Picker("cmdDataRange", 5820, top + 300, 420, 285),
           Check("chkLabel", "First cell in data range contains label", "标志位于第一行", 240, top + 660, 4200, 255)}};
}

// "Group By" with its two options side by side, "Column" first; 360 twips high.
constexpr std::array<ControlSpec, 3> GroupBy(int top) {
  return {{Label("Label95", "Group By", "分组方式", 240, top + 30, 1500, 240),
           Option("opbGrpByColumn", "Column", "逐列", 1800, top, 1200, 255),
           Option("opbGrpByRow", "Row", "逐行", 3120, top, 1200, 255)}};
}

// The heading, "Output to New Sheet" and the target range; 1050 twips high.
constexpr std::array<ControlSpec, 6> OutputSection(int top) {
  return Dorn_Func::Join(
      std::array{Label("Label87", "Output options", "输出选项", 120, top, 1500, 240), Line("Line2", 1680, top + 120, 6360)},
      Pick<0, 1, 2, 3>(OutputBoxes({.newSheet = {240, top + 330, 2700, 255},
                                    .target = {{240, top + 690, 1500, 240}, {1800, top + 660, 3960, 285},
                                               {5820, top + 660, 420, 285}},
                                    .includeFormula = {}})));
}

// A line above Help, Example, OK and Cancel; 600 twips high.
constexpr std::array<ControlSpec, 5> ButtonRow(int top, const char* line = "Line3") {
  return Dorn_Func::Join(
      std::array{Line(line, 120, top, 6360)},
      Buttons({.help = 240, .example = 1680, .ok = 3720, .cancel = 5040, .width = 1200, .height = 375}, top + 150));
}

}  // namespace Dorn_EDA::eda_layout
