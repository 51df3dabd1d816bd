#pragma once
// The one vocabulary every dialog's layout table is written in, in twips: a control of each
// kind at its place, the rows and blocks the dialogs repeat (a range box with its label and
// picker, a section heading, the data section and its grouping, the output options, the button
// row), and the placing of a piece below or beside where it was drawn. Join puts pieces one
// after the other, in tab order, into one constexpr array for the form's layout; a Stack adds
// them row by row where rows come and go with a dialog's options, and DialogHeight gives the
// dialog's height from its button row.
//
//   constexpr auto kControls = Join(std::array{Label("Label86", "Data", "数据", 120, 120, 480, 195)},
//                                   Below(kOutput, 1200), Buttons(kButtons, 4200));

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/forms/form.h"
#include "platform/forms/frame.h"

namespace Dorn_Func {

// The pieces one after the other: controls in tab order, or a dialog's checks after the ones
// it shares.
template <class T, std::size_t N, std::size_t... M>
constexpr auto Join(const std::array<T, N>& first, const std::array<T, M>&... rest) {
  std::array<T, (N + ... + M)> all{};
  std::size_t i = 0;
  for (const T& c : first) all[i++] = c;
  (
      [&] {
        for (const T& c : rest) all[i++] = c;
      }(),
      ...);
  return all;
}

namespace layout {

using platform::forms::Alignment;
using platform::forms::ControlKind;
using platform::forms::ControlSpec;
using platform::forms::FormLayout;

// A control's place: left, top, width and height.
struct Place {
  int left = 0, top = 0, width = 0, height = 0;
};

// A label: its English caption, its Chinese text in the tag.
constexpr ControlSpec Label(std::string_view name, std::string_view en, std::string_view zh, int left, int top,
                            int width, int height, Alignment alignment = Alignment::Left) {
  return {.kind = ControlKind::Label, .name = name, .caption = en, .tag = zh, .left = left, .top = top,
          .width = width, .height = height, .alignment = alignment};
}
constexpr ControlSpec Label(std::string_view name, std::string_view en, std::string_view zh, Place at,
                            Alignment alignment = Alignment::Left) {
  return Label(name, en, zh, at.left, at.top, at.width, at.height, alignment);
}

// A text box; its tag holds the set-up's flags ("IsRange,", "IsDefa,", "Required,").
constexpr ControlSpec Box(std::string_view name, std::string_view flags, int left, int top, int width, int height) {
  return {.kind = ControlKind::TextBox, .name = name, .tag = flags, .left = left, .top = top, .width = width,
          .height = height};
}
constexpr ControlSpec Box(std::string_view name, std::string_view flags, Place at) {
  return Box(name, flags, at.left, at.top, at.width, at.height);
}

constexpr ControlSpec Combo(std::string_view name, std::string_view flags, int left, int top, int width,
                            int height) {
  return {.kind = ControlKind::ComboBox, .name = name, .tag = flags, .left = left, .top = top, .width = width,
          .height = height};
}

constexpr ControlSpec List(std::string_view name, int left, int top, int width, int height) {
  return {.kind = ControlKind::ListBox, .name = name, .left = left, .top = top, .width = width, .height = height};
}

// A list whose items are picked and unpicked by single clicks.
constexpr ControlSpec MultiSelect(ControlSpec list) {
  list.multiSelect = static_cast<int>(platform::forms::MultiSelect::Simple);
  return list;
}

constexpr ControlSpec Check(std::string_view name, std::string_view en, std::string_view zh, int left, int top,
                            int width, int height) {
  return {.kind = ControlKind::CheckBox, .name = name, .caption = en, .tag = zh, .left = left, .top = top,
          .width = width, .height = height};
}

constexpr ControlSpec Check(std::string_view name, std::string_view en, std::string_view zh, Place at) {
  return Check(name, en, zh, at.left, at.top, at.width, at.height);
}

constexpr ControlSpec Option(std::string_view name, std::string_view en, std::string_view zh, int left, int top,
                             int width, int height) {
  return {.kind = ControlKind::OptionButton, .name = name, .caption = en, .tag = zh, .left = left, .top = top,
          .width = width, .height = height};
}
constexpr ControlSpec Option(std::string_view name, std::string_view en, std::string_view zh,
                             Place at) {
  return Option(name, en, zh, at.left, at.top, at.width, at.height);
}

// The range picker over the right end of its box.
constexpr ControlSpec Picker(std::string_view name, int left, int top, int width = 280, int height = 280) {
  return {.kind = ControlKind::CommandButton, .name = name, .caption = "'''", .tag = "-", .left = left, .top = top,
          .width = width, .height = height};
}
// A picker's place: left and top, and its size the picker's own unless given (a place of
// zero size would draw it one pixel high).
struct PickerPlace {
  int left = 0, top = 0, width = 280, height = 280;
};
constexpr ControlSpec Picker(std::string_view name, PickerPlace at) {
  return Picker(name, at.left, at.top, at.width, at.height);
}

// A command button; cmdOK answers Enter and cmdCancel Esc.
constexpr ControlSpec Button(std::string_view name, std::string_view en, std::string_view zh, int left, int top,
                             int width = 840, int height = 360) {
  return {.kind = ControlKind::CommandButton, .name = name, .caption = en, .tag = zh, .left = left, .top = top,
          .width = width, .height = height, .isDefault = name == "cmdOK", .isCancel = name == "cmdCancel"};
}

// A horizontal line from `left` to `right`.
constexpr ControlSpec Line(std::string_view name, int left, int top, int right) {
  return {.kind = ControlKind::Line, .name = name, .left = left, .top = top, .x2 = right, .y2 = top};
}

// `piece` moved down by `dy` twips.
template <std::size_t N>
constexpr std::array<ControlSpec, N> Below(std::array<ControlSpec, N> piece, int dy) {
  for (ControlSpec& c : piece) {
    c.top += dy;
    if (c.kind == ControlKind::Line) c.y2 += dy;
  }
  return piece;
}

// `piece` moved right by `dx` twips.
template <std::size_t N>
constexpr std::array<ControlSpec, N> Beside(std::array<ControlSpec, N> piece, int dx) {
  for (ControlSpec& c : piece) {
    c.left += dx;
    if (c.kind == ControlKind::Line) c.x2 += dx;
  }
  return piece;
}

// A range box with its label and its picker.
struct RangeRowPlaces {
  Place label, box;
  PickerPlace picker;
};
constexpr std::array<ControlSpec, 3> RangeRow(std::string_view label, std::string_view en, std::string_view zh,
                                              std::string_view box, std::string_view picker, RangeRowPlaces at,
                                              Alignment alignment = Alignment::Left) {
  return {{Label(label, en, zh, at.label, alignment), Box(box, "IsRange,", at.box), Picker(picker, at.picker)}};
}

// "First cell in data range contains label": the data ranges begin with a label line.
constexpr ControlSpec LabelCheck(Place at) {
  return Check("chkLabel", "First cell in data range contains label", "标志位于第一行", at);
}

// The data range with its label and picker (lblDataRange, txtDataRange, cmdDataRange), the
// label's caption `en`/`zh`, and the label line's check after them.
struct DataRangePlaces {
  RangeRowPlaces range;
  Place labelCheck;
};
constexpr std::array<ControlSpec, 4> DataRange(std::string_view en, std::string_view zh,
                                               const DataRangePlaces& at) {
  const std::array<ControlSpec, 3> row =
      RangeRow("lblDataRange", en, zh, "txtDataRange", "cmdDataRange", at.range);
  return {{row[0], row[1], row[2], LabelCheck(at.labelCheck)}};
}

// A confidence level in percent: its label, its box and the "%" after the box (Label90 unless
// named).
struct LevelRowNames {
  std::string_view label, en, zh, box, flags = "IsDefa,", percent = "Label90";
};
struct LevelRowPlaces {
  Place label, box, percent;
};
constexpr std::array<ControlSpec, 3> LevelRow(const LevelRowNames& n, const LevelRowPlaces& at) {
  return {{Label(n.label, n.en, n.zh, at.label), Box(n.box, n.flags, at.box),
           Label(n.percent, "%", "％", at.percent)}};
}

// A section heading: its caption, and its line from `lineLeft` to `lineRight`, `lineDrop`
// twips below the caption's top.
struct HeadingPlaces {
  Place label;
  int lineLeft = 0, lineDrop = 0, lineRight = 0;
};
constexpr std::array<ControlSpec, 2> Heading(std::string_view label, std::string_view line, std::string_view en,
                                             std::string_view zh, const HeadingPlaces& at) {
  return {{Label(label, en, zh, at.label),
           Line(line, at.lineLeft, at.label.top + at.lineDrop, at.lineRight)}};
}

// The "Data" heading (Label86) with its line `line`.
constexpr std::array<ControlSpec, 2> DataHeading(std::string_view line, const HeadingPlaces& at) {
  return Heading("Label86", line, "Data", "数据", at);
}

// The "Output options" heading (Label87) with its line `line`.
constexpr std::array<ControlSpec, 2> OutputHeading(std::string_view line, const HeadingPlaces& at) {
  return Heading("Label87", line, "Output options", "输出选项", at);
}

// The "Data" section of the dialogs 6600 twips wide: the heading with its line, the data range
// with its label and picker, and the label box; 1020 twips high from `top`.
constexpr std::array<ControlSpec, 6> DataSection(int top) {
  return Dorn_Func::Join(std::array{Label("Label86", "Data", "数据", 120, top, 900, 240),
                                    Line("Line1", 1080, top + 120, 6360)},
                         DataRange("Data range", "数据范围",
                                   {.range = {{240, top + 330, 1500, 240},
                                              {1800, top + 300, 3960, 285},
                                              {5820, top + 300, 420, 285}},
                                    .labelCheck = {240, top + 660, 4200, 255}}));
}

// "Group By" with its two options, "Column" first.
struct GroupByPlaces {
  Place label, column, row;
};
constexpr std::array<ControlSpec, 3> GroupBy(const GroupByPlaces& at) {
  return {{Label("Label95", "Group By", "分组方式", at.label),
           Option("opbGrpByColumn", "Column", "逐列", at.column),
           Option("opbGrpByRow", "Row", "逐行", at.row)}};
}

// The same side by side in one row at `top`, below the data section of those dialogs.
constexpr std::array<ControlSpec, 3> GroupBy(int top) {
  return GroupBy({{240, top + 30, 1500, 240}, {1800, top, 1200, 255}, {3120, top, 1200, 255}});
}

// The output options' boxes: "Output to New Sheet", the target range with its label and picker,
// and "Include formula", in this order.
struct OutputPlaces {
  Place newSheet;
  RangeRowPlaces target;
  Place includeFormula;
  Alignment targetLabel = Alignment::Left;
};
constexpr std::array<ControlSpec, 5> OutputBoxes(const OutputPlaces& at) {
  return {{Check("chkOutputToNewSheet", "Output to New Sheet", "输出到新的工作表", at.newSheet),
           Label("lblTargetRange", "Target range", "目标单元格", at.target.label, at.targetLabel),
           Box("txtTargetRange", "IsRange,", at.target.box), Picker("cmdTargetRange", at.target.picker),
           Check("chkIncludeFormula", "Include formula", "包含公式", at.includeFormula)}};
}

// The "Output options" section of the dialogs 6600 twips wide from its heading at `top`: the
// heading with its line, "Output to New Sheet" 330 twips lower with "Include formula" beside
// it, and the target row under them; 1050 twips high. A dialog takes the controls it has in its
// tab order (`Pick<0, 1, 2, 3, 4, 5>(WideOutputSection(top))`: without "Include formula").
constexpr std::array<ControlSpec, 7> WideOutputSection(int top) {
  return Dorn_Func::Join(OutputHeading("Line2", {{120, top, 1500, 240}, 1680, 120, 6360}),
                         OutputBoxes({.newSheet = {240, top + 330, 2700, 255},
                                      .target = {{240, top + 690, 1500, 240},
                                                 {1800, top + 660, 3960, 285},
                                                 {5820, top + 660, 420, 285}},
                                      .includeFormula = {3600, top + 330, 2400, 255}}));
}

// The output boxes of the dialogs 4440 twips wide from "Output to New Sheet" at `top`: the
// target row 480 twips lower and "Include formula" 840 lower.
constexpr std::array<ControlSpec, 5> NarrowOutputBoxes(int top) {
  return OutputBoxes(
      {.newSheet = {360, top, 1935, 345},
       .target = {{360, top + 480, 960, 195}, {1320, top + 480, 2760, 340}, {3760, top + 520}},
       .includeFormula = {360, top + 840, 1515, 345}});
}

// Help, Example, OK and Cancel at `top`, each `width` wide, from their left edges; a button of
// the row by its place in it (`row[kCancelButton]`) where the buttons stand apart in tab order.
enum ButtonIndex : std::size_t { kHelpButton, kExampleButton, kOKButton, kCancelButton };
struct ButtonPlaces {
  int help, example, ok, cancel;
  int width = 840, height = 360;
};
constexpr std::array<ControlSpec, 4> Buttons(const ButtonPlaces& at, int top) {
  return {{Button("cmdHelp", "Help", "帮助", at.help, top, at.width, at.height),
           Button("cmdSample", "Example", "范例", at.example, top, at.width, at.height),
           Button("cmdOK", "OK", "确定", at.ok, top, at.width, at.height),
           Button("cmdCancel", "Cancel", "取消", at.cancel, top, at.width, at.height)}};
}

// The controls of `piece` at positions `I...`, in that order: a row or block whose controls
// stand apart in tab order, or part of one (`Pick<0, 1, 2, 3>(OutputBoxes(...))`: the output
// options without "Include formula").
template <std::size_t... I, std::size_t N>
constexpr std::array<ControlSpec, sizeof...(I)> Pick(const std::array<ControlSpec, N>& piece) {
  static_assert(((I < N) && ...));
  return {{piece[I]...}};
}

// A dialog's outer height from the top of its button row: the row, `margin` twips under it and
// the window's frame.
constexpr int DialogHeight(int buttonsTop, int buttonHeight = 360, int margin = 240) {
  return platform::forms::outerHeight(buttonsTop + buttonHeight + margin);
}

// The window a family's dialogs share: their client area's width. Each dialog gives the rest,
// its client height with its controls; the layout has the outer size, the frame included.
//
//   constexpr FormLayout kLayout = kTestFrame.Layout("One Variance Test ", "单方差检验", 6018,
//   kControls, 6540);
struct DialogFrame {
  int clientWidth = 0;

