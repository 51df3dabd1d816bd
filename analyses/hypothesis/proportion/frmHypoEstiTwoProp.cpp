#include "analyses/hypothesis/proportion/frmHypoEstiTwoProp.h"

#include "analyses/hypothesis/proportion/Dorn_HypoEstiProp.h"
#include "analyses/hypothesis/proportion/prop_dialogs.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "host/dialogs.h"
#include "platform/forms/frame.h"

namespace Dorn_HypoEsti {

namespace frmHypoEstiTwoProp_cpp {

// Laid out in core's dialog vocabulary.
using Dorn_Func::layout::Box, Dorn_Func::layout::Button, Dorn_Func::layout::Check, Dorn_Func::layout::Label,
    Dorn_Func::layout::Line, Dorn_Func::layout::List, Dorn_Func::layout::Picker;

using namespace platform::forms;

// In tab order.
constexpr std::array kHead{
    Label("Label86", "Data", "数据", 120, 120, 480, 195),
    Label("Label106", "Input options", "输入选项", 120, 1080, 1095, 195),
    Label("Label97", "Confidence level", "置信水平", 360, 360, 1470, 195),
    Box("txtLevel", "IsDefa,", 2160, 360, 1560, 320),
    Label("Label90", "%", "％", 3840, 360, 180, 195),
    Label("Label96", "Hypothesized Difference", "假设差异为", 360, 720, 1785, 195),
    Box("txtU0", "IsDefa,", 2160, 720, 1560, 320),
    Label("Label100", "Proportion 1", "比例1", 360, 1320, 900, 195),
    Label("Label99", "Trials (Denominator)", "试验数（分母）", 1440, 1320, 1545, 180),
    Box("txtN1", "", 3120, 1320, 1400, 320),
    Label("Label98", "Events (Numerator)", "事件数（分子）", 1440, 1680, 1545, 195),
    Box("txtSuccess1", "", 3120, 1680, 1400, 320),
    Label("Label101", "Proportion 2", "比例2", 360, 2040, 900, 195),
    Label("Label103", "Trials (Denominator)", "试验数（分母）", 1440, 2040, 1545, 180),
    Box("txtN2", "", 3120, 2040, 1400, 320),
    Label("Label102", "Events (Numerator)", "事件数（分子）", 1440, 2400, 1545, 195),
    Box("txtSuccess2", "", 3120, 2400, 1400, 320),
};
constexpr auto kControls = Dorn_Func::Join(kHead, PropTail(2760));

constexpr FormLayout kLayout{.caption = "Two Proportions Test",
                             .tag = "双比例检验",
                             .width = platform::forms::outerWidth(4815),
                             .height = platform::forms::outerHeight(5985),
                             .helpContextID = 6025,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtLevel", "95"}, {"txtU0", "0"}, {"chkCIChart", "1"}, {"txtTargetRange", "$A$1"}};

bool RefusesOutsideDifference(double value) { return value < -1 || value > 1; }

constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    kPropLevelCheck,
    {"txtU0", false, RefusesOutsideDifference, {"数值必须在-1～1之间！", "It must between -1 and 1!"}, "0"},
    TrialsBox("txtN1"),
    CountBox("txtSuccess1"),
    TrialsBox("txtN2"),
    CountBox("txtSuccess2"),
};
constexpr Dorn_Func::OkCheck kOkChecks[] = {
    TrialsOk("txtN1"), EventsOk("txtSuccess1"), EventsWithinTrials("txtSuccess1", "txtN1"),
    TrialsOk("txtN2"), EventsOk("txtSuccess2"), EventsWithinTrials("txtSuccess2", "txtN2"),
};

const TavoxStat::DialogRegistration<frmHypoEstiTwoProp> registerFrmHypoEstiTwoProp("frmHypoEstiTwoProp");

}  // namespace frmHypoEstiTwoProp_cpp

frmHypoEstiTwoProp::frmHypoEstiTwoProp() : TestDialogForm("frmHypoEstiTwoProp", &frmHypoEstiTwoProp_cpp::kLayout) {
  using namespace frmHypoEstiTwoProp_cpp;
  WireTestDialog({.defaults = kDefaults, .leaveChecks = kLeaveChecks, .okChecks = kOkChecks, .fillRanges = KeepTarget},
                 [this](bool, const Dorn_Func::OutputOptions& out) {
                   const int type = TestType();
                   return TwoPropTest({.output = out,
                                       .Direction = DirectionOfTestType(type),
                                       .Trials1 = TypedCount(BoxText("txtN1")),
                                       .Events1 = TypedCount(BoxText("txtSuccess1")),
                                       .Trials2 = TypedCount(BoxText("txtN2")),
                                       .Events2 = TypedCount(BoxText("txtSuccess2")),
                                       .ConfidenceLevel = Dorn_Func::NumericReading(BoxText("txtLevel")),
                                       .HypDifference = Dorn_Func::NumericReading(BoxText("txtU0")),
                                       .CIChart = Ticked("chkCIChart")});
                 });
}

}  // namespace Dorn_HypoEsti
