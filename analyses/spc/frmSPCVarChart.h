#pragma once
// The four variable control chart dialogs: "X Bar-R Control Chart", "Average and Standard
// Deviation Control Chart", "Median and Range Control Chart" (one design) and "Individuals and
// Moving Range Control Chart" (tests 1 to 8 of the individuals chart, test 1 of the moving-range
// chart). OK runs BuildVarControlChart with the dialog's chart type.

#include <cstdint>

#include "analyses/spc/spc_dialog.h"

namespace Dorn_SPC {

struct VarChartKind;

class frmSPCVarChart : public ControlChartDialog {
 protected:
  frmSPCVarChart(std::string name, const platform::forms::FormLayout* layout, std::int32_t chartCode);

 private:
  // The OK checks of the specifications, the k values and the subgroup size; false after a
  // refusal, which has been told.
  bool EntriesAccepted(const Dorn_Func::Range& data, const Dorn_Func::OutputOptions& out);
  bool KValuesAccepted(bool range);

  const VarChartKind* kind_;
};

class frmSPCVarXBarR : public frmSPCVarChart {
 public:
  frmSPCVarXBarR();
};
class frmSPCVarXBarS : public frmSPCVarChart {
 public:
  frmSPCVarXBarS();
};
class frmSPCVarMR : public frmSPCVarChart {
 public:
  frmSPCVarMR();
};
class frmSPCVarImR : public frmSPCVarChart {
 public:
  frmSPCVarImR();
};

}  // namespace Dorn_SPC
