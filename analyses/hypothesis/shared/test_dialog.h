#pragma once
// The dialogs of the family's tests: the sample comes either from worksheet ranges or as
// typed statistics (the options "Sample Statistics Unknown" / "Known", opbSmpUnknown and
// opbSmpKnown, each enabling the controls of its own mode), the test type is picked in the
// list lstTail, and OK checks the range boxes only when the data come from ranges. The one-
// and two-sample t and Z tests wire their dialogs here; the variance and Poisson tests, whose
// dialogs take raw data or typed counts alike, do too, and so do the proportion tests, whose
// dialogs take typed counts only (no option buttons, no data box).
//
//   frmX::frmX() : TestDialogForm("frmX", &kLayout) {
//     WireTestDialog({kDefaults, kLeaveChecks, kDataBoxes, kTypedChecks, kOkChecks, kTyped, kRaw},
//                    [this](bool known, const OutputOptions& out) { return RunX(...); });
//   }

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/dialog_wiring.h"
#include "platform/sheet/range.h"

namespace Dorn_HypoEsti {

// A range box that OK checks when the data come from ranges, with its message.
using Dorn_Func::DataBox;

// The data box of a one-sample dialog, and the two of a two-sample dialog.
inline constexpr DataBox kOneDataBox[] = {{"txtDataRange", {"数据范围选择错误！", "Data range is error!"}}};
inline constexpr DataBox kTwoDataBoxes[] = {
    {"txtDataRange1", {"数据范围1选择错误！", "Data range 1 is error!"}},
    {"txtDataRange2", {"数据范围2选择错误！", "Data range 2 is error!"}},
};

struct TestDialog {
  std::span<const Dorn_Func::DialogDefault> defaults = {};  // at activation, in order
  std::span<const Dorn_Func::LeaveCheck> leaveChecks = {};
  std::span<const DataBox> dataBoxes = {};              // checked at OK with raw data
  std::span<const Dorn_Func::OkCheck> typedChecks = {};  // checked at OK with typed statistics
  std::span<const Dorn_Func::OkCheck> okChecks = {};     // checked at OK in both modes, last
  std::span<const std::string_view> typedControls = {};  // enabled with typed statistics only
  std::span<const std::string_view> rawControls = {};    // enabled with raw data only
  // Fills the range boxes from the selection at activation (the data box and the target
  // cell one empty column right of the selection, by default).
  void (*fillRanges)(platform::forms::Form& form) = nullptr;
  // Steps of the dialog's own at activation, after the defaults and the test types (lists of
  // its own, captions that follow them); a step that fails is skipped.
  void (*ownSteps)(platform::forms::Form& form) = nullptr;
};

// The engine call: whether the statistics were typed, and the standard output options.
using TestRun = std::function<bool(bool statisticsKnown, const Dorn_Func::OutputOptions& output)>;

class TestDialogForm : public Dorn_Func::RangeDialogForm {
 protected:
  TestDialogForm(std::string name, const platform::forms::FormLayout* layout)
      : RangeDialogForm(std::move(name), layout) {}

  // The unload query forgets the current dialog; each activation runs the dialog set-up, the
  // defaults (a step that fails is skipped), fills lstTail with the test types of the UI
  // language with the first selected, and the range boxes; the option buttons switch the
  // enabled controls; the range boxes and the leave checks are checked when the focus leaves
  // a box. OK checks the data boxes (raw data only) and txtTargetRange, then the typed
  // statistics (typed only) and the OK checks, and runs the test; a run that returns true
  // saves the entries and closes the dialog.
  void WireTestDialog(const TestDialog& dialog, TestRun run);

