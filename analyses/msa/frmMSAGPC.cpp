#include "analyses/msa/frmMSAGPC.h"

#include <optional>
#include <string>

#include "analyses/msa/Dorn_MSAAnova.h"
#include "analyses/msa/msa_study.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_MSA {

namespace {

using platform::forms::Alignment;
using platform::forms::ControlKind;
using platform::forms::ControlSpec;

// A client area of 3840 x 4440 twips; the controls in tab order, the lines last.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Design", .tag = "设计", .left = 120, .top = 120,
     .width = 495, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 2880,
     .top = 3959, .width = 840, .height = 360, .isCancel = true},
    {.kind = ControlKind::CheckBox, .name = "chkInputManulData", .caption = "Input data in MSA manual automatically",
     .tag = "自动输入MSA手册中的实例数据", .left = 359, .top = 360, .width = 3240, .height = 345},
    {.kind = ControlKind::Label, .name = "Label92", .caption = "Bias", .tag = "偏倚", .left = 359, .top = 840,
     .width = 481, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtBias", .left = 840, .top = 840, .width = 840, .height = 360},
    {.kind = ControlKind::Label, .name = "Label93", .caption = "Gage R&R", .tag = "量具 R&R", .left = 1920, .top = 840,
     .width = 750, .height = 195, .alignment = Alignment::Right},
    {.kind = ControlKind::TextBox, .name = "txtGRR", .left = 2759, .top = 840, .width = 840, .height = 360},
    {.kind = ControlKind::Label, .name = "Label95", .caption = "Lower Spec Limit", .tag = "规格下限", .left = 359,
     .top = 1320, .width = 1200, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtLSL", .left = 1680, .top = 1320, .width = 1920, .height = 360},
    {.kind = ControlKind::Label, .name = "Label94", .caption = "Upper Spec Limit", .tag = "规格上限", .left = 359,
     .top = 1800, .width = 1200, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtUSL", .left = 1680, .top = 1800, .width = 1920, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdDesign", .caption = "Design", .tag = "设计", .left = 2759,
     .top = 2280, .width = 840, .height = 360},
    {.kind = ControlKind::Label, .name = "Label103", .caption = "Option", .tag = "选项", .left = 120, .top = 2640,
     .width = 495, .height = 195},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 2000, .top = 3959,
     .width = 840, .height = 360, .isDefault = true},
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Data range", .tag = "数据范围", .left = 600,
     .top = 2880, .width = 825, .height = 195},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .left = 1680, .top = 2880, .width = 1920,
     .height = 340},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 3280,
     .top = 2920, .width = 280, .height = 280},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 600, .top = 3360, .width = 1515, .height = 345},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例", .left = 1120,
     .top = 3959, .width = 840, .height = 360},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 240, .top = 3959,
     .width = 840, .height = 360},
    {.kind = ControlKind::Line, .name = "Line3", .left = 120, .top = 240, .x2 = 3720, .y2 = 240},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 2760, .x2 = 3720, .y2 = 2760},
    {.kind = ControlKind::Line, .name = "Line1", .left = 240, .top = 3840, .x2 = 3720, .y2 = 3840},
};

constexpr platform::forms::FormLayout kLayout{.caption = "MSA: GPC",
                                              .tag = "测量系统分析：量具性能曲线",
                                              .width = 3840 + 90,
                                              .height = 4440 + 495,
                                              .helpContextID = 12008,
                                              .controls = kControls};

// The four value boxes may stay empty; a text that is not a number takes the example's value.
constexpr bool Never(double) { return false; }
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtBias", true, Never, {}, "0.05"},
    {"txtGRR", true, Never, {}, "0.05"},
    {"txtLSL", true, Never, {}, "0.6"},
    {"txtUSL", true, Never, {}, "1"},
};

// The example's values, which Design writes: GRR 0.24 as the sheet receives it.
constexpr std::pair<std::string_view, std::string_view> kExample[] = {
    {"txtBias", "0.05"}, {"txtGRR", "0.24"}, {"txtUSL", "1"}, {"txtLSL", "0.6"}};

constexpr std::string_view kUnticked[] = {"chkInputManulData"};

const TavoxStat::DialogRegistration<frmMSAGPC> registerFrmMSAGPC("frmMSAGPC");

}  // namespace

frmMSAGPC::frmMSAGPC() : DesignDialogForm("frmMSAGPC", &kLayout) {
  WireDesignDialog({}, kUnticked, kLeaveChecks);
  onClick("chkInputManulData", [this] { chkInputManulData_Click(); });
  onClick("cmdDesign", [this] { cmdDesign_Click(); });
  onClick("cmdOK", [this] { cmdOK_Click(); });
}

void frmMSAGPC::chkInputManulData_Click() {
  const bool example = Ticked("chkInputManulData");
  for (auto [box, value] : kExample) {
    get<platform::forms::TextBox>(box).setEnabled(!example);
    if (example) Dorn_Func::SetBoxText(*this, box, value);
  }
}

void frmMSAGPC::cmdDesign_Click() {
  const std::string lsl = BoxText("txtLSL"), usl = BoxText("txtUSL");
  if (!lsl.empty() && !usl.empty() && Dorn_Func::NumericReading(lsl) >= Dorn_Func::NumericReading(usl)) {
    Dorn_Func::RefuseBox(*this, "txtLSL", "规格上限必须大于规格下限！", "Upper spec limit must greater than lower spec limit!");
    return;
  }
  const std::string block =
      MSAGPCDesign(Ticked("chkInputManulData"), BoxText("txtBias"), BoxText("txtGRR"), lsl, usl);
  Dorn_Func::SetBoxText(*this, "txtDataRange", block);
  if (block.empty()) return;
  Dorn_Func::CloseAfterRun(*this);
}

void frmMSAGPC::cmdOK_Click() {
  std::optional<platform::sheet::Range> data;
  if (Dorn_Func::IsValidRange(BoxText("txtDataRange"))) data = Dorn_Func::ExcelApp->range(BoxText("txtDataRange"));
  if (!data || data->rows().count() != 9 || data->columns().count() != 3) {
    RefuseDataShape(*this, 9, 3);
    return;
  }
  if (MSAGPC(*data, Ticked("chkIncludeFormula"))) Dorn_Func::CloseAfterRun(*this);
}

}  // namespace Dorn_MSA
