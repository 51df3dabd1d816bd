#pragma once
// What the control-chart dialogs share: the boxes of the special-cause tests (each test's check
// box and k box, the default k, the bounds a k keeps and the messages of leaving a box and of
// OK). The dialogs are laid out with core's vocabulary.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialog_layout.h"
#include "core/dialog_wiring.h"
#include "core/report_cells.h"
#include "platform/forms/form.h"

namespace Dorn_SPC {

using Dorn_Func::layout::Box;
using Dorn_Func::layout::Button;
using Dorn_Func::layout::Buttons;
using Dorn_Func::layout::Check;
using Dorn_Func::layout::Combo;
using Dorn_Func::layout::DataHeading;
using Dorn_Func::layout::GroupBy;
using Dorn_Func::layout::Label;
using Dorn_Func::layout::Line;
using Dorn_Func::layout::Option;
using Dorn_Func::layout::OutputBoxes;
using Dorn_Func::layout::OutputHeading;
using Dorn_Func::layout::Picker;

// The three specification boxes txtSpecU, txtSpecC and txtSpecL after their labels `labels`,
// "Upper Spec", "Center Spec" and "Lower Spec": each label `labelWidth` wide and 240 twips high,
// 30 under the top of its box; each box 285 high.
struct SpecPlace {
  int labelLeft, boxLeft, top, boxWidth;
};
constexpr std::array<platform::forms::ControlSpec, 6> SpecBoxes(const std::array<std::string_view, 3>& labels,
                                                                 int labelWidth, const std::array<SpecPlace, 3>& at) {
  constexpr std::string_view kBoxes[] = {"txtSpecU", "txtSpecC", "txtSpecL"};
  constexpr Dorn_Func::Bilingual kCaptions[] = {{"规格上限", "Upper Spec"}, {"规格中心", "Center Spec"}, {"规格下限", "Lower Spec"}};
  std::array<platform::forms::ControlSpec, 6> c{};
  for (std::size_t i = 0; i < 3; ++i) {
    c[2 * i] = Label(labels[i], kCaptions[i].en, kCaptions[i].zh, at[i].labelLeft, at[i].top + 30, labelWidth, 240);
    c[2 * i + 1] = Box(kBoxes[i], "", at[i].boxLeft, at[i].top, at[i].boxWidth, 285);
  }
  return c;
}
inline constexpr std::array<std::string_view, 3> kSpecLabels{"lblSpecU", "lblSpecC", "lblSpecL"};
inline constexpr std::array<std::string_view, 3> kNumberedSpecLabels{"Label100", "Label101", "Label102"};

// The data as every control-chart dialog reads it: "Original Data Range" with its box and
// picker, the label line's check ("First cell in data ranges contain label") and the Group By
// options.
struct OriginalDataPlaces {
  Dorn_Func::layout::RangeRowPlaces range;
  Dorn_Func::layout::Place labelCheck;
  Dorn_Func::layout::GroupByPlaces groupBy;
};
constexpr auto OriginalData(const OriginalDataPlaces& at) {
  return Dorn_Func::Join(
      Dorn_Func::layout::RangeRow("lblDataRange", "Original Data Range", "原始数据范围",
                                  "txtDataRange", "cmdDataRange", at.range),
      std::array{Check("chkLabel", "First cell in data ranges contain label", "标志位于第一行",
                       at.labelCheck)},
      Dorn_Func::layout::GroupBy(at.groupBy));
}

// The closing line `line` from 120 twips to `right`, and Help, Example, OK and Cancel 120 twips
// under it, at the end of a layout built in code.
void AddButtonRow(std::vector<platform::forms::ControlSpec>& c, std::string_view line, int top, int right,
                  const Dorn_Func::layout::ButtonPlaces& buttons);

// Special-cause test t (1 to 8): its boxes on the location chart ("chkAvgR2", "txtAvgK2") and
// the dispersion chart ("chkRangeR2", "txtRangeK2"), its caption, its default k and the k
// accepted, with the messages of leaving a k box and of OK.
struct CauseTestDesign {
  const char* avgCheck;
  const char* avgBox;
  const char* rangeCheck;
  const char* rangeBox;
  Dorn_Func::Bilingual caption;
  int k, low, high;
  Dorn_Func::Bilingual leaveMessage;
  Dorn_Func::Bilingual okMessage;
  const char* kText;
};
const CauseTestDesign& CauseTest(int test);

// A control-chart dialog: a range dialog with the boxes of special-cause tests.
class ControlChartDialog : public Dorn_Func::RangeDialogForm {
 protected:
  using RangeDialogForm::RangeDialogForm;

  // Wires test `test`'s k box `box` to its check box `check`: leaving the box takes its
  // leading number within the test's bounds, else the message and the default again; the
  // check box enables the k box exactly while it is ticked.
  void WireCauseTest(int test, const char* check, const char* box);

  // At OK, for a test ticked and enabled: its k as a whole text within the bounds ("7a" is no
  // k, though it begins with one); otherwise the message, the default again and false.
  bool CauseKAccepted(int test, const char* check, const char* box);
};

// The k of a box as the engine takes it: its leading number to the nearest whole number, 0
// beyond the 32-bit range.
std::int32_t KOf(const std::string& text);

}  // namespace Dorn_SPC
