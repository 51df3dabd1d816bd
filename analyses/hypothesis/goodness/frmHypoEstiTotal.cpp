#include "analyses/hypothesis/goodness/frmHypoEstiTotal.h"

#include <string>

#include "analyses/hypothesis/goodness/Dorn_HypoEstiGoodness.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"

namespace Dorn_HypoEsti {

namespace {

using namespace platform::forms;
using Dorn_Func::Reading;

// In tab order.
constexpr ControlSpec kAmountControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 480, .height = 195},
    {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Confidence Level", .tag = "置信水平", .left = 360,
     .top = 360, .width = 1470, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtCILevel", .tag = "IsDefa,", .left = 2040, .top = 360, .width = 1200,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 3360, .top = 360,
     .width = 180, .height = 195},
    {.kind = ControlKind::Label, .name = "Label98", .caption = "Population Size", .tag = "总体容量", .left = 360,
     .top = 720, .width = 1470, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtPSize", .left = 2040, .top = 720, .width = 1200, .height = 320},
    {.kind = ControlKind::Label, .name = "Label102", .caption = "Input options", .tag = "输入选项", .left = 120,
     .top = 1080, .width = 1095, .height = 195},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 1200, .x2 = 4680, .y2 = 1200},
    {.kind = ControlKind::OptionButton, .name = "opbSmpKnown", .caption = "Sample Statistics Known",
     .tag = "样本统计量已知", .left = 240, .top = 1320, .width = 2130, .height = 345},
    {.kind = ControlKind::Label, .name = "lblN", .caption = "Sample Size", .tag = "样本容量", .left = 480,
     .top = 1680, .width = 1005, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtN", .left = 1560, .top = 1680, .width = 840, .height = 320},
    {.kind = ControlKind::Label, .name = "lblMean", .caption = "Sample Mean", .tag = "样本均值", .left = 2519,
     .top = 1680, .width = 1005, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtMean", .left = 3599, .top = 1680, .width = 840, .height = 320},
    {.kind = ControlKind::Label, .name = "lblStDev", .caption = "Sample Standard Deviation", .tag = "样本标准偏差",
     .left = 480, .top = 2040, .width = 2055, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtStDev", .left = 2640, .top = 2040, .width = 840, .height = 320},
    {.kind = ControlKind::OptionButton, .name = "opbSmpUnknown", .caption = "Sample Statistics Unknown",
     .tag = "样本统计量未知", .left = 240, .top = 2400, .width = 2310, .height = 345},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Sample", .tag = "样本", .left = 600,
     .top = 2760, .width = 525, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 1200, .top = 2760,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 4120,
     .top = 2800, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 1200, .top = 3120, .width = 3015, .height = 345},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 3480, .width = 1095, .height = 195},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 3600, .x2 = 4680, .y2 = 3600},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 3720, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 360, .top = 4080, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 4080,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4241,
     .top = 4120, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 4440, .width = 1515, .height = 345},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 4800, .x2 = 4680, .y2 = 4800},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 4920, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 4920, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840,
     .top = 4920, .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 4920, .width = 840, .height = 360, .isCancel = true},
};
constexpr FormLayout kAmountLayout{"Estimate for the Population Total", "总体总量的置信区间估计", 4905, 5895, 6022,
                                   kAmountControls};

constexpr ControlSpec kDiffControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 480, .height = 195},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Confidence Level", .tag = "置信度", .left = 360,
     .top = 360, .width = 1470, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtCILevel", .tag = "IsDefa,", .left = 2040, .top = 360, .width = 1200,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 3360, .top = 360,
     .width = 180, .height = 195},
    {.kind = ControlKind::Label, .name = "Label98", .caption = "Population Size", .tag = "总体尺寸", .left = 360,
     .top = 720, .width = 1470, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtPSize", .left = 2040, .top = 720, .width = 1200, .height = 320},
    {.kind = ControlKind::Label, .name = "Label96", .caption = "Sample Size", .tag = "样本容量", .left = 360,
     .top = 1080, .width = 1470, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtN", .left = 2040, .top = 1080, .width = 1200, .height = 320},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Differences Cell Range", .tag = "差异单元格范围",
     .left = 360, .top = 1440, .width = 2000, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 360, .top = 1680, .width = 4200,
     .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 4241,
     .top = 1720, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 360, .top = 2040, .width = 3255, .height = 345},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 2400, .width = 1095, .height = 195},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 2520, .x2 = 4680, .y2 = 2520},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 2640, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 360, .top = 3000, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 3000,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4241,
     .top = 3040, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 3360, .width = 1515, .height = 345},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 3720, .x2 = 4680, .y2 = 3720},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 3840, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 3840, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840,
     .top = 3840, .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 3840, .width = 840, .height = 360, .isCancel = true},
};
constexpr FormLayout kDiffLayout{"CI Estimate for the Total Difference", "总体差异的置信区间估计", 4905, 4815, 6023,
                                 kDiffControls};

