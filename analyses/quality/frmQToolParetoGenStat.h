#pragma once
// The "Generate Statistical Table for Pareto" dialog: the raw-data layout, the group, defect
// and frequency columns it uses and the output options; OK runs WriteParetoStatTable.

#include "core/dialog_wiring.h"

namespace Dorn_QTools {

class frmQToolParetoGenStat : public Dorn_Func::RangeDialogForm {
 public:
  frmQToolParetoGenStat();

 private:
  void cmbType_Click();
  void EnableLayoutBoxes(char code);
  bool Run();
};

}  // namespace Dorn_QTools
