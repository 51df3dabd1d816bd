#pragma once
// The "MSA: Linearity" dialog: the measurements of several reference parts, the range of
// their reference values, the significance level and the output; OK runs MSALinearity.

#include "core/dialog_wiring.h"

namespace Dorn_MSA {

class frmMSALinearity : public Dorn_Func::RangeDialogForm {
 public:
  frmMSALinearity();
};

}  // namespace Dorn_MSA
