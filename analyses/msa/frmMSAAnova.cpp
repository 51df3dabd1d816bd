#include "analyses/msa/frmMSAAnova.h"

#include <optional>
#include <string>

#include "analyses/msa/Dorn_MSAAnova.h"
#include "analyses/msa/msa_study.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_MSA {

namespace {

using platform::forms::ControlKind;
using platform::forms::ControlSpec;
using Dorn_Func::Reading;

// A client area of 3735 x 5880 twips; the controls in tab order, the lines last.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Design", .tag = "设计", .left = 120, .top = 120,
     .width = 600, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 2775,
     .top = 5460, .width = 840, .height = 360, .isCancel = true},
    {.kind = ControlKind::CheckBox, .name = "chkInputManulData", .caption = "Input data in MSA manual automatically",
     .tag = "自动输入MSA手册中的实例数据", .left = 240, .top = 360, .width = 3375, .height = 255},
    {.kind = ControlKind::Label, .name = "Label92", .caption = "Trials", .tag = "试验次数", .left = 240, .top = 750,
     .width = 1200, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTrials", .tag = "Required,", .left = 1560, .top = 720, .width = 2055,
     .height = 285},
    {.kind = ControlKind::Label, .name = "Label93", .caption = "Appraisers", .tag = "评价人数", .left = 240, .top = 1110,
     .width = 1200, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtAppraisers", .tag = "Required,", .left = 1560, .top = 1080,
     .width = 2055, .height = 285},
    {.kind = ControlKind::Label, .name = "Label94", .caption = "Parts", .tag = "零件个数", .left = 240, .top = 1470,
     .width = 1200, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtParts", .tag = "Required,", .left = 1560, .top = 1440, .width = 2055,
     .height = 285},
    {.kind = ControlKind::Label, .name = "Label105", .caption = "Decimal", .tag = "小数位数", .left = 240, .top = 1830,
     .width = 1200, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDeci", .tag = "Required,", .left = 1560, .top = 1800, .width = 2055,
     .height = 285},
    {.kind = ControlKind::CommandButton, .name = "cmdDesign", .caption = "Design", .tag = "设计", .left = 2775,
     .top = 2160, .width = 840, .height = 360},
    {.kind = ControlKind::Label, .name = "Label103", .caption = "Option", .tag = "选项", .left = 120, .top = 2640,
     .width = 600, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 1895, .top = 5460,
     .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Data range", .tag = "数据范围", .left = 240,
     .top = 2910, .width = 1200, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 1560, .top = 2880, .width = 1695,
     .height = 285},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 3300,
     .top = 2880, .width = 315, .height = 285},
    {.kind = ControlKind::Label, .name = "Label107", .caption = "Process Tolerance", .tag = "过程公差", .left = 240,
     .top = 3270, .width = 1560, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTolerance", .left = 2280, .top = 3240, .width = 1335, .height = 285},
    {.kind = ControlKind::Label, .name = "Label108", .caption = "Historical StdDev", .tag = "过程历史标准偏差",
     .left = 240, .top = 3630, .width = 1560, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtHisStdDev", .left = 2280, .top = 3600, .width = 1335, .height = 285},
    {.kind = ControlKind::Label, .name = "Label109", .caption = "Delete Interaction Level", .tag = "删除交互影响水平",
     .left = 240, .top = 3990, .width = 2000, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLevelDel", .tag = "IsDefa,", .left = 2280, .top = 3960, .width = 1335,
     .height = 285},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Significance Level", .tag = "显著性水平", .left = 240,
     .top = 4350, .width = 2000, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 2280, .top = 4320, .width = 1335,
     .height = 285},
    {.kind = ControlKind::Label, .name = "Label106", .caption = "Study variation multiplier", .tag = "研究变异乘数",
     .left = 240, .top = 4710, .width = 2000, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtVarTimes", .tag = "IsDefa,", .left = 2280, .top = 4680, .width = 1335,
     .height = 285},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 240, .top = 5040, .width = 1800, .height = 255},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1015,
     .top = 5460, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 135, .top = 5460,
     .width = 840, .height = 360},
    {.kind = ControlKind::Line, .name = "Line3", .left = 720, .top = 217, .x2 = 3615, .y2 = 217},
    {.kind = ControlKind::Line, .name = "Line2", .left = 720, .top = 2737, .x2 = 3615, .y2 = 2737},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 5370, .x2 = 3615, .y2 = 5370},
};

constexpr platform::forms::FormLayout kLayout{.caption = "MSA: ANOVA",
                                              .tag = "测量系统分析：方差分析",
                                              .width = 3735 + 90,
                                              .height = 5880 + 495,
                                              .helpContextID = 12006,
                                              .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtLevel", "0.05"}, {"txtLevelDel", "0.25"}, {"txtTrials", "3"},   {"txtAppraisers", "3"},
    {"txtParts", "10"},   {"txtDeci", "2"},        {"txtVarTimes", "6"},
};

