#pragma once
// The "Bar Chart of Counts of Unique Values" dialog: data and target ranges and the output options; OK runs DrawBarChartCounts.

#include "core/dialog_wiring.h"

namespace Dorn_Chart {

class frmChartBarCategory : public Dorn_Func::RangeDialogForm {
 public:
  frmChartBarCategory();
};

}  // namespace Dorn_Chart
