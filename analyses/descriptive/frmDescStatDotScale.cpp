#include "analyses/descriptive/frmDescStatDotScale.h"

#include "analyses/descriptive/Dorn_DescStatDotScale.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"

namespace Dorn_DescStat {

namespace {

using namespace platform::forms;

constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 480, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3240,
     .top = 3000, .width = 840, .height = 360, .isCancel = true},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 240, .x2 = 4200, .y2 = 240},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Data range", .tag = "数据范围", .left = 360,
     .top = 360, .width = 825, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 1320, .top = 360, .width = 2760,
     .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .left = 3760, .top = 400, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 360, .top = 720, .width = 3015, .height = 345},
    {.kind = ControlKind::Label, .name = "Label95", .caption = "Group By", .tag = "分组方式", .left = 360, .top = 1080,
     .width = 840, .height = 195},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByColumn", .caption = "Column", .tag = "逐列", .left = 1200,
     .top = 1080, .width = 945, .height = 330},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByRow", .caption = "Row", .tag = "逐行", .left = 2160,
     .top = 1080, .width = 780, .height = 330},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 1440, .width = 1095, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2360, .top = 3000,
     .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 1560, .x2 = 4200, .y2 = 1560},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 1680, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格", .left = 360,
     .top = 2160, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 2160,
     .width = 2760, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .left = 3760, .top = 2200, .width = 280,
     .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 2520, .width = 1515, .height = 345},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 2880, .x2 = 4200, .y2 = 2880},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1480,
     .top = 3000, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 600, .top = 3000,
     .width = 840, .height = 360},
};

constexpr FormLayout kLayout{.caption = "Dot Scale Diagram",
                             .tag = "点距图",
                             .width = 4440,
                             .height = 3900,
                             .helpContextID = 1002,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"opbGrpByColumn", "1"}, {"chkLabel", "1"}};

const TavoxStat::DialogRegistration<frmDescStatDotScale> registerFrmDescStatDotScale("frmDescStatDotScale");

}  // namespace

frmDescStatDotScale::frmDescStatDotScale() : RangeDialogForm("frmDescStatDotScale", &kLayout) {
  WireRangeDialog({kDefaults}, [](const Range& data, const Dorn_Func::OutputOptions& out) {
    return DescStatDotScale(data, out);
  });
}

}  // namespace Dorn_DescStat
