/*
 * Describes the box-and-whisker dialog as compile-time tables and ties its OK to EDABoxWhisker.
 * The constructor hands the layout to the base form, then wires the defaults and the action, which
 * receives the chosen range and output options.
 */
#include "analyses/eda/frmEDABoxWhisker.h"

#include "analyses/eda/Dorn_EDA.h"
#include "analyses/eda/eda_dialog.h"
#include "core/dialog_registration.h"

namespace Dorn_EDA {

namespace frmEDABoxWhisker_cpp {

namespace L = eda_layout;
using platform::forms::FormLayout;

// Placed within the output section, which spans 1140 to 2190, so moving that section means moving
// this top of 1470 too.
constexpr std::array<L::ControlSpec, 1> kIncludeFormula{
    {L::Check("chkIncludeFormula", "Include formula", "包含公式", 3600, 1470, 2400, 255)}};

// The output section ends at 1140 + 1050 = 2190, which leaves 90 twips above the button row.
constexpr auto kControls =
    Dorn_Func::Join(L::DataSection(120), L::OutputSection(1140), kIncludeFormula, L::ButtonRow(2280));

constexpr FormLayout kLayout{.caption = "Box-and-Whisker Plot",
                             .tag = "箱线图（盒须图）",
                             .width = L::kWidth,
                             .height = 3300,
                             .helpContextID = 16002,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkLabel", "1"}};

const TavoxStat::DialogRegistration<frmEDABoxWhisker> registerFrmEDABoxWhisker("frmEDABoxWhisker");

}  // namespace frmEDABoxWhisker_cpp

frmEDABoxWhisker::frmEDABoxWhisker() : RangeDialogForm("frmEDABoxWhisker", &frmEDABoxWhisker_cpp::kLayout) {
  using namespace frmEDABoxWhisker_cpp;
  WireRangeDialog({.defaults = kDefaults},
                  [](const Range& data, const Dorn_Func::OutputOptions& out) { return EDABoxWhisker(data, out); });
}

}  // namespace Dorn_EDA
