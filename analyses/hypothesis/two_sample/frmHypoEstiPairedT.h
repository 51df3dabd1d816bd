#pragma once
// The "Paired t Test" dialog: two ranges of paired observations or the typed size, mean and
// standard deviation of their differences, the test type, the hypothesised difference, the
// confidence level, the output and the charts; OK runs RunPairedTTest.

#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

class frmHypoEstiPairedT : public TestDialogForm {
 public:
  frmHypoEstiPairedT();
};

}  // namespace Dorn_HypoEsti
