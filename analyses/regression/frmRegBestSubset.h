#pragma once
// The "Best Subsets Regression" dialog: the Y range, the X range of 2 to 10 variables side by
// side, the target and output options; OK runs RegBestSubset.

#include "analyses/regression/reg_dialog.h"

namespace Dorn_Regression {

class frmRegBestSubset : public RegDialogForm {
 public:
  frmRegBestSubset();
};

}  // namespace Dorn_Regression
