#pragma once
// The layout of the analysis-of-variance dialogs, in twips: "Design" (the count boxes, the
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

// A group heading with its line, at `top`.
constexpr std::array<ControlSpec, 2> Heading(std::string_view label, std::string_view caption, std::string_view tag,
                                             std::string_view line, int top) {
  return {{{.kind = ControlKind::Label, .name = label, .caption = caption, .tag = tag, .left = 120, .top = top,
            .width = 1500, .height = 195},
           {.kind = ControlKind::Line, .name = line, .left = 1680, .top = top + 97, .x2 = 4080, .y2 = top + 97}}};
}

// A labelled box, right-aligned label, at `top`.
constexpr std::array<ControlSpec, 2> BoxRow(std::string_view label, std::string_view caption, std::string_view tag,
                                            std::string_view box, std::string_view boxTag, int top) {
  return {{{.kind = ControlKind::Label, .name = label, .caption = caption, .tag = tag, .left = 120, .top = top + 30,
            .width = 1920, .height = 195, .alignment = platform::forms::Alignment::Right},
           {.kind = ControlKind::TextBox, .name = box, .tag = boxTag, .left = 2160, .top = top, .width = 1920,
            .height = 285}}};
}

// A range box with its label and picker, at `top`.
constexpr std::array<ControlSpec, 3> RangeRow(std::string_view label, std::string_view caption, std::string_view tag,
                                              std::string_view box, std::string_view picker, int top) {
  return {{{.kind = ControlKind::Label, .name = label, .caption = caption, .tag = tag, .left = 120, .top = top + 30,
            .width = 1920, .height = 195, .alignment = platform::forms::Alignment::Right},
           {.kind = ControlKind::TextBox, .name = box, .tag = "IsRange,", .left = 2160, .top = top, .width = 1920,
            .height = 285},
           {.kind = ControlKind::CommandButton, .name = picker, .caption = "'''", .tag = "-", .left = 3800, .top = top,
            .width = 280, .height = 280}}};
}

constexpr std::array<ControlSpec, 1> Check(std::string_view name, std::string_view caption, std::string_view tag,
                                           int top) {
  return {{{.kind = ControlKind::CheckBox, .name = name, .caption = caption, .tag = tag, .left = 240, .top = top,
            .width = 3840, .height = 255}}};
}

constexpr std::array<ControlSpec, 1> DesignButton(int top) {
  return {{{.kind = ControlKind::CommandButton, .name = "cmdDesign", .caption = "Design", .tag = "设计", .left = 3120,
            .top = top, .width = 960, .height = 360}}};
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
constexpr std::array<ControlSpec, 1> ButtonLine(int top) {
  return {{{.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = top, .x2 = 4080, .y2 = top}}};
}
constexpr std::array<ControlSpec, 1> Button(std::string_view name, std::string_view caption, std::string_view tag,
                                            int left, int top) {
  return {{{.kind = ControlKind::CommandButton, .name = name, .caption = caption, .tag = tag, .left = left,
            .top = top, .width = 900, .height = 360, .isDefault = name == "cmdOK", .isCancel = name == "cmdCancel"}}};
}

constexpr int DialogHeight(int buttonsTop) { return buttonsTop + 360 + 120 + 495; }

}  // namespace Dorn_ANOVA::layout
