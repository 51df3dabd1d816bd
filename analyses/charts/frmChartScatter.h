#pragma once
// The "Scatter Chart" dialog: X, Y and group ranges, the reference lines, the trendline and
// the output options; OK runs ChartScatter.

#include "analyses/charts/scatter_dialog.h"

namespace Dorn_Chart {

class frmChartScatter : public PlotDialogForm {
 public:
  frmChartScatter();
};

}  // namespace Dorn_Chart
