#include "analyses/charts/frmChartBarOneY.h"

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_dialog.h"
#include "analyses/charts/chart_dialog_layout.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartBarOneY_cpp {

constexpr platform::forms::FormLayout kLayout =
    chart_layout::kFrame.Layout("Bar Chart of One Y", "一个Y的条形图", 17013,
                                bar_layout::kGroupedStat, bar_layout::kGroupedStatHeight);

const TavoxStat::DialogRegistration<frmChartBarOneY> registerFrmChartBarOneY("frmChartBarOneY");

}  // namespace frmChartBarOneY_cpp

frmChartBarOneY::frmChartBarOneY() : RangeDialogForm("frmChartBarOneY", &frmChartBarOneY_cpp::kLayout) {
  using namespace frmChartBarOneY_cpp;
  WireRangeDialog({.combos = {&kStatCombo, 1}, .dataBoxes = {&kGroupBox, 1}, .fillRanges = FillGroupedBarRanges},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    return StatPasses(*this) && DrawBarChartOneY(data, app()->range(BoxText("txtGrpRange")),
                                                                 out, BoxText("cmbStat"));
                  });
}

}  // namespace Dorn_Chart
