#include "analyses/hypothesis/goodness/frmHypoEstiGoodness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "analyses/hypothesis/goodness/Dorn_HypoEstiGoodness.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_HypoEsti {

using namespace platform::forms;

// A member of the design: its name, layout and test; the normal test's dialog has the
// intervals row.
struct GoodnessDialog {
  std::string_view name;
  const FormLayout* layout;
  bool (*engine)(const Range& DataRange, const GoodnessOptions& o);
  bool intervals;
};

namespace {

// The controls in tab order; without the intervals row everything below it stands one row
// (360 twips) higher.
template <bool Intervals>
constexpr std::array<ControlSpec, Intervals ? 22 : 20> GoodnessControls() {
  const int up = Intervals ? 0 : 360;
  std::array<ControlSpec, Intervals ? 22 : 20> c{};
  std::size_t i = 0;
  auto add = [&](const ControlSpec& s) { c[i++] = s; };
  add({.kind = ControlKind::Label, .name = "Label103", .caption = "Input Option", .tag = "输入选项", .left = 120,
       .top = 120, .width = 1095, .height = 195});
  add({.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 240, .x2 = 4680, .y2 = 240});
  add({.kind = ControlKind::Label, .name = "Label97", .caption = "Level of Significance", .tag = "显著性水平",
       .left = 360, .top = 360, .width = 1590, .height = 195});
  add({.kind = ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 2040, .top = 360, .width = 1200,
       .height = 320});
  if constexpr (Intervals) {
    add({.kind = ControlKind::Label, .name = "lblInterval", .caption = "Intervals", .tag = "区间个数", .left = 360,
         .top = 720, .width = 1590, .height = 195});
    add({.kind = ControlKind::TextBox, .name = "txtIntervals", .tag = "Required,", .left = 2040, .top = 720,
         .width = 1200, .height = 320});
  }
  add({.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Data Range", .tag = "数据范围", .left = 360,
       .top = 1080 - up, .width = 900, .height = 195});
  add({.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 1320, .top = 1080 - up,
       .width = 3240, .height = 340});
  add({.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 4241,
       .top = 1120 - up, .width = 280, .height = 280});
  add({.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data range contains label",
       .tag = "标志位于第一行", .left = 360, .top = 1440 - up, .width = 3255, .height = 345});
  add({.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
       .top = 1800 - up, .width = 1095, .height = 195});
  add({.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 1920 - up, .x2 = 4680, .y2 = 1920 - up});
  add({.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
       .tag = "输出到新的工作表", .left = 360, .top = 2040 - up, .width = 1935, .height = 345});
  add({.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
       .left = 360, .top = 2400 - up, .width = 960, .height = 195});
  add({.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 2400 - up,
       .width = 3240, .height = 340});
  add({.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4241,
       .top = 2440 - up, .width = 280, .height = 280});
  add({.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
       .left = 360, .top = 2760 - up, .width = 1515, .height = 345});
  add({.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 3120 - up, .x2 = 4680, .y2 = 3120 - up});
  add({.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 1080,
       .top = 3240 - up, .width = 840, .height = 360});
  add({.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1960,
       .top = 3240 - up, .width = 840, .height = 360});
  add({.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2840,
       .top = 3240 - up, .width = 840, .height = 360, .isDefault = true});
  add({.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3720,
       .top = 3240 - up, .width = 840, .height = 360, .isCancel = true});
  return c;
}

constexpr auto kNormalControls = GoodnessControls<true>();
constexpr auto kControls = GoodnessControls<false>();

// Client areas of 4815 x 3720 twips (3360 without the intervals row) inside the frame.
constexpr int kWidth = 4905;
constexpr int kHeight = 4215;

constexpr FormLayout kNormalLayout{"Goodness-of-Fit Test for Normal", "正态分布卡方拟合优度检验", kWidth, kHeight,
                                   6002, kNormalControls};
constexpr FormLayout kPoissonLayout{"Goodness-of-Fit Test for Poisson", "泊松分布卡方拟合优度检验", kWidth,
                                    kHeight - 360, 6003, kControls};
constexpr FormLayout kUniformLayout{"Goodness-of-Fit Test for Uniform", "均匀分布卡方拟合优度检验", kWidth,
                                    kHeight - 360, 6004, kControls};
constexpr FormLayout kBinoLayout{"Goodness-of-Fit Test for Binomial", "二项分布卡方拟合优度检验", kWidth,
                                 kHeight - 360, 6001, kControls};

constexpr GoodnessDialog kNormal{"frmHypoEstiGoodnessNormal", &kNormalLayout, HypoEstiGoodnessNormal, true};
constexpr GoodnessDialog kPoisson{"frmHypoEstiGoodnessPoisson", &kPoissonLayout, HypoEstiGoodnessPoisson, false};
constexpr GoodnessDialog kUniform{"frmHypoEstiGoodnessUniform", &kUniformLayout, HypoEstiGoodnessUniform, false};
constexpr GoodnessDialog kBino{"frmHypoEstiGoodnessBino", &kBinoLayout, HypoEstiGoodnessBino, false};

bool RefusesOutsideUnit(double value) { return value <= 0 || value >= 1; }

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"txtLevel", "0.05"}, {"chkLabel", "1"}};
constexpr Dorn_Func::DialogDefault kNormalDefaults[] = {{"txtLevel", "0.05"}, {"chkLabel", "1"}, {"txtIntervals", "12"}};
constexpr Dorn_Func::LeaveCheck kLevelCheck[] = {{"txtLevel", false, RefusesOutsideUnit,
                                                  {"数值必须在0-1之间！", "It must between 0 and 1!"}, "0.05",
                                                  Dorn_Func::Reading::LeadingNumber}};

