#pragma once
// The dialogs of the time-weighted control charts, one design: the specification boxes, the
// data and output options, the chart options of each chart (λ and the μ0 method of the EWMA;
// target, head start, h and k of the CuSum charts) beside the σ0 method list with its typed σ0
// and moving-range span, and one OK protocol. "EWMA Control Chart" runs BuildEWMAChart, "One
// Side CuSum Control Chart" BuildCuSumChart, "V Mask CuSum Control Chart" RunCuSumVMaskChart;
// the Z-MR dialog, which reads no data, shares their specification and method checks.

#include <cstdint>
#include <string>

#include "core/dialog_wiring.h"

namespace Dorn_SPC {

// The specifications of a chart dialog in order, the lower below the centre below the upper
// where both of a pair are given (by their leading numbers); otherwise the refusal is told
// with the focus on txtSpecU.
bool SpecificationsInOrder(platform::forms::Form& form);

// The method number of a method list's text: its leading number ("2. Moving Range" is 2).
std::int32_t MethodNumber(const std::string& text);

class frmSPCTimeWeighted : public Dorn_Func::RangeDialogForm {
 public:
  enum class Chart : std::uint8_t { EWMA, CuSum, VMask };

 protected:
  frmSPCTimeWeighted(std::string name, Chart chart);

 private:
  // The checks of OK after the range boxes, in order; false after a refusal, which was told.
  bool EntriesAccepted();
  bool Run(const Dorn_Func::Range& data, const Dorn_Func::OutputOptions& out);

  Chart chart_;
};

class frmSPCEWMA : public frmSPCTimeWeighted {
 public:
  frmSPCEWMA();
};
class frmSPCCuSum : public frmSPCTimeWeighted {
 public:
  frmSPCCuSum();
};
class frmSPCCuSumVMask : public frmSPCTimeWeighted {
 public:
  frmSPCCuSumVMask();
};

// The "Z-MR Control Chart" dialog: the specifications, the output options and the pooling
// method of σ, on the specification checks, the method-list check and the OK protocol of
// the time-weighted dialogs; OK lays out the Z-MR template with RunZMRChart.
class frmSPCZMR : public platform::forms::Form {
 public:
  frmSPCZMR();

 private:
  void cmdOK_Click();
};

}  // namespace Dorn_SPC
