#include "analyses/msa/frmMSAAttribute.h"

#include <optional>
#include <string>

#include "analyses/msa/Dorn_MSAAttribute.h"
#include "analyses/msa/msa_study.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_MSA {

namespace {

using platform::forms::ControlKind;
using platform::forms::ControlSpec;
using Dorn_Func::Reading;

// A client area of 4290 x 4920 twips: "Design" and "Option", each under its title and line,
// then the buttons; top to bottom in tab order, the lines last.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Design", .tag = "设计", .left = 120, .top = 120,
     .width = 600, .height = 195},
    {.kind = ControlKind::CheckBox, .name = "chkInputManulData", .caption = "Input data in MSA manual automatically",
     .tag = "自动输入MSA手册中的实例数据", .left = 240, .top = 420, .width = 3900, .height = 255},
    {.kind = ControlKind::Label, .name = "Label92", .caption = "Trials", .tag = "试验次数", .left = 240, .top = 810,
     .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtTrials", .tag = "Required,", .left = 2160, .top = 780, .width = 1935,
     .height = 285},
    {.kind = ControlKind::Label, .name = "Label93", .caption = "Appraisers", .tag = "评价人数", .left = 240, .top = 1170,
     .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtAppraisers", .tag = "Required,", .left = 2160, .top = 1140,
     .width = 1935, .height = 285},
    {.kind = ControlKind::Label, .name = "Label94", .caption = "Parts", .tag = "零件个数", .left = 240, .top = 1530,
     .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtParts", .tag = "Required,", .left = 2160, .top = 1500, .width = 1935,
     .height = 285},
    {.kind = ControlKind::CommandButton, .name = "cmdDesign", .caption = "Design", .tag = "设计", .left = 3255,
     .top = 1920, .width = 840, .height = 360},
    {.kind = ControlKind::Label, .name = "Label103", .caption = "Option", .tag = "选项", .left = 120, .top = 2400,
     .width = 600, .height = 195},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Data range", .tag = "数据范围", .left = 240,
     .top = 2730, .width = 1200, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 1440, .top = 2700, .width = 2295,
     .height = 285},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 3780,
     .top = 2700, .width = 315, .height = 285},
    {.kind = ControlKind::Label, .name = "Label97", .caption = "Level of Significance", .tag = "显著性水平", .left = 240,
     .top = 3090, .width = 1800, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 2160, .top = 3060, .width = 1935,
     .height = 285},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 240, .top = 3480, .width = 2400, .height = 255},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 120, .top = 4440,
     .width = 960, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1170,
     .top = 4440, .width = 960, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2220, .top = 4440,
     .width = 960, .height = 360, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3270,
     .top = 4440, .width = 960, .height = 360, .isCancel = true},
    {.kind = ControlKind::Line, .name = "Line3", .left = 720, .top = 217, .x2 = 4170, .y2 = 217},
    {.kind = ControlKind::Line, .name = "Line2", .left = 720, .top = 2497, .x2 = 4170, .y2 = 2497},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 4290, .x2 = 4170, .y2 = 4290},
};

constexpr platform::forms::FormLayout kLayout{.caption = "MSA: Attribute MSA",
                                              .tag = "测量系统分析：计数型",
                                              .width = 4290 + 90,
                                              .height = 4920 + 495,
                                              .helpContextID = 12009,
                                              .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtLevel", "0.05"}, {"txtTrials", "3"}, {"txtAppraisers", "3"}, {"txtParts", "50"}};
constexpr std::string_view kUnticked[] = {"chkInputManulData"};

// The example's trials, appraisers and parts.
constexpr ExampleCount kExampleCounts[] = {{"txtTrials", "3"}, {"txtAppraisers", "3"}, {"txtParts", "50"}};

// Every box read by its leading number, unrounded ("2.5" trials pass, and count as 2).
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtTrials", false, [](double v) { return v < 2 || v > 3; }, {"数值必须在2-3之间！", "The value must between 2 and 3!"},
     "3", Reading::LeadingNumber},
    {"txtAppraisers", false, [](double v) { return v < 2 || v > 20; },
     {"数值必须在2-20之间！", "The value must between 2 and 20!"}, "3", Reading::LeadingNumber},
    {"txtParts", false, [](double v) { return v < 30; }, {"数值必须大于30！", "The value must greater than 30!"}, "50",
     Reading::LeadingNumber},
    {"txtLevel", false, [](double v) { return v <= 0 || v >= 1; }, {"0<其数值<1！", "0 < Its value < 1!"}, "0.05",
     Reading::LeadingNumber},
};

