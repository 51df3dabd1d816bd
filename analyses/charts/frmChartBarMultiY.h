#pragma once
// The "Bar Chart of Multiple Y" dialog: data, group and target ranges, the statistic and the output options; OK runs ChartBarMultiY.

#include "core/dialog_wiring.h"

namespace Dorn_Chart {

class frmChartBarMultiY : public Dorn_Func::RangeDialogForm {
 public:
  frmChartBarMultiY();
};

}  // namespace Dorn_Chart
