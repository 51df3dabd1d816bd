#pragma once
// The "Dot Plot" dialog: Y columns, an optional group range and the output
// options; OK runs ChartDot.

#include "analyses/charts/grouped_dialog.h"

namespace Dorn_Chart {

class frmChartDot : public GroupedDialogForm {
 public:
  frmChartDot();
};

}  // namespace Dorn_Chart
