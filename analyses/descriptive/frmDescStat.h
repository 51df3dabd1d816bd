#pragma once
// The "Descriptive Statistics" dialog: data and target ranges, the parameters of the
// report, standardised values and the box-whisker plot; OK runs RunDescStat.

#include "core/dialog_wiring.h"

namespace Dorn_DescStat {

class frmDescStat : public Dorn_Func::RangeDialogForm {
 public:
  frmDescStat();
};

}  // namespace Dorn_DescStat
