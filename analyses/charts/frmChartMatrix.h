#pragma once
// The "Matrix of Plots" dialog: the data columns, an optional group range, the trendline and
// the output options; OK runs ChartMatrix.

#include "analyses/charts/scatter_dialog.h"

namespace Dorn_Chart {

class frmChartMatrix : public PlotDialogForm {
 public:
  frmChartMatrix();
};

}  // namespace Dorn_Chart
