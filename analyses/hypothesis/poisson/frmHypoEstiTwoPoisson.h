#pragma once
// The "Two Sample Poisson Rate" dialog: two samples as ranges of counts or as typed sizes and
// totals, the lengths of observation, the hypothesised rate difference, the confidence level,
// the test type, the output and the interval charts; OK runs TwoSamplesPoissonRate.

#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

class frmHypoEstiTwoPoisson : public TestDialogForm {
 public:
  frmHypoEstiTwoPoisson();
};

}  // namespace Dorn_HypoEsti
