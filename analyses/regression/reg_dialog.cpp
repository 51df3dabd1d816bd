#include "analyses/regression/reg_dialog.h"

#include <algorithm>

#include "core/Dorn_Func.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_Regression {

namespace {

using namespace Dorn_Func;
using namespace platform::forms;

constexpr DialogDefault kGrouping[] = {{"opbGrpByColumn", "1"}, {"chkLabel", "1"}};
constexpr DialogDefault kLevels[] = {{"txtCILevel", "95"}, {"txtCILevel1", "95"}};

// Read by the leading number, as Val reads it: an empty box or a text without a number is 0.
constexpr LeaveCheck kLevelChecks[] = {
    {"txtCILevel", false, RefusesLevel, kCoefficientLevelMessage, "95",
     Reading::LeadingNumber},
    {"txtCILevel1", false, RefusesLevel, kCoefficientLevelMessage, "95",
     Reading::LeadingNumber},
};

struct RangeBox {
  std::string_view box;
  Bilingual message;
};
constexpr RangeBox kRangeBoxes[] = {
    {"txtXRange", {"X数据范围选择错误！", "X variable data range is error!"}},
    {"txtYRange", {"Y数据范围选择错误！", "Y variable data range is error!"}},
    {"txtTargetRange", {"目标范围选择错误！", "Target range is error!"}},
};

// Each box stands alone: a selection of one column still fills Y and the target.
void FillFromSelection(Form& form, XColumns xColumns) {
  auto box = [&form](std::string_view name, auto address) {
    TryStep([&] {
      platform::sheet::Range s = ExcelApp->selection();
      form.get<TextBox>(name).setText(address(s.cells(1, 1), s.rows().count(), s.columns().count()));
    });
  };
  using platform::sheet::Range;
  box("txtYRange", [](const Range& first, std::int32_t rows, std::int32_t) { return first.resize(rows, 1).address(); });
  if (xColumns != XColumns::None)
    box("txtXRange", [xColumns](const Range& first, std::int32_t rows, std::int32_t columns) {
      return first.offset(0, 1).resize(rows, xColumns == XColumns::One ? 1 : columns - 1).address();
    });
  box("txtTargetRange",
      [](const Range& first, std::int32_t, std::int32_t columns) { return first.offset(0, columns + 1).address(); });
}

}  // namespace

bool RefusesLevel(double level) { return level <= 0 || level >= 100; }

void RegDialogForm::WireRegDialog(RegDialog dialog, RegRun run) {
  Form& form = *this;
  onQueryUnload([](bool&, UnloadMode) { ClearCurrentForm(); });
  onActivate([&form, dialog] {
    SetupDialog(form);
    if (dialog.activate) TryStep(dialog.activate);
    auto set = [&form](std::span<const DialogDefault> defaults) {
      for (const DialogDefault& d : defaults) TryStep([&] { SetControlValue(form, d.control, d.value); });
    };
    if (dialog.levels) set(kLevels);
    set(kGrouping);
    set(dialog.defaults);
    FillFromSelection(form, dialog.xColumns);
  });
  const bool hasX = dialog.xColumns != XColumns::None;
  for (const RangeBox& r : kRangeBoxes)
    if (hasX || r.box != "txtXRange") onValidate(std::string(r.box), RangeBoxCheck(form, std::string(r.box)));
  auto check = [&form, this](const LeaveCheck& check) {
    onValidate(std::string(check.box), [&form, check](bool& cancel) {
      ValidateOptionBox(form, check.box, check.emptyPasses, check.refuses, check.message.zh, check.message.en,
                        check.reset, cancel, check.reading == Reading::LeadingNumber);
    });
  };
  auto ownCheck = [&dialog](std::string_view box) {
    return std::ranges::any_of(dialog.leaveChecks, [box](const LeaveCheck& c) { return c.box == box; });
  };
  if (dialog.levels)
    for (const LeaveCheck& c : kLevelChecks)
      if (!ownCheck(c.box)) check(c);
  for (const LeaveCheck& c : dialog.leaveChecks) check(c);
  onClick("cmdOK", [this, dialog, hasX, run = std::move(run)] {
    for (const RangeBox& r : kRangeBoxes)
      if ((hasX || r.box != "txtXRange") && !IsValidRange(BoxText(r.box))) {
        RefuseBox(*this, r.box, r.message.zh, r.message.en);
        return;
      }
    if (dialog.okCheck && !dialog.okCheck()) return;
    RegOptions o;
    const platform::sheet::Range y = ExcelApp->range(BoxText("txtYRange"));
    const platform::sheet::Range x = ExcelApp->range(BoxText(hasX ? "txtXRange" : "txtYRange"));
    o.output = ReadOutputOptions(*this);
    if (dialog.levels) {
      o.CILevel = NumericReading(BoxText("txtCILevel"));
      o.CILevel1 = NumericReading(BoxText("txtCILevel1"));
    }
    if (run(y, x, o)) CloseAfterRun(*this);
  });
}

}  // namespace Dorn_Regression
