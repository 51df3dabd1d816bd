#include "analyses/msa/frmMSAGRR.h"

#include <string>

#include "analyses/msa/Dorn_MSAGRR.h"
#include "analyses/msa/msa_study.h"
#include "analyses/msa/msa_dialog_layout.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui.h"

namespace Dorn_MSA {

namespace frmMSAGRR_cpp {

// Laid out in core's dialog vocabulary.
using Dorn_Func::layout::Box, Dorn_Func::layout::Button, Dorn_Func::layout::Check, Dorn_Func::layout::Label,
    Dorn_Func::layout::Line, Dorn_Func::layout::Picker;

using namespace layout;
using platform::forms::ControlKind;
using platform::forms::ControlSpec;

// A labelled count box of the design group; one row.
constexpr std::array<ControlSpec, 2> CountRow(std::string_view label, std::string_view caption, std::string_view tag,
                                              std::string_view box) {
  return {{
      Label(label, caption, tag, 480, 30, 1500, 240),
      Box(box, "Required,", 2040, 0, 1200, 285),
  }};
}

constexpr std::array<ControlSpec, 3> kDesignHead{{
    Label("Label86", "Design", "设计", 120, 120, 900, 240),
    Line("Line1", 1080, 240, 6360),
    Check("chkInputManulData", "Input data in MSA manual automatically", "自动输入MSA手册中的实例数据", 240, 450, 4800, 255),
}};
constexpr std::array<ControlSpec, 1> kDesignButton{{
    Button("cmdDesign", "Design", "设计", 5040, 0, 1200, 375),
}};
constexpr std::array<ControlSpec, 7> kOptions{{
    Label("Label103", "Option", "选项", 120, 0, 900, 240),
    Line("Line2", 1080, 120, 6360),
    Check("chkEstiTVWithPVar", "Estimate TV with Process Var.", "用过程方差估计TV", 240, 360, 3300, 255),
    Box("txtProcessVariance", "", 3600, 330, 1500, 285),
    Label("lblDataRange", "Data range", "数据范围", 240, 750, 1500, 240),
    Box("txtDataRange", "IsRange,", 1800, 720, 3960, 285),
    Picker("cmdDataRange", 5820, 720, 420, 285),
}};
constexpr std::array<ControlSpec, 1> kIncludeFormulaRow{{
    Check("chkIncludeFormula", "Include formula", "包含公式", 240, 1110, 2400, 255),
}};

constexpr int kCountsTop = 780;
constexpr int kOptionsTop = kCountsTop + 4 * kRowStep + 120;
constexpr int kButtonsTop = kOptionsTop + 1500;

constexpr auto kControls =
    Join(kDesignHead, Below(CountRow("Label92", "Trials", "试验次数", "txtTrials"), kCountsTop),
         Below(CountRow("Label93", "Appraisers", "评价人数", "txtAppraisers"), kCountsTop + kRowStep),
         Below(CountRow("Label94", "Parts", "零件个数", "txtParts"), kCountsTop + 2 * kRowStep),
         Below(CountRow("Label106", "Decimal", "小数位数", "txtDeci"), kCountsTop + 3 * kRowStep),
         Below(kDesignButton, kCountsTop + 3 * kRowStep - 60), Below(kOptions, kOptionsTop),
         Below(kIncludeFormulaRow, kOptionsTop), Below(kButtons, kButtonsTop));

constexpr platform::forms::FormLayout kLayout{.caption = "MSA: GRR",
                                              .tag = "测量系统分析：GRR",
                                              .width = kWidth,
                                              .height = DialogHeight(kButtonsTop),
                                              .helpContextID = 12005,
                                              .controls = kControls};

constexpr std::array<Dorn_Func::LeaveCheck, 1> kProcessVarianceCheck{{
    {"txtProcessVariance", true, [](double v) { return v <= 0; }, {"数值必须大于0！", "The value must greater than 0!"}, "2",
     Dorn_Func::Reading::LeadingNumber},
}};
constexpr auto kLeaveChecks = Dorn_Func::Join(kCrossedCountChecks, kProcessVarianceCheck);

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtTrials", "3"}, {"txtAppraisers", "3"}, {"txtParts", "10"}, {"txtDeci", "2"}};
constexpr std::string_view kUnticked[] = {"chkInputManulData", "chkEstiTVWithPVar"};

const TavoxStat::DialogRegistration<frmMSAGRR> registerFrmMSAGRR("frmMSAGRR");


// The measurements typed into the blocks: numbers that are not formulas' results.
std::int64_t TypedMeasurements(const platform::sheet::Range& area) {
  std::int64_t typed = 0;
  const std::int32_t rows = area.rows().count(), cols = area.columns().count();
  for (std::int32_t r = 1; r <= rows; ++r)
    for (std::int32_t c = 1; c <= cols; ++c) {
      platform::sheet::Range cell = area.cells(r, c);
      if (cell.value().isNumber() && !cell.hasFormula()) ++typed;
    }
  return typed;
}

}  // namespace frmMSAGRR_cpp

frmMSAGRR::frmMSAGRR() : DesignDialogForm("frmMSAGRR", &frmMSAGRR_cpp::kLayout) {
  using namespace frmMSAGRR_cpp;
  using platform::forms::CheckBox;
  using platform::forms::TextBox;
  WireDesignDialog(kDefaults, kUnticked, kLeaveChecks);
  onClick("chkInputManulData", [this] { chkInputManulData_Click(); });
  onClick("chkEstiTVWithPVar",
          [this] { get<TextBox>("txtProcessVariance").setEnabled(get<CheckBox>("chkEstiTVWithPVar").value() != 0); });
  onClick("cmdDesign", [this] { cmdDesign_Click(); });
  onClick("cmdOK", [this] { cmdOK_Click(); });
}

void frmMSAGRR::chkInputManulData_Click() { FollowExampleBox(*this); }

bool frmMSAGRR::ReadCounts(std::int32_t& r, std::int32_t& a, std::int32_t& n) {
  using namespace frmMSAGRR_cpp;
  r = DesignCount(*this, "txtTrials");
  a = DesignCount(*this, "txtAppraisers");
  n = DesignCount(*this, "txtParts");
  return CrossedCountsWithin(*this, r, a, n);
}

void frmMSAGRR::cmdDesign_Click() {
  using namespace frmMSAGRR_cpp;
  std::int32_t r, a, n;
  if (!ReadCounts(r, a, n)) return;
  std::int32_t d = 0;
  if (!DecimalsWithin(*this, d)) return;
  const bool example = Ticked("chkInputManulData");
  std::string block = BuildGRRDataSheet(example, r, a, n, d, app(), language());
  TakeDesignedBlock(block);
}

void frmMSAGRR::cmdOK_Click() {
  using namespace frmMSAGRR_cpp;
  std::int32_t r, a, n;
  if (!ReadCounts(r, a, n)) return;
  if (get<platform::forms::CheckBox>("chkInputManulData").value() == 1) n = 10, a = 3, r = 3;
  const std::int32_t rows = (r + 2) * a + 4, columns = n + 3;
  // The block must be exactly the data-collection block.
  const std::optional<platform::sheet::Range> data = DesignBlock(*this, rows, columns);
  if (!data) return;
  data->worksheet().unprotect();
  const std::int64_t typed = TypedMeasurements(data->offset(4, 2).resize((r + 2) * a, n));
  if (!AnyReadingTyped(*this, typed)) return;
  if (BuildGRRReport(*data,
                     {Ticked("chkInputManulData"), Ticked("chkIncludeFormula"), r, a, n,
                      Ticked("chkEstiTVWithPVar"), BoxText("txtProcessVariance")},
                     language()))
    Dorn_Func::CloseAfterRun(*this);
}

}  // namespace Dorn_MSA
