#include "analyses/charts/line_dialog.h"

#include <algorithm>

#include "core/Dorn_Func.h"
#include "core/dialog_selection.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

using platform::forms::Form;

namespace {

// A restored or typed statistic that is none of the list's names would leave every series
// without values.
bool IsStatistic(Form& form, std::string_view text, std::string_view) {
  const auto& names = form.language() == Dorn_Func::kLangChinese ? kLineStatsZh : kLineStatsEn;
  return std::find(names.begin(), names.end(), text) != names.end();
}

// The first column of the selection in `first`, the columns right of it in the data box.
void FillFirstAndRest(Form& form, std::string_view first) {
  using enum Dorn_Func::SelectionPart;
  const Dorn_Func::SelectionBox boxes[] = {
      {first, FirstColumn}, {"txtDataRange", ColumnsAfterFirst}, {"txtTargetRange", TargetCell}};
  Dorn_Func::FillBoxesFromSelection(form, boxes);
}

}  // namespace

const Dorn_Func::ComboList kStatisticCombo{
    "cmbStat", kLineStatsEn, {kLineStatsZh[0], kLineStatsEn[0]}, {kLineStatsZh[0], kLineStatsEn[0]}, kLineStatsZh};
const Dorn_Func::OkCheck kStatisticOk{
    .box = "cmbStat", .message = {"只能从列表项中选择！", "Please select from list items!"}, .acceptsIn = IsStatistic};

void FillOneYRanges(Form& form) {
  static constexpr std::string_view kBoxes[] = {"txtGrpRange", "txtLblRange", "txtDataRange"};
  Dorn_Func::FillColumnBoxes(form, kBoxes);
}

void FillGroupAndYRanges(Form& form) { FillFirstAndRest(form, "txtGrpRange"); }
void FillXAndYRanges(Form& form) { FillFirstAndRest(form, "txtXAxesRange"); }

}  // namespace Dorn_Chart