const TavoxStat::DialogRegistration<frmHypoEstiGoodnessNormal> registerNormal("frmHypoEstiGoodnessNormal");
const TavoxStat::DialogRegistration<frmHypoEstiGoodnessPoisson> registerPoisson("frmHypoEstiGoodnessPoisson");
const TavoxStat::DialogRegistration<frmHypoEstiGoodnessUniform> registerUniform("frmHypoEstiGoodnessUniform");
const TavoxStat::DialogRegistration<frmHypoEstiGoodnessBino> registerBino("frmHypoEstiGoodnessBino");

// The proposal for the range the data box names; a text that names none is told at once.
void ProposeIntervals(Form& form) {
  using namespace Dorn_Func;
  std::int64_t n = 0;
  try {
    n = WorksheetCount(ExcelApp->range(BoxText(form, "txtDataRange")));
  } catch (const std::exception&) {
    RefuseBox(form, "txtDataRange", "数据范围选择错误！", "Your select range is error!");
    return;
  }
  SetBoxText(form, "txtIntervals", std::to_string(ProposedClassCount(n)));
}

}  // namespace

std::int32_t ProposedClassCount(std::int64_t n) {
  if (n < 3) return 4;
  const double classes = std::nearbyint(1 + 3.322 * std::log10(static_cast<double>(n)));
  return static_cast<std::int32_t>(std::clamp(classes, 4.0, 50.0));
}

frmHypoEstiGoodness::frmHypoEstiGoodness(const GoodnessDialog& dialog)
    : RangeDialogForm(std::string(dialog.name), dialog.layout) {
  using namespace Dorn_Func;
  Form& form = *this;
  const bool intervals = dialog.intervals;
  WireRangeDialog({.defaults = intervals ? std::span<const DialogDefault>(kNormalDefaults) : kDefaults,
                   .leaveChecks = kLevelCheck},
                  [this, &dialog](const Range& data, const OutputOptions& out) {
                    GoodnessOptions o{out, NumericReading(BoxText("txtLevel"))};
                    if (dialog.intervals)
                      o.Intervals = static_cast<std::int32_t>(WholeNumberReading(BoxText("txtIntervals")).value_or(0));
                    return dialog.engine(data, o);
                  });
  if (!intervals) return;
  onChange("txtDataRange", [&form] { ProposeIntervals(form); });
  // Fewer than one class, 0.4 among them (it counts as 0), is refused, and the box gets the
  // proposal for the data again.
  onValidate("txtIntervals", [&form](bool& cancel) {
    const std::optional<long long> k = WholeNumberReading(Dorn_Func::BoxText(form, "txtIntervals"));
    if (k && *k >= 1) return;
    RefuseBox(form, "txtIntervals", "数值必须大于0！", "It must greater than 0!");
    ProposeIntervals(form);
    cancel = true;
  });
}

frmHypoEstiGoodnessNormal::frmHypoEstiGoodnessNormal() : frmHypoEstiGoodness(kNormal) {}
frmHypoEstiGoodnessPoisson::frmHypoEstiGoodnessPoisson() : frmHypoEstiGoodness(kPoisson) {}
frmHypoEstiGoodnessUniform::frmHypoEstiGoodnessUniform() : frmHypoEstiGoodness(kUniform) {}
frmHypoEstiGoodnessBino::frmHypoEstiGoodnessBino() : frmHypoEstiGoodness(kBino) {}

}  // namespace Dorn_HypoEsti
