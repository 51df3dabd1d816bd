#include "analyses/regression/frmRegStepwise.h"

#include <string>

#include "analyses/regression/stepwise_expressions.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui.h"

namespace Dorn_Regression {

namespace {

using namespace Dorn_Func;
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
    {.kind = ControlKind::Label, .name = "Label107", .caption = "Estimated Regression Variables",
     .tag = "估计的回归变量个数", .left = 360, .top = 2040, .width = 3165, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtEstiRegVariables", .tag = "Required,", .left = 3600, .top = 2040,
     .width = 920, .height = 320},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Significant Level for Add a Independent Variable",
     .tag = "加入自变量的显著性水平", .left = 360, .top = 2400, .width = 3165, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtAddLevel", .tag = "IsDefa,", .left = 3600, .top = 2400, .width = 920,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label99", .caption = "Significant Level for Regression",
     .tag = "回归方程显著性水平", .left = 360, .top = 2760, .width = 3165, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtRegLevel", .tag = "IsDefa,", .left = 3600, .top = 2760, .width = 920,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label100", .caption = "Additional Independent Variable",
     .tag = "附加的自变量", .left = 120, .top = 3300, .width = 2400, .height = 195},
    {.kind = ControlKind::Label, .name = "Label104", .caption = "Xn list", .tag = "变量列表", .left = 360,
     .top = 3540, .width = 840, .height = 195},
    {.kind = ControlKind::ListBox, .name = "lstAddX", .left = 360, .top = 3780, .width = 840, .height = 1440},
    {.kind = ControlKind::Label, .name = "Label103", .caption = "Operator", .tag = "操作符", .left = 1320,
     .top = 3540, .width = 840, .height = 195},
    {.kind = ControlKind::ListBox, .name = "lstOperator", .left = 1320, .top = 3780, .width = 840, .height = 1440},
    {.kind = ControlKind::Label, .name = "Label106", .caption = "Edit Expression", .tag = "编辑表达式", .left = 2280,
     .top = 3540, .width = 1560, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtExpression", .left = 2280, .top = 3780, .width = 2280, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdAdd", .caption = "Add", .tag = "添加", .left = 2280, .top = 4200,
     .width = 720, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdRemove", .caption = "Remove", .tag = "移除", .left = 3060,
     .top = 4200, .width = 720, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdClear", .caption = "Clear", .tag = "清除", .left = 3840,
     .top = 4200, .width = 720, .height = 340},
    {.kind = ControlKind::Label, .name = "Label105", .caption = "Expression", .tag = "表达式", .left = 2280,
     .top = 4620, .width = 1560, .height = 195},
    {.kind = ControlKind::ListBox, .name = "lstExpression", .left = 2280, .top = 4860, .width = 2280, .height = 360},
    {.kind = ControlKind::Label, .name = "Label101", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 5460, .width = 1095, .height = 195},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 5700, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 360, .top = 6060, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 6060,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .left = 4240, .top = 6100, .width = 280,
     .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 6420, .width = 1515, .height = 345},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 6960, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 6960, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840, .top = 6960,
     .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 6960, .width = 840, .height = 360},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 1860, .x2 = 4680, .y2 = 1860},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 3180, .x2 = 4680, .y2 = 3180},
    {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 5340, .x2 = 4680, .y2 = 5340},
};

constexpr FormLayout kLayout{.caption = "Stepwise Regression Analysis",
                             .tag = "逐步回归分析",
                             .width = 4815,
                             .height = 7830,
                             .helpContextID = 8005,
                             .controls = kControls};

const TavoxStat::DialogRegistration<frmRegStepwise> registerFrmRegStepwise("frmRegStepwise");

constexpr DialogDefault kDefaults[] = {{"txtAddLevel", "0.1"}, {"txtRegLevel", "0.05"}};

bool NotAboveOne(double v) { return v <= 1; }
bool OutsideZeroOne(double v) { return v <= 0 || v >= 1; }

constexpr LeaveCheck kLeaveChecks[] = {
    {"txtEstiRegVariables", false, NotAboveOne, {"数值应大于1！", "It must greater than 1!"}, "2", Reading::LeadingNumber},
    {"txtRegLevel", false, OutsideZeroOne, {"数值必须在0-1之间！", "It must between 0 and 1!"}, "0.05",
     Reading::LeadingNumber},
    {"txtAddLevel", false, OutsideZeroOne, {"数值必须在0-1之间！", "It must between 0 and 1!"}, "0.1",
     Reading::LeadingNumber},
};

