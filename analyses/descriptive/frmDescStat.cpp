#include "analyses/descriptive/frmDescStat.h"

#include "analyses/descriptive/Dorn_DescStat.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"

namespace Dorn_DescStat {

namespace {

using namespace platform::forms;

constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 900, .height = 240},
    {.kind = ControlKind::Line, .name = "Line1", .left = 1080, .top = 240, .x2 = 6360, .y2 = 240},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Data range", .tag = "数据范围", .left = 240,
     .top = 450, .width = 1500, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 1800, .top = 420, .width = 3960,
     .height = 285},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 5820,
     .top = 420, .width = 420, .height = 285},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 240, .top = 780, .width = 4200, .height = 255},
    {.kind = ControlKind::Label, .name = "Label95", .caption = "Group By", .tag = "分组方式", .left = 240, .top = 1110,
     .width = 1500, .height = 240},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByColumn", .caption = "Column", .tag = "逐列", .left = 1800,
     .top = 1080, .width = 1200, .height = 255},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByRow", .caption = "Row", .tag = "逐行", .left = 3120,
     .top = 1080, .width = 1200, .height = 255},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 1440, .width = 1500, .height = 240},
    {.kind = ControlKind::Line, .name = "Line2", .left = 1680, .top = 1560, .x2 = 6360, .y2 = 1560},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 240, .top = 1770, .width = 2700, .height = 255},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 3600, .top = 1770, .width = 2400, .height = 255},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格", .left = 240,
     .top = 2130, .width = 1500, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1800, .top = 2100,
     .width = 3960, .height = 285},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 5820,
     .top = 2100, .width = 420, .height = 285},
    {.kind = ControlKind::Label, .name = "Label92", .caption = "Confidence degree", .tag = "置信度", .left = 240,
     .top = 2490, .width = 1500, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtCILevel", .tag = "IsDefa", .left = 1800, .top = 2460, .width = 1200,
     .height = 285},
    {.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 3060, .top = 2490,
     .width = 240, .height = 240},
    {.kind = ControlKind::Label, .name = "Label98", .caption = "Trim value of trim average", .tag = "修正均值的修整比率",
     .left = 240, .top = 2850, .width = 2700, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtTrimValue", .left = 3000, .top = 2820, .width = 1200, .height = 285},
    {.kind = ControlKind::Label, .name = "Label99", .caption = "%", .tag = "％", .left = 4260, .top = 2850,
     .width = 240, .height = 240},
    {.kind = ControlKind::Label, .name = "Label93", .caption = "Kth largest", .tag = "第K大的数", .left = 240,
     .top = 3210, .width = 1500, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtKLargest", .left = 1800, .top = 3180, .width = 1200, .height = 285},
    {.kind = ControlKind::Label, .name = "Label94", .caption = "Kth smallest", .tag = "第K小的数", .left = 3300,
     .top = 3210, .width = 1500, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtKSmallest", .left = 4860, .top = 3180, .width = 1200, .height = 285},
    {.kind = ControlKind::Label, .name = "Label96", .caption = "Percentile", .tag = "百分位数", .left = 240,
     .top = 3570, .width = 1500, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtPercentile", .left = 1800, .top = 3540, .width = 1200, .height = 285},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "%", .tag = "％", .left = 3060, .top = 3570,
     .width = 240, .height = 240},
    {.kind = ControlKind::Label, .name = "Label101", .caption = "Known Variance", .tag = "已知的方差", .left = 3300,
     .top = 3570, .width = 1500, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtKnownVar", .left = 4860, .top = 3540, .width = 1200, .height = 285},
    {.kind = ControlKind::Label, .name = "Label100", .caption = "Order of moment", .tag = "矩的阶数", .left = 240,
     .top = 3930, .width = 1500, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtMoment", .left = 1800, .top = 3900, .width = 1200, .height = 285},
    {.kind = ControlKind::Label, .name = "Label102", .caption = "Origin of origin moment", .tag = "原点矩的原点",
     .left = 3300, .top = 3930, .width = 1500, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtOrigine", .left = 4860, .top = 3900, .width = 1200, .height = 285},
    {.kind = ControlKind::Label, .name = "Label104", .caption = "Other Options", .tag = "其它选项", .left = 120,
     .top = 4290, .width = 1500, .height = 240},
    {.kind = ControlKind::Line, .name = "Line3", .left = 1680, .top = 4410, .x2 = 6360, .y2 = 4410},
    {.kind = ControlKind::CheckBox, .name = "chkStdTran", .caption = "Standard Transpose", .tag = "标准化变换",
     .left = 240, .top = 4620, .width = 2700, .height = 255},
    {.kind = ControlKind::CheckBox, .name = "chkBoxWhisker", .caption = "Display Box-Whisker Plots",
     .tag = "显示盒须图", .left = 3600, .top = 4620, .width = 2700, .height = 255},
    {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 5010, .x2 = 6360, .y2 = 5010},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 240,
     .top = 5160, .width = 1200, .height = 375},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1680,
     .top = 5160, .width = 1200, .height = 375},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 3720, .top = 5160,
     .width = 1200, .height = 375, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 5040,
     .top = 5160, .width = 1200, .height = 375, .isCancel = true},
};

constexpr FormLayout kLayout{.caption = "Descriptive Statistics",
                             .tag = "描述统计",
                             .width = 6600,
                             .height = 6120,
                             .helpContextID = 1001,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtCILevel", "95"}, {"opbGrpByColumn", "1"}, {"chkStdTran", "1"}, {"chkBoxWhisker", "1"}, {"chkLabel", "1"},
};

constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtCILevel", false, [](double v) { return v < 0 || v >= 100; },
     {"置信水平必须满足0≤CI＜100！", "CI Level must 0≤CI＜100!"}, "95"},
    {"txtTrimValue", true, [](double v) { return v < 0 || v >= 100; },
     {"数值必须在1-100之间！", "The value must between 0-100!"}, "10"},
    {"txtKLargest", true, [](double v) { return v <= 0; }, {"第K大的K值必须大于0！", "Kth largest must greater than 0!"}, "2"},
    {"txtKSmallest", true, [](double v) { return v <= 0; }, {"第K小的K值必须大于0！", "Kth smallest must greater than 0!"}, "2"},
    {"txtPercentile", true, [](double v) { return v < 0 || v >= 100; },
     {"数值必须在1-100之间！", "The value must between 0-100!"}, "15"},
    {"txtKnownVar", true, [](double v) { return v <= 0; }, {"数值必须大于0！", "The value must greater than 0!"}, "165"},
    {"txtMoment", true, [](double v) { return v == 0; }, {"数值不能等于01！", "The value can't equal to 0!"}, "2"},
    {"txtOrigine", true, [](double) { return false; }, {}, "2"},
};

