#include "analyses/spc/frmSPCBoxCoxTran.h"

#include <optional>

#include "analyses/spc/Dorn_SPC.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"

namespace Dorn_SPC {

namespace {

using namespace platform::forms;

constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 900, .height = 240},
    {.kind = ControlKind::Line, .name = "Line1", .left = 1080, .top = 240, .x2 = 5160, .y2 = 240},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Data range", .tag = "数据范围", .left = 240,
     .top = 450, .width = 1320, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 1620, .top = 420, .width = 3060,
     .height = 285},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 4740,
     .top = 420, .width = 420, .height = 285},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 240, .top = 780, .width = 4200, .height = 255},
    {.kind = ControlKind::Label, .name = "Label95", .caption = "Group By", .tag = "分组方式", .left = 240, .top = 1110,
     .width = 1320, .height = 240},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByColumn", .caption = "Column", .tag = "逐列", .left = 1620,
     .top = 1080, .width = 1200, .height = 255},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByRow", .caption = "Row", .tag = "逐行", .left = 2940,
     .top = 1080, .width = 1200, .height = 255},
    {.kind = ControlKind::Label, .name = "lblLambda", .caption = "Lambda", .tag = "λ", .left = 240, .top = 1470,
     .width = 1320, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtLambda", .left = 1620, .top = 1440, .width = 1200, .height = 285},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Level of Significance", .tag = "显著性水平",
     .left = 240, .top = 1830, .width = 1320, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 1620, .top = 1800, .width = 1200,
     .height = 285},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 2190, .width = 1500, .height = 240},
    {.kind = ControlKind::Line, .name = "Line2", .left = 1680, .top = 2310, .x2 = 5160, .y2 = 2310},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 240, .top = 2520, .width = 2700, .height = 255},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格", .left = 240,
     .top = 2880, .width = 1320, .height = 240},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1620, .top = 2850,
     .width = 3060, .height = 285},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4740,
     .top = 2850, .width = 420, .height = 285},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 240, .top = 3240, .width = 2700, .height = 255},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 3630, .x2 = 5160, .y2 = 3630},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 240,
     .top = 3780, .width = 1080, .height = 375},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1440,
     .top = 3780, .width = 1080, .height = 375},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2880, .top = 3780,
     .width = 1080, .height = 375, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 4080,
     .top = 3780, .width = 1080, .height = 375, .isCancel = true},
};

constexpr FormLayout kLayout{.caption = "Box-Cox Transformation",
                             .tag = "Box-Cox转换",
                             .width = 5400,
                             .height = 4680,
                             .helpContextID = 11001,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"opbGrpByColumn", "1"}, {"chkLabel", "1"}, {"txtLevel", "0.05"}};

const TavoxStat::DialogRegistration<frmSPCBoxCoxTran> registerFrmSPCBoxCoxTran("frmSPCBoxCoxTran");

}  // namespace

frmSPCBoxCoxTran::frmSPCBoxCoxTran() : RangeDialogForm("frmSPCBoxCoxTran", &kLayout) {
  WireRangeDialog({kDefaults}, [this](const Range& data, const Dorn_Func::OutputOptions& out) {
    return SPCBoxCoxTran(data, {out, BoxText("txtLambda"), Dorn_Func::NumericReading(BoxText("txtLevel"))});
  });
  // λ from -5 to 5, or empty (the logarithm). A text that is not a number as a whole is refused
  // as well: the sheet would hold it as text and every transformed value would be empty.
  onValidate("txtLambda", [this](bool& cancel) {
    const std::string text = BoxText("txtLambda");
    if (text.empty()) return;
    std::optional<double> v = Dorn_Func::RegionalValue(text);
    if (v && *v >= -5 && *v <= 5) return;
    Dorn_Func::RefuseBox(*this, "txtLambda", "数值必须在-5～5之间！", "The value must between -5 and 5!");
    Dorn_Func::SetBoxText(*this, "txtLambda", "0");
    cancel = true;
  });
  onValidate("txtLevel", [this](bool& cancel) {
    double v = Dorn_Func::NumericReading(BoxText("txtLevel"));
    if (v > 0 && v < 1) return;
    Dorn_Func::RefuseBox(*this, "txtLevel", "0<其数值<1！", "0 < Its value < 1!");
    Dorn_Func::SetBoxText(*this, "txtLevel", "0.05");
    cancel = true;
  });
}

}  // namespace Dorn_SPC
