#pragma once
// The "Bar Chart of One Column Value from a Table" dialog: data, group and target ranges and
// the output options; OK runs ChartBarTableOneColumn.

#include "core/dialog_wiring.h"

namespace Dorn_Chart {

class frmChartBarTableOneColumn : public Dorn_Func::RangeDialogForm {
 public:
  frmChartBarTableOneColumn();
};

}  // namespace Dorn_Chart
