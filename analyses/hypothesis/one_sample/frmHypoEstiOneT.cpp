#include "analyses/hypothesis/one_sample/frmHypoEstiOneT.h"

#include "analyses/hypothesis/one_sample/one_sample_dialogs.h"
#include "analyses/hypothesis/shared/test_layout.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"

namespace Dorn_HypoEsti {

namespace frmHypoEstiOneT_cpp {

using namespace one_sample;

constexpr OneSampleDesign kDesign{
    .levelLabelWidth = 1440, .meanLabelWidth = 1440, .boxLeft = 1920, .boxWidth = 1920, .inputTop = 1080,
    .targetWidth = 3241};

// In tab order: the typed sample standard deviation follows the typed mean.
constexpr auto kControls = Dorn_Func::Join(Head(kDesign), TypedStatistics(kDesign), kStDevRow, Rest(kDesign));

constexpr FormLayout kLayout =
    test_layout::kFrame.Layout("One Sample t Test", "单样本t检验", 6016, kControls, 6840);

constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    kPercentLevelCheck, kMeanCheck, PositiveBox("txtN"), PositiveBox("txtStDev"), kHypothesizedCheck,
};
constexpr std::string_view kTypedControls[] = {"txtN", "lblN", "txtMean", "lblMean", "txtStDev", "lblStDev"};
constexpr Dorn_Func::OkCheck kOkChecks[] = {kHypothesizedOk};
constexpr Dorn_Func::OkCheck kTypedChecks[] = {
    SampleSizeOk("txtN"),
    kSampleMeanOk,
    kSampleStDevOk,
};

const TavoxStat::DialogRegistration<frmHypoEstiOneT> registerFrmHypoEstiOneT("frmHypoEstiOneT");

}  // namespace frmHypoEstiOneT_cpp

frmHypoEstiOneT::frmHypoEstiOneT() : TestDialogForm("frmHypoEstiOneT", &frmHypoEstiOneT_cpp::kLayout) {
  using namespace frmHypoEstiOneT_cpp;
  WireTestDialog(OneSampleWiring({kLeaveChecks, kTypedControls, kTypedChecks, kOkChecks}),
                 [this](bool known, const Dorn_Func::OutputOptions& out) {
                   return HypoEstiOneT(SampleOf(*this, known, "txtDataRange", "A1"), ReadOneSampleOptions(*this, TestType(), known, out));
                 });
}

}  // namespace Dorn_HypoEsti
