#pragma once
// The four attribute control chart dialogs: "np Chart" and "c Chart" (one design: the counts
// and one sample size), "p Chart" and "u Chart" (one design: the counts with a sample size per
// subgroup from a range, or one fixed sample size). OK runs BuildAttributeChart with the
// dialog's chart kind and the special-cause tests 1 to 4.

#include <cstdint>

#include "analyses/spc/spc_dialog.h"

namespace Dorn_SPC {

class frmSPCAttChart : public ControlChartDialog {
 protected:
  frmSPCAttChart(std::string name, const platform::forms::FormLayout* layout,
                 std::int32_t chartKind);

 private:
  // The OK checks after the data and target boxes: the sample size (or, for p and u without
  // a fixed size, the sample-size range) and the k values; false after a refusal, which has
  // been told.
  bool EntriesAccepted();

  std::int32_t chartKind_;
};

class frmSPCAttp : public frmSPCAttChart {
 public:
  frmSPCAttp();
};
class frmSPCAttnp : public frmSPCAttChart {
 public:
  frmSPCAttnp();
};
class frmSPCAttUChart : public frmSPCAttChart {
 public:
  frmSPCAttUChart();
};
class frmSPCAttc : public frmSPCAttChart {
 public:
  frmSPCAttc();
};

}  // namespace Dorn_SPC
