#pragma once
// The "Box-and-Whisker Plot" dialog: data and target ranges, label line, new sheet and
// "Include formula"; OK runs EDABoxWhisker.

#include "core/dialog_wiring.h"

namespace Dorn_EDA {

class frmEDABoxWhisker : public Dorn_Func::RangeDialogForm {
 public:
  frmEDABoxWhisker();
};

}  // namespace Dorn_EDA
