/*
 * Describes the rank dialog in constant tables and hands the chosen data range and output options
 * to DataRank. The constructor only joins layout, starting values and action.
 */
#include "analyses/data/frmDataRank.h"

#include "analyses/data/Dorn_DataProcess.h"
#include "analyses/data/data_dialogs.h"
#include "core/dialog_registration.h"

namespace Dorn_DataProcess {

namespace frmDataRank_cpp {

using namespace dialogs;

// Tops add up from the heights above: 720 + 360 = 1080, + 360 = 1440, and + 1560 + 120 = 3120,
// which kLayout's height repeats.
constexpr auto kControls =
    Dorn_Func::Join(DataGroup(), LabelRow(720), GroupByRow(1080), OutputGroup(1440), ButtonGroup(3120));

constexpr FormLayout kLayout{.caption = "Sort Rank",
                             .tag = "排秩",
                             .width = kWidth,
                             .height = HeightBelow(3120),
                             .helpContextID = 18004,
                             .controls = kControls};

// Starting values are given as text under the control's name, so these names must match the
// controls that GroupByRow and LabelRow create.
constexpr Dorn_Func::DialogDefault kDefaults[] = {{"opbGrpByColumn", "1"}, {"chkLabel", "1"}};

const TavoxStat::DialogRegistration<frmDataRank> registerFrmDataRank("frmDataRank");

}  // namespace frmDataRank_cpp

frmDataRank::frmDataRank() : RangeDialogForm("frmDataRank", &frmDataRank_cpp::kLayout) {
  using namespace frmDataRank_cpp;
  WireRangeDialog({.defaults = kDefaults},
                  [](const Range& data, const Dorn_Func::OutputOptions& out) { return DataRank(data, out); });
}

}  // namespace Dorn_DataProcess
