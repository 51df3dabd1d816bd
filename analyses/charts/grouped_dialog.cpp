/*
 * Gives the grouped plot dialogs their group box: filling it from the selection, enabling it with
 * its tick and reading it at OK. WireGroupedDialog adds these steps to a caller's dialog settings
 * before passing them to WireRangeDialog, and the plot's own run is called only once
 * ReadGroupRange has accepted the box.
 */
#include "analyses/charts/grouped_dialog.h"

#include <string>

#include "core/Dorn_Func.h"
#include "core/dialog_selection.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

using platform::forms::CheckBox;
using platform::forms::Form;

void FillGroupedRanges(Form& form) {
  using enum Dorn_Func::SelectionPart;
  static constexpr Dorn_Func::SelectionBox kBoxes[] = {
      {"txtDataRange", ColumnsBeforeLast}, {"txtGrpRange", LastColumn}, {"txtTargetRange", TargetCell}};
  Dorn_Func::FillBoxesFromSelection(form, kBoxes);
}

void EnableGroupBox(Form& form) {
  const bool ticked = form.get<CheckBox>("chkGrpRange").value() != 0;
  form.control("txtGrpRange").setEnabled(ticked);
  form.control("cmdGrpRange").setEnabled(ticked);
}

void GroupedDialogForm::WireGroupedDialog(Dorn_Func::RangeDialog dialog, GroupedRun run) {
  static constexpr Dorn_Func::DialogDefault kTicked{"chkGrpRange", "1"};
  // A caller's own defaults replace this tick instead of joining it, so they must list chkGrpRange
  // themselves to have it ticked.
  if (dialog.defaults.empty()) dialog.defaults = {&kTicked, 1};
  // The caller's step is captured as a copy, because dialog.activate is overwritten here.
  dialog.activate = [this, own = dialog.activate] {
    EnableGroupBox(*this);
    if (own) own();
  };
  if (!dialog.fillRanges) dialog.fillRanges = FillGroupedRanges;
  WireRangeDialog(dialog, [this, run = std::move(run)](const Range& data, const Dorn_Func::OutputOptions& out) {
    GroupedOptions o{.output = out, .GroupRange = std::nullopt};
    return ReadGroupRange(*this, o) && run(data, o);
  });
  onClick("chkGrpRange", [this] { EnableGroupBox(*this); });
  onValidate("txtGrpRange", Dorn_Func::RangeBoxCheck(*this, "txtGrpRange"));
}

bool ReadGroupRange(Form& form, GroupedOptions& o) {
  const std::string text = Dorn_Func::BoxText(form, "txtGrpRange");
  o.UseGroups = form.get<CheckBox>("chkGrpRange").value() != 0;
  // A box that names a range is kept even when unticked; UseGroups alone tells the two cases
  // apart.
  if (Dorn_Func::IsValidRange(form.app(), text)) {
    o.GroupRange = form.app()->range(text);
  } else if (o.UseGroups) {
    Dorn_Func::RefuseBox(form, "txtGrpRange", "分组数据范围选择错误！", "Group data range is error!");
    return false;
  }
  return true;
}

}  // namespace Dorn_Chart
