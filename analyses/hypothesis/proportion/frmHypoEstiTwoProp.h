#pragma once
// The "Two Proportions Test" dialog: typed trials and events of two samples, the confidence
// level, the hypothesised difference, the test type, the output and the interval chart; OK
// runs TwoPropTest.

#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

class frmHypoEstiTwoProp : public TestDialogForm {
 public:
  frmHypoEstiTwoProp();
};

}  // namespace Dorn_HypoEsti
