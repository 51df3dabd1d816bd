#include "analyses/regression/frmRegBestSubset.h"

#include "host/dialogs.h"

namespace Dorn_Regression {

namespace {

using namespace platform::forms;

// In tab order. No button answers Enter; the set-up gives Cancel the Esc key.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 480, .height = 195},
    {.kind = ControlKind::Label, .name = "lblYRange", .caption = "Y Variable Cell Range", .tag = "Y数据范围",
     .left = 480, .top = 360, .width = 1530, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtYRange", .tag = "IsRange,", .left = 2160, .top = 360, .width = 2400,
     .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdYRange", .left = 4240, .top = 400, .width = 280, .height = 280},
    {.kind = ControlKind::Label, .name = "lblXRange", .caption = "X Variable Cell Range", .tag = "X数据范围",
     .left = 480, .top = 720, .width = 1590, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtXRange", .tag = "IsRange,", .left = 2160, .top = 720, .width = 2400,
     .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdXRange", .left = 4240, .top = 760, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 480, .top = 1080, .width = 3015, .height = 345},
    {.kind = ControlKind::Label, .name = "Label95", .caption = "Group By", .tag = "分组方式", .left = 795, .top = 1440,
     .width = 675, .height = 195},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByColumn", .caption = "Column", .tag = "逐列", .left = 1560,
     .top = 1440, .width = 945, .height = 330},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByRow", .caption = "Row", .tag = "逐行", .left = 2520,
     .top = 1440, .width = 780, .height = 330},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 1920, .width = 1095, .height = 195},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 2160, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 360, .top = 2520, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 2520,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .left = 4240, .top = 2560, .width = 280,
     .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 2880, .width = 1515, .height = 345},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 3480, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 3480, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840, .top = 3480,
     .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 3480, .width = 840, .height = 360},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 2040, .x2 = 4680, .y2 = 2040},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 3360, .x2 = 4680, .y2 = 3360},
};

constexpr FormLayout kLayout{.caption = "Best Subsets Regression",
                             .tag = "最佳子集回归",
                             .width = 4815,
                             .height = 3990,
                             .helpContextID = 8007,
                             .controls = kControls};

const TavoxStat::DialogRegistration<frmRegBestSubset> registerFrmRegBestSubset("frmRegBestSubset");

}  // namespace

frmRegBestSubset::frmRegBestSubset() : RegDialogForm("frmRegBestSubset", &kLayout) {
  WireRegDialog({.xColumns = XColumns::Rest, .levels = false},
                [](const Range& y, const Range& x, const RegOptions& o) { return RegBestSubset(y, x, o.output); });
}

}  // namespace Dorn_Regression
