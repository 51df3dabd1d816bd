#pragma once
// The dialogs of the population totals: the total amount, from typed sample statistics or a
// data range ("Sample Statistics Known" / "Unknown"), and the total difference, from the
// range of the non-zero differences. Both take the confidence level, the population size and
// the output options; OK refuses a sample larger than the population.

#include "analyses/hypothesis/shared/test_dialog.h"
#include "core/dialog_wiring.h"

namespace Dorn_HypoEsti {

class frmHypoEstiTotalAmount : public TestDialogForm {
 public:
  frmHypoEstiTotalAmount();
};

class frmHypoEstiTotalDiff : public Dorn_Func::RangeDialogForm {
 public:
  frmHypoEstiTotalDiff();
};

}  // namespace Dorn_HypoEsti
