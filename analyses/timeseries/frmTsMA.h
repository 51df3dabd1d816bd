#pragma once
// The moving-average dialogs, one design twice: the time series, the data, the label line,
// the grouping, the interval (2 to 50, from its list only) and the output; OK runs TsMA1 or
// TsMA2.

#include "core/dialog_wiring.h"

namespace Dorn_TimeSeries {

class frmTsMA1 : public Dorn_Func::RangeDialogForm {
 public:
  frmTsMA1();
};

class frmTsMA2 : public Dorn_Func::RangeDialogForm {
 public:
  frmTsMA2();
};

}  // namespace Dorn_TimeSeries
