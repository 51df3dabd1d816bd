#include "analyses/msa/msa_design_dialog.h"

#include "core/Dorn_Func.h"
#include "platform/sheet/application.h"

namespace Dorn_MSA {

void DesignDialogForm::WireDesignDialog(std::span<const Dorn_Func::DialogDefault> defaults,
                                        std::span<const std::string_view> unticked,
                                        std::span<const Dorn_Func::LeaveCheck> leaveChecks) {
  onQueryUnload([](bool&, platform::forms::UnloadMode) { Dorn_Func::ClearCurrentForm(); });
  onActivate([this, defaults, unticked] {
    Dorn_Func::SetupDialog(*this);
    for (const Dorn_Func::DialogDefault& d : defaults)
      Dorn_Func::TryStep([&] { Dorn_Func::SetControlValue(*this, d.control, d.value); });
    for (std::string_view box : unticked)
      Dorn_Func::TryStep([&] {
        if (Ticked(box)) userSetValue(std::string(box), "0");
      });
    Dorn_Func::TryStep([&] { Dorn_Func::SetBoxText(*this, "txtDataRange", app()->selection().address()); });
  });
  onValidate("txtDataRange", Dorn_Func::RangeBoxCheck(*this, "txtDataRange"));
  WireLeaveChecks(leaveChecks);
}

void DesignDialogForm::TakeDesignedBlock(const std::string& block) {
  Dorn_Func::SetBoxText(*this, "txtDataRange", block);
  if (!block.empty()) Dorn_Func::CloseAfterRun(*this);
}

}  // namespace Dorn_MSA
