#pragma once
// The regression dialogs: a Y range, an X range and a target, the data's label line and
// grouping, the output options and two confidence levels in percent, one for the tests of
// the coefficients (txtCILevel) and one for the interval estimates (txtCILevel1). Every
// regression dialog of the family wires itself here:
//
//   frmX::frmX() : RegDialogForm("frmX", &kLayout) {
//     WireRegDialog({.xColumns = XColumns::One},
//                   [](const Range& y, const Range& x, const RegOptions& o) { return RegX(y, x, o); });
//   }

#include <functional>
#include <span>

#include "analyses/regression/Dorn_Regression.h"
#include "core/dialog_wiring.h"

namespace Dorn_Regression {

// The X box at activation: the column right of the selection's first column, or every
// column of the selection but the first; or a dialog without an X box (the engine is handed
// the Y range in its place).
enum class XColumns : std::uint8_t { One, Rest, None };

// A confidence level in percent outside 0 < L < 100, and the two messages the dialogs give
// for it: the coefficients' level and the interval estimates' level.
bool RefusesLevel(double level);
inline constexpr Dorn_Func::Bilingual kCoefficientLevelMessage{"置信水平必须满足0≤CI＜100！",
                                                               "CI Level must 0≤CI＜100!"};
inline constexpr Dorn_Func::Bilingual kIntervalLevelMessage{"数值必须在0-100之间！", "It must between 0 and 100!"};

struct RegDialog {
  XColumns xColumns = XColumns::One;
  // More of the activation, after the set-up and before the defaults (a list to fill).
  std::function<void()> activate = {};
  // More of OK, after the range boxes: false stops it (the check has told the user).
  std::function<bool()> okCheck = {};
  // The two confidence levels (txtCILevel, txtCILevel1): defaults 95, checked on leaving.
  bool levels = true;
  // The dialog's own defaults and leave checks, besides the grouping, the label line and the
  // levels; a dialog's own check of a level box takes the place of the family's.
  std::span<const Dorn_Func::DialogDefault> defaults = {};
  std::span<const Dorn_Func::LeaveCheck> leaveChecks = {};
};

using RegRun = std::function<bool(const Range& YRange, const Range& XRange, const RegOptions& o)>;

class RegDialogForm : public Dorn_Func::RangeDialogForm {
 protected:
  RegDialogForm(std::string name, const platform::forms::FormLayout* layout)
      : RangeDialogForm(std::move(name), layout) {}

  // The unload query forgets the current dialog; each activation runs the set-up, the
  // dialog's own activation, the defaults (by column, label ticked, the levels 95 and 95, the
  // dialog's own; a step that fails is skipped) and fills the range boxes from the selection.
  // The range boxes, the level boxes and the dialog's own boxes are checked when the focus
  // leaves them (a level outside 0 < L < 100 is reset to 95, unless the dialog checks that box
  // itself). OK checks X (where the dialog has an X box), Y and the target in that order, then
  // the dialog's own check, and runs the engine; a run that returns true saves the entries and
  // closes the dialog.
  void WireRegDialog(RegDialog dialog, RegRun run);
};

}  // namespace Dorn_Regression
