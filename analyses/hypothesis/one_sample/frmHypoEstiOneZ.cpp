#include "analyses/hypothesis/one_sample/frmHypoEstiOneZ.h"

#include "analyses/hypothesis/one_sample/one_sample_dialogs.h"
#include "analyses/hypothesis/shared/test_layout.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"

namespace Dorn_HypoEsti {

namespace frmHypoEstiOneZ_cpp {

using namespace one_sample;

constexpr OneSampleDesign kDesign{
    .levelLabelWidth = 1470, .meanLabelWidth = 1425, .boxLeft = 2640, .boxWidth = 1800, .inputTop = 1440,
    .targetWidth = 3240};

// In tab order: the known standard deviation follows the hypothesised mean.
constexpr auto kControls = Dorn_Func::Join(Head(kDesign), kSigmaRow, TypedStatistics(kDesign), Rest(kDesign));

constexpr FormLayout kLayout =
    test_layout::kFrame.Layout("One Sample Z Test", "单样本Z检验", 6019, kControls, 6825);

constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    kPercentLevelCheck, kMeanCheck, PositiveBox("txtN"), PositiveBox("txtSigma"), kHypothesizedCheck,
};
// The known standard deviation stays enabled in both modes: the test needs it either way.
constexpr std::string_view kTypedControls[] = {"txtN", "lblN", "txtMean", "lblMean"};
constexpr Dorn_Func::OkCheck kOkChecks[] = {
    kHypothesizedOk,
    {"txtSigma", IsPositiveNumber,
     {"总体标准偏差必须是大于0的数字！", "The population standard deviation must be a number greater than 0!"}},
};
constexpr Dorn_Func::OkCheck kTypedChecks[] = {SampleCountOk("txtN"), kSampleMeanOk};

const TavoxStat::DialogRegistration<frmHypoEstiOneZ> registerFrmHypoEstiOneZ("frmHypoEstiOneZ");

}  // namespace frmHypoEstiOneZ_cpp

frmHypoEstiOneZ::frmHypoEstiOneZ() : TestDialogForm("frmHypoEstiOneZ", &frmHypoEstiOneZ_cpp::kLayout) {
  using namespace frmHypoEstiOneZ_cpp;
  WireTestDialog(OneSampleWiring({kLeaveChecks, kTypedControls, kTypedChecks, kOkChecks}),
                 [this](bool known, const Dorn_Func::OutputOptions& out) {
                   return HypoEstiOneZ(SampleOf(*this, known, "txtDataRange", "A1"), ReadOneSampleOptions(*this, TestType(), known, out));
                 });
}

}  // namespace Dorn_HypoEsti
