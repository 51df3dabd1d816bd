#pragma once
// The "Two Samples t Test" dialog: two ranges or the typed size, mean and standard deviation
// of each sample, the test type, the hypothesised difference of the means, the confidence
// level, whether equal variances are assumed, the output and the charts; OK runs
// RunTwoSampleTTest.

#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

class frmHypoEstiTwoSmpT : public TestDialogForm {
 public:
  frmHypoEstiTwoSmpT();
};

}  // namespace Dorn_HypoEsti
