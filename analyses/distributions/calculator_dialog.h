#pragma once
// The calculator dialogs' one design: value boxes in a "Data" group, the output options (the
// target is "$A$1" at every activation, whatever the selection) and, for the discrete
// tables, "Histogram". OK first checks every value box again as leaving it does, in the
// order of the boxes, so a box never entered cannot send its empty text on as 0; then the
// target, then the dialog's own OK checks, then the engine. Cancel, Help and Example leave the
// boxes unchecked.

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/dialog_layout.h"
#include "core/dialog_wiring.h"

namespace Dorn_DistProb {

struct CalculatorDialog {
  std::span<const Dorn_Func::LeaveCheck> leaveChecks;
  std::span<const Dorn_Func::OkCheck> okChecks;
  bool histogram = false;  // has "Histogram", ticked at every activation
};

class CalculatorForm : public Dorn_Func::RangeDialogForm {
 protected:
  CalculatorForm(std::string name, const platform::forms::FormLayout* layout)
      : RangeDialogForm(std::move(name), layout) {}
  void WireCalculator(const CalculatorDialog& dialog, std::function<bool(const Dorn_Func::OutputOptions&)> run);
};

// Runs the leave checks of `checks` in order as the focus leaving each box would: the first
// that refuses shows its message, resets its box and keeps the focus there; false then.
bool PassLeaveChecks(platform::forms::Form& form, std::span<const Dorn_Func::LeaveCheck> checks);

// A value row of a calculator: its label and its box.
struct ValueField {
  std::string_view label;
  std::string_view english;
  std::string_view chinese;
  std::string_view box;
};

namespace calculator_layout {

using namespace Dorn_Func::layout;

inline constexpr int kWidth = 4905;
constexpr int OutputTop(std::size_t fields) { return 480 + 360 * static_cast<int>(fields); }
constexpr int ButtonTop(std::size_t fields) { return OutputTop(fields) + 1560; }
constexpr int Height(std::size_t fields) { return ButtonTop(fields) + 975; }

// The controls in tab order: the value rows, the output options, "Histogram" when asked, the
// buttons and the group lines.
template <std::size_t N, bool Histogram>
constexpr auto Controls(const ValueField (&fields)[N]) {
  std::array<ControlSpec, 14 + 2 * N + (Histogram ? 1 : 0)> c{};
  std::size_t i = 0;
  auto add = [&](const ControlSpec& s) { c[i++] = s; };
  add(Label("Label86", "Data", "数据", 120, 120, 480, 195));
  add(Line("Line3", 120, 240, 4680));
  for (std::size_t k = 0; k < N; ++k) {
    const int top = 360 + 360 * static_cast<int>(k);
    add(Label(fields[k].label, fields[k].english, fields[k].chinese, 360, top + 40, 2190, 195));
    add(Box(fields[k].box, "Required,", 2640, top, 1800, 320));
  }
  const int out = OutputTop(N);
  for (const ControlSpec& s : OutputHeading("Line2", {{120, out, 1095, 195}, 120, 120, 4680}))
    add(s);
  for (const ControlSpec& s : OutputBoxes({.newSheet = {360, out + 240, 1935, 345},
                                          .target = {{360, out + 640, 960, 195}, {1320, out + 600, 3120, 340},
                                                     {4121, out + 640, 280, 280}},
                                          .includeFormula = {360, out + 960, 1515, 345}}))
    add(s);
  if constexpr (Histogram) add(Check("chkHistogram", "Histogram", "直方图", 2640, out + 960, 1515, 345));
  add(Line("Line1", 120, out + 1440, 4680));
  for (const ControlSpec& s : Buttons({.help = 1080, .example = 1960, .ok = 2840, .cancel = 3720}, ButtonTop(N)))
    add(s);
  return c;
}

}  // namespace calculator_layout

}  // namespace Dorn_DistProb
