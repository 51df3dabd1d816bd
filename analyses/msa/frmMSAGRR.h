#pragma once
// The "MSA: GRR" dialog of the average-and-range study: Design lays out the data-collection
// sheet; OK checks the filled block and runs the report on its sheet.

#include "analyses/msa/msa_design_dialog.h"

namespace Dorn_MSA {

class frmMSAGRR : public DesignDialogForm {
 public:
  frmMSAGRR();

 private:
  void cmdDesign_Click();
  void cmdOK_Click();
  void chkInputManulData_Click();
  // The three counts as the boxes hold them, checked; false (message shown) when one is out.
  bool ReadCounts(std::int32_t& r, std::int32_t& a, std::int32_t& n);
};

}  // namespace Dorn_MSA
