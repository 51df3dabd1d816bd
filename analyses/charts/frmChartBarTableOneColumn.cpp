#include "analyses/charts/frmChartBarTableOneColumn.h"

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_dialog.h"
#include "analyses/charts/chart_dialog_layout.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartBarTableOneColumn_cpp {

constexpr platform::forms::FormLayout kLayout = chart_layout::kFrame.Layout(
    "Bar Chart of One Column Value from a Table", "来自表格的单列值的条形图", 17015,
    bar_layout::kGrouped, bar_layout::kGroupedHeight);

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
