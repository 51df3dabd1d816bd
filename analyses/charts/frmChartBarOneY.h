#pragma once
// The "Bar Chart of One Y" dialog: data, group and target ranges, the statistic and the output options; OK runs DrawBarChartOneY.

#include "core/dialog_wiring.h"

namespace Dorn_Chart {

class frmChartBarOneY : public Dorn_Func::RangeDialogForm {
 public:
  frmChartBarOneY();
};

}  // namespace Dorn_Chart
