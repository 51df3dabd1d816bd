#include "analyses/msa/frmMSAGRRNested.h"

#include <optional>
#include <string>

#include "analyses/msa/Dorn_MSANested.h"
#include "analyses/msa/msa_study.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/sheet/application.h"

namespace Dorn_MSA {

namespace {

using platform::forms::ControlKind;
using platform::forms::ControlSpec;
using Dorn_Func::Reading;

// A client area of 4290 x 5880 twips: "Design", "Other options", "Option" and the buttons,
// each section under its title and line; top to bottom in tab order, the lines last.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Design", .tag = "设计", .left = 120, .top = 120,
     .width = 600, .height = 195},
    {.kind = ControlKind::Label, .name = "Label92", .caption = "Trials", .tag = "试验次数", .left = 240, .top = 450,
     .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTrials", .tag = "Required,", .left = 2160, .top = 420, .width = 1935,
     .height = 285},
    {.kind = ControlKind::Label, .name = "Label93", .caption = "Appraisers", .tag = "评价人数", .left = 240, .top = 810,
     .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtAppraisers", .tag = "Required,", .left = 2160, .top = 780,
     .width = 1935, .height = 285},
    {.kind = ControlKind::Label, .name = "Label94", .caption = "Parts per Appraiser", .tag = "每测试人零件个数",
     .left = 240, .top = 1170, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtParts", .tag = "Required,", .left = 2160, .top = 1140, .width = 1935,
     .height = 285},
    {.kind = ControlKind::Label, .name = "Label110", .caption = "Decimal", .tag = "小数位数", .left = 240, .top = 1530,
     .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDeci", .tag = "Required,", .left = 2160, .top = 1500, .width = 1935,
     .height = 285},
    {.kind = ControlKind::CommandButton, .name = "cmdDesign", .caption = "Design", .tag = "设计", .left = 3255,
     .top = 1920, .width = 840, .height = 360},
    {.kind = ControlKind::Label, .name = "Label108", .caption = "Other options", .tag = "其它选项", .left = 120,
     .top = 2400, .width = 1200, .height = 195},
    {.kind = ControlKind::Label, .name = "Label106", .caption = "Process Tolerance", .tag = "过程公差", .left = 240,
     .top = 2730, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTolerance", .left = 2160, .top = 2700, .width = 1935, .height = 285},
    {.kind = ControlKind::Label, .name = "Label107", .caption = "Historical StdDev", .tag = "过程历史标准偏差",
     .left = 240, .top = 3090, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtHisStdDev", .left = 2160, .top = 3060, .width = 1935, .height = 285},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Significance Level", .tag = "显著性水平", .left = 240,
     .top = 3450, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 2160, .top = 3420, .width = 1935,
     .height = 285},
    {.kind = ControlKind::Label, .name = "Label103", .caption = "Option", .tag = "选项", .left = 120, .top = 3900,
     .width = 600, .height = 195},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Data range", .tag = "数据范围", .left = 240,
     .top = 4230, .width = 1200, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 1440, .top = 4200, .width = 2295,
     .height = 285},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 3780,
     .top = 4200, .width = 315, .height = 285},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 240, .top = 4620, .width = 2400, .height = 255},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 120, .top = 5400,
     .width = 960, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1170,
     .top = 5400, .width = 960, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2220, .top = 5400,
     .width = 960, .height = 360, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3270,
     .top = 5400, .width = 960, .height = 360, .isCancel = true},
    {.kind = ControlKind::Line, .name = "Line3", .left = 720, .top = 217, .x2 = 4170, .y2 = 217},
    {.kind = ControlKind::Line, .name = "Line4", .left = 1320, .top = 2497, .x2 = 4170, .y2 = 2497},
    {.kind = ControlKind::Line, .name = "Line2", .left = 720, .top = 3997, .x2 = 4170, .y2 = 3997},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 5250, .x2 = 4170, .y2 = 5250},
};