constexpr std::string_view kOperators[] = {"*", "/", "^2", "^3", "^4", "Ln(", "Exp(", "(", ")"};

}  // namespace

frmRegStepwise::frmRegStepwise() : RegDialogForm("frmRegStepwise", &kLayout) {
  auto fillOperators = [this] {
    ListBox& operators = get<ListBox>("lstOperator");
    operators.clear();
    for (std::string_view op : kOperators) operators.addItem(std::string(op));
  };
  auto estimated = [this] {
    if (NumericReading(BoxText("txtEstiRegVariables")) > 1) return true;
    RefuseBox(*this, "txtEstiRegVariables", "估计的回归变量个数应大于1！",
              "Estimated regression variables must greater than 1!");
    return false;
  };
  WireRegDialog({.xColumns = XColumns::Rest,
                 .activate = fillOperators,
                 .okCheck = estimated,
                 .levels = false,
                 .defaults = kDefaults,
                 .leaveChecks = kLeaveChecks},
                [this](const Range& y, const Range& x, const RegOptions& o) {
                  StepwiseOptions s;
                  s.output = o.output;
                  s.AddLevel = NumericReading(BoxText("txtAddLevel"));
                  s.RegLevel = NumericReading(BoxText("txtRegLevel"));
                  s.EstiRegVariables = static_cast<std::int32_t>(WholeNumberReading(BoxText("txtEstiRegVariables")).value_or(0));
                  const ListBox& list = get<ListBox>("lstExpression");
                  for (int i = 0; i < list.listCount(); ++i) s.Expressions += (i ? "," : "") + list.list(i);
                  return RegStepwise(y, x, s);
                });

  // The Xn list follows the X range: one item a variable, by column or by row as grouped.
  onChange("txtXRange", [this] {
    const std::string text = BoxText("txtXRange");
    if (!IsValidRange(text)) return;
    const Range x = ExcelApp->range(text);
    const std::int32_t n = get<OptionButton>("opbGrpByColumn").value() ? x.columns().count() : x.rows().count();
    ListBox& items = get<ListBox>("lstAddX");
    for (int i = items.listCount() - 1; i >= 0; --i) items.removeItem(i);
    for (std::int32_t i = 1; i <= n; ++i) items.addItem("X" + std::to_string(i));
  });
  // A double-click appends the item to the expression being edited.
  for (const char* list : {"lstAddX", "lstOperator"})
    onDblClick(list, [this, list] {
      TextBox& expression = get<TextBox>("txtExpression");
      expression.setText(expression.text() + get<ListBox>(list).text());
    });
  onClick("cmdClear", [this] { get<TextBox>("txtExpression").setText(""); });
  onClick("cmdRemove", [this] {
    ListBox& list = get<ListBox>("lstExpression");
    for (int i = list.listCount() - 1; i >= 0; --i)
      if (list.selected(i)) list.removeItem(i);
  });
  // A new expression replaces the one before: the list holds one at most.
  onClick("cmdAdd", [this] {
    TextBox& expression = get<TextBox>("txtExpression");
    const std::string text = expression.text();
    if (text.empty() || !CheckExpression(text)) return;
    ListBox& list = get<ListBox>("lstExpression");
    list.clear();
    list.addItem(text);
    expression.setText("");
  });
}

bool frmRegStepwise::CheckExpression(std::string_view text) {
  if (text.empty()) return false;
  const std::int32_t n = get<ListBox>("lstAddX").listCount();
  bool accepted = false;
  if (NamesOnlyX(text, n)) {
    // Each Xi as the number i. A candidate's values are numbers: a logical or a text result is
    // refused, and so is an unknown function (#NAME?).
    const platform::formula::Value v =
        ExcelApp->evaluate(ReplaceX(text, [](std::int32_t i) { return "(" + std::to_string(i) + ")"; })).at(0, 0);
    accepted = v.isNumber() || (v.isError() && v.asError() != platform::formula::ErrorCode::Name &&
                                v.asError() != platform::formula::ErrorCode::Ref);
  }
  if (!accepted)
    platform::ui::current().msgBox(ByLang("表达式错误！", "Expression is error!"), platform::ui::vbOKOnly, "^_^");
  return accepted;
}

}  // namespace Dorn_Regression
