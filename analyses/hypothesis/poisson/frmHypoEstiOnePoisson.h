#pragma once
// The "One Sample Poisson Rate" dialog: the sample as a range of counts or as typed size and
// total occurrences, the length of observation, the hypothesised rate, the confidence level,
// the test type, the output and the interval charts; OK runs OneSamplePoissonRate.

#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

class frmHypoEstiOnePoisson : public TestDialogForm {
 public:
  frmHypoEstiOnePoisson();
};

}  // namespace Dorn_HypoEsti
