#pragma once
// The "Probability Chart" dialog: the data, the plotting-position method, the distribution
// with its threshold and gamma shape, and the output options; OK runs ChartProb.

#include "core/dialog_wiring.h"

namespace Dorn_Chart {

class frmChartProb : public Dorn_Func::RangeDialogForm {
 public:
  frmChartProb();
  void cmbDist_Click();
};

}  // namespace Dorn_Chart
