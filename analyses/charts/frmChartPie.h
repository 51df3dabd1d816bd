#pragma once
// The "Pie Chart" dialog: group, data and target ranges, the 3-D, order and label boxes;
// OK runs DrawPieChart.

#include "core/dialog_wiring.h"

namespace Dorn_Chart {

class frmChartPie : public Dorn_Func::RangeDialogForm {
 public:
  frmChartPie();
};

}  // namespace Dorn_Chart
