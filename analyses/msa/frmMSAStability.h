#pragma once
// The "MSA: Stability" dialog: the repeated measurements of one reference part, their
// grouping into subgroups and the output; OK runs MSAStability.

#include "core/dialog_wiring.h"

namespace Dorn_MSA {

class frmMSAStability : public Dorn_Func::RangeDialogForm {
 public:
  frmMSAStability();
};

}  // namespace Dorn_MSA
