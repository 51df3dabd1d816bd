#include "analyses/hypothesis/proportion/frmHypoEstiOneProp.h"

#include "analyses/hypothesis/proportion/Dorn_HypoEstiProp.h"
#include "analyses/hypothesis/proportion/prop_dialogs.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "host/dialogs.h"
#include "platform/forms/frame.h"

namespace Dorn_HypoEsti {

namespace frmHypoEstiOneProp_cpp {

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
    Label("Label96", "Hypothesized Proportion", "假设比例为", 360, 720, 1785, 195),
    Box("txtU0", "IsDefa,", 2160, 720, 1560, 320),
    Label("Label99", "Trials (Denominator)", "试验数（分母）", 1440, 1320, 1545, 180),
    Box("txtN", "", 3120, 1320, 1400, 320),
    Label("Label98", "Events (Numerator)", "事件数（分子）", 1440, 1680, 1545, 195),
    Box("txtSuccess", "", 3120, 1680, 1400, 320),
};
constexpr auto kControls = Dorn_Func::Join(kHead, PropTail(2040));

constexpr FormLayout kLayout{.caption = "One Proportion Test",
                             .tag = "单比例检验",
                             .width = platform::forms::outerWidth(4815),
                             .height = platform::forms::outerHeight(5280),
                             .helpContextID = 6014,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtLevel", "95"}, {"txtU0", "0.5"}, {"chkCIChart", "1"}, {"txtTargetRange", "$A$1"}};

bool RefusesOutsideUnit(double value) { return value < 0 || value > 1; }

constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    kPropLevelCheck,
    {"txtU0", false, RefusesOutsideUnit, {"数值必须在0-1之间！", "It must between 0 and 1!"}, "0.5"},
    TrialsBox("txtN"),
    CountBox("txtSuccess"),
};
constexpr Dorn_Func::OkCheck kOkChecks[] = {TrialsOk("txtN"), EventsOk("txtSuccess"),
                                            EventsWithinTrials("txtSuccess", "txtN")};

const TavoxStat::DialogRegistration<frmHypoEstiOneProp> registerFrmHypoEstiOneProp("frmHypoEstiOneProp");

}  // namespace frmHypoEstiOneProp_cpp

frmHypoEstiOneProp::frmHypoEstiOneProp() : TestDialogForm("frmHypoEstiOneProp", &frmHypoEstiOneProp_cpp::kLayout) {
  using namespace frmHypoEstiOneProp_cpp;
  WireTestDialog({.defaults = kDefaults, .leaveChecks = kLeaveChecks, .okChecks = kOkChecks, .fillRanges = KeepTarget},
                 [this](bool, const Dorn_Func::OutputOptions& out) {
                   const int type = TestType();
                   return OnePropTest({.output = out,
                                       .Direction = DirectionOfTestType(type),
                                       .Trials = TypedCount(BoxText("txtN")),
                                       .Events = TypedCount(BoxText("txtSuccess")),
                                       .ConfidenceLevel = Dorn_Func::NumericReading(BoxText("txtLevel")),
                                       .HypothesizedProportion = Dorn_Func::NumericReading(BoxText("txtU0")),
                                       .CIChart = Ticked("chkCIChart")});
                 });
}

}  // namespace Dorn_HypoEsti
