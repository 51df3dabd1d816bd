#pragma once
// The layout pieces the gauge-study dialogs share, in twips, in core's vocabulary: the data frame, the grouping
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

using Dorn_Func::Join;
using Dorn_Func::layout::Below;
namespace v = Dorn_Func::layout;

// "Data": the data range with its picker and the label flag; 3 rows.
inline constexpr std::array<ControlSpec, 6> kDataFrame = v::DataSection(120);
inline constexpr int kDataFrameHeight = 1080;

// A range box of its own (a reference range) with its label and picker; one row.
constexpr std::array<ControlSpec, 3> RangeRow(std::string_view label, std::string_view caption, std::string_view tag,
                                              std::string_view box, std::string_view picker) {
  return v::RangeRow(label, caption, tag, box, picker,
                     {{240, 30, 1500, 240}, {1800, 0, 3960, 285}, {5820, 0, 420, 285}});
}

// "Group By" with its two options; one row.
inline constexpr std::array<ControlSpec, 3> kGroupRow = v::GroupBy(0);

// A labelled option box; one row.
constexpr std::array<ControlSpec, 2> OptionRow(std::string_view label, std::string_view caption, std::string_view tag,
                                               std::string_view box, std::string_view boxTag) {
  return {{v::Label(label, caption, tag, 240, 30, 2700, 240), v::Box(box, boxTag, 3000, 0, 1500, 285)}};
}

// "Output options" with "Output to New Sheet" (and "Include formula" where the report can be
// frozen), then the target range; 3 rows.
inline constexpr auto kOutputSection = v::WideOutputSection(0);
inline constexpr std::array<ControlSpec, 3> kOutputHead = v::Pick<0, 1, 2>(kOutputSection);
inline constexpr std::array<ControlSpec, 1> kIncludeFormula = v::Pick<6>(kOutputSection);
inline constexpr std::array<ControlSpec, 3> kTargetRow = v::Pick<3, 4, 5>(kOutputSection);
inline constexpr int kOutputHeight = 1080;
// The whole output frame from `top`, "Include formula" before the target in tab order.
constexpr auto OutputFrame(int top) {
  return Join(Below(kOutputHead, top), Below(kIncludeFormula, top), Below(kTargetRow, top));
}

// Help, Example, OK and Cancel under a line.
inline constexpr std::array<ControlSpec, 5> kButtons = Join(
    std::array{v::Line("Line3", 120, 0, 6360)}, v::Buttons({.help = 240, .example = 1680, .ok = 3720, .cancel = 5040,
                                                           .width = 1200, .height = 375},
                                                          150));

// The outer height of a dialog whose button row starts at `buttonsTop`, with the title bar.
constexpr int DialogHeight(int buttonsTop) { return v::DialogHeight(buttonsTop, kButtonsHeight, 225); }

}  // namespace Dorn_MSA::layout