constexpr platform::forms::FormLayout kLayout{.caption = "MSA: GRR (Nested)",
                                              .tag = "测量系统分析：GRR（嵌套的）",
                                              .width = 4290 + 90,
                                              .height = 5880 + 495,
                                              .helpContextID = 12010,
                                              .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtTrials", "2"}, {"txtAppraisers", "3"}, {"txtParts", "5"}, {"txtLevel", "0.05"}, {"txtDeci", "2"}};

// Every box read by its leading number, unrounded.
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtTrials", false, [](double v) { return v < 2 || v > 20; }, {"数值必须在2-20之间！", "The value must between 2 and 20!"},
     "2", Reading::LeadingNumber},
    {"txtAppraisers", false, [](double v) { return v < 2; }, {"数值必须大于2！", "The value must greater than 2!"}, "3",
     Reading::LeadingNumber},
    {"txtParts", false, [](double v) { return v < 2; }, {"数值必须大于2！", "The value must greater than 2!"}, "5",
     Reading::LeadingNumber},
    {"txtDeci", false, [](double v) { return v < 0; }, {"数值必须大于0！", "The value must greater than 0!"}, "2",
     Reading::LeadingNumber},
    {"txtLevel", false, [](double v) { return v <= 0 || v >= 1; }, {"0<其数值<1！", "0 < Its value < 1!"}, "0.05",
     Reading::LeadingNumber},
    {"txtTolerance", true, [](double v) { return v <= 0; }, {"数值必须大于0！", "The value must greater than 0!"}, "2",
     Reading::LeadingNumber},
    {"txtHisStdDev", true, [](double v) { return v <= 0; }, {"数值必须大于0！", "The value must greater than 0!"}, "2",
     Reading::LeadingNumber},
};

const TavoxStat::DialogRegistration<frmMSAGRRNested> registerFrmMSAGRRNested("frmMSAGRRNested");

bool TrialsWithin(platform::forms::Form& form, std::int32_t T) {
  return CountWithin(form, "txtTrials", T, 2, 20, "试验次数2-20！", "Trials must between 2 and 20!");
}

}  // namespace

frmMSAGRRNested::frmMSAGRRNested() : DesignDialogForm("frmMSAGRRNested", &kLayout) {
  WireDesignDialog(kDefaults, {}, kLeaveChecks);
  onClick("cmdDesign", [this] { cmdDesign_Click(); });
  onClick("cmdOK", [this] { cmdOK_Click(); });
}

void frmMSAGRRNested::cmdDesign_Click() {
  const std::int32_t T = DesignCount(*this, "txtTrials"), A = DesignCount(*this, "txtAppraisers");
  const std::int32_t P = DesignCount(*this, "txtParts"), d = DesignCount(*this, "txtDeci");
  if (!TrialsWithin(*this, T)) return;
  if (d < 0) {
    Dorn_Func::RefuseBox(*this, "txtDeci", "小数位数必须大于0！", "Decimal must bigger 0!");
    return;
  }
  const std::string block = BuildNestedGRRSheet(T, A, P, d);
  Dorn_Func::SetBoxText(*this, "txtDataRange", block);
  if (block.empty()) return;
  Dorn_Func::CloseAfterRun(*this);
}

void frmMSAGRRNested::cmdOK_Click() {
  const std::int32_t T = DesignCount(*this, "txtTrials"), A = DesignCount(*this, "txtAppraisers");
  const std::int32_t P = DesignCount(*this, "txtParts");
  if (!TrialsWithin(*this, T)) return;
  // The block must have the data sheet's shape; a box that names no range gets the same
  // message, which says what is expected.
  const std::int64_t rows = std::int64_t{A} * P + 1, columns = T + 2;
  std::optional<platform::sheet::Range> data;
  if (Dorn_Func::IsValidRange(BoxText("txtDataRange"))) data = Dorn_Func::ExcelApp->range(BoxText("txtDataRange"));
  if (!data || data->rows().count() != rows || data->columns().count() != columns) {
    RefuseDataShape(*this, rows, columns);
    return;
  }
  const std::int64_t typed = Dorn_Func::WorksheetCount(data->offset(1, 2).resize(A * P, T));
  if (!MayRunWithReadings(typed, std::int64_t{A} * P * T)) return;
  if (WriteNestedGRRReport(*data, Ticked("chkIncludeFormula"), T, A, P, BoxText("txtTolerance"), BoxText("txtHisStdDev"),
                           Dorn_Func::NumericReading(BoxText("txtLevel"))))
    Dorn_Func::CloseAfterRun(*this);
}

}  // namespace Dorn_MSA
