#pragma once
// The "Gantt Chart" dialog: the six columns of the task table and the output options; OK runs
// WriteGanttChart.

#include "core/dialog_wiring.h"

namespace Dorn_QTools {

class frmQToolGantt : public Dorn_Func::RangeDialogForm {
 public:
  frmQToolGantt();
};

}  // namespace Dorn_QTools
