#pragma once
// The "Dot Scale Diagram" dialog: data and target ranges and the output options; OK runs
// DescStatDotScale.

#include "core/dialog_wiring.h"

namespace Dorn_DescStat {

class frmDescStatDotScale : public Dorn_Func::RangeDialogForm {
 public:
  frmDescStatDotScale();
};

}  // namespace Dorn_DescStat
