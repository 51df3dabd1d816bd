#pragma once
// The "Sort Rank" dialog: data range, label line and the output options; OK runs DataRank.

#include "core/dialog_wiring.h"

namespace Dorn_DataProcess {

class frmDataRank : public Dorn_Func::RangeDialogForm {
 public:
  frmDataRank();
};

}  // namespace Dorn_DataProcess
