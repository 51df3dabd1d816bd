#include "analyses/hypothesis/proportion/frmHypoEstiTwoProp.h"

#include "analyses/hypothesis/proportion/Dorn_HypoEstiProp.h"
#include "analyses/hypothesis/proportion/prop_dialogs.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"

namespace Dorn_HypoEsti {

namespace {

using namespace platform::forms;

// In tab order.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 480, .height = 195},
    {.kind = ControlKind::Label, .name = "Label106", .caption = "Input options", .tag = "输入选项", .left = 120,
     .top = 1080, .width = 1095, .height = 195},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Confidence level", .tag = "置信水平", .left = 360,
     .top = 360, .width = 1470, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 2160, .top = 360, .width = 1560,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 3840, .top = 360,
     .width = 180, .height = 195},
    {.kind = ControlKind::Label, .name = "Label96", .caption = "Hypothesized Difference", .tag = "假设差异为",
     .left = 360, .top = 720, .width = 1785, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtU0", .tag = "IsDefa,", .left = 2160, .top = 720, .width = 1560,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label100", .caption = "Proportion 1", .tag = "比例1", .left = 360,
     .top = 1320, .width = 900, .height = 195},
    {.kind = ControlKind::Label, .name = "Label99", .caption = "Trials (Denominator)", .tag = "试验数（分母）",
     .left = 1440, .top = 1320, .width = 1545, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtN1", .left = 3120, .top = 1320, .width = 1400, .height = 320},
    {.kind = ControlKind::Label, .name = "Label98", .caption = "Events (Numerator)", .tag = "事件数（分子）",
     .left = 1440, .top = 1680, .width = 1545, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtSuccess1", .left = 3120, .top = 1680, .width = 1400, .height = 320},
    {.kind = ControlKind::Label, .name = "Label101", .caption = "Proportion 2", .tag = "比例2", .left = 360,
     .top = 2040, .width = 900, .height = 195},
    {.kind = ControlKind::Label, .name = "Label103", .caption = "Trials (Denominator)", .tag = "试验数（分母）",
     .left = 1440, .top = 2040, .width = 1545, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtN2", .left = 3120, .top = 2040, .width = 1400, .height = 320},
    {.kind = ControlKind::Label, .name = "Label102", .caption = "Events (Numerator)", .tag = "事件数（分子）",
     .left = 1440, .top = 2400, .width = 1545, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtSuccess2", .left = 3120, .top = 2400, .width = 1400, .height = 320},
    {.kind = ControlKind::Label, .name = "Label104", .caption = "Test Option", .tag = "检验选项", .left = 120,
     .top = 2760, .width = 855, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 5520, .width = 840, .height = 360, .isCancel = true},
    {.kind = ControlKind::ListBox, .name = "lstTail", .left = 1320, .top = 3000, .width = 3000, .height = 645},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 3720, .width = 1095, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840, .top = 5520,
     .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 3959, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 720, .top = 4320, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .left = 1800, .top = 4319, .width = 2760,
     .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4240,
     .top = 4359, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 4680, .width = 1515, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkCIChart", .caption = "Confidence interval chart", .tag = "置信区间图",
     .left = 360, .top = 5040, .width = 2220, .height = 345},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 5520, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 5520, .width = 840, .height = 360},
    {.kind = ControlKind::Line, .name = "Line5", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 1200, .x2 = 4680, .y2 = 1200},
    {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 2880, .x2 = 4680, .y2 = 2880},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 3840, .x2 = 4680, .y2 = 3840},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 5400, .x2 = 4680, .y2 = 5400},
};

constexpr FormLayout kLayout{.caption = "Two Proportions Test",
                             .tag = "双比例检验",
                             .width = 4815,
                             .height = 5985,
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

}  // namespace

frmHypoEstiTwoProp::frmHypoEstiTwoProp() : TestDialogForm("frmHypoEstiTwoProp", &kLayout) {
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
