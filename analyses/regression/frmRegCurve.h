#pragma once
// The "Unitary Curve Regression Analysis" dialog: the linear dialog with the curve family
// list on top (cmbCurveType, in the UI language; a name in either language is taken); OK
// runs RegCurve with the family's code.

#include "analyses/regression/reg_dialog.h"

namespace Dorn_Regression {

class frmRegCurve : public RegDialogForm {
 public:
  frmRegCurve();

 private:
  std::int32_t curveType_ = 0;
};

}  // namespace Dorn_Regression
