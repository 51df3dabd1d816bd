#include "analyses/tables/frmTableTallyIndiVariable.h"

#include "analyses/tables/Dorn_Table.h"
#include "analyses/tables/table_dialogs.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"

namespace Dorn_Table {

namespace frmTableTallyIndiVariable_cpp {

using Dorn_Func::layout::DataRange;
using platform::forms::ControlSpec;

// A client area of 3810 x 3090 twips.
constexpr auto kControls = TableDialogControls(
    {.buttons = {.help = 120, .example = 1000, .ok = 1880, .cancel = 2760},
     .buttonsTop = 2640,
     .outputTop = 1080,
     .output = {.newSheet = {360, 1320, 1935, 345},
                .target = {{360, 1800, 960, 195}, {1440, 1800, 2160, 340}, {3280, 1840}},
                .includeFormula = {360, 2160, 1515, 345}},
     .lineRight = 3720,
     .closingLine = 2520},
    DataRange("Data range", "数据范围",
              {.range = {{360, 360, 825, 195}, {1320, 360, 2280, 340}, {3280, 400}},
               .labelCheck = {360, 720, 3015, 345}}),
    std::array<ControlSpec, 0>{});

constexpr platform::forms::FormLayout kLayout{.caption = "Tally Individual Variables",
                                              .tag = "单变量计数",
                                              .width = 3810 + 90,
                                              .height = 3090 + 495,
                                              .helpContextID = 19002,
                                              .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkLabel", "1"}};

const TavoxStat::DialogRegistration<frmTableTallyIndiVariable> registerFrmTableTallyIndiVariable(
    "frmTableTallyIndiVariable");

}  // namespace frmTableTallyIndiVariable_cpp

frmTableTallyIndiVariable::frmTableTallyIndiVariable() : RangeDialogForm("frmTableTallyIndiVariable", &frmTableTallyIndiVariable_cpp::kLayout) {
  using namespace frmTableTallyIndiVariable_cpp;
  WireRangeDialog({.defaults = kDefaults},
                  [](const Range& data, const Dorn_Func::OutputOptions& out) { return WriteTallyTable(data, out); });
}

}  // namespace Dorn_Table
