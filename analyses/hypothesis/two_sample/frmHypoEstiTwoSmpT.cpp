#include "analyses/hypothesis/two_sample/frmHypoEstiTwoSmpT.h"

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
    {.kind = ControlKind::OptionButton, .name = "opbSmpKnown", .caption = "Sample Statistics Known",
     .tag = "样本统计量已知", .left = 240, .top = 1320, .width = 2130, .height = 345},
    {.kind = ControlKind::Label, .name = "lblSmp1", .caption = "Sample 1", .tag = "样本1", .left = 360, .top = 1680,
     .width = 660, .height = 180},
    {.kind = ControlKind::Label, .name = "lblN1", .caption = "Size", .tag = "容量", .left = 1080, .top = 1680,
     .width = 420, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtN1", .left = 1500, .top = 1680, .width = 600, .height = 320},
    {.kind = ControlKind::Label, .name = "lblMean1", .caption = "Mean", .tag = "均值", .left = 2160, .top = 1680,
     .width = 480, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtMean1", .left = 2640, .top = 1680, .width = 600, .height = 320},
    {.kind = ControlKind::Label, .name = "lblStDev1", .caption = "Std. Dev.", .tag = "标准偏差", .left = 3300,
     .top = 1680, .width = 780, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtStDev1", .left = 4080, .top = 1680, .width = 600, .height = 320},
    {.kind = ControlKind::Label, .name = "lblSmp2", .caption = "Sample 2", .tag = "样本2", .left = 360, .top = 2040,
     .width = 660, .height = 180},
    {.kind = ControlKind::Label, .name = "lblN2", .caption = "Size", .tag = "容量", .left = 1080, .top = 2040,
     .width = 420, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtN2", .left = 1500, .top = 2040, .width = 600, .height = 320},
    {.kind = ControlKind::Label, .name = "lblMean2", .caption = "Mean", .tag = "均值", .left = 2160, .top = 2040,
     .width = 480, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtMean2", .left = 2640, .top = 2040, .width = 600, .height = 320},
    {.kind = ControlKind::Label, .name = "lblStDev2", .caption = "Std. Dev.", .tag = "标准偏差", .left = 3300,
     .top = 2040, .width = 780, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtStDev2", .left = 4080, .top = 2040, .width = 600, .height = 320},
    {.kind = ControlKind::OptionButton, .name = "opbSmpUnknown", .caption = "Sample Statistics Unknown",
     .tag = "样本统计量未知", .left = 240, .top = 2400, .width = 2310, .height = 345},
    {.kind = ControlKind::Label, .name = "lblDataRange1", .caption = "Sample 1", .tag = "样本1", .left = 600,
     .top = 2760, .width = 705, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange1", .tag = "IsRange,", .left = 1320, .top = 2760,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange1", .caption = "'''", .tag = "-", .left = 4240,
     .top = 2800, .width = 280, .height = 280},
    {.kind = ControlKind::Label, .name = "lblDataRange2", .caption = "Sample 2", .tag = "样本2", .left = 600,
     .top = 3150, .width = 705, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange2", .tag = "IsRange,", .left = 1320, .top = 3150,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange2", .caption = "'''", .tag = "-", .left = 4240,
     .top = 3190, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 1320, .top = 3540, .width = 3015, .height = 345},
    {.kind = ControlKind::Label, .name = "Label100", .caption = "Test Option", .tag = "检验选项", .left = 120,
     .top = 3960, .width = 855, .height = 195},
    {.kind = ControlKind::ListBox, .name = "lstTail", .left = 1560, .top = 4200, .width = 3000, .height = 645},
    {.kind = ControlKind::CheckBox, .name = "chkEqualVar", .caption = "Assume Equal Variances", .tag = "假定等方差",
     .left = 1560, .top = 4920, .width = 2655, .height = 345},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 5400, .width = 1095, .height = 195},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 5640, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 360, .top = 6000, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 6000,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4240,
     .top = 6040, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 6360, .width = 1515, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkIndiPlot", .caption = "Individual data plot", .tag = "数据单值图",
     .left = 360, .top = 6720, .width = 1785, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkBoxWhisker", .caption = "Box-whisker plot of data",
     .tag = "数据箱线图", .left = 2400, .top = 6720, .width = 2190, .height = 345},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 7260, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 7260, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840,
     .top = 7260, .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 7260, .width = 840, .height = 360, .isCancel = true},
    {.kind = ControlKind::Line, .name = "Line5", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 1200, .x2 = 4680, .y2 = 1200},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 4080, .x2 = 4680, .y2 = 4080},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 5520, .x2 = 4680, .y2 = 5520},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 7140, .x2 = 4680, .y2 = 7140},
};

