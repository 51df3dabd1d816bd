#pragma once
// The "Multi-Vari Chart" dialog: the design (factors, levels of each, repeats) and the
// template's target with Design, which lays out the input template; the filled template and
// the output options with OK, which draws the chart.

#include "core/dialog_wiring.h"

namespace Dorn_QTools {

class frmQToolMVarChart : public Dorn_Func::RangeDialogForm {
 public:
  frmQToolMVarChart();

 private:
  void cmdDesign_Click();
  void txtL_Validate(bool& cancel);
  // F and R as whole numbers, and the level counts of the list: a refusal names its box.
  bool ReadDesign(std::int32_t& F, std::string& list, std::int32_t& R);
};

}  // namespace Dorn_QTools
