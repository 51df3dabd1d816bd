#pragma once
// The "Unstack" dialog: one data column, its label cell, the unstack method, the rows and
// columns of the grid and the output options; OK runs DataUnStack.

#include "core/dialog_wiring.h"

namespace Dorn_DataProcess {

class frmDataUnStack : public Dorn_Func::RangeDialogForm {
 public:
  frmDataUnStack();
};

}  // namespace Dorn_DataProcess
