#pragma once
// The four goodness-of-fit dialogs, one design: the significance level, the data range with
// its label line, the output options; the normal test's dialog also takes the number of
// classes, which it proposes from the data range whenever that changes. OK runs the test.

#include "core/dialog_wiring.h"

namespace Dorn_HypoEsti {

struct GoodnessDialog;

class frmHypoEstiGoodness : public Dorn_Func::RangeDialogForm {
 protected:
  explicit frmHypoEstiGoodness(const GoodnessDialog& dialog);
};

class frmHypoEstiGoodnessNormal : public frmHypoEstiGoodness {
 public:
  frmHypoEstiGoodnessNormal();
};
class frmHypoEstiGoodnessPoisson : public frmHypoEstiGoodness {
 public:
  frmHypoEstiGoodnessPoisson();
};
class frmHypoEstiGoodnessUniform : public frmHypoEstiGoodness {
 public:
  frmHypoEstiGoodnessUniform();
};
class frmHypoEstiGoodnessBino : public frmHypoEstiGoodness {
 public:
  frmHypoEstiGoodnessBino();
};

// The number of classes the normal test's dialog proposes for n values: Sturges' rule,
// 1 + 3.322 log10 n to the nearest whole number (halves to even), held between 4 and 50.
std::int32_t ProposedClassCount(std::int64_t n);

}  // namespace Dorn_HypoEsti
