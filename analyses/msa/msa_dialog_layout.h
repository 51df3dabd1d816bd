#pragma once
// The layout pieces the gauge-study dialogs share, in twips: the data frame, the grouping
// row, a row of one option box, the output frame and the button row. A dialog's layout is
// its pieces stacked with Below and joined with Join, so every dialog of the family lines up
// the same controls the same way.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/dialog_layout.h"
#include "platform/forms/form.h"

namespace Dorn_MSA::layout {

using platform::forms::ControlKind;
using platform::forms::ControlSpec;

inline constexpr int kWidth = 6600;       // the dialog's outer width
inline constexpr int kRowStep = 360;      // from one row of controls to the next
inline constexpr int kButtonsHeight = 510;  // the button row with its line above

// `piece` moved down by `top` twips.
template <std::size_t N>
constexpr std::array<ControlSpec, N> Below(std::array<ControlSpec, N> piece, int top) {
  for (ControlSpec& c : piece) {
    c.top += top;
    if (c.kind == ControlKind::Line) c.y2 += top;
  }
  return piece;
}

using Dorn_Func::Join;

// "Data": the data range with its picker and the label flag; 3 rows.
inline constexpr std::array<ControlSpec, 6> kDataFrame{{
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 900, .height = 240},
    {.kind = ControlKind::Line, .name = "Line1", .left = 1080, .top = 240, .x2 = 6360, .y2 = 240},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Data range", .tag = "数据范围", .left = 240,
     .top = 450, .width = 1500, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 1800, .top = 420,
     .width = 3960, .height = 285},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 5820,
     .top = 420, .width = 420, .height = 285},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 240, .top = 780, .width = 4200, .height = 255},
}};
inline constexpr int kDataFrameHeight = 1080;

// A range box of its own (a reference range) with its label and picker; one row.
constexpr std::array<ControlSpec, 3> RangeRow(std::string_view label, std::string_view caption, std::string_view tag,
                                              std::string_view box, std::string_view picker) {
  return {{
      {.kind = ControlKind::Label, .name = label, .caption = caption, .tag = tag, .left = 240, .top = 30,
       .width = 1500, .height = 240},
      {.kind = ControlKind::TextBox, .name = box, .tag = "IsRange,", .left = 1800, .top = 0, .width = 3960,
       .height = 285},
      {.kind = ControlKind::CommandButton, .name = picker, .caption = "'''", .tag = "-", .left = 5820, .top = 0,
       .width = 420, .height = 285},
  }};
}

// "Group By" with its two options; one row.
inline constexpr std::array<ControlSpec, 3> kGroupRow{{
    {.kind = ControlKind::Label, .name = "Label95", .caption = "Group By", .tag = "分组方式", .left = 240, .top = 30,
     .width = 1500, .height = 240},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByColumn", .caption = "Column", .tag = "逐列", .left = 1800,
     .top = 0, .width = 1200, .height = 255},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByRow", .caption = "Row", .tag = "逐行", .left = 3120,
     .top = 0, .width = 1200, .height = 255},
}};

// A labelled option box; one row.
constexpr std::array<ControlSpec, 2> OptionRow(std::string_view label, std::string_view caption, std::string_view tag,
                                               std::string_view box, std::string_view boxTag) {
  return {{
      {.kind = ControlKind::Label, .name = label, .caption = caption, .tag = tag, .left = 240, .top = 30,
       .width = 2700, .height = 240},
      {.kind = ControlKind::TextBox, .name = box, .tag = boxTag, .left = 3000, .top = 0, .width = 1500,
       .height = 285},
  }};
}

// "Output options" with "Output to New Sheet" (and "Include formula" where the report can be
// frozen), then the target range; 3 rows.
inline constexpr std::array<ControlSpec, 3> kOutputHead{{
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 0, .width = 1500, .height = 240},
    {.kind = ControlKind::Line, .name = "Line2", .left = 1680, .top = 120, .x2 = 6360, .y2 = 120},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 240, .top = 330, .width = 2700, .height = 255},
}};
inline constexpr std::array<ControlSpec, 1> kIncludeFormula{{
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 3600, .top = 330, .width = 2400, .height = 255},
}};
inline constexpr std::array<ControlSpec, 3> kTargetRow{{
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格", .left = 240,
     .top = 690, .width = 1500, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1800, .top = 660,
     .width = 3960, .height = 285},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 5820,
     .top = 660, .width = 420, .height = 285},
}};
inline constexpr int kOutputHeight = 1080;

// Help, Example, OK and Cancel under a line.
inline constexpr std::array<ControlSpec, 5> kButtons{{
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 0, .x2 = 6360, .y2 = 0},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 240,
     .top = 150, .width = 1200, .height = 375},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1680,
     .top = 150, .width = 1200, .height = 375},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 3720, .top = 150,
     .width = 1200, .height = 375, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 5040,
     .top = 150, .width = 1200, .height = 375, .isCancel = true},
}};

// The outer height of a dialog whose button row starts at `buttonsTop`, with the title bar.
constexpr int DialogHeight(int buttonsTop) { return buttonsTop + kButtonsHeight + 600; }

}  // namespace Dorn_MSA::layout
