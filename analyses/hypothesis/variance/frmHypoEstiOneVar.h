#pragma once
// The "One Variance Test " dialog: the sample as a range or as typed size and standard
// deviation, the confidence level, the scale of the hypothesised value (an editable combo
// box that takes only its items) and the value itself, the test type, the output and the
// interval charts; OK runs OneVarTest.

#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

class frmHypoEstiOneVar : public TestDialogForm {
 public:
  frmHypoEstiOneVar();
};

}  // namespace Dorn_HypoEsti
