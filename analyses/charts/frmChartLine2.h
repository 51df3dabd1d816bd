#pragma once
// The "Line Plot of Multiple Y" dialog: group, data and target ranges, the statistic and
// "With Symbols"; OK runs DrawLinePlotMultiY.

#include "core/dialog_wiring.h"

namespace Dorn_Chart {

class frmChartLine2 : public Dorn_Func::RangeDialogForm {
 public:
  frmChartLine2();
};

}  // namespace Dorn_Chart