constexpr FormLayout kLayout{.caption = "Two Samples t Test",
                             .tag = "双样本t检验",
                             .width = 4815,
                             .height = 7740,
                             .helpContextID = 6027,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtU0", "0"},         {"txtLevel", "95"},    {"chkLabel", "1"},      {"chkBoxWhisker", "1"},
    {"chkIndiPlot", "1"},   {"chkEqualVar", "0"},  {"opbSmpUnknown", "1"},
};
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    kTwoLevelCheck,          kDifferenceCheck,         NumberBox("txtMean1"),        NumberBox("txtMean2"),
    PositiveNumberBox("txtN1"), PositiveNumberBox("txtN2"), PositiveNumberBox("txtStDev1"),
    PositiveNumberBox("txtStDev2"),
};
constexpr std::string_view kTypedControls[] = {"lblSmp1", "lblSmp2",  "txtN1",    "lblN1",     "txtMean1",
                                               "lblMean1", "lblStDev1", "txtStDev1", "txtN2",     "lblN2",
                                               "txtMean2", "lblMean2", "lblStDev2", "txtStDev2"};
constexpr std::string_view kRawControls[] = {"txtDataRange1", "lblDataRange1", "txtDataRange2",
                                             "lblDataRange2", "cmdDataRange1", "cmdDataRange2",
                                             "chkLabel",      "chkBoxWhisker", "chkIndiPlot"};
constexpr Dorn_Func::OkCheck kTypedChecks[] = {SizeOk("txtN1"),     MeanOk("txtMean1"), StDevOk("txtStDev1"),
                                               SizeOk("txtN2"),     MeanOk("txtMean2"), StDevOk("txtStDev2")};

const TavoxStat::DialogRegistration<frmHypoEstiTwoSmpT> registerFrmHypoEstiTwoSmpT("frmHypoEstiTwoSmpT");

}  // namespace

frmHypoEstiTwoSmpT::frmHypoEstiTwoSmpT() : TestDialogForm("frmHypoEstiTwoSmpT", &kLayout) {
  WireTestDialog({.defaults = kDefaults,
                  .leaveChecks = kLeaveChecks,
                  .dataBoxes = kTwoDataBoxes,
                  .typedChecks = kTypedChecks,
                  .typedControls = kTypedControls,
                  .rawControls = kRawControls,
                  .fillRanges = FillTwoSamplesFromSelection},
                 [this](bool known, const Dorn_Func::OutputOptions& out) {
                   const int type = TestType();
                   TwoSampleOptions o;
                   o.output = out;
                   o.StatsKnown = known;
                   o.Direction = DirectionOfTestType(type);
                   o.N1 = BoxText("txtN1");
                   o.Mean1 = BoxText("txtMean1");
                   o.StDev1 = BoxText("txtStDev1");
                   o.N2 = BoxText("txtN2");
                   o.Mean2 = BoxText("txtMean2");
                   o.StDev2 = BoxText("txtStDev2");
                   o.ConfLevel = Dorn_Func::NumericReading(BoxText("txtLevel"));
                   o.HypoDiff = Dorn_Func::NumericReading(BoxText("txtU0"));
                   o.EqualVar = Ticked("chkEqualVar");
                   o.ShowIndiPlot = Ticked("chkIndiPlot");
                   o.ShowBoxWhisker = Ticked("chkBoxWhisker");
                   return RunTwoSampleTTest(SampleOf(*this, known, "txtDataRange1", "A1"),
                                            SampleOf(*this, known, "txtDataRange2", "A2"), o);
                 });
}

}  // namespace Dorn_HypoEsti
