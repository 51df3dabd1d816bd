#include "core/dialog_wiring.h"

#include <string>

#include "core/dialog_checks.h"
#include "core/dialog_setup.h"
#include "core/language.h"
#include "core/range_checks.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_Func {

namespace {

using namespace platform::forms;

bool Accepted(Form& form, const OkCheck& check) {
  const std::string text = BoxText(form, check.box);
  if (check.acceptsIn) return check.acceptsIn(form, text, check.other.empty() ? std::string() : BoxText(form, check.other));
  if (check.acceptsPair) return check.acceptsPair(text, BoxText(form, check.other));
  return check.accepts(text);
}

bool OnOk(Form& form, const RangeDialog& dialog, const RangeRun& run) {
  if (!RangeBoxesValid(form, dialog.dataBoxes, dialog.dataBox)) return false;
  if (!PassOkChecks(form, dialog.okChecks)) return false;
  Range data = form.app()->range(BoxText(form, dialog.dataBox.empty() ? dialog.dataBoxes.front().box : dialog.dataBox));
  return run(data, ReadOutputOptions(form));
}

}  // namespace

bool PassOkChecks(Form& form, std::span<const OkCheck> checks) {
  for (const OkCheck& check : checks) {
    if (Accepted(form, check)) continue;
    RefuseBox(form, check.box, check.message.zh, check.message.en);
    if (check.reset) SetBoxText(form, check.box, *check.reset);
    return false;
  }
  return true;
}

bool EmptyOrPercent(std::string_view text) {
  double v = NumericReading(text);
  return text.empty() || (v > 0 && v < 100);
}

bool EmptyOrPositive(std::string_view text) { return text.empty() || NumericReading(text) > 0; }

bool EmptyOrWholePositive(std::string_view text) {
  if (text.empty()) return true;
  std::optional<long long> k = WholeNumberReading(text);
  return k && *k > 0;
}

bool EmptyOrWholeNonZero(std::string_view text) {
  if (text.empty()) return true;
  std::optional<long long> k = WholeNumberReading(text);
  return k && *k != 0;
}

void SetControlValue(Form& form, std::string_view control, std::string_view value) {
  Control& c = form.control(control);
  switch (c.kind()) {
    case ControlKind::CheckBox:
      static_cast<CheckBox&>(c).setValue(value == "1" ? 1 : 0);
      break;
    case ControlKind::OptionButton:
      static_cast<OptionButton&>(c).setValue(value == "1");
      break;
    default:
      SetBoxText(form, control, value);
      break;
  }
}

void FillComboList(Form& form, const ComboList& combo) {
  auto& box = form.get<ComboBox>(combo.box);
  box.clear();
  for (std::string_view item : combo.itemsIn(form.language())) box.addItem(std::string(item));
  box.setText(std::string(combo.text.in(form.language())));
}

void ValidateComboList(Form& form, const ComboList& combo, bool& cancel) {
  const std::string text = BoxText(form, combo.box);
  if (text.empty()) {
    RefuseBox(form, combo.box, "不能为空！", "It can't be empty!");
    cancel = true;
    return;
  }
  for (std::string_view item : combo.itemsIn(form.language()))
    if (text == item) return;
  RefuseBox(form, combo.box, "只能从列表项中选择！", "Please select from list items!");
  SetBoxText(form, combo.box, combo.fallback.in(form.language()));
  cancel = true;
}

OutputOptions ReadOutputOptions(Form& form) {
  OutputOptions out;
  auto ticked = [&](std::string_view box, bool absent) {
    return form.findControl(box) ? form.get<CheckBox>(box).value() != 0 : absent;
  };
  out.app = form.app();
  out.target = form.app()->range(BoxText(form, "txtTargetRange"));
  out.newSheet = ticked("chkOutputToNewSheet", false);
  out.includeFormula = ticked("chkIncludeFormula", true);
  out.hasLabel = ticked("chkLabel", false);
  out.byColumn = !form.findControl("opbGrpByColumn") || form.get<OptionButton>("opbGrpByColumn").value();
  out.language = form.language();
  return out;
}

std::function<void(bool& cancel)> LeaveBoxCheck(platform::forms::Form& form,
                                                const LeaveCheck& check) {
  return [&form, check](bool& cancel) {
    ValidateOptionBox(form, check.box, check.emptyPasses, check.refuses, check.message.zh,
                      check.message.en, check.reset, cancel,
                      check.reading == Reading::LeadingNumber);
  };
}

void RangeDialogForm::WireLeaveChecks(std::span<const LeaveCheck> checks) {
  for (const LeaveCheck& check : checks)
    onValidate(std::string(check.box), LeaveBoxCheck(*this, check));
}

std::string RangeDialogForm::BoxText(std::string_view box) { return Dorn_Func::BoxText(*this, box); }

bool RangeDialogForm::Ticked(std::string_view box) { return get<CheckBox>(box).value() != 0; }

void RangeDialogForm::WireRangeDialog(const RangeDialog& dialog, RangeRun run) {
  Form& form = *this;
  onQueryUnload([](bool&, UnloadMode) { ClearCurrentForm(); });
  onActivate([&form, dialog] {
    SetupDialog(form);
    for (const ComboList& combo : dialog.combos) TryStep([&] { FillComboList(form, combo); });
    for (const DialogDefault& d : dialog.defaults)
      TryStep([&] { SetControlValue(form, d.control, d.value); });
    if (dialog.activate) TryStep(dialog.activate);
    (dialog.fillRanges ? dialog.fillRanges : FillRangesFromSelection)(form);
  });
  if (!dialog.dataBox.empty()) onValidate(std::string(dialog.dataBox), RangeBoxCheck(form, std::string(dialog.dataBox)));
  onValidate("txtTargetRange", RangeBoxCheck(form, "txtTargetRange"));
  for (const DataBox& b : dialog.dataBoxes) onValidate(std::string(b.box), RangeBoxCheck(form, std::string(b.box)));
  for (const ComboList& combo : dialog.combos)
    onValidate(std::string(combo.box), [&form, combo](bool& cancel) { ValidateComboList(form, combo, cancel); });
  WireLeaveChecks(dialog.leaveChecks);
  onClick("cmdOK", [&form, dialog, run = std::move(run)] {
    if (OnOk(form, dialog, run)) CloseAfterRun(form);
  });
}

}  // namespace Dorn_Func
