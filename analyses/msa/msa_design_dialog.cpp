#include "analyses/msa/msa_design_dialog.h"

#include "analyses/msa/msa_study.h"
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

bool CrossedCountsWithin(platform::forms::Form& form, std::int32_t trials, std::int32_t appraisers,
                         std::int32_t parts) {
  return CountWithin(form, "txtTrials", trials, 2, 20, "试验次数2-20！",
                     "Trials must between 2 and 20!") &&
         CountWithin(form, "txtAppraisers", appraisers, 2, 20, "评价人数2-20！",
                     "Appraisers must between 2 and 20!") &&
         CountWithin(form, "txtParts", parts, 3, 20, "零件数3-20个以上！",
                     "Parts must between 3 and 20!");
}

}  // namespace Dorn_MSA