constexpr Dorn_Func::Bilingual kAbove0 = {"数值必须大于0！", "It must greater than 0!"};
constexpr Dorn_Func::LeaveCheck kLevelCheck = {
    "txtCILevel", false, RefusesOutsidePercent, {"数值必须在0-100之间！", "It must between 0 and 100!"}, "95",
    Reading::LeadingNumber};
constexpr Dorn_Func::LeaveCheck PositiveBox(std::string_view box) {
  return {box, true, RefusesNonPositive, kAbove0, std::nullopt, Reading::LeadingNumber};
}

// The sample may not exceed the population, each taken as a whole number (an empty box as 0).
bool SampleWithinPopulation(std::string_view n, std::string_view population) {
  return Dorn_Func::WholeNumberReading(n).value_or(0) <= Dorn_Func::WholeNumberReading(population).value_or(0);
}
// The same, only when both boxes hold a text.
bool SampleWithinPopulationWhenBoth(std::string_view n, std::string_view population) {
  return n.empty() || population.empty() || SampleWithinPopulation(n, population);
}
constexpr Dorn_Func::Bilingual kSampleTooLarge = {"样本容量不能大于总体尺寸！",
                                                  "Sample size can't greater than population size!"};

constexpr Dorn_Func::DialogDefault kAmountDefaults[] = {{"txtCILevel", "95"}, {"opbSmpUnknown", "1"}, {"chkLabel", "1"}};
constexpr Dorn_Func::LeaveCheck kAmountChecks[] = {
    kLevelCheck,
    {"txtMean", true, RefusesNothing, {}, std::nullopt},
    PositiveBox("txtN"),
    PositiveBox("txtStDev"),
    PositiveBox("txtPSize"),
};
constexpr DataBox kAmountData[] = {{"txtDataRange", {"数据范围选择错误！", "Data range is error!"}}};
constexpr Dorn_Func::OkCheck kAmountOk[] = {
    {.box = "txtN", .accepts = nullptr, .message = kSampleTooLarge, .other = "txtPSize",
     .acceptsPair = SampleWithinPopulation}};
constexpr std::string_view kTypedControls[] = {"txtN", "lblN", "txtMean", "lblMean", "txtStDev", "lblStDev"};
constexpr std::string_view kRawControls[] = {"txtDataRange", "lblDataRange", "cmdDataRange"};

constexpr Dorn_Func::DialogDefault kDiffDefaults[] = {{"txtCILevel", "95"}, {"chkLabel", "1"}};
constexpr Dorn_Func::LeaveCheck kDiffChecks[] = {kLevelCheck, PositiveBox("txtN"), PositiveBox("txtPSize")};
constexpr Dorn_Func::OkCheck kDiffOk[] = {
    {.box = "txtN", .accepts = nullptr, .message = kSampleTooLarge, .other = "txtPSize",
     .acceptsPair = SampleWithinPopulationWhenBoth}};

const TavoxStat::DialogRegistration<frmHypoEstiTotalAmount> registerAmount("frmHypoEstiTotalAmount");
const TavoxStat::DialogRegistration<frmHypoEstiTotalDiff> registerDiff("frmHypoEstiTotalDiff");

}  // namespace

frmHypoEstiTotalAmount::frmHypoEstiTotalAmount() : TestDialogForm("frmHypoEstiTotalAmount", &kAmountLayout) {
  WireTestDialog({.defaults = kAmountDefaults,
                  .leaveChecks = kAmountChecks,
                  .dataBoxes = kAmountData,
                  .okChecks = kAmountOk,
                  .typedControls = kTypedControls,
                  .rawControls = kRawControls},
                 [this](bool known, const Dorn_Func::OutputOptions& out) {
                   TotalAmountOptions o;
                   o.output = out;
                   o.StatisticsKnown = known;
                   o.SampleSizeText = BoxText("txtN");
                   o.SampleMeanText = BoxText("txtMean");
                   o.SampleStDevText = BoxText("txtStDev");
                   o.PopulationSizeText = BoxText("txtPSize");
                   o.LevelPercent = Dorn_Func::NumericReading(BoxText("txtCILevel"));
                   return HypoEstiTotalAmount(SampleOf(*this, known, "txtDataRange", "A1"), o);
                 });
}

frmHypoEstiTotalDiff::frmHypoEstiTotalDiff() : RangeDialogForm("frmHypoEstiTotalDiff", &kDiffLayout) {
  WireRangeDialog({.defaults = kDiffDefaults, .leaveChecks = kDiffChecks, .okChecks = kDiffOk},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    return HypoEstiTotalDiff(data, {out, BoxText("txtN"), BoxText("txtPSize"),
                                                    Dorn_Func::NumericReading(BoxText("txtCILevel"))});
                  });
}

}  // namespace Dorn_HypoEsti
