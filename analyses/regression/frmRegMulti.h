#pragma once
// The "Multi-Linear Regression Analysis" dialog: the Y range, the X range of two or more
// variables side by side, the target, output options and the two confidence levels; OK runs
// RegMulti.

#include "analyses/regression/reg_dialog.h"

namespace Dorn_Regression {

class frmRegMulti : public RegDialogForm {
 public:
  frmRegMulti();
};

}  // namespace Dorn_Regression
