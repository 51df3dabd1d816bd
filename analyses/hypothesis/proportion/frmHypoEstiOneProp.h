#pragma once
// The "One Proportion Test" dialog: typed trials and events, the confidence level, the
// hypothesised proportion, the test type, the output and the interval chart; OK runs
// OnePropTest.

#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

class frmHypoEstiOneProp : public TestDialogForm {
 public:
  frmHypoEstiOneProp();
};

}  // namespace Dorn_HypoEsti
