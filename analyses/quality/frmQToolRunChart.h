#pragma once
// The "Run Chart" dialog: the data range, the basis (median or average), the significance
// level and the output options; OK runs QToolRunChart.

#include "core/dialog_wiring.h"

namespace Dorn_QTools {

class frmQToolRunChart : public Dorn_Func::RangeDialogForm {
 public:
  frmQToolRunChart();
};

}  // namespace Dorn_QTools
