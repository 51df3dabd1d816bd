#include "analyses/capability/frmQToolCapability.h"

#include <string>

#include "analyses/capability/Dorn_QTools.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/sheet/application.h"

namespace Dorn_QTools {

namespace {

using namespace platform::forms;
using Dorn_Func::Bilingual;

constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label121", .caption = "Input options", .tag = "输入选项", .left = 120,
     .top = 120, .width = 1500, .height = 195},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 360, .x2 = 6600, .y2 = 360},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Original Data Range", .tag = "原始数据范围",
     .left = 360, .top = 480, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 2280, .top = 480, .width = 4200,
     .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .left = 6160, .top = 520, .width = 280, .height = 280},
    {.kind = ControlKind::Label, .name = "Label95", .caption = "Group By", .tag = "分组方式", .left = 360, .top = 900,
     .width = 840, .height = 195},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByRow", .caption = "Row", .tag = "逐行", .left = 2280,
     .top = 900, .width = 900, .height = 330},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByColumn", .caption = "Column", .tag = "逐列", .left = 3300,
     .top = 900, .width = 1000, .height = 330, .value = 1},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "First cell in data ranges contain label",
     .tag = "标志位于第一行", .left = 360, .top = 1260, .width = 4200, .height = 345, .value = 1},

    {.kind = ControlKind::Label, .name = "Label86", .caption = "Config", .tag = "设置", .left = 120, .top = 1680,
     .width = 1500, .height = 195},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 1920, .x2 = 6600, .y2 = 1920},
    {.kind = ControlKind::Label, .name = "Label102", .caption = "Lower Spec", .tag = "规格下限", .left = 360,
     .top = 2040, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtSpecL", .left = 2280, .top = 2040, .width = 2000, .height = 315},
    {.kind = ControlKind::CheckBox, .name = "chkHasLSL", .caption = "Include Limit", .tag = "包含边界", .left = 4440,
     .top = 2040, .width = 1800, .height = 315, .value = 1},
    {.kind = ControlKind::Label, .name = "Label101", .caption = "Target", .tag = "目标", .left = 360, .top = 2400,
     .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTarget", .left = 2280, .top = 2400, .width = 2000, .height = 315},
    {.kind = ControlKind::Label, .name = "Label100", .caption = "Upper Spec", .tag = "规格上限", .left = 360,
     .top = 2760, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtSpecU", .left = 2280, .top = 2760, .width = 2000, .height = 315},
    {.kind = ControlKind::CheckBox, .name = "chkHasUSL", .caption = "Include Limit", .tag = "包含边界", .left = 4440,
     .top = 2760, .width = 1800, .height = 315, .value = 1},
    {.kind = ControlKind::Label, .name = "Label126", .caption = "Historical Mean", .tag = "历史平均值", .left = 360,
     .top = 3120, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtHistMean", .left = 2280, .top = 3120, .width = 2000, .height = 315},
    {.kind = ControlKind::Label, .name = "Label127", .caption = "Historical St. Dev.", .tag = "历史标准偏差",
     .left = 360, .top = 3480, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtHistStDev", .left = 2280, .top = 3480, .width = 2000, .height = 315},
    {.kind = ControlKind::Label, .name = "Label128", .caption = "Length of Moving Range", .tag = "移动极差长度",
     .left = 360, .top = 3840, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtMRLength", .tag = "IsDefa,", .left = 2280, .top = 3840, .width = 2000,
     .height = 315, .text = "2"},
    {.kind = ControlKind::CheckBox, .name = "chkBoxCox", .caption = "Box-Cox Transformation, λ=",
     .tag = "进行Box-Cox转换，λ=", .left = 360, .top = 4200, .width = 2520, .height = 315},
    {.kind = ControlKind::TextBox, .name = "txtLambda", .tag = "Required,", .left = 2880, .top = 4200, .width = 1400,
     .height = 315, .enabled = false},
    {.kind = ControlKind::Label, .name = "Label129", .caption = "Estimating StDev Method", .tag = "估计标准偏差方法",
     .left = 360, .top = 4560, .width = 1800, .height = 195},
    {.kind = ControlKind::ComboBox, .name = "cmbEstiStDevMethod", .tag = "LimitInList,", .left = 2280, .top = 4560,
     .width = 4200, .height = 315},
    {.kind = ControlKind::Label, .name = "Label130", .caption = "Use the Unbiasing Constant", .tag = "采用无偏常数",
     .left = 360, .top = 4920, .width = 2400, .height = 195},
    {.kind = ControlKind::CheckBox, .name = "chkCoefWithin", .caption = "Within", .tag = "组内", .left = 2880,
     .top = 4920, .width = 1200, .height = 315, .value = 1},
    {.kind = ControlKind::CheckBox, .name = "chkCoefOverall", .caption = "Overall", .tag = "整体", .left = 4200,
     .top = 4920, .width = 1200, .height = 315},
    {.kind = ControlKind::Label, .name = "Label131", .caption = "Intervals of Histogram", .tag = "直方图区间个数",
     .left = 360, .top = 5280, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtIntervals", .tag = "IsDefa,", .left = 2280, .top = 5280, .width = 2000,
     .height = 315, .text = "12"},

    {.kind = ControlKind::Label, .name = "Label87", .caption = "Output options", .tag = "输出选项", .left = 120,
     .top = 5760, .width = 1500, .height = 195},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 6000, .x2 = 6600, .y2 = 6000},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新的工作表", .left = 360, .top = 6120, .width = 2400, .height = 345},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Target range", .tag = "目标单元格", .left = 360,
     .top = 6540, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,", .left = 2280, .top = 6540,
     .width = 4200, .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange", .left = 6160, .top = 6580, .width = 280,
     .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 360, .top = 6960, .width = 2400, .height = 345},
    {.kind = ControlKind::Line, .name = "Line4", .left = 120, .top = 7440, .x2 = 6600, .y2 = 7440},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 600, .top = 7560,
     .width = 1100, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1980,
     .top = 7560, .width = 1100, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 3900, .top = 7560,
     .width = 1100, .height = 360, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 5280,
     .top = 7560, .width = 1100, .height = 360, .isCancel = true},
};

constexpr FormLayout kLayout{.caption = "Process Capability Analysis",
                             .tag = "过程能力分析",
                             .width = 6840,
                             .height = 8460,
                             .helpContextID = 15001,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"chkHasLSL", "1"},     {"chkHasUSL", "1"},      {"txtMRLength", "2"}, {"chkBoxCox", "0"},
    {"txtIntervals", "12"}, {"chkCoefWithin", "1"},  {"chkCoefOverall", "0"}, {"chkLabel", "1"},
    {"opbGrpByColumn", "1"},
};

