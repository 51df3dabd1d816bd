#pragma once
// The "One Sample t Test" dialog: the sample as a range or as typed size, mean and standard
// deviation, the test type, the hypothesised mean, the confidence level, the output and the
// charts; OK runs HypoEstiOneT.

#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

class frmHypoEstiOneT : public TestDialogForm {
 public:
  frmHypoEstiOneT();
};

}  // namespace Dorn_HypoEsti
