#pragma once
// The "Random Number Generation" dialog: a distribution with its two parameters, the numbers
// of variables and of random numbers, the decimals and the output options; OK checks every
// entry against the distribution and runs ToolRandomizer.

#include "core/dialog_wiring.h"

namespace Dorn_Randomizer {

class frmToolRandomizer : public Dorn_Func::RangeDialogForm {
 public:
  frmToolRandomizer();

 private:
  void cmbDistribution_Click();
  bool Run();
};

}  // namespace Dorn_Randomizer
