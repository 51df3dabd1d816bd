#pragma once
// The "Graphical Summary" dialog: data and target ranges, confidence level and number of
// histogram classes; OK runs DescGraphSummary.

#include "core/dialog_wiring.h"

namespace Dorn_DescStat {

class frmDescGraphSummary : public Dorn_Func::RangeDialogForm {
 public:
  frmDescGraphSummary();

 private:
  void txtDataRange_Change();
};

}  // namespace Dorn_DescStat
