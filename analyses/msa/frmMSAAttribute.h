#pragma once
// The "MSA: Attribute MSA" dialog: Design lays out the data sheet of an attribute agreement
// study; OK checks the counts, the level, the block's shape and the decisions typed, and runs
// the agreement report beside the block.

#include "analyses/msa/msa_design_dialog.h"

namespace Dorn_MSA {

class frmMSAAttribute : public DesignDialogForm {
 public:
  frmMSAAttribute();

 private:
  void cmdDesign_Click();
  void cmdOK_Click();
  // Trials 2 to 3, appraisers 2 to 20, parts from 30, in that order; false (message shown)
  // at the first one out.
  bool ReadCounts(std::int32_t& T, std::int32_t& A, std::int32_t& N);
};

}  // namespace Dorn_MSA
