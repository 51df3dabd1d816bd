#include "analyses/charts/frmChartBarTableTwoWay.h"

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_dialog.h"
#include "analyses/charts/chart_dialog_layout.h"
#include "core/dialog_registration.h"

namespace Dorn_Chart {

namespace frmChartBarTableTwoWay_cpp {

constexpr platform::forms::FormLayout kLayout = chart_layout::kFrame.Layout(
    "Bar Chart of Values from a Two Way Table", "来自双向表格的值的条形图", 17016,
    bar_layout::kPlain, bar_layout::kPlainHeight);

const TavoxStat::DialogRegistration<frmChartBarTableTwoWay> registerFrmChartBarTableTwoWay("frmChartBarTableTwoWay");

}  // namespace frmChartBarTableTwoWay_cpp

frmChartBarTableTwoWay::frmChartBarTableTwoWay() : RangeDialogForm("frmChartBarTableTwoWay", &frmChartBarTableTwoWay_cpp::kLayout) {
  using namespace frmChartBarTableTwoWay_cpp;
  WireRangeDialog({.fillRanges = FillBarRanges}, ChartBarTableTwoWay);
}

}  // namespace Dorn_Chart
