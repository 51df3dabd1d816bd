/*
 * Describes the transpose dialog in constant tables and hands the chosen data range and output
 * options to DataColRow when it is run. The constructor only joins the layout to that action.
 */
#include "analyses/data/frmDataColRow.h"

#include "analyses/data/Dorn_DataProcess.h"
#include "analyses/data/data_dialogs.h"
#include "core/dialog_registration.h"

namespace Dorn_DataProcess {

namespace frmDataColRow_cpp {

using namespace dialogs;

// Tops add up from the heights above plus a 120 gap: 720 + 120 = 840, then 840 + 1200 + 120 =
// 2160.
constexpr auto kControls = Dorn_Func::Join(DataGroup(), TargetGroup(840), ButtonGroup(2160));

constexpr FormLayout kLayout{.caption = "Column / Row Transpose",
                             .tag = "行列转换",
                             .width = kWidth,
                             .height = HeightBelow(2160),
                             .helpContextID = 18002,
                             .controls = kControls};

const TavoxStat::DialogRegistration<frmDataColRow> registerFrmDataColRow("frmDataColRow");

}  // namespace frmDataColRow_cpp

frmDataColRow::frmDataColRow() : RangeDialogForm("frmDataColRow", &frmDataColRow_cpp::kLayout) {
  using namespace frmDataColRow_cpp;
  WireRangeDialog({}, [](const Range& data, const Dorn_Func::OutputOptions& out) { return DataColRow(data, out); });
}

}  // namespace Dorn_DataProcess
