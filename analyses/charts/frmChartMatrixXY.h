#pragma once
// The "Matrix Plots of Each Y Versus Each X" dialog: X columns, Y columns, an optional group
// range, the trendline and the output options; OK runs ChartMatrixXY.

#include "analyses/charts/scatter_dialog.h"

namespace Dorn_Chart {

class frmChartMatrixXY : public PlotDialogForm {
 public:
  frmChartMatrixXY();
};

}  // namespace Dorn_Chart
