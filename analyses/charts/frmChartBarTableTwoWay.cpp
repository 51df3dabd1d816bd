#include "analyses/charts/frmChartBarTableTwoWay.h"

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_dialog.h"
#include "host/dialogs.h"
#include "platform/forms/frame.h"

namespace Dorn_Chart {

namespace frmChartBarTableTwoWay_cpp {

constexpr platform::forms::FormLayout kLayout{.caption = "Bar Chart of Values from a Two Way Table",
                                              .tag = "来自双向表格的值的条形图",
                                              .width = platform::forms::outerWidth(4440),
                                              .height = platform::forms::outerHeight(bar_layout::kPlainHeight),
                                              .helpContextID = 17016,
                                              .controls = bar_layout::kPlain};

const TavoxStat::DialogRegistration<frmChartBarTableTwoWay> registerFrmChartBarTableTwoWay("frmChartBarTableTwoWay");

}  // namespace frmChartBarTableTwoWay_cpp

frmChartBarTableTwoWay::frmChartBarTableTwoWay() : RangeDialogForm("frmChartBarTableTwoWay", &frmChartBarTableTwoWay_cpp::kLayout) {
  using namespace frmChartBarTableTwoWay_cpp;
  WireRangeDialog({.fillRanges = FillBarRanges}, ChartBarTableTwoWay);
}

}  // namespace Dorn_Chart
