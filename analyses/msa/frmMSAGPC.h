#pragma once
// The "MSA: GPC" dialog of the gauge performance curve: Design lays out the input sheet from
// the four values typed (or the example's); OK runs the curve on a 9 x 3 input block.

#include "analyses/msa/msa_design_dialog.h"

namespace Dorn_MSA {

class frmMSAGPC : public DesignDialogForm {
 public:
  frmMSAGPC();

 private:
  void chkInputManulData_Click();
  void cmdDesign_Click();
  void cmdOK_Click();
};

}  // namespace Dorn_MSA
