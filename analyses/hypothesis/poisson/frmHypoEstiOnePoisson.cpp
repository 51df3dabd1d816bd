#include "analyses/hypothesis/poisson/frmHypoEstiOnePoisson.h"

#include "analyses/hypothesis/poisson/Dorn_HypoEstiPoisson.h"
#include "analyses/hypothesis/poisson/poisson_dialogs.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "host/dialogs.h"
#include "platform/forms/frame.h"

namespace Dorn_HypoEsti {

namespace frmHypoEstiOnePoisson_cpp {

// Laid out in core's dialog vocabulary.
using Dorn_Func::layout::Box, Dorn_Func::layout::Button, Dorn_Func::layout::Check, Dorn_Func::layout::Label,
    Dorn_Func::layout::Line, Dorn_Func::layout::List, Dorn_Func::layout::Option, Dorn_Func::layout::Picker;

using namespace platform::forms;

// Top to bottom, in tab order.
constexpr std::array kHead{
    Label("Label86", "Data", "数据", 120, 120, 480, 195),
    Label("Label97", "Confidence Level", "置信水平", 360, 360, 1470, 195),
    Box("txtLevel", "IsDefa,", 2640, 360, 1800, 320),
    Label("Label90", "%", "％", 4560, 360, 180, 195),
    Label("Label96", "Hypothesized Poisson Rate", "假设Poisson率", 360, 720, 2190, 195),
    Box("txtU0", "Required,", 2640, 720, 1800, 320),
    Label("Label98", "Input options", "输入选项", 120, 1080, 1095, 195),
    Option("opbSmpKnown", "Sample Statistics Known", "样本统计量已知", 240, 1320, 2130, 345),
    Label("lblN", "Sample Size", "样本容量", 480, 1680, 1005, 180),
    Box("txtN", "", 1560, 1680, 840, 320),
    Label("lblMean", "Total Occurrences", "合计出现数", 2519, 1680, 1365, 180),
    Box("txtTotalDefects", "", 3840, 1680, 720, 320),
    Option("opbSmpUnknown", "Sample Statistics Unknown", "样本统计量未知", 240, 2040, 2310, 345),
    Label("lblDataRange", "Sample", "样本", 600, 2400, 525, 195),
    Box("txtDataRange", "IsRange,", 1200, 2400, 3240, 340),
    Picker("cmdDataRange", 4120, 2440, 280, 280),
    Check("chkLabel", "First cell in data range contains label", "标志位于第一行", 1200, 2760, 3015, 345),
    Label("Label100", "Length of Observation", "观测值长度", 360, 3180, 1800, 195),
    Box("txtLength", "IsDefa,", 2640, 3120, 1800, 320),
};
constexpr auto kControls =
    Dorn_Func::Join(kHead, PoissonTail(3600), std::array{Line("Line5", 120, 240, 4680), Line("Line4", 120, 1200, 4680)},
                    PoissonLines(3600));

constexpr FormLayout kLayout{.caption = "One Sample Poisson Rate",
                             .tag = "单样本Poisson率",
                             .width = platform::forms::outerWidth(4815),
                             .height = platform::forms::outerHeight(6600),
                             .helpContextID = 6013,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtLevel", "95"}, {"txtLength", "1"}, {"opbSmpUnknown", "1"}, {"chkCIChart", "1"}, {"chkLabel", "1"}};

constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtU0", false, RefusesNonPositive, {"数值必须大于0！", "It must greater than 0!"}, std::nullopt},
    kPercentLevelCheck,
    CountBox("txtTotalDefects"),
    LeadingPositiveBox("txtN"),
    LeadingPositiveBox("txtLength"),
};
constexpr DataBox kDataBox[] = {{"txtDataRange", {"数据范围选择错误！", "Data range is error!"}}};
constexpr Dorn_Func::OkCheck kOkChecks[] = {
    {"txtU0", IsNumber, {"您没有输入假设Poisson率！", "You must input hypothesized poisson rate!"}},
    LengthOk("txtLength"),
};
constexpr Dorn_Func::OkCheck kTypedChecks[] = {PoissonSampleSizeOk("txtN"), TotalOk("txtTotalDefects")};
constexpr std::string_view kTypedControls[] = {"txtN", "lblN", "txtTotalDefects", "lblMean"};
constexpr std::string_view kRawControls[] = {"txtDataRange", "lblDataRange", "cmdDataRange", "chkLabel"};

const TavoxStat::DialogRegistration<frmHypoEstiOnePoisson> registerFrmHypoEstiOnePoisson("frmHypoEstiOnePoisson");

}  // namespace frmHypoEstiOnePoisson_cpp

frmHypoEstiOnePoisson::frmHypoEstiOnePoisson() : TestDialogForm("frmHypoEstiOnePoisson", &frmHypoEstiOnePoisson_cpp::kLayout) {
  using namespace frmHypoEstiOnePoisson_cpp;
  WireTestDialog({.defaults = kDefaults,
                  .leaveChecks = kLeaveChecks,
                  .dataBoxes = kDataBox,
                  .typedChecks = kTypedChecks,
                  .okChecks = kOkChecks,
                  .typedControls = kTypedControls,
                  .rawControls = kRawControls},
                 [this](bool known, const Dorn_Func::OutputOptions& out) {
                   const int type = TestType();
                   return OneSamplePoissonRate(SampleOf(*this, known, "txtDataRange", "A1"),
                                               {.output = out,
                                                .SmpKnown = known,
                                                .Direction = DirectionOfTestType(type),
                                                .SampleSize = TypedCount(BoxText("txtN")),
                                                .TotalOccurrences = TypedCount(BoxText("txtTotalDefects")),
                                                .PeriodLength = LengthValue(BoxText("txtLength")),
                                                .ConfLevel = Dorn_Func::NumericReading(BoxText("txtLevel")),
                                                .HypoRate = Dorn_Func::NumericReading(BoxText("txtU0")),
                                                .CIChart = Ticked("chkCIChart")});
                 });
}

}  // namespace Dorn_HypoEsti
