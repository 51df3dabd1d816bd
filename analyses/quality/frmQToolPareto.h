#pragma once
// The "Pareto Diagram" dialog: the defect and frequency columns, the combining percentage and
// the main-problem line, the output options and the three charts; OK runs WriteParetoReport.

#include "core/dialog_wiring.h"

namespace Dorn_QTools {

class frmQToolPareto : public Dorn_Func::RangeDialogForm {
 public:
  frmQToolPareto();
};

}  // namespace Dorn_QTools
