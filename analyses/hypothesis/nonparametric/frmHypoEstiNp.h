#pragma once
// The eight nonparametric test dialogs, one family: the confidence level (a combo box that
// takes only its list's items, or a text box of a percentage), the hypothesised difference (or
// median), one sample range or two, the test type where the test has tails, the interval chart
// of the one-sample median test, and the output options; OK runs the dialog's test.

#include "core/dialog_wiring.h"

namespace Dorn_HypoEsti {

struct NpDialog;

class frmHypoEstiNp : public Dorn_Func::RangeDialogForm {
 protected:
  explicit frmHypoEstiNp(const NpDialog& dialog);
};

class frmHypoEstiNpSignTest : public frmHypoEstiNp {
 public:
  frmHypoEstiNpSignTest();
};
class frmHypoEstiNpMannWhitney : public frmHypoEstiNp {
 public:
  frmHypoEstiNpMannWhitney();
};
class frmHypoEstiNpWilcoxonRankSum : public frmHypoEstiNp {
 public:
  frmHypoEstiNpWilcoxonRankSum();
};
class frmHypoEstiNpWallisRank : public frmHypoEstiNp {
 public:
  frmHypoEstiNpWallisRank();
};
class frmHypoEstiNpRunTest : public frmHypoEstiNp {
 public:
  frmHypoEstiNpRunTest();
};
class frmHypoEstiNpRunTestDiff : public frmHypoEstiNp {
 public:
  frmHypoEstiNpRunTestDiff();
};
class frmHypoEstiNpMedianOneSmp : public frmHypoEstiNp {
 public:
  frmHypoEstiNpMedianOneSmp();
};
class frmHypoEstiNpMedianTwoSmp : public frmHypoEstiNp {
 public:
  frmHypoEstiNpMedianTwoSmp();
};

}  // namespace Dorn_HypoEsti
