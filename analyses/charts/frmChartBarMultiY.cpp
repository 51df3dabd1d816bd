#include "analyses/charts/frmChartBarMultiY.h"

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_dialog.h"
#include "analyses/charts/chart_dialog_layout.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartBarMultiY_cpp {

constexpr platform::forms::FormLayout kLayout =
    chart_layout::kFrame.Layout("Bar Chart of Multiple Y", "多个Y的条形图", 17014,
                                bar_layout::kGroupedStat, bar_layout::kGroupedStatHeight);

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
