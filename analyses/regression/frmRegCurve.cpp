#include "analyses/regression/frmRegCurve.h"

#include "analyses/regression/curve_families.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"

namespace Dorn_Regression {

namespace {

using namespace Dorn_Func;
using namespace platform::forms;

// The linear dialog's controls one row lower, under the list of curve families.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label101", .caption = "Curve type", .tag = "曲线回归类型", .left = 120,
     .top = 120, .width = 825, .height = 195},
    {.kind = ControlKind::Label, .name = "lblRegType", .caption = "Curve Type", .tag = "曲线回归类型", .left = 480,
     .top = 360, .width = 855, .height = 195},
    {.kind = ControlKind::ComboBox, .name = "cmbCurveType", .left = 1440, .top = 360, .width = 2360, .height = 315},
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 720,
     .width = 480, .height = 195},
    {.kind = ControlKind::Label, .name = "lblYRange", .caption = "Y Variable Cell Range", .tag = "Y数据范围",
     .left = 480, .top = 960, .width = 1530, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtYRange", .tag = "IsRange,", .left = 2160, .top = 960, .width = 2400,
     .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdYRange", .left = 4240, .top = 999, .width = 280, .height = 280},
    {.kind = ControlKind::Label, .name = "lblXRange", .caption = "X Variable Cell Range", .tag = "X数据范围",
     .left = 480, .top = 1320, .width = 1590, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtXRange", .tag = "IsRange,", .left = 2160, .top = 1320, .width = 2400,
     .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdXRange", .left = 4240, .top = 1359, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 480, .top = 1680, .width = 3015, .height = 345},
    {.kind = ControlKind::Label, .name = "Label95", .caption = "Group By", .tag = "分组方式", .left = 795, .top = 2040,
     .width = 675, .height = 195},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByColumn", .caption = "Column", .tag = "逐列", .left = 1560,
     .top = 2040, .width = 945, .height = 330},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByRow", .caption = "Row", .tag = "逐行", .left = 2520,
     .top = 2040, .width = 780, .height = 330},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Confidence Level for regression coefficients",
     .tag = "回归系数置信水平", .left = 360, .top = 2520, .width = 3165, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtCILevel", .tag = "IsDefa,", .left = 3600, .top = 2520, .width = 920,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 4560, .top = 2520,
     .width = 180, .height = 195},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 2880, .width = 1095, .height = 195},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 3120, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 360, .top = 3480, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 3480,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .left = 4240, .top = 3519, .width = 280,
     .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 3840, .width = 1515, .height = 345},
    {.kind = ControlKind::Label, .name = "Label99", .caption = "Confidence Level for interval Estimates",
     .tag = "区间估计置信水平", .left = 360, .top = 4200, .width = 2820, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtCILevel1", .tag = "IsDefa,", .left = 3240, .top = 4200, .width = 1280,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label100", .caption = "%", .tag = "％", .left = 4560, .top = 4200,
     .width = 180, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 4800, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 4800, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840, .top = 4800,
     .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 4800, .width = 840, .height = 360},
    {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 840, .x2 = 4680, .y2 = 840},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 3000, .x2 = 4680, .y2 = 3000},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 4679, .x2 = 4680, .y2 = 4679},
};

constexpr FormLayout kLayout{.caption = "Unitary Curve Regression Analysis",
                             .tag = "一元曲线回归分析",
                             .width = 4815,
                             .height = 5295,
                             .helpContextID = 8002,
                             .controls = kControls};

const TavoxStat::DialogRegistration<frmRegCurve> registerFrmRegCurve("frmRegCurve");

// The first family in the UI language, where a refused list entry goes back to.
std::string FirstFamily() { return std::string(CurveFamilies().front().name.in(UILanguage)); }

}  // namespace

frmRegCurve::frmRegCurve() : RegDialogForm("frmRegCurve", &kLayout) {
  // The controls are made anew at every loading: each handler takes the list as it stands.
  // The list in the UI language only; the first family chosen.
  auto fillList = [this] {
    ComboBox& list = get<ComboBox>("cmbCurveType");
    list.clear();
    for (const CurveFamily& f : CurveFamilies()) list.addItem(std::string(f.name.in(UILanguage)));
    list.setText(FirstFamily());
  };
  // Leaving the list: an empty text, or one that is no item (letter case counts).
  onValidate("cmbCurveType", [this](bool& cancel) {
    ComboBox& list = get<ComboBox>("cmbCurveType");
    if (list.text().empty()) {
      RefuseBox(*this, "cmbCurveType", "不能为空！", "It can't be empty!");
      cancel = true;
      return;
    }
    for (int i = 0; i < list.listCount(); ++i)
      if (list.list(i) == list.text()) return;
    RefuseBox(*this, "cmbCurveType", "只能从列表项中选择！", "Please select from list items!");
    list.setText(FirstFamily());
    cancel = true;
  });
  // At OK a family name of either language is taken; any other text (one recalled from the
  // saved entries that names no family) is refused rather than run without a model.
  auto curveType = [this] {
    ComboBox& list = get<ComboBox>("cmbCurveType");
    curveType_ = CurveTypeOf(list.text());
    if (curveType_ != 0) return true;
    RefuseBox(*this, "cmbCurveType", "只能从列表项中选择！", "Please select from list items!");
    list.setText(FirstFamily());
    return false;
  };
  WireRegDialog({.xColumns = XColumns::One, .activate = fillList, .okCheck = curveType},
                [this](const Range& y, const Range& x, const RegOptions& o) { return RegCurve(curveType_, y, x, o); });
}

}  // namespace Dorn_Regression
