#pragma once
// The "Letter Values" dialog: data and target ranges, label line and grouping; OK runs
// EDALetterValue. The report always keeps its formulas, so there is no "Include formula".

#include "core/dialog_wiring.h"

namespace Dorn_EDA {

class frmEDALetterValue : public Dorn_Func::RangeDialogForm {
 public:
  frmEDALetterValue();
};

}  // namespace Dorn_EDA
