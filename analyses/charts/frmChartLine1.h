#pragma once
// The "Line Plot of One Y" dialog: group, label, data and target ranges, the statistic and
// "With Symbols"; OK runs WriteLinePlotOneY.

#include "core/dialog_wiring.h"

namespace Dorn_Chart {

class frmChartLine1 : public Dorn_Func::RangeDialogForm {
 public:
  frmChartLine1();
};

}  // namespace Dorn_Chart
