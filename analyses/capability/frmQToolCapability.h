#pragma once
// The "Process Capability Analysis" dialog: the data with its grouping, specifications and
// target, historical mean and sigma, moving-range length, Box-Cox λ, the sigma estimator,
// the unbiasing choices and the histogram's intervals; OK runs RunCapabilityAnalysis.

#include "core/dialog_wiring.h"

namespace Dorn_QTools {

class frmQToolCapability : public Dorn_Func::RangeDialogForm {
 public:
  frmQToolCapability();

 private:
  void txtDataRange_Change();
  bool SpecificationsInOrder();
};

}  // namespace Dorn_QTools
