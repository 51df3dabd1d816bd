#pragma once
// The "Confidence Interval Plots" dialog: Y columns, an optional group range, the confidence
// level in percent and the output options; OK runs ChartInterval.

#include "analyses/charts/grouped_dialog.h"

namespace Dorn_Chart {

class frmChartInterval : public GroupedDialogForm {
 public:
  frmChartInterval();
};

}  // namespace Dorn_Chart
