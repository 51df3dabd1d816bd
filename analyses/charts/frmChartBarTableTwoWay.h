#pragma once
// The "Bar Chart of Values from a Two Way Table" dialog: data and target ranges and the
// output options; OK runs ChartBarTableTwoWay.

#include "core/dialog_wiring.h"

namespace Dorn_Chart {

class frmChartBarTableTwoWay : public Dorn_Func::RangeDialogForm {
 public:
  frmChartBarTableTwoWay();
};

}  // namespace Dorn_Chart