constexpr std::string_view kMethodsEn[] = {
    "1. Mean of subgroup ranges", "2. Mean of subgroup standard deviations", "3. Pooled standard deviation",
    "4. Mean of moving range",    "5. Median of moving range",
    "6. Square root of mean squared successive differences",
};
constexpr std::string_view kMethodsZh[] = {
    "1、子组极差平均值", "2、子组标准偏差平均值", "3、合并标准差",
    "4、移动极差平均值", "5、移动极差中位数",     "6、相邻差均方的平方根",
};
constexpr Bilingual kPooled{"3、合并标准差", "3. Pooled standard deviation"};
constexpr Dorn_Func::ComboList kMethodBox[] = {{"cmbEstiStDevMethod", kMethodsEn, kPooled, kPooled, kMethodsZh}};

bool Never(double) { return false; }
bool BelowTwo(double v) { return v < 2; }

// The specification boxes take any number, or nothing; a text that is not one gets an
// example value back.
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtSpecL", true, Never, {}, "0.5"},
    {"txtTarget", true, Never, {}, "0.55"},
    {"txtSpecU", true, Never, {}, "0.6"},
    {"txtHistMean", true, Never, {}, "0.5"},
    {"txtHistStDev", true, Never, {}, "0.015"},
    {"txtMRLength", false, BelowTwo, {"数值必须大于或等于2！", "The value must bigger or equal to 2!"}, "2",
     Dorn_Func::Reading::LeadingNumber},
};

