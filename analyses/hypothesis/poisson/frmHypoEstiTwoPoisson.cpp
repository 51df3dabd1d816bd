#include "analyses/hypothesis/poisson/frmHypoEstiTwoPoisson.h"

#include "analyses/hypothesis/poisson/Dorn_HypoEstiPoisson.h"
#include "analyses/hypothesis/poisson/poisson_dialogs.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"

namespace Dorn_HypoEsti {

namespace {

using namespace platform::forms;

// Top to bottom, in tab order.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 480, .height = 195},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Confidence Level", .tag = "置信水平", .left = 360,
     .top = 360, .width = 1470, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 3000, .top = 360, .width = 1440,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 4560, .top = 360,
     .width = 180, .height = 195},
    {.kind = ControlKind::Label, .name = "Label96", .caption = "Hypothesized Poisson Rate Difference",
     .tag = "假设Poisson率差值", .left = 360, .top = 720, .width = 2610, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtU0", .tag = "IsDefa,", .left = 3000, .top = 720, .width = 1440,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label98", .caption = "Input options", .tag = "输入选项", .left = 120,
     .top = 1080, .width = 1095, .height = 195},
    {.kind = ControlKind::OptionButton, .name = "opbSmpKnown", .caption = "Sample Statistics Known",
     .tag = "样本统计量已知", .left = 240, .top = 1320, .width = 2130, .height = 345},
    {.kind = ControlKind::Label, .name = "lblSmp1", .caption = "Sample 1", .tag = "样本1", .left = 480, .top = 1680,
     .width = 780, .height = 180},
    {.kind = ControlKind::Label, .name = "lblN1", .caption = "Sample Size", .tag = "样本容量", .left = 1320,
     .top = 1680, .width = 900, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtN1", .left = 2220, .top = 1680, .width = 600, .height = 320},
    {.kind = ControlKind::Label, .name = "lblMean1", .caption = "Total Occurrences", .tag = "合计出现数",
     .left = 2880, .top = 1680, .width = 1080, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtTotalDefects1", .left = 3960, .top = 1680, .width = 600,
     .height = 320},
    {.kind = ControlKind::Label, .name = "lblSmp2", .caption = "Sample 2", .tag = "样本2", .left = 480, .top = 2040,
     .width = 780, .height = 180},
    {.kind = ControlKind::Label, .name = "lblN2", .caption = "Sample Size", .tag = "样本容量", .left = 1320,
     .top = 2040, .width = 900, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtN2", .left = 2220, .top = 2040, .width = 600, .height = 320},
    {.kind = ControlKind::Label, .name = "lblMean2", .caption = "Total Occurrences", .tag = "合计出现数",
     .left = 2880, .top = 2040, .width = 1080, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtTotalDefects2", .left = 3960, .top = 2040, .width = 600,
     .height = 320},
    {.kind = ControlKind::OptionButton, .name = "opbSmpUnknown", .caption = "Sample Statistics Unknown",
     .tag = "样本统计量未知", .left = 240, .top = 2400, .width = 2310, .height = 345},
    {.kind = ControlKind::Label, .name = "lblDataRange1", .caption = "Sample 1", .tag = "样本1", .left = 480,
     .top = 2760, .width = 705, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange1", .tag = "IsRange,", .left = 1320, .top = 2760,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange1", .caption = "'''", .tag = "-", .left = 4240,
     .top = 2800, .width = 280, .height = 280},
    {.kind = ControlKind::Label, .name = "lblDataRange2", .caption = "Sample 2", .tag = "样本2", .left = 480,
     .top = 3150, .width = 705, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange2", .tag = "IsRange,", .left = 1320, .top = 3150,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange2", .caption = "'''", .tag = "-", .left = 4240,
     .top = 3190, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 1320, .top = 3540, .width = 3015, .height = 345},
    {.kind = ControlKind::Label, .name = "Label100", .caption = "Length of Observation", .tag = "观测值长度",
     .left = 120, .top = 3960, .width = 1800, .height = 195},
    {.kind = ControlKind::Label, .name = "Label106", .caption = "Sample 1", .tag = "样本1", .left = 480, .top = 4260,
     .width = 780, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLength1", .tag = "IsDefa,", .left = 1320, .top = 4200, .width = 900,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label107", .caption = "Sample 2", .tag = "样本2", .left = 2640, .top = 4260,
     .width = 780, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLength2", .tag = "IsDefa,", .left = 3480, .top = 4200, .width = 900,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label104", .caption = "Test Option", .tag = "检验选项", .left = 120,
     .top = 4680, .width = 855, .height = 195},
    {.kind = ControlKind::ListBox, .name = "lstTail", .left = 1560, .top = 4920, .width = 3000, .height = 645},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 5640, .width = 1095, .height = 195},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 5880, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 360, .top = 6240, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 6240,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4241,
     .top = 6280, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 6600, .width = 1515, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkCIChart", .caption = "Confidence interval chart", .tag = "置信区间图",
     .left = 2400, .top = 6600, .width = 2220, .height = 345},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 7200, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 7200, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840, .top = 7200,
     .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 7200, .width = 840, .height = 360, .isCancel = true},
    {.kind = ControlKind::Line, .name = "Line5", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 1200, .x2 = 4680, .y2 = 1200},
    {.kind = ControlKind::Line, .name = "Line6", .left = 120, .top = 4080, .x2 = 4680, .y2 = 4080},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 4800, .x2 = 4680, .y2 = 4800},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 5760, .x2 = 4680, .y2 = 5760},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 7080, .x2 = 4680, .y2 = 7080},
};

constexpr FormLayout kLayout{.caption = "Two Sample Poisson Rate",
                             .tag = "双样本Poisson率",
                             .width = 4815,
                             .height = 7680,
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
constexpr Dorn_Func::OkCheck kTypedChecks[] = {SampleSizeOk("txtN1"), TotalOk("txtTotalDefects1"),
                                               SampleSizeOk("txtN2"), TotalOk("txtTotalDefects2")};
constexpr std::string_view kTypedControls[] = {"lblSmp1", "txtN1", "lblN1", "lblMean1", "txtTotalDefects1",
                                               "lblSmp2", "txtN2", "lblN2", "lblMean2", "txtTotalDefects2"};
constexpr std::string_view kRawControls[] = {"txtDataRange1", "lblDataRange1", "cmdDataRange1", "txtDataRange2",
                                             "lblDataRange2", "cmdDataRange2", "chkLabel"};

const TavoxStat::DialogRegistration<frmHypoEstiTwoPoisson> registerFrmHypoEstiTwoPoisson("frmHypoEstiTwoPoisson");

}  // namespace

frmHypoEstiTwoPoisson::frmHypoEstiTwoPoisson() : TestDialogForm("frmHypoEstiTwoPoisson", &kLayout) {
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
