#include "analyses/hypothesis/one_sample/frmHypoEstiOneZ.h"

#include "analyses/hypothesis/one_sample/one_sample_dialogs.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"

namespace Dorn_HypoEsti {

namespace {

using namespace platform::forms;

// In tab order.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 480, .height = 195},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 1200, .top = 3000, .width = 3015, .height = 345},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Confidence Level", .tag = "置信水平", .left = 360,
     .top = 360, .width = 1470, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 2640, .top = 360, .width = 1800,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 4560, .top = 360,
     .width = 180, .height = 195},
    {.kind = ControlKind::Label, .name = "Label96", .caption = "Hypothesized Mean", .tag = "假设均值", .left = 360,
     .top = 720, .width = 1425, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtU0", .tag = "Required,", .left = 2640, .top = 720, .width = 1800,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label98", .caption = "Population Standard Deviation", .tag = "总体标准偏差",
     .left = 360, .top = 1080, .width = 2190, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtSigma", .left = 2640, .top = 1080, .width = 1800, .height = 320},
    {.kind = ControlKind::Label, .name = "Label102", .caption = "Input options", .tag = "输入选项", .left = 120,
     .top = 1440, .width = 1095, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 6360, .width = 840, .height = 360, .isCancel = true},
    {.kind = ControlKind::OptionButton, .name = "opbSmpKnown", .caption = "Sample Statistics Known",
     .tag = "样本统计量已知", .left = 240, .top = 1680, .width = 2130, .height = 345},
    {.kind = ControlKind::Label, .name = "lblN", .caption = "Sample Size", .tag = "样本容量", .left = 480,
     .top = 2040, .width = 1005, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtN", .left = 1560, .top = 2040, .width = 840, .height = 320},
    {.kind = ControlKind::Label, .name = "lblMean", .caption = "Sample Mean", .tag = "样本均值", .left = 2519,
     .top = 2040, .width = 1005, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtMean", .left = 3599, .top = 2040, .width = 840, .height = 320},
    {.kind = ControlKind::OptionButton, .name = "opbSmpUnknown", .caption = "Sample Statistics Unknown",
     .tag = "样本统计量未知", .left = 240, .top = 2280, .width = 2310, .height = 345},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Sample", .tag = "样本", .left = 600,
     .top = 2640, .width = 525, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 1200, .top = 2640,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 4120,
     .top = 2680, .width = 280, .height = 280},
    {.kind = ControlKind::Label, .name = "Label100", .caption = "Test Option", .tag = "检验选项", .left = 120,
     .top = 3239, .width = 855, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840,
     .top = 6360, .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::ListBox, .name = "lstTail", .left = 1560, .top = 3479, .width = 3000, .height = 645},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 4199, .width = 1095, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 6360, .width = 840, .height = 360},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 4440, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 360, .top = 4799, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 4800,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4241,
     .top = 4839, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 5160, .width = 1515, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkHistgram", .caption = "Histogram of data", .tag = "数据直方图",
     .left = 360, .top = 5520, .width = 1695, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkIndiPlot", .caption = "Individual data plot", .tag = "数据单值图",
     .left = 2400, .top = 5520, .width = 1785, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkBoxWhisker", .caption = "Box-whisker plot of data",
     .tag = "数据箱线图", .left = 360, .top = 5880, .width = 2190, .height = 345},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 6360, .width = 840, .height = 360},
    {.kind = ControlKind::Line, .name = "Line5", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 1560, .x2 = 4680, .y2 = 1560},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 3360, .x2 = 4680, .y2 = 3360},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 4319, .x2 = 4680, .y2 = 4319},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 6240, .x2 = 4680, .y2 = 6240},
};

constexpr FormLayout kLayout{.caption = "One Sample Z Test",
                             .tag = "单样本Z检验",
                             .width = 4815,
                             .height = 6825,
                             .helpContextID = 6019,
                             .controls = kControls};

constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    kLevelCheck, kMeanCheck, PositiveBox("txtN"), PositiveBox("txtSigma"), kHypothesizedCheck,
};
// The known standard deviation stays enabled in both modes: the test needs it either way.
constexpr std::string_view kTypedControls[] = {"txtN", "lblN", "txtMean", "lblMean"};
constexpr Dorn_Func::OkCheck kOkChecks[] = {
    kHypothesizedOk,
    {"txtSigma", IsPositiveNumber,
     {"总体标准偏差必须是大于0的数字！", "The population standard deviation must be a number greater than 0!"}},
};
constexpr Dorn_Func::OkCheck kTypedChecks[] = {kSampleSizeOk, kSampleMeanOk};

const TavoxStat::DialogRegistration<frmHypoEstiOneZ> registerFrmHypoEstiOneZ("frmHypoEstiOneZ");

}  // namespace

frmHypoEstiOneZ::frmHypoEstiOneZ() : TestDialogForm("frmHypoEstiOneZ", &kLayout) {
  WireTestDialog({.defaults = kOneSampleDefaults,
                  .leaveChecks = kLeaveChecks,
                  .dataBoxes = kOneSampleDataBox,
                  .typedChecks = kTypedChecks,
                  .okChecks = kOkChecks,
                  .typedControls = kTypedControls,
                  .rawControls = kOneSampleRawControls},
                 [this](bool known, const Dorn_Func::OutputOptions& out) {
                   return HypoEstiOneZ(SampleOf(*this, known, "txtDataRange", "A1"), ReadOneSampleOptions(*this, TestType(), known, out));
                 });
}

}  // namespace Dorn_HypoEsti
