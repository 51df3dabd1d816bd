#include "analyses/hypothesis/variance/frmHypoEstiOneVar.h"

#include <string>

#include "analyses/hypothesis/two_sample/two_sample_dialogs.h"
#include "analyses/hypothesis/variance/Dorn_HypoEstiVar.h"
#include "analyses/hypothesis/variance/variance_dialogs.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"

namespace Dorn_HypoEsti {

namespace {

using namespace platform::forms;
using Dorn_Func::Bilingual;

// Top to bottom, in tab order.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
     .width = 480, .height = 195},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Confidence Level", .tag = "置信水平", .left = 360,
     .top = 360, .width = 1440, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 1920, .top = 360, .width = 1920,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 3960, .top = 360,
     .width = 180, .height = 195},
    {.kind = ControlKind::Label, .name = "Label103", .caption = "Std dev. or Variance", .tag = "标准偏差或方差",
     .left = 360, .top = 720, .width = 1560, .height = 195},
    {.kind = ControlKind::ComboBox, .name = "cmbStdevVar", .left = 1920, .top = 720, .width = 1920, .height = 315},
    {.kind = ControlKind::Label, .name = "lblStdVarMean", .caption = "Hypothesized Std. Dev.", .tag = "假设标准偏差",
     .left = 360, .top = 1080, .width = 1560, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtU0", .tag = "Required,", .left = 1920, .top = 1080, .width = 1920,
     .height = 320},
    {.kind = ControlKind::Label, .name = "Label102", .caption = "Input options", .tag = "输入选项", .left = 120,
     .top = 1440, .width = 1095, .height = 195},
    {.kind = ControlKind::OptionButton, .name = "opbSmpKnown", .caption = "Sample Statistics Known",
     .tag = "样本统计量已知", .left = 240, .top = 1680, .width = 2130, .height = 345},
    {.kind = ControlKind::Label, .name = "lblN", .caption = "Sample Size", .tag = "样本容量", .left = 480,
     .top = 2040, .width = 1005, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtN", .left = 1560, .top = 2040, .width = 840, .height = 320},
    {.kind = ControlKind::Label, .name = "lblStDev", .caption = "Standar Deviation", .tag = "标准偏差", .left = 2519,
     .top = 2040, .width = 1320, .height = 180},
    {.kind = ControlKind::TextBox, .name = "txtStDev", .left = 3840, .top = 2040, .width = 840, .height = 320},
    {.kind = ControlKind::OptionButton, .name = "opbSmpUnknown", .caption = "Sample Statistics Unknown",
     .tag = "样本统计量未知", .left = 240, .top = 2400, .width = 2310, .height = 345},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Sample", .tag = "样本", .left = 600,
     .top = 2760, .width = 525, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 1200, .top = 2760,
     .width = 3240, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 4120,
     .top = 2800, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
     .tag = "标志位于第一行", .left = 1200, .top = 3120, .width = 3015, .height = 345},
    {.kind = ControlKind::Label, .name = "Label100", .caption = "Test Option", .tag = "检验选项", .left = 120,
     .top = 3600, .width = 855, .height = 195},
    {.kind = ControlKind::ListBox, .name = "lstTail", .left = 1560, .top = 3840, .width = 3000, .height = 645},
    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 4560, .width = 1095, .height = 195},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 4800, .width = 1935, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
     .left = 360, .top = 5160, .width = 960, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 5160,
     .width = 3241, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4241,
     .top = 5199, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 5520, .width = 1515, .height = 345},
    {.kind = ControlKind::CheckBox, .name = "chkCIChart", .caption = "Confidence interval chart", .tag = "置信区间图",
     .left = 2400, .top = 5520, .width = 2190, .height = 345},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
     .top = 6060, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
     .top = 6060, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840,
     .top = 6060, .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
     .top = 6060, .width = 840, .height = 360, .isCancel = true},
    {.kind = ControlKind::Line, .name = "Line5", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 1560, .x2 = 4680, .y2 = 1560},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 3720, .x2 = 4680, .y2 = 3720},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 4680, .x2 = 4680, .y2 = 4680},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 5940, .x2 = 4680, .y2 = 5940},
};

constexpr FormLayout kLayout{.caption = "One Variance Test ",
                             .tag = "单方差检验",
                             .width = 4815,
                             .height = 6540,
                             .helpContextID = 6018,
                             .controls = kControls};

