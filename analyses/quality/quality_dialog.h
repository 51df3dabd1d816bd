#pragma once
// What the Pareto and Gantt dialogs share: the Pareto dialogs' range boxes and the counts beside
// a column of defects, the rows of their layouts; the frame of the run and spec line charts.

#include <span>
#include <string_view>

#include "core/dialog_checks.h"
#include "core/dialog_layout.h"
#include "platform/forms/form.h"
#include "platform/sheet/range.h"

namespace Dorn_QTools {

// The Pareto dialogs' defect and frequency range boxes, checked at OK.
inline constexpr Dorn_Func::DataBox kDefectBox{"txtDefectRange", {"缺陷数据范围选择错误！", "Defects data range is error!"}};
inline constexpr Dorn_Func::DataBox kFrequencyBox{"txtFreqRange", {"频数数据范围选择错误！", "Frequency data range is error!"}};

// Whether the column right of `defects` (one column) holds their counts: a number of at least 0
// beside every defect and nothing beside an empty cell, under a header beside the defects' own
// or, without one, no number right above or below them (the numbers are not part of a longer
// column of other data).
bool CountsBeside(const platform::sheet::Range& defects);

namespace layout {

using namespace Dorn_Func::layout;

inline constexpr int kWidth = 6600;
inline constexpr int kRowStep = 420;

// A section heading with its line under it, at `top`.
constexpr std::array<ControlSpec, 2> Heading(std::string_view name, std::string_view line, std::string_view en,
                                             std::string_view zh, int top) {
  return Dorn_Func::layout::Heading(name, line, en, zh,
                                    {.label = {120, top, 2400, 195}, .lineLeft = 120, .lineDrop = 240, .lineRight = kWidth - 240});
}

// A range box with its label on the left, at `top`.
constexpr std::array<ControlSpec, 3> RangeLine(std::string_view label, std::string_view en, std::string_view zh,
                                               std::string_view box, std::string_view picker, int top) {
  return RangeRow(label, en, zh, box, picker,
                  {{360, top + 40, 2040, 195}, {2520, top, 3600, 340}, {5800, top + 30, 280, 280}});
}

// The output options under their heading at `top`, 1500 twips high.
constexpr auto Output(int top) {
  return Dorn_Func::Join(Heading("Label87", "Line3", "Output options", "输出选项", top),
                         OutputBoxes({.newSheet = {360, top + 360, 2400, 345},
                                      .target = {{360, top + 780, 2040, 195}, {2520, top + 740, 3600, 340},
                                                 {5800, top + 770, 280, 280}},
                                      .includeFormula = {360, top + 1140, 2400, 345}}));
}

// The button row at `top`, with the line above it.
constexpr auto ButtonRow(int top) {
  return Dorn_Func::Join(std::array{Line("Line9", 120, top - 120, kWidth - 240)},
                         Buttons({.help = 480, .example = 1680, .ok = 3720, .cancel = 4920, .width = 1100}, top));
}

constexpr int DialogHeight(int buttonsTop) { return Dorn_Func::layout::DialogHeight(buttonsTop, 360, 225); }

}  // namespace layout

// The run and spec line chart dialogs, 6840 twips wide: the data heading with the range and the
// label box, and the heading of their options; the output options' heading at `outputTop` with
// their boxes, and the button row at `buttonsTop` with the line above it.
namespace line_chart_layout {

using namespace Dorn_Func::layout;

inline constexpr int kWidth = 6840;

constexpr auto Head() {
  return Dorn_Func::Join(
      std::array{Label("Label86", "Data", "数据", 120, 120, 1500, 195),
                 Line("Line1", 120, 360, kWidth - 240)},
      RangeRow("lblDataRange", "Data range", "数据范围", "txtDataRange", "cmdDataRange",
               {{360, 520, 1800, 195}, {2280, 480, 4200, 340}, {6160, 510, 280, 280}}),
      std::array{LabelCheck({360, 900, 4200, 345}),
                 Label("Label103", "Option", "选项", 120, 1380, 1500, 195),
                 Line("Line2", 120, 1620, kWidth - 240)});
}

constexpr auto Tail(int outputTop, const OutputPlaces& boxes, int buttonsTop) {
  return Dorn_Func::Join(
      OutputHeading("Line3", {{120, outputTop, 1500, 195}, 120, 240, kWidth - 240}),
      OutputBoxes(boxes), std::array{Line("Line4", 120, buttonsTop - 120, kWidth - 240)},
      Buttons({.help = 600, .example = 1980, .ok = 3900, .cancel = 5280, .width = 1100},
              buttonsTop));
}

constexpr platform::forms::FormLayout Layout(std::string_view caption, std::string_view tag, int height, int help,
                                             std::span<const ControlSpec> controls) {
  return {.caption = caption, .tag = tag, .width = kWidth, .height = height, .helpContextID = help,
          .controls = controls};
}

}  // namespace line_chart_layout

}  // namespace Dorn_QTools
