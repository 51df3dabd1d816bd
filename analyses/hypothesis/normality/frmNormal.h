#pragma once
// The seven normality test dialogs, one design: the significance level (a combo box that
// takes only its list's items), the sample, the grouping and the output options; OK runs
// the dialog's test.

#include "core/dialog_wiring.h"

namespace Dorn_Normality {

struct NormalDialog;

// The design the seven share; each member differs only in its row of the table of dialogs.
class frmNormal : public Dorn_Func::RangeDialogForm {
 protected:
  explicit frmNormal(const NormalDialog& dialog);
};

class frmNormalAD : public frmNormal {
 public:
  frmNormalAD();
};
class frmNormalKS : public frmNormal {
 public:
  frmNormalKS();
};
class frmNormalJB : public frmNormal {
 public:
  frmNormalJB();
};
class frmNormalSkewQ : public frmNormal {
 public:
  frmNormalSkewQ();
};
class frmNormalKurtQ : public frmNormal {
 public:
  frmNormalKurtQ();
};
class frmNormalEppsPulleyQ : public frmNormal {
 public:
  frmNormalEppsPulleyQ();
};
class frmNormalShapiroWilkQ : public frmNormal {
 public:
  frmNormalShapiroWilkQ();
};

}  // namespace Dorn_Normality
