#include "analyses/hypothesis/proportion/frmHypoEstiOneProp.h"

#include "analyses/hypothesis/proportion/Dorn_HypoEstiProp.h"
#include "analyses/hypothesis/proportion/prop_dialogs.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "host/dialogs.h"

namespace Dorn_HypoEsti {

namespace {

// Laid out in core's dialog vocabulary.
using Dorn_Func::layout::Box, Dorn_Func::layout::Button, Dorn_Func::layout::Check, Dorn_Func::layout::Label,
    Dorn_Func::layout::Line, Dorn_Func::layout::List, Dorn_Func::layout::Picker;

using namespace platform::forms;

// In tab order.
constexpr ControlSpec kControls[] = {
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
    Label("Label104", "Test Option", "检验选项", 120, 2040, 855, 195),
    Button("cmdCancel", "Cancel", "取消", 3720, 4800, 840, 360),
    List("lstTail", 1320, 2280, 3000, 645),
    Label("Label87", "Output options", "输出选项", 120, 3000, 1095, 195),
    Button("cmdOK", "OK", "确定", 2840, 4800, 840, 360),
    Check("chkOutputToNewSheet", "Output to New Sheet", "输出到新的工作表", 360, 3239, 1935, 345),
    Label("lblTargetRange", "Target range", "目标单元格", 720, 3600, 960, 195),
    Box("txtTargetRange", "", 1800, 3599, 2760, 340),
    Picker("cmdTargetRange", 4240, 3639, 280, 280),
    Check("chkIncludeFormula", "Include formula", "包含公式", 360, 3960, 1515, 345),
    Check("chkCIChart", "Confidence interval chart", "置信区间图", 360, 4320, 2220, 345),
    Button("cmdSample", "Example", "范例", 1960, 4800, 840, 360),
    Button("cmdHelp", "Help", "帮助", 1080, 4800, 840, 360),
    Line("Line5", 120, 240, 4680),
    Line("Line1", 120, 1200, 4680),
    Line("Line4", 120, 2160, 4680),
    Line("Line3", 120, 3120, 4680),
    Line("Line2", 120, 4680, 4680),
};

constexpr FormLayout kLayout{.caption = "One Proportion Test",
                             .tag = "单比例检验",
                             .width = 4815,
                             .height = 5280,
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

}  // namespace

frmHypoEstiOneProp::frmHypoEstiOneProp() : TestDialogForm("frmHypoEstiOneProp", &kLayout) {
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
