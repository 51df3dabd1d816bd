#pragma once
// The layout of the analysis-of-variance dialogs, in twips, in core's vocabulary: "Design" (the count boxes, the
// template's target cell and the Design button), "Option" (the data range, the significance
// level and the dialog's own check boxes), "Output options" and the button row. Boxes are 1920
// twips wide at the right half; a range picker sits over the right end of its box.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/dialog_layout.h"
#include "platform/forms/form.h"

namespace Dorn_ANOVA::layout {

using platform::forms::ControlKind;
using platform::forms::ControlSpec;

inline constexpr int kWidth = 4200;
inline constexpr int kStep = 360;

using Dorn_Func::Join;
namespace v = Dorn_Func::layout;

// A group heading with its line, at `top`.
constexpr std::array<ControlSpec, 2> Heading(std::string_view label, std::string_view caption, std::string_view tag,
                                             std::string_view line, int top) {
  return {{v::Label(label, caption, tag, 120, top, 1500, 195), v::Line(line, 1680, top + 97, 4080)}};
}

// A labelled box, right-aligned label, at `top`.
constexpr std::array<ControlSpec, 2> BoxRow(std::string_view label, std::string_view caption, std::string_view tag,
                                            std::string_view box, std::string_view boxTag, int top) {
  return {{v::Label(label, caption, tag, 120, top + 30, 1920, 195, v::Alignment::Right),
           v::Box(box, boxTag, 2160, top, 1920, 285)}};
}

// A range box with its label and picker, at `top`.
constexpr std::array<ControlSpec, 3> RangeRow(std::string_view label, std::string_view caption, std::string_view tag,
                                              std::string_view box, std::string_view picker, int top) {
  return v::RangeRow(label, caption, tag, box, picker,
                     {{120, top + 30, 1920, 195}, {2160, top, 1920, 285}, {3800, top, 280, 280}}, v::Alignment::Right);
}

constexpr std::array<ControlSpec, 1> Check(std::string_view name, std::string_view caption, std::string_view tag,
                                           int top) {
  return {{v::Check(name, caption, tag, 240, top, 3840, 255)}};
}

constexpr std::array<ControlSpec, 1> DesignButton(int top) {
  return {{v::Button("cmdDesign", "Design", "设计", 3120, top, 960, 360)}};
}

// The output group's boxes under its heading at `top`: 3 rows.
constexpr auto OutputBoxes(int top) {
  return Join(Check("chkOutputToNewSheet", "Output to New Sheet", "输出到新的工作表", top + kStep),
              RangeRow("lblTargetRange", "Target range", "目标单元格", "txtTargetRange", "cmdTargetRange", top + 2 * kStep),
              Check("chkIncludeFormula", "Include formula", "包含公式", top + 3 * kStep));
}
// The output group with its heading from `top`: 4 rows.
constexpr auto Output(int top) {
  return Join(Heading("Label87", "Output options", "输出选项", "Line2", top), OutputBoxes(top));
}

// Help, Example, OK and Cancel under a line, at `top`.
constexpr std::array<ControlSpec, 1> ButtonLine(int top) { return {{v::Line("Line1", 120, top, 4080)}}; }
constexpr std::array<ControlSpec, 1> Button(std::string_view name, std::string_view caption, std::string_view tag,
                                            int left, int top) {
  return {{v::Button(name, caption, tag, left, top, 900, 360)}};
}

constexpr int DialogHeight(int buttonsTop) { return buttonsTop + 360 + 120 + 495; }

}  // namespace Dorn_ANOVA::layout
