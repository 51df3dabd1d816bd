#include "analyses/regression/frmRegPolynomial.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/Dorn_Func.h"
#include "host/dialogs.h"

namespace Dorn_Regression {

namespace {

using namespace Dorn_Func;
using namespace platform::forms;

// In tab order. No button answers Enter; the set-up gives Cancel the Esc key.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 480, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 4560, .width = 840, .height = 360},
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
    {.kind = ControlKind::Label, .name = "Label101", .caption = "Polynomial Order", .tag = "多项式次数",
     .left = 360, .top = 1920, .width = 1320, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtX", .left = 1800, .top = 1920, .width = 920, .height = 320},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Confidence Level for regression coefficients",
     .tag = "回归系数置信水平", .left = 360, .top = 2280, .width = 3165, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtCILevel", .tag = "IsDefa,", .left = 3600, .top = 2280, .width = 920,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 4560, .top = 2280,
     .width = 180, .height = 195},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 2640, .width = 1095, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840, .top = 4560,
     .width = 840, .height = 360},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 2880, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 360, .top = 3240, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 3240,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .left = 4240, .top = 3280, .width = 280,
     .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 3601, .width = 1515, .height = 345},
    {.kind = ControlKind::Label, .name = "Label99", .caption = "Confidence Level for interval Estimates",
     .tag = "区间估计置信水平", .left = 360, .top = 3960, .width = 2820, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtCILevel1", .tag = "IsDefa,", .left = 3240, .top = 3960, .width = 920,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label100", .caption = "%", .tag = "％", .left = 4200, .top = 3960,
     .width = 180, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 4560, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 4560, .width = 840, .height = 360},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 2760, .x2 = 4680, .y2 = 2760},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 4440, .x2 = 4680, .y2 = 4440},
};

constexpr FormLayout kLayout{.caption = "Polynomial Regression Analysis",
                             .tag = "多项式回归分析",
                             .width = 4815,
                             .height = 5055,
                             .helpContextID = 8004,
                             .controls = kControls};

const TavoxStat::DialogRegistration<frmRegPolynomial> registerFrmRegPolynomial("frmRegPolynomial");

constexpr DialogDefault kDefaults[] = {{"txtX", "2"}};

constexpr Bilingual kOrderMessage{"数值应大于1！", "It must greater than 1!"};
bool RefusesOrder(double order) { return order <= 1; }

// Read by the leading number, as Val reads it, when the focus leaves a box.
constexpr LeaveCheck kLeaveChecks[] = {
    {"txtX", false, RefusesOrder, kOrderMessage, "2", Reading::LeadingNumber},
    {"txtCILevel", false, RefusesLevel, kCoefficientLevelMessage, "95", Reading::LeadingNumber},
    {"txtCILevel1", false, RefusesLevel, kIntervalLevelMessage, "95", Reading::LeadingNumber},
};

// The order a text gives at OK: a number as a whole, taken to the nearest whole number, halves
// to the even one (2.5 gives 2, 3.5 gives 4), at most the largest whole number the engine
// takes; none for any other text.
std::optional<std::int32_t> Order(std::string_view text) {
  std::optional<double> value = RegionalValue(text);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(std::clamp(std::nearbyint(*value), -2147483647.0, 2147483647.0));
}

bool AcceptsOrder(std::string_view text) {
  std::optional<std::int32_t> p = Order(text);
  return p && *p >= 2;
}

bool AcceptsLevel(std::string_view text) {
  std::optional<double> level = RegionalValue(text);
  return level && !RefusesLevel(*level);
}

// At OK each box must hold a plain number as a whole ("3x" is refused, where leaving the box
// read its leading 3), and the order must round to 2 or more.
constexpr OkCheck kOkChecks[] = {
    {"txtX", AcceptsOrder, kOrderMessage, "2"},
    {"txtCILevel", AcceptsLevel, kCoefficientLevelMessage, "95"},
    {"txtCILevel1", AcceptsLevel, kIntervalLevelMessage, "95"},
};

}  // namespace

frmRegPolynomial::frmRegPolynomial() : RegDialogForm("frmRegPolynomial", &kLayout) {
  WireRegDialog({.xColumns = XColumns::One,
                 .okCheck = [this] { return PassOkChecks(*this, kOkChecks); },
                 .defaults = kDefaults,
                 .leaveChecks = kLeaveChecks},
                [this](const Range& y, const Range& x, const RegOptions& o) {
                  return RegPolynomial(y, x, o, *Order(BoxText("txtX")));
                });
}

}  // namespace Dorn_Regression
