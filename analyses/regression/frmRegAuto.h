#pragma once
// The "Autoregression" dialog: the series, the order of autoregression (txtOrder), the label
// line and grouping, the target, output options and the two confidence levels; OK runs RegAuto.

#include "analyses/regression/reg_dialog.h"

namespace Dorn_Regression {

class frmRegAuto : public RegDialogForm {
 public:
  frmRegAuto();
};

}  // namespace Dorn_Regression