  constexpr platform::forms::FormLayout Layout(std::string_view caption, std::string_view tag,
                                               int helpContextID,
                                               std::span<const ControlSpec> controls,
                                               int clientHeight) const {
    return {.caption = caption,
            .tag = tag,
            .width = platform::forms::outerWidth(clientWidth),
            .height = platform::forms::outerHeight(clientHeight),
            .helpContextID = helpContextID,
            .controls = controls};
  }
};

// A layout stacked from the top down whose rows come and go with its options: `top` is where the
// last row was put, `Down(step)` the next row's top; `add` appends a control or a piece in tab
// order. Made at compile time; `controls()` is the table.
template <std::size_t Capacity>
struct Stack {
  std::array<ControlSpec, Capacity> items{};
  std::size_t count = 0;
  int top = 0;

  constexpr explicit Stack(int first) : top(first) {}
  constexpr int Down(int step) { return top += step; }
  constexpr void add(const ControlSpec& c) { items[count++] = c; }
  template <std::size_t N>
  constexpr void add(const std::array<ControlSpec, N>& piece) {
    for (const ControlSpec& c : piece) add(c);
  }
  constexpr std::span<const ControlSpec> controls() const { return {items.data(), count}; }
};

// `piece` with no button answering Enter or Esc.
template <std::size_t N>
constexpr std::array<ControlSpec, N> Keyless(std::array<ControlSpec, N> piece) {
  for (ControlSpec& c : piece) c.isDefault = c.isCancel = false;
  return piece;
}

// `piece` with its pickers bare: no caption and no tag.
template <std::size_t N>
constexpr std::array<ControlSpec, N> BarePickers(std::array<ControlSpec, N> piece) {
  for (ControlSpec& c : piece)
    if (c.kind == ControlKind::CommandButton && c.caption == "'''") c.caption = c.tag = {};
  return piece;
}

}  // namespace layout

}  // namespace Dorn_Func