constexpr Dorn_Func::OkCheck kOkChecks[] = {
    {"txtTrimValue", Dorn_Func::EmptyOrPercent,
     {"修正均值的修整比率必须在0-100之间！", "Trim value of trim average must between 0 to 100!"}},
    {"txtKLargest", Dorn_Func::EmptyOrWholePositive,
     {"第K大的数的K值必须大于或等于1！", "K value of Kth largest must greater than 1!"}},
    {"txtKSmallest", Dorn_Func::EmptyOrWholePositive,
     {"第K小的数的K值必须大于或等于1！", "K value of Kth smallest must greater than 1!"}},
    {"txtPercentile", Dorn_Func::EmptyOrPercent, {"百分位数必须在0-100之间！", "Percentile must between 0 to 100!"}},
    {"txtKnownVar", Dorn_Func::EmptyOrPositive, {"已知的方差必须大于0！", "Known variance must greater than 0!"}},
    {"txtMoment", Dorn_Func::EmptyOrWholeNonZero, {"矩的阶数不能等于0！", "Order of moment can't equal to 0!"}},
};

const TavoxStat::DialogRegistration<frmDescStat> registerFrmDescStat("frmDescStat");

}  // namespace

frmDescStat::frmDescStat() : RangeDialogForm("frmDescStat", &kLayout) {
  WireRangeDialog({kDefaults, kLeaveChecks, kOkChecks}, [this](const Range& data, const Dorn_Func::OutputOptions& out) {
    DescStatOptions o;
    o.output = out;
    o.TrimValue = BoxText("txtTrimValue");
    o.KLargest = BoxText("txtKLargest");
    o.KSmallest = BoxText("txtKSmallest");
    o.Percentile = BoxText("txtPercentile");
    o.CILevel = Dorn_Func::NumericReading(BoxText("txtCILevel"));
    o.KnownVar = BoxText("txtKnownVar");
    o.Moment = BoxText("txtMoment");
    o.Origine = BoxText("txtOrigine");
    o.StdTran = Ticked("chkStdTran");
    o.BoxWhisker = Ticked("chkBoxWhisker");
    return RunDescStat(data, o);
  });
}

}  // namespace Dorn_DescStat
