#include "analyses/hypothesis/poisson/frmHypoEstiOnePoisson.h"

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
    {.kind = ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 2640, .top = 360, .width = 1800,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 4560, .top = 360,
     .width = 180, .height = 195},
    {.kind = ControlKind::Label, .name = "Label96", .caption = "Hypothesized Poisson Rate", .tag = "假设Poisson率",
     .left = 360, .top = 720, .width = 2190, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtU0", .tag = "Required,", .left = 2640, .top = 720, .width = 1800,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label98", .caption = "Input options", .tag = "输入选项", .left = 120,
     .top = 1080, .width = 1095, .height = 195},
    {.kind = ControlKind::OptionButton, .name = "opbSmpKnown", .caption = "Sample Statistics Known",
     .tag = "样本统计量已知", .left = 240, .top = 1320, .width = 2130, .height = 345},
    {.kind = ControlKind::Label, .name = "lblN", .caption = "Sample Size", .tag = "样本容量", .left = 480,
     .top = 1680, .width = 1005, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtN", .left = 1560, .top = 1680, .width = 840, .height = 320},
    {.kind = ControlKind::Label, .name = "lblMean", .caption = "Total Occurrences", .tag = "合计出现数", .left = 2519,
     .top = 1680, .width = 1365, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtTotalDefects", .left = 3840, .top = 1680, .width = 720, .height = 320},
    {.kind = ControlKind::OptionButton, .name = "opbSmpUnknown", .caption = "Sample Statistics Unknown",
     .tag = "样本统计量未知", .left = 240, .top = 2040, .width = 2310, .height = 345},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Sample", .tag = "样本", .left = 600, .top = 2400,
     .width = 525, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 1200, .top = 2400, .width = 3240,
     .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 4120,
     .top = 2440, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 1200, .top = 2760, .width = 3015, .height = 345},
    {.kind = ControlKind::Label, .name = "Label100", .caption = "Length of Observation", .tag = "观测值长度",
     .left = 360, .top = 3180, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLength", .tag = "IsDefa,", .left = 2640, .top = 3120, .width = 1800,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label104", .caption = "Test Option", .tag = "检验选项", .left = 120,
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
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4241,
     .top = 5200, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 5520, .width = 1515, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkCIChart", .caption = "Confidence interval chart", .tag = "置信区间图",
     .left = 2400, .top = 5520, .width = 2220, .height = 345},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 6120, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 6120, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840, .top = 6120,
     .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 6120, .width = 840, .height = 360, .isCancel = true},
    {.kind = ControlKind::Line, .name = "Line5", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 1200, .x2 = 4680, .y2 = 1200},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 3720, .x2 = 4680, .y2 = 3720},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 4680, .x2 = 4680, .y2 = 4680},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 6000, .x2 = 4680, .y2 = 6000},
};

constexpr FormLayout kLayout{.caption = "One Sample Poisson Rate",
                             .tag = "单样本Poisson率",
                             .width = 4815,
                             .height = 6600,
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
constexpr Dorn_Func::OkCheck kTypedChecks[] = {SampleSizeOk("txtN"), TotalOk("txtTotalDefects")};
constexpr std::string_view kTypedControls[] = {"txtN", "lblN", "txtTotalDefects", "lblMean"};
constexpr std::string_view kRawControls[] = {"txtDataRange", "lblDataRange", "cmdDataRange", "chkLabel"};

const TavoxStat::DialogRegistration<frmHypoEstiOnePoisson> registerFrmHypoEstiOnePoisson("frmHypoEstiOnePoisson");

}  // namespace

frmHypoEstiOnePoisson::frmHypoEstiOnePoisson() : TestDialogForm("frmHypoEstiOnePoisson", &kLayout) {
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