// The scales in list order, with the caption of the hypothesised value's label.
struct Scale {
  Bilingual item;
  Bilingual caption;
};
constexpr Scale kScales[] = {
    {{"1、标准偏差", "1. Standard Deviation"}, {"假设标准偏差", "Hypothesized Std. Dev."}},
    {{"2、方差", "2. Variance"}, {"假设方差", "Hypothesized Variance"}},
};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtLevel", "95"}, {"opbSmpUnknown", "1"}, {"chkLabel", "1"}, {"chkCIChart", "1"}};
constexpr DataBox kDataBox[] = {{"txtDataRange", {"数据范围选择错误！", "Data range is error!"}}};
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    kTwoLevelCheck,
    {"txtU0", false, RefusesNothing, {}, std::nullopt},
    PositiveNumberBox("txtN"),
    PositiveNumberBox("txtStDev"),
};
constexpr Dorn_Func::OkCheck kOkChecks[] = {
    {"txtU0", IsNumber, {"零假设必须输入数字！", "You must input number for null hypothesis!"}}};
constexpr Dorn_Func::OkCheck kTypedChecks[] = {
    SampleSizeOk("txtN"),
    {"txtStDev", IsPositiveNumber,
     {"样本标准偏差必须是大于0的数字！", "The sample standard deviation must be a number greater than 0!"}},
};
constexpr std::string_view kTypedControls[] = {"txtN", "lblN", "txtStDev", "lblStDev"};
constexpr std::string_view kRawControls[] = {"txtDataRange", "lblDataRange", "cmdDataRange", "chkLabel"};

// The label of the hypothesised value follows the scale's first character.
void ShowScaleCaption(Form& form) {
  const std::string text = Dorn_Func::BoxText(form, "cmbStdevVar");
  const Scale& scale = kScales[!text.empty() && text.front() == '1' ? 0 : 1];
  form.control("lblStdVarMean").setCaption(std::string(scale.caption.in(Dorn_Func::UILanguage)));
}

// Both scales in the UI language, the first chosen.
void FillScales(Form& form) {
  ComboBox& combo = form.get<ComboBox>("cmbStdevVar");
  combo.clear();
  for (const Scale& scale : kScales) combo.addItem(std::string(scale.item.in(Dorn_Func::UILanguage)));
  combo.setText(combo.list(0));
  ShowScaleCaption(form);
}

const TavoxStat::DialogRegistration<frmHypoEstiOneVar> registerFrmHypoEstiOneVar("frmHypoEstiOneVar");

}  // namespace

frmHypoEstiOneVar::frmHypoEstiOneVar() : TestDialogForm("frmHypoEstiOneVar", &kLayout) {
  WireTestDialog({.defaults = kDefaults,
                  .leaveChecks = kLeaveChecks,
                  .dataBoxes = kDataBox,
                  .typedChecks = kTypedChecks,
                  .okChecks = kOkChecks,
                  .typedControls = kTypedControls,
                  .rawControls = kRawControls,
                  .ownSteps = FillScales},
                 [this](bool known, const Dorn_Func::OutputOptions& out) {
                   const int type = TestType();
                   OneVarOptions o;
                   o.output = out;
                   o.ScaleChoice = BoxText("cmbStdevVar").substr(0, 1);
                   o.StatsKnown = known;
                   o.Direction = DirectionOfTestType(type);
                   o.SampleSize = BoxText("txtN");
                   o.SampleStDev = BoxText("txtStDev");
                   o.ConfidenceLevel = Dorn_Func::NumericReading(BoxText("txtLevel"));
                   o.HypValue = Dorn_Func::NumericReading(BoxText("txtU0"));
                   o.CIChart = Ticked("chkCIChart");
                   return OneVarTest(SampleOf(*this, known, "txtDataRange", "A1"), o);
                 });
  onClick("cmbStdevVar", [this] {
    if (!BoxText("cmbStdevVar").empty()) ShowScaleCaption(*this);
  });
  // The scale must be one of the items as they stand; anything else goes back to the first.
  onValidate("cmbStdevVar", [this](bool& cancel) {
    const std::string text = BoxText("cmbStdevVar");
    if (text.empty()) {
      Dorn_Func::RefuseBox(*this, "cmbStdevVar", "不能为空！", "It can't be empty!");
      cancel = true;
      return;
    }
    const ComboBox& combo = get<ComboBox>("cmbStdevVar");
    for (int i = 0; i < combo.listCount(); ++i)
      if (combo.list(i) == text) return;
    Dorn_Func::RefuseBox(*this, "cmbStdevVar", "只能从列表项中选择！", "Please select from list items!");
    Dorn_Func::SetBoxText(*this, "cmbStdevVar", combo.list(0));
    cancel = true;
  });
}

}  // namespace Dorn_HypoEsti
