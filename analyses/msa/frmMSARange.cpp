#include "analyses/msa/frmMSARange.h"

#include "analyses/msa/Dorn_MSARange.h"
#include "analyses/msa/msa_dialog_layout.h"
#include "core/dialog_registration.h"

namespace Dorn_MSA {

namespace frmMSARange_cpp {

using namespace layout;

constexpr int kStDevTop = kDataFrameHeight;
constexpr int kOutputTop = kStDevTop + kRowStep + 120;
constexpr int kButtonsTop = kOutputTop + kOutputHeight;

constexpr auto kControls = Join(
    kDataFrame,
    Below(OptionRow("Label97", "Process Standard Deviation", "过程标准偏差", "txtProcessStDev", ""), kStDevTop),
    Below(kOutputHead, kOutputTop), Below(kTargetRow, kOutputTop), Below(kButtons, kButtonsTop));

constexpr platform::forms::FormLayout kLayout{.caption = "MSA: Range",
                                              .tag = "测量系统分析：极差",
                                              .width = kWidth,
                                              .height = DialogHeight(kButtonsTop),
                                              .helpContextID = 12004,
                                              .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkLabel", "1"}};

constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtProcessStDev", true, [](double v) { return v <= 0; }, {"数值必须大于0！", "Value must greater than 0!"}, "0.0777",
     Dorn_Func::Reading::LeadingNumber},
};

const TavoxStat::DialogRegistration<frmMSARange> registerFrmMSARange("frmMSARange");

}  // namespace frmMSARange_cpp

frmMSARange::frmMSARange() : RangeDialogForm("frmMSARange", &frmMSARange_cpp::kLayout) {
  using namespace frmMSARange_cpp;
  WireRangeDialog({kDefaults, kLeaveChecks}, [this](const Range& data, const Dorn_Func::OutputOptions& out) {
    return MSARange(data, {out, BoxText("txtProcessStDev")});
  });
}

}  // namespace Dorn_MSA