const TavoxStat::DialogRegistration<frmQToolCapability> registerFrmQToolCapability("frmQToolCapability");

}  // namespace

frmQToolCapability::frmQToolCapability() : RangeDialogForm("frmQToolCapability", &kLayout) {
  WireRangeDialog({.defaults = kDefaults, .leaveChecks = kLeaveChecks, .combos = kMethodBox},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    if (!SpecificationsInOrder()) return false;
                    auto whole = [&](std::string_view box) {
                      return static_cast<std::int32_t>(Dorn_Func::WholeNumberReading(BoxText(box)).value_or(0));
                    };
                    CapabilityOptions o{.output = out,
                                        .LowerSpec = BoxText("txtSpecL"),
                                        .IncludeLowerSpec = Ticked("chkHasLSL"),
                                        .TargetValue = BoxText("txtTarget"),
                                        .UpperSpec = BoxText("txtSpecU"),
                                        .IncludeUpperSpec = Ticked("chkHasUSL"),
                                        .HistMean = BoxText("txtHistMean"),
                                        .HistStDev = BoxText("txtHistStDev"),
                                        .MRLength = whole("txtMRLength"),
                                        .DoBoxCox = Ticked("chkBoxCox"),
                                        .Lambda = Dorn_Func::NumericReading(BoxText("txtLambda")),
                                        .EstimateMethod = BoxText("cmbEstiStDevMethod"),
                                        .UnbiasWithin = Ticked("chkCoefWithin"),
                                        .UnbiasOverall = Ticked("chkCoefOverall"),
                                        .Intervals = whole("txtIntervals")};
                    return RunCapabilityAnalysis(data, o);
                  });
  onChange("txtDataRange", [this] { txtDataRange_Change(); });
  onClick("chkBoxCox", [this] { get<TextBox>("txtLambda").setEnabled(Ticked("chkBoxCox")); });
  onValidate("txtLambda", [this](bool& cancel) {
    const std::string text = BoxText("txtLambda");
    const double v = Dorn_Func::NumericReading(text);
    if (!text.empty() && v >= -5 && v <= 5) return;
    Dorn_Func::RefuseBox(*this, "txtLambda", "数值必须在-5～5之间！", "The value must between -5 and 5!");
    Dorn_Func::SetBoxText(*this, "txtLambda", "0.5");
    cancel = true;
  });
  onValidate("txtIntervals", [this](bool& cancel) {
    const std::string text = BoxText("txtIntervals");
    const double v = Dorn_Func::NumericReading(text);
    if (!text.empty() && v >= 4 && v <= 50) return;
    Dorn_Func::RefuseBox(*this, "txtIntervals", "数值必须在4～50之间！", "The value must between 4 and 50!");
    txtDataRange_Change();
    cancel = true;
  });
}

// The interval count follows the data box while it names a range: 1 + 3.322 ln N of the
// numbers in it, 4 to 50.
void frmQToolCapability::txtDataRange_Change() {
  try {
    platform::sheet::Range data = Dorn_Func::ExcelApp->range(BoxText("txtDataRange"));
    auto count = static_cast<std::int32_t>(Dorn_Func::WorksheetCount(data));
    Dorn_Func::SetBoxText(*this, "txtIntervals", std::to_string(Dorn_Func::GetHistClassCount(count)));
  } catch (const std::exception&) {
  }
}

// Lower limit below target below upper limit, for each pair that is given; equal values are
// refused too. The focus goes to the upper limit.
bool frmQToolCapability::SpecificationsInOrder() {
  const std::string L = BoxText("txtSpecL"), T = BoxText("txtTarget"), U = BoxText("txtSpecU");
  auto below = [](const std::string& a, const std::string& b) {
    return a.empty() || b.empty() || Dorn_Func::NumericReading(a) < Dorn_Func::NumericReading(b);
  };
  if (below(L, T) && below(L, U) && below(T, U)) return true;
  Dorn_Func::RefuseBox(*this, "txtSpecU", "规格输入错误！", "Mistake for inputting specification!");
  return false;
}

}  // namespace Dorn_QTools
