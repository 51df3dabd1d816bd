#pragma once
// The dialogs of the probability distributions: the five calculators (binomial, Poisson,
// hypergeometric, exponential, normal) and the three normal plots of a data range.

#include "analyses/distributions/calculator_dialog.h"
#include "core/dialog_wiring.h"

namespace Dorn_DistProb {

class frmDistProbBinomial : public CalculatorForm {
 public:
  frmDistProbBinomial();
};
class frmDistProbPoisson : public CalculatorForm {
 public:
  frmDistProbPoisson();
};
class frmDistProbHGeometric : public CalculatorForm {
 public:
  frmDistProbHGeometric();
};
class frmDistProbExponential : public CalculatorForm {
 public:
  frmDistProbExponential();
};
class frmDistProbNormCalc : public CalculatorForm {
 public:
  frmDistProbNormCalc();
};

// The plots share one design: the data range, its label line and grouping, the output options.
struct PlotDialog;
class frmDistProbPlot : public Dorn_Func::RangeDialogForm {
 protected:
  explicit frmDistProbPlot(const PlotDialog& dialog);
};
class frmDistProbNormChart : public frmDistProbPlot {
 public:
  frmDistProbNormChart();
};
class frmDistProbNormQQChart : public frmDistProbPlot {
 public:
  frmDistProbNormQQChart();
};
class frmDistProbNormPPChart : public frmDistProbPlot {
 public:
  frmDistProbNormPPChart();
};

}  // namespace Dorn_DistProb
