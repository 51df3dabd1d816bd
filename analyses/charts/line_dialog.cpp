#include "analyses/charts/line_dialog.h"

#include <algorithm>

#include "core/Dorn_Func.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

using Dorn_Func::Range;
using platform::forms::Form;
using platform::forms::TextBox;

namespace {

// A restored or typed statistic that is none of the list's names would leave every series
// without values.
bool IsStatistic(Form& form, std::string_view text, std::string_view) {
  const auto& names = form.language() == Dorn_Func::kLangChinese ? kLineStatsZh : kLineStatsEn;
  return std::find(names.begin(), names.end(), text) != names.end();
}

void FillTarget(Form& form, const Range& s) {
  form.get<TextBox>("txtTargetRange").setText(s.cells(1, 1).offset(0, s.columns().count() + 1).address());
}

void FillFirstAndRest(Form& form, std::string_view first) {
  using Dorn_Func::TryStep;
  TryStep([&] {
    const Range s = form.app()->selection();
    form.get<TextBox>(first).setText(s.resize(s.rows().count(), 1).address());
  });
  TryStep([&] {
    const Range s = form.app()->selection();
    if (s.columns().count() < 2) return;
    form.get<TextBox>("txtDataRange").setText(s.offset(0, 1).resize(s.rows().count(), s.columns().count() - 1).address());
  });
  TryStep([&] { FillTarget(form, form.app()->selection()); });
}

}  // namespace

const Dorn_Func::ComboList kStatisticCombo{
    "cmbStat", kLineStatsEn, {kLineStatsZh[0], kLineStatsEn[0]}, {kLineStatsZh[0], kLineStatsEn[0]}, kLineStatsZh};
const Dorn_Func::OkCheck kStatisticOk{
    .box = "cmbStat", .message = {"只能从列表项中选择！", "Please select from list items!"}, .acceptsIn = IsStatistic};

void FillOneYRanges(Form& form) {
  using Dorn_Func::TryStep;
  const char* boxes[] = {"txtGrpRange", "txtLblRange", "txtDataRange"};
  for (std::int32_t c = 0; c < 3; ++c)
    TryStep([&] {
      const Range s = form.app()->selection();
      form.get<TextBox>(boxes[c]).setText(s.offset(0, c).resize(s.rows().count(), 1).address());
    });
  TryStep([&] { FillTarget(form, form.app()->selection()); });
}

void FillGroupAndYRanges(Form& form) { FillFirstAndRest(form, "txtGrpRange"); }
void FillXAndYRanges(Form& form) { FillFirstAndRest(form, "txtXAxesRange"); }

}  // namespace Dorn_Chart
