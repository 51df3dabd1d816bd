#include "analyses/hypothesis/normality/frmNormal.h"

#include <array>
#include <string_view>

#include "analyses/hypothesis/normality/Dorn_Normality.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"

namespace Dorn_Normality {

using namespace platform::forms;

// A member of the family: its layout (title, help topic, the two points where layouts
// differ), the items of its level list and its engine.
struct NormalDialog {
  std::string_view name;
  const FormLayout* layout;
  std::span<const Dorn_Func::ComboList> level;
  bool (*engine)(const Range& DataRange, const NormalityOptions& Options);
};

namespace {

// The controls of the design; `buttonsLeft` is the left edge of the first of the four
// buttons and `inputHeading` the name of the "Input options" label.
constexpr std::array<ControlSpec, 25> NormalControls(int buttonsLeft, std::string_view inputHeading) {
  return {{
      {.kind = ControlKind::Label, .name = "Label86", .caption = "Data", .tag = "数据", .left = 120, .top = 120,
       .width = 480, .height = 195},
      {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 240, .x2 = 4680, .y2 = 240},
      {.kind = ControlKind::Label, .name = "Label97", .caption = "Level of Significance", .tag = "显著性水平",
       .left = 360, .top = 360, .width = 1470, .height = 195},
      {.kind = ControlKind::ComboBox, .name = "cmbLevel", .tag = "LimitInList,IsDefa,", .left = 1920, .top = 360,
       .width = 1400, .height = 315},
      {.kind = ControlKind::Label, .name = inputHeading, .caption = "Input options", .tag = "输入选项", .left = 120,
       .top = 720, .width = 1095, .height = 195},
      {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 840, .x2 = 4680, .y2 = 840},
      {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Sample", .tag = "样本", .left = 360,
       .top = 1080, .width = 525, .height = 195},
      {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 960, .top = 1080,
       .width = 3240, .height = 340},
      {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 3880,
       .top = 1120, .width = 280, .height = 280},
      {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in both ranges contain label",
       .tag = "标志位于第一行", .left = 360, .top = 1440, .width = 3015, .height = 345},
      {.kind = ControlKind::Label, .name = "Label95", .caption = "Group By", .tag = "分组方式", .left = 360,
       .top = 1800, .width = 675, .height = 195},
      {.kind = ControlKind::OptionButton, .name = "opbGrpByColumn", .caption = "Column", .tag = "逐列", .left = 1080,
       .top = 1800, .width = 945, .height = 330},
      {.kind = ControlKind::OptionButton, .name = "opbGrpByRow", .caption = "Row", .tag = "逐行", .left = 2040,
       .top = 1800, .width = 780, .height = 330},
      {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
       .top = 2160, .width = 1095, .height = 195},
      {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 2280, .x2 = 4680, .y2 = 2280},
      {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
       .tag = "输出到新的工作表", .left = 360, .top = 2400, .width = 1935, .height = 345},
      {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格",
       .left = 360, .top = 2760, .width = 960, .height = 195},
      {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 1320, .top = 2760,
       .width = 3240, .height = 340},
      {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .caption = "'''", .tag = "-", .left = 4240,
       .top = 2799, .width = 280, .height = 280},
      {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
       .left = 360, .top = 3120, .width = 1515, .height = 345},
      {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 3480, .x2 = 4680, .y2 = 3480},
      {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = buttonsLeft,
       .top = 3600, .width = 840, .height = 360},
      {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例",
       .left = buttonsLeft + 880, .top = 3600, .width = 840, .height = 360},
      {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = buttonsLeft + 1760,
       .top = 3600, .width = 840, .height = 360, .isDefault = true},
      {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消",
       .left = buttonsLeft + 2640, .top = 3600, .width = 840, .height = 360, .isCancel = true},
  }};
}

constexpr auto kControls = NormalControls(1080, "Label98");
constexpr auto kControlsEppsPulley = NormalControls(1200, "Label98");
constexpr auto kControlsSkew = NormalControls(1080, "Label100");

// A client area of 4815 x 4065 twips inside the dialog's frame.
constexpr int kWidth = 4905;
constexpr int kHeight = 4560;

constexpr FormLayout kLayoutAD{"Anderson-Darling Test for Normality", "正态性安德森-达令检验", kWidth, kHeight, 3001,
                               kControls};
constexpr FormLayout kLayoutKS{"Kolmogorov-Smirnov Test for Normality", "正态性柯尔莫哥洛夫-斯米诺夫检验", kWidth,
                               kHeight, 3002, kControls};
constexpr FormLayout kLayoutJB{"Jarque-Bera Test for Normality", "正态性J雅克-贝拉检验", kWidth, kHeight, 3003,
                               kControls};
constexpr FormLayout kLayoutSkew{"Skewness Test for Normality", "正态性偏度检验", kWidth, kHeight, 3004, kControlsSkew};
constexpr FormLayout kLayoutKurt{"Kurtosis Test for Normality", "正态性峰度检验", kWidth, kHeight, 3005, kControls};
constexpr FormLayout kLayoutEppsPulley{"Epps-Pulley Test for Normality", "爱泼斯-普利正态性检验", kWidth, kHeight,
                                       3006, kControlsEppsPulley};
constexpr FormLayout kLayoutShapiroWilk{"Shapiro-Wilk Test for Normality", "夏皮洛-威尔克正态性检验", kWidth, kHeight,
                                        3007, kControls};

// The levels of each list: exactly those the report's level cell offers.
constexpr std::string_view kTwoLevels[] = {"0.05", "0.01"};
constexpr std::string_view kKSLevels[] = {"0.2", "0.15", "0.1", "0.05", "0.01"};
constexpr std::string_view kEppsPulleyLevels[] = {"0.05", "0.025", "0.01"};
constexpr std::string_view kShapiroWilkLevels[] = {"0.1", "0.05", "0.01"};

// The level box: its list, "0.05" at every activation, the list's first item after a text
// that is none of the items.
constexpr Dorn_Func::ComboList kTwoLevelBox[] = {{"cmbLevel", kTwoLevels, "0.05", "0.05"}};
constexpr Dorn_Func::ComboList kKSLevelBox[] = {{"cmbLevel", kKSLevels, "0.05", "0.2"}};
constexpr Dorn_Func::ComboList kEppsPulleyLevelBox[] = {{"cmbLevel", kEppsPulleyLevels, "0.05", "0.05"}};
constexpr Dorn_Func::ComboList kShapiroWilkLevelBox[] = {{"cmbLevel", kShapiroWilkLevels, "0.05", "0.1"}};

constexpr NormalDialog kAD{"frmNormalAD", &kLayoutAD, kTwoLevelBox, NormalityAD};
constexpr NormalDialog kKS{"frmNormalKS", &kLayoutKS, kKSLevelBox, NormalityKS};
constexpr NormalDialog kJB{"frmNormalJB", &kLayoutJB, kTwoLevelBox, NormalityJB};
constexpr NormalDialog kSkew{"frmNormalSkewQ", &kLayoutSkew, kTwoLevelBox, NormalitySkew};
constexpr NormalDialog kKurt{"frmNormalKurtQ", &kLayoutKurt, kTwoLevelBox, NormalityKurt};
constexpr NormalDialog kEppsPulley{"frmNormalEppsPulleyQ", &kLayoutEppsPulley, kEppsPulleyLevelBox,
                                   NormalityEppsPulley};
constexpr NormalDialog kShapiroWilk{"frmNormalShapiroWilkQ", &kLayoutShapiroWilk, kShapiroWilkLevelBox,
                                    NormalityShapiroWilk};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkLabel", "1"}, {"opbGrpByColumn", "1"}};

const TavoxStat::DialogRegistration<frmNormalAD> registerFrmNormalAD("frmNormalAD");
const TavoxStat::DialogRegistration<frmNormalKS> registerFrmNormalKS("frmNormalKS");
const TavoxStat::DialogRegistration<frmNormalJB> registerFrmNormalJB("frmNormalJB");
const TavoxStat::DialogRegistration<frmNormalSkewQ> registerFrmNormalSkewQ("frmNormalSkewQ");
const TavoxStat::DialogRegistration<frmNormalKurtQ> registerFrmNormalKurtQ("frmNormalKurtQ");
const TavoxStat::DialogRegistration<frmNormalEppsPulleyQ> registerFrmNormalEppsPulleyQ("frmNormalEppsPulleyQ");
const TavoxStat::DialogRegistration<frmNormalShapiroWilkQ> registerFrmNormalShapiroWilkQ("frmNormalShapiroWilkQ");

}  // namespace

frmNormal::frmNormal(const NormalDialog& dialog) : RangeDialogForm(std::string(dialog.name), dialog.layout) {
  WireRangeDialog({.defaults = kDefaults, .combos = dialog.level},
                  [this, engine = dialog.engine](const Range& data, const Dorn_Func::OutputOptions& out) {
                    return engine(data, {out, Dorn_Func::NumericReading(BoxText("cmbLevel"))});
                  });
}

frmNormalAD::frmNormalAD() : frmNormal(kAD) {}
frmNormalKS::frmNormalKS() : frmNormal(kKS) {}
frmNormalJB::frmNormalJB() : frmNormal(kJB) {}
frmNormalSkewQ::frmNormalSkewQ() : frmNormal(kSkew) {}
frmNormalKurtQ::frmNormalKurtQ() : frmNormal(kKurt) {}
frmNormalEppsPulleyQ::frmNormalEppsPulleyQ() : frmNormal(kEppsPulley) {}
frmNormalShapiroWilkQ::frmNormalShapiroWilkQ() : frmNormal(kShapiroWilk) {}

}  // namespace Dorn_Normality
