#pragma once
// The "Box-Cox Transformation" dialog: data and target ranges, λ and the significance level
// of the normality tests; OK runs SPCBoxCoxTran.

#include "core/dialog_wiring.h"

namespace Dorn_SPC {

class frmSPCBoxCoxTran : public Dorn_Func::RangeDialogForm {
 public:
  frmSPCBoxCoxTran();
};

}  // namespace Dorn_SPC
