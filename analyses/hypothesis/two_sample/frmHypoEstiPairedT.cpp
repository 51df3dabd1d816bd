#include "analyses/hypothesis/two_sample/frmHypoEstiPairedT.h"

#include "analyses/hypothesis/two_sample/Dorn_HypoEstiTwo.h"
#include "analyses/hypothesis/two_sample/two_sample_dialogs.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"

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
    {.kind = ControlKind::Label, .name = "Label96", .caption = "Hypothesized Difference", .tag = "假设差值",
     .left = 360, .top = 720, .width = 1560, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtU0", .tag = "IsDefa,", .left = 1920, .top = 720, .width = 1920,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label102", .caption = "Input options", .tag = "输入选项", .left = 120,
     .top = 1080, .width = 1095, .height = 195},
    {.kind = ControlKind::OptionButton, .name = "opbSmpKnown", .caption = "Difference Statistics Known",
     .tag = "差异统计量已知", .left = 240, .top = 1320, .width = 2655, .height = 345},
    {.kind = ControlKind::Label, .name = "lblN", .caption = "Size", .tag = "容量", .left = 480, .top = 1680,
     .width = 420, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtN", .left = 960, .top = 1680, .width = 720, .height = 320},
    {.kind = ControlKind::Label, .name = "lblMean", .caption = "Mean", .tag = "均值", .left = 1800, .top = 1680,
     .width = 480, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtMean", .left = 2340, .top = 1680, .width = 720, .height = 320},
    {.kind = ControlKind::Label, .name = "lblStDev", .caption = "Std. Dev.", .tag = "标准偏差", .left = 3180,
     .top = 1680, .width = 780, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtStDev", .left = 3960, .top = 1680, .width = 600, .height = 320},
    {.kind = ControlKind::OptionButton, .name = "opbSmpUnknown", .caption = "Difference Statistics Unknown",
     .tag = "差异统计量未知", .left = 240, .top = 2040, .width = 2775, .height = 345},
    {.kind = ControlKind::Label, .name = "lblDataRange1", .caption = "Sample 1", .tag = "样本1", .left = 600,
     .top = 2400, .width = 705, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange1", .tag = "IsRange,", .left = 1320, .top = 2400,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange1", .caption = "'''", .tag = "-", .left = 4240,
     .top = 2440, .width = 280, .height = 280},
    {.kind = ControlKind::Label, .name = "lblDataRange2", .caption = "Sample 2", .tag = "样本2", .left = 600,
     .top = 2790, .width = 705, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange2", .tag = "IsRange,", .left = 1320, .top = 2790,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange2", .caption = "'''", .tag = "-", .left = 4240,
     .top = 2830, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 1320, .top = 3180, .width = 3015, .height = 345},
    {.kind = ControlKind::Label, .name = "Label100", .caption = "Test Option", .tag = "检验选项", .left = 120,
     .top = 3600, .width = 855, .height = 195},
    {.kind = ControlKind::ListBox, .name = "lstTail", .left = 1560, .top = 3840, .width = 3000, .height = 645},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 4560, .width = 1095, .height = 195},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 4800, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 360, .top = 5160, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 5160,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4240,
     .top = 5200, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 5520, .width = 1515, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkHistgram", .caption = "Histogram of data", .tag = "数据直方图",
     .left = 360, .top = 5880, .width = 1695, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkIndiPlot", .caption = "Individual data plot", .tag = "数据单值图",
     .left = 2400, .top = 5880, .width = 1785, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkBoxWhisker", .caption = "Box-whisker plot of data",
     .tag = "数据箱线图", .left = 360, .top = 6240, .width = 2190, .height = 345},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 6720, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 6720, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840,
     .top = 6720, .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 6720, .width = 840, .height = 360, .isCancel = true},
    {.kind = ControlKind::Line, .name = "Line5", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 1200, .x2 = 4680, .y2 = 1200},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 3720, .x2 = 4680, .y2 = 3720},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 4680, .x2 = 4680, .y2 = 4680},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 6600, .x2 = 4680, .y2 = 6600},
};

// The Chinese title begins with a blank, as the dialog's Tag has always held it.
constexpr FormLayout kLayout{.caption = "Paired t Test",
                             .tag = " 配对t检验",
                             .width = 4815,
                             .height = 7200,
                             .helpContextID = 6021,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtU0", "0"},       {"txtLevel", "95"},      {"chkLabel", "1"},      {"chkHistgram", "1"},
    {"chkBoxWhisker", "1"}, {"chkIndiPlot", "1"},  {"opbSmpUnknown", "1"},
};
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    kTwoLevelCheck, kDifferenceCheck, NumberBox("txtMean"), PositiveNumberBox("txtN"), PositiveNumberBox("txtStDev"),
};
constexpr std::string_view kTypedControls[] = {"txtN", "lblN", "txtMean", "lblMean", "txtStDev", "lblStDev"};
constexpr std::string_view kRawControls[] = {"txtDataRange1", "lblDataRange1", "txtDataRange2", "lblDataRange2",
                                             "cmdDataRange1", "cmdDataRange2", "chkLabel",      "chkBoxWhisker",
                                             "chkIndiPlot",   "chkHistgram"};
constexpr Dorn_Func::OkCheck kTypedChecks[] = {SizeOk("txtN"), MeanOk("txtMean"), StDevOk("txtStDev")};

const TavoxStat::DialogRegistration<frmHypoEstiPairedT> registerFrmHypoEstiPairedT("frmHypoEstiPairedT");

}  // namespace

frmHypoEstiPairedT::frmHypoEstiPairedT() : TestDialogForm("frmHypoEstiPairedT", &kLayout) {
  WireTestDialog({.defaults = kDefaults,
                  .leaveChecks = kLeaveChecks,
                  .dataBoxes = kTwoDataBoxes,
                  .typedChecks = kTypedChecks,
                  .typedControls = kTypedControls,
                  .rawControls = kRawControls,
                  .fillRanges = FillTwoSamplesFromSelection},
                 [this](bool known, const Dorn_Func::OutputOptions& out) {
                   const int type = TestType();
                   PairedOptions o;
                   o.output = out;
                   o.StatsKnown = known;
                   o.Direction = DirectionOfTestType(type);
                   o.DiffN = BoxText("txtN");
                   o.DiffMean = BoxText("txtMean");
                   o.DiffStDev = BoxText("txtStDev");
                   o.ConfLevel = Dorn_Func::NumericReading(BoxText("txtLevel"));
                   o.HypoDiff = Dorn_Func::NumericReading(BoxText("txtU0"));
                   o.ShowHistogram = Ticked("chkHistgram");
                   o.ShowIndiPlot = Ticked("chkIndiPlot");
                   o.ShowBoxWhisker = Ticked("chkBoxWhisker");
                   return RunPairedTTest(SampleOf(*this, known, "txtDataRange1", "A1"),
                                         SampleOf(*this, known, "txtDataRange2", "A2"), o);
                 });
}

}  // namespace Dorn_HypoEsti
