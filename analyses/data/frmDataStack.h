#pragma once
// The "Stack" dialog: data range, label row, the stack method and the output options; OK runs
// DataStack.

#include "core/dialog_wiring.h"

namespace Dorn_DataProcess {

class frmDataStack : public Dorn_Func::RangeDialogForm {
 public:
  frmDataStack();
};

}  // namespace Dorn_DataProcess
