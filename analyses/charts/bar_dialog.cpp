#include "analyses/charts/bar_dialog.h"

#include "analyses/charts/bar_statistic.h"

#include "core/Dorn_Func.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

using Dorn_Func::Range;
using platform::forms::Form;
using platform::forms::TextBox;

namespace {

void FillTarget(Form& form, const Range& s) {
  form.get<TextBox>("txtTargetRange").setText(s.cells(1, 1).offset(0, s.columns().count() + 1).address());
}

}  // namespace

void FillBarRanges(Form& form) {
  using Dorn_Func::TryStep;
  TryStep([&] { form.get<TextBox>("txtDataRange").setText(form.app()->selection().address()); });
  TryStep([&] { FillTarget(form, form.app()->selection()); });
}

void FillGroupedBarRanges(Form& form) {
  using Dorn_Func::TryStep;
  TryStep([&] {
    const Range s = form.app()->selection();
    const std::int32_t columns = s.columns().count();
    if (columns < 2) return;
    form.get<TextBox>("txtGrpRange").setText(s.resize(s.rows().count(), columns - 1).address());
  });
  TryStep([&] {
    const Range s = form.app()->selection();
    form.get<TextBox>("txtDataRange").setText(s.offset(0, s.columns().count() - 1).resize(s.rows().count(), 1).address());
  });
  TryStep([&] { FillTarget(form, form.app()->selection()); });
}

void FillMultiYRanges(Form& form) {
  using Dorn_Func::TryStep;
  TryStep([&] {
    const Range s = form.app()->selection();
    form.get<TextBox>("txtGrpRange").setText(s.resize(s.rows().count(), 2).address());
  });
  TryStep([&] {
    const Range s = form.app()->selection();
    const std::int32_t columns = s.columns().count();
    if (columns <= 2) return;
    form.get<TextBox>("txtDataRange").setText(s.offset(0, 2).resize(s.rows().count(), columns - 2).address());
  });
  TryStep([&] { FillTarget(form, form.app()->selection()); });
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
