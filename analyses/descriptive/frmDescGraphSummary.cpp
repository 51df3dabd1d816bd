#include "analyses/descriptive/frmDescGraphSummary.h"

#include <cmath>
#include <string>

#include "analyses/descriptive/Dorn_DescGraphSummary.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/sheet/application.h"

namespace Dorn_DescStat {

namespace {

using namespace platform::forms;

constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3240,
     .top = 4080, .width = 840, .height = 360, .isCancel = true},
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
    {.kind = ControlKind::Label, .name = "Label98", .caption = "Other options", .tag = "其它选项", .left = 120,
     .top = 1440, .width = 1095, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2360, .top = 4080,
     .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 1560, .x2 = 4200, .y2 = 1560},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Confidence Level", .tag = "置信度", .left = 360,
     .top = 1680, .width = 1245, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 1680, .top = 1680, .width = 1400,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 3120, .top = 1680, .width = 180,
     .height = 195},
    {.kind = ControlKind::Label, .name = "lblInterval", .caption = "Intervals", .tag = "区间个数", .left = 720,
     .top = 2040, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtIntervals", .tag = "Required,", .left = 1680, .top = 2040,
     .width = 1440, .height = 315},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 2400, .width = 1095, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1480,
     .top = 4080, .width = 840, .height = 360},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 2520, .x2 = 4200, .y2 = 2520},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 2760, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格", .left = 360,
     .top = 3240, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 3240,
     .width = 2760, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .left = 3760, .top = 3280, .width = 280,
     .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 3600, .width = 1515, .height = 345},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 3960, .x2 = 4200, .y2 = 3960},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 600, .top = 4080,
     .width = 840, .height = 360},
};

constexpr FormLayout kLayout{.caption = "Graphical Summary",
                             .tag = "图形化汇总",
                             .width = 4440,
                             .height = 4965,
                             .helpContextID = 1003,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"opbGrpByColumn", "1"}, {"txtLevel", "95"}, {"chkLabel", "1"}};

const TavoxStat::DialogRegistration<frmDescGraphSummary> registerFrmDescGraphSummary("frmDescGraphSummary");

}  // namespace

frmDescGraphSummary::frmDescGraphSummary() : RangeDialogForm("frmDescGraphSummary", &kLayout) {
  WireRangeDialog({kDefaults}, [this](const Range& data, const Dorn_Func::OutputOptions& out) {
    GraphSummaryOptions o;
    o.output = out;
    o.Confidence = Dorn_Func::NumericReading(BoxText("txtLevel"));
    o.Intervals = static_cast<std::int32_t>(
        std::nearbyint(Dorn_Func::NumericReading(BoxText("txtIntervals"))));
    return DescGraphSummary(data, o);
  });
  onChange("txtDataRange", [this] { txtDataRange_Change(); });
  onValidate("txtLevel", [this](bool& cancel) {
    double v = Dorn_Func::NumericReading(BoxText("txtLevel"));
    if (v > 0 && v < 100) return;
    Dorn_Func::RefuseBox(*this, "txtLevel", "置信水平必须满足0≤CI＜100！", "CI Level must 0≤CI＜100!");
    Dorn_Func::SetBoxText(*this, "txtLevel", "95");
    cancel = true;
  });
  onValidate("txtIntervals", [this](bool& cancel) {
    std::optional<double> v = Dorn_Func::RegionalValue(BoxText("txtIntervals"));
    if (v && *v >= 4 && *v <= 50) return;
    if (!v)
      Dorn_Func::RefuseBox(*this, "txtIntervals", "必须输入数字！", "You must input number!");
    else
      Dorn_Func::RefuseBox(*this, "txtIntervals", "数值必须在4-50之间！", "The value must between 4-50!");
    txtDataRange_Change();
    cancel = true;
  });
}

// The class count follows the data box while it names a range. A text that names none yet
// (an address half typed) changes nothing: the box is checked when the focus leaves it.
void frmDescGraphSummary::txtDataRange_Change() {
  try {
    platform::sheet::Range data = Dorn_Func::ExcelApp->range(BoxText("txtDataRange"));
    auto count = static_cast<std::int32_t>(Dorn_Func::WorksheetCount(data));
    Dorn_Func::SetBoxText(*this, "txtIntervals", std::to_string(Dorn_Func::GetHistClassCount(count)));
  } catch (const std::exception&) {
  }
}

}  // namespace Dorn_DescStat
