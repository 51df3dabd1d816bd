#pragma once
// The "Unitary Linear Regression Analysis" dialog: Y and X ranges, target, output options and
// the two confidence levels; OK runs RegLinear.

#include "analyses/regression/reg_dialog.h"

namespace Dorn_Regression {

class frmRegLinear : public RegDialogForm {
 public:
  frmRegLinear();
};

}  // namespace Dorn_Regression
