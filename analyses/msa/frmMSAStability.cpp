#include "analyses/msa/frmMSAStability.h"

#include "analyses/msa/Dorn_MSAStability.h"
#include "analyses/msa/msa_dialog_layout.h"
#include "core/dialog_registration.h"

namespace Dorn_MSA {

namespace frmMSAStability_cpp {

using namespace layout;

constexpr int kGroupTop = kDataFrameHeight;
constexpr int kOutputTop = kGroupTop + kRowStep + 120;
constexpr int kButtonsTop = kOutputTop + kOutputHeight;

constexpr auto kControls = Join(kDataFrame, Below(kGroupRow, kGroupTop), OutputFrame(kOutputTop),
                                Below(kButtons, kButtonsTop));

constexpr platform::forms::FormLayout kLayout{.caption = "MSA: Stability",
                                              .tag = "测量系统分析：稳定性",
                                              .width = kWidth,
                                              .height = DialogHeight(kButtonsTop),
                                              .helpContextID = 12001,
                                              .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkLabel", "1"}, {"opbGrpByColumn", "1"}};

const TavoxStat::DialogRegistration<frmMSAStability> registerFrmMSAStability("frmMSAStability");

}  // namespace frmMSAStability_cpp

frmMSAStability::frmMSAStability() : RangeDialogForm("frmMSAStability", &frmMSAStability_cpp::kLayout) {
  using namespace frmMSAStability_cpp;
  WireRangeDialog({kDefaults}, [](const Range& data, const Dorn_Func::OutputOptions& out) {
    return MSAStability(data, {out});
  });
}

}  // namespace Dorn_MSA
