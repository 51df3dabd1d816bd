#pragma once
// The layout of the analysis-of-variance dialogs, in twips, in core's vocabulary: "Design" (the count boxes, the
// template's target cell and the Design button), "Option" (the data range, the significance
// level and the dialog's own check boxes), "Output options" and the button row. Boxes are 1920
// twips wide at the right half; a range picker sits over the right end of its box.

#include <array>
#include <cstddef>
#include <span>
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
  return v::Heading(label, line, caption, tag, {.label = {120, top, 1500, 195}, .lineLeft = 1680, .lineDrop = 97, .lineRight = 4080});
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

// The output group's boxes under its heading at `top`: 3 rows, the target's label right-aligned
// as the other rows' labels.
constexpr std::array<ControlSpec, 5> OutputBelow(int top) {
  const int target = top + 2 * kStep;
  return v::OutputBoxes({.newSheet = {240, top + kStep, 3840, 255},
                         .target = {{120, target + 30, 1920, 195}, {2160, target, 1920, 285}, {3800, target}},
                         .includeFormula = {240, top + 3 * kStep, 3840, 255},
                         .targetLabel = v::Alignment::Right});
}
// The output group with its heading from `top`: 4 rows.
constexpr auto Output(int top) {
  return Join(Heading("Label87", "Output options", "输出选项", "Line2", top), OutputBelow(top));
}

// Help, Example, OK and Cancel, 900 twips wide, under a line; a button of the row on its own
// where the buttons stand apart in tab order.
inline constexpr v::ButtonPlaces kButtons{.help = 120, .example = 1110, .ok = 2100, .cancel = 3090, .width = 900};
using enum v::ButtonIndex;
constexpr std::array<ControlSpec, 1> ButtonLine(int top) { return {{v::Line("Line1", 120, top, 4080)}}; }
constexpr std::array<ControlSpec, 4> Buttons(int top) { return v::Buttons(kButtons, top); }
constexpr std::array<ControlSpec, 1> Button(v::ButtonIndex which, int top) { return {{Buttons(top)[which]}}; }

using v::DialogHeight;

// A count box of the "Design" group with its label.
struct CountRow {
  std::string_view label, en, zh, box;
};

// The family's one design: "Design" with its count rows from 420 twips, the template's target
// and the Design button; "Option" 480 twips below the button with the data range, the level
// and, where factor B is nested, the check box of its effect; "Output options" 420 twips
// below; the button row under its line. Where `buttonsBetween`, the tab order puts Cancel, OK
// and Example each after a group's heading and Help last; else the row comes last.
struct Design {
  std::string_view designLabel;  // the headings' labels
  std::string_view optionLabel;
  std::span<const CountRow> rows;
  bool factorB;
  bool buttonsBetween;
};
using Controls = v::Stack<40>;

constexpr Controls DesignControls(const Design& d) {
  const int target = 420 + kStep * static_cast<int>(d.rows.size()), designButton = target + kStep;
  const int option = designButton + 480, data = option + 300, level = data + kStep, check = level + kStep;
  const int output = (d.factorB ? check : level) + 420, line = output + 4 * kStep, buttons = line + 120;
  Controls c(buttons);
  auto between = [&](v::ButtonIndex which) {
    if (d.buttonsBetween) c.add(Button(which, buttons));
  };
  c.add(Heading(d.designLabel, "Design", "设计", "Line4", 120));
  between(kCancelButton);
  for (std::size_t i = 0; i < d.rows.size(); ++i) {
    const CountRow& row = d.rows[i];
    c.add(BoxRow(row.label, row.en, row.zh, row.box, "Required,", 420 + kStep * static_cast<int>(i)));
  }
  c.add(RangeRow("lblTargetRangeDesign", "Target range", "目标单元格", "txtTargetRangeDesign", "cmdTargetRangeDesign",
                 target));
  c.add(DesignButton(designButton));
  c.add(Heading(d.optionLabel, "Option", "选项", "Line3", option));
  between(kOKButton);
  c.add(RangeRow("lblDataRange", "Data range", "数据范围", "txtDataRange", "cmdDataRange", data));
  c.add(BoxRow("Label97", "Level of Significance", "显著性水平", "txtLevel", "IsDefa,", level));
  if (d.factorB) c.add(Check("chkFactorB", "The Effect of Factor B is Stochastic.", "二级因素B的效应是随机的", check));
  c.add(Heading("Label87", "Output options", "输出选项", "Line2", output));
  between(kExampleButton);
  c.add(OutputBelow(output));
  c.add(ButtonLine(line));
  if (d.buttonsBetween)
    c.add(Button(kHelpButton, buttons));
  else
    c.add(Buttons(buttons));
  return c;
}

// A dialog of the design: its captions, its help topic, its height from the button row.
constexpr platform::forms::FormLayout DesignLayout(std::string_view caption, std::string_view tag, int help,
                                                   const Controls& c) {
  return {.caption = caption, .tag = tag, .width = kWidth + 90, .height = DialogHeight(c.top), .helpContextID = help,
          .controls = c.controls()};
}

}  // namespace Dorn_ANOVA::layout
