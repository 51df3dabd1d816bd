#include "analyses/regression/frmRegAuto.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Dorn_Func.h"
#include "host/dialogs.h"

namespace Dorn_Regression {

namespace {

using namespace Dorn_Func;
using namespace platform::forms;

// From top to bottom, the buttons last. No button answers Enter; the set-up gives Cancel the
// Esc key.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 480, .height = 195},
    {.kind = ControlKind::Label, .name = "lblYRange", .caption = "Data range", .tag = "数据范围", .left = 480,
     .top = 360, .width = 1530, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtYRange", .tag = "IsRange,", .left = 2160, .top = 360, .width = 2400,
     .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdYRange", .left = 4240, .top = 400, .width = 280, .height = 280},
    {.kind = ControlKind::Label, .name = "Label101", .caption = "Orders", .tag = "自回归阶数", .left = 480, .top = 720,
     .width = 1590, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtOrder", .tag = "IsDefa,", .left = 2160, .top = 720, .width = 920,
     .height = 320},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 480, .top = 1080, .width = 3015, .height = 345},
    {.kind = ControlKind::Label, .name = "Label95", .caption = "Group By", .tag = "分组方式", .left = 795, .top = 1440,
     .width = 675, .height = 195},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByColumn", .caption = "Column", .tag = "逐列", .left = 1560,
     .top = 1440, .width = 945, .height = 330},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByRow", .caption = "Row", .tag = "逐行", .left = 2520,
     .top = 1440, .width = 780, .height = 330},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Confidence Level for regression coefficients",
     .tag = "回归系数置信水平", .left = 360, .top = 1920, .width = 3165, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtCILevel", .left = 3600, .top = 1920, .width = 920, .height = 320},
    {.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 4560, .top = 1920,
     .width = 180, .height = 195},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 2280, .width = 1095, .height = 195},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 2520, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 360, .top = 2880, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 2880,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .left = 4240, .top = 2920, .width = 280,
     .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 3241, .width = 1515, .height = 345},
    {.kind = ControlKind::Label, .name = "Label99", .caption = "Confidence Level for interval Estimates",
     .tag = "区间估计置信水平", .left = 360, .top = 3600, .width = 2820, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtCILevel1", .left = 3240, .top = 3600, .width = 920, .height = 320},
    {.kind = ControlKind::Label, .name = "Label100", .caption = "%", .tag = "％", .left = 4200, .top = 3600,
     .width = 180, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 4200, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 4200, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840, .top = 4200,
     .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 4200, .width = 840, .height = 360},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 2400, .x2 = 4680, .y2 = 2400},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 4080, .x2 = 4680, .y2 = 4080},
};

constexpr FormLayout kLayout{.caption = "Autoregression",
                             .tag = "自回归",
                             .width = 4815,
                             .height = 4710,
                             .helpContextID = 8006,
                             .controls = kControls};

const TavoxStat::DialogRegistration<frmRegAuto> registerFrmRegAuto("frmRegAuto");

constexpr DialogDefault kDefaults[] = {{"txtOrder", "1"}};

bool RefusesOrder(double order) { return order < 1; }

// Read by the leading number, as Val reads it, when the focus leaves a box. A refused
// coefficient level stays as typed.
constexpr LeaveCheck kLeaveChecks[] = {
    {"txtCILevel", false, RefusesLevel, kCoefficientLevelMessage, std::nullopt,
     Reading::LeadingNumber},
    {"txtOrder", false, RefusesOrder, {"数值应大于或等于1！", "It must bigger or equal to 1!"}, "1",
     Reading::LeadingNumber},
    {"txtCILevel1", false, RefusesLevel, kIntervalLevelMessage, "95",
     Reading::LeadingNumber},
};

}  // namespace

frmRegAuto::frmRegAuto() : RegDialogForm("frmRegAuto", &kLayout) {
  WireRegDialog({.xColumns = XColumns::None, .defaults = kDefaults, .leaveChecks = kLeaveChecks},
                [this](const Range& series, const Range&, const RegOptions& o) {
                  // The order by its leading number, halves to even (2.5 gives 2, 3.5 gives 4).
                  const long long order =
                      WholeNumberReading(BoxText("txtOrder")).value_or(std::numeric_limits<std::int32_t>::max());
                  return RegAuto(series, o, static_cast<std::int32_t>(order));
                });
}

}  // namespace Dorn_Regression
