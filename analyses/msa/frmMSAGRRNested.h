#pragma once
// The "MSA: GRR (Nested)" dialog: Design lays out the data-collection sheet of a nested study;
// OK checks the block's shape and the readings typed and runs the report beside it.

#include "analyses/msa/msa_design_dialog.h"

namespace Dorn_MSA {

class frmMSAGRRNested : public DesignDialogForm {
 public:
  frmMSAGRRNested();

 private:
  void cmdDesign_Click();
  void cmdOK_Click();
};

}  // namespace Dorn_MSA
