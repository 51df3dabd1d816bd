#pragma once
// The "MSA: Bias" dialog: the measurements of one reference part, their grouping, the
// significance level, the part's reference value and the output; OK runs MSABias.

#include "core/dialog_wiring.h"

namespace Dorn_MSA {

class frmMSABias : public Dorn_Func::RangeDialogForm {
 public:
  frmMSABias();
};

}  // namespace Dorn_MSA
