#include "analyses/msa/frmMSAGPC.h"

#include <optional>
#include <string>

#include "analyses/msa/Dorn_MSAAnova.h"
#include "analyses/msa/msa_study.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_MSA {

namespace frmMSAGPC_cpp {

// Laid out in core's dialog vocabulary.
using Dorn_Func::layout::Box, Dorn_Func::layout::Button, Dorn_Func::layout::Check, Dorn_Func::layout::Label,
    Dorn_Func::layout::Line, Dorn_Func::layout::Picker;

using platform::forms::Alignment;

// The buttons, apart in tab order.
constexpr auto kButtonRow = Dorn_Func::layout::Buttons({.help = 240, .example = 1120, .ok = 2000, .cancel = 2880}, 3959);

// A client area of 3840 x 4440 twips; the controls in tab order, the lines last.
constexpr auto kControls = Dorn_Func::Join(
    std::array{Label("Label86", "Design", "设计", 120, 120, 495, 195),
               kButtonRow[Dorn_Func::layout::kCancelButton],
               Check("chkInputManulData", "Input data in MSA manual automatically", "自动输入MSA手册中的实例数据", 359, 360, 3240, 345),
               Label("Label92", "Bias", "偏倚", 359, 840, 481, 195),
               Box("txtBias", "", 840, 840, 840, 360),
               Label("Label93", "Gage R&R", "量具 R&R", 1920, 840, 750, 195, Alignment::Right),
               Box("txtGRR", "", 2759, 840, 840, 360),
               Label("Label95", "Lower Spec Limit", "规格下限", 359, 1320, 1200, 195),
               Box("txtLSL", "", 1680, 1320, 1920, 360),
               Label("Label94", "Upper Spec Limit", "规格上限", 359, 1800, 1200, 195),
               Box("txtUSL", "", 1680, 1800, 1920, 360),
               Button("cmdDesign", "Design", "设计", 2759, 2280, 840, 360),
               Label("Label103", "Option", "选项", 120, 2640, 495, 195),
               kButtonRow[Dorn_Func::layout::kOKButton],
               Label("lblDataRange", "Data range", "数据范围", 600, 2880, 825, 195),
               Box("txtDataRange", "IsRange,", 1680, 2880, 1920, 340),
               Picker("cmdDataRange", 3280, 2920, 280, 280),
               Check("chkIncludeFormula", "Include formula", "包含公式", 600, 3360, 1515, 345),
               kButtonRow[Dorn_Func::layout::kExampleButton],
               kButtonRow[Dorn_Func::layout::kHelpButton],
               Line("Line3", 120, 240, 3720),
               Line("Line2", 120, 2760, 3720),
               Line("Line1", 240, 3840, 3720)});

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

}  // namespace frmMSAGPC_cpp

frmMSAGPC::frmMSAGPC() : DesignDialogForm("frmMSAGPC", &frmMSAGPC_cpp::kLayout) {
  using namespace frmMSAGPC_cpp;
  WireDesignDialog({}, kUnticked, kLeaveChecks);
  onClick("chkInputManulData", [this] { chkInputManulData_Click(); });
  onClick("cmdDesign", [this] { cmdDesign_Click(); });
  onClick("cmdOK", [this] { cmdOK_Click(); });
}

void frmMSAGPC::chkInputManulData_Click() {
  using namespace frmMSAGPC_cpp;
  const bool example = Ticked("chkInputManulData");
  for (auto [box, value] : kExample) {
    get<platform::forms::TextBox>(box).setEnabled(!example);
    if (example) Dorn_Func::SetBoxText(*this, box, value);
  }
}

void frmMSAGPC::cmdDesign_Click() {
  using namespace frmMSAGPC_cpp;
  const std::string lsl = BoxText("txtLSL"), usl = BoxText("txtUSL");
  if (!lsl.empty() && !usl.empty() && Dorn_Func::NumericReading(lsl) >= Dorn_Func::NumericReading(usl)) {
    Dorn_Func::RefuseBox(*this, "txtLSL", "规格上限必须大于规格下限！", "Upper spec limit must greater than lower spec limit!");
    return;
  }
  const std::string block =
      MSAGPCDesign(Ticked("chkInputManulData"), BoxText("txtBias"), BoxText("txtGRR"), lsl, usl, app(), language());
  TakeDesignedBlock(block);
}

void frmMSAGPC::cmdOK_Click() {
  using namespace frmMSAGPC_cpp;
  const std::optional<platform::sheet::Range> data = DesignBlock(*this, 9, 3);
  if (!data) return;
  if (MSAGPC(*data, Ticked("chkIncludeFormula"), language())) Dorn_Func::CloseAfterRun(*this);
}

}  // namespace Dorn_MSA
