#pragma once
// The "Data Linear Transformation" dialog: data range, label line, the subtrahend, divisor and
// new range, and the output options; OK runs DataTran.

#include "core/dialog_wiring.h"

namespace Dorn_DataProcess {

class frmDataTran : public Dorn_Func::RangeDialogForm {
 public:
  frmDataTran();
};

}  // namespace Dorn_DataProcess
