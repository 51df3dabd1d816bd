#pragma once
// The "One Sample Z Test" dialog: the known population standard deviation, the sample as a
// range or as typed size and mean, the test type, the hypothesised mean, the confidence level,
// the output and the charts; OK runs HypoEstiOneZ.

#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

class frmHypoEstiOneZ : public TestDialogForm {
 public:
  frmHypoEstiOneZ();
};

}  // namespace Dorn_HypoEsti
