#include "analyses/charts/frmChartBarMultiY.h"

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_dialog.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/forms/frame.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartBarMultiY_cpp {

constexpr platform::forms::FormLayout kLayout{.caption = "Bar Chart of Multiple Y",
                                              .tag = "多个Y的条形图",
                                              .width = platform::forms::outerWidth(4440),
                                              .height = platform::forms::outerHeight(bar_layout::kGroupedStatHeight),
                                              .helpContextID = 17014,
                                              .controls = bar_layout::kGroupedStat};

const TavoxStat::DialogRegistration<frmChartBarMultiY> registerFrmChartBarMultiY("frmChartBarMultiY");

}  // namespace frmChartBarMultiY_cpp

frmChartBarMultiY::frmChartBarMultiY() : RangeDialogForm("frmChartBarMultiY", &frmChartBarMultiY_cpp::kLayout) {
  using namespace frmChartBarMultiY_cpp;
  WireRangeDialog({.combos = {&kStatCombo, 1}, .dataBoxes = {&kGroupBox, 1}, .fillRanges = FillMultiYRanges},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    return StatPasses(*this) && ChartBarMultiY(data, app()->range(BoxText("txtGrpRange")),
                                                               out, BoxText("cmbStat"));
                  });
}

}  // namespace Dorn_Chart
