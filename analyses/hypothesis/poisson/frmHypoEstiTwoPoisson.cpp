#include "analyses/hypothesis/poisson/frmHypoEstiTwoPoisson.h"

#include "analyses/hypothesis/poisson/Dorn_HypoEstiPoisson.h"
#include "analyses/hypothesis/poisson/poisson_dialogs.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "host/dialogs.h"
#include "platform/forms/frame.h"

namespace Dorn_HypoEsti {

namespace frmHypoEstiTwoPoisson_cpp {

// Laid out in core's dialog vocabulary.
using Dorn_Func::layout::Box, Dorn_Func::layout::Button, Dorn_Func::layout::Check, Dorn_Func::layout::Label,
    Dorn_Func::layout::Line, Dorn_Func::layout::List, Dorn_Func::layout::Option, Dorn_Func::layout::Picker;

using namespace platform::forms;

// Top to bottom, in tab order.
constexpr std::array kHead{
    Label("Label86", "Data", "数据", 120, 120, 480, 195),
    Label("Label97", "Confidence Level", "置信水平", 360, 360, 1470, 195),
    Box("txtLevel", "IsDefa,", 3000, 360, 1440, 320),
    Label("Label90", "%", "％", 4560, 360, 180, 195),
    Label("Label96", "Hypothesized Poisson Rate Difference", "假设Poisson率差值", 360, 720, 2610, 195),
    Box("txtU0", "IsDefa,", 3000, 720, 1440, 320),
    Label("Label98", "Input options", "输入选项", 120, 1080, 1095, 195),
    Option("opbSmpKnown", "Sample Statistics Known", "样本统计量已知", 240, 1320, 2130, 345),
    Label("lblSmp1", "Sample 1", "样本1", 480, 1680, 780, 180),
    Label("lblN1", "Sample Size", "样本容量", 1320, 1680, 900, 180),
    Box("txtN1", "", 2220, 1680, 600, 320),
    Label("lblMean1", "Total Occurrences", "合计出现数", 2880, 1680, 1080, 180),
    Box("txtTotalDefects1", "", 3960, 1680, 600, 320),
    Label("lblSmp2", "Sample 2", "样本2", 480, 2040, 780, 180),
    Label("lblN2", "Sample Size", "样本容量", 1320, 2040, 900, 180),
    Box("txtN2", "", 2220, 2040, 600, 320),
    Label("lblMean2", "Total Occurrences", "合计出现数", 2880, 2040, 1080, 180),
    Box("txtTotalDefects2", "", 3960, 2040, 600, 320),
    Option("opbSmpUnknown", "Sample Statistics Unknown", "样本统计量未知", 240, 2400, 2310, 345),
    Label("lblDataRange1", "Sample 1", "样本1", 480, 2760, 705, 195),
    Box("txtDataRange1", "IsRange,", 1320, 2760, 3240, 340),
    Picker("cmdDataRange1", 4240, 2800, 280, 280),
    Label("lblDataRange2", "Sample 2", "样本2", 480, 3150, 705, 195),
    Box("txtDataRange2", "IsRange,", 1320, 3150, 3240, 340),
    Picker("cmdDataRange2", 4240, 3190, 280, 280),
    Check("chkLabel", "First cell in data range contains label", "标志位于第一行", 1320, 3540, 3015, 345),
    Label("Label100", "Length of Observation", "观测值长度", 120, 3960, 1800, 195),
    Label("Label106", "Sample 1", "样本1", 480, 4260, 780, 195),
    Box("txtLength1", "IsDefa,", 1320, 4200, 900, 320),
    Label("Label107", "Sample 2", "样本2", 2640, 4260, 780, 195),
    Box("txtLength2", "IsDefa,", 3480, 4200, 900, 320),
};
constexpr auto kControls = Dorn_Func::Join(
    kHead, PoissonTail(4680),
    std::array{Line("Line5", 120, 240, 4680), Line("Line4", 120, 1200, 4680), Line("Line6", 120, 4080, 4680)},
    PoissonLines(4680));

constexpr FormLayout kLayout{.caption = "Two Sample Poisson Rate",
                             .tag = "双样本Poisson率",
                             .width = platform::forms::outerWidth(4815),
                             .height = platform::forms::outerHeight(7680),
                             .helpContextID = 6024,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtLevel", "95"},      {"txtU0", "0"},      {"txtLength1", "1"}, {"txtLength2", "1"},
    {"opbSmpUnknown", "1"}, {"chkCIChart", "1"}, {"chkLabel", "1"},
};

constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtU0", false, RefusesNothing, {}, std::nullopt},
    kPercentLevelCheck,
    CountBox("txtTotalDefects1"),
    LeadingPositiveBox("txtN1"),
    LeadingPositiveBox("txtLength1"),
    CountBox("txtTotalDefects2"),
    LeadingPositiveBox("txtN2"),
    LeadingPositiveBox("txtLength2"),
};
constexpr Dorn_Func::OkCheck kOkChecks[] = {LengthOk("txtLength1"), LengthOk("txtLength2")};
constexpr Dorn_Func::OkCheck kTypedChecks[] = {PoissonSampleSizeOk("txtN1"), TotalOk("txtTotalDefects1"),
                                               PoissonSampleSizeOk("txtN2"), TotalOk("txtTotalDefects2")};
constexpr std::string_view kTypedControls[] = {"lblSmp1", "txtN1", "lblN1", "lblMean1", "txtTotalDefects1",
                                               "lblSmp2", "txtN2", "lblN2", "lblMean2", "txtTotalDefects2"};
constexpr std::string_view kRawControls[] = {"txtDataRange1", "lblDataRange1", "cmdDataRange1", "txtDataRange2",
                                             "lblDataRange2", "cmdDataRange2", "chkLabel"};

const TavoxStat::DialogRegistration<frmHypoEstiTwoPoisson> registerFrmHypoEstiTwoPoisson("frmHypoEstiTwoPoisson");

}  // namespace frmHypoEstiTwoPoisson_cpp

