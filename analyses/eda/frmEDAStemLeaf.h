#pragma once
// The "Stem-and -leaf display" dialog: data and target ranges, label line, grouping and the
// stem unit, automatic or typed; OK runs EDAStemLeaf.

#include "core/dialog_wiring.h"

namespace Dorn_EDA {

class frmEDAStemLeaf : public Dorn_Func::RangeDialogForm {
 public:
  frmEDAStemLeaf();
};

}  // namespace Dorn_EDA
