#pragma once
// The "Polynomial Regression Analysis" dialog: the Y range, the one X range, the order of the
// polynomial (txtX), the target, output options and the two confidence levels; OK runs
// RegPolynomial.

#include "analyses/regression/reg_dialog.h"

namespace Dorn_Regression {

class frmRegPolynomial : public RegDialogForm {
 public:
  frmRegPolynomial();
};

}  // namespace Dorn_Regression
