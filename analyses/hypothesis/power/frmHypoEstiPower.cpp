#include "analyses/hypothesis/power/frmHypoEstiPower.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "analyses/hypothesis/power/Dorn_HypoEstiPower.h"
#include "analyses/hypothesis/shared/test_dialog.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"

namespace Dorn_HypoEsti {

using namespace platform::forms;

// A member of the design: its layout, the checks of its value boxes, and its calculator with
// the boxes that give the calculator's values in order.
struct PowerDialog {
  std::string_view name;
  const FormLayout* layout;
  std::span<const Dorn_Func::LeaveCheck> leaveChecks;
  std::span<const Dorn_Func::OkCheck> okChecks;
  std::span<const std::string_view> values;
  bool (*engine)(const PowerOptions& o);
};

namespace {

// A value row: its label and its box.
struct ValueField {
  std::string_view label;
  std::string_view english;
  std::string_view chinese;
  std::string_view box;
};

// The controls of the design in tab order, for two value rows or three; with three the rows
// are wider and everything from "Test Option" down stands 360 twips lower.
template <std::size_t N>
constexpr std::array<ControlSpec, 24 + 2 * N> PowerControls(const ValueField (&fields)[N]) {
  const int down = N == 3 ? 360 : 0;
  const int boxLeft = N == 3 ? 2760 : 2640;
  const int boxWidth = N == 3 ? 1680 : 1800;
  const int labelWidth = N == 3 ? 2310 : 2190;
  std::array<ControlSpec, 24 + 2 * N> c{};
  std::size_t i = 0;
  auto add = [&](const ControlSpec& s) { c[i++] = s; };
  add({.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
       .width = 480, .height = 195});
  add({.kind = ControlKind::CheckBox, .name = "chkPowerCurve", .caption = "Display Power Curve",
       .tag = "显示功效曲线", .left = 360, .top = 4080 + down, .width = 1890, .height = 345});
  add({.kind = ControlKind::Label, .name = "Label97", .caption = "Confidence Level (1-α)", .tag = "置信水平（1-α）",
       .left = 360, .top = 360, .width = 2190, .height = 195});
  add({.kind = ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 2640, .top = 360, .width = 1800,
       .height = 320});
  add({.kind = ControlKind::Label, .name = "Label90", .caption = "%", .tag = "％", .left = 4560, .top = 360,
       .width = 180, .height = 195});
  add({.kind = ControlKind::Label, .name = "Label102", .caption = "Power Value (1-β)", .tag = "功效值（1-β）",
       .left = 360, .top = 720, .width = 2190, .height = 195});
  add({.kind = ControlKind::TextBox, .name = "txtPower", .tag = "IsDefa,", .left = 2640, .top = 720, .width = 1800,
       .height = 320});
  add({.kind = ControlKind::Label, .name = "Label103", .caption = "%", .tag = "％", .left = 4560, .top = 720,
       .width = 180, .height = 195});
  for (std::size_t k = 0; k < N; ++k) {
    const int top = 1080 + 360 * static_cast<int>(k);
    add({.kind = ControlKind::Label, .name = fields[k].label, .caption = fields[k].english, .tag = fields[k].chinese,
         .left = 360, .top = top, .width = labelWidth, .height = 195});
    add({.kind = ControlKind::TextBox, .name = fields[k].box, .tag = "Required,", .left = boxLeft, .top = top,
         .width = boxWidth, .height = 320});
  }
  add({.kind = ControlKind::Label, .name = "Label100", .caption = "Test Option", .tag = "检验选项", .left = 120,
       .top = 1800 + down, .width = 855, .height = 195});
  add({.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
       .top = 4560 + down, .width = 840, .height = 360, .isCancel = true});
  add({.kind = ControlKind::ListBox, .name = "lstTail", .left = 1320, .top = 2040 + down, .width = 3000,
       .height = 645});
  add({.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
       .top = 2760 + down, .width = 1095, .height = 195});
  // No default button: Enter does not press OK.
  add({.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840,
       .top = 4560 + down, .width = 840, .height = 360});
  add({.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
       .tag = "输出到新的工作表", .left = 360, .top = 3000 + down, .width = 1935, .height = 345});
  add({.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
       .left = 360, .top = 3360 + down, .width = 960, .height = 195});
  add({.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 3360 + down,
       .width = 3240, .height = 340});
  add({.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4241,
       .top = 3400 + down, .width = 280, .height = 280});
  add({.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
       .left = 360, .top = 3720 + down, .width = 1515, .height = 345});
  add({.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
       .top = 4560 + down, .width = 840, .height = 360});
  add({.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
       .top = 4560 + down, .width = 840, .height = 360});
  add({.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 240, .x2 = 4680, .y2 = 240});
  add({.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 1920 + down, .x2 = 4680, .y2 = 1920 + down});
  add({.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 2880 + down, .x2 = 4680, .y2 = 2880 + down});
  add({.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 4440 + down, .x2 = 4680, .y2 = 4440 + down});
  return c;
}

constexpr ValueField kDifference = {"Label96", "Difference to Null Hypothesis", "与零假设的差异", "txtDiff"};
constexpr ValueField kMeanFields[] = {
    kDifference, {"Label98", "Estimating Standard Deviation", "标准偏差估计", "txtStDev"}};
constexpr ValueField kTwoTFields[] = {
    kDifference,
    {"Label98", "Estimating Standard Deviation 1", "标准偏差估计1", "txtStDev1"},
    {"Label104", "Estimating Standard Deviation 2", "标准偏差估计2", "txtStDev2"},
};
constexpr ValueField kTwoPropFields[] = {{"Label96", "Hypothesized Proportion", "假设比例", "txtP1"},
                                         {"Label98", "Alternative Proportion", "备择比例", "txtP2"}};
constexpr ValueField kOnePropFields[] = {{"Label96", "Hypothesized Proportion", "假设比例", "txtP0"},
                                         {"Label98", "Alternative Proportion", "备择比例", "txtP1"}};

constexpr auto kMeanControls = PowerControls(kMeanFields);
constexpr auto kTwoTControls = PowerControls(kTwoTFields);
constexpr auto kTwoPropControls = PowerControls(kTwoPropFields);
constexpr auto kOnePropControls = PowerControls(kOnePropFields);

// Client areas of 4815 x 5040 twips (5400 with the third value row) inside the frame.
constexpr int kWidth = 4905;
constexpr int kHeight = 5535;

constexpr FormLayout kOneZLayout{"Power and Sample Size for One Sample Z Test", "功效和样本数量：单样本Z检验", kWidth,
                                 kHeight, 6020, kMeanControls};
constexpr FormLayout kOneTLayout{"Power and Sample Size for One Sample t Test", "功效和样本数量：单样本t检验", kWidth,
                                 kHeight, 6017, kMeanControls};
constexpr FormLayout kTwoTLayout{"Power and Sample Size for Two Sample t Test", "功效和样本数量：双样本t检验", kWidth,
                                 kHeight + 360, 6028, kTwoTControls};
constexpr FormLayout kTwoPropLayout{"Power and Sample Size for Two Proportion Test", "功效和样本数量：双比例检验",
                                    kWidth, kHeight, 6026, kTwoPropControls};
constexpr FormLayout kOnePropLayout{"Power and Sample Size for One Proportion Test", "功效和样本数量：单比例检验",
                                    kWidth, kHeight, 6015, kOnePropControls};

// Checks when the focus leaves a box: a text that is not a number, or a value out of the
// box's range, keeps the focus; the level, the power and the hypothesized proportion get
// their defaults back.
bool RefusesNegative(double value) { return value < 0; }
bool RefusesOutsideUnit(double value) { return value <= 0 || value >= 1; }

constexpr Dorn_Func::Bilingual kBetween0And100 = {"数值必须在0-100之间！", "It must between 0 and 100!"};
constexpr Dorn_Func::Bilingual kBetween0And1 = {"数值在0和1之间！", "It must between 0 and 1"};
constexpr Dorn_Func::Bilingual kAbove0 = {"数值必须大于0！", "It must greater than 0!"};

constexpr Dorn_Func::LeaveCheck kLevelAndPower[] = {
    {"txtLevel", false, RefusesOutsidePercent, kBetween0And100, "95"},
    {"txtPower", false, RefusesOutsidePercent, kBetween0And100, "90"},
};
constexpr Dorn_Func::LeaveCheck kDiffCheck = {
    "txtDiff", false, RefusesNegative, {"数值必须大于或等于0！", "It must greater or equal to 0!"}, std::nullopt};
constexpr Dorn_Func::LeaveCheck kMeanChecks[] = {kDiffCheck, {"txtStDev", false, RefusesNonPositive, kAbove0, std::nullopt}};
constexpr Dorn_Func::LeaveCheck kTwoTChecks[] = {kDiffCheck,
                                                 {"txtStDev1", false, RefusesNonPositive, kAbove0, std::nullopt},
                                                 {"txtStDev2", false, RefusesNonPositive, kAbove0, std::nullopt}};
constexpr Dorn_Func::LeaveCheck kTwoPropChecks[] = {{"txtP1", false, RefusesOutsideUnit, kBetween0And1, "0.5"},
                                                    {"txtP2", false, RefusesOutsideUnit, kBetween0And1, std::nullopt}};
constexpr Dorn_Func::LeaveCheck kOnePropChecks[] = {{"txtP0", false, RefusesOutsideUnit, kBetween0And1, "0.5"},
                                                    {"txtP1", false, RefusesOutsideUnit, kBetween0And1, std::nullopt}};

// OK refuses a value box that does not hold a number (one never visited among them).
constexpr Dorn_Func::OkCheck kDiffOk = {"txtDiff", IsNumber, {"差异假设必须输入数字！", "You must input number for difference!"}};
constexpr Dorn_Func::OkCheck kMeanOk[] = {
    kDiffOk,
    {"txtStDev", IsNumber, {"估计的标准偏差必须输入数字！", "You must input number for estimating standard deviation!"}}};
constexpr Dorn_Func::OkCheck kTwoTOk[] = {
    kDiffOk,
    {"txtStDev1", IsNumber, {"估计的标准偏差1必须输入数字！", "You must input number for estimating standard deviation 1!"}},
    {"txtStDev2", IsNumber, {"估计的标准偏差2必须输入数字！", "You must input number for estimating standard deviation 2!"}}};
constexpr Dorn_Func::Bilingual kMustBeNumber = {"必须输入数字！", "You must input number!"};
constexpr Dorn_Func::OkCheck kTwoPropOk[] = {{"txtP1", IsNumber, kMustBeNumber}, {"txtP2", IsNumber, kMustBeNumber}};
constexpr Dorn_Func::OkCheck kOnePropOk[] = {{"txtP0", IsNumber, kMustBeNumber}, {"txtP1", IsNumber, kMustBeNumber}};

constexpr std::string_view kMeanValues[] = {"txtDiff", "txtStDev"};
constexpr std::string_view kTwoTValues[] = {"txtDiff", "txtStDev1", "txtStDev2"};
constexpr std::string_view kTwoPropValues[] = {"txtP1", "txtP2"};
constexpr std::string_view kOnePropValues[] = {"txtP0", "txtP1"};

constexpr PowerDialog kOneZ{"frmHypoEstiOneZPower", &kOneZLayout, kMeanChecks, kMeanOk, kMeanValues, PowerOneZ};
constexpr PowerDialog kOneT{"frmHypoEstiOneTPower", &kOneTLayout, kMeanChecks, kMeanOk, kMeanValues, PowerOneT};
constexpr PowerDialog kTwoT{"frmHypoEstiTwoTPower", &kTwoTLayout, kTwoTChecks, kTwoTOk, kTwoTValues, PowerTwoT};
constexpr PowerDialog kTwoProp{"frmHypoEstiTwoPropPower", &kTwoPropLayout, kTwoPropChecks, kTwoPropOk,
                               kTwoPropValues, PowerTwoProp};
constexpr PowerDialog kOneProp{"frmHypoEstiOnePropPower", &kOnePropLayout, kOnePropChecks, kOnePropOk,
                               kOnePropValues, PowerOneProp};

const TavoxStat::DialogRegistration<frmHypoEstiOneZPower> registerOneZ("frmHypoEstiOneZPower");
const TavoxStat::DialogRegistration<frmHypoEstiOneTPower> registerOneT("frmHypoEstiOneTPower");
const TavoxStat::DialogRegistration<frmHypoEstiTwoTPower> registerTwoT("frmHypoEstiTwoTPower");
const TavoxStat::DialogRegistration<frmHypoEstiTwoPropPower> registerTwoProp("frmHypoEstiTwoPropPower");
const TavoxStat::DialogRegistration<frmHypoEstiOnePropPower> registerOneProp("frmHypoEstiOnePropPower");

void ValidateBox(Form& form, const Dorn_Func::LeaveCheck& check, bool& cancel) {
  Dorn_Func::ValidateOptionBox(form, check.box, check.emptyPasses, check.refuses, check.message.zh, check.message.en,
                               check.reset, cancel);
}

// OK: the target must name a range; each value box must hold a number; then the calculator.
bool OnOk(Form& form, const PowerDialog& dialog) {
  using namespace Dorn_Func;
  if (!IsValidRange(BoxText(form, "txtTargetRange"))) {
    RefuseBox(form, "txtTargetRange", "目标范围选择错误！", "Target range is error!");
    return false;
  }
  const int type = static_cast<int>(NumericReading(form.get<ListBox>("lstTail").text()));
  for (const OkCheck& check : dialog.okChecks)
    if (!check.accepts(BoxText(form, check.box))) {
      RefuseBox(form, check.box, check.message.zh, check.message.en);
      return false;
    }
  PowerOptions o;
  o.output = ReadOutputOptions(form);
  o.Direction = DirectionOfTestType(type);
  o.LevelPercent = NumericReading(BoxText(form, "txtLevel"));
  o.PowerPercent = NumericReading(BoxText(form, "txtPower"));
  for (std::string_view box : dialog.values) o.Values.push_back(RegionalValue(BoxText(form, box)).value_or(0));
  o.ShowPowerCurve = form.get<CheckBox>("chkPowerCurve").value() != 0;
  return dialog.engine(o);
}

}  // namespace

frmHypoEstiPower::frmHypoEstiPower(const PowerDialog& dialog) : RangeDialogForm(std::string(dialog.name), dialog.layout) {
  using namespace Dorn_Func;
  Form& form = *this;
  onQueryUnload([](bool&, UnloadMode) { ClearCurrentForm(); });
  onActivate([&form] {
    SetupDialog(form);
    TryStep([&] { SetBoxText(form, "txtLevel", "95"); });
    TryStep([&] { SetBoxText(form, "txtPower", "90"); });
    TryStep([&] { FillTestTypes(form); });
    TryStep([&] { form.get<CheckBox>("chkPowerCurve").setValue(1); });
    // Not from the selection: A1 of the sheet active at OK unless the user changes it.
    TryStep([&] { SetBoxText(form, "txtTargetRange", "$A$1"); });
  });
  onValidate("txtTargetRange", RangeBoxCheck(form, "txtTargetRange"));
  for (const LeaveCheck& check : kLevelAndPower)
    onValidate(std::string(check.box), [&form, check](bool& cancel) { ValidateBox(form, check, cancel); });
  for (const LeaveCheck& check : dialog.leaveChecks)
    onValidate(std::string(check.box), [&form, check](bool& cancel) { ValidateBox(form, check, cancel); });
  onClick("cmdOK", [&form, &dialog] {
    if (OnOk(form, dialog)) CloseAfterRun(form);
  });
}

frmHypoEstiOneZPower::frmHypoEstiOneZPower() : frmHypoEstiPower(kOneZ) {}
frmHypoEstiOneTPower::frmHypoEstiOneTPower() : frmHypoEstiPower(kOneT) {}
frmHypoEstiTwoTPower::frmHypoEstiTwoTPower() : frmHypoEstiPower(kTwoT) {}
frmHypoEstiTwoPropPower::frmHypoEstiTwoPropPower() : frmHypoEstiPower(kTwoProp) {}
frmHypoEstiOnePropPower::frmHypoEstiOnePropPower() : frmHypoEstiPower(kOneProp) {}

}  // namespace Dorn_HypoEsti
