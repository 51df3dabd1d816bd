#pragma once
// The "Tally Individual Variables" dialog: one data range and the output options; OK runs
// WriteTallyTable.

#include "core/dialog_wiring.h"

namespace Dorn_Table {

class frmTableTallyIndiVariable : public Dorn_Func::RangeDialogForm {
 public:
  frmTableTallyIndiVariable();
};

}  // namespace Dorn_Table
