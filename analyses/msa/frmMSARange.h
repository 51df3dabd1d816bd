#pragma once
// The "MSA: Range" dialog: the readings (one row per trial, one column per appraiser), the
// process standard deviation and the output; OK runs MSARange.

#include "core/dialog_wiring.h"

namespace Dorn_MSA {

class frmMSARange : public Dorn_Func::RangeDialogForm {
 public:
  frmMSARange();
};

}  // namespace Dorn_MSA