const TavoxStat::DialogRegistration<frmMSAAttribute> registerFrmMSAAttribute("frmMSAAttribute");

// The decision and reference cells holding 0 or 1.
std::int64_t TypedDecisions(const platform::sheet::Range& cells) {
  std::int64_t typed = 0;
  const platform::formula::Array values = cells.values();
  for (const platform::formula::Value& v : values.values())
    if (v.isNumber() && (v.asNumber() == 0 || v.asNumber() == 1)) ++typed;
  return typed;
}

}  // namespace

frmMSAAttribute::frmMSAAttribute() : DesignDialogForm("frmMSAAttribute", &kLayout) {
  WireDesignDialog(kDefaults, kUnticked, kLeaveChecks);
  onClick("chkInputManulData", [this] { FollowExampleBox(*this, kExampleCounts); });
  onClick("cmdDesign", [this] { cmdDesign_Click(); });
  onClick("cmdOK", [this] { cmdOK_Click(); });
}

bool frmMSAAttribute::ReadCounts(std::int32_t& T, std::int32_t& A, std::int32_t& N) {
  T = DesignCount(*this, "txtTrials");
  A = DesignCount(*this, "txtAppraisers");
  N = DesignCount(*this, "txtParts");
  if (!CountWithin(*this, "txtTrials", T, 2, 3, "试验次数2-3！", "Trials must between 2 and 3!")) return false;
  if (!CountWithin(*this, "txtAppraisers", A, 2, 20, "评价人数2-20！", "Appraisers must between 2 and 20!")) return false;
  if (N < 30) {
    Dorn_Func::RefuseBox(*this, "txtParts", "零件数应在30个以上！", "Parts must more than 30!");
    return false;
  }
  return true;
}

void frmMSAAttribute::cmdDesign_Click() {
  std::int32_t T, A, N;
  if (!ReadCounts(T, A, N)) return;
  const std::string block = BuildAttributeMSASheet(Ticked("chkInputManulData"), T, A, N);
  Dorn_Func::SetBoxText(*this, "txtDataRange", block);
  if (block.empty()) return;
  Dorn_Func::CloseAfterRun(*this);
}

void frmMSAAttribute::cmdOK_Click() {
  std::int32_t T, A, N;
  if (!ReadCounts(T, A, N)) return;
  const double level = Dorn_Func::NumericReading(BoxText("txtLevel"));
  if (level >= 1 || level == 0) {
    Dorn_Func::RefuseBox(*this, "txtLevel", "显著性水平必须在0-1之间！", "Significance Level must between 0 and 1!");
    return;
  }
  // The block must have the data sheet's shape; a box that names no range gets the same
  // message, which says what is expected.
  const std::int64_t rows = std::int64_t{N} + 5, columns = std::int64_t{T} * A + 4;
  std::optional<platform::sheet::Range> data;
  if (Dorn_Func::IsValidRange(BoxText("txtDataRange"))) data = Dorn_Func::ExcelApp->range(BoxText("txtDataRange"));
  if (!data || data->rows().count() != rows || data->columns().count() != columns) {
    RefuseDataShape(*this, rows, columns);
    return;
  }
  // The decisions and references at the fixed cells of the block's sheet.
  const std::int64_t typed = TypedDecisions(data->worksheet().cells(6, 2).resize(N, T * A + 1));
  if (typed < std::int64_t{N} * (T * A + 1) && !MayRunWithReadings(typed, std::int64_t{N} * (T * A + 1))) return;
  if (WriteAttributeMSAReport(*data, Ticked("chkInputManulData"), Ticked("chkIncludeFormula"), T, A, N, level))
    Dorn_Func::CloseAfterRun(*this);
}

}  // namespace Dorn_MSA
