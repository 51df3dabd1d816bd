#pragma once
// The five outlier test dialogs, one family: the levels of removal and detection (combo boxes
// that take only their lists' items, removal below detection), the largest number of tests
// (all but Grubbs), the known standard deviation (Nair), the sample, the grouping and the
// output options; OK runs the dialog's test.

#include "core/dialog_wiring.h"

namespace Dorn_Outlying {

struct OutlyingDialog;

class frmOutlying : public Dorn_Func::RangeDialogForm {
 protected:
  explicit frmOutlying(const OutlyingDialog& dialog);
};

class frmOutlyingNairQ : public frmOutlying {
 public:
  frmOutlyingNairQ();
};
class frmOutlyingGrubbsQ : public frmOutlying {
 public:
  frmOutlyingGrubbsQ();
};
class frmOutlyingDixonQ : public frmOutlying {
 public:
  frmOutlyingDixonQ();
};
class frmOutlyingSkewQ : public frmOutlying {
 public:
  frmOutlyingSkewQ();
};
class frmOutlyingKurtQ : public frmOutlying {
 public:
  frmOutlyingKurtQ();
};

}  // namespace Dorn_Outlying
