#pragma once
// The gauge studies' dialogs with a Design step (a data sheet first, the study on it next):
// no target box; each activation runs the dialog set-up, sets the defaults, unticks the
// boxes named (their click handlers run) and puts the selection's address into the data
// box; the data box and the option boxes are checked when the focus leaves them. Each dialog
// wires its own Design and OK.

#include <span>
#include <string_view>

#include "core/dialog_wiring.h"

namespace Dorn_MSA {

class DesignDialogForm : public Dorn_Func::RangeDialogForm {
 protected:
  using RangeDialogForm::RangeDialogForm;

  void WireDesignDialog(std::span<const Dorn_Func::DialogDefault> defaults, std::span<const std::string_view> unticked,
                        std::span<const Dorn_Func::LeaveCheck> leaveChecks);
};

}  // namespace Dorn_MSA
