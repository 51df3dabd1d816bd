#pragma once
// The "MSA: ANOVA" dialog of the gauge R&R study by the ANOVA method: Design lays out the data
// sheet; OK checks the counts, the levels and the filled block and runs the report on its
// sheet.

#include "analyses/msa/msa_design_dialog.h"

namespace Dorn_MSA {

class frmMSAAnova : public DesignDialogForm {
 public:
  frmMSAAnova();

 private:
  void cmdDesign_Click();
  void cmdOK_Click();
};

}  // namespace Dorn_MSA
