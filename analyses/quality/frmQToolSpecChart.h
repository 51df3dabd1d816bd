#pragma once
// The "Spec Line Chart" dialog: the data range, the three specification values, the boundary
// and raw-data options and the output options; OK runs QToolSpecChart.

#include "core/dialog_wiring.h"

namespace Dorn_QTools {

class frmQToolSpecChart : public Dorn_Func::RangeDialogForm {
 public:
  frmQToolSpecChart();
};

}  // namespace Dorn_QTools
