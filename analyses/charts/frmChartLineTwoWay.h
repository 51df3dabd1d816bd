#pragma once
// The "Line Plot of Series in Rows or Columns" dialog: the table and target ranges and
// "With Symbols"; OK runs DrawLinePlotTwoWay.

#include "core/dialog_wiring.h"

namespace Dorn_Chart {

class frmChartLineTwoWay : public Dorn_Func::RangeDialogForm {
 public:
  frmChartLineTwoWay();
};

}  // namespace Dorn_Chart