frmHypoEstiTwoPoisson::frmHypoEstiTwoPoisson() : TestDialogForm("frmHypoEstiTwoPoisson", &frmHypoEstiTwoPoisson_cpp::kLayout) {
  using namespace frmHypoEstiTwoPoisson_cpp;
  WireTestDialog({.defaults = kDefaults,
                  .leaveChecks = kLeaveChecks,
                  .dataBoxes = kTwoDataBoxes,
                  .typedChecks = kTypedChecks,
                  .okChecks = kOkChecks,
                  .typedControls = kTypedControls,
                  .rawControls = kRawControls,
                  .fillRanges = FillTwoSamplesFromSelection},
                 [this](bool known, const Dorn_Func::OutputOptions& out) {
                   const int type = TestType();
                   return TwoSamplesPoissonRate(SampleOf(*this, known, "txtDataRange1", "A1"),
                                                SampleOf(*this, known, "txtDataRange2", "B1"),
                                                {.output = out,
                                                 .SmpKnown = known,
                                                 .Direction = DirectionOfTestType(type),
                                                 .SampleSize1 = TypedCount(BoxText("txtN1")),
                                                 .TotalOccurrences1 = TypedCount(BoxText("txtTotalDefects1")),
                                                 .PeriodLength1 = LengthValue(BoxText("txtLength1")),
                                                 .SampleSize2 = TypedCount(BoxText("txtN2")),
                                                 .TotalOccurrences2 = TypedCount(BoxText("txtTotalDefects2")),
                                                 .PeriodLength2 = LengthValue(BoxText("txtLength2")),
                                                 .ConfLevel = Dorn_Func::NumericReading(BoxText("txtLevel")),
                                                 .HypoRateDiff = Dorn_Func::NumericReading(BoxText("txtU0")),
                                                 .CIChart = Ticked("chkCIChart")});
                 });
}

}  // namespace Dorn_HypoEsti
