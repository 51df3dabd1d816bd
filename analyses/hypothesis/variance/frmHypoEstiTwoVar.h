#pragma once
// The "Two Variances Test" dialog: two samples as ranges or as typed sizes and variances,
// the confidence level, the output, the interval charts and the box-whisker plot; OK runs
// TwoVarTest.

#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

class frmHypoEstiTwoVar : public TestDialogForm {
 public:
  frmHypoEstiTwoVar();
};

}  // namespace Dorn_HypoEsti
