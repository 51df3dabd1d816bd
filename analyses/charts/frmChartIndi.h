#pragma once
// The "Individual Value Plots" dialog: Y columns, an optional group range and the output
// options; OK runs ChartIndi.

#include "analyses/charts/grouped_dialog.h"

namespace Dorn_Chart {

class frmChartIndi : public GroupedDialogForm {
 public:
  frmChartIndi();
};

}  // namespace Dorn_Chart
