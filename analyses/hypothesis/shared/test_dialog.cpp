/*
 * Wires the common behaviour of the test dialogs and supplies the checks and readings they share.
 * WireTestDialog registers handlers that fill the form on activation, enable the controls of the
 * chosen input mode, check boxes as they are left, and on OK validate everything before starting
 * the test. The option "opbSmpKnown" decides between typed statistics and data ranges, and both
 * the enabling rule and the OK checks follow it. The small predicates at the end judge text or
 * numbers without touching the form.
 */
#include "analyses/hypothesis/shared/test_dialog.h"

#include <cmath>
#include <string>

#include "analyses/hypothesis/shared/hypothesis.h"
#include "core/Dorn_Func.h"
#include "core/dialog_selection.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_HypoEsti {

using namespace Dorn_Func;
using namespace platform::forms;

namespace {

// Checks in order and stops at the first refusal, so `run` starts only when all have passed. Its
// result is handed back, and the dialog closes only on true.
bool OnOk(Form& form, const TestDialog& dialog, const TestRun& run) {
  // A dialog of typed counts only has no choice of the input mode.
  const bool known = !form.findControl("opbSmpKnown") || form.get<OptionButton>("opbSmpKnown").value();
  // Data boxes count only when raw data is the input; with typed statistics their text may be
  // empty or stale.
  if (!known)
    for (const DataBox& data : dialog.dataBoxes)
      if (!IsValidRange(form.app(), form.get<TextBox>(data.box).text())) {
        RefuseBox(form, data.box, data.message.zh, data.message.en);
        return false;
      }
  if (!IsValidRange(form.app(), form.get<TextBox>("txtTargetRange").text())) {
    RefuseBox(form, "txtTargetRange", "目标范围选择错误！", "Target range is error!");
    return false;
  }
  if (!PassOkChecks(form, dialog.okChecks)) return false;
  if (known && !PassOkChecks(form, dialog.typedChecks)) return false;
  return run(known, ReadOutputOptions(form));
}

}  // namespace

void FillTestTypes(Form& form) {
  if (!form.findControl("lstTail")) return;  // a dialog of the family without a test type
  ListBox& list = form.get<ListBox>("lstTail");
  list.clear();
  for (const Bilingual& item : kTestTypeItems) list.addItem(std::string(item.in(form.language())));
  list.setListIndex(0);
}

void TestDialogForm::WireTestDialog(const TestDialog& dialog, TestRun run) {
  Form& form = *this;
  onQueryUnload([](bool&, UnloadMode) { ClearCurrentForm(); });
  // The enabling rule of the input modes; texts and ticks stay as they are.
  auto inputMode = [&form, dialog] {
    const bool known = form.get<OptionButton>("opbSmpKnown").value();
    for (std::string_view c : dialog.typedControls) form.control(c).setEnabled(known);
    for (std::string_view c : dialog.rawControls) form.control(c).setEnabled(!known);
  };
  onClick("opbSmpKnown", inputMode);
  onClick("opbSmpUnknown", inputMode);
  // The order matters: the dialog's own steps come after the defaults and the test types, so they
  // can override both, and the ranges are filled last.
  onActivate([&form, dialog] {
    SetupDialog(form);
    for (const DialogDefault& d : dialog.defaults) TryStep([&] { SetControlValue(form, d.control, d.value); });
    TryStep([&] { FillTestTypes(form); });
    if (dialog.ownSteps) TryStep([&] { dialog.ownSteps(form); });
    if (dialog.fillRanges)
      dialog.fillRanges(form);
    else
      FillRangesFromSelection(form);
  });
  for (const DataBox& data : dialog.dataBoxes) onValidate(std::string(data.box), RangeBoxCheck(form, std::string(data.box)));
  onValidate("txtTargetRange", RangeBoxCheck(form, "txtTargetRange"));
  WireLeaveChecks(dialog.leaveChecks);
  onClick("cmdOK", [&form, dialog, run = std::move(run)] {
    if (OnOk(form, dialog, run)) CloseAfterRun(form);
  });
}

// Takes the number from the text of the chosen item, not its list position, so the item texts must
// keep their numbers.
int TestDialogForm::TestType() {
  return static_cast<int>(std::nearbyint(NumericReading(get<ListBox>("lstTail").text())));
}

void FillTwoSamplesFromSelection(Form& form) {
  static constexpr SelectionBox kBoxes[] = {{"txtDataRange1", SelectionPart::FirstColumn},
                                            {"txtDataRange2", SelectionPart::SecondColumn},
                                            {"txtTargetRange", SelectionPart::TargetCell}};
  FillBoxesFromSelection(form, kBoxes);
}

// With typed statistics the box is not read at all; the placeholder address on the active sheet
// stands in for the sample.
platform::sheet::Range SampleOf(Form& form, bool statisticsKnown, std::string_view box,
                                std::string_view placeholder) {
  if (statisticsKnown) return form.app()->activeSheet()->range(placeholder);
  return form.app()->range(form.get<TextBox>(box).text());
}

bool IsNumber(std::string_view text) { return RegionalValue(text).has_value(); }

bool IsPositiveNumber(std::string_view text) {
  std::optional<double> v = RegionalValue(text);
  return v && *v > 0;
}

// The upper limit is the largest 32-bit signed integer, so an accepted count fits one. With least
// = 2, "2" passes, while "1" is too small and "2.5" differs from its floor of 2.
std::optional<double> WholeCount(std::string_view text, double least) {
  std::optional<double> v = RegionalValue(text);
  if (!v || *v != std::floor(*v) || *v < least || *v > 2147483647.0) return std::nullopt;
  return v;
}

bool IsWholeAtLeastOne(std::string_view text) { return WholeCount(text, 1).has_value(); }
bool IsWholeAtLeastZero(std::string_view text) { return WholeCount(text, 0).has_value(); }
bool IsWholeAtLeastTwo(std::string_view text) { return WholeCount(text, 2).has_value(); }

// Also true when either text is not a number, so a caller that needs numbers has to check that
// separately.
bool NotAbove(std::string_view text, std::string_view limitText) {
  std::optional<double> v = RegionalValue(text), limit = RegionalValue(limitText);
  return !v || !limit || *v <= *limit;
}

// Unreadable text gives 0, the same as a typed 0.
double TypedCount(std::string_view text) { return RegionalValue(text).value_or(0); }

void KeepTarget(platform::forms::Form&) {}

bool RefusesNothing(double) { return false; }
bool RefusesNonPositive(double value) { return value <= 0; }
bool RefusesNegative(double value) { return value < 0; }
// Both ends are refused: 95 passes, 0 and 100 do not.
bool RefusesOutsidePercent(double value) { return value <= 0 || value >= 100; }

}  // namespace Dorn_HypoEsti
