#pragma once
// The "Column / Row Transpose" dialog: data and target ranges; OK runs DataColRow.

#include "core/dialog_wiring.h"

namespace Dorn_DataProcess {

class frmDataColRow : public Dorn_Func::RangeDialogForm {
 public:
  frmDataColRow();
};

}  // namespace Dorn_DataProcess
