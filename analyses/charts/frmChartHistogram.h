#pragma once
// The "Histogram" dialog: data and target ranges, the output options, the number of
// intervals (proposed from the count of numbers in the data range whenever it changes) and
// the three charts; OK runs ChartHistogram.

#include "core/dialog_wiring.h"

namespace Dorn_Chart {

class frmChartHistogram : public Dorn_Func::RangeDialogForm {
 public:
  frmChartHistogram();
  void txtDataRange_Change();
};

}  // namespace Dorn_Chart