// Every box read by its leading number, but the decimals, whose text must be a number.
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtTrials", false, [](double v) { return v < 2 || v > 20; }, {"数值必须在2-20之间！", "The value must between 2 and 20!"},
     "3", Reading::LeadingNumber},
    {"txtAppraisers", false, [](double v) { return v < 2 || v > 20; },
     {"数值必须在2-20之间！", "The value must between 2 and 20!"}, "3", Reading::LeadingNumber},
    {"txtParts", false, [](double v) { return v < 3 || v > 20; }, {"数值必须在3-20之间！", "The value must between 3 and 20!"},
     "10", Reading::LeadingNumber},
    {"txtDeci", false, [](double v) { return v < 0; }, {"数值必须大于0！", "The value must greater than 0!"}, "2"},
    {"txtLevel", false, [](double v) { return v <= 0 || v >= 1; }, {"0<其数值<1！", "0 < Its value < 1!"}, "0.05",
     Reading::LeadingNumber},
    {"txtLevelDel", false, [](double v) { return v <= 0 || v >= 1; }, {"0<其数值<1！", "0 < Its value < 1!"}, "0.25",
     Reading::LeadingNumber},
    {"txtVarTimes", false, [](double v) { return v < 5 || v > 7; }, {"数值必须在5-7之间！", "The value must between 5 and 7!"},
     "6", Reading::LeadingNumber},
    {"txtTolerance", true, [](double v) { return v <= 0; }, {"数值必须大于0！", "The value must greater than 0!"}, "2",
     Reading::LeadingNumber},
    {"txtHisStdDev", true, [](double v) { return v <= 0; }, {"数值必须大于0！", "The value must greater than 0!"}, "2",
     Reading::LeadingNumber},
};

constexpr std::string_view kUnticked[] = {"chkInputManulData"};

const TavoxStat::DialogRegistration<frmMSAAnova> registerFrmMSAAnova("frmMSAAnova");

// The counts of Design and OK, checked in the dialog's order.
bool CountsWithin(platform::forms::Form& form, std::int32_t r, std::int32_t a, std::int32_t p) {
  return CountWithin(form, "txtTrials", r, 2, 20, "试验次数2-20！", "Trials must between 2 and 20!") &&
         CountWithin(form, "txtAppraisers", a, 2, 20, "评价人数2-20！", "Appraisers must between 2 and 20!") &&
         CountWithin(form, "txtParts", p, 3, 20, "零件数3-20个以上！", "Parts must between 3 and 20!");
}

}  // namespace

frmMSAAnova::frmMSAAnova() : DesignDialogForm("frmMSAAnova", &kLayout) {
  WireDesignDialog(kDefaults, kUnticked, kLeaveChecks);
  onClick("chkInputManulData", [this] { FollowExampleBox(*this); });
  onClick("cmdDesign", [this] { cmdDesign_Click(); });
  onClick("cmdOK", [this] { cmdOK_Click(); });
}

void frmMSAAnova::cmdDesign_Click() {
  const std::int32_t r = DesignCount(*this, "txtTrials"), a = DesignCount(*this, "txtAppraisers");
  const std::int32_t p = DesignCount(*this, "txtParts"), d = DesignCount(*this, "txtDeci");
  if (!CountsWithin(*this, r, a, p)) return;
  if (d < 0) {
    Dorn_Func::RefuseBox(*this, "txtDeci", "小数位数必须大于0！", "Decimal must bigger 0!");
    return;
  }
  const std::string block = MSAAnovaDesign(Ticked("chkInputManulData"), r, a, p, d);
  Dorn_Func::SetBoxText(*this, "txtDataRange", block);
  if (block.empty()) return;
  Dorn_Func::CloseAfterRun(*this);
}

void frmMSAAnova::cmdOK_Click() {
  const std::int32_t r = DesignCount(*this, "txtTrials"), a = DesignCount(*this, "txtAppraisers");
  const std::int32_t p = DesignCount(*this, "txtParts");
  const double level = Dorn_Func::NumericReading(BoxText("txtLevel"));
  const double levelDel = Dorn_Func::NumericReading(BoxText("txtLevelDel"));
  if (!CountsWithin(*this, r, a, p)) return;
  if (level <= 0 || level >= 1) {
    Dorn_Func::RefuseBox(*this, "txtLevel", "显著性水平必须在0-1之间！", "Significance Level must between 0 and 1!");
    return;
  }
  if (levelDel <= 0 || levelDel >= 1) {
    Dorn_Func::RefuseBox(*this, "txtLevelDel", "删除交互影响的水平必须在0-1之间！",
                         "Delete interaction level must between 0 and 1!");
    return;
  }
  // The block must have the data sheet's size; a box that names no range gets the same
  // message, which says what is expected.
  const std::int32_t rows = p + 5, columns = a * r + 1;
  std::optional<platform::sheet::Range> data;
  if (Dorn_Func::IsValidRange(BoxText("txtDataRange"))) data = Dorn_Func::ExcelApp->range(BoxText("txtDataRange"));
  if (!data || data->rows().count() != rows || data->columns().count() != columns) {
    RefuseDataShape(*this, rows, columns);
    return;
  }
  const std::int64_t typed = Dorn_Func::WorksheetCount(data->offset(5, 1).resize(p, a * r));
  if (!MayRunWithReadings(typed, std::int64_t{r} * a * p)) return;
  if (MSAAnova(*data, {Ticked("chkIncludeFormula"), r, a, p, levelDel, level,
                      Dorn_Func::NumericReading(BoxText("txtVarTimes")), BoxText("txtTolerance"), BoxText("txtHisStdDev")}))
    Dorn_Func::CloseAfterRun(*this);
}

}  // namespace Dorn_MSA
