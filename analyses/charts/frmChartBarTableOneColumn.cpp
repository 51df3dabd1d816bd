#include "analyses/charts/frmChartBarTableOneColumn.h"

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_dialog.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/sheet/application.h"
#include "platform/forms/frame.h"

namespace Dorn_Chart {

namespace frmChartBarTableOneColumn_cpp {

constexpr platform::forms::FormLayout kLayout{.caption = "Bar Chart of One Column Value from a Table",
                                              .tag = "来自表格的单列值的条形图",
                                              .width = platform::forms::outerWidth(4440),
                                              .height = platform::forms::outerHeight(bar_layout::kGroupedHeight),
                                              .helpContextID = 17015,
                                              .controls = bar_layout::kGrouped};

const TavoxStat::DialogRegistration<frmChartBarTableOneColumn> registerFrmChartBarTableOneColumn(
    "frmChartBarTableOneColumn");

}  // namespace frmChartBarTableOneColumn_cpp

frmChartBarTableOneColumn::frmChartBarTableOneColumn() : RangeDialogForm("frmChartBarTableOneColumn", &frmChartBarTableOneColumn_cpp::kLayout) {
  using namespace frmChartBarTableOneColumn_cpp;
  WireRangeDialog({.dataBoxes = {&kGroupBox, 1}, .fillRanges = FillGroupedBarRanges},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    return ChartBarTableOneColumn(data, app()->range(BoxText("txtGrpRange")), out);
                  });
}

}  // namespace Dorn_Chart
