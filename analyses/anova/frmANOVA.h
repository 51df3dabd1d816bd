#pragma once
// The analysis-of-variance dialogs: Design lays out the input template, OK runs the report on
// the filled template.

#include "analyses/anova/anova_frame.h"

namespace Dorn_ANOVA {

class frmANOVAFactorOne : public AnovaDialogForm {
 public:
  frmANOVAFactorOne();
};

class frmANOVAFactorTwoCrossed : public AnovaDialogForm {
 public:
  frmANOVAFactorTwoCrossed();
};

class frmANOVAFactorTwoNested : public AnovaDialogForm {
 public:
  frmANOVAFactorTwoNested();
};

}  // namespace Dorn_ANOVA
