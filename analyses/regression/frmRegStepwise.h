#pragma once
// The "Stepwise Regression Analysis" dialog: the Y range, the X range, the target and output
// options, the estimated number of regression variables, the levels of import and removal and
// of the final equation, and one additional variable made in a small expression editor from
// the X variables (X1..Xn) and a list of operators. OK runs RegStepwise.

#include <string_view>

#include "analyses/regression/reg_dialog.h"

namespace Dorn_Regression {

class frmRegStepwise : public RegDialogForm {
 public:
  frmRegStepwise();

  // True when `text` may be added as an additional variable: it reads as a formula that names
  // only the X variables of the Xn list, as listed (X1..Xn, upper case), and computes a number
  // with each Xi taken as the number i (an arithmetic error there lets it pass: the data
  // decide). Any other text shows "Expression is error!".
  bool CheckExpression(std::string_view text);
};

}  // namespace Dorn_Regression
