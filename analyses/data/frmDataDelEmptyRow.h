#pragma once
// The "Delete Empty Rows / Columns" dialog: data range, the delete option and the target; OK
// runs DataDelEmptyRow.

#include "core/dialog_wiring.h"

namespace Dorn_DataProcess {

class frmDataDelEmptyRow : public Dorn_Func::RangeDialogForm {
 public:
  frmDataDelEmptyRow();
};

}  // namespace Dorn_DataProcess
