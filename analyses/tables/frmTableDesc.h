#pragma once
// The "Descriptive Statistics" dialog of the Tables menu: the row, column and associated
// variable ranges, the "Observations equal to" value and the "between" bounds, and the output
// options; OK runs WriteDescriptiveTables.

#include "analyses/tables/table_dialogs.h"
#include "core/dialog_wiring.h"

namespace Dorn_Table {

class frmTableDesc : public ThreeRangeDialogForm {
 public:
  frmTableDesc();
};

}  // namespace Dorn_Table
