#pragma once
// The five power and sample size dialogs, one design: the confidence level and the power in
// percent, the calculator's two or three values, the test type, the output options and
// "Display Power Curve"; OK runs the dialog's calculator. The target is "$A$1" at every
// activation, whatever the selection.

#include "core/dialog_wiring.h"

namespace Dorn_HypoEsti {

struct PowerDialog;

class frmHypoEstiPower : public Dorn_Func::RangeDialogForm {
 protected:
  explicit frmHypoEstiPower(const PowerDialog& dialog);
};

class frmHypoEstiOneZPower : public frmHypoEstiPower {
 public:
  frmHypoEstiOneZPower();
};
class frmHypoEstiOneTPower : public frmHypoEstiPower {
 public:
  frmHypoEstiOneTPower();
};
class frmHypoEstiTwoTPower : public frmHypoEstiPower {
 public:
  frmHypoEstiTwoTPower();
};
class frmHypoEstiTwoPropPower : public frmHypoEstiPower {
 public:
  frmHypoEstiTwoPropPower();
};
class frmHypoEstiOnePropPower : public frmHypoEstiPower {
 public:
  frmHypoEstiOnePropPower();
};

}  // namespace Dorn_HypoEsti
