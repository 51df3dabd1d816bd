#include "analyses/charts/bar_dialog.h"

#include "analyses/charts/bar_statistic.h"

#include "core/Dorn_Func.h"
#include "core/dialog_selection.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

using platform::forms::Form;

void FillBarRanges(Form& form) {
  using enum Dorn_Func::SelectionPart;
  static constexpr Dorn_Func::SelectionBox kBoxes[] = {{"txtDataRange", Whole}, {"txtTargetRange", TargetCell}};
  Dorn_Func::FillBoxesFromSelection(form, kBoxes);
}

void FillGroupedBarRanges(Form& form) {
  using enum Dorn_Func::SelectionPart;
  static constexpr Dorn_Func::SelectionBox kBoxes[] = {
      {"txtGrpRange", ColumnsBeforeLast}, {"txtDataRange", LastColumn}, {"txtTargetRange", TargetCell}};
  Dorn_Func::FillBoxesFromSelection(form, kBoxes);
}

void FillMultiYRanges(Form& form) {
  using enum Dorn_Func::SelectionPart;
  static constexpr Dorn_Func::SelectionBox kBoxes[] = {
      {"txtGrpRange", FirstTwoColumns}, {"txtDataRange", ColumnsAfterSecond}, {"txtTargetRange", TargetCell}};
  Dorn_Func::FillBoxesFromSelection(form, kBoxes);
}

const Dorn_Func::ComboList kStatCombo{
    "cmbStat", kStatItemsEn, {kStatItemsZh[0], kStatItemsEn[0]}, {kStatItemsZh[0], kStatItemsEn[0]}, kStatItemsZh};

bool StatPasses(Form& form) {
  const std::string text = form.get<platform::forms::ComboBox>("cmbStat").text();
  if (text.empty()) {
    Dorn_Func::RefuseBox(form, "cmbStat", "不能为空！", "It can't be empty!");
    return false;
  }
  if (IsStatItem(text, form.language())) return true;
  Dorn_Func::RefuseBox(form, "cmbStat", "只能从列表项中选择！", "Please select from list items!");
  Dorn_Func::SetBoxText(form, "cmbStat", kStatCombo.fallback.in(form.language()));
  return false;
}

}  // namespace Dorn_Chart
