#include "analyses/descriptive/frmDescStatDotScale.h"

#include "analyses/descriptive/Dorn_DescStatDotScale.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "host/dialogs.h"

namespace Dorn_DescStat {

namespace frmDescStatDotScale_cpp {

// Laid out in core's dialog vocabulary.
using Dorn_Func::layout::Box, Dorn_Func::layout::Button, Dorn_Func::layout::Check, Dorn_Func::layout::Label,
    Dorn_Func::layout::Line, Dorn_Func::layout::Option;

using namespace platform::forms;

constexpr ControlSpec kControls[] = {
    Label("Label86", "Data", "数据", 120, 120, 480, 195),
    Button("cmdCancel", "Cancel", "取消", 3240, 3000, 840, 360),
    Line("Line3", 120, 240, 4200),
    Label("lblDataRange", "Data range", "数据范围", 360, 360, 825, 195),
    Box("txtDataRange", "IsRange,", 1320, 360, 2760, 340),
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .left = 3760, .top = 400, .width = 280, .height = 280},
    Check("chkLabel", "First cell in data range contains label", "标志位于第一行", 360, 720, 3015, 345),
    Label("Label95", "Group By", "分组方式", 360, 1080, 840, 195),
    Option("opbGrpByColumn", "Column", "逐列", 1200, 1080, 945, 330),
    Option("opbGrpByRow", "Row", "逐行", 2160, 1080, 780, 330),
    Label("Label87", "Output options", "输出选项", 120, 1440, 1095, 195),
    Button("cmdOK", "OK", "确定", 2360, 3000, 840, 360),
    Line("Line2", 120, 1560, 4200),
    Check("chkOutputToNewSheet", "Output to New Sheet", "输出到新的工作表", 360, 1680, 1935, 345),
    Label("lblTargetRange", "Target range", "目标单元格", 360, 2160, 960, 195),
    Box("txtTargetRange", "IsRange,", 1320, 2160, 2760, 340),
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .left = 3760, .top = 2200, .width = 280,
     .height = 280},
    Check("chkIncludeFormula", "Include formula", "包含公式", 360, 2520, 1515, 345),
    Line("Line1", 120, 2880, 4200),
    Button("cmdSample", "Example", "范例", 1480, 3000, 840, 360),
    Button("cmdHelp", "Help", "帮助", 600, 3000, 840, 360),
};

constexpr FormLayout kLayout{.caption = "Dot Scale Diagram",
                             .tag = "点距图",
                             .width = 4440,
                             .height = 3900,
                             .helpContextID = 1002,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"opbGrpByColumn", "1"}, {"chkLabel", "1"}};

const TavoxStat::DialogRegistration<frmDescStatDotScale> registerFrmDescStatDotScale("frmDescStatDotScale");

}  // namespace frmDescStatDotScale_cpp

frmDescStatDotScale::frmDescStatDotScale() : RangeDialogForm("frmDescStatDotScale", &frmDescStatDotScale_cpp::kLayout) {
  using namespace frmDescStatDotScale_cpp;
  WireRangeDialog({kDefaults}, [](const Range& data, const Dorn_Func::OutputOptions& out) {
    return DescStatDotScale(data, out);
  });
}

}  // namespace Dorn_DescStat
