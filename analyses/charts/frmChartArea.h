#pragma once
// The "Area Graph" dialog: X axes, data and target ranges and the variable order; OK runs
// DrawAreaGraph.

#include "core/dialog_wiring.h"

namespace Dorn_Chart {

class frmChartArea : public Dorn_Func::RangeDialogForm {
 public:
  frmChartArea();
};

}  // namespace Dorn_Chart