  // The test type picked in lstTail: the leading number of its item, made a whole number.
  int TestType();
  // A text box's text as typed.
  using RangeDialogForm::BoxText;
  using RangeDialogForm::Ticked;
};

// The list lstTail emptied and filled with the test types in the UI language, the first
// selected.
void FillTestTypes(platform::forms::Form& form);

// The data boxes txtDataRange1 and txtDataRange2 from the first column of the selection and
// the column right of it, and the target cell one empty column right of the selection.
void FillTwoSamplesFromSelection(platform::forms::Form& form);

// The sample a data box gives the engine: the box's range with raw data, or the cell
// `placeholder` of the active sheet (which the engine does not read) with typed statistics.
platform::sheet::Range SampleOf(platform::forms::Form& form, bool statisticsKnown, std::string_view box,
                                std::string_view placeholder);

// The OK rules of typed statistics: a number, and a number above 0.
bool IsNumber(std::string_view text);
bool IsPositiveNumber(std::string_view text);

// Typed counts: a whole number of at least 1 (or 0, or 2), within the 32-bit range; and a count not
// above the count of another box (passed when either is no number: their own checks tell).
std::optional<double> WholeCount(std::string_view text, double least);
bool IsWholeAtLeastOne(std::string_view text);
bool IsWholeAtLeastZero(std::string_view text);
bool IsWholeAtLeastTwo(std::string_view text);
bool NotAbove(std::string_view text, std::string_view limitText);
// The value of a typed count the OK checks accepted.
double TypedCount(std::string_view text);

// The confidence level in percent, read by its leading number when the focus leaves its box:
// between 0 and 100, else back to 95.
bool RefusesOutsidePercent(double value);
inline constexpr Dorn_Func::LeaveCheck PercentLevelCheck(std::string_view box) {
  return {box, false, RefusesOutsidePercent, {"数值必须在0-100之间！", "It must between 0 and 100!"}, "95",
          Dorn_Func::Reading::LeadingNumber};
}
inline constexpr Dorn_Func::LeaveCheck kPercentLevelCheck = PercentLevelCheck("txtLevel");

// A typed count when the focus leaves its box: a number, not below 0 (no events, no
// occurrences are sound counts).
bool RefusesNegative(double value);
inline constexpr Dorn_Func::LeaveCheck CountBox(std::string_view box) {
  return {box, true, RefusesNegative, {"数值不能小于0！", "It must not be less than 0!"}, std::nullopt};
}

// The range filling of a dialog without a data range: the target keeps its default.
void KeepTarget(platform::forms::Form& form);

// Refusals of the test dialogs' boxes when the focus leaves them.
bool RefusesNothing(double value);
bool RefusesNonPositive(double value);
bool RefusesOutsidePercent(double value);

// The hypothesised value when the focus leaves its box: any text (OK checks it is a number).
inline constexpr Dorn_Func::LeaveCheck kHypothesizedCheck = {"txtU0", false, RefusesNothing, {}, std::nullopt};

// A typed statistic, size or length when the focus leaves its box, read by its leading number:
// above 0 (an empty box passes).
inline constexpr Dorn_Func::LeaveCheck PositiveBox(std::string_view box) {
  return {box, true, RefusesNonPositive, {"数值必须大于0！", "It must greater than 0!"}, std::nullopt,
          Dorn_Func::Reading::LeadingNumber};
}

// OK refuses what would break the report's formulas ("12abc" passes a leave check by its
// leading number): a hypothesised value that is no number; a typed sample size that is no count
// the report's input cell takes, a whole number of at least 2 where the test estimates a spread
// from the sample (SampleSizeOk), of at least 1 elsewhere (SampleCountOk); a typed sample
// standard deviation that is no number above 0.
inline constexpr Dorn_Func::OkCheck kHypothesizedOk = {
    "txtU0", IsNumber, {"零假设必须输入数字！", "You must input number for null hypothesis!"}};
inline constexpr Dorn_Func::OkCheck SampleSizeOk(std::string_view box) {
  return {box, IsWholeAtLeastTwo, {"样本容量必须是不小于2的整数！", "The sample size must be a whole number of at least 2!"}};
}
inline constexpr Dorn_Func::OkCheck SampleCountOk(std::string_view box) {
  return {box, IsWholeAtLeastOne, {"样本容量必须是不小于1的整数！", "The sample size must be a whole number of at least 1!"}};
}
inline constexpr Dorn_Func::OkCheck kSampleStDevOk = {
    "txtStDev", IsPositiveNumber,
    {"样本标准偏差必须是大于0的数字！", "The sample standard deviation must be a number greater than 0!"}};

}  // namespace Dorn_HypoEsti
