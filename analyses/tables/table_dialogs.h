#pragma once
// What the dialogs of the Tables menu share beyond the dialog wiring.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/dialog_checks.h"
#include "core/dialog_layout.h"
#include "core/dialog_wiring.h"
#include "platform/forms/form.h"

namespace Dorn_Table {

// A dialog whose data are its three range boxes, named by `boxes` in the order the engine takes
// them (the rows, the columns, then the third range): each is checked at OK as a data box, `fill`
// fills them from the selection at activation, and the engine is given the three ranges.
class ThreeRangeDialogForm : public Dorn_Func::RangeDialogForm {
 protected:
  using ThreeRangeRun = std::function<bool(const Dorn_Func::Range& rows, const Dorn_Func::Range& cols,
                                           const Dorn_Func::Range& third, const Dorn_Func::OutputOptions& output)>;

  ThreeRangeDialogForm(std::string name, const platform::forms::FormLayout* layout)
      : RangeDialogForm(std::move(name), layout) {}

  void WireThreeRanges(Dorn_Func::RangeDialog dialog, std::span<const Dorn_Func::DataBox, 3> boxes,
                       void (*fill)(platform::forms::Form& form), ThreeRangeRun run);
};

// The frame of the descriptive tables and the tally, in their tab order with the buttons apart
// and the lines last: "Data" and Cancel, the dialog's inputs, "Output options" and OK, its
// options, the output boxes, Example and Help; the lines under the headings and above the
// buttons from 120 twips to `lineRight`.
struct TableFrame {
  Dorn_Func::layout::ButtonPlaces buttons;
  int buttonsTop;
  int outputTop;
  Dorn_Func::layout::OutputPlaces output;
  int lineRight, closingLine;
};
template <std::size_t N, std::size_t M>
constexpr auto TableDialogControls(const TableFrame& f, const std::array<platform::forms::ControlSpec, N>& inputs,
                                   const std::array<platform::forms::ControlSpec, M>& options) {
  using namespace Dorn_Func::layout;
  const auto row = Buttons(f.buttons, f.buttonsTop);
  return Dorn_Func::Join(
      std::array{Label("Label86", "Data", "数据", 120, 120, 480, 195), row[kCancelButton]}, inputs,
      std::array{Label("Label87", "Output options", "输出选项", 120, f.outputTop, 1095, 195), row[kOKButton]},
      options, OutputBoxes(f.output),
      std::array{row[kExampleButton], row[kHelpButton], Line("Line3", 120, 240, f.lineRight),
                 Line("Line2", 120, f.outputTop + 120, f.lineRight), Line("Line1", 120, f.closingLine, f.lineRight)});
}

}  // namespace Dorn_Table
