#include "analyses/hypothesis/variance/frmHypoEstiTwoVar.h"

#include "analyses/hypothesis/two_sample/two_sample_dialogs.h"
#include "analyses/hypothesis/variance/Dorn_HypoEstiVar.h"
#include "analyses/hypothesis/variance/variance_dialogs.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"

namespace Dorn_HypoEsti {

namespace {

using namespace platform::forms;

// Top to bottom, in tab order.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 480, .height = 195},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Confidence level", .tag = "置信水平", .left = 360,
     .top = 360, .width = 1500, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 1920, .top = 360, .width = 1920,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 3960, .top = 360,
     .width = 180, .height = 195},
    {.kind = ControlKind::Label, .name = "Label98", .caption = "Input options", .tag = "输入选项", .left = 120,
     .top = 720, .width = 1095, .height = 195},
    {.kind = ControlKind::OptionButton, .name = "opbSmpKnown", .caption = "Sample Statistics Known",
     .tag = "样本统计量已知", .left = 240, .top = 960, .width = 2130, .height = 345},
    {.kind = ControlKind::Label, .name = "lblSmp1", .caption = "Sample 1", .tag = "样本1", .left = 480, .top = 1320,
     .width = 780, .height = 180},
    {.kind = ControlKind::Label, .name = "lblN1", .caption = "Sample Size", .tag = "样本容量", .left = 600,
     .top = 1560, .width = 1005, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtN1", .left = 1620, .top = 1560, .width = 840, .height = 320},
    {.kind = ControlKind::Label, .name = "lblStDev1", .caption = "Variance", .tag = "样本方差", .left = 2580,
     .top = 1560, .width = 900, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtVar1", .left = 3600, .top = 1560, .width = 840, .height = 320},
    {.kind = ControlKind::Label, .name = "lblSmp2", .caption = "Sample 2", .tag = "样本2", .left = 480, .top = 1920,
     .width = 780, .height = 180},
    {.kind = ControlKind::Label, .name = "lblN2", .caption = "Sample Size", .tag = "样本容量", .left = 600,
     .top = 2160, .width = 1005, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtN2", .left = 1620, .top = 2160, .width = 840, .height = 320},
    {.kind = ControlKind::Label, .name = "lblStDev2", .caption = "Variance", .tag = "样本方差", .left = 2580,
     .top = 2160, .width = 900, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtVar2", .left = 3600, .top = 2160, .width = 840, .height = 320},
    {.kind = ControlKind::OptionButton, .name = "opbSmpUnknown", .caption = "Sample Statistics Unknown",
     .tag = "样本统计量未知", .left = 240, .top = 2520, .width = 2310, .height = 345},
    {.kind = ControlKind::Label, .name = "lblDataRange1", .caption = "Sample 1", .tag = "样本1", .left = 600,
     .top = 2880, .width = 705, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange1", .tag = "IsRange,", .left = 1320, .top = 2880,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange1", .caption = "'''", .tag = "-", .left = 4240,
     .top = 2920, .width = 280, .height = 280},
    {.kind = ControlKind::Label, .name = "lblDataRange2", .caption = "Sample 2", .tag = "样本2", .left = 600,
     .top = 3270, .width = 705, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange2", .tag = "IsRange,", .left = 1320, .top = 3270,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange2", .caption = "'''", .tag = "-", .left = 4240,
     .top = 3310, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 1320, .top = 3660, .width = 3015, .height = 345},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 4140, .width = 1095, .height = 195},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 4380, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 360, .top = 4740, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 4740,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4240,
     .top = 4780, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 5100, .width = 1515, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkCIChart", .caption = "Confidence interval chart", .tag = "置信区间图",
     .left = 360, .top = 5460, .width = 2190, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkBoxWhisker", .caption = "Box-whisker plot of data",
     .tag = "数据箱线图", .left = 2520, .top = 5460, .width = 2190, .height = 345},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 6000, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 6000, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840,
     .top = 6000, .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 6000, .width = 840, .height = 360, .isCancel = true},
    {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 840, .x2 = 4680, .y2 = 840},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 4260, .x2 = 4680, .y2 = 4260},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 5880, .x2 = 4680, .y2 = 5880},
};

constexpr FormLayout kLayout{.caption = "Two Variances Test",
                             .tag = "双方差检验",
                             .width = 4815,
                             .height = 6480,
                             .helpContextID = 6029,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtLevel", "95"}, {"opbSmpUnknown", "1"}, {"chkCIChart", "1"}, {"chkBoxWhisker", "1"}, {"chkLabel", "1"}};
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    kTwoLevelCheck,         PositiveNumberBox("txtN1"), PositiveNumberBox("txtN2"),
    PositiveNumberBox("txtVar1"), PositiveNumberBox("txtVar2"),
};
constexpr Dorn_Func::OkCheck VarianceOk(std::string_view box) {
  return {box, IsPositiveNumber, {"样本方差必须是大于0的数字！", "The sample variance must be a number greater than 0!"}};
}
constexpr Dorn_Func::OkCheck kTypedChecks[] = {SampleSizeOk("txtN1"), VarianceOk("txtVar1"), SampleSizeOk("txtN2"),
                                               VarianceOk("txtVar2")};
constexpr std::string_view kTypedControls[] = {"lblSmp1", "lblN1", "txtN1", "lblStDev1", "txtVar1",
                                               "lblSmp2", "lblN2", "txtN2", "lblStDev2", "txtVar2"};
constexpr std::string_view kRawControls[] = {"txtDataRange1", "lblDataRange1", "cmdDataRange1", "txtDataRange2",
                                             "lblDataRange2", "cmdDataRange2", "chkLabel",      "chkBoxWhisker"};

const TavoxStat::DialogRegistration<frmHypoEstiTwoVar> registerFrmHypoEstiTwoVar("frmHypoEstiTwoVar");

}  // namespace

frmHypoEstiTwoVar::frmHypoEstiTwoVar() : TestDialogForm("frmHypoEstiTwoVar", &kLayout) {
  WireTestDialog({.defaults = kDefaults,
                  .leaveChecks = kLeaveChecks,
                  .dataBoxes = kTwoDataBoxes,
                  .typedChecks = kTypedChecks,
                  .typedControls = kTypedControls,
                  .rawControls = kRawControls,
                  .fillRanges = FillTwoSamplesFromSelection},
                 [this](bool known, const Dorn_Func::OutputOptions& out) {
                   TwoVarOptions o;
                   o.output = out;
                   o.StatsKnown = known;
                   o.Size1 = BoxText("txtN1");
                   o.Variance1 = BoxText("txtVar1");
                   o.Size2 = BoxText("txtN2");
                   o.Variance2 = BoxText("txtVar2");
                   o.ConfidenceLevel = Dorn_Func::NumericReading(BoxText("txtLevel"));
                   o.CIChart = Ticked("chkCIChart");
                   o.BoxWhiskerPlot = Ticked("chkBoxWhisker");
                   return TwoVarTest(SampleOf(*this, known, "txtDataRange1", "A1"),
                                     SampleOf(*this, known, "txtDataRange2", "B1"), o);
                 });
}

}  // namespace Dorn_HypoEsti
